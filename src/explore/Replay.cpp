// The replay: a scenario run step by step in a fresh program, with the checks of the random user
// after every step; with long inputs, every number typed as long as its box keeps it and every
// page of a report checked.

#include "explore/Explorer.h"

#include "explore/DataFiles.h"
#include "explore/DrawingChecks.h"
#include "explore/OkCells.h"
#include "explore/RecordedUses.h"
#include "explore/Session.h"
#include "explore/StepChecks.h"
#include "explore/StepWatch.h"
#include "explore/TextChecks.h"
#include "files/FileDialogs.h"
#include "report/FormImprimir.h"
#include "scenario/Script.h"
#include "scenario/Steps.h"
#include "scenario/TestForms.h"
#include "scenario/Text.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Toolkit.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <system_error>
#include <vector>

namespace zirta::explore {

namespace fs = std::filesystem;

namespace {

// A `type` step of a replay with long inputs: its number typed as long as its control keeps it,
// with the same value (Options::longInputs).
void typeLonger(scenario::Step& step, ui::Driver& driver)
{
    if (step.words.size() < 3 || step.words[0] != "type")
        return;
    std::size_t length = kLongInputLength;
    auto* box = dynamic_cast<ui::TextBox*>(driver.control(step.words[1]));
    const bool limited = box && box->maxLength() > 0;
    if (limited)
        length = static_cast<std::size_t>(box->maxLength());
    // Zeros before a whole number only where the box keeps every character up to its length: a
    // grid cell cut to its first characters would keep the zeros alone.
    if (const auto longer = sameValueLonger(step.words[2], length, limited)) {
        step.words[2] = *longer;
        step.text = "type " + step.words[1] + " " + scenario::inQuotes(*longer);
    }
}

// Every page of the report on show in the preview, drawn and checked, then the report printed to
// the checking printer; the preview is left on the page it showed.
std::optional<std::string> everyReportPage(Session& s)
{
    auto* f = dynamic_cast<report::FormImprimir*>(s.app().find("FormImprimir"));
    if (!f || !f->Picture1.visible())
        return std::nullopt;
    const std::int16_t shown = f->PaginaAtual;
    auto spans = [&s](const std::string& t) { return s.user().spans(t); };
    std::optional<std::string> bad;
    for (std::int16_t p = 1; p >= 1 && p <= f->NumeroPaginas && !bad; p = static_cast<std::int16_t>(p + 1)) {
        f->PaginaAtual = p;
        f->GeraRelatorio();
        bad = badImage(*f->Picture1.canvas().image(), f->Picture1.canvas().textMetrics(),
                       "FormImprimir.Picture1 (page " + std::to_string(p) + ")", spans);
        if (!bad)
            bad = belowCountedLines(*f, " (page " + std::to_string(p) + ")");
    }
    f->PaginaAtual = shown;
    f->GeraRelatorio();
    if (!bad && ui::val(f->Text1.text()) >= 1) {
        f->Command2_Click();
        if (auto p = s.printer().take(); !p.empty())
            bad = p.front();
    }
    return bad;
}

} // namespace

std::optional<std::string> replay(std::string_view scenarioText, const std::string& name, const Options& options,
                                  std::ostream& log)
{
    const scenario::Script script = scenario::parseScript(scenarioText, name);
    if (script.error) {
        log << name << ':' << script.error->line << ": " << script.error->text << ": " << script.error->reason << '\n';
        return std::nullopt;
    }
    scenario::StepRegistry steps;
    scenario::registerBuiltinSteps(steps);
    scenario::registerFileSteps(steps);
    scenario::registerTestSteps(steps);
    if (options.registerExtraSteps)
        options.registerExtraSteps(steps);
    auto session = std::make_unique<Session>(options, steps, nullptr);
    if (!session->ok())
        return std::string("no temporary working folder could be made");
    bool afterStartDone = false;
    std::size_t boxesSeen = 0;
    // The key rules of the scenario folder, read again only when its files changed: reading them
    // parses every scenario file, and a run replays each of those files in turn.
    struct FolderRules {
        std::string files; // every file's name, size and time of its last change
        std::vector<KeyRule> rules;
    };
    static std::map<fs::path, FolderRules> rulesOfFolder;
    static const std::vector<KeyRule> noRules;
    const std::vector<KeyRule>* rulesRead = &noRules;
    if (!options.scenarios.empty()) {
        std::string files;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(options.scenarios, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            std::error_code e;
            if (!it->is_regular_file(e))
                continue;
            files += it->path().string() + '|' + std::to_string(it->file_size(e)) + '|' +
                     std::to_string(it->last_write_time(e).time_since_epoch().count()) + '\n';
        }
        FolderRules& known = rulesOfFolder[options.scenarios];
        if (known.files != files || files.empty()) {
            known.rules = readKeyRules(options.scenarios);
            known.files = std::move(files);
        }
        rulesRead = &known.rules;
    }
    const std::vector<KeyRule>& rules = *rulesRead;
    StepWatch watch(&rules);
    OkCellWatch okCells;
    for (scenario::Step step : script.steps) {
        if (options.longInputs) {
            if (step.words[0].starts_with("expect"))
                continue;
            typeLonger(step, session->driver());
        }
        session->answers().newAction(); // the message-box budget is one step's, as in a run
        watch.before(*session, step.words);
        okCells.before(session->app(), session->driver(), step.words);
        const bool opening = mayOpenAFile(session->app(), step.words);
        const WindowTexts shownBefore = opening ? windowTexts(session->app()) : WindowTexts{};
        const bool saving = maySave(session->app(), session->context().fileAnswers(), step.words);
        const std::map<fs::path, std::string> filesBefore =
            saving ? snapshot(session->folder().work()) : std::map<fs::path, std::string>{};
        auto outcome = session->run(step.text, step.line, options.dispatchBudget);
        if (step.words[0] == "start" && options.afterStart && !afterStartDone) {
            options.afterStart(session->app());
            afterStartDone = true;
        }
        if (!outcome.status && !outcome.finding)
            log << name << ':' << step.line << ": " << step.text << ": " << outcome.status.reason() << '\n';
        session->rememberUserTexts(step.words);
        std::optional<std::string> what = outcome.finding;
        {
            std::vector<std::string> shown;
            for (std::size_t i = boxesSeen; i < session->answers().records().size(); ++i)
                shown.push_back(session->answers().records()[i].text);
            if (auto w = watch.after(*session, shown); w && !what)
                what = w;
            if (auto w = okCells.after(session->app(), session->driver(), step.words, !shown.empty()); w && !what)
                what = w;
        }
        if (!what)
            if (auto p = session->printer().take(); !p.empty())
                what = p.front();
        for (std::size_t i = boxesSeen; i < session->answers().records().size() && !what; ++i) {
            const std::string& text = session->answers().records()[i].text;
            what = badMessageBox(text, session->user());
            if (opening && refusedOpen(text) && !what)
                what = changedByRefusedOpen(shownBefore, session->app());
            if (saving && text == files::msgNaoGravou && !what)
                what = changedByFailedSave(filesBefore, snapshot(session->folder().work()));
        }
        boxesSeen = session->answers().records().size();
        if (!what)
            what = keptAfterStep(*session);
        if (!what && options.longInputs && step.words.size() > 1 && step.words[0] == "click" &&
            step.words[1] == "FormImprimir.Command1")
            what = everyReportPage(*session);
        if (what) {
            log << name << ':' << step.line << ": " << step.text << ": " << *what << '\n';
            return what;
        }
    }
    return std::nullopt;
}

} // namespace zirta::explore
