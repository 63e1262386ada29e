#pragma once

// The rounding of a result to the digits a window shows of it, for the cores that must know those
// digits before the window writes them (an area the check window reads back, a moment of a grid).

#include <cmath>

namespace zirta::shared {

// `x` rounded to 1/`fator` (100: two decimals) as the display rounds it: the scaled value to its
// nearest integer, a half to the even neighbour, while it stays within the 16-bit range of the
// display's integer arithmetic (|t| < 32766), and cut down beyond it; a value too large to be scaled
// comes back as it is, and a zero has no sign. Written out rather than left to the floating-point
// environment's rounding mode. The windows' texts (ui::ArredondaResultado in the toolkit, which
// depends on nothing of ours) round by the same rule: a test holds the two together.
inline double arredondaExibicao(double x, double fator)
{
    double t = fator * x;
    if (!std::isfinite(t))
        return x;
    if (std::fabs(t) < 32766) {
        const double abaixo = std::floor(t);
        const double fracao = t - abaixo;
        t = fracao < 0.5 ? abaixo : fracao > 0.5 ? abaixo + 1 : std::fmod(abaixo, 2) == 0 ? abaixo : abaixo + 1;
    } else {
        t = std::floor(t);
    }
    const double valor = t / fator;
    return valor == 0 ? 0.0 : valor;
}

} // namespace zirta::shared
