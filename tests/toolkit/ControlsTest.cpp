// Rules of the ordinary controls: option groups, lists, check boxes, labels, menus, toolbars.
#include "TestForms.h"

#include "toolkit/Captions.h"
#include "toolkit/Encoding.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zirta::ui {
namespace {

using testing::EntryForm;
using testing::journal;

TEST(OptionButtons, ExclusiveWithinTheirContainerOnly)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    journal().clear();
    ASSERT_TRUE(d.option("EntryForm.Option1"));
    ASSERT_TRUE(d.option("EntryForm.Option3")); // another container: Option1 stays
    EXPECT_TRUE(f.Option1.value());
    EXPECT_TRUE(f.Option3.value());
    ASSERT_TRUE(d.option("EntryForm.Option2"));
    EXPECT_FALSE(f.Option1.value());
    EXPECT_TRUE(f.Option2.value());
    EXPECT_TRUE(d.hasFocus("EntryForm.Option2")); // the click gave it the focus
    EXPECT_EQ(testing::journalOf("Click"), (std::vector<std::string>{"Option1.Click", "Option3.Click", "Option2.Click"}));
}

struct OptionClick {
    const char* how;
    bool alreadySet;
    int clicks;
};

class OptionClickEvents : public ::testing::TestWithParam<OptionClick> {};

TEST_P(OptionClickEvents, WhenClickFires)
{
    const OptionClick& o = GetParam();
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& f = app.form<EntryForm>();
    if (o.alreadySet)
        f.Option1.setValue(true);
    journal().clear();
    if (std::string(o.how) == "user")
        ASSERT_TRUE(d.option("EntryForm.Option1"));
    else if (std::string(o.how) == "code true")
        f.Option1.setValue(true);
    else
        f.Option1.setValue(false);
    EXPECT_EQ(static_cast<int>(testing::journalOf("Click").size()), o.clicks);
}

INSTANTIATE_TEST_SUITE_P(Table, OptionClickEvents,
                         ::testing::Values(OptionClick{"user", false, 1}, OptionClick{"user", true, 1},
                                           OptionClick{"code true", false, 1}, OptionClick{"code true", true, 0},
                                           OptionClick{"code false", true, 0}));

TEST(ListBoxes, IndexTextAndClick)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& l = app.form<EntryForm>().List1;
    journal().clear();
    EXPECT_EQ(l.listIndex(), -1);
    EXPECT_EQ(l.text(), "");
    EXPECT_EQ(*d.shown("EntryForm.List1"), "");
    l.setListIndex(1); // in code: Click fires
    EXPECT_EQ(l.text(), "CA-60");
    l.setListIndex(1); // unchanged: no Click
    ASSERT_TRUE(d.select("EntryForm.List1", "CA-50"));
    ASSERT_TRUE(d.select("EntryForm.List1", "CA-50")); // a user's click on the selected item clicks again
    EXPECT_EQ(testing::journalOf("Click"),
              (std::vector<std::string>{"List1.Click CA-60", "List1.Click CA-50", "List1.Click CA-50"}));
    EXPECT_EQ(d.select("EntryForm.List1", "CA-70").reason(), "EntryForm.List1 has no item \"CA-70\"");
    EXPECT_THROW(l.setListIndex(2), std::out_of_range);
    EXPECT_THROW(l.setListIndex(-2), std::out_of_range);
    l.setListIndex(-1);
    EXPECT_EQ(l.text(), "");
}

TEST(ListBoxes, ItemsAndTheSelection)
{
    Application app;
    testing::registerTestForms(app);
    auto& l = app.form<EntryForm>().List1;
    l.setListIndex(1);
    l.addItem("CA-25", 0); // before the selection: it stays on its item
    EXPECT_EQ(l.listIndex(), 2);
    EXPECT_EQ(l.text(), "CA-60");
    EXPECT_EQ(l.list(0), "CA-25");
    EXPECT_EQ(l.list(9), "");
    l.removeItem(0);
    EXPECT_EQ(l.text(), "CA-60");
    l.removeItem(1);
    EXPECT_EQ(l.listIndex(), -1);
    l.clear();
    EXPECT_EQ(l.listCount(), 0);
    EXPECT_EQ(l.text(), "");
}

TEST(ListBoxes, ArrowKeysMoveTheSelection)
{
    Application app;
    testing::registerTestForms(app);
    Driver d(app);
    app.show("EntryForm");
    auto& l = app.form<EntryForm>().List1;
    ASSERT_TRUE(d.key("EntryForm.List1", "Down"));
    EXPECT_EQ(l.listIndex(), 0);
    ASSERT_TRUE(d.key("EntryForm.List1", "Down"));
    ASSERT_TRUE(d.key("EntryForm.List1", "Down"));
    EXPECT_EQ(l.listIndex(), 1);
    ASSERT_TRUE(d.key("EntryForm.List1", "Home"));
    EXPECT_EQ(l.text(), "CA-50");
}

// A list as tall as `rows` lines of its font shows that many items whole.
class LongListForm : public Form {
public:
    explicit LongListForm(Application& app) : Form(app)
    {
        for (const char* item : {"Laje maciça - Flexão simples", "Laje maciça - Cisalhamento", "Vigas - Torção",
                                 "vigas - Emendas", "Pilares - Situações de cálculo", "Pilares - Pilar equivalente",
                                 "Área de aço", "Tirantes - Armaduras simétricas", "9 barras", "Éfe"})
            List1.addItem(item);
        for (int i = 0; i < 26; ++i)
            List1.addItem("Tópico " + std::to_string(i + 11));
    }
    void showRows(int rows)
    {
        const double line = app().textMetrics().lineHeight(List1.font());
        List1.setHeight(rows * line + 4 * app().screen().twipsPerPixelY + 1);
    }
    ListBox List1{*this, "List1"};
};

struct PageCase {
    int rows;       // items on show
    int from;       // selected before (-1 none)
    const char* key;
    int expected;
};

class ListPages : public ::testing::TestWithParam<PageCase> {};

// Page Down and Page Up move the selection a page less one item, so that the item at the edge of
// the page stays in sight; they stop at the ends.
TEST_P(ListPages, MoveAPageLessOneItem)
{
    const PageCase& t = GetParam();
    Application app;
    app.registerForm<LongListForm>("Lista");
    Driver d(app);
    auto& f = static_cast<LongListForm&>(app.show("Lista"));
    f.showRows(t.rows);
    ASSERT_EQ(f.List1.visibleItems(), t.rows);
    if (t.from >= 0)
        f.List1.setListIndex(t.from);
    ASSERT_TRUE(d.press("Lista.List1", t.key));
    EXPECT_EQ(f.List1.listIndex(), t.expected);
    // The selected item is in sight.
    EXPECT_LE(f.List1.topIndex(), t.expected);
    EXPECT_LT(t.expected, f.List1.topIndex() + t.rows);
}

INSTANTIATE_TEST_SUITE_P(Table, ListPages,
                         ::testing::Values(PageCase{10, 0, "PageDown", 9}, PageCase{10, 9, "PageDown", 18},
                                           PageCase{10, 30, "PageDown", 35}, PageCase{10, 35, "PageDown", 35},
                                           PageCase{10, -1, "PageDown", 9}, PageCase{10, 35, "PageUp", 26},
                                           PageCase{10, 5, "PageUp", 0}, PageCase{10, -1, "PageUp", 0},
                                           PageCase{4, 0, "PageDown", 3}, PageCase{1, 7, "PageDown", 8},
                                           PageCase{1, 7, "PageUp", 6}));

struct LetterCase {
    int from;          // selected before (-1 none)
    const char* typed; // one character
    int expected;      // -1: no item begins with it, the selection stays
};

class ListLetters : public ::testing::TestWithParam<LetterCase> {};

// A typed letter selects the next item that begins with it, letter case and accents aside, round the
// end; the same letter again steps through those items. A letter no item begins with is refused with
// a beep (it was dropped unheard). What the list says a letter selects is what it selects.
TEST_P(ListLetters, SelectTheNextItemBeginningWithIt)
{
    const LetterCase& t = GetParam();
    Application app;
    app.registerForm<LongListForm>("Lista");
    Driver d(app);
    auto& f = static_cast<LongListForm&>(app.show("Lista"));
    if (t.from >= 0)
        f.List1.setListIndex(t.from);
    int clicks = 0;
    f.List1.Click = [&] { ++clicks; };
    const int key = static_cast<int>(unicodeToCp1252(utf8ToUtf32(t.typed).front()));
    const std::optional<int> asked = f.List1.indexAfterTyping(key);
    ASSERT_TRUE(d.type("Lista.List1", t.typed));
    EXPECT_EQ(f.List1.listIndex(), t.expected < 0 ? t.from : t.expected);
    EXPECT_EQ(clicks, t.expected < 0 || t.expected == t.from ? 0 : 1);
    EXPECT_EQ(d.beeps(), t.expected < 0 ? 1 : 0);
    EXPECT_EQ(asked, t.expected < 0 ? std::nullopt : std::optional<int>(t.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, ListLetters,
                         ::testing::Values(LetterCase{-1, "P", 4}, LetterCase{4, "P", 5}, LetterCase{5, "p", 4},
                                           LetterCase{0, "V", 2}, LetterCase{2, "v", 3}, LetterCase{0, "t", 7},
                                           LetterCase{7, "T", 10}, LetterCase{0, "a", 6}, LetterCase{0, "É", 9},
                                           LetterCase{9, "e", 9}, LetterCase{0, "9", 8}, LetterCase{0, "Z", -1},
                                           LetterCase{1, "L", 0}));

// Lists of numbers, as the program's windows fill them: the concrete strengths of the material lists,
// and the storeys of a frame of 25 and of 9 storeys (the plane frame's results).
class NumberListsForm : public Form {
public:
    explicit NumberListsForm(Application& app) : Form(app)
    {
        for (const char* fck : {"20", "25", "30", "35", "40", "45", "50", "55", "60", "70", "80", "90"})
            Fck.addItem(fck);
        for (int i = 1; i <= 25; ++i)
            Storeys25.addItem(std::to_string(i));
        for (int i = 1; i <= 9; ++i)
            Storeys9.addItem(std::to_string(i));
    }
    ListBox Fck{*this, "Fck"};
    ListBox Storeys25{*this, "Storeys25"};
    ListBox Storeys9{*this, "Storeys9"};
};

struct NumberKeysCase {
    const char* list;
    const char* keys;     // typed one after another; "|" lets the pause pass, "~" is Enter, "<" Backspace
    const char* expected; // the item selected after them (the first item is selected before)
    int beeps;
    friend void PrintTo(const NumberKeysCase& c, std::ostream* os) { *os << c.list << " \"" << c.keys << "\""; }
};

class NumberLists : public ::testing::TestWithParam<NumberKeysCase> {};

// Characters typed into a list one after another search together, as the file dialogs' lists search
// names: a number typed whole selects it ("25" is 25, not 20 and then 50); a digit after a pause
// selects the next item beginning with it, and the same digit again steps on when no item begins
// with it twice; a character that fits no item beeps and leaves the selection, and so does every
// other key the list takes nothing from. What the list says a key selects is what it selects.
TEST_P(NumberLists, CharactersTypedTogetherChooseTheItemTheyBegin)
{
    const NumberKeysCase& t = GetParam();
    Application app;
    app.registerForm<NumberListsForm>("Numeros");
    Driver d(app);
    app.show("Numeros");
    auto* list = dynamic_cast<ListBox*>(app.form<NumberListsForm>().control(t.list));
    ASSERT_NE(list, nullptr);
    list->setListIndex(0);
    ASSERT_TRUE(app.userFocus(*list));
    app.clock().advance(5000);
    for (const char* k = t.keys; *k; ++k) {
        if (*k == '|') {
            app.clock().advance(TypedSearch::kPause);
            continue;
        }
        const int key = *k == '~' ? chars::Enter : *k == '<' ? chars::Backspace : static_cast<unsigned char>(*k);
        const int beeps = d.beeps();
        const std::optional<int> asked = searchesTyped(key) ? list->indexAfterTyping(key) : std::nullopt;
        const int before = list->listIndex();
        ASSERT_TRUE(app.userKeyPress(*list, key));
        if (searchesTyped(key)) {
            EXPECT_EQ(list->listIndex(), asked.value_or(before)) << t.keys << ": what it is asked is what it does";
        }
        EXPECT_LE(d.beeps(), beeps + 1) << t.keys << ": one beep a key at most";
        app.clock().advance(10);
    }
    EXPECT_EQ(list->text(), t.expected) << t.list << " " << t.keys;
    EXPECT_EQ(d.beeps(), t.beeps) << t.list << " " << t.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberLists,
    ::testing::Values(NumberKeysCase{"Fck", "25", "25", 0}, NumberKeysCase{"Fck", "55", "55", 0},
                      NumberKeysCase{"Fck", "2", "25", 0}, NumberKeysCase{"Fck", "5", "50", 0},
                      NumberKeysCase{"Fck", "22", "20", 0},     // the same digit twice steps: 25, then 20
                      NumberKeysCase{"Fck", "2|2", "20", 0},    // after a pause too
                      NumberKeysCase{"Fck", "5|5", "55", 0}, NumberKeysCase{"Fck", "2|5", "50", 0},
                      NumberKeysCase{"Fck", "25|5", "50", 0},   // a pause starts afresh
                      NumberKeysCase{"Fck", "12", "25", 1},     // no strength begins with 1: the 2 starts afresh
                      NumberKeysCase{"Fck", "95", "90", 1},     // no strength begins with 95
                      NumberKeysCase{"Fck", "2 ", "25", 1},     // no item begins with "2 "
                      NumberKeysCase{"Fck", "3| ", "30", 1},    // a blank after a pause is no search key
                      NumberKeysCase{"Fck", "3~", "30", 1},     // nor is Enter with no default button
                      NumberKeysCase{"Fck", "3<", "30", 1},     // nor Backspace
                      NumberKeysCase{"Storeys25", "12", "12", 0}, NumberKeysCase{"Storeys25", "25", "25", 0},
                      NumberKeysCase{"Storeys25", "11", "11", 0},   // an item begins with "11"
                      NumberKeysCase{"Storeys25", "1|1", "11", 0},  // after a pause: 10, then 11
                      NumberKeysCase{"Storeys25", "2", "2", 0}, NumberKeysCase{"Storeys25", "2|2", "20", 0},
                      NumberKeysCase{"Storeys25", "26", "2", 1}, NumberKeysCase{"Storeys9", "12", "1", 1},
                      NumberKeysCase{"Storeys9", "11", "1", 0},     // one storey begins with 1: it stays
                      NumberKeysCase{"Storeys9", "9", "9", 0}, NumberKeysCase{"Storeys9", "0", "1", 1}),
    [](const ::testing::TestParamInfo<NumberKeysCase>& i) { return "case" + std::to_string(i.index); });

class BoxesForm : public Form {
public:
    explicit BoxesForm(Application& app) : Form(app)
    {
        Check1.Click = [this] { ++checks; };
        Label1.setFont(Font{"Arial", 10, false});
    }
    CheckBox Check1{*this, "Check1"};
    Label Label1{*this, "Label1"};
    int checks = 0;
};

TEST(CheckBoxes, ClickTogglesAndCodeFiresClick)
{
    Application app;
    app.registerForm<BoxesForm>("BoxesForm");
    Driver d(app);
    app.show("BoxesForm");
    auto& f = app.form<BoxesForm>();
    ASSERT_TRUE(d.click("BoxesForm.Check1"));
    EXPECT_EQ(f.Check1.value(), 1);
    ASSERT_TRUE(d.click("BoxesForm.Check1"));
    EXPECT_EQ(f.Check1.value(), 0);
    f.Check1.setValue(2);
    f.Check1.setValue(2);
    EXPECT_EQ(f.checks, 3);
}

TEST(Labels, AutoSizeFollowsTheCaption)
{
    Application app;
    app.registerForm<BoxesForm>("BoxesForm");
    auto& l = app.form<BoxesForm>().Label1;
    l.setAutoSize(true);
    l.setCaption("&Abc && d");
    EXPECT_EQ(l.displayCaption(), "Abc & d");
    const double expected = app.textMetrics().textWidth(l.font(), "Abc & d");
    EXPECT_DOUBLE_EQ(l.width(), expected);
    EXPECT_DOUBLE_EQ(l.height(), app.textMetrics().lineHeight(l.font()));
    l.setFontSize(20);
    EXPECT_DOUBLE_EQ(l.width(), 2 * expected);
    EXPECT_EQ(l.shownText(), "&Abc && d");
}

class MenuForm : public Form {
public:
    explicit MenuForm(Application& app) : Form(app)
    {
        viga.setCaption("Vigas");
        viga2.setCaption("Estado limite último");
        Command14.setCaption("Esforço cortante");
        Laje.setCaption("    Lajes maciças");
        Command1.setCaption("    Flexão simples");
        for (MenuItem* m : {&viga, &viga2, &Command14, &Laje, &Command1})
            m->Click = [m] { journal().push_back(m->name()); };
        Toolbar1.addButton("Novo", "Iniciar novo módulo");
        Toolbar1.addSeparator();
        Toolbar1.addButton("Imprimir", "Imprimir relatório").setEnabled(false);
        Toolbar1.ButtonClick = [](ToolbarButton& b) { journal().push_back("button " + b.key()); };
    }
    MenuItem Laje{*this, "Laje"};
    MenuItem Command1{Laje, "Command1"};
    MenuItem viga{*this, "viga"};
    MenuItem viga2{viga, "viga2"};
    MenuItem Command14{viga2, "Command14"};
    Toolbar Toolbar1{*this, "Toolbar1"};
};

TEST(Menus, PickByCaptionsTopLevelFirst)
{
    Application app;
    app.registerForm<MenuForm>("MenuForm");
    Driver d(app);
    app.show("MenuForm");
    journal().clear();
    ASSERT_TRUE(d.menu("MenuForm", {"Vigas", "Estado limite último", "Esforço cortante"}));
    EXPECT_EQ(journal(), (std::vector<std::string>{"viga", "viga2", "Command14"}));
    // Captions compare without "&" and surrounding blanks.
    ASSERT_TRUE(d.menu("MenuForm", {"Lajes maciças", "  Flexão simples "}));
    EXPECT_EQ(journal().back(), "Command1");

    auto& f = app.form<MenuForm>();
    f.viga2.setEnabled(false);
    EXPECT_EQ(d.menu("MenuForm", {"Vigas", "Estado limite último", "Esforço cortante"}).reason(),
              "menu entry \"Estado limite último\" is disabled");
    f.viga2.setEnabled(true);
    f.viga.setVisible(false);
    EXPECT_EQ(d.menu("MenuForm", {"Vigas"}).reason(), "menu entry \"Vigas\" is hidden");
    EXPECT_EQ(d.menu("MenuForm", {"Pilares"}).reason(), "no menu entry \"Pilares\"");
    EXPECT_FALSE(f.Command14.effectiveVisible()); // hidden with its parent
}

TEST(Toolbars, ButtonsByKeyAndIndex)
{
    Application app;
    app.registerForm<MenuForm>("MenuForm");
    Driver d(app);
    app.show("MenuForm");
    auto& t = app.form<MenuForm>().Toolbar1;
    EXPECT_EQ(t.buttonCount(), 3);
    EXPECT_EQ(t.button(3).key(), "Imprimir");
    EXPECT_EQ(t.button("Imprimir").index(), 3);
    EXPECT_EQ(t.button("Novo").toolTipText(), "Iniciar novo módulo");
    EXPECT_THROW(t.button("Sair"), std::out_of_range);
    journal().clear();
    ASSERT_TRUE(d.toolbar("MenuForm", "Novo"));
    EXPECT_EQ(d.toolbar("MenuForm", "Imprimir").reason(), "toolbar button \"Imprimir\" of MenuForm.Toolbar1 is disabled");
    EXPECT_EQ(d.toolbar("MenuForm", "Sair").reason(), "MenuForm.Toolbar1 has no button \"Sair\"");
    t.button("Imprimir").setEnabled(true);
    ASSERT_TRUE(d.toolbar("MenuForm", "Imprimir"));
    EXPECT_EQ(journal(), (std::vector<std::string>{"button Novo", "button Imprimir"}));
    app.form<MenuForm>().setEnabled(false);
    EXPECT_EQ(d.toolbar("MenuForm", "Novo").reason(), "window MenuForm is disabled");
}

// The row a toolbar shows: keys in order, "|" for a separator.
std::string fila(const Toolbar& t)
{
    std::string s;
    for (const ToolbarButton* b : t.buttons())
        s += (s.empty() ? "" : " ") + (b->isSeparator() ? std::string("|") : b->key());
    return s;
}

TEST(Toolbars, SeparatorsAndButtonsGoAnywhereInTheRow)
{
    struct Case {
        const char* what;
        std::function<void(Toolbar&)> edit;
        const char* row;
    };
    const Case cases[] = {
        {"separator first", [](Toolbar& t) { t.insertSeparator(1); }, "| Novo | Imprimir"},
        {"separator in the middle", [](Toolbar& t) { t.insertSeparator(2); }, "Novo | | Imprimir"},
        {"separator before the last", [](Toolbar& t) { t.insertSeparator(3); }, "Novo | | Imprimir"},
        {"separator at the end", [](Toolbar& t) { t.insertSeparator(4); }, "Novo | Imprimir |"},
        {"button before the separator", [](Toolbar& t) { t.insertButton(2, "Abrir", "Ler dados de arquivo"); },
         "Novo Abrir | Imprimir"},
        {"button at the end", [](Toolbar& t) { t.insertButton(4, "Sair"); }, "Novo | Imprimir Sair"},
        {"two gaps", [](Toolbar& t) { t.insertSeparator(1); t.insertSeparator(5); }, "| Novo | Imprimir |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Application app;
        app.registerForm<MenuForm>("MenuForm");
        Driver d(app);
        app.show("MenuForm");
        auto& t = app.form<MenuForm>().Toolbar1;
        c.edit(t);
        EXPECT_EQ(fila(t), c.row);
        // Positions follow the row; keys still find their buttons, never a separator.
        for (int i = 1; i <= t.buttonCount(); ++i)
            EXPECT_EQ(t.button(i).index(), i);
        EXPECT_EQ(t.button(t.button("Imprimir").index()).key(), "Imprimir");
        t.button("Imprimir").setEnabled(true);
        journal().clear();
        ASSERT_TRUE(d.toolbar("MenuForm", "Novo"));
        ASSERT_TRUE(d.toolbar("MenuForm", "Imprimir"));
        EXPECT_EQ(journal(), (std::vector<std::string>{"button Novo", "button Imprimir"}));
        EXPECT_EQ(d.toolbar("MenuForm", "").reason(), "MenuForm.Toolbar1 has no button \"\"");
    }
}

TEST(Toolbars, NoPlaceOutsideTheRow)
{
    Application app;
    app.registerForm<MenuForm>("MenuForm");
    app.show("MenuForm");
    auto& t = app.form<MenuForm>().Toolbar1;
    for (int place : {-1, 0, 5}) {
        EXPECT_THROW(t.insertSeparator(place), std::out_of_range) << place;
        EXPECT_THROW(t.insertButton(place, "Sair"), std::out_of_range) << place;
    }
    EXPECT_EQ(fila(t), "Novo | Imprimir");
    // A separator is no button to press.
    EXPECT_FALSE(t.userButtonClick(t.button(2)));
}

TEST(Controls, KindTagsAndLookupByName)
{
    Application app;
    testing::registerTestForms(app);
    auto& f = app.form<EntryForm>();
    EXPECT_EQ(f.control("Decimal")->kind(), "TextBox");
    EXPECT_EQ(f.control("Frame1")->kind(), "Frame");
    EXPECT_EQ(f.control("List1")->as<ListBox>(), &f.List1);
    EXPECT_EQ(f.control("Nothing"), nullptr);
    EXPECT_EQ(&f.Option1.container(), static_cast<Container*>(&f.Frame1));
    EXPECT_EQ(f.Frame1.children().size(), 2u);
    EXPECT_EQ(f.controls().front(), &f.Decimal); // creation order
    EXPECT_EQ(f.Option1.path(), "EntryForm.Option1");
    Driver d(app);
    std::string why;
    EXPECT_EQ(d.control("EntryForm.Nothing", &why), nullptr);
    EXPECT_EQ(why, "window EntryForm has no control Nothing");
}

// One rule for every caption drawn (labels, menus, and the frames and buttons on screen and in the
// layout test): the mnemonic marks are not drawn, a doubled one draws itself.
TEST(Captions, MnemonicMarksAreNotDrawn)
{
    EXPECT_EQ(captionAsDrawn("&CALCULAR"), "CALCULAR");
    EXPECT_EQ(captionAsDrawn("Im&primir"), "Imprimir");
    EXPECT_EQ(captionAsDrawn("A && B"), "A & B");
    EXPECT_EQ(captionAsDrawn("&&&Sair&"), "&Sair");
    EXPECT_EQ(captionAsDrawn(""), "");
    EXPECT_EQ(MenuItem::plainCaption(" &Novo  "), "Novo");
}

} // namespace
} // namespace zirta::ui
