#pragma once

// Whether a load lies within its span (a beam span, a slab side). Positions and lengths are typed in
// m with a few decimals, and the end of a load is their binary sum: 0.6 + 4.4 is 5.000000000000001,
// past a span typed 5 by a rounding unit although the typed numbers meet it exactly. An end is
// therefore within the span when it passes the span's end by at most kToleranciaFimCarga. The
// tolerance is far below anything a box can hold (a millionth of a millimetre) and far above the
// rounding of a sum of spans up to 100 km (about 1.5e-11 m), so an exact fit is accepted and a load
// 1 mm too long is refused, whatever the digits. Every check of a load's extent against a span or a
// side goes through these functions, in m, so that two paths never decide one load differently.

namespace zirta::shared {

inline constexpr double kToleranciaFimCarga = 1e-9;  // m

// The end `fim` of a load (m) does not pass the span's end `limite` (m).
inline bool fimDentroDoLimite(double fim, double limite) { return fim <= limite + kToleranciaFimCarga; }

// The start `inicio` of a load (m), computed from a centre and a width, does not lie before the
// span's start `limite` (m).
inline bool inicioDentroDoLimite(double inicio, double limite) { return inicio >= limite - kToleranciaFimCarga; }

// A segment starting at `inicio` with length `comprimento` ends within a span of length `vao` (all m).
inline bool segmentoTerminaNoVao(double inicio, double comprimento, double vao) {
  return fimDentroDoLimite(inicio + comprimento, vao);
}

}  // namespace zirta::shared
