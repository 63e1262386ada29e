// Reports of the two bar arrangements (keys "Form8b" and "Form10c"): two fixed pages, the second
// with the drawing of the section painted into the page.
#include "beams/reports/DetalhamentoReports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form8TestSupport.h"
#include "beams/windows/Form10c.h"
#include "beams/windows/Form8.h"
#include "beams/windows/Form8b.h"
#include "report/FormImprimir.h"

namespace zirta::beams {
namespace {

using testing::ArrangementProgram;
using testing::expectGolden;

struct ArrangementReport : ArrangementProgram {
    // The T section as the design window opens, Beta 0.95, class 1, Mk 54.
    void arrangeT() { arrangeTSection("0.95"); }
    report::FormImprimir& preview(const std::string& result)
    {
        EXPECT_TRUE(d.click(result + ".Command2"));
        return report::testing::previewTitled(app, d, "Viga V1");
    }
    const ui::Canvas& page() { return app.form<report::FormImprimir>().Picture1.canvas(); }
};

// Page 1: the header, the design data and the detailing choices, "... Continua" at its fixed place.
// Page 2: the final solution and the drawing, painted at its own size at the margin.
TEST_F(ArrangementReport, RectangularPages)
{
    arrangeRectangular();
    report::FormImprimir& f = preview("Form8b");
    EXPECT_EQ(f.NumeroPaginas, 2);
    EXPECT_EQ(f.Text22.text(), "2");
    EXPECT_TRUE(f.Command5.enabled());
    EXPECT_TRUE(page().hasPrintedLine("Critério de ductilidade: Condição balanceada. xlim / d =  .617"));
    const ui::PrintedLine& last = page().printedLines().back();
    EXPECT_EQ(last.joined(), "... Continua");
    EXPECT_DOUBLE_EQ(last.x, 6500);
    EXPECT_DOUBLE_EQ(last.y, 7800);
    expectGolden("arrangement_rect/report_page1.txt", page().dumpPrintedLines());

    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    expectGolden("arrangement_rect/report_page2.txt", page().dumpPrintedLines());
    const ui::DrawOp& picture = page().ops().back();
    ASSERT_EQ(picture.type, ui::DrawOp::Type::Picture);
    EXPECT_DOUBLE_EQ(picture.x2, 5895);
    EXPECT_DOUBLE_EQ(picture.y2, 3015);
    EXPECT_DOUBLE_EQ(picture.x1, page().toTwipsX(report::FormImprimir::kMargem));
    // Painted where the line after the last blank line would start.
    EXPECT_DOUBLE_EQ(picture.y1, page().toTwipsY(page().printedLines().back().y + page().textHeight()));
    ASSERT_TRUE(picture.picture);
    EXPECT_EQ(ui::Canvas::dump(*picture.picture), app.form<Form8b>().Picture1.canvas().dump());
}

// Page 1 reads the design and arrangement windows as they stand: a list changed after "Ver seção"
// prints its new item; page 2 keeps the result window's values.
TEST_F(ArrangementReport, PagesReadTheWindowsAsTheyStand)
{
    arrangeRectangular();
    auto& w = app.form<Form8>();
    w.List6.setListIndex(w.List6.findItem("7"));
    preview("Form8b");
    EXPECT_TRUE(page().hasPrintedLine("Diâmetro máximo dos agregados = 19 mm\tEspaço livre para o vibrador = 7 cm"));
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    EXPECT_TRUE(page().hasPrintedLine("Altura útil correta = 44.4 cm     Distância d' correta = 3.4 cm"));
    // Back to page 1: the routine runs again, and reads the list again.
    w.List6.setListIndex(w.List6.findItem("8"));
    ASSERT_TRUE(d.click("FormImprimir.Command4"));
    EXPECT_TRUE(page().hasPrintedLine("Diâmetro máximo dos agregados = 19 mm\tEspaço livre para o vibrador = 8 cm"));
    EXPECT_TRUE(page().hasPrintedLine("... Continua"));
}

TEST_F(ArrangementReport, TSectionPages)
{
    arrangeT();
    report::FormImprimir& f = preview("Form10c");
    EXPECT_EQ(f.NumeroPaginas, 2);
    EXPECT_TRUE(page().hasPrintedLine("Coeficiente de redistribuição de momentos: Beta =  .95"));
    EXPECT_TRUE(page().hasPrintedLine("Largura da mesa bf= 60 cm\tEspessura da mesa hf= 9 cm"));
    expectGolden("arrangement_tee/report_page1.txt", page().dumpPrintedLines());
    ASSERT_TRUE(d.click("FormImprimir.Command5"));
    expectGolden("arrangement_tee/report_page2.txt", page().dumpPrintedLines());
    const ui::DrawOp& picture = page().ops().back();
    ASSERT_EQ(picture.type, ui::DrawOp::Type::Picture);
    EXPECT_EQ(ui::Canvas::dump(*picture.picture), app.form<Form10c>().Picture1.canvas().dump());
}

// Printing runs the routine for both pages into one document that holds the drawing; "... Continua"
// belongs to the preview only.
TEST_F(ArrangementReport, PrintedDocumentHoldsBothPagesAndTheDrawing)
{
    arrangeT();
    ASSERT_TRUE(d.click("Form10c.Command2"));
    ASSERT_TRUE(d.click("FormImprimir.Command2"));
    ASSERT_NE(app.keptPrints(), nullptr);
    ASSERT_EQ(app.keptPrints()->documents().size(), 1u);
    const ui::PrintDocument& doc = app.keptPrints()->documents()[0];
    int pictures = 0;
    bool continua = false;
    bool solution = false;
    for (const auto& p : doc.pages)
        for (const ui::DrawOp& op : p->ops) {
            if (op.type == ui::DrawOp::Type::Picture)
                ++pictures;
            if (op.type == ui::DrawOp::Type::Text && op.text == "... Continua")
                continua = true;
            if (op.type == ui::DrawOp::Type::Text && op.text == "SOLUÇÃO FINAL:")
                solution = true;
        }
    EXPECT_EQ(pictures, 1);
    EXPECT_FALSE(continua);
    EXPECT_TRUE(solution);
}

} // namespace
} // namespace zirta::beams
