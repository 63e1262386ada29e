#include "columns/windows/InteractionDiagramWindow.h"

namespace zirta::columns {

namespace {
// The classic sans-serif face at its designer size, 8.25 points, at which the 48 characters of the
// title fit the chart's 4815 twips; the title bold, the axis titles plain.
const ui::Font kFonteTitulo{.name = "MS Sans Serif", .size = 8.25, .bold = true};
const ui::Font kFonteEixo{.name = "MS Sans Serif", .size = 8.25};
} // namespace

Form13c::Form13c(ui::Application& app) : ui::Form(app)
{
    setCaption(" ZIRTA");
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setClientSize(6465, 6465);
    MSChart1.move(825, 825, 4815, 4815);
    MSChart1.setTitle("Diagrama de interação na flexo-compressão normal");
    MSChart1.setAxisTitle(ui::ChartAxisId::X, "Esforço normal de cálculo (kN)");
    MSChart1.setAxisTitle(ui::ChartAxisId::Y, "Momento fletor de cálculo (kNm)");
    MSChart1.setTitleFont(kFonteTitulo);
    MSChart1.setAxisTitleFont(ui::ChartAxisId::X, kFonteEixo);
    MSChart1.setAxisTitleFont(ui::ChartAxisId::Y, kFonteEixo);
}

void Form13c::Form_Load()
{
    app().hide("FormAjuda");
    centre();
}

void MostraDiagramaInteracao(ui::Application& app, const DiagramaInteracao& d)
{
    auto& w = dynamic_cast<Form13c&>(app.show("Form13c"));
    ui::Chart& c = w.MSChart1;
    c.setAxisRange(ui::ChartAxisId::X, d.eixoNMin(), d.eixoNMax());
    c.setAxisRange(ui::ChartAxisId::Y, d.eixoMMin(), d.eixoMMax());
    c.setAxisScale(ui::ChartAxisId::X, ui::ChartScale::Linear);
    c.setAxisScale(ui::ChartAxisId::Y, ui::ChartScale::Linear);
    c.setUniformAxis(false);
    c.setData(d.linhas());
}

} // namespace zirta::columns
