#pragma once

// Check of rectangular and T sections with given bar layers under simple bending: the depth of the
// neutral axis that balances the section at the ultimate limit state, found by false position, and the
// design resisting moment about the deepest layer. Units: kN, cm; stresses and strains positive in
// compression, negative in tension; depths measured down from the compressed face.

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "beams/core/BendingModel.h"
#include "beams/core/Messages.h"

namespace zirta::beams {

// Largest number of layers the check windows accept.
inline constexpr int kMaxCheckLayers = 300;
// The false-position search stops when the normalised residual is this small...
inline constexpr double kResidualTolerance = 0.0001;
// ...and gives up after this many steps (the sections of practice need fewer than twenty).
inline constexpr int kMaxFalsePositionSteps = 1000;

// Sorts the layers by decreasing depth, areas moving with their depths; equal depths keep their order
// relative to the layer being placed (no exchange on equality).
void ordenaCamadas(std::span<double> areas, std::span<double> depths);

struct Equilibrium {
  double rc = 0;  // resultant of the concrete block, kN
  double f = 0;   // normalised residual of the forces
};

// Residual of the axial forces for a trial neutral-axis depth x over a rectangle of width b. The layers
// are sorted (index 0 is the deepest, d1); writes the stress of every layer into `stresses`.
Equilibrium FuncaoEquilibrioRetangular(double b, double x, std::span<const double> areas,
                                       std::span<const double> depths, double fcd, double fyd,
                                       double es, double alphaC, double lambda, double epsCu,
                                       std::span<double> stresses);

// The same over a T section (the block laid over the flange and, below it, the web).
Equilibrium FuncaoEquilibrioSecaoT(double bf, double hf, double bw, double x,
                                   std::span<const double> areas, std::span<const double> depths,
                                   double fcd, double fyd, double es, double alphaC, double lambda,
                                   double epsCu, std::span<double> stresses);

struct NeutralAxis {
  double x = 0;                 // cm
  double rc = 0;                // kN
  double f = 0;                 // residual of the last step
  int steps = 0;
  std::vector<double> stresses; // kN/cm2, of the sorted layers, at the last step
};

// False position on [0, d1] over a residual g(x, stresses) -> Equilibrium. Refused with
// NeutralAxisNotFound (no focus) when the ends do not bracket a root or the step bound is reached.
template <class Residual>
Outcome<NeutralAxis> buscaLinhaNeutra(double d1, std::size_t layers, Residual&& g) {
  NeutralAxis r;
  r.stresses.assign(layers, 0.0);
  double x1 = 0;
  double x2 = d1;
  double f1 = g(x1, std::span<double>(r.stresses)).f;
  double f2 = g(x2, std::span<double>(r.stresses)).f;
  if (f1 * f2 > 0) return makeMessage(CheckId::NeutralAxisNotFound);
  double f = 1;
  // A residual that is not a number never counts as converged.
  while (!(std::abs(f) <= kResidualTolerance)) {
    if (r.steps == kMaxFalsePositionSteps) return makeMessage(CheckId::NeutralAxisNotFound);
    const double x = (f2 * x1 - f1 * x2) / (f2 - f1);
    const Equilibrium e = g(x, std::span<double>(r.stresses));
    ++r.steps;
    f = e.f;
    r.x = x;
    r.rc = e.rc;
    if (f * f1 > 0) {
      x1 = x;
      f1 = f;
    } else {
      x2 = x;
      f2 = f;
    }
  }
  r.f = f;
  return r;
}

// Resisting moments about the deepest layer, kNcm, from the state of the last step.
double momentoResistenteRetangular(double x, double rc, double lambda, std::span<const double> areas,
                                   std::span<const double> depths, std::span<const double> stresses);
double momentoResistenteSecaoT(double bf, double hf, double bw, double x, double rc, double sigmaCd,
                               double lambda, std::span<const double> areas,
                               std::span<const double> depths, std::span<const double> stresses);

// Inputs of the check windows as read from their boxes and the layer grid.
struct RectangularCheckInput {
  double fck = 20;       // Text1, MPa
  double fyk = 500;      // Text2, MPa
  double es = 200;       // Text3, GPa
  double gammaC = 1.4;   // Text13
  double gammaS = 1.15;  // Text14
  double b = 20;         // Text4, cm
  int n = 0;             // Text6 rounded to the nearest integer
  int gridRows = 1;      // rows of the layer grid, header included
  std::vector<double> areas;   // column 1 of rows 1 to n, in grid order (cm2)
  std::vector<double> depths;  // column 2 of rows 1 to n (cm)
};

struct TSectionCheckInput {
  double fck = 20;
  double fyk = 500;
  double es = 200;
  double gammaC = 1.4;
  double gammaS = 1.15;
  double bf = 60;  // Text4
  double hf = 9;   // Text5
  double bw = 12;  // Text6
  int n = 0;       // Text8 rounded
  int gridRows = 1;
  std::vector<double> areas;
  std::vector<double> depths;
};

struct SectionCheckResult {
  double md = 0;        // design resisting moment, kNm (the result box)
  double x = 0;         // neutral-axis depth, cm
  double rc = 0;        // concrete force, kN
  int steps = 0;
  bool domain2 = false; // x at or above the border of domains 2 and 3
  StressBlock block;
  double fcd = 0, fyd = 0, sigmaCd = 0, es = 0;  // kN/cm2
  std::vector<double> areas;     // sorted, deepest first
  std::vector<double> depths;
  std::vector<double> stresses;  // of the sorted layers
};

// "Entrar com dados das camadas": the layer count before the layer window opens (focus on the count box).
std::optional<Message> checkLayerCountForGrid(int n, const char* countBox);

// Checks of "&CALCULAR" in the window's order. The layer cells are read only when the grid matches n.
CheckList checkRectangularSectionInputs(const RectangularCheckInput& in);
CheckList checkTSectionInputs(const TSectionCheckInput& in);

// The check after its inputs passed; refused only with NeutralAxisNotFound.
Outcome<SectionCheckResult> verificaSecaoRetangular(const RectangularCheckInput& in);
Outcome<SectionCheckResult> verificaSecaoT(const TSectionCheckInput& in);

}  // namespace zirta::beams
