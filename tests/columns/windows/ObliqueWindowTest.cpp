// The oblique design window: the area it writes, the forces typed as a user types them and the
// coordinates put into its grids, against the converged equilibrium of the section.
#include "columns/windows/ObliqueBendingWindows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "columns/SweepSupport.h"
#include "columns/core/ObliqueBending.h"
#include "program/ProgramTest.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"

namespace zirta::columns {
namespace {

// Runs a random sweep in which each case is described twice: as an ObliqueInput for the core, and
// as text in the boxes of Form16 and the grids of Form16b. The window writes an area,
// dimensionaFlexaoObliqua rebuilds the section from the same input, and resisteObliqua judges that
// area on it. Both descriptions must hold the same numbers, so lengths and forces are rounded to
// the decimals they are typed with. The boxes come first, then the grids, and the calculation
// last.
struct ObliqueWindow : program::testing::ProgramTest {
};

std::string decimal(double v, int casas)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", casas, v);
    return b;
}

TEST_F(ObliqueWindow, AreaWrittenCarriesTheForcesByTheConvergedEquilibrium)
{
    varredura::Sorteio s(89);
    app.show("Form16");
    int escritas = 0;
    for (int i = 0; i < 60; ++i) {
        // A rectangle with four corner bars, or two more at mid-height.
        const double b = std::round(s.real(20, 80));
        const double h = std::round(s.real(20, 150));
        const double c = 4;
        // The corner bars run in the same order around the section as the vertices in xv and yv.
        // With b = 20 the bars lie at x = 4, 16, 16, 4.
        std::vector<double> xb{c, b - c, b - c, c}, yb{c, c, h - c, h - c};
        if (s.inteiro(0, 1)) {
            xb.insert(xb.end(), {c, b - c});
            yb.insert(yb.end(), {h / 2, h / 2});
        }
        ObliqueInput in;
        in.fck = s.inteiro(20, 90);
        in.fyk = s.inteiro(0, 1) ? 500 : 600;
        in.es = s.inteiro(0, 1) ? 200 : 210;
        in.gammaC = 1.4;
        in.gammaS = 1.15;
        in.gammaF = 1.4;
        in.xv = {0, b, b, 0};
        in.yv = {0, 0, h, h};
        in.xb = xb;
        in.yb = yb;
        in.nv = 4;
        in.nb = static_cast<double>(xb.size());
        // Both row counts include row 0, which the writes below skip: four vertices need five
        // rows.
        in.vertexGridRows = 5;
        in.barGridRows = static_cast<int>(xb.size()) + 1;
        // Scale for the forces from the concrete alone. With fck = 35, b = 20 and h = 40 it is 0.8
        // * 3.5 / 1.4 * 800 = 1600.
        const double capacidade = 0.8 * in.fck / 10 / 1.4 * b * h;
        // Dividing by 1.4 undoes gammaF, so the design force spans 0 to 1.1 times the scale; 1600
        // gives an nk of up to 1257.14.
        in.nk = std::round(100 * s.real(0, 1.1) * capacidade / 1.4) / 100;
        auto momento = [&] {
            // Drawing the logarithm gives small moments as much weight as large ones. The 140
            // joins gammaF with the change from cm to m: 0.2 * 1600 * 20 / 140 = 45.71.
            return std::round(100 * std::exp(s.real(std::log(1e-3), std::log(0.2))) * capacidade * std::min(b, h) / 140) / 100;
        };
        in.mxk = s.inteiro(0, 2) ? momento() : 0;
        in.myk = s.inteiro(0, 2) ? momento() : 0;

        const std::string campos[][2] = {{"Text1", std::to_string(static_cast<int>(in.fck))},
                                         {"Text2", decimal(in.fyk, 0)},
                                         {"Text3", decimal(in.es, 0)},
                                         {"Text13", "1.4"},
                                         {"Text14", "1.15"},
                                         {"Text15", "1.4"},
                                         {"Text4", "4"},
                                         {"Text5", std::to_string(xb.size())},
                                         {"Text6", decimal(in.nk, 2)},
                                         {"Text7", decimal(in.mxk, 2)},
                                         {"Text8", decimal(in.myk, 2)}};
        for (const auto& [caixa, texto] : campos)
            set(std::string("Form16.") + caixa, texto);
        ok(d.click("Form16.Command3"));
        auto& grades = dynamic_cast<Form16b&>(*app.find("Form16b"));
        for (int k = 0; k < 4; ++k) {
            grades.Grade1.setTextMatrix(k + 1, 1, decimal(in.xv[k], 0));
            grades.Grade1.setTextMatrix(k + 1, 2, decimal(in.yv[k], 0));
        }
        for (std::size_t k = 0; k < xb.size(); ++k) {
            // One decimal is enough for the mid-height bars: h = 45 puts them at 22.5.
            grades.Grade2.setTextMatrix(static_cast<int>(k) + 1, 1, decimal(xb[k], 1));
            grades.Grade2.setTextMatrix(static_cast<int>(k) + 1, 2, decimal(yb[k], 1));
        }
        ok(d.click("Form16b.Command2"));
        ok(d.click("Form16.Command4"));
        while (d.uncheckedMessages() > 0)
            d.markMessageChecked();
        const std::string texto = *d.shown("Form16.Text9");
        // A single blank means no area was written, so there is nothing to judge.
        if (texto == " ")
            continue;
        ++escritas;
        ObliqueResult r = dimensionaFlexaoObliqua(in);
        const std::string caso = "case " + std::to_string(i) + ": b " + decimal(b, 0) + ", h " + decimal(h, 0) +
                                 ", Nk " + decimal(in.nk, 2) + ", Mxk " + decimal(in.mxk, 2) + ", Myk " +
                                 decimal(in.myk, 2) + ", As " + texto;
        EXPECT_TRUE(resisteObliqua(r.secao, ui::val(texto))) << caso;
    }
    std::printf("oblique window: areas written %d\n", escritas);
    // Without this floor the sweep would pass even if the window refused every case.
    EXPECT_GT(escritas, 30);
}

} // namespace
} // namespace zirta::columns
