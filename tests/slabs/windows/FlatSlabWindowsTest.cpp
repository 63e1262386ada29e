#include "slabs/windows/Form40.h"
#include "program/ProgramTest.h"
#include "slabs/windows/Form40b.h"
#include "slabs/windows/Form40d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/Driver.h"
#include "toolkit/DrawingLabels.h"
#include "toolkit/TextMetrics.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {
namespace {

// The texts drawn, in order.
std::vector<std::string> textos(const std::vector<ui::DrawOp>& ops)
{
    std::vector<std::string> t;
    for (const ui::DrawOp& op : ops)
        if (op.type == ui::DrawOp::Type::Text)
            t.push_back(op.text);
    return t;
}

struct FlatSlabProgram : program::testing::ProgramTest {
    FlatSlabProgram()
    {
        app.show("Form40");
    }

    // A 5 x 3 slab calculated and its map window opened, empty.
    void abreMapas()
    {
        ASSERT_TRUE(d.type("Form40.Text8", "5"));
        ASSERT_TRUE(d.type("Form40.Text9", "3"));
        ASSERT_TRUE(d.click("Form40.Command3"));
        ASSERT_TRUE(d.click("Form40.Command2"));
    }

    // Two columns typed into the column window: centres in m, sides in cm.
    void duasColunas(const std::vector<std::array<const char*, 4>>& linhas)
    {
        ASSERT_TRUE(d.type("Form40.Text7", std::to_string(linhas.size())));
        ASSERT_TRUE(d.click("Form40.Command1"));
        auto& b = app.form<Form40b>();
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            b.Grade1.setTextMatrix(r, 1, linhas[i][0]);
            b.Grade1.setTextMatrix(r, 2, linhas[i][1]);
            b.Grade2.setTextMatrix(r, 1, linhas[i][2]);
            b.Grade2.setTextMatrix(r, 2, linhas[i][3]);
        }
    }
};

// The refusals of positions and sections carry the title "VE VIRUZU" and keep the window open.
TEST_F(FlatSlabProgram, ColumnRefusalsCarryTheirTitle)
{
    struct Caso {
        std::vector<std::array<const char*, 4>> linhas;
        const char* texto;
    } casos[] = {
        {{{"2", "2", "20", "20"}, {"2.009", "2.009", "20", "20"}},
         "Há um ou mais pilares na mesma posição. Revise as coordenadas dos pilares."},
        {{{"2", "2", "20", "20"}, {"2.01", "2", "20", "20"}},
         "Há pilares com seções sobrepostas. Revise as coordenadas e as dimensões dos pilares."},
        {{{"2", "2", "20", "20"}, {"3", "3", "0", "20"}},
         "Há um ou mais pilares com dimensão nula. Revise as dimensões dos pilares."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ASSERT_TRUE(d.clear("Form40.Text7"));
        duasColunas(c.linhas);
        const std::size_t antes = d.messages().size();
        ASSERT_TRUE(d.click("Form40b.Command1"));
        ASSERT_EQ(d.messages().size(), antes + 1);
        EXPECT_EQ(d.messages().back().text, c.texto);
        EXPECT_EQ(d.messages().back().title, "VE VIRUZU");
        EXPECT_TRUE(app.form<Form40b>().visible());
        ASSERT_TRUE(d.click("Form40b.Command3"));
    }
}

// A 20 x 17 column: the 19 cm question, then the 360 cm2 question; Cancel to both lets it run.
TEST_F(FlatSlabProgram, SmallSectionAskedTwiceThenCalculated)
{
    for (const char* t : {"Form40.Text8", "Form40.Text9"})
        ASSERT_TRUE(d.type(t, "4"));
    duasColunas({{"2.5", "2.5", "20", "17"}});
    d.answer("cancel");
    d.answer("cancel");
    ASSERT_TRUE(d.click("Form40b.Command1"));
    EXPECT_FALSE(app.form<Form40b>().visible());
    d.answer("cancel");
    d.answer("cancel");
    ASSERT_TRUE(d.click("Form40.Command3"));
    EXPECT_EQ(app.form<Form40>().LajeCalculada, 1);
    const auto& r = app.form<Form40>().Resultado;
    ASSERT_EQ(r.reacoes.size(), 1u);
    EXPECT_NEAR(r.reacoes[0] + r.r1 + r.r2 + r.r3 + r.r4, 8.0 * 25, 1e-9);
}


// The printed map is laid out for paper: one landscape sheet, on A4 or on the Letter a print dialog
// may end with; every line, cell and text keeps at least 15 mm from the paper's edges (a printer cannot print its outer few millimetres); the map
// spans the width between the margins, under the title and the legend.
TEST_F(FlatSlabProgram, ThePrintedMapStaysInsideTheMarginsAndSpansTheWidth)
{
    const double mm15 = 15 * 1440 / 25.4;
    struct Caso {
        const char* lx;
        const char* ly;
        const char* botao;
        const char* titulo;
    } casos[] = {
        {"5", "5", "Form40d.Command3", "MOMENTOS FLETORES SEGUNDO A DIREÇÃO X"},
        {"4", "9", "Form40d.Command6", "FLECHAS DA LAJE"},
        {"8", "3", "Form40d.Command5", "MOMENTOS TORÇORES"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lx) + " x " + c.ly);
        for (const char* t : {"Form40.Text5", "Form40.Text6", "Form40.Text8", "Form40.Text9"})
            ASSERT_TRUE(d.clear(t));
        ASSERT_TRUE(d.type("Form40.Text5", c.lx));
        ASSERT_TRUE(d.type("Form40.Text6", c.ly));
        ASSERT_TRUE(d.type("Form40.Text8", "5"));
        ASSERT_TRUE(d.type("Form40.Text9", "3"));
        ASSERT_TRUE(d.click("Form40.Command3"));
        ASSERT_TRUE(d.click("Form40.Command2"));
        ASSERT_TRUE(d.click(c.botao));
        const std::size_t antes = app.keptPrints()->documents().size();
        ASSERT_TRUE(d.click("Form40d.Command1"));
        ASSERT_EQ(app.keptPrints()->documents().size(), antes + 1);
        const ui::PrintDocument& doc = app.keptPrints()->documents().back();
        EXPECT_EQ(doc.orientation, 2);
        ASSERT_EQ(doc.pages.size(), 1u);
        // The sheet as sent, and laid out again on the papers a print dialog may end with: A4 and
        // Letter, landscape.
        ASSERT_TRUE(doc.layOut);
        const std::shared_ptr<const ui::CanvasImage> folhas[] = {doc.pages[0], doc.layOut(16838, 11906),
                                                                  doc.layOut(15840, 12240)};
        EXPECT_EQ(folhas[2]->width, 15840);
        EXPECT_EQ(folhas[2]->height, 12240);
        for (const auto& sheet : folhas) {
            SCOPED_TRACE(sheet->width);
            const ui::CanvasImage& folha = *sheet;
            ASSERT_GT(folha.width, folha.height);

            const ui::TextMetrics& medidas = app.printer().textMetrics();
            double celX0 = 1e30, celX1 = -1e30, celY0 = 1e30, textoY1 = -1e30;
            bool titulo = false;
            int textos = 0;
            for (const ui::DrawOp& op : folha.ops) {
                double x0 = std::min(op.x1, op.x2), x1 = std::max(op.x1, op.x2);
                double y0 = std::min(op.y1, op.y2), y1 = std::max(op.y1, op.y2);
                if (op.type == ui::DrawOp::Type::Text) {
                    x0 = x1 = op.x1;
                    y0 = y1 = op.y1;
                    x1 += medidas.textWidth(op.font, op.text);
                    y1 += medidas.lineHeight(op.font);
                    titulo = titulo || op.text == c.titulo;
                    if (op.text != "X" && op.text != "Y") {
                        ++textos;
                        textoY1 = std::max(textoY1, y1);
                    }
                } else {
                    // Half the pen, one screen pixel a pen pixel.
                    const double meio = 0.5 * op.width * 15;
                    x0 -= meio, x1 += meio, y0 -= meio, y1 += meio;
                }
                if (op.type == ui::DrawOp::Type::Box) {
                    celX0 = std::min(celX0, x0);
                    celX1 = std::max(celX1, x1);
                    celY0 = std::min(celY0, y0);
                }
                EXPECT_GE(x0, mm15) << op.text;
                EXPECT_GE(y0, mm15) << op.text;
                EXPECT_LE(x1, folha.width - mm15) << op.text;
                EXPECT_LE(y1, folha.height - mm15) << op.text;
            }
            EXPECT_TRUE(titulo);
            // The title, the legend caption and its seven values, all above the map.
            EXPECT_EQ(textos, 9);
            EXPECT_LT(textoY1, celY0);
            // The cells alone cover at least 95 % of the width between the margins.
            EXPECT_GE(celX1 - celX0, 0.95 * (folha.width - 2 * mm15));
            // ... and leave no hole: every point of a fine grid over the middle of the map lies in a cell.
            double celY1 = -1e30;
            for (const ui::DrawOp& op : folha.ops)
                if (op.type == ui::DrawOp::Type::Box)
                    celY1 = std::max(celY1, std::max(op.y1, op.y2));
            const double xc = 0.5 * (celX0 + celX1), yc = 0.5 * (celY0 + celY1);
            int buracos = 0;
            for (int i = -20; i <= 20; ++i)
                for (int j = -20; j <= 20; ++j) {
                    const double x = xc + i * 0.005 * (celX1 - celX0), y = yc + j * 0.005 * (celY1 - celY0);
                    const bool coberto = std::any_of(folha.ops.begin(), folha.ops.end(), [&](const ui::DrawOp& op) {
                        const double meio = 0.5 * op.width * 15;
                        return op.type == ui::DrawOp::Type::Box && x >= std::min(op.x1, op.x2) - meio &&
                               x <= std::max(op.x1, op.x2) + meio && y >= std::min(op.y1, op.y2) - meio &&
                               y <= std::max(op.y1, op.y2) + meio;
                    });
                    buracos += coberto ? 0 : 1;
                }
            EXPECT_EQ(buracos, 0);
        }
        ASSERT_TRUE(d.click("Form40d.Command2"));
    }
}

// A 20 m square flat slab under 100 + 50 kN/m2: moments and deflections of the widest realistic
// slab text ("-5344.18" long) in the legends; every text of each map lies whole inside the picture,
// on screen and on the printed sheet.
// The legend's column beside the map holds legends of realistic size, whatever the slab's proportions
// (the map's corner nearest the legend moves with them): each map is drawn, not refused, and no legend
// value reaches over the map.
TEST_F(FlatSlabProgram, LegendsOfRealisticSizeLieWholeInsideThePicture)
{
    for (const auto& [lx, ly] : {std::pair{"20", "20"}, {"20", "5"}, {"5", "20"}}) {
        SCOPED_TRACE(std::string(lx) + " x " + ly);
        for (const char* t : {"Form40.Text5", "Form40.Text6", "Form40.Text8", "Form40.Text9"})
            ASSERT_TRUE(d.clear(t));
        ASSERT_TRUE(d.type("Form40.Text5", lx));
        ASSERT_TRUE(d.type("Form40.Text6", ly));
        ASSERT_TRUE(d.type("Form40.Text8", "100"));
        ASSERT_TRUE(d.type("Form40.Text9", "50"));
        ASSERT_TRUE(d.click("Form40.Command3"));
        ASSERT_TRUE(d.click("Form40.Command2"));
        for (const char* botao : {"Form40d.Command3", "Form40d.Command4", "Form40d.Command5", "Form40d.Command6"}) {
            SCOPED_TRACE(botao);
            ASSERT_TRUE(d.click(botao));
            EXPECT_EQ(d.messages().size(), 0u);
            const ui::Canvas& c = app.form<Form40d>().Picture1.canvas();
            EXPECT_GE(c.printedLines().size(), 8u);
            EXPECT_TRUE(ui::textsPastEdge(c).empty()) << ::testing::PrintToString(ui::textsPastEdge(c));
            EXPECT_TRUE(ui::marksUnderValues(c).empty()) << ::testing::PrintToString(ui::marksUnderValues(c));
        }
        ASSERT_TRUE(d.click("Form40d.Command2"));
    }
}

// The sheet is the map on show: a calculation made since (the main window stays usable beside the
// maps) changes neither its legend nor its title.
TEST_F(FlatSlabProgram, ThePrintedMapIsTheMapOnShow)
{
    abreMapas();
    ASSERT_TRUE(d.click("Form40d.Command4"));
    const std::vector<std::string> naTela = textos(app.form<Form40d>().Picture1.canvas().ops());
    ASSERT_EQ(naTela.size(), 11u);
    ASSERT_TRUE(d.clear("Form40.Text8"));
    ASSERT_TRUE(d.type("Form40.Text8", "12"));
    ASSERT_TRUE(d.click("Form40.Command3"));
    ASSERT_TRUE(d.click("Form40d.Command1"));
    ASSERT_EQ(app.keptPrints()->documents().size(), 1u);
    EXPECT_EQ(textos(app.keptPrints()->documents().back().pages.at(0)->ops), naTela);
}

// Nothing drawn, nothing printed: the print button of an empty map window sends no blank sheet.
TEST_F(FlatSlabProgram, AnEmptyMapWindowPrintsNothing)
{
    abreMapas();
    ASSERT_TRUE(d.click("Form40d.Command1"));
    EXPECT_TRUE(app.keptPrints()->documents().empty());
}

// The map window's buttons never cover one another: on the 12000-twip screen (area 9000 wide) the
// seven share the area's width; on a wide screen they stand where the design puts them.
TEST_F(FlatSlabProgram, MapButtonsDoNotOverlapOnANarrowScreen)
{
    ASSERT_TRUE(d.type("Form40.Text8", "5"));
    ASSERT_TRUE(d.type("Form40.Text9", "3"));
    ASSERT_TRUE(d.click("Form40.Command3"));
    app.setScreen(ui::ScreenMetrics{19200, 15360, 15, 15});
    ASSERT_TRUE(d.click("Form40.Command2"));
    {
        auto& m = app.form<Form40d>();
        EXPECT_EQ(m.Picture1.width(), 11000);
        EXPECT_EQ(m.Command4.left() - m.Command3.left(), 1560);
        EXPECT_EQ(m.Command6.left() - m.Command5.left(), 1560);
        EXPECT_EQ(m.Command2.left() - m.Command15.left(), 1320);
        EXPECT_EQ(m.Command15.left() - m.Command1.left(), 1320);
    }
    ASSERT_TRUE(app.unload("Form40d"));
    app.setScreen(ui::ScreenMetrics{});
    ASSERT_TRUE(d.click("Form40.Command2"));
    auto& m = app.form<Form40d>();
    const std::array<ui::CommandButton*, 7> fila{&m.Command3, &m.Command4, &m.Command5, &m.Command6,
                                                 &m.Command1, &m.Command15, &m.Command2};
    EXPECT_EQ(m.Picture1.width(), 9000);
    EXPECT_EQ(m.Command3.left(), m.Picture1.left());
    EXPECT_EQ(m.Command2.left() + m.Command2.width(), m.Picture1.left() + m.Picture1.width());
    for (std::size_t i = 1; i < fila.size(); ++i)
        EXPECT_GE(fila[i]->left(), fila[i - 1]->left() + fila[i - 1]->width() + 120) << i;
}

// A legend value wider than the picture (moments of 150 digits) cannot be written whole anywhere on
// it: the map button refuses it with the slab's "too large" message, and the map on show, drawn and
// kept for printing, stays as it was.
TEST_F(FlatSlabProgram, AMapWhoseLegendCannotStandWholeIsRefusedAndTheMapOnShowKept)
{
    abreMapas();
    ASSERT_TRUE(d.click("Form40d.Command3"));
    auto& mapa = app.form<Form40d>();
    const std::string antes = mapa.Picture1.canvas().dump();
    for (double& m : app.form<Form40>().Resultado.campo.my)
        m *= 1e150;
    const std::size_t mensagens = d.messages().size();
    ASSERT_TRUE(d.click("Form40d.Command4"));
    ASSERT_EQ(d.messages().size(), mensagens + 1);
    EXPECT_EQ(d.messages().back().text, messageText(SlabMessageId::ResultTooLarge));
    EXPECT_EQ(mapa.Picture1.canvas().dump(), antes);
    ASSERT_TRUE(d.click("Form40d.Command1"));
    ASSERT_EQ(app.keptPrints()->documents().size(), 1u);
    const std::vector<std::string> impressos = textos(app.keptPrints()->documents().back().pages.at(0)->ops);
    EXPECT_NE(std::find(impressos.begin(), impressos.end(), "MOMENTOS FLETORES SEGUNDO A DIREÇÃO X"), impressos.end());
}

} // namespace
} // namespace zirta::slabs
