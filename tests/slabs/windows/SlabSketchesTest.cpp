// The plan sketches of the slab windows: the names they must carry and where, read from their
// display lists (free-edge moments, the patch-load dimensions, the flat slab's column).
#include "slabs/windows/Form40.h"
#include "slabs/windows/SlabLoadsWindowParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/TestProgram.h"
#include "program/Program.h"
#include "toolkit/Toolkit.h"

namespace zirta::slabs {
namespace {

std::vector<ui::DrawOp> textsOf(const ui::Canvas& c, const std::string& t)
{
    std::vector<ui::DrawOp> out;
    for (const ui::DrawOp& op : c.ops())
        if (op.type == ui::DrawOp::Type::Text && op.text == t)
            out.push_back(op);
    return out;
}

TEST(SlabSketches, FreeEdgeCornerMomentsAtBothClampedEdges)
{
    ui::ArialMetrics metrics;
    // The size of the sketch in the result windows.
    const double w = 3360, h = 1440;
    for (int caso = 1; caso <= 4; ++caso) {
        ui::Canvas c(&metrics);
        loadswindow::desenhaBordoLivre(c, w, h, caso, true, true);
        const auto mxeo = textsOf(c, "Mxeo");
        if (caso < 3) {
            EXPECT_TRUE(mxeo.empty()) << caso;
            continue;
        }
        // Clamped edges x = 0 and x = lx: one name beyond each, at the top (free-edge) end.
        ASSERT_EQ(mxeo.size(), 2u) << caso;
        EXPECT_LT(mxeo[0].x1 + c.textWidth("Mxeo"), w / 2) << caso;
        EXPECT_GT(mxeo[1].x1, w / 2) << caso;
        EXPECT_LE(mxeo[1].x1 + c.textWidth("Mxeo"), w) << caso;
        EXPECT_DOUBLE_EQ(mxeo[0].y1, mxeo[1].y1) << caso;
        // No name written over another.
        const double lh = metrics.lineHeight(mxeo[0].font);
        std::vector<ui::DrawOp> texts;
        for (const ui::DrawOp& op : c.ops())
            if (op.type == ui::DrawOp::Type::Text)
                texts.push_back(op);
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const ui::DrawOp &a = texts[i], &b = texts[j];
                const bool apart = a.x1 + c.textWidth(a.text) <= b.x1 || b.x1 + c.textWidth(b.text) <= a.x1 ||
                                   a.y1 + lh <= b.y1 || b.y1 + lh <= a.y1;
                EXPECT_TRUE(apart) << caso << ": " << a.text << " over " << b.text;
            }
    }
}

TEST(SlabSketches, PatchLoadDimensionNamesApart)
{
    ui::ArialMetrics metrics;
    ui::Canvas c(&metrics);
    loadswindow::desenhaCarga(c, 3360, 2160, TipoCargaLaje::AreaReduzida);
    const auto ax = textsOf(c, "ax"), ay = textsOf(c, "ay");
    ASSERT_EQ(ax.size(), 1u);
    ASSERT_EQ(ay.size(), 1u);
    // The two names' boxes do not touch: each stands at its own dimension line.
    const double lh = metrics.lineHeight(ax[0].font);
    const bool apartX = ax[0].x1 + c.textWidth("ax") <= ay[0].x1 || ay[0].x1 + c.textWidth("ay") <= ax[0].x1;
    const bool apartY = ax[0].y1 + lh <= ay[0].y1 || ay[0].y1 + lh <= ax[0].y1;
    EXPECT_TRUE(apartX || apartY) << "ax at " << ax[0].x1 << "," << ax[0].y1 << "; ay at " << ay[0].x1 << ","
                                  << ay[0].y1;
}

TEST(SlabSketches, FlatSlabColumnAndItsCentre)
{
    program::testing::FreshProgram app;
    app.show("Form40");
    const ui::Canvas& c = app.form<Form40>().Picture1.canvas();
    for (const char* t : {"Pi", "hx", "hy", "xi", "yi"})
        EXPECT_EQ(textsOf(c, t).size(), 1u) << t;
}

} // namespace
} // namespace zirta::slabs
