#pragma once

// Drag coefficient Ca of a building with a rectangular plan, read from the two NBR-6123 charts (wind
// of low and of high turbulence). Each chart is a family of curves of constant Ca, parabolas
// y = c0 + c1 x + c2 x^2 in the plane x = ln(l1/l2), y = ln(h/l1), with l1 the plan dimension across
// the wind, l2 the one along it and h the height (any one length unit). The point (x, y) is located by
// walking the ray from the chart corner (ln 0.25, ln 0.5) through it across the curves in order of Ca.

namespace zirta::frames {

// erro receives 0 when Ca was found, 1 when l1/l2 is not above 0.25 or is above 4, 2 when h/l1 is not
// above 0.5 or is above the chart's limit (40 low turbulence, 6 high turbulence). The plan ratio is
// tested first. Ca keeps its value on entry when erro is 1 or 2.
void CoeficienteArrastoBaixaTurbulencia(double l1, double l2, double h, double& Ca, int& erro);
void CoeficienteArrastoAltaTurbulencia(double l1, double l2, double h, double& Ca, int& erro);

}  // namespace zirta::frames
