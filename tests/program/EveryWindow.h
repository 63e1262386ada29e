#pragma once
// The set-up of the tests that go over every window of the program: the name of every window the
// program registers, and for each an application of its own with the program started afresh (its
// state cleared, every window registered), as when that window is the first one a user opens.
//
//     for (const std::string& name : program::testing::everyWindow()) {
//         program::testing::FreshProgram app;
//         ui::Form& f = app.show(name);
//         ...
//     }
//
// or, for what each window must be as it first opens:
//
//     program::testing::everyWindowAsItOpens([](ui::Application& app, ui::Form& f) { ... });

#include <gtest/gtest.h>

#include "program/FreshProgram.h"
#include "program/TestProgram.h"

#include <string>
#include <vector>

namespace zirta::program::testing {

// The set-up is the one of every test (program/TestProgram.h), on the program's own
// (program/FreshProgram.h), which the pictures' tool shares.
using program::everyWindow;

// Opens each window of the program, each in a program started afresh, and hands it to `check`
// (`check(app, form)`); a window that closes itself at once (the exit window's end) is passed over.
// The names of the windows opened, in the order opened.
template <class Check>
std::vector<std::string> everyWindowAsItOpens(Check check)
{
    std::vector<std::string> opened;
    for (const std::string& name : everyWindow()) {
        SCOPED_TRACE(name);
        FreshProgram app;
        ui::Form& f = app.show(name);
        if (!f.visible())
            continue;
        opened.push_back(name);
        check(app, f);
    }
    return opened;
}

} // namespace zirta::program::testing
