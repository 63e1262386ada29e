// "Ver seção" and "Ver diagrama de interação": what the scenarios cannot see (the drawing's display
// list, the chart's axes and data, the windows' sizes and titles).
#include "columns/windows/ColumnSectionWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "columns/windows/InteractionDiagramWindow.h"
#include "columns/windows/SectionDrawingWindow.h"
#include "program/ProgramTest.h"
#include "toolkit/Driver.h"

namespace zirta::columns {
namespace {

struct DrawingAndDiagram : program::testing::ProgramTest {
    // The 20 x 40 rectangle of the examples, two layers of 3 bars, As 12.06 in the check window.
    void rectangle(const std::string& w, const std::string& grid)
    {
        app.show(w);
        set(w + ".Text1", "25");
        set(w + ".Text3", "210");
        set(w + ".Text4", "20");
        set(w + ".Text5", "40");
        set(w + ".Text6", "4");
        set(w + ".Text7", "2");
        ok(d.click(w + ".Command3"));
        ok(d.type(grid + ".Grade1", "3"));
        ok(d.key(grid + ".Grade1", "Down"));
        ok(d.type(grid + ".Grade1", "3"));
        if (grid == "Form13b")
            ok(d.type(grid + ".Text1", "12,06"));
        ok(d.click(grid + ".Command2"));
    }
};

TEST_F(DrawingAndDiagram, VerSecaoDrawsOutlineThenFilledBars)
{
    rectangle("Form12", "Form12b");
    ok(d.click("Form12.Command5"));
    EXPECT_EQ(d.uncheckedMessages(), 0);
    auto* w = app.find<Form12c>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(w->caption(), " ZIRTA ");
    const auto& ops = w->Picture1.canvas().ops();
    ASSERT_EQ(ops.size(), 7u);
    EXPECT_EQ(ops[0].type, ui::DrawOp::Type::Box);
    EXPECT_DOUBLE_EQ(ops[0].x1, 1827);
    EXPECT_DOUBLE_EQ(ops[0].y2, 2787);
    EXPECT_FALSE(ops[0].filled);
    for (std::size_t i = 1; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].type, ui::DrawOp::Type::Circle);
        EXPECT_TRUE(ops[i].filled);
        EXPECT_DOUBLE_EQ(ops[i].radius, 51.2);
        EXPECT_EQ(ops[i].width, 3);
    }
    EXPECT_EQ(w->Picture1.canvas().fillStyle(), 1);
    // A second click draws the same picture once.
    ok(d.click("Form12.Command5"));
    EXPECT_EQ(w->Picture1.canvas().ops().size(), 7u);
    // A refused section: the picture is cleared, the message shown, the focus on the field.
    set("Form12.Text6", "20");
    ok(d.click("Form12.Command5"));
    EXPECT_EQ(nextMessage(), "O parâmetro d' deve ser menor que a metade da altura h.");
    EXPECT_TRUE(d.hasFocus("Form12.Text6"));
    EXPECT_TRUE(w->Picture1.canvas().ops().empty());
}

TEST_F(DrawingAndDiagram, VerSecaoWithoutLayersLeavesTheWindowHidden)
{
    app.show("Form13");
    set("Form13.Text4", "20");
    set("Form13.Text5", "40");
    set("Form13.Text6", "4");
    set("Form13.Text7", "2");
    ok(d.click("Form13.Command5"));
    EXPECT_EQ(nextMessage(), "Atualize os dados das camadas.");
    EXPECT_TRUE(d.hasFocus("Form13.Command3"));
    auto* w = app.find<Form12c>();
    ASSERT_NE(w, nullptr);  // loaded hidden by the clearing
    EXPECT_FALSE(w->visible());
    // Every circular window draws too.
    for (const char* name : {"Form14", "Form15", "Form14c", "Form25"}) {
        SCOPED_TRACE(name);
        const std::string n = name;
        app.show(name);
        set(n + ".Text4", "40");
        set(n + ".Text5", "4");
        set(n + ".Text6", "6");
        if (n == "Form14c" || n == "Form25")
            set(n + ".Text11", "0");
        ok(d.click(n + ".Command5"));
        EXPECT_EQ(d.uncheckedMessages(), 0);
        EXPECT_EQ(app.find<Form12c>()->Picture1.canvas().ops().size(), n == "Form14" || n == "Form15" ? 9u : 10u);
        app.unload(name);
    }
}

TEST_F(DrawingAndDiagram, DiagramChartsTheCheckedSectionAndEnablesImprimir)
{
    rectangle("Form13", "Form13b");
    set("Form13.Text8", "0");
    ok(d.click("Form13.Command4"));
    EXPECT_EQ(d.uncheckedMessages(), 0);
    EXPECT_EQ(*d.shown("Form13.Text10"), "86.11");
    auto& w = dynamic_cast<ColumnSectionWindow&>(*app.find("Form13"));
    EXPECT_FALSE(w.Toolbar1.button("Imprimir").enabled());
    ok(d.click("Form13.Command6"));
    EXPECT_EQ(d.uncheckedMessages(), 0);
    auto* c = app.find<Form13c>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->visible());
    EXPECT_EQ(c->caption(), " ZIRTA");
    EXPECT_EQ(c->MSChart1.title(), "Diagrama de interação na flexo-compressão normal");
    EXPECT_EQ(c->MSChart1.axis(ui::ChartAxisId::X).title, "Esforço normal de cálculo (kN)");
    EXPECT_EQ(c->MSChart1.axis(ui::ChartAxisId::Y).title, "Momento fletor de cálculo (kNm)");
    // All three titles in MS Sans Serif, 8.25 points; the chart title bold.
    EXPECT_EQ(c->MSChart1.titleFont(), (ui::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}));
    for (ui::ChartAxisId a : {ui::ChartAxisId::X, ui::ChartAxisId::Y})
        EXPECT_EQ(c->MSChart1.axis(a).titleFont, (ui::Font{.name = "MS Sans Serif", .size = 8.25}));
    EXPECT_FALSE(c->MSChart1.uniformAxis());
    ASSERT_EQ(c->MSChart1.data().size(), 100u);
    EXPECT_NEAR(c->MSChart1.data()[0].y, 86.1090, 5e-5);
    EXPECT_NEAR(c->MSChart1.axis(ui::ChartAxisId::X).minimum, -86.0403, 5e-5);
    EXPECT_NEAR(c->MSChart1.axis(ui::ChartAxisId::Y).maximum, 151.1638, 5e-5);
    EXPECT_TRUE(w.Toolbar1.button("Imprimir").enabled());
    EXPECT_EQ(w.diagrama().pontoMMax, 32);
    // A refused press leaves the chart as it was.
    set("Form13.Text1", "0");
    ok(d.click("Form13.Command6"));
    EXPECT_EQ(nextMessage(), "Forneça um valor positivo para fck.");
    EXPECT_TRUE(d.hasFocus("Form13.Text1"));
    EXPECT_EQ(c->MSChart1.data().size(), 100u);
    // Closing the check window closes the chart.
    w.Novo();
    EXPECT_EQ(app.find<Form13c>(), nullptr);
}

TEST_F(DrawingAndDiagram, CircleDiagramRefusesAForceBeyondItsLimit)
{
    app.show("Form15");
    set("Form15.Text1", "25");
    set("Form15.Text3", "210");
    set("Form15.Text4", "40");
    set("Form15.Text5", "4");
    set("Form15.Text6", "8");
    set("Form15.Text7", "1680");
    set("Form15.Text9", "25,13");
    ok(d.click("Form15.Command4"));
    EXPECT_EQ(*d.shown("Form15.Text8"), "123.76");
    // A force typed after the calculation, beyond the diagram's own pure-compression limit.
    set("Form15.Text7", "3000");
    ok(d.click("Form15.Command6"));
    EXPECT_EQ(nextMessage(), "A seção não suporta o esforço normal dado.");
    EXPECT_EQ(app.find<Form13c>(), nullptr);
    set("Form15.Text7", "1410,93");
    ok(d.click("Form15.Command6"));
    EXPECT_EQ(d.uncheckedMessages(), 0);
    ASSERT_NE(app.find<Form13c>(), nullptr);
    EXPECT_NEAR(app.find<Form13c>()->MSChart1.data()[49].y, 146.5004, 5e-5);
}

} // namespace
} // namespace zirta::columns
