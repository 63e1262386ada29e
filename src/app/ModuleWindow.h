#pragma once
// The conventions shared by the main window of every calculation module, written once:
//
//  - at load: the backdrop Form0b is shown, the window centres itself, the toolbar button
//    "Imprimir" is disabled (the first successful calculation enables it);
//  - the material choices of the start-up dialog are read from the main window's hidden lists
//    (leMateriais) and the concrete modulus from EcsInicial;
//  - the toolbar "Novo", "Início", "Abrir", "Salvar", "Imprimir", "Ajuda", "Sair";
//  - closing the window from its title bar does what "Novo" does; "Início" leaves the main window
//    hidden behind the start-up dialog unless the module asks otherwise (setInicioShowsMainWindow).
//
// A module window derives from ModuleWindow, declares its own controls after the toolbar, and
// calls ModuleWindow::Form_Load() first in its own Form_Load:
//
//     class Form5 : public app::ModuleWindow {
//     public:
//         explicit Form5(ui::Application& a) : app::ModuleWindow(a)
//         {
//             setClientSize(9000, 6000);
//             setSubWindows({"Form5b"});          // closed with the module, in this order
//         }
//         ui::TextBox Text1{*this, "Text1"};
//         void Form_Load() override
//         {
//             ModuleWindow::Form_Load();
//             const app::Materiais m = app::leMateriais(app());
//             if (auto fyk = m.fykEstribos()) Text2.setText(std::to_string(*fyk));
//         }
//     protected:
//         void Abrir() override;                   // "Abrir" (module data files)
//         void Salvar() override;                  // "Salvar"
//     };
//
// Other windows are reached by name only, so the module needs no header of the frame's windows.

#include "shared/Messages.h"
#include "toolkit/Toolkit.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::app {

class FormAjuda;

// ---------------------------------------------------------------------------------------------
// The material choices as the main window's hidden lists hold them (the selected item's text;
// "" when a list has no selection or the main window is not part of the program).
struct Materiais {
    std::string fck;         // Form0.List1: "20" ... "90" (MPa)
    std::string acoEstribos; // Form0.List2: "CA-50" or "CA-60" (stirrups and slab reinforcement)
    std::string acoDemais;   // Form0.List3: "CA-50" or "CA-60" (the other reinforcement)
    std::string formulaEcs;  // Form0.List4: "NBR-6118" or "CEB/90" (concrete secant modulus)
    std::string normaEs;     // Form0.List5: "NBR-6118" or "CEB/90" (steel modulus)
    double EcsInicial = 0;   // MPa, from the last confirmation of the start-up dialog

    // fyk in MPa of the steel classes: 500 for "CA-50", 600 for "CA-60", nothing otherwise.
    std::optional<int> fykEstribos() const;
    std::optional<int> fykDemais() const;
    // Es in GPa: 210 for "NBR-6118", 200 for "CEB/90", nothing otherwise.
    std::optional<int> Es() const;
};

// Reads the hidden lists of Form0 (touching Form0 loads it, as in the classic runtime).
Materiais leMateriais(ui::Application& app);

// 500 for "CA-50", 600 for "CA-60" (exact texts); nothing for any other text.
std::optional<int> fykDaClasse(std::string_view classe);
// 210 for "NBR-6118", 200 for "CEB/90" (exact texts); nothing for any other text.
std::optional<int> esDaNorma(std::string_view norma);

// Copies the start-up material choices into the fck, fyk and Es boxes of a module window: fck when
// its item reads above 0, fyk of the class of the main bars, Es of the chosen standard; each box
// keeps its form default when its choice gives no value.
void copyMaterials(ui::Application& app, ui::TextBox& fck, ui::TextBox& fyk, ui::TextBox& es);

// ---------------------------------------------------------------------------------------------
// Help viewer: shows FormAjuda and puts it at the top right of the screen (Left = screen width -
// 1.01 x its width, Top = 0.01 x screen height), also when the user had moved it. Returns it, or
// nullptr when the program has no such window.
FormAjuda* mostraVisualizadorAjuda(ui::Application& app);
// The same, then loads the document (a fixed name such as "C:/zirta/ajuda/Ajuda7.rtf", mapped
// into the data directory) in place of the one on show.
void mostraAjuda(ui::Application& app, const std::string& documento);

// The report window: shows FormImprimir and writes the report key into its hidden box Text3.
void pedeRelatorio(ui::Application& app, const std::string& chave);

// The exit question "Deseja sair do programa?" (Yes/No, No preselected); on Yes shows FormSAIDA.
void perguntaSaida(ui::Application& app);

// Shows a window by name when it is part of the program (registered); returns it or nullptr.
ui::Form* mostraJanela(ui::Application& app, std::string_view name);
// Unloads a window by name when it is loaded.
void fechaJanela(ui::Application& app, std::string_view name);

// The close box of a results window whose results the module still offers to print (its report is
// asked for from the module window's toolbar): called from the window's Form_QueryUnload, it cancels
// the unloading that the user's close box asked for and hides the window, as the window's own way
// back does. The window keeps the results of the last calculation for the report and whatever else
// reads them later; the next calculation writes over them and shows it again; the module's closing
// order ("Novo", "Início", the module window's close box, the exit) still unloads it. Returns true
// when the window was hidden (the close box), false for any other unloading, which goes on.
bool fechaEscondendo(ui::Form& janela, int& cancel, int unloadMode);

// ---------------------------------------------------------------------------------------------
// The one path by which every window shows the messages of the cores (shared/Messages.h), whatever
// their area: the box carries the message's text, style and title; the focus goes to the control the
// message names on `form` ("" or a name the form has not leaves it where it is).

// Shows the box and returns the answer; the focus is not moved.
int showMessage(ui::Form& form, const shared::MessageBox& m);
// Gives the focus to the control named `name` of `form`, when it can take it.
void focusNamed(ui::Form& form, std::string_view name);
// Shows a refusal (or a warning) and puts the focus where it says.
void showRefusal(ui::Form& form, const shared::MessageBox& m);
// Shows the stops of a calculate button in order (shared::walkStops), each on `form`, calling
// `before` ahead of each box when given. The stop that ends the calculation puts the focus where it
// says and is returned; nullptr when every question was answered so that the calculation goes on.
template <class M, class Before>
const M* showStops(ui::Form& form, const std::vector<M>& stops, Before&& before)
{
    const M* end = shared::walkStops(stops, [&](const M& m) {
        before(m);
        return showMessage(form, m);
    });
    if (end)
        focusNamed(form, end->focus);
    return end;
}
template <class M>
const M* showStops(ui::Form& form, const std::vector<M>& stops)
{
    return showStops(form, stops, [](const M&) {});
}
template <class Id, class Before>
const shared::Message<Id>* showStops(ui::Form& form, const shared::CheckList<Id>& checks, Before&& before)
{
    return showStops(form, checks.stops, before);
}
template <class Id>
const shared::Message<Id>* showStops(ui::Form& form, const shared::CheckList<Id>& checks)
{
    return showStops(form, checks.stops);
}

// Height of the module toolbar (twips); the module's controls start below it.
inline constexpr double kAlturaToolbar = 420;

// ---------------------------------------------------------------------------------------------
class ModuleWindow : public ui::Form {
public:
    explicit ModuleWindow(ui::Application& app);

    // The toolbar: buttons with the keys "Novo", "Início", "Abrir", "Salvar", "Imprimir",
    // "Ajuda", "Sair".
    ui::Toolbar Toolbar1{*this, "Toolbar1"};

    // Shows the backdrop, centres the window, docks the toolbar at the top and disables
    // "Imprimir". A module's own Form_Load calls this first.
    void Form_Load() override;
    // Closing the window (title bar, or code such as the exit window) does what "Novo" does.
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    // The report key written into FormImprimir.Text3 ("Form5"); the window's name unless set.
    std::string reportKey() const;
    // The help document of "Ajuda" ("C:/zirta/ajuda/Ajuda5.rtf" for Form5) unless set.
    std::string helpDocument() const;
    // The windows closed by "Novo", "Início" and closing, in order. Default: FormAjuda, the
    // sub-windows, the window itself, Form0b.
    std::vector<std::string> unloadOrder() const;
    // The module is in use: this window or one of the module's own windows (its data and result
    // windows, those of the closing order other than the frame's shared ones: the backdrop, the
    // help viewer, the open and save dialogs) is visible. A result window on show with the module
    // window hidden behind it is still the module in use.
    bool inUse() const;

    // The toolbar actions (also reachable from code).
    void Novo();
    void Inicio();
    void Imprimir();
    void Ajuda();
    void Sair();

protected:
    void setReportKey(std::string key) { reportKey_ = std::move(key); }
    void setHelpDocument(std::string path) { helpDocument_ = std::move(path); }
    // Data and result windows of the module, closed after FormAjuda and before the window.
    void setSubWindows(std::vector<std::string> names);
    // The whole closing order when it differs from the default (the window's own name stands
    // for the window itself).
    void setUnloadOrder(std::vector<std::string> names);
    // The closing order of the window's close box when it differs from that of "Novo" (a data
    // window that keeps its contents hidden across a close and reopen of the module).
    void setCloseBoxOrder(std::vector<std::string> names) { closeBoxOrder_ = std::move(names); }
    // For a module whose closing handler runs on every unloading of the window, "Início" included:
    // that handler shows the main window, so "Início" leaves it visible behind the start-up dialog
    // (which opens over it with the backdrop) instead of hidden.
    void setInicioShowsMainWindow(bool v) { inicioMostraForm0_ = v; }

    // "Abrir" and "Salvar": module data files; nothing unless the module overrides them.
    virtual void Abrir() {}
    virtual void Salvar() {}

    void Toolbar1_ButtonClick(ui::ToolbarButton& button);

private:
    // Closes the module's windows in order, then shows `next` ("Form0" or "FormAviso").
    void fechaModulo(std::string_view next);
    void fechaModulo(std::string_view next, const std::vector<std::string>& order);

    std::string reportKey_;
    std::string helpDocument_;
    std::vector<std::string> subWindows_;
    std::vector<std::string> unloadOrder_;
    std::vector<std::string> closeBoxOrder_;
    bool fechando_ = false;
    bool inicioMostraForm0_ = false;
};

} // namespace zirta::app
