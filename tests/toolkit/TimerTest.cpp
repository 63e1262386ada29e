// Timers on the virtual clock.
#include "TestForms.h"

#include <gtest/gtest.h>

namespace zirta::ui {
namespace {

using testing::journal;

// Drives timers on the application's virtual clock, so no test waits for real time: advance moves
// the clock and fires whatever falls due on the way. Tick handlers add entries to the shared
// journal, which the tests compare with the exact expected order. The journal outlives each test,
// so it is cleared before use, directly or through registerTestForms. The later forms close
// windows, their own included, from inside a tick.
class TimersForm : public Form {
public:
    explicit TimersForm(Application& app) : Form(app)
    {
        TimerA.setInterval(300);
        TimerB.setInterval(200);
        TimerC.setInterval(200);
        // The constructor's parameter hides the member function app(), hence this->.
        TimerA.Tick = [this] { journal().push_back("A@" + std::to_string(this->app().clock().now())); };
        TimerB.Tick = [this] { journal().push_back("B@" + std::to_string(this->app().clock().now())); };
        TimerC.Tick = [this] { journal().push_back("C@" + std::to_string(this->app().clock().now())); };
    }
    Timer TimerA{*this, "TimerA"};
    Timer TimerB{*this, "TimerB"};
    Timer TimerC{*this, "TimerC"};
};

TEST(Timers, FireInDueOrderThenStartOrder)
{
    Application app;
    app.registerForm<TimersForm>("TimersForm");
    journal().clear();
    app.load("TimersForm"); // a loaded form's timers run, shown or not
    EXPECT_EQ(app.clock().nextDue(), 200);
    // Stops one unit short of 600, where all three timers fall due together.
    app.advance(599);
    EXPECT_EQ(journal(), (std::vector<std::string>{"B@200", "C@200", "A@300", "B@400", "C@400"}));
    journal().clear();
    app.advance(1);
    // On a tie the timers fire in the order they started: A, B, C.
    EXPECT_EQ(journal(), (std::vector<std::string>{"A@600", "B@600", "C@600"}));
    EXPECT_EQ(app.clock().now(), 600);
}

TEST(Timers, NotRunningBeforeLoadOrWhenStopped)
{
    Application app;
    app.registerForm<TimersForm>("TimersForm");
    journal().clear();
    app.advance(1000); // nothing loaded
    EXPECT_TRUE(journal().empty());
    auto& f = app.form<TimersForm>(); // counts start at load (t = 1000)
    f.TimerB.setEnabled(false);
    // An interval of 0 stops the timer even though it stays enabled.
    f.TimerC.setInterval(0);
    f.setEnabled(false); // a disabled window's timers still run
    app.advance(300);
    EXPECT_EQ(journal(), (std::vector<std::string>{"A@1300"}));
    EXPECT_FALSE(f.TimerB.running());
}

TEST(Timers, SettingTheIntervalOrEnablingRestartsTheCount)
{
    Application app;
    app.registerForm<TimersForm>("TimersForm");
    auto& f = app.form<TimersForm>();
    f.TimerB.setEnabled(false);
    f.TimerC.setEnabled(false);
    journal().clear();
    app.advance(250);
    // Setting the same value still restarts the count: A would have fired at 300 and now fires at
    // 550.
    f.TimerA.setInterval(300); // restarts at 250
    app.advance(300);
    f.TimerB.setEnabled(true); // starts at 550
    app.advance(200);
    EXPECT_EQ(journal(), (std::vector<std::string>{"A@550", "B@750"}));
}

// A start-up window whose timer fires once and closes it (the one-shot pattern).
class SplashForm : public Form {
public:
    explicit SplashForm(Application& app) : Form(app)
    {
        Timer1.setInterval(1800);
        Timer1.Tick = [this] {
            journal().push_back("splash tick");
            this->app().show("PlainForm");
            // Without this the timer would fire again 1800 units later.
            unload();
        };
    }
    Timer Timer1{*this, "Timer1"};
};

TEST(Timers, AWindowClosedByItsOwnTimerStopsIt)
{
    Application app;
    testing::registerTestForms(app);
    app.registerForm<SplashForm>("SplashForm");
    app.show("SplashForm");
    app.advance(1799);
    EXPECT_TRUE(journal().empty());
    // Long enough for several more ticks, so a timer that survived its window would show in the
    // journal.
    app.advance(10000);
    EXPECT_EQ(journal(), (std::vector<std::string>{"splash tick"}));
    EXPECT_FALSE(app.isLoaded("SplashForm"));
    EXPECT_TRUE(app.isLoaded("PlainForm"));
    EXPECT_FALSE(app.clock().nextDue());
}

// The exit pattern: a timer closes every loaded window, newest first, reading the count afresh;
// closing the main window opens a new exit window, which the same loop closes.
class MainForm : public Form {
public:
    explicit MainForm(Application& app) : Form(app) {}
    // The cancel argument is left alone, so the window still closes after opening the exit window.
    void Form_QueryUnload(int&, int) override { app().show("ExitForm"); }
};

class ExitForm : public Form {
public:
    explicit ExitForm(Application& app) : Form(app)
    {
        Timer1.setInterval(500);
        Timer1.Tick = [this] {
            journal().push_back("exit loop");
            // The first window closed is this one, so the loop works through this reference from
            // then on.
            Application& a = this->app();
            // The count is read again on each pass because an unload can add a window. Closing
            // MainForm removes the last old window but leaves a new ExitForm, so n is 0 once more
            // and the loop runs again; a plain countdown would stop there.
            for (int n = a.formCount() - 1; n >= 0; n = a.formCount() - 1) {
                journal().push_back("close " + a.forms()[static_cast<std::size_t>(n)]->name());
                a.unload(*a.forms()[static_cast<std::size_t>(n)]);
            }
        };
    }
    Timer Timer1{*this, "Timer1"};
};

TEST(Timers, TheExitLoopClosesEveryWindowAndEnds)
{
    Application app;
    testing::registerTestForms(app);
    app.registerForm<MainForm>("MainForm");
    app.registerForm<ExitForm>("ExitForm");
    app.show("MainForm");
    app.show("PlainForm");
    app.show("ExitForm");
    app.advance(500);
    // A single "exit loop" entry shows that one tick closed all four windows, including the one
    // opened midway.
    EXPECT_EQ(journal(), (std::vector<std::string>{"exit loop", "close ExitForm", "close PlainForm", "close MainForm",
                                                    "close ExitForm"}));
    EXPECT_EQ(app.formCount(), 0);
    app.advance(5000); // the second exit window went with its timer
    EXPECT_EQ(journal().size(), 5u);
}

} // namespace
} // namespace zirta::ui
