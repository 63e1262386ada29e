#pragma once
// The fixture of the tests that drive the program's windows as a user does: the program started
// afresh (its state cleared, every window registered) and a driver on it, the state cleared again
// when the test ends (program/TestProgram.h). `ok` stops the test on a refused step; `set` (or `retype`) writes a box's
// text anew; `nextMessage` reads the message boxes shown one by one.
//
//     struct MyWindows : program::testing::ProgramTest { ... };
//
//     TEST_F(MyWindows, ...)
//     {
//         app.show("Form12");
//         set("Form12.Text1", "25");
//         ok(d.click("Form12.Command4"));
//     }

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/TestProgram.h"
#include "toolkit/Driver.h"
#include "toolkit/Observer.h"

namespace zirta::program::testing {

struct ProgramTest : ::testing::Test {
    FreshProgram app;
    ui::Driver d{app};

    void ok(const ui::Status& s) { ASSERT_TRUE(s) << s.reason(); }
    // Clears the box and types `text` into it, as a user retypes a field.
    void set(const std::string& target, const std::string& text)
    {
        ok(d.clear(target));
        ok(d.type(target, text));
    }
    // As `set`, but an empty text only clears the box: nothing is typed into it.
    void retype(const std::string& target, const std::string& text)
    {
        ok(d.clear(target));
        if (!text.empty())
            ok(d.type(target, text));
    }
    // The windows `action` unloads, in the order they are unloaded.
    template <class Action>
    std::vector<std::string> unloadedBy(Action action)
    {
        struct Log : ui::Observer {
            std::vector<std::string> names;
            void formUnloaded(ui::Form& f) override { names.push_back(f.name()); }
        } log;
        app.addObserver(&log);
        action();
        app.removeObserver(&log);
        return log.names;
    }
    // The text of the oldest message box not yet checked, marked checked; `none` when there is none.
    std::string nextMessage(const std::string& none = "")
    {
        const ui::MessageBoxRecord* m = d.nextUncheckedMessage();
        if (!m)
            return none;
        std::string text = m->text;
        d.markMessageChecked();
        return text;
    }
};

} // namespace zirta::program::testing
