#pragma once

// Analysis of the plane-frame model under the design horizontal forces of its levels: assembly into the
// band solver kit, base restraints, Cholesky factorisation, first-order solution, optional P-delta
// iteration with fictitious horizontal forces, masonry strut checks with panel degradation (the frame is
// analysed again while a panel is weakened), and the results: bar end forces, level displacements,
// foundation forces, gamma-z and the ACI stability index Q.
//
// The vertical loads of the levels are never applied to the bars; they enter the P-delta iteration,
// gamma-z and Q only.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "frames/core/PlaneFrameMessages.h"
#include "frames/core/PlaneFrameModel.h"
#include "shared/BandSolverKit.h"

namespace zirta::frames {

// The P-delta iteration stops after this many solutions (the first-order one included).
inline constexpr int kMaxPDeltaSolutions = 50;
// Relative change of every level displacement that ends the P-delta iteration.
inline constexpr double kPDeltaTolerance = 0.01;
// Loss of stiffness factor of a panel for each failed check in a pass; a factor below the floor is 0.
inline constexpr double kPanelFactorStep = 0.05;
inline constexpr double kPanelFactorFloor = 0.0001;

struct PlaneFrameBeamForces {
  int level = 0;
  int bay = 0;
  double ma = 0.0;  // kNm, left end, positive with the bottom face in tension
  double mb = 0.0;  // kNm, right end, same rule
  double v = 0.0;   // kN, constant along the beam: mb = ma + v L
};

struct PlaneFrameColumnForces {
  int line = 0;
  int storey = 0;
  double n = 0.0;      // kN, positive in compression
  double mBase = 0.0;  // kNm, lower end, positive with the face towards increasing x in tension
  double mTopo = 0.0;  // kNm, upper end, same rule
  double v = 0.0;      // kN: mTopo = mBase + v h
};

struct PlaneFrameFoundation {
  double n = 0.0;  // kN, vertical force on the foundation, positive downwards
  double v = 0.0;  // kN, horizontal force on the foundation, positive towards increasing x
  double m = 0.0;  // kNm, moment on the foundation, positive clockwise
};

// The checks of one strut in one analysis pass.
struct PlaneFrameStrutCheck {
  double factor = 0.0;  // stiffness factor of the panel during the pass
  double n = 0.0;       // strut force, kN, positive in compression
  double nrd = 0.0;     // design compression resistance, kN
  double tau = 0.0;     // shear stress of the wall, kN/m2
  double sigma = 0.0;   // normal stress on the bed joints, MPa
  double fvk = 0.0;     // characteristic shear strength, MPa
  double fvd = 0.0;     // design shear strength, kN/m2
  bool compressionFails = false;
  bool shearFails = false;
};

struct PlaneFrameResults {
  std::vector<PlaneFrameBeamForces> beams;      // level 1..v, within a level bay 1..p-1
  std::vector<PlaneFrameColumnForces> columns;  // line 1..p, within a line storey 1..v
  std::vector<double> displacements;            // u(i) of levels 1..v, m (leftmost node)
  double meanDisplacementCm = 0.0;              // mean of u(i) x 100, cm
  std::vector<PlaneFrameFoundation> foundations;  // column line 1..p, first-storey struts included
  double totalVerticalLoad = 0.0;               // sum of the level loads, kN
  std::optional<double> gammaZ;  // first order only, and only when it has a meaning
  std::optional<double> q;       // ACI stability index, first order only

  // How the analysis went.
  int passes = 0;                          // analysis passes (1 without panel degradation)
  std::vector<int> solutionsPerPass;       // solutions of each pass (1 without P-delta)
  std::vector<std::vector<double>> lastPassIterates;  // level displacements of each solution of the
                                                       // last pass, m
  std::vector<double> panelFactors;        // final stiffness factor of each strut
  std::vector<PlaneFrameStrutCheck> firstPassChecks;  // the strut checks of the first pass
  std::vector<PlaneFrameStrutCheck> lastPassChecks;   // and of the last one (all satisfied)
};

// The outcome of "&CALCULAR": the messages in the order they arose (warnings, and when the calculation
// stopped its stop last) and the results, empty when it stopped.
struct PlaneFrameOutcome {
  std::vector<PlaneFrameMessage> messages;
  std::optional<PlaneFrameResults> results;
  std::optional<PlaneFrameModel> model;  // the model analysed (absent when a check stopped)

  bool ok() const { return results.has_value(); }
  // The message that ended the calculation, or nullptr when it ran to its results.
  const PlaneFrameMessage* stop() const { return ok() || messages.empty() ? nullptr : &messages.back(); }
};

// Called after the strut checks of every analysis pass (pass counted from 1), with the check of each
// strut in order; the factors in the checks are those the pass was analysed with.
using PlaneFramePassObserver = std::function<void(int pass, const std::vector<PlaneFrameStrutCheck>&)>;

// Analyses a built model. The kit's arrays are overwritten (they hold nothing between calculations).
PlaneFrameOutcome analisaPortico(const PlaneFrameModel& model, shared::BandSolverKit& kit,
                                 const PlaneFramePassObserver& observer = {});

// Builds the model from the window's data and analyses it: the whole of "&CALCULAR".
PlaneFrameOutcome calculaPortico(const PlaneFrameInput& input, shared::BandSolverKit& kit);

}  // namespace zirta::frames
