// A text box's MaxLength binds typing; program writes are cut too unless the box is written in full.
#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

namespace zirta::ui {
namespace {

class LimitForm : public Form {
public:
    explicit LimitForm(Application& app) : Form(app)
    {
        Cut.setMaxLength(5);
        Whole.setMaxLength(5);
        Whole.setWrittenInFull(true);
    }
    TextBox Cut{*this, "Cut"};
    TextBox Whole{*this, "Whole"};
};

TEST(TextBoxProgramText, CutOnlyWhereTheBoxAsksForIt)
{
    Application app;
    app.registerForm<LimitForm>("LimitForm");
    Driver d(app);
    app.show("LimitForm");
    auto& f = app.form<LimitForm>();
    f.Cut.setText("25757.88");
    f.Whole.setText("25757.88");
    EXPECT_EQ(f.Cut.text(), "25757");
    EXPECT_EQ(f.Whole.text(), "25757.88");
    // Typing still stops at the limit in both.
    f.Whole.setText("");
    ASSERT_TRUE(d.type("LimitForm.Whole", "1234567"));
    EXPECT_EQ(f.Whole.text(), "12345");
}

TEST(TextBoxProgramText, SignedNumberIsTheReportItemWithoutItsTrailingBlank)
{
    struct Case {
        double x;
        const char* text;
    };
    const Case cases[] = {{2.8, " 2.8"}, {0.5, " .5"}, {-3, "-3"}, {0, " 0"}, {-0.35, "-.35"}, {400, " 400"}};
    for (const Case& c : cases) {
        EXPECT_EQ(signedNumber(c.x), c.text) << c.x;
        EXPECT_EQ(reportNumber(c.x), std::string(c.text) + " ") << c.x;
    }
}

} // namespace
} // namespace zirta::ui
