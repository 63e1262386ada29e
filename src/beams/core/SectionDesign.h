#pragma once

// The calculate buttons of the two design windows (rectangular and T sections) as pure functions:
// first the input checks in the window's order, then the design with its refusals. Values are the
// numbers the window reads from its boxes and lists (MPa, GPa, cm, kNm, as typed).

#include <string>

#include "beams/core/BendingModel.h"
#include "beams/core/Messages.h"

namespace zirta::beams {

// Inputs of the rectangular design window; the defaults are those of its boxes and lists.
struct RectangularDesignInput {
  double fck = 20;       // Text1, MPa
  double fyk = 500;      // Text2, MPa
  double es = 200;       // Text9, GPa
  double gammaC = 1.4;   // Text13
  double gammaS = 1.15;  // Text14
  double gammaF = 1.4;   // Text15
  double b = 20;         // Text3, cm
  double h = 40;         // Text4, cm
  double d = 36;         // Text5, cm
  double dPrime = 4;     // Text10, cm
  double mk = 0;         // Text6, kNm (sign kept: it selects the tension face later)
  std::string criterio{kCriterioCeb};  // List2 text
  double beta = 1;       // List3 value
  int classe = 0;        // List6, 0 when nothing is chosen
};

// Inputs of the T-section design window.
struct TSectionDesignInput {
  double fck = 20;       // Text1
  double fyk = 500;      // Text2
  double es = 200;       // Text3, GPa
  double gammaC = 1.4;   // Text13
  double gammaS = 1.15;  // Text14
  double gammaF = 1.4;   // Text15
  double bf = 60;        // Text4
  double hf = 9;         // Text5
  double bw = 12;        // Text6
  double h = 40;         // Text7
  double d = 36;         // Text8
  double dPrime = 4;     // Text9
  double mk = 0;         // Text10, kNm
  std::string criterio{kCriterioCeb};
  double beta = 1;
  int classe = 0;
};

// Design values shared by both windows.
struct DesignValues {
  double xiLim = 0;
  StressBlock block;
  double fcd = 0;      // kN/cm2
  double fyd = 0;      // kN/cm2
  double sigmaCd = 0;  // kN/cm2
  double es = 0;       // kN/cm2
  double md = 0;       // kNcm
  double ac = 0;       // concrete area, cm2
  double rhoMin = 0;
  double asMin = 0;    // cm2
};

struct RectangularDesignResult {
  Reinforcement steel;      // the results written to Text7 and Text8
  RectangularDesign design; // before the minimum reinforcement
  DesignValues values;
};

struct TSectionDesignResult {
  Reinforcement steel;      // the results written to Text11 and Text12
  TSectionDesign design;
  DesignValues values;
};

// Checks of "&CALCULAR", in the order the window runs them.
CheckList checkRectangularDesignInputs(const RectangularDesignInput& in);
CheckList checkTSectionDesignInputs(const TSectionDesignInput& in);

// The design after the checks have passed. Refusals: R1 and R2 (focus on the height box), R3 (no focus);
// C11 (focus List2) only when called without the checks.
Outcome<RectangularDesignResult> designRectangularSection(const RectangularDesignInput& in);
Outcome<TSectionDesignResult> designTSection(const TSectionDesignInput& in);

}  // namespace zirta::beams
