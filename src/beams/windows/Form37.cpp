#include "beams/windows/Form37.h"

#include "beams/windows/Form7.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

using namespace designwindow;

Form37::Form37(ui::Application& app)
    : AnchorageWindow(app, " ANCORAGEM EM APOIOS DE EXTREMIDADE", 10320, 5460, 3000)
{
    setReportKey("Form37");
    setHelpDocument("C:/zirta/ajuda/Ajuda37.rtf");

    Frame4.move(3000, 960, 4440, 780);
    Frame4.setCaption("Armadura no apoio");
    fieldLabel(Label10, 120, 360, 2880, "Armadura existente:  Ase(cm2)=");
    inputBox(Text3, 3120, 330, 1080, 5, "3");

    Frame5.move(3000, 1860, 4440, 780);
    Frame5.setCaption("Esforço cortante de cálculo");
    fieldLabel(Label11, 120, 360, 2880, "Reação de apoio de cálculo: Vd(kN)=");
    inputBox(Text5, 3120, 330, 1080, 5, "");

    Command1.setToolTipText("Calcular os comprimentos de ancoragem");
    Frame3.setCaption("Comprimentos de ancoragem");
    fieldLabel(Label6, 120, 330, 3000, "Reta: lb,nec (cm)=");
    fieldLabel(Label7, 120, 750, 3000, "Com gancho: lb,nec (cm)=");

    // The sketch, in twips of the frame.
    Frame6.move(7560, 960, 2640, 4380);
    Frame6.setCaption("Apoio");
    Shape1.setShape(ui::Shape::Rectangle);
    Shape1.move(240, 1080, 1680, 1200);   // beam end, top at 1080, bottom at 2280
    Shape2.setShape(ui::Shape::Rectangle);
    Shape2.move(240, 2280, 720, 1080);    // support under the beam end
    sketchLine(Line1, 1920, 2100, 420, 2100);  // bottom bars
    sketchLine(Line2, 420, 2100, 420, 1380);   // bent up at the end
    for (ui::Line* l : {&Line1, &Line2}) {
        l->setBorderWidth(3);
        l->setBorderColor(ui::colors::red);
    }
    sketchLine(Line3, 600, 4200, 600, 3480);   // reaction, pointing up
    sketchLine(Line4, 600, 3480, 510, 3660);
    sketchLine(Line5, 600, 3480, 690, 3660);
    sketchLine(Line6, 2220, 1080, 2220, 2100);  // d, from the top of the beam to the bars
    sketchLine(Line7, 2130, 1080, 2310, 1080);
    sketchLine(Line8, 2130, 2100, 2310, 2100);
    sketchLine(Line9, 1920, 2100, 2130, 2100, true);
    sketchLabel(Label12, 1080, 1800, 480, "Ase");
    sketchLabel(Label13, 780, 3720, 480, "Vd");
    sketchLabel(Label14, 2280, 1470, 240, "d");

    caixaDecimal(Text3);
    caixaDecimal(Text5);
    ordemTabulacao({&Text3, &Text5, &Command1});
}

void Form37::calcula()
{
    EntradaAncoragemApoio in;
    static_cast<EntradaAncoragem&>(in) = leEntradaComum();
    in.ase = ui::val(Text3.text());
    in.vd = ui::val(Text5.text());
    if (paradas(verificaAncoragemApoio(in)))
        return;
    const auto r = calculaAncoragemApoio(in);
    if (!r) {
        // The checks refuse the same steel area first; kept as the core's own guard.
        showRefusal(*this, r.refusal());
        return;
    }
    app::EscritaDeResultados escrita(*this);
    mostraComprimento(escrita, Text6, r->reta);
    mostraComprimento(escrita, Text7, r->gancho);
    if (!escrita.grava(resultadosGrandesServico()))
        return;
    habilitaImprimir();
}

} // namespace zirta::beams
