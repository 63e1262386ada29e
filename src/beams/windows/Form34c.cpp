#include "beams/windows/Form34c.h"

#include <string>

#include "app/ModuleWindow.h"
#include "beams/core/ContinuousBeam.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include "beams/windows/ContinuousBeamGrids.h"
#include "beams/windows/Form34.h"
#include "beams/windows/Form34c2.h"
#include "shared/KeyFilters.h"

namespace zirta::beams {

Form34c::Form34c(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setClientSize(10080, 6360);

    Frame1.move(120, 120, 4080, 2880);
    Frame1.setCaption("Cargas nodais");
    Grade1.move(120, 300, 3840, 2460);
    Grade1.setFormatString("Nó | Força (kN) | Momento (kNm) ");
    Grade1.setToolTipText("Entre com as forças e momentos aplicados diretamente nos nós (extremidades das barras)");

    Frame2.move(4320, 120, 5640, 2880);
    Frame2.setCaption("Cargas nas barras");
    Grade2.move(120, 300, 5400, 2460);
    Grade2.setFormatString("Vão |  a (m)  |  Força (kN) | Momento (kNm)");
    Grade2.setToolTipText("Entre com as cargas concentradas e momentos aplicados nas barras");

    Frame3.move(4320, 3120, 5640, 2520);
    Frame3.setCaption("Cargas uniformes");
    Grade3.move(120, 300, 5400, 2100);
    Grade3.setFormatString(" Vão |   b (m)   |   c (m)   |  p (kN/m)   ");
    Grade3.setToolTipText("Entre com as cargas distribuídas nas barras");

    for (ui::Grid* g : {&Grade1, &Grade2, &Grade3}) {
        g->setFixedCols(0);
        for (int c = 0; c < g->cols(); ++c)
            g->setColWidth(c, c == 0 ? 780 : 1500);
        gradesviga::ligaEdicao(*g, shared::FiltraDecimalComSinal);
    }

    Frame4.move(120, 3120, 4080, 1020);
    Frame4.setCaption("Convenção para o carregamento");
    Label1.move(120, 330, 3840, 255);
    Label1.setCaption("Forças positivas: dirigidas para baixo ");
    Label2.move(120, 630, 3840, 255);
    Label2.setCaption("Momentos positivos: sentido horário");
    Label3.move(120, 4320, 4080, 495);
    Label3.setCaption("Utilize as setas do teclado para se deslocar dentro das grades");
    Label3.setWordWrap(true);

    Command1.move(120, 5040, 1920, 495);
    Command1.setCaption("Ver carregamento");
    Command1.setToolTipText("Ver o desenho da viga com as cargas");
    Command2.move(2280, 5040, 1920, 495);
    Command2.setCaption("&OK");
    Command2.setToolTipText("Volta para o cálculo da viga");

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void Form34c::Form_Load() { centre(); }

void Form34c::LimitaTextosGrades()
{
    for (ui::Grid* g : {&Grade1, &Grade2, &Grade3})
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 1; c < g->cols(); ++c)
                gradesviga::corta(*g, r, c, 10);
}

void Form34c::Command1_Click()
{
    LimitaTextosGrades();
    Form34& principal = app().form<Form34>();
    const ContinuousBeamSnapshot s = principal.leDados();
    if (const auto recusa = VerificaCarregamento(s)) {
        app().msgBox(recusa->text, 48, std::string("ZIRTA"));
        if (ui::Control* c = control(recusa->focus)) {
            if (auto* g = dynamic_cast<ui::Grid*>(c))
                gradesviga::focaCelula(*g, recusa->row, recusa->col);
            else
                c->setFocus();
        }
        return;
    }
    auto& desenho = static_cast<Form34c2&>(app().show("Form34c2"));
    DesenhaCarregamento(desenho.Picture1.canvas(), s, FormaValor::Texto);
}

void Form34c::Command2_Click()
{
    app::mostraJanela(app(), "Form0b");
    hide();
    Form34& principal = app().form<Form34>();
    principal.show();
    principal.Command3.setEnabled(true);
    principal.Command12.setEnabled(true);
}

} // namespace zirta::beams
