/*
 * Takes the calculated and provided steel areas and the bond zone of bars ending along a beam
 * span, and writes the straight and hooked anchorage lengths. The constructor completes the layout
 * begun by AnchorageWindow. A calculation gathers the input, checks it, computes, writes the two
 * result boxes and then enables printing, stopping at the first refusal.
 */
#include "beams/windows/Form36.h"

#include "beams/windows/Form7.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

using namespace designwindow;

Form36::Form36(ui::Application& app)
    : AnchorageWindow(app, "  ANCORAGEM AO LONGO DO VÃO DE UMA VIGA", 7680, 5460, 3000)
{
    setReportKey("Form36");
    setHelpDocument("C:/zirta/ajuda/Ajuda36.rtf");

    Frame4.move(3000, 960, 4440, 1200);
    Frame4.setCaption("Armaduras");
    fieldLabel(Label10, 120, 360, 2880, "Calculada: As,cal (cm2) =");
    inputBox(Text3, 3120, 330, 1080, 5, "3");
    fieldLabel(Label11, 120, 780, 2880, "Existente: Ase (cm2)=");
    inputBox(Text4, 3120, 750, 1080, 5, "");

    Frame5.move(3000, 2280, 4440, 1020);
    Frame5.setCaption("Localização das barras");
    Frame5.setToolTipText("Consulte a Ajuda");
    Option1.move(360, 300, 3600, 255);
    Option1.setCaption("Zona de boa aderência");
    Option2.move(360, 630, 3600, 255);
    Option2.setCaption("Zona de má aderência");
    for (ui::OptionButton* o : {&Option1, &Option2})
        o->setToolTipText("Consulte a Ajuda");

    Command1.setToolTipText("Calcular os comprimentos de ancoragem");
    Frame3.setCaption("Comprimentos de ancoragem");
    fieldLabel(Label6, 120, 330, 3000, "Reta: lb,nec (cm)=");
    fieldLabel(Label7, 120, 750, 3000, "Com gancho: lb,nec (cm)=");

    caixaDecimal(Text3);
    caixaDecimal(Text4);
    ordemTabulacao({&Text3, &Text4, &Option1, &Option2, &Command1});
}

void Form36::opcoesIniciais()
{
    Option1.setValue(true);
}

void Form36::calcula()
{
    EntradaAncoragemVao in;
    // The cast limits the assignment to the base part of in; what this window reads itself is set
    // after it.
    static_cast<EntradaAncoragem&>(in) = leEntradaComum();
    // Option2 is not read: poor bond is simply Option1 being off.
    in.boaAderencia = Option1.value();
    in.asCal = ui::val(Text3.text());
    in.ase = ui::val(Text4.text());
    if (paradas(verificaAncoragemVao(in)))
        return;
    const AncoragemVao r = calculaAncoragemVao(in);
    app::EscritaDeResultados escrita(*this);
    mostraComprimento(escrita, Text6, r.reta);
    mostraComprimento(escrita, Text7, r.gancho);
    // A refused write returns before printing is enabled.
    if (!escrita.grava(resultadosGrandesServico()))
        return;
    habilitaImprimir();
}

} // namespace zirta::beams
