// The cores round a result to the digits the window will show of it (shared::arredondaExibicao), the
// windows write it by the toolkit's rule (ui::arredondaValor): the two must give the same digits, or a
// core would reason about an area or a length the window does not show.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "shared/DisplayRounding.h"
#include "toolkit/ClassicText.h"

namespace zirta {
namespace {

TEST(DisplayRounding, TheCoresRoundAsTheWindowsWrite)
{
    // Halves on both sides of zero, the edge of the 16-bit range at each factor, values beyond it,
    // the largest number and one too large to be scaled.
    std::vector<double> valores{0,       -0.0,     0.5,     1.5,      2.5,      -0.5,   -2.5,   0.005, 0.015,
                                0.025,   -0.005,   327.655, 327.66,   327.665,  32765.5, 32766.5, 3276.55,
                                32.7655, -327.665, 1e7 + 0.125, 1e300, std::numeric_limits<double>::max(),
                                -std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity()};
    for (int i = -4000; i < 4000; ++i)
        valores.push_back(i * 0.0125 + (i % 7) * 1e-9 - (i % 5) * 1e-9);
    for (double fator : {1.0, 10.0, 100.0, 1000.0})
        for (double x : valores) {
            const double nucleo = shared::arredondaExibicao(x, fator);
            const double janela = ui::arredondaValor(x, fator);
            EXPECT_EQ(nucleo, janela) << x << " x " << fator;
            EXPECT_EQ(std::signbit(nucleo), std::signbit(janela)) << x << " x " << fator;
        }
}

} // namespace
} // namespace zirta
