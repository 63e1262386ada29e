#pragma once
// Checks of one step against the state just before it, run after every step of an action and of
// a replay alike:
// - a data file the program saved, opened by "Abrir" of a fresh copy of its module (its window
//   closed since the save and loaded again, with nothing done in it since but answering the open
//   dialog) with the same bytes, is read without a refusal and gives
//   back every text, cell, list choice and option of the windows that were loaded at the save;
//   the file is the one the step's answer to the dialog gave, the oldest answer queued;
// - Tab never takes a window away, and a key that a scenario file states a window stays on
//   (`KeyRule`) does not take it away from any control of the same kind in it.

#include "explore/DataFiles.h"
#include "explore/RecordedUses.h"
#include "scenario/Steps.h"

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zirta::explore {

class Session;

class StepWatch {
public:
    explicit StepWatch(const std::vector<KeyRule>* rules) : rules_(rules) {}

    struct Saved {
        std::string name;    // the file, in the working folder
        std::string content; // its bytes as saved
        WindowTexts state;   // what the windows held at the save
        bool closed = false; // the module window was unloaded after the save
        bool fresh = false;  // and loaded again since, untouched
    };

    void before(Session& s, const std::vector<std::string>& w);

    // `boxes`: the texts of the message boxes the step showed.
    std::optional<std::string> after(Session& s, const std::vector<std::string>& boxes);

    // The module whose file the last step saved, if any.
    const std::optional<std::string>& justSaved() const { return justSaved_; }
    const Saved* saved(const std::string& module) const
    {
        auto it = saved_.find(module);
        return it == saved_.end() ? nullptr : &it->second;
    }

private:
    // Arms the round-trip check when the step gave the open dialog of a module, closed since its
    // save and loaded again untouched, a file with the bytes that module saved. The file is the
    // one of the answer the step actually gave, the oldest queued: not always the one its own
    // `file open` names (an answer left in the queue by a dialog closed some other way, or by
    // a dialog answered by hand, comes first).
    void armOnAnswerGiven(Session& s);

    const std::vector<KeyRule>* rules_;
    std::map<std::string, Saved> saved_; // by module key
    std::deque<scenario::FileAnswer> answersBefore_; // queued before the step, with the step's own
    std::string openingModule_;          // the module whose open dialog the step answers
    std::set<std::string> loadedBefore_; // saved modules loaded before the step
    bool neutral_ = false;               // the step leaves a fresh module as it is
    std::string armed_;                  // the module whose round trip this step completes
    bool saving_ = false;
    std::map<std::filesystem::path, std::string> folderBefore_;
    std::optional<std::string> justSaved_;
    std::string keyWindow_, keyControl_, keyName_;
    const KeyRule* keyRule_ = nullptr; // the rule the pressed key falls under
};

} // namespace zirta::explore
