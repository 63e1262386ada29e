// The continuous beam's diagrams as the screen paints them, read as a reader reads a value's sign.

#include "PaintedMinus.h"
#include "QtTestSupport.h"

#include "beams/core/ContinuousBeam.h"
#include "beams/core/ContinuousBeamFixtures.h"
#include "beams/windows/ContinuousBeamDrawings.h"
#include "toolkit/Application.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace zirta;
using namespace zirta::beams;
using qt::testing::minusesRead;

// Beams of runs of short spans among long ones, on simple supports or fixed at one end, each
// span under its own uniform load: the shear diagrams as the window shows them (the picture less its
// borders) and at the report's size. Kept just clear of a value's band by the drawing's measure, a
// slope painted half a pixel off its place ran on beneath " 38.03", " 28.34" and " 43.23" on the top
// row of their minus, and each read as negative. Two more beams whose 0.5 m spans set strokes a pixel
// or two apart just before a value, side by side on a row of its minus as one dash though no one of
// them lay along the row or ran on beneath it: the arms of a V before " 22.71", a short span's slope
// between its two jumps before " 7.35". No value of either diagram reads so.
TEST(ContinuousBeamOnScreen, NoPositiveValueShowsALineInItsMinusBand)
{
    qt::testing::qtApp();
    ui::Application app;
    struct Viga {
        std::vector<double> vaos, q;
        bool engastadaAEsquerda, engastadaADireita;
    };
    const Viga vigas[] = {
        {{0.5, 2, 0.5, 0.5, 8, 7, 0.5, 2, 8, 1.5}, {29, 27, 57, 52, 60, 13, 54, 16, 21, 25}, false, false},
        {{1, 1, 1, 1, 1.5, 1.5, 10, 7, 4, 0.5, 10, 1, 0.5, 0.5, 3, 2, 1.5, 4, 2, 1.5},
         {45, 50, 31, 37, 24, 34, 51, 28, 32, 40, 20, 14, 50, 48, 38, 19, 53, 31, 36, 39},
         false,
         true},
        {{8, 4, 10, 1, 1, 3, 8, 5, 1.5, 1, 1, 0.5, 10, 10, 4, 0.5, 8, 8},
         {17, 10, 45, 42, 45, 12, 45, 34, 45, 54, 15, 11, 27, 25, 44, 48, 39, 54},
         true,
         false},
        {{3, 2, 7, 0.5, 0.5, 6, 1.5, 3, 1.5, 0.5, 7, 8, 7, 5, 1, 1, 1.5, 1.5, 5},
         {40, 14, 60, 54, 58, 27, 10, 55, 28, 33, 38, 54, 49, 18, 60, 16, 47, 16, 50},
         false,
         false},
        {{0.5, 0.5, 7, 0.5, 10, 1, 8, 1, 8, 1.5, 5, 0.5, 1, 0.5, 7, 0.5, 6, 0.5},
         {32, 23, 20, 22, 43, 23, 19, 42, 60, 24, 49, 33, 18, 32, 39, 48, 51, 48},
         false,
         true}};
    for (const Viga& viga : vigas) {
        const ContinuousBeamCalculation c =
            beams::testing::uniformlyLoaded(viga.vaos, viga.q, viga.engastadaAEsquerda, viga.engastadaADireita);
        for (const auto& [superficie, folga] : {std::pair{"on screen", 60.0}, std::pair{"at the report's size", 0.0}}) {
            SCOPED_TRACE(std::to_string(viga.vaos.size()) + " spans, " + superficie);
            ui::Canvas m(&app.textMetrics()), v(&app.textMetrics());
            m.setSurfaceSize(kLarguraDiagrama - folga, kAlturaDiagrama - folga);
            v.setSurfaceSize(kLarguraDiagrama - folga, kAlturaDiagrama - folga);
            DesenhaDiagramas(m, v, c.model, c.results);
            EXPECT_EQ(minusesRead(m, m.surfaceWidth(), m.surfaceHeight(), "moments"), std::vector<std::string>{});
            EXPECT_EQ(minusesRead(v, v.surfaceWidth(), v.surfaceHeight(), "shears"), std::vector<std::string>{});
        }
    }
}
