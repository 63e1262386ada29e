#include "report/FormImprimir.h"

#include "toolkit/ClassicText.h"

#include <map>
#include <stdexcept>

namespace zirta::report {

namespace {

// Keys are the names of the asking windows; keys that share a routine are the result windows of
// one module. The order is the order of dispatch.
constexpr std::array<std::string_view, kReportKeyCount> kKeys = {
    "Form10",  "Form10c", "Form20",  "Form21",  "Form22b", "Form22c", "Form22d", "Form23b", "Form24b",
    "Form24c", "Form24e", "Form24f", "Form7",   "Form8b",  "Form9",   "Form11",  "Form5",   "Form6b",
    "Form36",  "Form37",  "Form38",  "Form39",  "Form34",  "Form35",  "Form12",  "Form12d", "Form14",
    "Form14c", "Form13",  "Form13e", "Form15",  "Form25",  "Form16",  "Form17",  "Form30",  "Form31",
    "Form32",  "Form33",  "Form18",  "Form19",  "Form40",  "Form41",  "Form42",
};

std::map<std::string, ReportRoutine, std::less<>>& routines()
{
    static std::map<std::string, ReportRoutine, std::less<>> r;
    return r;
}

} // namespace

const std::array<std::string_view, kReportKeyCount>& reportKeys() { return kKeys; }

bool isReportKey(std::string_view key)
{
    for (std::string_view k : kKeys)
        if (k == key)
            return true;
    return false;
}

void registerReport(std::string key, ReportRoutine routine)
{
    if (!isReportKey(key))
        throw std::invalid_argument("not a report key: \"" + key + "\"");
    routines()[std::move(key)] = std::move(routine);
}

ReportRoutine registeredReport(std::string_view key)
{
    auto it = routines().find(key);
    return it == routines().end() ? ReportRoutine{} : it->second;
}

void unregisterReport(std::string_view key)
{
    auto it = routines().find(key);
    if (it != routines().end())
        routines().erase(it);
}

// A magnitude of 1E+21 or more (only absurd typed data reach it) is written in full, as on screen.
ui::PrintItem numero(double x) { return ui::num(ui::signedNumber(x) + " "); }

} // namespace zirta::report
