/*
 * Supplies the headless behaviour behind the toolkit's platform services: no window is shown, no
 * program is started and no picture is written. Requests are kept in lists that the caller reads
 * afterwards, while answers and random values queued beforehand are used up oldest first. The
 * message box responder relies on the two free functions that turn a style into its buttons and
 * its default button.
 */
#include "toolkit/Services.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <system_error>

#ifndef ZIRTA_SOURCE_DATA_DIR
#define ZIRTA_SOURCE_DATA_DIR ""
#endif

namespace zirta::ui {

// ---------------------------------------------------------------------------------------------
// Message boxes

std::vector<int> messageBoxButtons(int style)
{
    // The low three bits choose the button set and the other bits play no part here. The order
    // matters because messageBoxDefault indexes into it. An unlisted value falls to a lone OK, so
    // the list is never empty.
    switch (style & 7) {
    case mb::OkCancel: return {mb::Ok, mb::Cancel};
    case mb::AbortRetryIgnore: return {mb::Abort, mb::Retry, mb::Ignore};
    case mb::YesNoCancel: return {mb::Yes, mb::No, mb::Cancel};
    case mb::YesNo: return {mb::Yes, mb::No};
    case mb::RetryCancel: return {mb::Retry, mb::Cancel};
    default: return {mb::Ok};
    }
}

int messageBoxDefault(int style)
{
    const auto buttons = messageBoxButtons(style);
    std::size_t i = 0;
    // The third-button bit is tested first, so it wins when both bits are set.
    if (style & mb::DefaultButton3)
        i = 2;
    else if (style & mb::DefaultButton2)
        i = 1;
    // Clamped to the last button: a Yes/No style with DefaultButton3 gives index 2, cut to 1,
    // hence No.
    return buttons[std::min(i, buttons.size() - 1)];
}

namespace {
std::string resultName(int r)
{
    switch (r) {
    case mb::Ok: return "OK";
    case mb::Cancel: return "Cancel";
    case mb::Abort: return "Abort";
    case mb::Retry: return "Retry";
    case mb::Ignore: return "Ignore";
    case mb::Yes: return "Yes";
    case mb::No: return "No";
    default: return std::to_string(r);
    }
}
} // namespace

int ScriptedMessageBoxes::show(const std::string& text, int style, const std::string& title)
{
    MessageBoxRecord rec{text, style, title, 0};
    const auto buttons = messageBoxButtons(style);
    // A box with one button leaves the queue alone, so queued answers line up with questions only.
    if (buttons.size() == 1) {
        rec.result = mb::Ok;
    } else if (answers_.empty()) {
        errors_.push_back("message box \"" + text + "\" asked a question and no answer was queued");
        rec.result = messageBoxDefault(style);
    } else {
        const int a = answers_.front();
        // The answer is used up even when it turns out not to fit, so it cannot be taken by the
        // next question.
        answers_.pop_front();
        if (std::find(buttons.begin(), buttons.end(), a) == buttons.end()) {
            errors_.push_back("message box \"" + text + "\" has no button " + resultName(a));
            rec.result = messageBoxDefault(style);
        } else {
            rec.result = a;
        }
    }
    records_.push_back(rec);
    return rec.result;
}

std::vector<std::string> ScriptedMessageBoxes::takeErrors()
{
    auto out = std::move(errors_);
    // A moved-from vector has no guaranteed content; clearing it makes hasErrors false for
    // certain.
    errors_.clear();
    return out;
}

// ---------------------------------------------------------------------------------------------
// Data directory

DataDirectory::DataDirectory() : path_(locate()) {}

std::filesystem::path DataDirectory::locate()
{
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset. The path is taken as given, without a
    // check that it exists.
    if (const char* env = std::getenv("ZIRTA_DATA_DIR"); env && *env)
        return fs::path(env);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two parents up from the executable: /opt/app/bin/prog gives /opt/app/share/zirta. The
        // error-code overloads keep a failed lookup from throwing, and it then falls through to
        // the build-time directory.
        const fs::path installed = exe.parent_path().parent_path() / "share" / "zirta";
        if (fs::is_directory(installed, ec))
            return installed;
    }
    return fs::path(ZIRTA_SOURCE_DATA_DIR);
}

std::filesystem::path DataDirectory::resolve(std::string_view name) const
{
    std::string n(name);
    std::replace(n.begin(), n.end(), '\\', '/');
    static constexpr std::string_view prefix = "c:/zirta/ajuda/";
    if (n.size() >= prefix.size()) {
        bool match = true;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = n[i];
            // Only ASCII capitals are folded, and only in this copy of the character, so the rest
            // of the name keeps its case.
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) {
                match = false;
                break;
            }
        }
        if (match)
            return path_ / n.substr(prefix.size());
    }
    return std::filesystem::path(n);
}

// ---------------------------------------------------------------------------------------------
// Random numbers: the classic 24-bit linear congruential generator.

Random::Random() : state_(0x50000) {}

// The state is kept to 24 bits, the range next() works in.
void Random::seed(std::uint32_t s) { state_ = s & 0xFFFFFF; }

void Random::randomize()
{
    if (fixedSeed_) {
        seed(*fixedSeed_);
        return;
    }
    const auto t = std::chrono::system_clock::now().time_since_epoch();
    // The narrowing keeps the fast-changing low bits of the microsecond count, so runs started
    // close together still get different seeds.
    seed(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(t).count()));
}

void Random::queueValues(std::vector<double> values)
{
    for (double v : values)
        queued_.push_back(v);
}

double Random::next()
{
    // Queued values are returned as given and leave the state untouched, so the generator later
    // resumes where it stood.
    if (!queued_.empty()) {
        const double v = queued_.front();
        queued_.pop_front();
        return v;
    }
    // Unsigned overflow is harmless because 2^24 divides 2^32. From the initial state 0x50000 the
    // first step gives 11837123, returned as about 0.70555; the largest state, 16777215, still
    // gives less than 1.
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<double>(state_) / 16777216.0;
}

// ---------------------------------------------------------------------------------------------

std::optional<std::string> LocaleSettings::decimalSeparator() const
{
    if (!readable_)
        return std::nullopt;
    return separator_;
}

bool LocaleSettings::setDecimalSeparator(std::string sep)
{
    if (!readable_)
        return false;
    separator_ = std::move(sep);
    // Counts each accepted write, even one that stores the same separator again; a refused one
    // changes nothing.
    ++writes_;
    return true;
}

std::optional<std::string> Registry::queryString(std::string_view key, std::string_view value) const
{
    auto it = values_.find({std::string(key), std::string(value)});
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

void Registry::set(std::string key, std::string value, std::string data)
{
    // Setting the same key and value name again replaces the earlier data. Lookups compare both
    // exactly, letter case included.
    values_[{std::move(key), std::move(value)}] = std::move(data);
}

bool ProgramLauncher::launch(const std::string& command)
{
    requests_.push_back(command);
    return false;
}

bool PictureSaver::save(const CanvasImage&, const std::filesystem::path& path)
{
    saved_.push_back(path);
    return true;
}

} // namespace zirta::ui
