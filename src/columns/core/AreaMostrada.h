#pragma once

// The area a design of the columns folder shows: a required area is never rounded down. The area
// as the window writes it (to the cent) stands where it carries the forces by the converged
// equilibrium of its section; otherwise the least cent that carries them, and where no cent up to
// the design's bound carries, the design refuses with its message and shows no area. Every design of
// the folder writes its area through these, each searching as its section's carrying allows:
// - the oblique section and the symmetric tie: areaMostrada, the least carrying cent found by
//   doubling and halving (menorCentavoQueCarrega) up to their bound, carrying growing with the area;
// - the asymmetric tie: areaFechadaMostrada, its closed forms being its equilibrium;
// - the column sections (CompressionBending.cpp): the cents tried one by one above the least ratio
//   that carries (menorDosCentavosSeguintes), since on unequal layers the carrying ratios may form a
//   window narrower than a cent that doubling and halving would step over.

#include <algorithm>
#include <cmath>
#include <optional>

#include "shared/DisplayRounding.h"

namespace zirta::columns {

// An area as a window writes a result to the cent: half to even, and cut down to the cent from
// 327.66 cm2 on, where the display's integer arithmetic runs out. A window test holds this to the
// window's own rounding.
inline double areaEscrita(double as) { return shared::arredondaExibicao(as, 100); }

// The largest area a search for the least carrying cent tries, cm2: far beyond any section, and
// its cents still within the number range.
inline constexpr double kAreaMaximaTentada = 1e300;

// A closed-form area (no root search: the formula is its section's equilibrium, exact): its digits
// as written where they are not below it, otherwise the cent above it.
inline double areaFechadaMostrada(double as)
{
    const double escrita = areaEscrita(as);
    if (!std::isfinite(as) || escrita >= as)
        return escrita;
    return std::ceil(100 * as) / 100;
}

// The least area to the cent, from the cent at or above `desde` up to `ate` cm2, that `carrega`
// accepts; none when `ate` does not carry. Carrying grows with the area (more steel of the same
// layout under the same forces): the cents are doubled away from `desde` and then halved, so that a
// search across a wide range costs a few dozen trials.
template <class Carrega>
std::optional<double> menorCentavoQueCarrega(double desde, double ate, Carrega&& carrega)
{
    if (!(desde >= 0) || !std::isfinite(desde) || !(ate >= desde))
        return std::nullopt;
    const double baixo = std::ceil(100 * desde);
    if (carrega(baixo / 100))
        return baixo / 100;
    const double teto = std::ceil(100 * ate);
    if (!std::isfinite(teto))
        return std::nullopt;
    // The cents `abaixo` do not carry, `acima` does. The step overflows to infinity after 1024
    // doublings, so that the ceiling has been tried within 1100 steps whatever `carrega` answers.
    double abaixo = baixo;
    double acima = baixo;
    bool achado = false;
    double passo = 1;
    for (int k = 0; k < 1100; ++k, passo *= 2) {
        acima = std::min(baixo + passo, teto);
        if (acima <= abaixo && acima < teto)
            continue; // a step finer than the spacing of the doubles here (past 2^53 cents)
        achado = carrega(acima / 100);
        if (achado)
            break;
        // The ceiling does not carry: nothing up to it does (the steps past it would try it again).
        if (acima >= teto)
            return std::nullopt;
        abaixo = acima;
    }
    if (!achado)
        return std::nullopt;
    while (acima - abaixo > 1) {
        const double meio = std::floor((abaixo + acima) / 2);
        // Past 2^53 cents (some 9E+13 cm2) neighbouring doubles lie more than a cent apart: where
        // none stands between the two ends, the one that carries is the least that can be written.
        if (!(meio > abaixo && meio < acima))
            break;
        if (carrega(meio / 100))
            acima = meio;
        else
            abaixo = meio;
    }
    return acima / 100;
}

// The least area to the cent among the `centavos` cents from the cent at or above `menor` (the least
// carrying area) that `carrega` accepts, tried one by one; none when none of them does. A window of
// carrying ratios narrower than a cent leaves the cent above `menor` short.
template <class Carrega>
std::optional<double> menorDosCentavosSeguintes(double menor, int centavos, Carrega&& carrega)
{
    const double primeiro = std::ceil(100 * menor);
    for (int k = 0; k < centavos; ++k)
        if (carrega((primeiro + k) / 100))
            return (primeiro + k) / 100;
    return std::nullopt;
}

// The area shown of a design whose procedure gave `propria` (its root, cm2): those digits as written
// where they carry; otherwise the least cent from `menor` (an area at or below the least carrying
// one; the written area when none better is known) up to `ate`. None when nothing up to `ate`
// carries.
template <class Carrega>
std::optional<double> areaMostrada(double propria, double menor, double ate, Carrega&& carrega)
{
    const double escrita = areaEscrita(propria);
    if (carrega(escrita))
        return escrita;
    return menorCentavoQueCarrega(menor, ate, carrega);
}

} // namespace zirta::columns
