// A window written exactly as the program's windows are written.
#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

namespace zirta::ui {
namespace {

// Runs one small form end to end: the constructor binds a click handler and a default button, and
// the driver then types and presses keys as a user would. Controls are members, so they exist
// before the constructor body uses them.
class SampleForm : public Form {
public:
    explicit SampleForm(Application& app) : Form(app)
    {
        Command1.Click = [this] { Command1_Click(); };
        Command1.setCaption("&CALCULAR");
        Text1.setMaxLength(5);
        setDefaultButton(&Command1);
    }
    TextBox Text1{*this, "Text1"};
    Frame Frame1{*this, "Frame1"};
    OptionButton Option1{Frame1, "Option1"};
    OptionButton Option2{Frame1, "Option2"};
    CommandButton Command1{*this, "Command1"};
    Label Label1{*this, "Label1"};
    int clicks = 0;
    void Form_Load() override { Label1.setCaption("ready"); }

private:
    void Command1_Click()
    {
        ++clicks;
        Label1.setCaption(Text1.text());
    }
};

TEST(Smoke, AWindowWrittenTheUsualWayWorks)
{
    Application app;
    app.registerForm<SampleForm>("SampleForm");
    Driver d(app);
    app.show("SampleForm");
    ASSERT_TRUE(d.type("SampleForm.Text1", "123456"));
    EXPECT_EQ(app.form<SampleForm>().Text1.text(), "12345");
    // Enter in the text box reaches the default button, whose handler copies the text already cut
    // to five characters.
    ASSERT_TRUE(d.key("SampleForm.Text1", "Enter"));
    EXPECT_EQ(app.form<SampleForm>().clicks, 1);
    EXPECT_EQ(*d.shown("SampleForm.Label1"), "12345");
}

} // namespace
} // namespace zirta::ui
