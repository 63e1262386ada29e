#pragma once
// Platform services of the toolkit: message boxes, the data directory, random numbers, the
// process-local decimal separator, the registry, launching programs, saving pictures and the
// clipboard. Each is an interface with a headless default (which doubles as the test fake); the
// Qt bridge replaces those that need a screen.

#include "toolkit/Types.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {

struct CanvasImage;

// ---------------------------------------------------------------------------------------------
// Message boxes.
struct MessageBoxRecord {
    std::string text;
    int style = 0;
    std::string title;
    int result = 0;
    bool question() const { return (style & 7) != mb::OkOnly; }
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows the box and returns the result code of the button chosen (ui::mb).
    virtual int show(const std::string& text, int style, const std::string& title) = 0;
};

// The result codes of the buttons of a style, in the order shown ({1} for OK only).
std::vector<int> messageBoxButtons(int style);
// The result of the default button of a style (bits 256 / 512 choose the second / third).
int messageBoxDefault(int style);

// Headless responder: boxes that only inform are answered OK at once; a box that asks (OK/Cancel,
// Yes/No ...) takes the oldest queued answer. A question with no queued answer, or with an answer
// that is not one of its buttons, is an error: the box gets its default button and the error is
// kept for the driver to report. Every box is recorded.
class ScriptedMessageBoxes : public MessageBoxService {
public:
    int show(const std::string& text, int style, const std::string& title) override;

    void queueAnswer(int result) { answers_.push_back(result); }
    std::size_t pendingAnswers() const { return answers_.size(); }
    void clearAnswers() { answers_.clear(); }

    const std::vector<MessageBoxRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }
    // Errors since the last take (oldest first).
    std::vector<std::string> takeErrors();
    bool hasErrors() const { return !errors_.empty(); }

private:
    std::deque<int> answers_;
    std::vector<MessageBoxRecord> records_;
    std::vector<std::string> errors_;
};

// ---------------------------------------------------------------------------------------------
// The directory of the files the program reads (help pages, tips, pictures): ZIRTA_DATA_DIR when
// set, else <executable>/../share/zirta when it exists, else the build tree's data directory.
class DataDirectory {
public:
    DataDirectory();
    const std::filesystem::path& path() const { return path_; }
    void setPath(std::filesystem::path p) { path_ = std::move(p); }
    // Maps the fixed names "C:/zirta/ajuda/X" and "C:\ZIRTA\AJUDA\X" (any letter case in the
    // prefix, either slash) to <data directory>/X, X keeping its letter case. Other names are
    // returned unchanged (backslashes turned into slashes).
    std::filesystem::path resolve(std::string_view name) const;
    // The directory found from the environment and the executable's place.
    static std::filesystem::path locate();

private:
    std::filesystem::path path_;
};

// ---------------------------------------------------------------------------------------------
// Random numbers in [0, 1). Seedable; a fake sequence can be queued for tests.
class Random {
public:
    Random();
    // Seeds from the clock, or from the fixed seed when one was set.
    void randomize();
    void seed(std::uint32_t s);
    // From now on randomize() uses this seed (tests); nullopt returns to the clock.
    void setFixedSeed(std::optional<std::uint32_t> s) { fixedSeed_ = s; }
    // Values returned (in order) before the generator is used again.
    void queueValues(std::vector<double> values);
    double next();

private:
    std::uint32_t state_;
    std::optional<std::uint32_t> fixedSeed_;
    std::deque<double> queued_;
};

// ---------------------------------------------------------------------------------------------
// The decimal separator the program works with. It belongs to this process: switching it never
// touches the user's settings. `readable` false simulates a separator that cannot be read.
class LocaleSettings {
public:
    std::optional<std::string> decimalSeparator() const;
    bool setDecimalSeparator(std::string sep);
    void setReadable(bool v) { readable_ = v; }
    // How many times the separator was written (tests check that nothing is written needlessly).
    int writes() const { return writes_; }

private:
    std::string separator_ = ".";
    bool readable_ = true;
    int writes_ = 0;
};

// ---------------------------------------------------------------------------------------------
// String values of the system registry. There is none on Linux: every lookup is empty unless a
// value was set (tests).
class Registry {
public:
    virtual ~Registry() = default;
    virtual std::optional<std::string> queryString(std::string_view key, std::string_view value) const;
    void set(std::string key, std::string value, std::string data);

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

// ---------------------------------------------------------------------------------------------
// Launching another program: not done on Linux; requests are recorded.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Returns whether the program was started (never, headless).
    virtual bool launch(const std::string& command);
    const std::vector<std::string>& requests() const { return requests_; }

private:
    std::vector<std::string> requests_;
};

// ---------------------------------------------------------------------------------------------
// Saving a canvas's image as a Windows bitmap file. The Qt bridge writes the file; the headless
// default records the request and reports success.
class PictureSaver {
public:
    virtual ~PictureSaver() = default;
    virtual bool save(const CanvasImage& image, const std::filesystem::path& path);
    const std::vector<std::filesystem::path>& saved() const { return saved_; }

private:
    std::vector<std::filesystem::path> saved_;
};

// ---------------------------------------------------------------------------------------------
// The clipboard text of Ctrl+C / Ctrl+X / Ctrl+V in text boxes (process-local headless).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() const { return text_; }
    virtual void setText(std::string t) { text_ = std::move(t); }

private:
    std::string text_;
};

} // namespace zirta::ui
