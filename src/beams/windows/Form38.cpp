#include "beams/windows/Form38.h"

#include "beams/windows/Form7.h"
#include "toolkit/ClassicText.h"

namespace zirta::beams {

using namespace designwindow;

Form38::Form38(ui::Application& app)
    : AnchorageWindow(app, "  EMENDAS DAS BARRAS DA ARMADURA", 9240, 5460, 3000)
{
    setReportKey("Form38");
    setHelpDocument("C:/zirta/ajuda/Ajuda38.rtf");

    Frame4.move(3000, 960, 2640, 1020);
    Frame4.setCaption("Solicitação");
    Option3.move(360, 300, 2040, 255);
    Option3.setCaption("Tração");
    Option4.move(360, 630, 2040, 255);
    Option4.setCaption("Compressão");

    Frame6.move(3000, 2100, 2640, 1020);
    Frame6.setCaption("Localização das barras");
    Option1.move(240, 300, 2280, 255);
    Option1.setCaption("Zona de boa aderência");
    Option2.move(240, 630, 2280, 255);
    Option2.setCaption("Zona de má aderência");

    Frame5.move(5760, 960, 3360, 1500);
    Frame5.setCaption("Emendas na mesma seção");
    fieldLabel(Label12, 60, 360, 1740, "% barras emendadas:");
    List3.move(1920, 300, 1260, 1110);
    for (std::string_view item : kPorcentagensEmenda)
        List3.addItem(std::string(item));

    Frame7.move(5760, 2580, 3360, 1200);
    Frame7.setCaption("Armaduras");
    fieldLabel(Label10, 120, 360, 2160, "Calculada: As,cal (cm2) =");
    inputBox(Text3, 2340, 330, 900, 5, "3");
    fieldLabel(Label11, 120, 780, 2160, "Existente: Ase (cm2)=");
    inputBox(Text4, 2340, 750, 900, 5, "");

    Command1.move(3000 + (2640 - 1575) / 2, 3360);
    Command1.setToolTipText("Calcular os comprimentos das emendas por traspasse");
    Frame3.setWidth(6120);
    Frame3.setCaption("Comprimento da emenda");
    fieldLabel(Label6, 120, 330, 3000, "Extremidade reta: lo (cm)=");
    fieldLabel(Label7, 120, 750, 3000, "Extremidade com gancho: lo (cm)=");

    caixaDecimal(Text3);
    caixaDecimal(Text4);
    // Reading order: the middle column (the stress, the bond zone, "&CALCULAR"), then the right one
    // (the share of bars spliced, the areas); Tab enters each option group once.
    ordemTabulacao({&Option3, &Option4, &Option1, &Option2, &Command1, &List3, &Text3, &Text4});
}

void Form38::opcoesIniciais()
{
    Option1.setValue(true);
    Option3.setValue(true);
}

void Form38::calcula()
{
    EntradaEmenda in;
    static_cast<EntradaAncoragem&>(in) = leEntradaComum();
    in.tracao = Option3.value();
    // The share is read in tension only: in compression the list is neither read nor required.
    if (in.tracao) {
        PorcentagemEmendas = List3.text();
        in.porcentagem = PorcentagemEmendas;
    }
    in.boaAderencia = Option1.value();
    in.asCal = ui::val(Text3.text());
    in.ase = ui::val(Text4.text());
    if (paradas(verificaEmenda(in)))
        return;
    const EmendaTraspasse r = calculaEmenda(in);
    app::EscritaDeResultados escrita(*this);
    mostraComprimento(escrita, Text6, r.reta);
    // In compression the hooked box keeps the blank written at the start.
    if (in.tracao)
        mostraComprimento(escrita, Text7, r.gancho);
    if (!escrita.grava(resultadosGrandesServico()))
        return;
    habilitaImprimir();
}

} // namespace zirta::beams
