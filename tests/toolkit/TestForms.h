#pragma once
// Tiny windows used only by the toolkit tests.

#include "toolkit/Driver.h"
#include "toolkit/Toolkit.h"

#include <string>
#include <vector>

namespace zirta::ui::testing {

// A journal of events, shared by the test forms of one test.
inline std::vector<std::string>& journal()
{
    static std::vector<std::string> j;
    return j;
}

// The journal's entries that contain `word`.
inline std::vector<std::string> journalOf(const std::string& word)
{
    std::vector<std::string> out;
    for (const auto& e : journal())
        if (e.find(word) != std::string::npos)
            out.push_back(e);
    return out;
}

// A data-entry window: a filtered box, a plain box, options in a frame and on the form, a list,
// a default and a cancel button.
class EntryForm : public Form {
public:
    explicit EntryForm(Application& app) : Form(app)
    {
        setCaption("Entry");
        move(0, 0, 6000, 4000);
        Decimal.setMaxLength(6);
        Command1.setCaption("&CALCULAR");
        Command2.setCaption("&Voltar");
        setDefaultButton(&Command1);
        setCancelButton(&Command2);
        List1.addItem("CA-50");
        List1.addItem("CA-60");

        Decimal.KeyPress = [this](int& k) { filterDecimal(k); };
        Decimal.Change = [this] { ++decimalChanges; };
        Command1.Click = [this] { journal().push_back("Command1.Click"); ++calculations; };
        Command2.Click = [this] { journal().push_back("Command2.Click"); };
        Plain.GotFocus = [] { journal().push_back("Plain.GotFocus"); };
        Plain.LostFocus = [] { journal().push_back("Plain.LostFocus"); };
        Decimal.GotFocus = [] { journal().push_back("Decimal.GotFocus"); };
        Decimal.LostFocus = [] { journal().push_back("Decimal.LostFocus"); };
        Command1.GotFocus = [] { journal().push_back("Command1.GotFocus"); };
        Command1.LostFocus = [] { journal().push_back("Command1.LostFocus"); };
        Option1.Click = [] { journal().push_back("Option1.Click"); };
        Option2.Click = [] { journal().push_back("Option2.Click"); };
        Option3.Click = [] { journal().push_back("Option3.Click"); };
        List1.Click = [this] { journal().push_back("List1.Click " + List1.text()); };
    }

    // The decimal key filter of the program's numeric boxes: a comma becomes a point, digits
    // and the point pass, anything else (Backspace included) beeps and is dropped.
    void filterDecimal(int& k)
    {
        if (k == ',')
            k = '.';
        if ((k >= '0' && k <= '9') || k == '.')
            return;
        app().beep();
        k = 0;
    }

    TextBox Decimal{*this, "Decimal"};
    TextBox Plain{*this, "Plain"};
    Frame Frame1{*this, "Frame1"};
    OptionButton Option1{Frame1, "Option1"};
    OptionButton Option2{Frame1, "Option2"};
    OptionButton Option3{*this, "Option3"};
    ListBox List1{*this, "List1"};
    Label Label1{*this, "Label1"};
    CommandButton Command1{*this, "Command1"};
    CommandButton Command2{*this, "Command2"};

    int decimalChanges = 0;
    int calculations = 0;
};

// A window that logs its life cycle and can be told to cancel its unloading.
class LifeForm : public Form {
public:
    explicit LifeForm(Application& app) : Form(app)
    {
        ++built;
        Text1.setText("designed");
        Command1.Click = [this] {
            journal().push_back("LifeForm: closing itself");
            unload();
            // The object lives until the event ends: its members are still usable here.
            journal().push_back("LifeForm: after unload, Text1 = " + Text1.text());
        };
    }
    ~LifeForm() override { journal().push_back("LifeForm destroyed"); }

    void Form_Load() override { journal().push_back("LifeForm.Form_Load"); }
    void Form_QueryUnload(int& cancel, int mode) override
    {
        journal().push_back("LifeForm.Form_QueryUnload " + std::to_string(mode));
        cancel = cancelQuery;
    }
    void Form_Unload(int& cancel) override
    {
        journal().push_back("LifeForm.Form_Unload");
        cancel = cancelUnload;
    }
    void Form_Resize() override { journal().push_back("LifeForm.Form_Resize"); }
    void Form_Activate() override { journal().push_back("LifeForm.Form_Activate"); }

    TextBox Text1{*this, "Text1"};
    CommandButton Command1{*this, "Command1"};
    int cancelQuery = 0;
    int cancelUnload = 0;
    static inline int built = 0;
};

// An empty window.
class PlainForm : public Form {
public:
    explicit PlainForm(Application& app) : Form(app) {}
    Label Label1{*this, "Label1"};
};

inline void registerTestForms(Application& app)
{
    app.registerForm<EntryForm>("EntryForm");
    app.registerForm<LifeForm>("LifeForm");
    app.registerForm<PlainForm>("PlainForm");
    journal().clear();
}

} // namespace zirta::ui::testing
