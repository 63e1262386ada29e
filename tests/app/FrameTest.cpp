// The frame: start-up, material dialog, main window and menu, exit, help, tips and about box.
#include "app/AppRegistration.h"
#include "app/DecimalSeparator.h"
#include "app/Form0.h"
#include "app/Form0Help.h"
#include "app/Form0Metodo.h"
#include "app/Form0b.h"
#include "app/FormAbout.h"
#include "app/FormAjuda.h"
#include "app/FormAviso.h"
#include "app/FormSAIDA.h"
#include "app/FormTip.h"
#include "app/PlaceholderWindow.h"
#include "shared/ProgramState.h"

#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zirta::app {
namespace {

// Each test gets its own Application and Driver, but the program state behind
// shared::programState() is reached through a free function and outlives them. That is why SetUp
// resets it: otherwise a modulus confirmed in one test would still be there in the next.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shared::programState().reset();
        registerWindows(app);
    }
    // The program's start up to the material dialog.
    void inicia()
    {
        // The 1800 ms are exactly the life of the entrance window, as the first test shows by
        // stopping one millisecond short. An ASSERT failing in this helper leaves only the helper:
        // the calling test runs on, and its own next check has to catch the missing windows.
        app.show("Form0entra");
        ASSERT_TRUE(d.advance(1800));
    }
    // The start with the defaults confirmed.
    void iniciaEConfirma()
    {
        // Confirming closes the dialog, the backdrop and the tip, so tests that call this begin
        // with Form0 as the only loaded window.
        inicia();
        ASSERT_TRUE(d.click("FormAviso.Command1"));
    }
    // Names come in the order of app.forms(), so a comparison with a list of several names would
    // depend on that order. Visibility is not looked at: a hidden window that is still loaded is
    // listed too.
    std::vector<std::string> carregadas() const
    {
        std::vector<std::string> n;
        for (ui::Form* f : app.forms())
            n.push_back(f->name());
        return n;
    }
    // A window that is not loaded counts as not visible. A false result therefore does not tell a
    // hidden window from an unloaded one; tests that need the difference ask isLoaded as well.
    bool visivel(std::string_view nome) const
    {
        ui::Form* f = app.find(nome);
        return f && f->visible();
    }
    // Must stay declared before the driver: members are built in this order, and d is built from
    // app.
    ui::Application app;
    ui::Driver d{app};
};

TEST_F(FrameTest, StartUpShowsMainWindowDialogBackdropAndTip)
{
    app.show("Form0entra");
    ui::Form& entrada = *app.find("Form0entra");
    // The screen of a fresh Application measures 12000 by 9000 in these tests, and the positions
    // expected throughout the fixture are worked out from it.
    EXPECT_DOUBLE_EQ(entrada.left(), (12000 - entrada.width()) / 2);
    EXPECT_DOUBLE_EQ(entrada.top(), (9000 - entrada.height()) / 2);
    // Stopping at 1799 and then adding 1 pins the change to 1800 ms exactly; a single longer
    // advance would also accept a shorter timer.
    ASSERT_TRUE(d.advance(1799));
    EXPECT_FALSE(app.isLoaded("Form0"));
    ASSERT_TRUE(d.advance(1));
    EXPECT_FALSE(app.isLoaded("Form0entra"));
    EXPECT_TRUE(visivel("Form0"));
    EXPECT_EQ(app.find("Form0")->windowState(), ui::WindowState::Maximized);
    EXPECT_TRUE(visivel("Form0b"));
    EXPECT_TRUE(visivel("FormAviso"));
    EXPECT_TRUE(visivel("FormTip"));
}

TEST_F(FrameTest, DefaultsGiveCebModulusAndTheMainWindowLists)
{
    inicia();
    EXPECT_EQ(*d.shown("FormAviso.List1"), "20");
    EXPECT_EQ(*d.shown("FormAviso.List2"), "CA-60");
    EXPECT_EQ(*d.shown("FormAviso.List3"), "CA-50");
    EXPECT_EQ(*d.shown("FormAviso.List4"), "CEB/90");
    EXPECT_EQ(*d.shown("FormAviso.List5"), "CEB/90");
    // Read before the confirmation on purpose: the main window is already loaded behind the
    // dialog, but its lists get their values only from the dialog's OK.
    EXPECT_EQ(*d.shown("Form0.List1"), "");
    ASSERT_TRUE(d.click("FormAviso.Command1"));
    // With strength 20 the CEB/90 formula gives 0.85 x 21500 x ((20 + 8) / 10)^(1/3) = 25757.88.
    // The tolerance is half a unit of the second decimal, since the expected value is written with
    // two.
    EXPECT_NEAR(shared::programState().EcsInicial, 25757.88, 0.005);
    EXPECT_EQ(*d.shown("Form0.List1"), "20");
    EXPECT_EQ(*d.shown("Form0.List2"), "CA-60");
    EXPECT_EQ(*d.shown("Form0.List3"), "CA-50");
    EXPECT_EQ(*d.shown("Form0.List4"), "CEB/90");
    EXPECT_EQ(*d.shown("Form0.List5"), "CEB/90");
    EXPECT_EQ(carregadas(), (std::vector<std::string>{"Form0"}));
    EXPECT_TRUE(visivel("Form0"));
}

// The whole start is run again for each case, so the modulus is checked by way of the dialog's
// lists and its OK rather than by calling a formula.
TEST_F(FrameTest, ModulusForEveryStrengthAndFormula)
{
    struct Caso {
        const char* fck;
        const char* formula;
        double ecs;
    };
    // The NBR-6118 cases stand on both sides of its two changes. Up to 50 the modulus is a x 5600
    // x sqrt(fck), above it a x 21500 x (fck/10 + 1.25)^(1/3), with a = 0.8 + 0.2 x fck/80 and at
    // most 1. For 25: 0.8625 x 28000 = 24150. For 90 the factor would be 1.025, and only with the
    // limit of 1 does the result come to 46703.18.
    const Caso casos[] = {
        {"20", "NBR-6118", 21287.37}, {"25", "NBR-6118", 24150.00}, {"50", "NBR-6118", 36628.13},
        {"55", "NBR-6118", 38092.93}, {"80", "NBR-6118", 45132.12}, {"90", "NBR-6118", 46703.18},
        {"50", "CEB/90", 32834.73},   {"90", "CEB/90", 39108.04},
    };
    for (const Caso& c : casos) {
        inicia();
        ASSERT_TRUE(d.select("FormAviso.List1", c.fck));
        ASSERT_TRUE(d.select("FormAviso.List4", c.formula));
        ASSERT_TRUE(d.click("FormAviso.Command1"));
        EXPECT_NEAR(shared::programState().EcsInicial, c.ecs, 0.005) << c.fck << " " << c.formula;
        EXPECT_EQ(*d.shown("Form0.List1"), c.fck);
        EXPECT_EQ(*d.shown("Form0.List4"), c.formula);
        // Unloading the main window starts the exit, whose window stays for 500 ms. The time has
        // to pass and no window may remain, or the next round would start on top of the old one.
        app.unload("Form0");
        d.advance(500);
        ASSERT_EQ(app.formCount(), 0);
    }
}

TEST_F(FrameTest, InicioShowsTheDialogWithItsDefaultsAgain)
{
    inicia();
    // Three choices are moved off their defaults so that the later checks can tell defaults set
    // anew from values merely left in the lists.
    ASSERT_TRUE(d.select("FormAviso.List1", "35"));
    ASSERT_TRUE(d.select("FormAviso.List3", "CA-60"));
    ASSERT_TRUE(d.select("FormAviso.List5", "NBR-6118"));
    ASSERT_TRUE(d.click("FormAviso.Command1"));
    ASSERT_TRUE(d.menu("Form0", {"Vigas", "Estado limite último", "Esforço cortante"}));
    // The toolbar button is pressed in a module window, so the way back has to unload that window
    // as well as bring up the dialog.
    ASSERT_TRUE(d.toolbar("Form5", "Início"));
    EXPECT_FALSE(app.isLoaded("Form5"));
    EXPECT_FALSE(visivel("Form0"));
    EXPECT_TRUE(visivel("Form0b"));
    EXPECT_TRUE(visivel("FormTip"));
    EXPECT_EQ(*d.shown("FormAviso.List1"), "20");
    EXPECT_EQ(*d.shown("FormAviso.List3"), "CA-50");
    EXPECT_EQ(*d.shown("FormAviso.List5"), "CEB/90");
    // The main window keeps the confirmed choices until "&OK".
    EXPECT_EQ(*d.shown("Form0.List1"), "35");
    ASSERT_TRUE(d.click("FormAviso.Command1"));
    // Nothing was selected the second time, yet 35 becomes 20: OK copies whatever the dialog
    // shows, its restored defaults included.
    EXPECT_EQ(*d.shown("Form0.List1"), "20");
    EXPECT_EQ(*d.shown("Form0.List3"), "CA-50");
    EXPECT_EQ(*d.shown("Form0.List5"), "CEB/90");
    EXPECT_TRUE(visivel("Form0"));
}

TEST_F(FrameTest, MainWindowLayoutScalesWithTheScreen)
{
    struct Caso {
        double w, h;
        double imgW, imgH;
    };
    // The second screen is 1.28 times the first in both directions, so the picture height goes
    // from 11420 to 11420 x 1.28 = 14617.6. A local Application is used in each round because the
    // screen is set before the windows are registered and first asked for.
    for (const Caso& c : {Caso{12000, 9000, 12000, 11420}, Caso{15360, 11520, 15360, 14617.6}}) {
        ui::Application a;
        a.setScreen({c.w, c.h, 15, 15});
        registerWindows(a);
        auto& f = a.form<Form0>();
        // The scale factors and their products are single precision: 1.28 x 12000 is exactly 15360.
        EXPECT_DOUBLE_EQ(f.Image1.width(), static_cast<float>(c.imgW));
        EXPECT_DOUBLE_EQ(f.Image1.height(), static_cast<float>(c.imgH));
        auto& fundo = a.form<Form0b>();
        EXPECT_DOUBLE_EQ(fundo.Image1.width(), static_cast<float>(c.imgW));
        EXPECT_DOUBLE_EQ(fundo.Image1.height(), static_cast<float>(c.imgH));
        // Positions are whole numbers, so the expected one is rounded too. The title is centred
        // across, but down the screen it takes 0.6 of the centred distance and so stands above the
        // middle.
        EXPECT_DOUBLE_EQ(f.Label1.left(), std::nearbyint((c.w - f.Label1.width()) / 2));
        EXPECT_DOUBLE_EQ(f.Label1.top(), std::nearbyint(0.6 * (c.h - f.Label1.height()) / 2));
        // The right edges are meant to line up; the half unit leaves room for a position rounded
        // to a whole number.
        EXPECT_NEAR(f.Label4.left() + f.Label4.width(), f.Label1.left() + f.Label1.width(), 0.5);
        EXPECT_GT(f.Label4.top(), f.Label1.top() + f.Label1.height());
        EXPECT_GT(f.Label5.top(), f.Label4.top() + f.Label4.height());
    }
}

TEST_F(FrameTest, MenuHasEveryEntryWithItsExactCaption)
{
    auto& f = app.form<Form0>();
    int entradas = 0;
    std::vector<std::string> topo;
    // The form's controls hold the menu entries of all levels in one flat list beside the other
    // controls, so the count of 60 includes submenus. Only entries without a parent go into the
    // list of the menu bar.
    for (ui::Control* c : f.controls())
        if (auto* m = c->as<ui::MenuItem>()) {
            ++entradas;
            if (!m->parentItem())
                topo.push_back(m->caption());
        }
    EXPECT_EQ(entradas, 60);
    // These are the raw captions, with leading blanks and the & of the access key. The menu paths
    // given to the driver elsewhere leave both out, so only this test notices a change in them.
    EXPECT_EQ(topo, (std::vector<std::string>{"    Lajes maciças", "Vigas", "Pilares", "Tirantes", "Escadas", "Ajuda"}));
    EXPECT_EQ(f.Command70.caption(), "Aj&uda do ZIRTA");
    EXPECT_EQ(f.Command2.caption(), "    Cisalhamento");
    EXPECT_EQ(f.Command2.parentItem(), &f.Laje);
    EXPECT_EQ(f.Command40.parentItem(), &f.Lisa);
    EXPECT_EQ(f.Command30.parentItem(), &f.pilar4);
}

TEST_F(FrameTest, EveryModuleEntryOpensItsWindowAndClosingReturns)
{
    iniciaEConfirma();
    // The order is part of the test: path i must open window i of Form0::janelasDosModulos(). A
    // new module entry has to be put at the same place in both lists.
    const std::vector<std::vector<std::string>> caminhos = {
        {"Lajes maciças", "Flexão simples"},
        {"Lajes maciças", "Cisalhamento"},
        {"Lajes maciças", "Lajes retangulares", "Apoiadas no contorno", "Carga uniforme"},
        {"Lajes maciças", "Lajes retangulares", "Apoiadas no contorno", "Cargas diversas"},
        {"Lajes maciças", "Lajes retangulares", "Com um bordo livre"},
        {"Lajes maciças", "Lajes circulares"},
        {"Lajes maciças", "Lajes poligonais"},
        {"Lajes maciças", "Lajes lisas", "Com vigas de borda"},
        {"Vigas", "Estado limite último", "Flexão simples", "Dimensionamento: Seção retangular"},
        {"Vigas", "Estado limite último", "Flexão simples", "Dimensionamento: Seção T"},
        {"Vigas", "Estado limite último", "Flexão simples", "Verificação: Seção retangular"},
        {"Vigas", "Estado limite último", "Flexão simples", "Verificação: Seção T"},
        {"Vigas", "Estado limite último", "Esforço cortante"},
        {"Vigas", "Estado limite último", "Torção"},
        {"Vigas", "Estado limite último", "Ancoragem", "No vão"},
        {"Vigas", "Estado limite último", "Ancoragem", "No apoio"},
        {"Vigas", "Estado limite último", "Emendas"},
        {"Vigas", "Estados limites de utilização"},
        {"Vigas", "Esforços"},
        {"Pilares", "Situações de cálculo"},
        {"Pilares", "Flexo-compressão", "Normal", "Dimensionamento: Seção retangular maciça"},
        {"Pilares", "Flexo-compressão", "Normal", "Dimensionamento: Seção retangular vazada"},
        {"Pilares", "Flexo-compressão", "Normal", "Dimensionamento: Seção circular maciça"},
        {"Pilares", "Flexo-compressão", "Normal", "Dimensionamento: Seção circular vazada"},
        {"Pilares", "Flexo-compressão", "Normal", "Verificação: Seção retangular maciça"},
        {"Pilares", "Flexo-compressão", "Normal", "Verificação: Seção retangular vazada"},
        {"Pilares", "Flexo-compressão", "Normal", "Verificação: Seção circular maciça"},
        {"Pilares", "Flexo-compressão", "Normal", "Verificação: Seção circular vazada"},
        {"Pilares", "Flexo-compressão", "Oblíqua", "Seções simétricas"},
        {"Pilares", "Rigidez equivalente de pórticos"},
        {"Pilares", "Pilar equivalente"},
        {"Pilares", "Força no contraventamento"},
        {"Pilares", "Esforços devidos ao vento"},
        {"Tirantes", "Armaduras assimétricas"},
        {"Tirantes", "Armaduras simétricas"},
    };
    const auto& janelas = Form0::janelasDosModulos();
    // An ASSERT, since the loop indexes janelas by the positions of caminhos and would read past
    // its end if it were shorter.
    ASSERT_EQ(caminhos.size(), janelas.size());
    for (std::size_t i = 0; i < caminhos.size(); ++i) {
        ASSERT_TRUE(d.menu("Form0", caminhos[i])) << janelas[i];
        EXPECT_TRUE(visivel(janelas[i])) << janelas[i];
        EXPECT_TRUE(visivel("Form0b"));
        EXPECT_FALSE(visivel("Form0"));
        // The text is that of the placeholder window, so the test expects registerWindows alone to
        // put a placeholder behind each of these entries.
        EXPECT_EQ(*d.shown(janelas[i] + ".Label1"), PlaceholderWindow::kAviso);
        ASSERT_TRUE(d.close(janelas[i]));
        // Closing a module must also unload the backdrop, not merely hide it, before the main
        // window is shown again.
        EXPECT_EQ(carregadas(), (std::vector<std::string>{"Form0"})) << janelas[i];
        EXPECT_TRUE(visivel("Form0"));
    }
}

TEST_F(FrameTest, EntriesOfModulesOutsideTheProgramDoNothing)
{
    iniciaEConfirma();
    // The driver must find and choose these entries, so they are present in the menu; the checks
    // below then show that choosing them loads nothing and leaves the main window in view.
    ASSERT_TRUE(d.menu("Form0", {"Pilares", "Flexo-compressão", "Oblíqua", "Seções arbitrárias"}));
    ASSERT_TRUE(d.menu("Form0", {"Escadas", "Helicoidais"}));
    ASSERT_TRUE(d.menu("Form0", {"Escadas", "Autoportantes"}));
    EXPECT_EQ(carregadas(), (std::vector<std::string>{"Form0"}));
    EXPECT_TRUE(visivel("Form0"));
}

TEST_F(FrameTest, ClosingTheMainWindowEndsTheProgramWithoutAQuestion)
{
    iniciaEConfirma();
    ASSERT_TRUE(d.close("Form0"));
    EXPECT_TRUE(visivel("FormSAIDA"));
    EXPECT_EQ(app.find("FormSAIDA")->windowState(), ui::WindowState::Maximized);
    // As at the start, 499 and then 1 fix the farewell window's life at 500 ms exactly.
    ASSERT_TRUE(d.advance(499));
    EXPECT_TRUE(app.isLoaded("FormSAIDA"));
    ASSERT_TRUE(d.advance(1));
    EXPECT_EQ(app.formCount(), 0);
    // The whole record of messages is empty, so no question was put at any moment of the exit, not
    // even one already answered.
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(FrameTest, SairWithNoStaysAndWithYesClosesEverything)
{
    iniciaEConfirma();
    ASSERT_TRUE(d.menu("Form0", {"Vigas", "Esforços"}));
    // Opens a further window, so that the exit has to close more than the module and the main
    // window.
    ASSERT_TRUE(d.toolbar("Form34", "Ajuda"));
    // The answer is queued before the click, because the question is put and answered while the
    // click is being handled.
    d.answer(ui::mb::No);
    ASSERT_TRUE(d.toolbar("Form34", "Sair"));
    EXPECT_EQ(d.nextUncheckedMessage()->text, "Deseja sair do programa?");
    d.markMessageChecked();
    // Twice the 500 ms of an exit: had No started one all the same, its windows would be gone by
    // now.
    d.advance(1000);
    EXPECT_TRUE(visivel("Form34"));
    EXPECT_FALSE(app.isLoaded("FormSAIDA"));

    d.answer(ui::mb::Yes);
    ASSERT_TRUE(d.toolbar("Form34", "Sair"));
    d.markMessageChecked();
    EXPECT_TRUE(visivel("FormSAIDA"));
    ASSERT_TRUE(d.advance(500));
    EXPECT_EQ(app.formCount(), 0);
    EXPECT_EQ(d.uncheckedMessages(), 0);
}

// A window that will not close.
class Teimosa : public ui::Form {
public:
    explicit Teimosa(ui::Application& a) : ui::Form(a) {}
    // A nonzero cancel refuses the unload. It is set whatever the reason for closing, so the
    // program's own exit is refused too.
    void Form_QueryUnload(int& cancel, int) override { cancel = 1; }
};

TEST_F(FrameTest, ExitLoopEndsEvenWhenAWindowRefusesToClose)
{
    app.registerForm<Teimosa>("Teimosa");
    iniciaEConfirma();
    app.show("Teimosa");
    app.show("FormSAIDA");
    ASSERT_TRUE(d.advance(500));
    // The main window and the farewell window are gone and only the refusing one is left. An exit
    // that repeated until no window remained would never return here.
    EXPECT_EQ(carregadas(), (std::vector<std::string>{"Teimosa"}));
}

TEST_F(FrameTest, DecimalSeparatorIsSwitchedAndPutBack)
{
    app.locale().setDecimalSeparator(",");
    // Taken after the test's own call to setDecimalSeparator, so that this call cannot be counted
    // among the program's writes.
    const int antes = app.locale().writes();
    iniciaEConfirma();
    EXPECT_EQ(*app.locale().decimalSeparator(), ".");
    EXPECT_EQ(SeparadorDecimalOriginal(), ",");
    ASSERT_TRUE(d.close("Form0"));
    // Checked before the 500 ms pass: the comma is back as soon as the main window closes, not at
    // the end of the farewell.
    EXPECT_EQ(*app.locale().decimalSeparator(), ",");
    d.advance(500);
    // One write to the point and one back to the comma. A third would mean that the farewell
    // window or the final unloading restores it again.
    EXPECT_EQ(app.locale().writes() - antes, 2);
}

TEST_F(FrameTest, APointSeparatorIsNeverWritten)
{
    iniciaEConfirma();
    ASSERT_TRUE(d.close("Form0"));
    d.advance(500);
    // No baseline is needed, as this test writes nothing itself: the locale begins with a point,
    // and neither start nor exit may touch it.
    EXPECT_EQ(app.locale().writes(), 0);
    EXPECT_EQ(*app.locale().decimalSeparator(), ".");
}

TEST_F(FrameTest, AnUnreadableSeparatorIsLeftAlone)
{
    app.locale().setReadable(false);
    iniciaEConfirma();
    EXPECT_EQ(SeparadorDecimalOriginal(), "");
    // Reading works again before the exit, so the missing write below cannot be put down to a
    // second failed read; it has to follow from what the start kept.
    app.locale().setReadable(true);
    ASSERT_TRUE(d.close("Form0"));
    d.advance(500);
    EXPECT_EQ(app.locale().writes(), 0);
}

TEST_F(FrameTest, HelpIndexListsTopicsAndShowsTheChosenDocumentAtTheTopRight)
{
    iniciaEConfirma();
    ASSERT_TRUE(d.menu("Form0", {"Ajuda", "Ajuda do ZIRTA"}));
    EXPECT_FALSE(app.find("Form0")->enabled());
    auto& indice = *app.find<Form0Help>();
    ASSERT_EQ(indice.List1.listCount(), 36);
    EXPECT_EQ(indice.List1.list(0), "Laje maciça - Flexão simples");
    EXPECT_EQ(indice.List1.list(29), "Pilares - F. C. Oblíqua - Seções arbitrárias");
    EXPECT_EQ(indice.List1.list(35), "Tirantes - Armaduras simétricas");
    EXPECT_EQ(*d.shown("Form0Help.List1"), "Laje maciça - Flexão simples");
    EXPECT_DOUBLE_EQ(indice.left(), (12000 - indice.width()) / 2);

    ASSERT_TRUE(d.click("Form0Help.Command2"));
    auto& ajuda = *app.find<FormAjuda>();
    // The first topic leads to number 20: document numbers do not follow the positions in the
    // list, so neither can be worked out from the other.
    EXPECT_EQ(ajuda.documento(), "C:/zirta/ajuda/Ajuda20.rtf");

    // A known width makes the next position a plain number: 12000 - 8000 - 80 = 3920. Moving the
    // viewer to the corner first shows that choosing a topic places it again.
    ajuda.move(0, 0, 8000, ajuda.height());
    ASSERT_TRUE(d.select("Form0Help.List1", "Vigas - Flexão simples - Dimensionamento, seção T"));
    // Enter in the list must do the same as the button. The reference ajuda is still used
    // afterwards, so the viewer has to stay loaded and take the new document, not be unloaded and
    // made again.
    ASSERT_TRUE(d.key("Form0Help.List1", "Enter"));
    EXPECT_EQ(ajuda.documento(), "C:/zirta/ajuda/Ajuda10.rtf");
    EXPECT_DOUBLE_EQ(ajuda.left(), 3920);
    EXPECT_DOUBLE_EQ(ajuda.top(), 90);
    EXPECT_FALSE(app.find("Form0")->enabled());
}

TEST_F(FrameTest, ClosingTheHelpIndexFromItsTitleBarActsAsCancelar)
{
    // Both ways of closing run through the same checks: the main window is enabled again and the
    // viewer goes together with the index. Closing by the title bar without enabling it would
    // leave the program locked.
    for (bool pelaBarra : {false, true}) {
        iniciaEConfirma();
        ASSERT_TRUE(d.menu("Form0", {"Ajuda", "Ajuda do ZIRTA"}));
        ASSERT_TRUE(d.click("Form0Help.Command2"));
        if (pelaBarra)
            ASSERT_TRUE(d.close("Form0Help"));
        else
            ASSERT_TRUE(d.click("Form0Help.Command3"));
        EXPECT_TRUE(app.find("Form0")->enabled());
        EXPECT_FALSE(app.isLoaded("FormAjuda"));
        EXPECT_FALSE(app.isLoaded("Form0Help"));
        // Ends this round's program completely, since the next round runs the start again.
        app.unload("Form0");
        d.advance(500);
    }
}

TEST_F(FrameTest, MethodPagesLoadTheirDocumentsFlushTopRight)
{
    iniciaEConfirma();
    const std::vector<std::pair<std::string, std::string>> paginas = {
        {"Apresentação", "C:/zirta/ajuda/Apresentação.rtf"}, {"Metodologia de projeto", "C:/zirta/ajuda/Metodo.rtf"},
        {"Unidades", "C:/zirta/ajuda/Unidades.rtf"},         {"Contato", "C:/zirta/ajuda/Contato.rtf"},
        {"Alerta", "C:/zirta/ajuda/Alerta.rtf"},
    };
    for (const auto& [entrada, documento] : paginas) {
        ASSERT_TRUE(d.menu("Form0", {"Ajuda", entrada}));
        // Looked up again after each menu choice, because nothing here promises that the page
        // window is the same object as in the round before.
        auto* pagina = app.find<Form0Metodo>();
        ASSERT_NE(pagina, nullptr);
        EXPECT_EQ(pagina->documento(), documento);
        // Flush means no margin at all, unlike the help viewer, which keeps a gap at the right and
        // at the top.
        EXPECT_DOUBLE_EQ(pagina->left(), 12000 - pagina->width());
        EXPECT_DOUBLE_EQ(pagina->top(), 0);
        EXPECT_TRUE(visivel("Form0"));
    }
}

TEST_F(FrameTest, ResizingTheMainWindowClosesMethodPageAndAboutBox)
{
    iniciaEConfirma();
    // The main window starts maximized, so this order makes each state a real change. With
    // Maximized first, nothing would be resized in that round.
    for (ui::WindowState estado : {ui::WindowState::Normal, ui::WindowState::Minimized, ui::WindowState::Maximized}) {
        ASSERT_TRUE(d.menu("Form0", {"Ajuda", "Unidades"}));
        ASSERT_TRUE(d.menu("Form0", {"Ajuda", "Sobre o ZIRTA"}));
        // Asserted in each round because the resize before has closed both windows; without it the
        // checks below could pass with nothing open.
        ASSERT_TRUE(app.isLoaded("Form0Metodo"));
        ASSERT_TRUE(app.isLoaded("FormAbout"));
        app.find("Form0")->setWindowState(estado);
        EXPECT_FALSE(app.isLoaded("Form0Metodo"));
        EXPECT_FALSE(app.isLoaded("FormAbout"));
    }
}

// ----- tips -----------------------------------------------------------------------------------

class TipTest : public FrameTest {
protected:
    void SetUp() override
    {
        // The base part must run first: it resets the state and registers the windows that the
        // tips tests show.
        FrameTest::SetUp();
        // The test's name in the path gives each test a folder of its own, also when several run
        // at once in separate processes.
        pasta = std::filesystem::temp_directory_path() /
                ("zirta-tips-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that stopped before TearDown may have left, for a forgotten tips file
        // would spoil the test of a missing one.
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
        app.dataDirectory().setPath(pasta);
    }
    void TearDown() override { std::filesystem::remove_all(pasta); }
    void escreve(const std::string& nome, const std::string& texto)
    {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before a window reads it. Binary mode keeps the line ends just as the test
        // wrote them.
        std::ofstream(pasta / nome, std::ios::binary) << texto;
    }
    static std::string onzeDicas()
    {
        std::string t;
        // The comma inside the quotes is deliberate: a reader that split lines at commas would cut
        // the tip short.
        for (int i = 1; i <= 11; ++i)
            t += "\"Dica " + std::to_string(i) + ", com vírgula\"\r\n";
        return t;
    }
    std::filesystem::path pasta;
};

TEST_F(TipTest, PicksTheTipFromTheRandomDrawAndSitsLowerRight)
{
    escreve("Tipofday.txt", onzeDicas());
    // The tip is the whole part of 11 x r, plus 1: 0.0 gives 1, 0.5 gives 5 + 1 = 6, and 0.999999
    // gives 10 + 1 = 11. The ends show that neither 0 nor 12 can come up.
    for (auto [r, k] : {std::pair{0.0, 1}, {0.5, 6}, {0.999999, 11}}) {
        // Queued before the window is shown, because the draw happens while it loads.
        app.random().queueValues({r});
        app.show("FormTip");
        auto& tip = *app.find<FormTip>();
        EXPECT_EQ(tip.dicaAtual(), k);
        EXPECT_EQ(tip.Label1.caption(), "Dica " + std::to_string(k) + ", com vírgula");
        // Tips are numbered from 1, and the last one can be read whichever was drawn: the whole
        // file is taken in.
        EXPECT_EQ(tip.dica(11), "Dica 11, com vírgula");
        // The window takes 0.97 of the free room in each direction, which leaves 3 percent of it
        // at the right and below.
        EXPECT_DOUBLE_EQ(tip.left(), 0.97 * (12000 - tip.width()));
        EXPECT_DOUBLE_EQ(tip.top(), 0.97 * (9000 - tip.height()));
        ASSERT_TRUE(d.click("FormTip.Command1"));
        EXPECT_FALSE(app.isLoaded("FormTip"));
    }
}

TEST_F(TipTest, MissingOrDifferentlySpelledFileSaysSo)
{
    app.show("FormTip");
    EXPECT_EQ(*d.shown("FormTip.Label1"), "Arquivo não encontrado.");
    app.unload("FormTip");
    // A different case counts as a different name. On a file system that ignores case, opening the
    // file would succeed, so there the spelling itself has to be compared for this to hold.
    escreve("TIPOFDAY.TXT", onzeDicas());
    app.show("FormTip");
    EXPECT_EQ(*d.shown("FormTip.Label1"), "Arquivo não encontrado.");
}

TEST_F(TipTest, AShortFileOffersTheTipsItHas)
{
    escreve("Tipofday.txt", "\"Primeira\"\n  segunda sem aspas  \n");
    // The draw goes by the number of tips read: 2 x 0.99 = 1.98 gives tip 2, while a fixed eleven
    // would ask for tip 11. That tip also shows that quotes are optional and outer blanks are
    // dropped.
    app.random().queueValues({0.99});
    app.show("FormTip");
    EXPECT_EQ(*d.shown("FormTip.Label1"), "segunda sem aspas");
    app.unload("FormTip");
    escreve("Tipofday.txt", "");
    app.show("FormTip");
    // An empty file is not a missing one: the label stays blank and does not say that the file was
    // not found.
    EXPECT_EQ(*d.shown("FormTip.Label1"), "");
}

TEST_F(TipTest, NextTipKeepsAnOpenTipAndDrawsAnewAfterOk)
{
    escreve("Tipofday.txt", onzeDicas());
    // The first value serves the tip of the start. The second must still be waiting after the
    // first click on Command2; if that click drew with the tip open, the 0.5 would be used up and
    // tip 6 could not be counted on below.
    app.random().queueValues({0.0, 0.5});
    inicia();
    EXPECT_EQ(*d.shown("FormTip.Label1"), "Dica 1, com vírgula");
    ASSERT_TRUE(d.click("FormAviso.Command2"));
    EXPECT_EQ(*d.shown("FormTip.Label1"), "Dica 1, com vírgula");
    ASSERT_TRUE(d.click("FormTip.Command1"));
    ASSERT_TRUE(d.click("FormAviso.Command2"));
    EXPECT_EQ(*d.shown("FormTip.Label1"), "Dica 6, com vírgula");
    ASSERT_TRUE(d.click("FormAviso.Command1"));
    EXPECT_FALSE(app.isLoaded("FormTip"));
}

TEST_F(TipTest, TheProgramsTipsFileHoldsElevenTips)
{
    // Replaces the temporary folder only as the place to read from. TearDown deletes pasta, so the
    // project's own data is left alone.
    app.dataDirectory().setPath(ZIRTA_SOURCE_DIR "/data");
    app.random().queueValues({0.999999});
    app.show("FormTip");
    auto& tip = *app.find<FormTip>();
    // Such a high draw gives the last tip, so 11 here also fixes the count: ten tips would give 10
    // and twelve would give 12.
    EXPECT_EQ(tip.dicaAtual(), 11);
    for (int i = 1; i <= 11; ++i)
        EXPECT_FALSE(tip.dica(i).empty()) << i;
    EXPECT_NE(tip.Label1.caption(), "Arquivo não encontrado.");
}

// ----- about box -------------------------------------------------------------------------------

class LancadorQueConsegue : public ui::ProgramLauncher {
public:
    // Starts nothing: the command is kept for the test to compare, and success is reported so that
    // the about box has no reason to show its message.
    bool launch(const std::string& command) override
    {
        pedidos.push_back(command);
        return true;
    }
    std::vector<std::string> pedidos;
};

class AboutTest : public TipTest {
protected:
    void SetUp() override
    {
        TipTest::SetUp();
        auto l = std::make_unique<LancadorQueConsegue>();
        // The plain pointer is taken before the move, after which the application owns the
        // launcher. It may be used only as long as the application keeps that launcher.
        lancador = l.get();
        app.setLauncher(std::move(l));
        app.show("FormAbout");
    }
    LancadorQueConsegue* lancador = nullptr;
    // The two places differ in what they hold: PATH under the first is the program itself with its
    // folder, while MSINFO under the second is only a folder, to which the program's name is
    // added.
    static constexpr const char* kChave1 = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    static constexpr const char* kChave2 = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location";
};

TEST_F(AboutTest, FirstLocationStartsItsProgram)
{
    app.registry().set(kChave1, "PATH", "C:\\Arquivos\\msinfo32.exe");
    // The second place is filled as well, so the single request below shows that the first one
    // wins and that the search ends there.
    app.registry().set(kChave2, "MSINFO", pasta.string());
    ASSERT_TRUE(d.click("FormAbout.cmdSysInfo"));
    EXPECT_EQ(lancador->pedidos, (std::vector<std::string>{"C:\\Arquivos\\msinfo32.exe"}));
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(AboutTest, SecondLocationStartsTheProgramInItsFolder)
{
    const std::string pastaInfo = (pasta / "info").string();
    app.registry().set(kChave2, "MSINFO", pastaInfo);
    // On a POSIX system the backslash is an ordinary character, so this makes one file with that
    // long name directly in pasta and needs no folder info.
    std::ofstream(pastaInfo + "\\MSINFO32.EXE") << "x";
    ASSERT_TRUE(d.click("FormAbout.cmdSysInfo"));
    EXPECT_EQ(lancador->pedidos, (std::vector<std::string>{pastaInfo + "\\MSINFO32.EXE"}));
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(AboutTest, MissingProgramOrRegistryShowsTheMessage)
{
    for (bool segunda : {false, true}) {
        // The first round has no registry entry at all; the second has one, but its folder does
        // not exist. Both must end in the same message, with nothing launched.
        if (segunda)
            app.registry().set(kChave2, "MSINFO", (pasta / "vazia").string());
        ASSERT_TRUE(d.click("FormAbout.cmdSysInfo"));
        ASSERT_NE(d.nextUncheckedMessage(), nullptr);
        EXPECT_EQ(d.nextUncheckedMessage()->text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(d.nextUncheckedMessage()->style, 0);
        EXPECT_EQ(d.nextUncheckedMessage()->title, "ZIRTA");
        // Without this the second round would look at the first round's message again and pass
        // even if no new one came.
        d.markMessageChecked();
        EXPECT_TRUE(lancador->pedidos.empty());
        EXPECT_TRUE(app.isLoaded("FormAbout"));
    }
}

TEST_F(AboutTest, OkAndEscapeClose)
{
    EXPECT_DOUBLE_EQ(app.find("FormAbout")->left(), (12000 - app.find("FormAbout")->width()) / 2);
    // The key goes to the information button, so Escape has to close the box even from a control
    // other than its OK button.
    ASSERT_TRUE(d.key("FormAbout.cmdSysInfo", "Escape"));
    EXPECT_FALSE(app.isLoaded("FormAbout"));
}

} // namespace
} // namespace zirta::app

namespace zirta::app {
namespace {

TEST_F(FrameTest, GeneralPagesAndBeamHelpDocumentsAreShipped)
{
    app.dataDirectory().setPath(ZIRTA_SOURCE_DIR "/data");
    iniciaEConfirma();
    for (const char* entrada : {"Apresentação", "Metodologia de projeto", "Unidades", "Contato", "Alerta"}) {
        ASSERT_TRUE(d.menu("Form0", {"Ajuda", entrada}));
        auto& pagina = *app.find<Form0Metodo>();
        EXPECT_EQ(pagina.RichTextBox1.fileName(), pagina.documento()) << entrada;
        // Text of more than 100 characters means that real content was read; a one-line notice
        // would be too short to pass.
        EXPECT_GT(pagina.RichTextBox1.text().size(), 100u) << entrada;
    }
    for (const char* doc : {"Ajuda7.rtf", "Ajuda8.rtf", "Ajuda9.rtf", "Ajuda10.rtf", "Ajuda11.rtf"}) {
        // Called directly, without the help index, so the check rests on the documents and the
        // viewer alone.
        mostraAjuda(app, std::string("C:/zirta/ajuda/") + doc);
        auto& ajuda = *app.find<FormAjuda>();
        EXPECT_FALSE(ajuda.RichTextBox1.fileName().empty()) << doc;
        // A brace followed by a backslash opens an RTF group. Finding none shows that the text was
        // read as formatted text and not put in as raw markup.
        EXPECT_EQ(ajuda.RichTextBox1.text().find("{\\"), std::string::npos) << doc;
    }
}

TEST_F(FrameTest, AMissingHelpDocumentShowsANoticeNamingIt)
{
    app.dataDirectory().setPath(ZIRTA_SOURCE_DIR "/data");
    iniciaEConfirma();
    ASSERT_TRUE(d.menu("Form0", {"Ajuda", "Ajuda do ZIRTA"}));
    ASSERT_TRUE(d.select("Form0Help.List1", "Pilares - F. C. Oblíqua - Seções arbitrárias"));
    ASSERT_TRUE(d.click("Form0Help.Command2"));
    // The notice gives the bare file name, without the folder that documento() carries.
    EXPECT_EQ(*d.shown("FormAjuda.RichTextBox1"), "O documento de ajuda \"Ajuda17.rtf\" não foi encontrado.");
    // The viewer goes on working.
    ASSERT_TRUE(d.select("Form0Help.List1", "Vigas - Flexão simples - Verificação, seção T"));
    ASSERT_TRUE(d.click("Form0Help.Command2"));
    // Searches for words of the document itself, so a notice left over from the missing one would
    // not pass.
    EXPECT_NE(d.shown("FormAjuda.RichTextBox1")->find("seções T"), std::string::npos);
}

} // namespace
} // namespace zirta::app
