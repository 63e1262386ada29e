#pragma once
// The checks after every step of the random user and of a replay: the printer that checks every
// page printed, what the windows and the working folder must keep, a failed save and a refused open
// judged around the step that made them.

#include "explore/DataFiles.h"
#include "explore/UserTexts.h"
#include "scenario/Steps.h"
#include "toolkit/Printer.h"

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::report {
class FormImprimir;
}
namespace zirta::ui {
class Application;
class TextMetrics;
} // namespace zirta::ui

namespace zirta::explore {

class Session;

inline constexpr std::string_view kOpenDialog = "FormAbrir";
inline constexpr std::string_view kSaveDialog = "FormSalvar";

// Prints to nowhere, checking every text drawn on every page.
class CheckingPrinter : public ui::PrinterBackend {
public:
    CheckingPrinter(const UserTexts& user, const ui::TextMetrics& metrics) : user_(user), metrics_(metrics) {}
    bool print(const ui::PrintDocument& doc) override;
    std::vector<std::string> take() { return std::exchange(problems_, {}); }

private:
    const UserTexts& user_;
    const ui::TextMetrics& metrics_;
    std::vector<std::string> problems_;
};

// A preview page holds its opening blank row and 38 counted rows of report lines: a text below them
// belongs to a line the report did not count (a line that took two rows counted as one), which a
// few more such lines push past the page's foot. Below them stands only the note "... Continua"
// that a report places itself at the foot of a page it ends early.
std::optional<std::string> belowCountedLines(const report::FormImprimir& f, const std::string& page = "");
// The same of the preview on show, if any.
std::optional<std::string> belowCountedLines(ui::Application& app);

// After a save that reported failure every file of the working folder is as it was before it: the
// first one changed or removed, said as a finding.
std::optional<std::string> changedByFailedSave(const std::map<std::filesystem::path, std::string>& before,
                                               const std::map<std::filesystem::path, std::string>& after);

// What the windows on show and the working folder must keep after every step, checked alike by a
// run and by a replay: no bad number shown, no drawing at a place that is not finite or past its
// edge, a report's lines within its counted rows, Tab in reading order and the keys held, some window
// taking input, nothing written outside the working folder.
std::optional<std::string> keptAfterStep(Session& s);

// A message box's text that shows a bad number (TextChecks) the user did not type, said as a finding.
std::optional<std::string> badMessageBox(const std::string& text, const UserTexts& user);

// After an open that was refused: the first text of the windows (as `before` held them just before
// the step) that it changed, said as a finding.
std::optional<std::string> changedByRefusedOpen(const WindowTexts& before, ui::Application& app);

// The messages of an open refused: the file is another module's, empty, unreadable or damaged.
bool refusedOpen(const std::string& text);

// Whether a step may open a data file: the open dialog is on show (the step may answer it), the
// step queues an answer to it, or it presses "Abrir". A refused open is judged around such a step.
bool mayOpenAFile(ui::Application& app, const std::vector<std::string>& words);

// Whether a step may save a data file: the one rule by which a run, a replay and the round trip
// judge a failed save and find the file a module has just written. The save dialog is loaded (the
// step may answer it, or a button show it again), an answer to it waits in `queued` or is queued by
// the step (a button that shows the dialog has it answered at once), or the step presses "Salvar". A
// `write-file` writes the user's own bytes, never a save.
bool maySave(ui::Application& app, const std::deque<scenario::FileAnswer>& queued,
             const std::vector<std::string>& words);

} // namespace zirta::explore
