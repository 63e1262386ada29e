#pragma once

// Bending design of a solid slab for a strip 1 m wide (b = 100 cm) to NBR-6118: the checks of the
// data in the window's order, the concrete cover of the exposure class, the ductility limit of the
// chosen criterion, the steel area per metre (at least the minimum of the standard), the bar spacing
// and the maximum spacing. Inputs are the numbers the window reads (MPa, GPa, cm, kNm/m, mm); the
// calculation works in kN and cm.

#include <optional>
#include <string>
#include <string_view>

#include "slabs/core/SlabMessages.h"

namespace zirta::slabs {

// Width of the designed strip, cm.
inline constexpr double kLarguraFaixa = 100;
// Bar spacings, cm: the design never spaces bars more than 33 cm apart, refuses less than 7 cm, and
// the main reinforcement is spaced at most 2h and at most 20 cm.
inline constexpr double kEspacamentoMaximoBarras = 33;
inline constexpr double kEspacamentoMinimoBarras = 7;
inline constexpr double kEspacamentoMaximoPrincipal = 20;
// Thinnest solid slab of NBR-6118 without a question, cm.
inline constexpr double kEspessuraMinimaLaje = 7;

struct SolidSlabInput {
  double fck = 20;       // Text1, MPa
  double fyk = 600;      // Text2, MPa
  double es = 200;       // Text3, GPa
  double h = 9;          // Text4, cm
  double d = 0;          // Text5, cm (mean effective depth)
  double mk = 4;         // Text6, kNm/m
  double phi = 0;        // List1, mm (0: no diameter chosen)
  double gammaC = 1.4;   // Text13
  double gammaS = 1.15;  // Text14
  double gammaF = 1.4;   // Text15
  std::string criterio{"CEB/90"};  // List2 text
  double beta = 1;       // List3 value
  int classe = 0;        // List6, 0 when nothing is chosen
};

struct SolidSlabDesign {
  // The questions raised and at most one exclamation that ends the calculation, in the window's
  // order; the exposure class to write as soon as its step is reached.
  CheckList checks;
  // The design went as far as the steel area: `as` is shown (also when the spacing stops it).
  bool asReached = false;
  // The design went through: diameter and spacing are shown.
  bool completed = false;
  // The spacing exceeds the maximum spacing: ask whether this is the main reinforcement of a
  // positive moment (Yes shows sMax, No shows s).
  bool askPositiveMoment = false;

  double xlimD = 0;    // limit depth ratio of the criterion
  double lambda = 0;   // depth factor of the stress block
  double alphaC = 0;   // stress factor of the stress block
  double fcd = 0;      // kN/cm2
  double sigmaCd = 0;  // kN/cm2
  double fyd = 0;      // kN/cm2
  double md = 0;       // kNcm per metre
  double mu = 0;
  double muLim = 0;
  double xi = 0;       // x/d
  double sigmaS = 0;   // stress of the steel at that depth, kN/cm2 (fyd while it yields)
  double rhoMin = 0;
  double asMin = 0;    // cm2/m
  double as = 0;       // cm2/m, at least asMin
  double s = 0;        // bar spacing, cm (at most 33)
  double sMax = 0;     // maximum spacing of the main reinforcement, cm
};

// The whole of "&CALCULAR" but the answers: the checks, then the design when no check blocks it.
// The values past a blocking exclamation stay 0.
SolidSlabDesign dimensionaLajeMacica(const SolidSlabInput& in);

// xlim/d as the report prints it, from the fields as they stand: fck and fyk in MPa, Es in GPa. The
// CEB/90 and NBR-6118 limits are not rounded; the balanced limit (any Beta) is rounded to three
// decimals, and has no value when gamma_s or Es reads 0. A criterion text that is none of the three
// items has no value.
std::optional<double> xlimRelatorio(std::string_view criterio, double beta, double fck, double fyk,
                                    double esGpa, double gammaS);

}  // namespace zirta::slabs
