#pragma once
// The virtual clock the timers run on. Headless, tests and scenarios move it with advance(); the
// Qt bridge moves it from a real timer (nextDue() tells when the next timer is due).

#include <cstdint>
#include <optional>
#include <vector>

namespace zirta::ui {

class Timer;
class Application;

class VirtualClock {
public:
    explicit VirtualClock(Application& app) : app_(app) {}

    // Milliseconds since the program started.
    std::int64_t now() const { return now_; }
    // Lets `ms` milliseconds pass: every timer due on the way fires, in order of due time (timers
    // due at the same moment in the order they were started); a timer fires again every interval.
    void advance(std::int64_t ms);
    // Advances to an absolute time (no-op when it is in the past).
    void advanceTo(std::int64_t t);
    // When the next running timer is due, if any.
    std::optional<std::int64_t> nextDue() const;

    // Bookkeeping of the timers (used by Timer).
    void start(Timer& t);
    void stop(Timer& t);
    bool isRunning(const Timer& t) const;

private:
    Timer* earliest(std::int64_t limit) const;
    Application& app_;
    std::int64_t now_ = 0;
    std::uint64_t nextSequence_ = 0;
    std::vector<Timer*> running_;
};

} // namespace zirta::ui
