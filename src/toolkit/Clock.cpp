/*
 * Simulated time for the timers: running ones sit in one list of plain pointers, each with a due
 * time and a sequence number, and time moves only when a caller advances it. Each round of an
 * advance picks the earliest due timer, sets the clock to that moment, books the next firing and
 * only then runs the handler, which may start or stop timers because the list is searched afresh.
 */
#include "toolkit/Clock.h"

#include "toolkit/Application.h"
#include "toolkit/Controls.h"

#include <algorithm>

namespace zirta::ui {

void VirtualClock::start(Timer& t)
{
    // Stopping first keeps a timer in the list at most once.
    stop(t);
    t.dueAt_ = now_ + t.interval_;
    t.sequence_ = nextSequence_++;
    running_.push_back(&t);
    app_.notify([](Observer& o) { o.timersChanged(); });
}

void VirtualClock::stop(Timer& t)
{
    auto it = std::find(running_.begin(), running_.end(), &t);
    if (it == running_.end())
        return;
    running_.erase(it);
    app_.notify([](Observer& o) { o.timersChanged(); });
}

bool VirtualClock::isRunning(const Timer& t) const
{
    return std::find(running_.begin(), running_.end(), &t) != running_.end();
}

Timer* VirtualClock::earliest(std::int64_t limit) const
{
    Timer* best = nullptr;
    for (Timer* t : running_) {
        if (t->dueAt_ > limit)
            continue;
        if (!best || t->dueAt_ < best->dueAt_ || (t->dueAt_ == best->dueAt_ && t->sequence_ < best->sequence_))
            best = t;
    }
    return best;
}

std::optional<std::int64_t> VirtualClock::nextDue() const
{
    std::optional<std::int64_t> due;
    for (Timer* t : running_)
        if (!due || t->dueAt_ < *due)
            due = t->dueAt_;
    return due;
}

void VirtualClock::advance(std::int64_t ms)
{
    if (ms > 0)
        advanceTo(now_ + ms);
}

void VirtualClock::advanceTo(std::int64_t target)
{
    // Timers of 300 and 500 ms, advanced from 0 to 1000, fire at 300, 500, 600, 900 and 1000.
    while (Timer* t = earliest(target)) {
        now_ = std::max(now_, t->dueAt_);
        // The next firing is counted from this one; a handler that restarts or stops the timer
        // overrides it.
        t->dueAt_ = now_ + t->interval_;
        t->sequence_ = nextSequence_++;
        app_.notify([](Observer& o) { o.timersChanged(); });
        t->Tick();
    }
    now_ = std::max(now_, target);
}

} // namespace zirta::ui
