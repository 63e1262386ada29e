// Every window of the program as it opens, against the random user's check of typed keys: a key typed
// into a locked box or a list that the box or list takes nothing from is refused with a beep, never
// dropped unheard (the column sections' result boxes dropped every key in a handler of their own).
#include "explore/KeyboardChecks.h"

#include "program/EveryWindow.h"
#include "toolkit/FileLists.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zirta {
namespace {

TEST(TypedKeys, LockedBoxesAndListsOfEveryWindowRefuseWhatTheyTakeNothingFrom)
{
    int lockedBoxes = 0;
    int lists = 0;
    program::testing::everyWindowAsItOpens([&](ui::Application& app, ui::Form& f) {
        explore::TypedKeys typed(app);
        for (ui::Control* c : f.controls()) {
            if (!c->effectiveVisible() || !c->canFocus() || !c->acceptsInput())
                continue;
            const auto* box = dynamic_cast<const ui::TextBox*>(c);
            const bool list = dynamic_cast<const ui::ListBox*>(c) || dynamic_cast<const ui::DirListBox*>(c) ||
                              dynamic_cast<const ui::DriveListBox*>(c);
            if (!list && !(box && box->locked()))
                continue;
            // A character (one no entry of a list begins with), Backspace, and Enter where no default
            // button takes it.
            std::vector<int> keys{'~', ui::chars::Backspace};
            if (box)
                keys.push_back('5');
            if (!f.defaultButton())
                keys.push_back(ui::chars::Enter);
            ++(list ? lists : lockedBoxes);
            for (int key : keys) {
                if (!f.visible() || !c->acceptsInput())
                    break; // Enter took the window away (a file dialog's list opening a file)
                ASSERT_TRUE(app.userFocus(*c)) << c->path();
                ASSERT_TRUE(app.userKeyPress(*c, key)) << c->path();
                EXPECT_EQ(typed.take(), std::nullopt) << c->path() << " " << key;
            }
        }
    });
    EXPECT_GE(lockedBoxes, 80);
    EXPECT_GE(lists, 50);
}

} // namespace
} // namespace zirta
