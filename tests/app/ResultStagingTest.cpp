// The one way a window writes its results (app::EscritaDeResultados): every text measured where it
// will stand, then all written in order, or none and the module's refusal before anything changes.
#include "app/ResultStaging.h"
#include "app/ModuleWindow.h"
#include "toolkit/DrawingLabels.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zirta::app {
namespace {

// A module window with the places a calculation writes: a one-line box 900 twips wide (4 pixels of
// frame and margin each side leave 780), a box that keeps 3 characters, a box written in full, and
// a grid whose column 1 is 960 twips (3 pixels each side leave 870).
class Modulo : public ui::Form {
public:
    explicit Modulo(ui::Application& a) : ui::Form(a)
    {
        setClientSize(8000, 6000);
        Text1.move(120, 120, 900, 285);
        Text2.move(120, 480, 720, 285);
        Text2.setMaxLength(3);
        Text3.move(120, 840, 900, 285);
        Text3.setMaxLength(7);
        Text3.setWrittenInFull(true);
        Text4.move(120, 1200, 900, 285);
        Grade1.move(1200, 120, 3000, 1500);
        Grade1.setFormatString("N | Força ");
        Grade1.setColWidth(1, 960);
        for (ui::TextBox* t : {&Text1, &Text2, &Text3})
            t->setText("antes");
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text3{*this, "Text3"};
    ui::TextBox Text4{*this, "Text4"};
    ui::Grid Grade1{*this, "Grade1"};
};

// A result window: loading it shows the backdrop and hides the help viewer, as the module's result
// windows do.
class Resultados : public ui::Form {
public:
    explicit Resultados(ui::Application& a) : ui::Form(a)
    {
        setClientSize(6000, 4000);
        Text1.move(120, 120, 900, 285);
        Picture1.move(120, 600, 3000, 1500);
    }
    void Form_Load() override
    {
        app().show("Fundo");
        app().hide("Ajuda");
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::PictureBox Picture1{*this, "Picture1"};
};

class Simples : public ui::Form {
public:
    explicit Simples(ui::Application& a) : ui::Form(a) {}
};

shared::MessageBox grandes()
{
    shared::MessageBox m;
    m.text = "Os dados fornecidos levam a resultados grandes demais para serem mostrados.";
    m.focus = "Text4";
    return m;
}

class Staging : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.registerForm<Modulo>("Modulo");
        app.registerForm<Resultados>("Resultados");
        app.registerForm<Simples>("Fundo");
        app.registerForm<Simples>("Ajuda");
        app.show("Fundo");
        app.show("Modulo");
        app.show("Ajuda");
    }
    Modulo& modulo() { return app.form<Modulo>(); }
    std::vector<std::string> naTela() const
    {
        std::vector<std::string> n;
        for (const ui::Form* f : app.zOrder())
            n.push_back(f->name());
        return n;
    }
    std::vector<std::string> mensagens()
    {
        std::vector<std::string> t;
        for (const ui::MessageBoxRecord& r : app.scriptedMessageBoxes()->records())
            t.push_back(r.text);
        return t;
    }
    ui::Application app;
};

// "-53441.18" takes 720.6 twips of ink (Arial 8), "-153441.18" 809.6: the first fits the box's 780
// and the grid column's 870, the second only the column.
TEST_F(Staging, WritesEverythingInOrderWhenEveryTextStandsWhole)
{
    Modulo& m = modulo();
    std::vector<std::string> ordem;
    m.Text1.Change = [&] { ordem.push_back("Text1 " + m.Text1.text()); };
    EscritaDeResultados escrita(m);
    escrita.acao([&] {
        m.Grade1.setRows(3);
        ordem.push_back("rows");
    });
    escrita.celula(m.Grade1, 2, 1, "-153441.18", Grandeza::EsforcoPortico);
    escrita.caixa(m.Text1, "-53441.18", Grandeza::Esforco);
    escrita.acao([&] { ordem.push_back("after"); });
    EXPECT_TRUE(escrita.grava(grandes()));
    EXPECT_EQ(m.Grade1.textMatrix(2, 1), "-153441.18");
    EXPECT_EQ(m.Text1.text(), "-53441.18");
    EXPECT_EQ(ordem, (std::vector<std::string>{"rows", "Text1 -53441.18", "after"}));
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Staging, WritesNothingAndRefusesWhenOneTextDoesNotStandWhole)
{
    Modulo& m = modulo();
    const std::vector<std::string> antes = naTela();
    bool acao = false;
    EscritaDeResultados escrita(m);
    auto& r = escrita.janela<Resultados>("Resultados");
    escrita.acao([&] { acao = true; });
    escrita.caixa(m.Text1, "-53441.18", Grandeza::Esforco);
    escrita.caixa(r.Text1, "1.5", Grandeza::Medida);
    escrita.caixa(m.Text3, "1", Grandeza::Inercia);
    escrita.caixa(m.Text1, "-153441.18", Grandeza::Esforco); // 809.6 + 120 > 900
    EXPECT_TRUE(app.isLoaded("Resultados"));
    EXPECT_FALSE(escrita.grava(grandes()));
    EXPECT_FALSE(acao);
    EXPECT_EQ(m.Text1.text(), "antes");
    EXPECT_EQ(m.Text3.text(), "antes");
    EXPECT_EQ(mensagens(), std::vector<std::string>{grandes().text});
    EXPECT_EQ(m.activeControl(), &m.Text4);
    // The result window loaded for the measure is gone, and the windows on show stand as they
    // stood: the help viewer its loading hid is back in front.
    EXPECT_FALSE(app.isLoaded("Resultados"));
    EXPECT_EQ(naTela(), antes);
}

TEST_F(Staging, KeepsAWindowLoadedForTheMeasureWhenTheResultsAreWritten)
{
    EscritaDeResultados escrita(modulo());
    auto& r = escrita.janela<Resultados>("Resultados");
    escrita.caixa(r.Text1, "12.5", Grandeza::Medida);
    EXPECT_TRUE(escrita.grava(grandes()));
    ASSERT_TRUE(app.isLoaded("Resultados"));
    EXPECT_EQ(app.form<Resultados>().Text1.text(), "12.5");
}

// Where each text will stand: a box that keeps 3 characters of a program text holds no more (it would
// cut a longer one to another number); a box written in full holds up to kCaracteresPorExtenso characters (it scrolls), the user's own echoed
// text whatever its length; a grid cell holds its column's width.
struct LugarCase {
    const char* name;
    const char* control;
    int coluna;
    Grandeza grandeza;
    std::string texto;
    bool cabe;
};

class Lugares : public ::testing::TestWithParam<LugarCase> {};

TEST_P(Lugares, MeasuresTheTextAsItWillStand)
{
    const LugarCase& k = GetParam();
    ui::Application app;
    app.registerForm<Modulo>("Modulo");
    Modulo& m = app.form<Modulo>();
    const LugarResultado l{m.control(k.control), k.coluna, k.grandeza, k.texto};
    EXPECT_EQ(cabe(l, k.texto), k.cabe) << k.texto;
}

INSTANTIATE_TEST_SUITE_P(
    Staging, Lugares,
    ::testing::Values(
        LugarCase{"BoxHoldsAFiveFigureForce", "Text1", -1, Grandeza::Esforco, "-53441.18", true},
        LugarCase{"BoxRefusesASixFigureForce", "Text1", -1, Grandeza::Esforco, "-153441.18", false},
        LugarCase{"ColumnHoldsASixFigureForce", "Grade1", 1, Grandeza::EsforcoPortico, "-999999.99", true},
        LugarCase{"ColumnRefusesASevenFigureForce", "Grade1", 1, Grandeza::EsforcoPortico, "-1234567.89", false},
        LugarCase{"ThreeCharacterBoxHoldsThree", "Text2", -1, Grandeza::Contagem, "12.", true},
        LugarCase{"ThreeCharacterBoxRefusesFour", "Text2", -1, Grandeza::Contagem, "12.5", false},
        LugarCase{"FullBoxHoldsALoadTotalPastItsWidth", "Text3", -1, Grandeza::CargaTotal, "102592.29", true},
        LugarCase{"FullBoxHoldsFortyCharacters", "Text3", -1, Grandeza::Inercia, std::string(40, '1'), true},
        LugarCase{"FullBoxRefusesFortyOne", "Text3", -1, Grandeza::Rigidez, std::string(41, '1'), false},
        LugarCase{"FullBoxHoldsTheUsersText", "Text3", -1, Grandeza::Eco, std::string(300, '1'), true}),
    [](const auto& info) { return std::string(info.param.name); });

// A value written in full shows its 15 significant digits; one so small that they would take more
// than 40 characters is written with the display rounding; one so large stays in full, for the
// writing to refuse.
TEST(TextoPorExtenso, FifteenDigitsOrTheDisplayRounding)
{
    struct Case {
        double x;
        std::string texto;
    };
    const Case cases[] = {
        {102592.29, "102592.29"},
        {12345.678, "12345.678"},
        {1e-16, "0.0000000000000001"},
        {-2.5e-25, "-0.00000000000000000000000025"},
        {1.23456789012345e-30, "0"},
        {-4.9e-324, "0"},
        {1e45, "1" + std::string(45, '0')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textoPorExtenso(c.x), c.texto) << c.x;
}

// A drawing is tried on a throw-away canvas before it is drawn: one whose label is wider than the
// picture is refused with the rest, the picture left as it was; a trial alone is never drawn.
TEST_F(Staging, TriesDrawingsBeforeDrawingThem)
{
    Modulo& m = modulo();
    auto rotulo = [](const std::string& t) {
        return [t](ui::Canvas& c) { ui::printLabel(c, 100, 100, {t}); };
    };
    {
        EscritaDeResultados escrita(m);
        auto& r = escrita.janela<Resultados>("Resultados");
        escrita.desenho(r.Picture1, rotulo(std::string(100, '8'))); // 8898 twips on a 3000-twip picture
        EXPECT_FALSE(escrita.grava(grandes()));
        EXPECT_FALSE(app.isLoaded("Resultados"));
    }
    EscritaDeResultados escrita(m);
    auto& r = escrita.janela<Resultados>("Resultados");
    escrita.desenho(r.Picture1, rotulo("12.5"));
    escrita.ensaio(r.Picture1, rotulo("só tentado"));
    EXPECT_TRUE(escrita.grava(grandes()));
    std::vector<std::string> textos;
    for (const ui::DrawOp& op : r.Picture1.canvas().ops())
        if (op.type == ui::DrawOp::Type::Text)
            textos.push_back(op.text);
    EXPECT_EQ(textos, std::vector<std::string>{"12.5"});
}

// Tests learn the places a writing measures: every text's control, column and quantity, and every
// picture a drawing is tried on (with no text).
TEST_F(Staging, ShowsEveryMeasuredPlaceToItsObserver)
{
    Modulo& m = modulo();
    std::vector<std::string> vistos;
    EscritaDeResultados::observa([&](const LugarResultado& l) {
        vistos.push_back(l.controle->name() + ":" + std::to_string(l.coluna) + ":" + l.texto);
    });
    EscritaDeResultados escrita(m);
    auto& r = escrita.janela<Resultados>("Resultados");
    escrita.caixa(m.Text1, "1", Grandeza::Medida);
    escrita.celula(m.Grade1, 1, 1, "2", Grandeza::Esforco);
    escrita.acao([] {});
    escrita.desenho(r.Picture1, [](ui::Canvas&) {});
    escrita.grava(grandes());
    EscritaDeResultados::observa({});
    EXPECT_EQ(vistos, (std::vector<std::string>{"Text1:-1:1", "Grade1:1:2", "Picture1:-1:"}));
}

// A staging left without grava, by a path that returns between the staging and the writing, writes
// nothing and refuses nothing: the button would seem to do nothing. It is a fault of the program,
// thrown where it happens, so that every test and run of the random user meets it.
TEST_F(Staging, AStagingLeftWithoutGravaIsAFault)
{
    Modulo& m = modulo();
    struct Caso {
        const char* nome;
        std::function<void(EscritaDeResultados&)> encena;
    };
    const Caso casos[] = {
        {"nothing staged", [](EscritaDeResultados&) {}},
        {"a text", [&m](EscritaDeResultados& e) { e.caixa(m.Text1, "9.99", Grandeza::Medida); }},
        {"a window loaded for the measure", [](EscritaDeResultados& e) { e.janela<Resultados>("Resultados"); }},
        {"staged again after grava",
         [&m](EscritaDeResultados& e) {
             e.caixa(m.Text1, "1.5", Grandeza::Medida);
             e.grava(grandes());
             e.acao([] {});
         }},
    };
    for (const Caso& c : casos) {
        try {
            EscritaDeResultados escrita(m);
            c.encena(escrita);
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("neither written nor refused"), std::string::npos) << c.nome;
            // The window loaded for the measure alone is gone.
            EXPECT_FALSE(app.isLoaded("Resultados")) << c.nome;
            continue;
        }
        ADD_FAILURE() << c.nome << ": no fault";
    }
    EXPECT_EQ(m.Text1.text(), "1.5"); // written by the one grava of the cases, "9.99" never
    EXPECT_TRUE(mensagens().empty());
}

// Ended by grava, by gravaSeCouber, or by an exception on its way out, a staging is no fault.
TEST_F(Staging, AStagingSpentOrLeftByAnExceptionIsNoFault)
{
    Modulo& m = modulo();
    EXPECT_NO_THROW({
        EscritaDeResultados escrita(m);
        escrita.caixa(m.Text1, "-153441.18", Grandeza::Esforco);
        escrita.grava(grandes());
    });
    EXPECT_NO_THROW({
        EscritaDeResultados escrita(m);
        escrita.caixa(m.Text1, "-153441.18", Grandeza::Esforco);
        escrita.gravaSeCouber();
    });
    EXPECT_THROW(
        {
            EscritaDeResultados escrita(m);
            escrita.janela<Resultados>("Resultados");
            throw std::runtime_error("calculation failed");
        },
        std::runtime_error);
    EXPECT_FALSE(app.isLoaded("Resultados"));
}

// gravaSeCouber writes when everything stands whole and otherwise writes nothing and shows nothing:
// the message of the calculation that follows is the only one.
TEST_F(Staging, WritesIfEverythingStandsWholeWithoutARefusalOfItsOwn)
{
    Modulo& m = modulo();
    {
        EscritaDeResultados escrita(m);
        escrita.caixa(m.Text1, "-153441.18", Grandeza::Esforco);
        EXPECT_FALSE(escrita.gravaSeCouber());
    }
    EXPECT_EQ(m.Text1.text(), "antes");
    EXPECT_TRUE(mensagens().empty());
    EscritaDeResultados escrita(m);
    escrita.caixa(m.Text1, "-53441.18", Grandeza::Esforco);
    EXPECT_TRUE(escrita.gravaSeCouber());
    EXPECT_EQ(m.Text1.text(), "-53441.18");
}

// A window the writing needs under a name the program has not, or of another type, is a fault that
// names it, not a null reference.
TEST_F(Staging, AWindowNotRegisteredOrOfAnotherTypeIsAFaultThatNamesIt)
{
    struct Caso {
        const char* nome;
        const char* diz;
    };
    const Caso casos[] = {
        {"Form99", "no window registered under the name 'Form99'"},
        {"Fundo", "window 'Fundo' is not of the requested type"},
    };
    for (const Caso& c : casos) {
        try {
            EscritaDeResultados escrita(modulo());
            escrita.janela<Resultados>(c.nome);
            escrita.grava(grandes());
            ADD_FAILURE() << c.nome << ": no fault";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.diz), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace zirta::app
