// The random-user explorer: what it calls a bad number, that it finds faults planted in a window
// (each kind of invariant once) with a replay that shows the fault again, and that the program
// as built passes a short exploration.
#include "explore/Explorer.h"
#include "explore/StepChecks.h"
#include "explore/TextChecks.h"

#include "app/ModuleWindow.h"
#include "files/FileDialogs.h"
#include "files/FilesRegistration.h"
#include "report/FormImprimir.h"
#include "scenario/Runner.h"
#include "scenario/TestForms.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace zirta::explore {
namespace {

// ---------------------------------------------------------------------------------------------
struct TextCase {
    const char* text;
    const char* bad; // nullptr: nothing wrong
};

TEST(ExplorerTextChecks, FindsNumbersThatAreNotPlainDecimals)
{
    const TextCase cases[] = {
        {"12.5", nullptr},
        {"As = 3.14 cm²", nullptr},
        {"nan", "nan"},
        {"x = -nan", "-nan"},
        {"NaN", "NaN"},
        {"-inf", "-inf"},
        {"Infinity", "Infinity"},
        {"1.#INF", "1.#INF"},
        {"-1.#IND", "-1.#IND"},
        {"1E+20", "1E+20"},
        {"d = 2.5e-07 m", "2.5e-07"},
        {"-3E5", "-3E5"},
        {"Armadura inferior", nullptr},     // a word that starts with "inf"
        {"Arm. inf. 2", nullptr},           // an abbreviation
        {"Inf , Linf = inércia e altura do pilar inferior", nullptr},  // a legend of symbols
        {"Mk = Inf , Md = 2", "Inf"},       // a value in a list is still a value
        {"Inf , 3", "Inf"},
        {"nano", nullptr},
        {"5e armadura", nullptr},           // an ordinal, no digits after the e
        {"3 e 4", nullptr},                 // the conjunction
        {"CA50E", nullptr},
        {"V1e2", nullptr},                  // a name glued to letters
        {"Seção 1e2a", nullptr},
        {"", nullptr},
    };
    for (const TextCase& c : cases) {
        const auto got = badNumber(c.text);
        if (c.bad) {
            ASSERT_TRUE(got.has_value()) << c.text;
            EXPECT_EQ(*got, c.bad) << c.text;
        } else {
            EXPECT_FALSE(got.has_value()) << c.text << " -> " << got.value_or("");
        }
    }
}

// What a data file's fields give a module: the program's reader, not a split of the bytes. A
// text the reader never gives (the bytes after a closing quote, half of a doubled quote) is no
// user's text, so a "NaN" there does not excuse a "NaN" on screen.
TEST(ExplorerTextChecks, FileFieldTextsAreWhatTheReaderGives)
{
    const struct {
        std::string bytes;
        std::vector<std::string> texts;
    } cases[] = {
        {"\"Form34\"\r\n\"20\",\"a\"\"NaN\",3.5\r\n", {"Form34", "20", "a\"NaN", "3.5"}},
        // A record merged with the next (its line end a comma) and a stray byte before a quote:
        // not UTF-8, so the whole file reads as Windows-1252 and the field is "ë\"NaN\"".
        {"\"1\",\"5\",\"80000\",\"2\",\xeb\"NaN\",\"80000\"\r\n", {"1", "5", "80000", "2", "\xc3\xab\"NaN\"", "80000"}},
        {"\"5\"NaN,\"x\"", {"5", "x"}},                     // after the closing quote: passed over
        {"\"1\",\"Na", {"1", "Na"}},                       // cut by the file's end
        {"\t 12 \t,\"  a \",,b\"c", {"12", "  a ", "b\"c"}}, // blanks, an empty field, a bare quote
        {"\"a\r\nNaN\",\"b\"\r\"c\"\n\"d\"", {"a\r\nNaN", "b", "c", "d"}},
        {"\xef\xbb\xbf\"\xc3\xa7\"", {"\xc3\xa7"}},          // UTF-8 with its byte-order mark
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileFieldTexts(c.bytes), c.texts) << c.bytes;
}

// The long inputs of a report sweep: the same value, as long as asked; a whole number only where
// the control keeps every character (a grid cell cut to its first characters would keep zeros).
TEST(ExplorerTextChecks, SameValueLonger)
{
    const struct {
        const char* text;
        std::size_t length;
        bool wholeToo;
        const char* longer; // nullptr: left as it is
    } cases[] = {
        {"10.25", 11, false, "10.25000000"},
        {"2,5", 6, false, "2,5000"},    // the decimal comma the key filters turn into a point
        {"-3.", 5, false, "-3.00"},
        {".75", 4, true, ".750"},
        {"20", 5, true, "00020"},
        {"-20", 5, true, "-0020"},
        {"+7", 3, true, "+07"},
        {"20", 5, false, nullptr},     // a cell that cuts: "00020" cut to two would read 0
        {"10.25", 5, true, nullptr},   // already as long
        {"10.25", 3, true, nullptr},
        {"1e5", 8, true, nullptr},     // an exponent, a word, a blank: no plain number
        {"abc", 8, true, nullptr},
        {"1 2", 8, true, nullptr},
        {"1.2.3", 8, true, nullptr},
        {"-", 4, true, nullptr},
        {".", 4, true, nullptr},
        {"", 4, true, nullptr},
    };
    for (const auto& c : cases) {
        const auto got = sameValueLonger(c.text, c.length, c.wholeToo);
        if (c.longer)
            EXPECT_EQ(got.value_or("(none)"), c.longer) << c.text;
        else
            EXPECT_FALSE(got.has_value()) << c.text << " -> " << *got;
    }
}

// ---------------------------------------------------------------------------------------------
// A window with one fault at a time; the explorer must find each through random use alone.
// TitledMessage is no fault: a box with a title of its own, which the trace must check as it is.
// The faults after AsksForever are set off by a click or a Tab in a replay (the test of every check).
enum class Fault {
    NotANumber, InfiniteInMessage, Throws, Endless, LeftDisabled, TitledMessage, StrandsOnClose, AsksForever,
    Nothing, TabAgainstReadingOrder, NoControlHoldsTheKeys, WritesOutsideItsFolder, LeavesItsFolder,
    HidesEveryWindow, PrintsNotANumber, WritesNotFinite, DrawsAtNotFinite, GoesAwayOnTab, OkChangesACell,
    ShownAgainOnItsButton, CaptionCellCurrent, DropsATypedKey, ListDropsALetter, ShownAgainInTheLastCell,
    LockedBox, LockedBoxDropsAKey
};
Fault planted = Fault::NotANumber;

class TesteFalha : public ui::Form {
public:
    explicit TesteFalha(ui::Application& app) : Form(app)
    {
        setCaption("Falha");
        move(0, 0, 5000, 3000);
        Text1.move(200, 200, 1500, 300);
        Command1.move(200, 800, 1500, 400);
        Command1.setCaption("&Calcular");
        Label1.move(2000, 200, 2000, 300);
        Picture1.move(2000, 800, 2000, 1500);
        // A data grid with its "&OK" below the button: a number the program put there.
        Grade1.move(200, 1400, 1500, 600);
        Grade1.setRows(2);
        Grade1.setCols(2);
        Grade1.setTextMatrix(1, 1, "2.5");
        Command2.move(200, 2100, 1500, 400);
        Command2.setCaption("&OK");
        Command2.Click = [this] {
            if (planted == Fault::OkChangesACell)
                Grade1.setTextMatrix(1, 1, "2"); // cut without a word
        };
        Command1.Click = [this] { Command1_Click(); };
        Text1.Change = [this] {
            if (planted == Fault::Endless && Text1.text().size() > 3)
                Text1.setText(Text1.text() + "0"); // every write fires Change again
        };
        Text1.LostFocus = [this] {
            if (planted == Fault::GoesAwayOnTab)
                hide();
        };
        // A key typed into the box, or a letter into the list, dropped without a beep.
        Text1.KeyPress = [](int& k) {
            if (planted == Fault::DropsATypedKey)
                k = 0;
        };
        List1.move(3000, 2300, 1500, 600);
        List1.addItem("Aço");
        List1.addItem("Concreto");
        List1.setVisible(planted == Fault::ListDropsALetter);
        List1.KeyPress = [](int& k) {
            if (planted == Fault::ListDropsALetter)
                k = 0;
        };
        // A locked box (a result) where the list stands, dropping the keys typed there as locked
        // boxes did.
        Text2.move(3000, 2300, 1500, 300);
        Text2.setLocked(true);
        Text2.setText("12.5");
        Text2.setVisible(planted == Fault::LockedBox || planted == Fault::LockedBoxDropsAKey);
        Text2.KeyPress = [](int& k) {
            if (planted == Fault::LockedBoxDropsAKey)
                k = 0;
        };
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Label Label1{*this, "Label1"};
    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Grid Grade1{*this, "Grade1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::ListBox List1{*this, "List1"};
    ui::TextBox Text2{*this, "Text2"};

protected:
    // Shown again, the window gives the focus to its "&OK" itself, before a box that takes typing.
    void Form_Activate() override
    {
        if (planted == Fault::ShownAgainOnItsButton && everShownAgain)
            Command2.setFocus();
    }
    bool everShownAgain = false;

    // Closed by its close box, the window leaves the backdrop alone: the main window stays hidden.
    void Form_Load() override
    {
        if (planted != Fault::StrandsOnClose)
            return;
        app().show("Form0b");
        if (ui::Form* main = app().find("Form0"))
            main->hide();
    }

private:
    void Command1_Click()
    {
        switch (planted) {
        case Fault::NotANumber: {
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, std::numeric_limits<double>::quiet_NaN());
            Label1.setCaption(std::string(buf, r.ptr));
            break;
        }
        case Fault::InfiniteInMessage: app().msgBox("Flecha = 1.#INF cm", ui::mb::OkOnly); break;
        case Fault::Throws: throw std::runtime_error("falha plantada");
        case Fault::Endless: break;
        case Fault::TitledMessage: app().msgBox("Aviso plantado", ui::mb::OkOnly, "VE VIRUZU"); break;
        case Fault::LeftDisabled:
            // Disables the main window as a dialog does, then leaves without enabling it again.
            if (ui::Form* main = app().find("Form0"))
                main->setEnabled(false);
            unload();
            break;
        case Fault::StrandsOnClose: break; // planted in Form_Load, not on the button
        case Fault::AsksForever:
            for (int i = 0; i < 1000; ++i)
                app().msgBox("Aviso repetido", ui::mb::OkOnly);
            break;
        case Fault::Nothing:
        case Fault::GoesAwayOnTab:
        case Fault::OkChangesACell: break;
        case Fault::TabAgainstReadingOrder: Command1.setTabIndex(0); break; // before the box above it
        case Fault::ShownAgainOnItsButton:
            hide();
            everShownAgain = true;
            show();
            break;
        case Fault::CaptionCellCurrent:
            Grade1.setFocus();
            Grade1.setRow(0); // the caption row
            break;
        case Fault::DropsATypedKey:
        case Fault::ListDropsALetter:
        case Fault::LockedBox:
        case Fault::LockedBoxDropsAKey: break; // planted in the key handlers
        case Fault::ShownAgainInTheLastCell:
            // The grid takes typing and is the first to; shown again it keeps the cell typed last.
            Text1.setVisible(false);
            Grade1.setRows(3);
            Grade1.KeyPress = [this](int& k) { Grade1.setText(Grade1.text() + static_cast<char>(k)); };
            hide();
            Grade1.setRow(2);
            show();
            break;
        case Fault::NoControlHoldsTheKeys:
            // The focused button goes with no Tab stop left; the box becomes one only then.
            for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Grade1, &Command2})
                c->setTabStop(false);
            Command1.setVisible(false);
            Text1.setTabStop(true);
            break;
        case Fault::WritesOutsideItsFolder: std::ofstream("../fora.txt") << "x"; break;
        case Fault::LeavesItsFolder: std::filesystem::current_path(".."); break;
        case Fault::HidesEveryWindow:
            for (ui::Form* f : app().forms())
                f->hide();
            break;
        case Fault::PrintsNotANumber:
            app().printer().print({"Flecha = nan cm"});
            app().printer().endDoc();
            break;
        case Fault::WritesNotFinite:
            // The routine refuses it; a caller that swallows the refusal still counts.
            try {
                Label1.setCaption(ui::plainText(std::numeric_limits<double>::quiet_NaN()));
            } catch (const ui::NumeroNaoFinito&) {
            }
            break;
        case Fault::DrawsAtNotFinite: Picture1.canvas().line(0, 0, std::numeric_limits<double>::quiet_NaN(), 100); break;
        }
    }
};

struct FaultCase {
    Fault fault;
    const char* what; // a piece of the finding's text
};

TEST(Explorer, FindsEachPlantedFaultWithAReplayThatShowsItAgain)
{
    const FaultCase cases[] = {
        {Fault::NotANumber, "TesteFalha.Label1 shows \"nan\""},
        {Fault::InfiniteInMessage, "a message box shows \"1.#INF\""},
        {Fault::Throws, "an exception escaped an event: falha plantada"},
        {Fault::Endless, "an event did not finish"},
        {Fault::LeftDisabled, "window Form0 is disabled and no window in front of it takes input"},
        {Fault::StrandsOnClose, "no visible, enabled window but the backdrop Form0b"},
        {Fault::AsksForever, "an event did not finish: 200 message boxes in one action"},
    };
    for (const FaultCase& c : cases) {
        planted = c.fault;
        Options o;
        o.seed = 3;
        o.actions = 3000;
        o.dispatchBudget = 5000;
        o.registerExtraWindows = [](ui::Application& app) { app.registerForm<TesteFalha>("TesteFalha"); };
        o.afterStart = [](ui::Application& app) { app.show("TesteFalha"); };
        const Result r = run(o);
        ASSERT_TRUE(r.finding.has_value()) << c.what;
        EXPECT_NE(r.finding->what.find(c.what), std::string::npos) << r.finding->what;
        EXPECT_TRUE(r.finding->replays) << r.finding->replay;
        EXPECT_EQ(r.finding->replay.rfind("# zirta-explore --seed 3, action ", 0), 0u) << r.finding->replay;
        EXPECT_NE(r.finding->replay.find("\nstart\n"), std::string::npos);
        EXPECT_NE(r.finding->replay.find("TesteFalha"), std::string::npos);

        // The replay, checked again on its own, shows the same fault.
        std::ostringstream log;
        const auto again = replay(r.finding->replay, "replay.scn", o, log);
        ASSERT_TRUE(again.has_value()) << log.str();
        EXPECT_NE(again->find(c.what), std::string::npos) << *again;
    }
}

// The checks the random user runs after every action, each shown to report the fault it exists for:
// the window of planted faults does one wrong thing at a click (or at a Tab), and a replay of the
// few steps that reach it must name it. It goes by another name than the scenario test windows (the
// keyboard check passes those over), and without a fault planted it passes every check.
struct PlantCase {
    Fault fault;
    const char* steps;   // after `start`, with the window in front
    const char* finding; // a piece of what the replay reports; nullptr: nothing
};

TEST(Explorer, EachCheckReportsTheFaultItExistsFor)
{
    const char* click = "click Plantada.Command1\n";
    const PlantCase cases[] = {
        {Fault::Nothing, click, nullptr},
        {Fault::Nothing, "key Plantada.Text1 Tab\n", nullptr},
        {Fault::TabAgainstReadingOrder, click,
         "Tab goes through Plantada as Command1 Text1 Grade1 Command2, not in reading order Text1 Command1 Grade1 "
         "Command2"},
        {Fault::NoControlHoldsTheKeys, click, "no control of Plantada holds the keys, though Text1 could"},
        {Fault::WritesOutsideItsFolder, click, "a file was written outside the working folder: "},
        {Fault::LeavesItsFolder, click, "the working directory changed to "},
        {Fault::HidesEveryWindow, click, "no window is visible while windows are loaded (Form0"},
        {Fault::PrintsNotANumber, click, "printed page 1 shows \"nan\" in \"Flecha = nan cm\""},
        {Fault::WritesNotFinite, click, "a number that is not finite was to be written as text"},
        {Fault::DrawsAtNotFinite, click, "Plantada.Picture1 draws a "},
        {Fault::GoesAwayOnTab, "key Plantada.Text1 Tab\n", "window Plantada went away on Tab in Plantada.Text1"},
        {Fault::Nothing, "click Plantada.Command2\n", nullptr},
        {Fault::ShownAgainOnItsButton, click,
         "the showing of Plantada leaves the focus on Command2, not on Text1 where typing goes"},
        {Fault::CaptionCellCurrent, click, "Plantada.Grade1 holds the focus on the caption cell (0, 1)"},
        {Fault::OkChangesACell, "click Plantada.Command2\n",
         "\"&OK\" of Plantada changed the number of Plantada.Grade1 row 1 column 1 without a message: \"2.5\" became \"2\""},
        {Fault::Nothing, "type Plantada.Text1 \"5\"\n", nullptr},
        {Fault::DropsATypedKey, "type Plantada.Text1 \"5\"\n",
         "the key \"5\" typed into Plantada.Text1 changed nothing and did not beep"},
        {Fault::ListDropsALetter, "type Plantada.List1 \"c\"\n",
         "the key \"c\" typed into Plantada.List1 chooses the entry 1, but the list holds the entry -1"},
        {Fault::ListDropsALetter, "key Plantada.List1 Backspace\n",
         "the key Backspace typed into Plantada.List1 changed nothing and did not beep"},
        {Fault::LockedBox, "type Plantada.Text2 \"5\"\nkey Plantada.Text2 Enter\nkey Plantada.Text2 Space\n", nullptr},
        {Fault::LockedBoxDropsAKey, "type Plantada.Text2 \"5\"\n",
         "the key \"5\" typed into Plantada.Text2 changed nothing and did not beep"},
        {Fault::LockedBoxDropsAKey, "key Plantada.Text2 Enter\n",
         "the key Enter typed into Plantada.Text2 changed nothing and did not beep"},
        {Fault::ShownAgainInTheLastCell, click,
         "the showing of Plantada starts Grade1 in the cell (2, 1), not in its first data cell (1, 1)"},
    };
    for (const PlantCase& c : cases) {
        planted = c.fault;
        Options o;
        o.registerExtraWindows = [](ui::Application& app) { app.registerForm<TesteFalha>("Plantada"); };
        o.afterStart = [](ui::Application& app) { app.show("Plantada"); };
        std::ostringstream log;
        const auto found = replay(std::string("start\n") + c.steps, "plantada.scn", o, log);
        if (!c.finding) {
            EXPECT_FALSE(found.has_value()) << c.steps << ": " << found.value_or("");
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.finding << "\n" << log.str();
        EXPECT_NE(found->find(c.finding), std::string::npos) << *found;
    }
}

// The message-box budget is one step's: a replay whose steps show many boxes between them, each
// step a few, is no endless event.
TEST(Explorer, AReplayCountsMessageBoxesStepByStep)
{
    std::string text = "start\nmenu \"Pilares\" \"Rigidez equivalente de pórticos\"\nclear Form30.Text1\n"
                       "type Form30.Text1 \"1\"\n";
    for (int i = 0; i < 250; ++i)
        text += "click Form30.Command8\nexpect-msg \"A menor resistência admitida na NBR-6118 é igual a 20 MPa. "
                "Aumente o valor de fck.\"\n";
    Options o;
    std::ostringstream log;
    const auto found = replay(text, "muitos-avisos.scn", o, log);
    EXPECT_FALSE(found.has_value()) << *found;
    EXPECT_EQ(log.str(), "") << log.str();
}

// A module window of two boxes, as the data-file faults planted below have it.
class DuasCaixas : public app::ModuleWindow {
public:
    explicit DuasCaixas(ui::Application& app) : ModuleWindow(app)
    {
        setCaption("Dados");
        move(0, 0, 6000, 3000);
        Text1.move(200, 600, 1500, 300);
        Text2.move(200, 1000, 1500, 300);
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
};

// A module with a data file whose reader shows the first record before it has read the others:
// a damaged file leaves the window half loaded. The explorer saves, damages, opens and sees it.
class FalhaDados : public DuasCaixas {
public:
    using DuasCaixas::DuasCaixas;

protected:
    void Abrir() override
    {
        files::abrirArquivo(app(), "FalhaDados", [this](files::ModuleDataReader& in) -> files::MostraRegistros {
            Text1.setText(in.texto());
            const double n = in.numero();
            if (n < 0)
                throw files::ErroLeitura("negativo");
            Text2.setText(ui::plainText(n));
            return {};
        });
    }
    void Salvar() override
    {
        files::salvarArquivo(app(), "FalhaDados", [this](files::ModuleDataWriter& out) {
            out.registro({Text1.text()});
            out.registro({ui::val(Text2.text())});
        });
    }
};

// The planted window stays open beside the modules the random user opens from the menu, two modules at
// once as the program never has them, so a seed may first meet a state of that pairing; seed 2 reaches the
// planted fault first.
TEST(Explorer, FindsAWindowChangedByARefusedOpen)
{
    Options o;
    o.seed = 2;
    o.actions = 20000;
    o.registerExtraWindows = [](ui::Application& app) { app.registerForm<FalhaDados>("FalhaDados"); };
    o.afterStart = [](ui::Application& app) { app.show("FalhaDados"); };
    const Result r = run(o);
    ASSERT_TRUE(r.finding.has_value());
    // The reader half loaded the window: the text of the first record or the number after it.
    EXPECT_NE(r.finding->what.find("an open that was refused changed the windows: FalhaDados.Text"),
              std::string::npos)
        << r.finding->what;
    EXPECT_TRUE(r.finding->replays) << r.finding->replay;
    EXPECT_NE(r.finding->replay.find("write-file dano.zrt "), std::string::npos) << r.finding->replay;
}

// ---------------------------------------------------------------------------------------------
// A text the user typed may pass a picture's edge as it stands, but nothing of the program's may
// pass beside it: a computed number after a long typed text on its row, or glued to it in one
// text, is a finding. The planted window draws, on its 3000-twip picture, the typed text of its
// box and what the case adds; the random user's replay checks the picture after the click.
struct DesenhoCase {
    const char* name;
    std::string typed;
    std::function<void(ui::Canvas&, const std::string& typed)> draw;
    std::string finding; // the text named by the finding; empty: none
};
const DesenhoCase* desenhoPlantado = nullptr;

class TesteDesenho : public ui::Form {
public:
    explicit TesteDesenho(ui::Application& app) : Form(app)
    {
        setCaption("Desenho");
        move(0, 0, 6000, 4000);
        Text1.move(200, 200, 1500, 300);
        Command1.move(200, 600, 1500, 400);
        Command1.setCaption("&Desenhar");
        Picture1.move(200, 1200, 3000 + 60, 1000 + 60); // 3000 x 1000 twips inside its border
        Command1.Click = [this] {
            ui::Canvas& c = Picture1.canvas();
            c.cls();
            c.setFont(ui::Font{"Arial", 8});
            c.setCurrentX(0);
            c.setCurrentY(0);
            desenhoPlantado->draw(c, Text1.text());
        };
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::PictureBox Picture1{*this, "Picture1"};
};

TEST(Explorer, OnlyTheTypedTextItselfMayPassAnEdge)
{
    // 40 digits of Arial 8 are some 3560 twips: wider than the 3000-twip picture.
    const std::string zeros(40, '0');
    const std::string sete(20, '7');
    const DesenhoCase cases[] = {
        {"the typed text alone past the right edge", zeros,
         [](ui::Canvas& c, const std::string& t) { c.print({"Título: ", t}); }, ""},
        {"a computed number after the typed text, on its row", zeros,
         [&](ui::Canvas& c, const std::string& t) { c.print({"Título: ", t, " ", sete}); }, sete},
        {"a computed number glued to the typed text in one text", zeros,
         [&](ui::Canvas& c, const std::string& t) { c.print({"Título: " + t + sete}); }, "Título: " + zeros + sete},
        {"a unit after the typed text", zeros, [](ui::Canvas& c, const std::string& t) { c.print({"As= ", t, " cm2"}); },
         " cm2"},
        {"a program's text before the typed one, past the edge itself", zeros,
         [](ui::Canvas& c, const std::string& t) { c.setCurrentX(2900); c.print({"As= " + t}); }, "As= " + zeros},
        {"the typed text below the bottom edge", zeros,
         [](ui::Canvas& c, const std::string& t) { c.setCurrentY(2000); c.print({t}); }, zeros},
        {"the typed number again in the program's own digits", "1.00E+59",
         [](ui::Canvas& c, const std::string&) { c.print({"XA= ", "1" + std::string(59, '0')}); }, ""},
    };
    for (const DesenhoCase& c : cases) {
        SCOPED_TRACE(c.name);
        desenhoPlantado = &c;
        Options o;
        o.registerExtraWindows = [](ui::Application& app) { app.registerForm<TesteDesenho>("TesteDesenho"); };
        const std::string text =
            "start\nshow TesteDesenho\ntype TesteDesenho.Text1 \"" + c.typed + "\"\nclick TesteDesenho.Command1\n";
        std::ostringstream log;
        const auto found = replay(text, "desenho.scn", o, log);
        if (c.finding.empty()) {
            EXPECT_FALSE(found.has_value()) << *found;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << log.str();
        EXPECT_NE(found->find("TesteDesenho.Picture1 writes \"" + c.finding + "\" past its edge"), std::string::npos)
            << *found;
    }
}

// Five points as the situations diagram draws them, the label " 1 (R= .1 )" of the middle one tied to
// it by a leader (every place by it touches another point), then a line of pen style `style` drawn
// across the middle of the leader, along the whole of it, two thirds of a pixel aside, or up to its
// point from the other side, the leader running on from it.
enum class Line { Across, Along, UpToThePoint };
void tiedLabel(ui::Canvas& c, int style, Line line = Line::Across)
{
    c.setFillStyle(0);
    c.setDrawWidth(2);
    const std::pair<double, double> points[] = {{1000, 500}, {1150, 500}, {850, 500}, {1000, 650}, {1000, 350}};
    for (const auto& [x, y] : points)
        c.circle(x, y, 35);
    ui::LabelsApart l(c);
    for (const auto& [x, y] : points)
        l.valueMark(x, y, 50);
    l.print(1050, 550, {ui::num(" 1 "), "(R=", ui::num(" .1 "), ")"},
            ui::LabelRange{ui::LabelAxis::Vertical, -500, 500, -500, 500, ui::LabelMark{1000, 500, 50}});
    const auto leader = std::find_if(c.ops().rbegin(), c.ops().rend(),
                                     [](const ui::DrawOp& op) { return op.type == ui::DrawOp::Type::Line; });
    ASSERT_NE(leader, c.ops().rend());
    const double mx = (leader->x1 + leader->x2) / 2, my = (leader->y1 + leader->y2) / 2;
    const double dx = leader->x2 - leader->x1, dy = leader->y2 - leader->y1, len = std::hypot(dx, dy);
    c.setDrawWidth(1);
    c.setDrawStyle(style);
    if (line == Line::Along)
        c.line(leader->x1 - dy / len * 10, leader->y1 + dx / len * 10, leader->x2 - dy / len * 10,
               leader->y2 + dx / len * 10);
    else if (line == Line::UpToThePoint)
        c.line(leader->x1 - dx / len * 400, leader->y1 - dy / len * 400, leader->x1, leader->y1);
    else
        c.line(mx - dy / len * 60, my + dx / len * 60, mx + dy / len * 60, my - dx / len * 60);
    c.setDrawStyle(0);
}

// Two values printed on one spot of a drawing (the top moment of one storey and the base moment of
// the next at their floor) cannot be read: a finding; kept apart, or abutting, they are not. Nor can
// a value with a line of its drawing through its figures (a shear's jump over its minus sign): a
// finding, unless the value stands on its knock-out, as a drawing's labels do; nor a value whose
// patch hides a mark of its drawing (a support's dot) or stands against a line's end (an arrow's tail
// before its first figure reads as a minus sign), or with a line running on beneath it that stops
// against its first figure at its mid-height.
TEST(Explorer, FindsValuesOfADrawingThatCannotBeRead)
{
    struct Case {
        const char* name;
        std::function<void(ui::Canvas&)> draw;
        std::string finding;
    };
    const Case cases[] = {
        {"two moments at one floor",
         [](ui::Canvas& c) {
             ui::printLabel(c, 1000, 500, {"-16.93"});
             ui::printLabel(c, 1000, 500, {"-36.46"});
         },
         "TesteDesenho.Picture1 writes \"-36.46\" over \"-16.93\""},
        {"the second kept apart",
         [](ui::Canvas& c) {
             ui::LabelsApart l(c);
             l.print(1000, 500, "-16.93", ui::LabelAxis::Vertical, -500, 0);
             l.print(1000, 500, "-36.46", ui::LabelAxis::Vertical, -500, 0);
         },
         ""},
        {"one after the other on a row", [](ui::Canvas& c) { c.print({"-16.93", "-36.46"}); }, ""},
        {"a jump over a value's minus sign",
         [](ui::Canvas& c) {
             c.setCurrentX(1000);
             c.setCurrentY(500);
             c.print({"-173.81"});
             c.line(1010, 300, 1010, 900);
         },
         "TesteDesenho.Picture1 draws a line through \"-173.81\""},
        {"the jump over a label",
         [](ui::Canvas& c) {
             ui::printLabel(c, 1000, 500, {"-173.81"});
             c.line(1010, 300, 1010, 900);
         },
         ""},
        {"a label over a support's dot",
         [](ui::Canvas& c) {
             c.circle(1100, 600, 50);
             ui::printLabel(c, 1000, 500, {"-3.6"});
         },
         "TesteDesenho.Picture1 writes \"-3.6\" over a point of its drawing"},
        {"an arrow's tail against a label's first figure",
         [](ui::Canvas& c) {
             ui::printLabel(c, 1000, 500, {"34.58"});
             c.line(990, 600, 1700, 600);
         },
         "TesteDesenho.Picture1 writes \"34.58\" over an end of its drawing"},
        // A floor's jump line running on beneath " 335.8" stops a blank before its first figure at
        // its mid-height: read "-335.8".
        {"a line running on beneath a label's first figure",
         [](ui::Canvas& c) {
             ui::printLabel(c, 1000, 500, {" 335.8"});
             c.line(500, 590, 1900, 590);
         },
         "TesteDesenho.Picture1 writes \" 335.8\" with a line of its drawing stopping against its first figure"},
        {"the same line beneath a negative value",
         [](ui::Canvas& c) {
             ui::printLabel(c, 1000, 500, {"-307.75"});
             c.line(500, 590, 1900, 590);
         },
         ""},
        // The situations diagram: situation 1's label beside situation 2's point reads as its.
        {"a situation's label by another point",
         [](ui::Canvas& c) {
             c.setFillStyle(0);
             c.setDrawWidth(2);
             c.circle(1000, 400, 35);
             c.circle(2000, 400, 35);
             ui::printLabel(c, 2050, 450, {ui::num(" 1 "), "(R=", ui::num(" .1 "), ")"});
         },
         "TesteDesenho.Picture1 writes \" 1 \" nearer the point of situation 2 than its own"},
        {"that label tied to its point by a leader",
         [](ui::Canvas& c) {
             c.setFillStyle(0);
             c.setDrawWidth(2);
             c.circle(1000, 400, 35);
             c.circle(2000, 400, 35);
             c.setDrawWidth(1);
             c.line(1000, 400, 2030, 458); // a pixel and a third short of its patch
             ui::printLabel(c, 2050, 450, {ui::num(" 1 "), "(R=", ui::num(" .1 "), ")"});
         },
         ""},
        {"that label by its own point", [](ui::Canvas& c) {
             c.setFillStyle(0);
             c.setDrawWidth(2);
             c.circle(1000, 400, 35);
             c.circle(2000, 400, 35);
             ui::printLabel(c, 1050, 450, {ui::num(" 1 "), "(R=", ui::num(" .1 "), ")"});
         },
         ""},
        // A label with no place by its point (four others round it) tied to it by a leader, and a
        // line of the drawing drawn after the label across that leader (another situation's ray):
        // the leader reads as a stroke of the drawing.
        {"a leader across a line drawn after it", [](ui::Canvas& c) { tiedLabel(c, 0); },
         "TesteDesenho.Picture1 ties \" 1 \" to its mark by a leader across a line of its drawing"},
        {"a dashed line across that leader (a grid)", [](ui::Canvas& c) { tiedLabel(c, 1); }, ""},
        // A line of the drawing along the whole of that leader: no reader sees the leader, and the
        // label stands untied.
        {"a line along that leader", [](ui::Canvas& c) { tiedLabel(c, 0, Line::Along); },
         "TesteDesenho.Picture1 ties \" 1 \" to its mark by a leader laid along a line of its drawing"},
        {"a dashed line along that leader", [](ui::Canvas& c) { tiedLabel(c, 1, Line::Along); },
         "TesteDesenho.Picture1 ties \" 1 \" to its mark by a leader laid along a line of its drawing"},
        // A line of the drawing up to the point that leader leaves, which runs on straight from it:
        // the line seems to reach the value.
        {"a line up to that leader's point", [](ui::Canvas& c) { tiedLabel(c, 0, Line::UpToThePoint); },
         "TesteDesenho.Picture1 ties \" 1 \" to its mark by a leader that runs on from a line of its drawing"},
        {"that label kept clear of the dot and the tail",
         [](ui::Canvas& c) {
             c.circle(1100, 600, 50);
             c.line(990, 600, 1700, 600);
             ui::LabelsApart l(c);
             l.print(1000, 500, "34.58", ui::LabelAxis::Vertical, -500, 500);
         },
         ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const DesenhoCase plantado{k.name, "1", [&k](ui::Canvas& c, const std::string&) { k.draw(c); }, ""};
        desenhoPlantado = &plantado;
        Options o;
        o.registerExtraWindows = [](ui::Application& app) { app.registerForm<TesteDesenho>("TesteDesenho"); };
        std::ostringstream log;
        const auto found = replay("start\nshow TesteDesenho\ntype TesteDesenho.Text1 \"1\"\nclick TesteDesenho.Command1\n",
                                  "desenho.scn", o, log);
        if (k.finding.empty()) {
            EXPECT_FALSE(found.has_value()) << *found;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << log.str();
        EXPECT_NE(found->find(k.finding), std::string::npos) << *found;
    }
}

// A preview page holds its report lines on its opening blank row and 38 counted rows: a report that
// counts a line of two rows as one draws its last line a row lower, still inside the page, which
// has room for 46. One such line leaves the 31st line at row 38, the foot of the counted rows; two
// put it at row 39, and that is a finding. The planted routine takes the key of the oblique bending
// of arbitrary sections, a module with no window here.
TEST(Explorer, FindsReportLinesBelowTheCountedRows)
{
    struct Restore {
        report::ReportRoutine routine = report::registeredReport("Form17");
        ~Restore()
        {
            if (routine)
                report::registerReport("Form17", routine);
        }
    } restore;
    for (int uncounted : {1, 2}) {
        SCOPED_TRACE(uncounted);
        Options o;
        o.registerExtraWindows = [uncounted](ui::Application&) {
            report::registerReport("Form17", [uncounted](report::FormImprimir& f) {
                std::int16_t linha = 0, pagina = 0;
                f.IniciaRelatorio(linha, pagina);
                for (int i = 1; i <= 31; ++i) {
                    // "Linha" reaches past column 3: the line takes two rows, counted as one.
                    if (i <= uncounted)
                        f.printLine({"Linha", ui::tab(3), "dupla"});
                    else
                        f.printLine({"Linha ", report::numero(i)});
                    f.countLine(linha, pagina);
                }
                f.endReport(pagina);
            });
        };
        o.afterStart = [](ui::Application& app) {
            app.show("FormImprimir");
            app.form<report::FormImprimir>().Text3.setText("Form17");
        };
        std::ostringstream log;
        const auto found = replay("start\nclick FormImprimir.Command1\n", "paginas.scn", o, log);
        if (uncounted == 1) {
            EXPECT_FALSE(found.has_value()) << *found;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << log.str();
        EXPECT_NE(found->find("FormImprimir.Picture1 writes \"Linha \" below its 38 counted lines"), std::string::npos)
            << *found;
    }
}

TEST(Explorer, TheProgramAsBuiltPassesAShortExploration)
{
    Options o;
    o.seed = 11;
    o.actions = 3000;
    std::ostringstream log;
    o.log = &log;
    const Result r = run(o);
    EXPECT_FALSE(r.finding.has_value()) << r.finding->what << "\n" << r.finding->replay;
    EXPECT_EQ(r.actions, 3000u);
    EXPECT_GE(r.starts, 1u);
    // The actions reach the windows of the modules through the main menu.
    EXPECT_NE(log.str().find("menu "), std::string::npos);
    EXPECT_NE(log.str().find("type "), std::string::npos);
}

// What the explorer writes is the scenario language: every program run of its trace passes the
// scenario tool as a file of its own (answers queued before the questions, every box checked).
TEST(Explorer, ItsTraceRunsAsScenarioFiles)
{
    Options o;
    o.seed = 4;
    o.actions = 1500;
    std::ostringstream log;
    o.log = &log;
    const Result r = run(o);
    ASSERT_FALSE(r.finding.has_value()) << r.finding->what;
    ASSERT_GE(r.starts, 2u);

    std::vector<std::string> files;
    std::istringstream in(log.str());
    for (std::string line; std::getline(in, line);) {
        if (line == "start")
            files.emplace_back();
        ASSERT_FALSE(files.empty()) << "the trace does not begin with start";
        files.back() += line + "\n";
    }
    ASSERT_EQ(files.size(), r.starts);
    scenario::Runner runner;
    scenario::registerTestSteps(runner.steps()); // `write-file` of damaged data files
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::ostringstream out;
        EXPECT_TRUE(runner.runText(files[i], "run" + std::to_string(i + 1) + ".scn", out)) << out.str() << files[i];
    }
}

// A box titled other than "ZIRTA" is checked with its title, so the trace still runs as scenario
// files (each started with the planted window in front, as the explorer's runs were).
TEST(Explorer, BoxesWithTheirOwnTitleAreCheckedWithIt)
{
    planted = Fault::TitledMessage;
    Options o;
    o.seed = 3;
    o.actions = 600;
    std::ostringstream log;
    o.log = &log;
    o.registerExtraWindows = [](ui::Application& app) { app.registerForm<TesteFalha>("TesteFalha"); };
    o.afterStart = [](ui::Application& app) { app.show("TesteFalha"); };
    const Result r = run(o);
    ASSERT_FALSE(r.finding.has_value()) << r.finding->what;
    EXPECT_NE(log.str().find("expect-msg \"Aviso plantado\" \"VE VIRUZU\"\n"), std::string::npos) << log.str();

    scenario::RunnerOptions ro;
    ro.registerExtraWindows = o.registerExtraWindows;
    scenario::Runner runner(ro);
    // The trace may use the tool's test steps (`write-file`, `press`), as zirta-scenario runs them.
    scenario::registerTestSteps(runner.steps());
    const scenario::StepHandler start = *runner.steps().find("start");
    runner.steps().add("start", [start](scenario::Context& ctx, const scenario::Step& step) {
        ui::Status s = start(ctx, step);
        if (s)
            ctx.app().show("TesteFalha");
        return s;
    });
    std::vector<std::string> files;
    std::istringstream in(log.str());
    for (std::string line; std::getline(in, line);) {
        if (line == "start")
            files.emplace_back();
        ASSERT_FALSE(files.empty());
        files.back() += line + "\n";
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::ostringstream out;
        EXPECT_TRUE(runner.runText(files[i], "run" + std::to_string(i + 1) + ".scn", out)) << out.str();
    }
}

// A folder of scenario files for the random user's recorded uses: empty when a test makes it, and
// removed with everything in it when the test ends.
class ScenarioFolder {
public:
    explicit ScenarioFolder(const std::string& name) : path_(std::filesystem::temp_directory_path() / name)
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScenarioFolder() { std::filesystem::remove_all(path_); }
    ScenarioFolder(const ScenarioFolder&) = delete;
    ScenarioFolder& operator=(const ScenarioFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Episodes start from recorded uses: the steps of the scenario files, without their checks.
TEST(Explorer, EpisodesStartFromRecordedUses)
{
    const ScenarioFolder folder("zirta-explore-episodes-test");
    std::ofstream(folder.path() / "uso.scn") << "start\nmenu \"Vigas\" \"Esforços\"\nexpect-no-msg\n"
                                         "clear Form34.Text3\ntype Form34.Text3 \"3\"\n";
    Options o;
    o.seed = 8;
    o.actions = 3000;
    o.scenarios = folder.path();
    std::ostringstream log;
    o.log = &log;
    const Result r = run(o);
    EXPECT_FALSE(r.finding.has_value()) << r.finding->what << "\n" << r.finding->replay;
    EXPECT_EQ(r.recordedUses, 1u);
    const std::string trace = log.str();
    EXPECT_NE(trace.find("start\nmenu \"Vigas\" \"Esforços\"\nclear Form34.Text3\n"), std::string::npos);
    EXPECT_EQ(trace.find("expect-no-msg"), std::string::npos);
}

// A data window whose grid takes Enter as its way out (as a default "&OK" button would). A
// scenario file states that the window stays on Enter in its grid; the explorer holds it to that
// in whatever state it reaches.
class TesteGrade : public ui::Form {
public:
    explicit TesteGrade(ui::Application& app) : Form(app)
    {
        setCaption("Grade");
        setControlBox(false);
        move(0, 0, 5000, 3000);
        Grade1.move(200, 200, 3000, 1500);
        Grade1.setRows(3);
        Grade1.setCols(2);
        Grade1.KeyPress = [this](int& key) {
            if (key == 13)
                hide();
        };
    }
    ui::Grid Grade1{*this, "Grade1"};
};

TEST(Explorer, FindsAWindowThatGoesAwayOnAKeyAScenarioKeepsItOn)
{
    const ScenarioFolder folder("zirta-explore-key-rule-test");
    std::ofstream(folder.path() / "regra.scn") << "start\nshow TesteGrade\ncell TesteGrade.Grade1 1 1\n"
                                           "key TesteGrade.Grade1 Enter\nexpect-beeps 1\nexpect-visible TesteGrade yes\n";
    Options o;
    o.seed = 5;
    o.actions = 3000;
    o.scenarios = folder.path();
    o.registerExtraWindows = [](ui::Application& app) { app.registerForm<TesteGrade>("TesteGrade"); };
    o.afterStart = [](ui::Application& app) { app.show("TesteGrade"); };
    const Result r = run(o);
    ASSERT_TRUE(r.finding.has_value());
    EXPECT_NE(r.finding->what.find("window TesteGrade went away on Enter in TesteGrade.Grade1, which regra.scn keeps it on"),
              std::string::npos)
        << r.finding->what;
    EXPECT_TRUE(r.finding->replays) << r.finding->replay;
}

// A module that writes its count as the box holds it and refuses a blank count when it reads the
// file back: saved, closed ("Novo") and opened again fresh, its own file is refused. With
// `dadosTrocados` it reads the two fields into each other's boxes; with `gravacaoFalha` its save
// writes over the old file and then reports failure.
bool dadosTrocados = false;
bool gravacaoFalha = false;

class TesteDados : public DuasCaixas {
public:
    using DuasCaixas::DuasCaixas;

protected:
    void Abrir() override
    {
        files::abrirArquivo(app(), name(), [this](files::ModuleDataReader& in) -> files::MostraRegistros {
            const std::string a = in.texto();
            const std::string n = in.texto();
            if (n.empty())
                throw files::ErroLeitura("contagem vazia");
            return [this, a, n] {
                Text1.setText(dadosTrocados ? n : a);
                Text2.setText(dadosTrocados ? a : n);
            };
        });
    }
    void Salvar() override
    {
        if (gravacaoFalha) {
            std::ofstream("velho.zrt", std::ios::binary) << "B";
            app().msgBox(files::msgNaoGravou, ui::mb::Exclamation, "ZIRTA");
            return;
        }
        files::salvarArquivo(app(), name(),
                             [this](files::ModuleDataWriter& out) { out.registro({Text1.text(), Text2.text()}); });
    }
};

TEST(Explorer, FindsASavedFileThatAFreshModuleRefuses)
{
    Options o;
    o.registerExtraWindows = [](ui::Application& app) { app.registerForm<TesteDados>("TesteDados"); };
    o.registerExtraSteps = scenario::registerTestSteps;
    const std::string saved = "start\nshow TesteDados\ntype TesteDados.Text1 \"Viga\"\n"
                              "file save dados.zrt\ntoolbar TesteDados Salvar\ntoolbar TesteDados Novo\nshow TesteDados\n"
                              "file open dados.zrt\ntoolbar TesteDados Abrir\n";
    std::ostringstream log;
    const auto found = replay(saved, "ida-e-volta.scn", o, log);
    ASSERT_TRUE(found.has_value()) << log.str();
    EXPECT_NE(found->find("the file TesteDados had saved (dados.zrt) was refused by a fresh TesteDados"), std::string::npos)
        << *found;

    // With a count typed the same file opens back: no finding.
    std::string counted = saved;
    counted.replace(counted.find("file save"), 0, "type TesteDados.Text2 \"3\"\n");
    std::ostringstream quiet;
    EXPECT_FALSE(replay(counted, "ida-e-volta.scn", o, quiet).has_value()) << quiet.str();

    // Read back into the wrong boxes: the fresh module differs from the one that saved. (Under a name
    // of its own, opened by a step of the test's own: what the windows show is compared on the
    // program's windows, not on the scenario tool's test windows.)
    o.registerExtraWindows = [](ui::Application& app) { app.registerForm<TesteDados>("Dados"); };
    o.registerExtraSteps = [](scenario::StepRegistry& steps) {
        steps.add("abre-dados", [](scenario::Context& ctx, const scenario::Step&) {
            ctx.app().show("Dados");
            return ui::Status::done();
        });
    };
    std::string trocado = counted;
    for (auto at = trocado.find("show TesteDados"); at != std::string::npos; at = trocado.find("show TesteDados", at))
        trocado.replace(at, 15, "abre-dados");
    for (auto at = trocado.find("TesteDados"); at != std::string::npos; at = trocado.find("TesteDados", at))
        trocado.replace(at, 10, "Dados");
    dadosTrocados = true;
    std::ostringstream swapped;
    const auto differs = replay(trocado, "ida-e-volta.scn", o, swapped);
    dadosTrocados = false;
    ASSERT_TRUE(differs.has_value()) << swapped.str();
    EXPECT_NE(differs->find("the file Dados had saved (dados.zrt), opened in a fresh Dados, differs: Dados.Text1 was "
                            "\"Viga\" and is \"3\""),
              std::string::npos)
        << *differs;
}

// A save that reported failure leaves the working folder as it was: a replay of the few steps that
// reach the module's save, planted to write over the old file and then report failure, names it.
TEST(Explorer, FindsAFailedSaveThatChangedAFile)
{
    Options o;
    o.registerExtraWindows = [](ui::Application& app) { app.registerForm<TesteDados>("TesteDados"); };
    o.registerExtraSteps = scenario::registerTestSteps;
    gravacaoFalha = true;
    std::ostringstream log;
    const auto found = replay("start\nshow TesteDados\nwrite-file velho.zrt 41\ntoolbar TesteDados Salvar\n",
                              "gravacao.scn", o, log);
    gravacaoFalha = false;
    ASSERT_TRUE(found.has_value()) << log.str();
    EXPECT_NE(found->find("a save that failed changed or removed "), std::string::npos) << *found;
    EXPECT_NE(found->find("velho.zrt"), std::string::npos) << *found;
}

// One rule says whether a step may save, for a run, a replay and the round trip alike (the folder
// is compared around such a step, and a data file it wrote is the module's own).
TEST(Explorer, OneRuleSaysWhetherAStepMaySave)
{
    struct Case {
        const char* name;
        bool dialogLoaded;
        const char* queued; // "open", "save" or ""
        std::vector<std::string> words;
        bool maySave;
    };
    const Case cases[] = {
        {"a click, nothing of a save about", false, "", {"click", "TesteDados.Command1"}, false},
        {"\"Salvar\" pressed", false, "", {"toolbar", "TesteDados", "Salvar"}, true},
        {"another toolbar button", false, "", {"toolbar", "TesteDados", "Abrir"}, false},
        {"the answer queued by the step", false, "", {"file", "save", "a.zrt"}, true},
        {"an open answer queued", false, "", {"file", "open", "a.zrt"}, false},
        {"any step while the dialog is loaded", true, "", {"click", "FormSalvar.Command1"}, true},
        {"a hidden dialog a button may show again", true, "", {"key", "TesteDados.Text1", "Enter"}, true},
        {"the user's own bytes, dialog loaded", true, "", {"write-file", "a.zrt", "41"}, false},
        {"the user's own bytes, an answer waiting", false, "save", {"write-file", "a.zrt", "41"}, false},
        {"a save answer waits for a button that shows the dialog", false, "save", {"click", "X.Command2"}, true},
        {"only an open answer waits", false, "open", {"click", "X.Command2"}, false},
    };
    for (const Case& c : cases) {
        ui::Application app;
        files::registerWindows(app);
        if (c.dialogLoaded)
            app.load(kSaveDialog);
        std::deque<scenario::FileAnswer> queued;
        if (*c.queued) {
            scenario::FileAnswer a;
            a.kind = std::string(c.queued) == "save" ? scenario::FileAnswer::Kind::Save : scenario::FileAnswer::Kind::Open;
            a.path = "/tmp/a.zrt";
            queued.push_back(a);
        }
        EXPECT_EQ(maySave(app, queued, c.words), c.maySave) << c.name;
    }
}

// The round trip is checked on the file the open dialog was actually given: the oldest answer
// queued, which is not the step's own `file open` when an older answer is still waiting (queued
// for a dialog that was answered by hand, cancelled or never shown).
TEST(Explorer, ChecksTheRoundTripOnTheFileTheDialogWasGiven)
{
    struct Case {
        const char* name;
        const char* steps;
        const char* finding; // nullptr: none
    };
    // "TesteDados", "Outra", "": a file with a blank count, which this module refuses.
    const std::string outro = "write-file outro.zrt 2254657374654461646f73220d0a224f75747261222c22220d0a\n";
    const Case cases[] = {
        // An answer for another file waits in the queue; the file saved by hand is then asked for,
        // but the dialog gets the older answer: the module rightly refuses the other file.
        {"an older answer opens another file",
         "file open outro.zrt\ntype TesteDados.Text1 \"Viga\"\ntype TesteDados.Text2 \"3\"\n"
         "toolbar TesteDados Salvar\ntype FormSalvar.Text1 \"dados\"\nclick FormSalvar.Command1\n"
         "toolbar TesteDados Novo\nshow TesteDados\nfile open dados.zrt\ntoolbar TesteDados Abrir\n",
         nullptr},
        // The older answer is the file just saved (blank count again): the check follows it,
        // whatever the step's own answer names.
        {"an older answer opens the file saved",
         "type TesteDados.Text1 \"Viga\"\nfile save dados.zrt\ntoolbar TesteDados Salvar\nfile open dados.zrt\n"
         "toolbar TesteDados Novo\nshow TesteDados\nfile open outro.zrt\ntoolbar TesteDados Abrir\n",
         "the file TesteDados had saved (dados.zrt) was refused by a fresh TesteDados"},
    };
    Options o;
    o.registerExtraWindows = [](ui::Application& app) { app.registerForm<TesteDados>("TesteDados"); };
    for (const Case& c : cases) {
        const std::string text = "start\nshow TesteDados\n" + outro + c.steps;
        std::ostringstream log;
        const auto found = replay(text, "fila.scn", o, log);
        if (c.finding) {
            ASSERT_TRUE(found.has_value()) << c.name << "\n" << log.str();
            EXPECT_NE(found->find(c.finding), std::string::npos) << c.name << ": " << *found;
        } else {
            EXPECT_FALSE(found.has_value()) << c.name << ": " << *found;
        }
    }
}

// After a save the random user closes the module, opens it again from the menu and reads the file
// back, all as one action. When an older answer to the open dialog gives that "Abrir" a damaged
// file, the refusal is judged against the freshly loaded module, not the windows before "Novo".
TEST(Explorer, JudgesARefusedOpenAgainstTheWindowsJustBeforeIt)
{
    const ScenarioFolder folder("zirta-explore-round-trip-test");
    // The recorded use ends with the damaged file's answer queued after a save.
    {
        std::ifstream in(std::filesystem::path(ZIRTA_SOURCE_DIR) /
                         "tests/scenarios/explore/frame_stiffness_round_trip_given_a_damaged_file.scn");
        std::ofstream out(folder.path() / "uso.scn");
        std::string line;
        while (std::getline(in, line)) {
            out << line << '\n';
            if (line == "file open dano.zrt")
                break;
        }
    }
    int roundTrips = 0;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        Options o;
        o.seed = seed;
        o.actions = 60;
        o.scenarios = folder.path();
        std::ostringstream log;
        o.log = &log;
        const Result r = run(o);
        EXPECT_FALSE(r.finding.has_value()) << "seed " << seed << ": " << r.finding->what << "\n" << r.finding->replay;
        if (log.str().find("file open dano.zrt\ntoolbar Form30 Novo\nmenu \"Pilares\" \"Rigidez equivalente de pórticos\"\n"
                           "file open um.zrt\ntoolbar Form30 Abrir\nexpect-msg \"O arquivo selecionado está incompleto") !=
            std::string::npos)
            ++roundTrips;
    }
    EXPECT_GE(roundTrips, 1); // some seed replays the whole use, then takes the round trip
}

TEST(Explorer, TheSameSeedPlaysTheSameUser)
{
    auto trace = [](std::uint64_t seed) {
        Options o;
        o.seed = seed;
        o.actions = 400;
        std::ostringstream log;
        o.log = &log;
        run(o);
        return log.str();
    };
    const std::string a = trace(5);
    EXPECT_EQ(a, trace(5));
    EXPECT_NE(a, trace(6));
}

} // namespace
} // namespace zirta::explore
