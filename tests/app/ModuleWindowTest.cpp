// The conventions every module window shares: load, material values, toolbar and closing.
#include "app/AppRegistration.h"
#include "app/FormAjuda.h"
#include "app/ModuleWindow.h"
#include "shared/ProgramState.h"

#include "toolkit/Driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirta::app {
namespace {

// A module window with one sub-window, recording its file hooks.
class FormTeste : public ModuleWindow {
public:
    explicit FormTeste(ui::Application& a) : ModuleWindow(a)
    {
        setClientSize(6000, 4000);
        // Closing the module must take this sub-window along: the Novo tests load FormTesteB and
        // expect it unloaded before Form99.
        setSubWindows({"FormTesteB"});
    }
    ui::TextBox Text1{*this, "Text1"};
    // Each counter goes up by one per hook call and starts at zero with every new window, so a
    // test reads its own presses only.
    int aberturas = 0;
    int gravacoes = 0;

    void Form_Load() override
    {
        // The override replaces the base load, so it has to call it: the backdrop, the centring
        // and the disabled Imprimir button asserted below are checked on this very class.
        ModuleWindow::Form_Load();
        Text1.setText(leMateriais(app()).fck);
    }

protected:
    void Abrir() override { ++aberturas; }
    void Salvar() override { ++gravacoes; }
};

class FormTesteB : public ui::Form {
public:
    explicit FormTesteB(ui::Application& a) : ui::Form(a) {}
};

// Stand-ins for the frame's windows that these tests only need by name.
class FormNome : public ui::Form {
public:
    explicit FormNome(ui::Application& a) : ui::Form(a) {}
    // Imprimir writes the key of the calling window here; the print test reads it back as
    // FormImprimir.Text3.
    ui::TextBox Text3{*this, "Text3"};
    ui::ListBox List1{*this, "List1"};
};

// Records the order in which windows are unloaded.
struct Descargas : ui::Observer {
    // Names are kept as copied strings, since the forms themselves are gone by the time a test
    // compares the list.
    std::vector<std::string> nomes;
    void formUnloaded(ui::Form& f) override { nomes.push_back(f.name()); }
};

class ModuleWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.addObserver(&descargas);
        // The program state is reached through a global accessor, not held by the fixture, so it
        // is reset before each test to keep one test's values out of the next.
        shared::programState().reset();
        registerWindows(app);
        // The class goes in under a module-style name; the driver paths, the key given to the
        // print window and the help document Ajuda99.rtf all follow from "Form99", not from the
        // class name.
        app.registerForm<FormTeste>("Form99");
        app.registerForm<FormTesteB>("FormTesteB");
        for (const char* n : {"Form0", "FormAviso", "FormImprimir", "FormSAIDA"})
            if (!app.isRegistered(n))
                app.registerForm(n, [](ui::Application& a) { return std::make_unique<FormNome>(a); });
    }
    // Hidden windows count as well as visible ones. Comparing the whole list with {"Form0"}
    // therefore also fails when a backdrop or a sub-window is left behind.
    std::vector<std::string> loaded() const
    {
        std::vector<std::string> n;
        for (ui::Form* f : app.forms())
            n.push_back(f->name());
        return n;
    }
    // Declared before app so that it outlives it; the driver comes last because it is built on app
    // and must go first.
    Descargas descargas;
    ui::Application app;
    ui::Driver d{app};
    // The observer is taken off while both objects still exist, so windows destroyed together with
    // app are not reported to it.
    void TearDown() override { app.removeObserver(&descargas); }
};

TEST_F(ModuleWindowTest, LoadShowsBackdropCentresAndDisablesImprimir)
{
    app.show("Form99");
    auto& f = *app.find<FormTeste>();
    EXPECT_TRUE(app.isLoaded("Form0b"));
    // The expected position uses the window's own width, which need not equal the client width of
    // 6000 set in the constructor. With a width of 6000 the left edge would be (12000 - 6000) / 2
    // = 3000.
    EXPECT_DOUBLE_EQ(f.left(), (12000 - f.width()) / 2);
    EXPECT_DOUBLE_EQ(f.top(), (9000 - f.height()) / 2);
    EXPECT_FALSE(f.Toolbar1.button("Imprimir").enabled());
    EXPECT_TRUE(f.Toolbar1.button("Novo").enabled());
    std::vector<std::string> keys, tips;
    for (ui::ToolbarButton* b : f.Toolbar1.buttons()) {
        keys.push_back(b->key());
        tips.push_back(b->toolTipText());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Novo", "Início", "Abrir", "Salvar", "Imprimir", "Ajuda", "Sair"}));
    EXPECT_EQ(tips, (std::vector<std::string>{"Iniciar novo módulo", "Reiniciar o programa", "Ler dados de arquivo",
                                              "Salvar dados em arquivo", "Imprimir relatório",
                                              "Exibe a ajuda para esta janela", "Sair do programa"}));
}

TEST_F(ModuleWindowTest, MaterialTextsMapToValues)
{
    struct Caso {
        const char* texto;
        std::optional<int> fyk;
        std::optional<int> es;
    };
    // Each text goes through both lookups, so a steel class must give no modulus and a standard no
    // strength: "CA-50" gives 500 from the first and nothing from the second. The empty text and
    // "ca-50" match neither, which fixes the comparison as case-sensitive.
    for (const Caso& c : {Caso{"CA-50", 500, std::nullopt}, Caso{"CA-60", 600, std::nullopt},
                          Caso{"NBR-6118", std::nullopt, 210}, Caso{"CEB/90", std::nullopt, 200},
                          Caso{"", std::nullopt, std::nullopt}, Caso{"ca-50", std::nullopt, std::nullopt}}) {
        EXPECT_EQ(fykDaClasse(c.texto), c.fyk) << c.texto;
        EXPECT_EQ(esDaNorma(c.texto), c.es) << c.texto;
    }
}

TEST_F(ModuleWindowTest, NovoClosesInOrderAndShowsMain)
{
    app.show("Form0");
    app.show("Form99");
    // Hidden first, so that finding it visible at the end proves Novo showed it.
    app.hide("Form0");
    app.show("FormTesteB");
    ASSERT_TRUE(d.toolbar("Form99", "Ajuda"));
    ASSERT_TRUE(d.toolbar("Form99", "Novo"));
    // The help viewer and the sub-window go before the module, and the backdrop that the module's
    // load brought up goes last. Form0 is not in the list because it stays loaded throughout.
    EXPECT_EQ(descargas.nomes, (std::vector<std::string>{"FormAjuda", "FormTesteB", "Form99", "Form0b"}));
    EXPECT_EQ(loaded(), (std::vector<std::string>{"Form0"}));
    EXPECT_TRUE(app.find("Form0")->visible());
}

// Closing started from code, outside any event, must not read the window after it is gone (the
// sanitizer build catches that).
TEST_F(ModuleWindowTest, NovoCalledFromCodeClosesSafely)
{
    app.show("Form0");
    app.show("Form99");
    // No reference to the form is kept past this call, because the form is destroyed by it; the
    // next check looks it up by name instead.
    app.form<FormTeste>().Novo();
    EXPECT_EQ(app.find("Form99"), nullptr);
    EXPECT_EQ(loaded(), (std::vector<std::string>{"Form0"}));
}

TEST_F(ModuleWindowTest, ClosingFromTitleBarDoesWhatNovoDoes)
{
    app.show("Form0");
    app.show("Form99");
    app.hide("Form0");
    app.show("FormTesteB");
    ASSERT_TRUE(d.close("Form99"));
    EXPECT_EQ(loaded(), (std::vector<std::string>{"Form0"}));
    EXPECT_TRUE(app.find("Form0")->visible());
}

TEST_F(ModuleWindowTest, InicioClosesAndShowsStartDialog)
{
    app.show("Form0");
    app.show("Form99");
    app.hide("Form0");
    ASSERT_TRUE(d.toolbar("Form99", "Início"));
    EXPECT_FALSE(app.isLoaded("Form99"));
    // Form0 stays loaded but hidden here, unlike after Novo: the start dialog takes its place on
    // screen.
    EXPECT_FALSE(app.find("Form0")->visible());
    ASSERT_TRUE(app.isLoaded("FormAviso"));
    EXPECT_TRUE(app.find("FormAviso")->visible());
}

TEST_F(ModuleWindowTest, ImprimirWritesKeyAndDisablesWindow)
{
    app.show("Form99");
    auto& f = *app.find<FormTeste>();
    // Loading leaves this button disabled, so it is enabled by hand before the press.
    f.Toolbar1.button("Imprimir").setEnabled(true);
    ASSERT_TRUE(d.toolbar("Form99", "Imprimir"));
    EXPECT_EQ(*d.shown("FormImprimir.Text3"), "Form99");
    EXPECT_FALSE(f.enabled());
}

TEST_F(ModuleWindowTest, AjudaPlacesViewerTopRightAndLoadsModuleDocument)
{
    app.show("Form99");
    ASSERT_TRUE(d.toolbar("Form99", "Ajuda"));
    auto* ajuda = app.find<FormAjuda>();
    ASSERT_NE(ajuda, nullptr);
    // Moved away so that the second press has to place a viewer that is already loaded, not just a
    // new one.
    ajuda->move(100, 100);
    ASSERT_TRUE(d.toolbar("Form99", "Ajuda"));
    // The factor 1.01 leaves a gap of one hundredth of the viewer's width at the right edge: a
    // width of 5000 gives a left of 6950 and a right edge at 11950.
    EXPECT_DOUBLE_EQ(ajuda->left(), 12000 - 1.01 * ajuda->width());
    EXPECT_DOUBLE_EQ(ajuda->top(), 90);
    EXPECT_EQ(ajuda->documento(), "C:/zirta/ajuda/Ajuda99.rtf");
}

TEST_F(ModuleWindowTest, SairAsksAndOnlyYesShowsExitWindow)
{
    app.show("Form99");
    // The answer is set before the press because the question comes up while the press is being
    // handled.
    d.answer(ui::mb::No);
    ASSERT_TRUE(d.toolbar("Form99", "Sair"));
    ASSERT_NE(d.nextUncheckedMessage(), nullptr);
    EXPECT_EQ(d.nextUncheckedMessage()->text, "Deseja sair do programa?");
    EXPECT_EQ(d.nextUncheckedMessage()->style, 4 + 32 + 256);
    EXPECT_EQ(d.nextUncheckedMessage()->title, "ZIRTA");
    d.markMessageChecked();
    EXPECT_FALSE(app.isLoaded("FormSAIDA"));
    d.answer(ui::mb::Yes);
    ASSERT_TRUE(d.toolbar("Form99", "Sair"));
    EXPECT_TRUE(app.isLoaded("FormSAIDA"));
}

TEST_F(ModuleWindowTest, AbrirAndSalvarCallTheModuleHooks)
{
    app.show("Form99");
    ASSERT_TRUE(d.toolbar("Form99", "Abrir"));
    ASSERT_TRUE(d.toolbar("Form99", "Salvar"));
    // Pressed twice so that the two counts differ; with equal counts, swapped hooks would go
    // unnoticed.
    ASSERT_TRUE(d.toolbar("Form99", "Salvar"));
    EXPECT_EQ(app.find<FormTeste>()->aberturas, 1);
    EXPECT_EQ(app.find<FormTeste>()->gravacoes, 2);
}

} // namespace
} // namespace zirta::app
