/*
 * Holds the state behind event dispatch and the lookups for colours and key names. Each dispatch
 * scope raises a per-thread depth and running count, and the outermost one, on closing, lets the
 * thread's live applications carry out their deferred work. Colours and key names are resolved
 * from fixed tables.
 */
#include "toolkit/Types.h"

#include "toolkit/Application.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zirta::ui {

namespace detail {
// Applications alive on this thread: their deferred form destructions run when the outermost
// dispatch ends.
std::vector<Application*>& liveApplications()
{
    thread_local std::vector<Application*> apps;
    return apps;
}
} // namespace detail

namespace {
thread_local int dispatchDepth = 0;
thread_local bool flushing = false;
thread_local std::uint64_t dispatchCount = 0;
thread_local std::uint64_t dispatchLimit = 0; // 0: no limit; else the count that may not be passed
} // namespace

DispatchScope::DispatchScope()
{
    // Tested before the counters change: a constructor that throws gets no destructor call, so a
    // raised depth would never come down again.
    if (dispatchLimit != 0 && dispatchCount >= dispatchLimit)
        throw DispatchBudgetExceeded("an event did not finish: " + std::to_string(dispatchCount) +
                                     " dispatches reached the watchdog's limit");
    ++dispatchCount;
    ++dispatchDepth;
}

DispatchScope::~DispatchScope()
{
    // Events fired during the flush bring the depth back to 0 as well; the flag stops them from
    // starting a nested flush.
    if (--dispatchDepth == 0 && !flushing) {
        flushing = true;
        // A copy, so that a change to the list during the flush cannot invalidate the loop's
        // iterators.
        auto apps = detail::liveApplications();
        for (Application* a : apps)
            a->flushDeferred();
        flushing = false;
    }
}

int DispatchScope::depth() { return dispatchDepth; }

std::uint64_t DispatchScope::dispatches() { return dispatchCount; }

void DispatchScope::setBudget(std::uint64_t maxDispatches)
{
    // Stored as an absolute count: after 500 dispatches a budget of 20 gives 520, and the 521st
    // throws.
    dispatchLimit = maxDispatches == 0 ? 0 : dispatchCount + maxDispatches;
}

bool isSystemColor(Color c) { return (c & 0x80000000u) != 0; }

Color resolveColor(Color c)
{
    if (!isSystemColor(c))
        return c & 0xFFFFFF;
    // Only the low byte selects the colour, so 0x8000000F gives 240, 240, 240. An unlisted index
    // gets that same grey.
    switch (c & 0xFF) {
    case 0x05: return rgb(255, 255, 255); // window background
    case 0x08: return rgb(0, 0, 0);       // window text
    case 0x0F: return rgb(240, 240, 240); // button face
    case 0x12: return rgb(0, 0, 0);       // button text
    case 0x17: return rgb(0, 0, 0);       // tooltip text
    case 0x18: return rgb(255, 255, 225); // tooltip background
    case 0x0D: return rgb(0, 120, 215);   // highlight
    case 0x0E: return rgb(255, 255, 255); // highlight text
    case 0x11: return rgb(109, 109, 109); // grey text
    case 0x10: return rgb(160, 160, 160); // button shadow
    case 0x14: return rgb(255, 255, 255); // button highlight
    case 0x0C: return rgb(171, 171, 171); // application workspace
    case 0x01: return rgb(0, 0, 0);       // desktop
    default: return rgb(240, 240, 240);
    }
}

namespace {
struct KeyEntry {
    std::string_view name;
    Key key;
};
// Serves both lookups below; a new Key needs an entry here and a larger array size, or its name
// comes back as "?".
constexpr std::array<KeyEntry, 12> keyTable{{
    {"Delete", Key::Delete},
    {"Backspace", Key::Backspace},
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {"Tab", Key::Tab},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Home", Key::Home},
    {"End", Key::End},
    {"Space", Key::Space},
}};
} // namespace

// Matching is case-sensitive, and `out` keeps its old value when nothing matches.
bool keyFromName(std::string_view name, Key& out)
{
    for (const auto& e : keyTable)
        if (e.name == name) {
            out = e.key;
            return true;
        }
    return false;
}

std::string_view keyName(Key k)
{
    for (const auto& e : keyTable)
        if (e.key == k)
            return e.name;
    return "?";
}

} // namespace zirta::ui
