#include "explore/RecordedUses.h"

#include "scenario/Script.h"
#include "scenario/Text.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zirta::explore {

namespace fs = std::filesystem;

namespace {

struct ScriptFile {
    std::string name;
    scenario::Script script;
};

// The scenario files under `folder` that parse, in name order (directory order differs between
// machines).
std::vector<ScriptFile> readScripts(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".scn")
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    std::vector<ScriptFile> out;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string name = file.lexically_relative(folder).generic_string();
        scenario::Script script = scenario::parseScript(text.str(), name);
        if (!in || script.error)
            continue;
        out.push_back({std::move(name), std::move(script)});
    }
    return out;
}

} // namespace

std::vector<KeyRule> readKeyRules(const fs::path& folder)
{
    std::vector<KeyRule> out;
    for (const ScriptFile& f : readScripts(folder)) {
        const auto& steps = f.script.steps;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const auto& w = steps[i].words;
            if (w.size() != 3 || w[0] != "key" || w[1].find('.') == std::string::npos)
                continue;
            const std::string window = w[1].substr(0, w[1].find('.'));
            for (std::size_t j = i + 1; j < steps.size() && steps[j].words[0].starts_with("expect"); ++j) {
                const auto& e = steps[j].words;
                if (e.size() == 3 && e[0] == "expect-visible" && e[1] == window && e[2] == "yes") {
                    const bool known = std::any_of(out.begin(), out.end(), [&](const KeyRule& r) {
                        return r.control == w[1] && r.key == w[2];
                    });
                    if (!known)
                        out.push_back({w[1], w[2], f.name});
                    break;
                }
            }
        }
    }
    return out;
}

namespace {

// Whether a user can take the step: not `show` (it opens one of the scenario tool's test windows,
// which the program never opens), nor a step on such a window (their names start with "Teste").
// `write-file` is one: the bytes of a file in the working folder are what a user may keep.
bool usersStep(const scenario::Step& step)
{
    return step.words[0] != "show" && !(step.words.size() > 1 && step.words[1].starts_with("Teste"));
}

} // namespace

std::vector<RecordedUse> readRecordedUses(const fs::path& folder)
{
    std::vector<RecordedUse> out;
    for (const ScriptFile& f : readScripts(folder)) {
        RecordedUse use{f.name, {}};
        for (const scenario::Step& step : f.script.steps) {
            if (step.words.empty() || step.words[0].starts_with("expect"))
                continue;
            if (!usersStep(step)) {
                // An answer queued for a dialog that the cut leaves unopened would answer the
                // random user's next dialog of its kind.
                while (!use.steps.empty() && use.steps.back().starts_with("file "))
                    use.steps.pop_back();
                break;
            }
            use.steps.push_back(step.text);
        }
        if (!use.steps.empty() && use.steps.front().starts_with("start"))
            out.push_back(std::move(use));
    }
    return out;
}

std::string scenarioWord(const std::string& w)
{
    bool plain = !w.empty() && w[0] != '#' && w[0] != '"';
    for (char c : w)
        if (c == ' ' || c == '\t' || c == '"' || c == '\\')
            plain = false;
    return plain ? w : scenario::inQuotes(w);
}

namespace {

std::size_t drawBelow(std::mt19937_64& rng, std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); }

// The number a text holds whole (a point as separator), or nothing.
bool wholeNumber(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end;
}

// A value written as the program reads it: a plain decimal, at most 12 decimals, no exponent.
std::string plain(double v)
{
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    std::string s = ec == std::errc() ? std::string(buf, p) : "0";
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

} // namespace

std::string mutateTyped(const std::string& text, std::mt19937_64& rng)
{
    double v = 0;
    const bool number = wholeNumber(text, v);
    switch (drawBelow(rng, number ? 16 : 8)) {
    case 0: return "0";
    case 1: return "";
    case 2: return " ";
    case 3: return "-" + text;
    case 4: return text + std::string(1 + drawBelow(rng, 12), '9');           // many digits
    case 5: return std::vector<std::string>{"1e308", "99999999", "1.7976931348623157E+308", "32768",
                                            "2147483648"}[drawBelow(rng, 5)]; // huge
    case 6: {                                                             // the other separator
        std::string s = text;
        std::replace(s.begin(), s.end(), '.', ',');
        return s == text ? text + ",5" : s;
    }
    case 7: return text + std::vector<std::string>{"a", ".", "-", "e", "e5"}[drawBelow(rng, 5)];
    // Boundary values of the checks: one more or one less, a hair beside, a tenth, ten times.
    case 8: return plain(v + 1);
    case 9: return plain(v - 1);
    case 10: return plain(v + 0.01);
    case 11: return plain(v - 0.01);
    case 12: return plain(v / 10);
    case 13: return plain(v * 10);
    case 14: return plain(-v);
    default: return plain(v) + "." + std::string(1 + drawBelow(rng, 14), '3'); // many decimals
    }
}

std::string mutateStep(const std::string& line, std::mt19937_64& rng)
{
    auto words = scenario::splitWords(line);
    if (!words || words->size() != 3 || (*words)[0] != "type")
        return line;
    return "type " + (*words)[1] + " " + scenarioWord(mutateTyped((*words)[2], rng));
}

} // namespace zirta::explore
