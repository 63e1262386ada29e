#include "frames/windows/VariableColumnWindows.h"

#include "app/ResultStaging.h"
#include "frames/windows/FrameStiffnessWindowParts.h"
#include "frames/windows/PlaneFrameGrid.h"
#include "shared/BandSolverKit.h"
#include "shared/KeyFilters.h"
#include "toolkit/ClassicText.h"

namespace zirta::frames {

using namespace stiffnesswindow;

namespace {

void sketch(ui::Line& line, double x1, double y1, double x2, double y2)
{
    line.setPoints(x1, y1, x2, y2);
}

}  // namespace

Form31::Form31(ui::Application& app) : app::ModuleWindow(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setMaxButton(false);
    setClientSize(9240, 6780);
    setReportKey("Form31");
    setHelpDocument("C:/zirta/ajuda/Ajuda31.rtf");
    setSubWindows({"Form31b"});

    titleLabel(Label1, 9000, " RIGIDEZ EQUIVALENTE DE PILARES DE SEÇÃO VARIÁVEL");

    Frame1.move(120, 1020, 3000, 1200);
    Frame1.setCaption("Concreto");
    fieldLabel(Label2, 120, 330, 1380, "fck(MPa)=");
    inputBox(Text1, 1620, 300, 1095, 2, "20");
    fieldLabel(Label3, 120, 750, 1380, "Ecs(MPa)=");
    inputBox(Text2, 1620, 720, 1095, 5, "25757");

    Frame2.move(3240, 1020, 3480, 3720);
    Frame2.setCaption("Geometria do pilar");
    fieldLabel(Label4, 60, 330, 2400, "Número de segmentos: n=");
    inputBox(Text3, 2580, 300, 720, 3, "2");
    // The column: three segments narrowing upward on a hatched base.
    sketch(Line1, 1200, 3360, 1200, 2460);
    sketch(Line2, 1800, 3360, 1800, 2460);
    sketch(Line3, 1200, 2460, 1800, 2460);
    sketch(Line4, 1300, 2460, 1300, 1560);
    sketch(Line5, 1700, 2460, 1700, 1560);
    sketch(Line6, 1300, 1560, 1700, 1560);
    sketch(Line7, 1380, 1560, 1380, 900);
    sketch(Line8, 1620, 1560, 1620, 900);
    sketch(Line9, 900, 3360, 2100, 3360);
    Line6.setBorderStyle(3);
    Line7.setBorderStyle(3);
    Line8.setBorderStyle(3);
    sketchLabel(Label8, 1920, 2820, 300, "1");
    sketchLabel(Label9, 1920, 1920, 300, "2");
    sketchLabel(Label10, 1920, 1140, 300, "n");
    sketchLabel(Label11, 600, 2820, 480, "H1");
    sketchLabel(Label12, 600, 1920, 480, "H2");
    sketchLabel(Label13, 600, 1140, 480, "Hn");

    Frame3.move(120, 2400, 3000, 1200);
    Frame3.setCaption("Tipo de carregamento");
    Option1.move(240, 360, 2520, 315);
    Option1.setCaption("Carga concentrada");
    Option1.setValue(true);
    Option2.move(240, 720, 2520, 315);
    Option2.setCaption("Carga uniforme");

    Command8.move(6960, 1200, 2055, 495);
    Command8.setCaption("Entrar com dados");
    Command8.setToolTipText("Fornecer propriedades dos segmentos");
    Command3.move(6960, 2040, 2055, 495);
    Command3.setCaption("&CALCULAR");
    Command3.setToolTipText("Resolver o pilar de seção variável");
    setDefaultButton(&Command3);

    // The three results one under the other in boxes of one width: each is written to 15
    // significant digits (0.266666666666667 m2 for an area), which a box 2160 twips wide shows whole.
    Frame4.move(120, 4860, 9000, 1800);
    Frame4.setCaption("RESPOSTA");
    fieldLabel(Label5, 120, 330, 2760, "Rigidez equivalente (kNm2)=");
    resultBox(Text11, 3000, 300, 2160);
    fieldLabel(Label6, 120, 750, 2760, "Inércia equivalente (m4)=");
    resultBox(Text12, 3000, 720, 2160);
    fieldLabel(Label7, 120, 1170, 2760, "Área equivalente (m2)=");
    resultBox(Text4, 3000, 1140, 2160);
    // Written in full: the unrounded modulus of the start-up choices (typing keeps the box's 5
    // characters) and the three results in their 15 significant digits.
    for (ui::TextBox* t : {&Text2, &Text11, &Text12, &Text4})
        t->setWrittenInFull(true);

    Command8.Click = [this] { Command8_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Text1.KeyPress = [this](int& k) { app::filterKey(this->app(), k, shared::FiltraDecimal); };
    Text2.KeyPress = [this](int& k) { app::filterKey(this->app(), k, shared::FiltraDecimal); };
    app::caixaDeContagem(Text3);

    // Tab goes in reading order: the left column (concrete, the load), the column's geometry, the
    // buttons on the right, the results below.
    setTabOrder({&Text1, &Text2, &Option1, &Option2, &Text3, &Command8, &Command3, &Text11, &Text12, &Text4});
}

void Form31::Form_Load()
{
    ModuleWindow::Form_Load();
    // The segment grid is loaded hidden with its heading row only.
    if (app().isRegistered("Form31b"))
        if (auto* b = dynamic_cast<Form31b*>(&app().load("Form31b")))
            b->Grade1.setRows(1);
    const app::Materiais m = app::leMateriais(app());
    Text1.setText(ui::plainText(ui::val(m.fck)));
    // The start-up modulus with all its digits.
    Text2.setText(ui::plainText(m.EcsInicial));
    Command3.setEnabled(false);
}

void Form31::Command8_Click()
{
    app().hide("FormAjuda");
    const double fck = ui::val(Text1.text());
    const double ecs = ui::val(Text2.text());
    const int n = contagem(Text3.text());
    if (showStops(*this, stiffness::verificaDadosPilarVariavel(fck, ecs, n)))
        return;
    auto* b = app().isRegistered("Form31b") ? dynamic_cast<Form31b*>(&app().load("Form31b")) : nullptr;
    if (!b)
        return;
    setEnabled(false);
    app().show(*b);
    preparaGrade(b->Grade1, n);
    b->Grade1.setFocus();
}

stiffness::DadosPilarVariavel Form31::entrada()
{
    stiffness::DadosPilarVariavel d;
    d.ecs = ui::val(Text2.text());
    d.n = contagem(Text3.text());
    d.carga = Option1.value() ? stiffness::ModeloCarga::Concentrada : stiffness::ModeloCarga::Uniforme;
    if (auto* b = dynamic_cast<Form31b*>(app().find("Form31b"))) {
        for (int r = 1; r < b->Grade1.rows(); ++r) {
            d.alturas.push_back(ui::val(b->Grade1.textMatrix(r, 1)));
            d.areas.push_back(ui::val(b->Grade1.textMatrix(r, 2)));
            d.inercias.push_back(ui::val(b->Grade1.textMatrix(r, 3)));
        }
    }
    return d;
}

void Form31::Command3_Click()
{
    Text11.setText(" ");
    Text12.setText(" ");
    Text4.setText(" ");
    const stiffness::CalculoPilarVariavel r = stiffness::CalculaRigidezPilarVariavel(shared::bandSolverKit(), entrada());
    if (r.recusa) {
        showStops(*this, {*r.recusa});
        return;
    }
    // EIeq, Ieq and Aeq are written in full: beyond what a report line holds they are refused as too
    // large.
    app::EscritaDeResultados escrita(*this);
    escrita.caixa(Text11, app::textoPorExtenso(r.resultado.EIeq), app::Grandeza::Rigidez);
    escrita.caixa(Text12, app::textoPorExtenso(r.resultado.Ieq), app::Grandeza::Inercia);
    escrita.caixa(Text4, app::textoPorExtenso(r.resultado.Aeq), app::Grandeza::Inercia);
    if (!escrita.grava(stiffness::makeStiffnessMessage(stiffness::StiffnessCheck::ResultTooLarge)))
        return;
    Toolbar1.button("Imprimir").setEnabled(true);
}

Form31b::Form31b(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    // Left only through "&OK".
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(7200, 5250);

    Frame1.move(240, 180, 6720, 4080);
    Frame1.setCaption("Dados dos segmentos do pilar");
    Label2.move(240, 300, 6240, 255);
    Label2.setCaption("Utilize as setas do teclado para se deslocar dentro das grades");
    Label2.setAlignment(ui::Alignment::Center);
    Grade1.move(360, 660, 6000, 2760);
    Grade1.setFormatString("Segmento| Altura H (m) |  Área (cm2)  | Inércia (cm4)");
    Grade1.setFixedCols(1);
    // Clear (left) and repeat (right), as under every grid of the program.
    Command1.move(2760, 3480, 495, 495);
    gridwindow::botaoLinha(Command1, gridwindow::BotaoLinha::Limpar);
    Command5.move(3420, 3480, 495, 495);
    gridwindow::botaoLinha(Command5, gridwindow::BotaoLinha::Repetir);
    Command2.move(2880, 4500, 1455, 495);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo da rigidez");
    // No default button: Enter in the grid is refused by the decimal filter (a beep), not a way out.
    Grade1.setTabIndex(0);

    editaGrade(Grade1);
    Command5.Click = [this] { Command5_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void Form31b::Form_Load() { centre(); }

int Form31b::segmentos()
{
    ui::Form* f = app().find("Form31");
    auto* w = dynamic_cast<Form31*>(f);
    return w ? contagem(w->Text3.text()) : Grade1.rows() - 1;
}

void Form31b::Command5_Click() { repeteLinhaRigidez(Grade1, segmentos(), 3, true, true); }

void Form31b::Command1_Click() { limpaUltimaLinha(Grade1, segmentos(), 3, true); }

void Form31b::Command2_Click()
{
    if (auto* w = dynamic_cast<Form31*>(app().find("Form31"))) {
        w->setEnabled(true);
        hide();
        w->Command3.setEnabled(true);
    } else {
        hide();
    }
    cortaCelulas(Grade1);
}

}  // namespace zirta::frames
