/*
 * Gives module windows their shared toolbar, closing sequence, help, report and material lookups.
 * A toolbar click goes through Toolbar1_ButtonClick to one action; Novo and Inicio end in
 * fechaModulo, which unloads windows by name in a set order and then shows the next one. Unloading
 * the module itself can come back through Form_QueryUnload, where fechando_ stops a second
 * closing. Other windows are reached by name through the application, and the materials come from
 * Form0's hidden lists and programState.
 */
#include "app/ModuleWindow.h"

#include "app/FormAjuda.h"
#include "shared/ProgramState.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

#include <algorithm>

namespace zirta::app {

namespace {

// The selected text of a hidden list of the main window, "" when it has none.
std::string textoDaLista(ui::Form& form0, std::string_view lista)
{
    // A missing control, or one that is not a ListBox, also gives an empty string, so leMateriais
    // needs no checks of its own.
    ui::Control* c = form0.control(lista);
    auto* list = c ? c->as<ui::ListBox>() : nullptr;
    return list ? list->text() : std::string();
}

} // namespace

std::optional<int> fykDaClasse(std::string_view classe)
{
    // The text must match an item of kItensAco exactly; with any other text the result is empty
    // and copyMaterials leaves the fyk box as it was.
    if (classe == "CA-50")
        return 500;
    if (classe == "CA-60")
        return 600;
    return std::nullopt;
}

std::optional<int> esDaNorma(std::string_view norma)
{
    if (norma == "NBR-6118")
        return 210;
    if (norma == "CEB/90")
        return 200;
    return std::nullopt;
}

std::optional<int> Materiais::fykEstribos() const { return fykDaClasse(acoEstribos); }
std::optional<int> Materiais::fykDemais() const { return fykDaClasse(acoDemais); }
std::optional<int> Materiais::Es() const { return esDaNorma(normaEs); }

Materiais leMateriais(ui::Application& app)
{
    Materiais m;
    m.EcsInicial = shared::programState().EcsInicial;
    // Without a registered Form0 only EcsInicial is filled in.
    if (!app.isRegistered("Form0"))
        return m;
    ui::Form& form0 = app.load("Form0");
    m.fck = textoDaLista(form0, "List1");
    m.acoEstribos = textoDaLista(form0, "List2");
    m.acoDemais = textoDaLista(form0, "List3");
    m.formulaEcs = textoDaLista(form0, "List4");
    m.normaEs = textoDaLista(form0, "List5");
    return m;
}

void copyMaterials(ui::Application& app, ui::TextBox& fck, ui::TextBox& fyk, ui::TextBox& es)
{
    const Materiais m = leMateriais(app);
    // Only a positive strength overwrites the box; otherwise it keeps the text it already showed.
    if (const double value = ui::val(m.fck); value > 0)
        fck.setText(ui::plainText(value));
    if (const auto value = m.fykDemais())
        fyk.setText(std::to_string(*value));
    if (const auto value = m.Es())
        es.setText(std::to_string(*value));
}

ui::Form* mostraJanela(ui::Application& app, std::string_view name)
{
    // An unregistered name gives nullptr and never reaches show, so a caller that goes on to use
    // the window must test the result.
    if (!app.isRegistered(name))
        return nullptr;
    return &app.show(name);
}

void fechaJanela(ui::Application& app, std::string_view name)
{
    app.unload(name);
}

bool fechaEscondendo(ui::Form& janela, int& cancel, int unloadMode)
{
    // Only the close box is turned into hiding. An unload in another mode goes through, so code
    // can still remove the window.
    if (unloadMode != ui::unloadMode::FormControlMenu)
        return false;
    cancel = 1;
    janela.hide();
    return true;
}

FormAjuda* mostraVisualizadorAjuda(ui::Application& app)
{
    ui::Form* f = mostraJanela(app, "FormAjuda");
    if (!f)
        return nullptr;
    const ui::ScreenMetrics& s = app.screen();
    // Leaves a gap of 1% of the window's own width at the right: 8000 wide on a 15360 screen gives
    // a left edge of 7280. Moving on each call also brings a displaced window back to its corner.
    f->move(s.width - 1.01 * f->width(), 0.01 * s.height);
    return dynamic_cast<FormAjuda*>(f);
}

void mostraAjuda(ui::Application& app, const std::string& documento)
{
    if (FormAjuda* ajuda = mostraVisualizadorAjuda(app))
        ajuda->carregaDocumento(documento);
}

void pedeRelatorio(ui::Application& app, const std::string& chave)
{
    ui::Form* f = mostraJanela(app, "FormImprimir");
    if (!f)
        return;
    // The report key is handed over as the text of the Text3 box; without such a box the window
    // still opens, but receives no key.
    if (ui::Control* c = f->control("Text3"))
        if (auto* box = c->as<ui::TextBox>())
            box->setText(chave);
}

void perguntaSaida(ui::Application& app)
{
    // The second button, No, is the default, so a stray Enter keeps the program running.
    const int resposta = app.msgBox("Deseja sair do programa?",
                                    ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2, "ZIRTA");
    if (resposta == ui::mb::Yes)
        mostraJanela(app, "FormSAIDA");
}

// ---------------------------------------------------------------------------------------------

ModuleWindow::ModuleWindow(ui::Application& app) : ui::Form(app)
{
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setCaption(" ZIRTA");

    Toolbar1.move(0, 0, 4800, kAlturaToolbar);
    // The first argument is the key that Toolbar1_ButtonClick compares, accents included, so a
    // change here needs the same change there.
    Toolbar1.addButton("Novo", "Iniciar novo módulo", "novo");
    Toolbar1.addButton("Início", "Reiniciar o programa", "inicio");
    Toolbar1.addButton("Abrir", "Ler dados de arquivo", "abrir");
    Toolbar1.addButton("Salvar", "Salvar dados em arquivo", "salvar");
    Toolbar1.addButton("Imprimir", "Imprimir relatório", "imprimir");
    Toolbar1.addButton("Ajuda", "Exibe a ajuda para esta janela", "ajuda");
    Toolbar1.addButton("Sair", "Sair do programa", "sair");
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
}

void ModuleWindow::Form_Load()
{
    mostraJanela(app(), "Form0b");
    centre();
    // The derived constructor has run by now, so clientWidth() reflects any size it set, unlike
    // the provisional 4800.
    Toolbar1.move(0, 0, clientWidth(), kAlturaToolbar);
    Toolbar1.button("Imprimir").setEnabled(false);
}

void ModuleWindow::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    (void)unloadMode;
    // Closed while "Novo" or "Início" is already closing the module: nothing more to do.
    if (fechando_)
        return;
    // Closing the window returns to Form0, by closeBoxOrder_ when one is set and by unloadOrder()
    // otherwise. cancel stays untouched, so this handler does not hold the window open.
    if (!closeBoxOrder_.empty())
        fechaModulo("Form0", closeBoxOrder_);
    else
        fechaModulo("Form0");
}

std::string ModuleWindow::reportKey() const
{
    return reportKey_.empty() ? name() : reportKey_;
}

std::string ModuleWindow::helpDocument() const
{
    if (!helpDocument_.empty())
        return helpDocument_;
    // "Form24d" -> "C:/zirta/ajuda/Ajuda24d.rtf"
    const std::string& n = name();
    // Searching from position 0 tests only the start of the name; one without the prefix is used
    // whole, so "Grade" would give "AjudaGrade.rtf".
    const std::string sufixo = n.rfind("Form", 0) == 0 ? n.substr(4) : n;
    return "C:/zirta/ajuda/Ajuda" + sufixo + ".rtf";
}

void ModuleWindow::setSubWindows(std::vector<std::string> names)
{
    subWindows_ = std::move(names);
    // Drops any custom order, so setUnloadOrder must be called after setSubWindows, not before.
    unloadOrder_.clear();
}

void ModuleWindow::setUnloadOrder(std::vector<std::string> names)
{
    unloadOrder_ = std::move(names);
}

std::vector<std::string> ModuleWindow::unloadOrder() const
{
    if (!unloadOrder_.empty())
        return unloadOrder_;
    // For "Form5" with sub-windows "A" and "B" this gives FormAjuda, A, B, Form5, Form0b: the
    // backdrop goes last.
    std::vector<std::string> order{"FormAjuda"};
    order.insert(order.end(), subWindows_.begin(), subWindows_.end());
    order.push_back(name());
    order.push_back("Form0b");
    return order;
}

bool ModuleWindow::inUse() const
{
    if (visible())
        return true;
    // Windows every module may show that belong to none of them.
    static constexpr std::string_view kComuns[] = {"Form0b", "FormAjuda", "FormAbrir", "FormSalvar"};
    // The windows come from unloadOrder(), so one left out of a custom order does not count as use
    // of the module.
    for (const std::string& janela : unloadOrder()) {
        if (janela == name() || std::find(std::begin(kComuns), std::end(kComuns), janela) != std::end(kComuns))
            continue;
        if (const ui::Form* f = app().find(janela); f && f->visible())
            return true;
    }
    return false;
}

void ModuleWindow::fechaModulo(std::string_view next) { fechaModulo(next, unloadOrder()); }

void ModuleWindow::fechaModulo(std::string_view next, const std::vector<std::string>& order)
{
    // Closing may be started from code outside any event: keep this window alive until the whole
    // closing order has run, since it unloads itself half-way through.
    ui::DispatchScope scope;
    // Set before the loop, because unloading this window would otherwise start the closing order
    // again from Form_QueryUnload.
    fechando_ = true;
    for (const std::string& janela : order) {
        if (janela == name())
            app().unload(*this); // inside our own closing this is the closing already under way
        else
            fechaJanela(app(), janela);
    }
    // Comes after the whole order, since the default one unloads Form0b, which FormAviso shows
    // again in its own load.
    mostraJanela(app(), next);
}

void ModuleWindow::Novo() { fechaModulo("Form0"); }

void ModuleWindow::Inicio()
{
    if (!inicioMostraForm0_) {
        fechaModulo("FormAviso");
        return;
    }
    // The closing handler of the window has shown the main window on the way; the start-up dialog
    // then opens over it (its load brings the backdrop back in front of the main window).
    ui::DispatchScope scope;
    // The scope above spans both calls, so this window is still alive when app() is used for the
    // second one.
    fechaModulo("Form0");
    mostraJanela(app(), "FormAviso");
}

void ModuleWindow::Imprimir()
{
    pedeRelatorio(app(), reportKey());
    setEnabled(false);
}

void ModuleWindow::Ajuda() { mostraAjuda(app(), helpDocument()); }

void ModuleWindow::Sair() { perguntaSaida(app()); }

void ModuleWindow::Toolbar1_ButtonClick(ui::ToolbarButton& button)
{
    const std::string& key = button.key();
    if (key == "Novo")
        Novo();
    else if (key == "Início")
        Inicio();
    else if (key == "Abrir")
        Abrir();
    else if (key == "Salvar")
        Salvar();
    else if (key == "Imprimir")
        Imprimir();
    else if (key == "Ajuda")
        Ajuda();
    else if (key == "Sair")
        Sair();
}

int showMessage(ui::Form& form, const shared::MessageBox& m)
{
    return form.app().msgBox(m.text, m.style, m.title);
}

void focusNamed(ui::Form& form, std::string_view name)
{
    // A message that names no field leaves the focus where it is, as does a name the form does not
    // have.
    if (name.empty())
        return;
    if (ui::Control* c = form.control(name))
        c->setFocus();
}

void showRefusal(ui::Form& form, const shared::MessageBox& m)
{
    // The message is answered first, so the focus lands in the named field once the box has
    // closed.
    showMessage(form, m);
    focusNamed(form, m.focus);
}

} // namespace zirta::app
