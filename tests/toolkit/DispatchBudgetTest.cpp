// The dispatch watchdog: an endless chain of events ends with an error instead of running for ever.
#include "TestForms.h"

#include <gtest/gtest.h>

namespace zirta::ui {
namespace {

// A box whose Change handler writes the box again with another text: every write fires Change
// again, so one typed key never ends (the chain only stops at the watchdog or the stack's end).
class EchoForm : public Form {
public:
    explicit EchoForm(Application& app) : Form(app)
    {
        Text1.Change = [this] {
            ++changes;
            if (endless)
                Text1.setText(Text1.text() + "x");
        };
    }
    TextBox Text1{*this, "Text1"};
    bool endless = false;
    int changes = 0;
};

// Restores "no limit" whatever a test does.
struct BudgetGuard {
    ~BudgetGuard() { DispatchScope::setBudget(0); }
};

TEST(DispatchBudget, CountsEveryDispatchAndStopsAnEndlessChain)
{
    BudgetGuard guard;
    Application app;
    app.registerForm<EchoForm>("EchoForm");
    auto& f = app.form<EchoForm>();
    app.show(f);
    Driver d(app);

    // A finite chain stays inside the budget: one typed key is KeyPress and Change.
    DispatchScope::setBudget(50);
    const std::uint64_t before = DispatchScope::dispatches();
    ASSERT_TRUE(d.type("EchoForm.Text1", "7"));
    EXPECT_GE(DispatchScope::dispatches() - before, 2u);
    EXPECT_EQ(f.Text1.text(), "7");

    // The endless chain is cut when the budget runs out, and the program is usable after it.
    f.endless = true;
    f.changes = 0;
    DispatchScope::setBudget(200);
    EXPECT_THROW(d.type("EchoForm.Text1", "8"), DispatchBudgetExceeded);
    EXPECT_GT(f.changes, 100);
    EXPECT_LE(f.changes, 200);
    EXPECT_EQ(DispatchScope::depth(), 0);

    f.endless = false;
    DispatchScope::setBudget(0); // no limit
    for (int i = 0; i < 300; ++i)
        f.Text1.setText(std::to_string(i));
    EXPECT_EQ(f.Text1.text(), "299");
}

} // namespace
} // namespace zirta::ui
