#pragma once

// Rectangular solid slab simply supported on its four edges under one load: a point load, a line
// load parallel to y over the whole span ly, or a uniform load on a smaller rectangle. Thin isotropic
// elastic plate; bending moments Mx, My and the final deflection at the centre of the slab.
//
// Plane: x along lx, y along ly, origin at a corner. Units: spans and positions m, loads kN, kN/m or
// kN/m2, thickness cm, modulus kN/m2 in the state; moments kNm/m, deflections mm.

#include <optional>

#include "slabs/core/SlabMessages.h"

namespace zirta::slabs {

// The module state the window writes before a calculation and the series routines complete.
struct SlabLoadsState {
  double Lx = 0;                   // m, as typed
  double Ly = 0;                   // m, as typed
  double Ecs = 0;                  // kN/m2 (1000 times the typed MPa)
  double CoeficienteFluencia = 0;  // -
  double Espessura = 0;            // cm, as typed
  double W = 0;                    // mm, final deflection at the centre, creep included
  double Wadm = 0;                 // mm, shorter typed span / 250
  double Mx = 0;                   // kNm/m at the centre
  double My = 0;                   // kNm/m at the centre
  double Poisson = 0.2;
};

// pi as the series take it (ten digits): the results are pinned with this value.
inline constexpr double kPiSeries = 3.141592654;
// Terms per index of every series (m = 1..61, n = 1..61, odd and even alike).
inline constexpr int kTermosSerie = 61;

// Navier double series, point load P (kN) at (ax, ay).
void CalculaCargaConcentrada(SlabLoadsState& s, double ax, double ay, double P);
// Levy single series, line load p (kN/m) along y at x = ax over the whole span.
void CalculaCargaLinear(SlabLoadsState& s, double ax, double p);
// Navier double series, uniform p (kN/m2) on the rectangle Bx by By centred at (ax, ay).
void CalculaCargaAreaReduzida(SlabLoadsState& s, double ax, double ay, double Bx, double By, double p);

// Spans the series compute on: the longer at most k times the shorter (k = 10 for the double series,
// 5 for the line load, which keeps every hyperbolic term finite). The typed spans stay in the state.
struct VaosCalculo {
  double a, b;
};
VaosCalculo limitaVaos(double lx, double ly, double k);

// Extent of a load along one axis: its centre and its length (0 for a point or a line).
struct ExtensaoCarga {
  double centro, largura;
};
// The part of a load inside the computation span [0, vao] along its axis, the spans being limited at
// their far ends (x = a, y = b) and positions measured from the corner at the origin. What lies beyond
// is more than k/2 shorter spans from the centre, where the plate's response has died out, and the sine
// series over [0, vao] would take it as a load of the other sign mirrored into the span: it contributes
// nothing. A load inside is returned as typed; one wholly beyond gives nothing.
std::optional<ExtensaoCarga> parteNoVaoCalculo(double centro, double largura, double vao);

enum class TipoCargaLaje { Concentrada, Linear, AreaReduzida };

// The numbers typed in the window (boxes Text1 to Text16) and the load type chosen.
struct SlabLoadsInput {
  double fck = 20, ecs = 25757, phi = 2.5;  // Text1..Text3
  double lx = 4, ly = 5, h = 0;              // Text4..Text6
  TipoCargaLaje tipo = TipoCargaLaje::Concentrada;
  double pontoAx = 0, pontoAy = 0, pontoP = 0;    // Text7..Text9
  double linhaAx = 0, linhaP = 0;                 // Text10, Text11
  double areaAx = 0, areaAy = 0, areaBx = 0, areaBy = 0, areaP = 0;  // Text12..Text16
};

// The checks of the calculate button in order, focus on the window's boxes.
CheckList verificaLajeCargasDiversas(const SlabLoadsInput& in);

// Writes the state from the accepted input (Ecs to kN/m2, Poisson 0.2) and runs the routine of the
// load type.
SlabLoadsState calculaLajeCargasDiversas(const SlabLoadsInput& in);

// A result a box cannot show in plain digits (a deflection after the modulus and thickness questions
// were overridden with thousandths) refuses the calculation (focus on the thickness box).
std::optional<Message> verificaResultadoCargasDiversas(const SlabLoadsState& s);

}  // namespace zirta::slabs
