#pragma once

// Rectangular beam section under bending, shear and torsion together (NBR-6118): the longitudinal
// steel of the bending moment (stress block, ductility limit), then the struts of shear and torsion
// checked together on the thin-walled section with compression diagonals at 45 degrees, the stirrups
// of shear (all legs) and of torsion (one leg, one face), the longitudinal steel of torsion spread over
// the faces and a stirrup proposal.
//
// Units: inputs as the window reads them (MPa, GPa, cm, kNm, kN, mm); the bending design works in kN,
// cm and kN/cm2, the torsion stage in MPa for stresses, cm2 and cm2/m for steel.

#include <string>

#include "beams/core/BendingModel.h"
#include "beams/core/Messages.h"
#include "beams/core/Shear.h"

namespace zirta::beams {

// The boxes and lists of the torsion window as numbers; the defaults are the window's own.
struct TorsionInput {
  double fck = 20;       // Text1, MPa
  double fyk = 500;      // Text2, MPa (longitudinal bars and stirrups)
  double es = 200;       // Text3, GPa
  double gammaC = 1.4;   // Text4
  double gammaS = 1.15;  // Text5
  double gammaF = 1.4;   // Text6
  double b = 25;         // Text7, cm
  double h = 40;         // Text8, cm
  double dPrime = 4;     // Text9, cm: from each face to the centre of its longitudinal bars
  double mk = 0;         // Text10, kNm
  double vk = 0;         // Text11, kN
  double tk = 0;         // Text12, kNm
  double diameter = 0;   // List1, stirrup diameter in mm; 0 when nothing is chosen
  std::string criterio{kCriterioCeb};  // List2 text
  double beta = 1;       // List3 value
};

// The input checks of "&CALCULAR" in the window's order. Questions (unusual fyk, unusual Es, a beam
// narrower than 12 cm) go on when answered No. A d' of b/2 or more is refused right after the h/2
// check (the wall of the thin-walled section would vanish), and a negative Mk after the torque check:
// its steel belongs to the other face.
CheckList checkTorsionInputs(const TorsionInput& in);

// The bending stage and the design values handed to the torsion stage.
struct TorsionBending {
  double xiLim = 0;
  StressBlock block;
  double d = 0;        // effective depth h - d', cm
  double fcd = 0;      // kN/cm2
  double fyd = 0;      // kN/cm2, not limited
  double sigmaCd = 0;  // alpha_c fcd, kN/cm2
  double md = 0;       // kNcm
  double vd = 0;       // kN, from |Vk|
  double td = 0;       // kNcm, from |Tk|
  bool designed = false;   // false when Md is 0: no bending design, only the minimum
  RectangularDesign design;  // the bending design before the minimum (when designed)
  double rhoMin = 0;
  double asMin = 0;    // rho_min b h, cm2
  double as = 0;       // tension steel, raised to asMin, cm2
  double asPrime = 0;  // compression steel, cm2
};

// Bending design of the checked inputs. Refusals: C11 (balanced criterion with redistribution, focus
// List2), R1 and R2 (double reinforcement in domain 2, or compression steel at or above the limit
// depth; focus Text8).
Outcome<TorsionBending> CalculaArmaduraFlexao(const TorsionInput& in);

// The thin-walled section of torsion: wall thickness he, area Ae enclosed by the centre line of the
// wall and perimeter ue of that line (cm, cm2, cm). When the corner bars lie deeper than he/2 the
// centre line is taken through them. Needs 0 < d' < b/2 and d' < h/2 for a wall and an area above 0.
struct HollowSection {
  double areaOverPerimeter = 0;  // A/u = b h / (2 (b + h)), cm
  double he = 0;
  double ae = 0;
  double ue = 0;
};
HollowSection SecaoVazadaEquivalente(double b, double h, double dPrime);

// What the torsion stage takes: section (cm), materials (MPa) and design forces (kN, kNcm), the
// bending steel (cm2, As already at its minimum).
struct TorsionStageInput {
  double b = 0;
  double h = 0;
  double dPrime = 0;
  double d = 0;
  double fck = 0;
  double fyk = 0;
  double fcd = 0;     // MPa
  double fyd = 0;     // MPa, not limited
  double gammaC = 0;
  double vd = 0;      // kN
  double td = 0;      // kNcm
  double as = 0;
  double asPrime = 0;
};

struct TorsionDesign {
  double fywd = 0;         // fyd cut at 435 MPa
  double tauWd = 0;        // MPa
  double alphaV2 = 0;
  double tauWu = 0;        // 0.27 alpha_v2 fcd
  HollowSection section;
  double tauTd = 0;        // Td / (2 Ae he), MPa
  double tauTu = 0;        // 0.25 alpha_v2 fcd
  double interaction = 0;  // tau_wd/tau_wu + tau_td/tau_tu, at most 1
  double tauC = 0;         // concrete contribution, MPa
  double tauD = 0;         // 1.11 (tau_wd - tau_c), never negative
  double aswV = 0;         // shear stirrups, all legs, cm2/m
  double aswT = 0;         // torsion stirrups, one leg, cm2/m
  double aslCalc = 0;      // torsion longitudinal steel before the minimum, cm2
  double aslMin = 0;
  double asl = 0;          // torsion longitudinal steel, whole perimeter, cm2
  double fywk = 0;         // at most 500 MPa
  double fctm = 0;         // MPa
  double rhoSwMin = 0;
  double aswTot = 0;       // 2 Asw,T + Asw,V, at least the minimum, cm2/m
  double rhoTot = 0;       // (A's + As + Asl) / (b h), at most 0.04
};

// Steps of the torsion and shear design. Refusals (no focus): the struts crush (interaction above 1,
// ShearStrutCrushing) and the total longitudinal ratio exceeds 4 % (R3). Exactly 1 and exactly 0.04
// pass.
Outcome<TorsionDesign> CalculaArmaduraTorcao(const TorsionStageInput& in);

// Longitudinal steel of each face: bending steel plus its share of the torsion steel.
struct FaceSteel {
  double as1 = 0;  // bottom face, cm2
  double as2 = 0;  // top face, cm2
  double as3 = 0;  // each side face, cm2
};
// Sections of at most 40 x 40 cm put half the torsion steel in the bottom corners and half in the top
// ones; larger sections spread it along the centre line, (b - he) on top and bottom, (h - he) on
// each side.
FaceSteel DistribuiArmaduraLongitudinal(double b, double h, double he, double ue, double as, double asPrime,
                                        double asl);

// The whole calculation of the window.
struct TorsionResult {
  TorsionBending bending;
  TorsionDesign torsion;
  FaceSteel faces;
  double smax = 0;  // cm
  StirrupArrangement stirrups;
};

// The eleven numbers of the result window, in box order Text1 to Text11 (areas unrounded; the
// spacing as computed, the window shows its whole part).
struct TorsionNumbers {
  double as, asPrime, asl, as1, as2, as3, aswV, aswT, diameter, spacing;
  int legs;
};
TorsionNumbers numerosTorcao(const TorsionResult& r, double diameter);

// Bending, torsion, faces and stirrups for inputs that passed checkTorsionInputs; the first refusal
// of any stage ends it (C11, R1, R2, crushing, R3, the legs refusal).
Outcome<TorsionResult> DimensionaTorcao(const TorsionInput& in);

}  // namespace zirta::beams
