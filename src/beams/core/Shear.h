#pragma once

// Shear design of beams with vertical stirrups: NBR-6118 truss with compression struts at 45 degrees
// (model I), the concrete taking the part tau_c of the shear stress. Section design units: kN and cm
// in, stresses in MPa, stirrup areas in cm2/m, spacings in cm, bar diameters in mm.
//
// The maximum spacing and the stirrup arrangement are shared with the torsion design, which passes
// its own stirrup area and its own interaction ratio.

#include <cstdint>

#include "beams/core/Messages.h"

namespace zirta::beams {

// The boxes of the shear window as numbers; the defaults are the window's own.
struct ShearInput {
  double fck = 20;       // Text1, MPa
  double fyk = 600;      // Text2, MPa
  double bw = 20;        // Text3, web width, cm
  double d = 36;         // Text4, effective depth, cm
  double vk = 0;         // Text5, service shear force, kN
  double gammaC = 1.4;   // Text13
  double gammaS = 1.15;  // Text14
  double gammaF = 1.4;   // Text15
  double diameter = 0;   // List1, stirrup diameter in mm; 0 when nothing is chosen
};

// Checks of "&CALCULAR" in the window's order (everything but the crushing of the strut, which the
// design finds): the two questions (fyk of an unusual steel; a web narrower than 12 cm, OK/Cancel) go
// on when answered No or Cancel.
CheckList checkShearInputs(const ShearInput& in);

// Every intermediate value of the design, for the tests and the reader of the code.
struct ShearDesign {
  double vsd = 0;      // design shear force, kN
  double fcd = 0;      // MPa
  double fyd = 0;      // stirrup steel, cut at 435 MPa
  double alphaV2 = 0;  // 1 - fck/250
  double tauWd = 0;    // design shear stress Vsd / (bw d), MPa
  double tauWu = 0;    // strut capacity 0.27 alpha_v2 fcd, MPa
  double tauC = 0;     // concrete contribution, MPa
  double tauD = 0;     // stress carried by the stirrups, 1.11 (tau_wd - tau_c), never negative
  double fywk = 0;     // steel strength of the minimum ratio, at most 500 MPa
  double fctm = 0;     // mean tensile strength of the concrete, MPa
  double rhoSwMin = 0; // minimum stirrup ratio 0.2 fctm / fywk
  double aswMin = 0;   // cm2/m
  double asw = 0;      // stirrup area per metre, all legs, not below aswMin; cm2/m
};

// The design for inputs that passed the checks (fck 20 to 90; fyk, bw, d, Vk above 0; coefficients 1
// or more). The one refusal: the compression strut crushes (tau_wd above tau_wu), ShearStrutCrushing
// with no focus. tau_wd equal to tau_wu passes.
Outcome<ShearDesign> DimensionaCortante(double fck, double fyk, double bw, double d, double vk, double gammaC,
                                        double gammaS, double gammaF);

// Largest stirrup spacing, cm: when the demand exceeds 0.67 of the capacity the struts work hard and
// s <= 0.3 d <= 20 cm, otherwise s <= 0.6 d <= 30 cm. Shear passes (tau_wd, tau_wu); torsion passes its
// interaction ratio against 1.
double EspacamentoMaximoEstribos(double demand, double capacity, double d);

// A stirrup arrangement: pairs of legs, legs and spacing.
struct StirrupArrangement {
  std::int32_t pairs = 0;
  std::int32_t legs = 0;  // twice the pairs, at most kMaxStirrupLegs
  double s = 0;           // cm, never above smax
  double a2 = 0;          // area of one pair of legs, cm2
  double x = 0;           // 7 Asw / (100 A2): pairs needed to keep the spacing above 7 cm, less one
};

// The largest number of legs an arrangement may give (the count is a 16-bit integer on screen and in
// the module data); more is refused with StirrupLegsExcessive (exclamation, no focus).
inline constexpr std::int32_t kMaxStirrupLegs = 32767;

// Stirrups for asw (cm2/m, all legs) of diameter phi (mm) spaced at most smax (cm). One pair is used
// while it can be spaced more than 7 cm apart; a further pair is added each time the pairs in hand
// would be 7 cm or less apart (pairs = whole part of x, plus 1). The spacing is then cut to smax
// without looking at 7 cm again. An area of 0 or less gives one pair at smax.
Outcome<StirrupArrangement> ArranjaEstribos(double asw, double phi, double smax);

}  // namespace zirta::beams
