#pragma once
// One way to write a window's results. A calculation stages what it writes, in order: each result
// text with the place it will stand in (a box, or a column of a grid) and the quantity it shows,
// the drawings it puts on pictures, and the other changes of the writing (the rows of a grid, a
// list, a frame shown). Then `grava` measures every text where it will stand and every drawing on a
// throw-away canvas like its picture, and either writes all of it in the order staged, or writes
// none of it and refuses with the module's "too large" message, before anything changes:
//
//     app::EscritaDeResultados escrita(*this);
//     auto& e = escrita.janela<Form33e>("Form33e");       // loaded for the measure if need be
//     escrita.caixa(e.Text1, ui::ArredondaResultado(gz), app::Grandeza::Medida);
//     escrita.celula(e.Grade4, 1, 1, ui::ArredondaResultado(n), app::Grandeza::EsforcoPortico);
//     if (!escrita.grava(makePlaneFrameMessage(PlaneFrameCheck::ResultTooLarge)))
//         return;                                           // nothing written, nothing changed
//
// A window writes its results through it alone, so that the places measured are the places
// written; a drawing button too stages its drawing (and the showing of its window) and refuses
// through `grava`. Every staging ends in `grava` (or `gravaSeCouber`): one left without it, by a
// path that returns between the staging and the writing, would write nothing and refuse nothing,
// and is a fault of the program its destructor reports. A text stands whole:
//  - in a grid cell when its ink and 3 pixels each side fit the column's width;
//  - in a one-line box when its ink and 4 pixels each side (frame and margin) fit the box, and its
//    characters its MaxLength (a box cuts a longer program text, which then shows another number);
//  - in a box written in full (ui::TextBox::writtenInFull: it scrolls, its caret and selection
//    reach the whole text) when it has at most kCaracteresPorExtenso characters, the room a report
//    line leaves the value it prints; a text the user typed, echoed (Grandeza::Eco), always.
// Elsewhere a text that does not stand whole would be elided on screen, printed past the page's
// edge by the report (which prints the boxes and cells as they stand), and show another number.

#include "shared/Messages.h"
#include "toolkit/Toolkit.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::app {

// The quantity a result shows: its place must hold the widest text that quantity takes in a real
// structure (docs/decisions.md, "Result widths").
enum class Grandeza {
    Esforco,        // forces (kN) and moments (kNm) of a member, a bracing panel or a slab's column
    EsforcoPortico, // forces (kN) and moments (kNm) of a multi-storey plane frame
    Laje,           // slab moments (kNm/m) and reactions (kN/m); deflections and crack widths (mm)
    Medida,         // two decimals below 1000: areas, depths, eccentricities, stresses, coefficients
    Deslocamento,   // horizontal displacements of a frame (cm), three decimals
    Contagem,       // whole numbers: levels, lines, spans, bars, legs, spacings in whole cm
    Comprimento,    // anchorage and lap lengths, whole cm
    Diametro,       // bar diameters (mm)
    Rigidez,        // equivalent stiffness (kNm2), written in full
    Inercia,        // equivalent inertia (m4) or area (m2), written in full
    CargaTotal,     // the sum of the typed vertical loads of a frame (kN), written in full
    Eco,            // a text the user typed, echoed as typed: the user's own, never refused
    Texto,          // a caption of the program's own in a result place ("Não há", "máximo")
};

// Characters a text written in full may have: the room a report line leaves the value it prints
// after its caption ("Força vertical total atribuída ao pórtico= ... kN"). A value written with its
// 15 significant digits takes more only beyond 1E+39, or below 1E-23.
inline constexpr int kCaracteresPorExtenso = 40;

// The text of a result written in full: its plain digits (15 significant). A value so small that
// they would take more than kCaracteresPorExtenso characters (an equivalent inertia of 1E-30 m4)
// is written with the display rounding, as the program writes every other small result ("0"); a
// value so large is written in full and refused by the writing as too large.
std::string textoPorExtenso(double x);

// A place a result is written in, as the writing measures it. The observer of the writing also
// sees each picture a drawing is tried on, with no text (its trial, not `cabe`, measures it).
struct LugarResultado {
    const ui::Control* controle = nullptr; // a TextBox, a Grid, or the PictureBox of a drawing
    int coluna = -1;                       // the grid's column; -1 for a box
    Grandeza grandeza = Grandeza::Texto;
    std::string texto;                     // the text staged for it
};

// Whether `texto` stands whole in the place (the rules above).
bool cabe(const LugarResultado& lugar, std::string_view texto);

// A window that a trial needs: loaded for the trial when it is not, and unloaded again at the end
// of the trial unless kept, the windows on show then restored as they stood (its loading may show
// the backdrop over the module window or hide the help viewer).
class JanelaEmEnsaio {
public:
    JanelaEmEnsaio(ui::Application& app, std::string_view nome);
    ~JanelaEmEnsaio();
    JanelaEmEnsaio(const JanelaEmEnsaio&) = delete;
    JanelaEmEnsaio& operator=(const JanelaEmEnsaio&) = delete;

    // The window; nullptr when the program has no such window.
    ui::Form* janela() const { return janela_; }
    // The window stays loaded after the trial.
    void mantem() { mantida_ = true; }

private:
    ui::Application& app_;
    std::string nome_;
    ui::Form* janela_ = nullptr;
    bool carregadaAntes_ = false;
    bool mantida_ = false;
    std::vector<std::string> antes_; // the windows on show before, back to front
};

class EscritaDeResultados {
public:
    // The writing of the results of a calculation of `modulo`, the window whose refusal it shows.
    explicit EscritaDeResultados(ui::Form& modulo);
    // Throws std::logic_error when the staging was left without `grava` or `gravaSeCouber` (unless
    // an exception is already on its way out).
    ~EscritaDeResultados() noexcept(false);
    EscritaDeResultados(const EscritaDeResultados&) = delete;
    EscritaDeResultados& operator=(const EscritaDeResultados&) = delete;

    // A window of the module that receives results: loaded now, for the measure, when it is not;
    // unloaded again when the results are refused. nullptr when the program has no such window.
    ui::Form* janela(std::string_view nome);
    // The same window as the type that writes into it. A name that is not registered, or a window
    // of another type, is a fault of the program: std::logic_error naming the window.
    template <class F>
    F& janela(std::string_view nome)
    {
        F* j = dynamic_cast<F*>(janela(nome));
        if (!j)
            janelaInvalida(nome);
        return *j;
    }

    // The result `texto` written into `caixa`.
    void caixa(ui::TextBox& caixa, std::string texto, Grandeza grandeza);
    // The result `texto` written into row `linha`, column `coluna` of `grade`.
    void celula(ui::Grid& grade, int linha, int coluna, std::string texto, Grandeza grandeza);
    // How a drawing's values must stand for it to be written: whole on the picture; or whole and
    // over none of the drawing's marks (`ui::marksUnderValues`), for values printed in a column of
    // their own beside the drawing (a map's legend), where a value too wide for its column reaches
    // over the drawing rather than moving clear of it.
    enum class Valores { Inteiros, ForaDoDesenho };
    // A drawing on `figura`: tried on a throw-away canvas like the picture's, drawn on the picture
    // when the writing goes ahead.
    void desenho(ui::PictureBox& figura, std::function<void(ui::Canvas&)> desenha, Valores valores = Valores::Inteiros);
    // A drawing that the window draws later by its own button, tried now on a throw-away canvas:
    // results that its labels cannot hold are refused with the rest.
    void ensaio(ui::PictureBox& figura, std::function<void(ui::Canvas&)> desenha);
    // The same for one drawing on two pictures (the moment and shear diagrams of a beam).
    using DesenhoDuplo = std::function<void(ui::Canvas&, ui::Canvas&)>;
    void desenho(ui::PictureBox& primeira, ui::PictureBox& segunda, DesenhoDuplo desenha);
    void ensaio(ui::PictureBox& primeira, ui::PictureBox& segunda, DesenhoDuplo desenha);
    // Any other change of the writing, at its place in the order (the rows of a grid, a list, a
    // frame or a window shown, a message shown between the results).
    void acao(std::function<void()> faz);

    // Writes everything in the order staged and returns true when everything stands whole; else
    // writes nothing, unloads the windows loaded for the measure, shows `recusa` on the module (the
    // focus where it says) and returns false. The staging is spent either way.
    bool grava(const shared::MessageBox& recusa);
    // The same without a refusal of its own: writes everything when everything stands whole, else
    // nothing, and shows nothing (a message of the calculation follows; the solid slab's area
    // shown at its spacing question only when it stands whole).
    bool gravaSeCouber();

    // For tests: called with every place of a text and every picture of a drawing each writing
    // measures, at `grava` or `gravaSeCouber`.
    using Observador = std::function<void(const LugarResultado&)>;
    static void observa(Observador observador);

private:
    struct Passo;
    // Whether every staged text and drawing stands whole.
    bool cabem() const;
    void escreve();
    bool gasta();
    // Drops what is staged and the windows loaded for the measure alone.
    void solta();
    [[noreturn]] void janelaInvalida(std::string_view nome) const;

    ui::Form& modulo_;
    std::vector<std::unique_ptr<JanelaEmEnsaio>> janelas_;
    std::vector<Passo> passos_;
    bool pendente_ = true;   // staged, or made, and not yet written or refused
    int excecoesAoCriar_ = 0; // std::uncaught_exceptions() at construction
};

} // namespace zirta::app
