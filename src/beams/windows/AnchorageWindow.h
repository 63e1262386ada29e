#pragma once
// The frame shared by the three bar-detailing windows (anchorage along the span, anchorage at an end
// support, lap splices): concrete and steel strengths, bar surface and diameter, the calculate button
// and the two length boxes. Each window adds its own inputs and its own rules.

#include <initializer_list>
#include <string>

#include "app/ModuleWindow.h"
#include "app/ResultStaging.h"
#include "beams/core/Anchorage.h"
#include "beams/core/Messages.h"
#include "toolkit/Toolkit.h"

namespace zirta::beams {

class AnchorageWindow : public app::ModuleWindow {
public:
    ui::Label Label1{*this, "Label1"};  // title

    ui::Frame Frame1{*this, "Frame1"};  // "Concreto"
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text1{Frame1, "Text1"};  // fck, MPa

    ui::Frame Frame2{*this, "Frame2"};  // "Aço"
    ui::Label Label3{Frame2, "Label3"};
    ui::TextBox Text2{Frame2, "Text2"};  // fyk, MPa
    ui::Label Label4{Frame2, "Label4"};
    ui::ListBox List1{Frame2, "List1"};  // bar surface
    ui::Label Label5{Frame2, "Label5"};
    ui::ListBox List2{Frame2, "List2"};  // bar diameter, mm

    ui::CommandButton Command1{*this, "Command1"};  // "&CALCULAR"

    ui::Frame Frame3{*this, "Frame3"};  // the two lengths
    ui::Label Label6{Frame3, "Label6"};
    ui::TextBox Text6{Frame3, "Text6"};  // straight bar end, cm
    ui::Label Label7{Frame3, "Label7"};
    ui::TextBox Text7{Frame3, "Text7"};  // hooked bar end, cm

    // Text of the bar surface chosen in List1, set by each calculation before it is used.
    std::string TipoAco;

    void Form_Load() override;
    void Command1_Click();

protected:
    // `width` x `height` is the client size; the common controls sit in the left column and the
    // calculate button and the results at the bottom right, from `rightLeft` on.
    AnchorageWindow(ui::Application& app, const char* title, double width, double height, double rightLeft);

    // Options the window selects as it opens (after the material values).
    virtual void opcoesIniciais() {}
    // Reads the window's boxes, runs its checks and, when none ends the calculation, writes the two
    // lengths. Text6 and Text7 hold " " when it is called.
    virtual void calcula() = 0;

    // The common inputs as the boxes and lists hold them; sets TipoAco.
    EntradaAncoragem leEntradaComum();
    // Shows the stops in order; true when one of them ends the calculation.
    bool paradas(const CheckList& checks);
    // Stages a length (cm) for a result box, as whole centimetres.
    static void mostraComprimento(app::EscritaDeResultados& escrita, ui::TextBox& box, double comprimento);
    // After a successful calculation: "Imprimir" enabled (nothing disables it again).
    void habilitaImprimir();
    // The input boxes that filter their keys as decimals, in tab order after the common ones.
    void caixaDecimal(ui::TextBox& box);
    // Puts the controls in this tab order (reading order), after the common inputs.
    void ordemTabulacao(std::initializer_list<ui::Control*> controls);
};

} // namespace zirta::beams
