#pragma once

// Solid circular slab of radius R under a uniform load, simply supported or clamped along its whole
// edge: the closed-form solutions of the axisymmetric thin plate. Moments at the centre (radial and
// circumferential, equal there), the resultant moment for a square reinforcement mesh, the negative
// radial moment at a clamped edge, and the final deflection at the centre with creep beside the
// admissible one (the diameter over 250).
//
// Units: R in m, Ecs in kN/m2 (the typed MPa value times 1000), h in cm, loads in kN/m2, moments in
// kNm/m, deflections in mm. Moments use the whole load g + q; the deflection uses the quasi-permanent
// load g + 0.3 q and is multiplied by (1 + phi).

#include "slabs/core/SlabMessages.h"

namespace zirta::slabs {

// The state of the module, as the calculate button and the routines leave it.
struct LajeCircular {
  double R = 0;     // radius, m
  double Ecs = 0;   // secant modulus, kN/m2
  double fi = 0;    // creep coefficient
  double g = 0;     // permanent load, kN/m2
  double q = 0;     // variable load, kN/m2
  double h = 0;     // thickness, cm
  double W = 0;     // final deflection at the centre, mm
  double Wadm = 0;  // admissible deflection, mm
  double Mr = 0;    // radial moment at the centre, kNm/m
  double Mc = 0;    // circumferential moment at the centre, kNm/m
  double Mer = 0;   // radial moment at a clamped edge (negative), kNm/m
  double Mres = 0;  // resultant moment for a square mesh, kNm/m
  double nu = 0;    // Poisson's ratio (the window sets 0.2)
};

// Poisson's ratio of the concrete that the calculate button sets.
inline constexpr double kPoissonLajeCircular = 0.2;

// Simply supported edge: Mr = Mc = (3 + nu) p R^2 / 16, W = (5 + nu) / (1 + nu) pqp R^4 / (64 D).
// Leaves Mer as it was.
void CalculaLajeCircularApoiada(LajeCircular& s);
// Clamped edge: Mr = Mc = (1 + nu) p R^2 / 16, Mer = -p R^2 / 8, W = pqp R^4 / (64 D).
void CalculaLajeCircularEngastada(LajeCircular& s);

// The values of the window's fields as read (fck and Ecs in MPa, h in cm).
struct CircularSlabInput {
  double fck = 0;
  double ecs = 0;  // MPa as typed
  double fi = 0;
  double g = 0;
  double q = 0;
  double R = 0;
  double h = 0;
};

// Names of the window's boxes that the checks put the focus on.
struct CircularSlabBoxes {
  const char* fck = "Text1";
  const char* ecs = "Text2";
  const char* fi = "Text3";
  const char* g = "Text4";
  const char* q = "Text5";
  const char* R = "Text6";
  const char* h = "Text8";
};

// The checks of the calculate button in their order: fck (20 to 90 MPa), Ecs positive and within 0.7
// to 1.3 times 18275 ((fck + 8)/10)^(1/3) MPa (question), creep coefficient up to 5 (question), both
// loads, the radius and the thickness positive, the thickness at least 7 cm (OK / Cancel). Once they
// pass, every divisor of the routines (D, 1 + nu) is positive.
CheckList verificaLajeCircular(const CircularSlabInput& in, const CircularSlabBoxes& boxes = {});

// Writes the inputs into the module state as the calculate button does (Ecs to kN/m2, nu set); the
// results of an earlier calculation stay until a routine writes them.
void aplicaEntradas(LajeCircular& s, const CircularSlabInput& in);

}  // namespace zirta::slabs
