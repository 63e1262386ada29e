#pragma once

// Section model of columns under an axial compression and a bending moment about an axis of symmetry,
// at the ultimate limit state of NBR-6118: rectangular stress block of depth λx and stress σcd, bars
// grouped in layers parallel to the neutral axis, strain domains 2 to 5, steel stress by the
// elastic-perfectly-plastic diagram, equilibrium in normalised form and a bracketed false-position
// search for the relative depth ξ = x/h of the neutral axis.
//
// Units: kN, cm, kN/cm2 and kNcm; εcu and εc2 in per mil; layer strains pure numbers. Depths are
// relative to h (the outer depth or diameter) and measured down from the compressed face.

#include <array>
#include <cstddef>

namespace zirta::columns {

enum class ColumnShape { Rectangle, Box, Circle, Annulus };

// π of the concrete areas and compressed zones of circular sections.
inline constexpr double kPiArea = 3.141592654;
// π of the bar areas.
inline constexpr double kPiBar = 3.14159;
// π of the bar angles on the circle of bars.
inline constexpr double kPiAngle = 3.141592653589793;

// Largest number of bar layers (rectangle, box) and of bars (circle, annulus).
inline constexpr int kMaxLayers = 300;
inline constexpr int kMaxBars = 300;
// Largest total number of bars of a section: the counts are 16-bit integers.
inline constexpr int kMaxTotalBars = 32767;

// Stress-block and strain parameters of the concrete, from fck in MPa (NBR-6118 for fck up to 90).
struct MaterialParameters {
  double lambda = 0.8;   // depth factor of the block
  double alphaC = 0.85;  // stress factor of the block
  double epsCu = 3.5;    // ultimate strain, per mil
  double epsC2 = 2.0;    // strain at the start of the plastic branch, per mil
  double kappa = 1 - 2.0 / 3.5;  // relative depth of the pivot of domain 5
};
MaterialParameters parametrosMateriais(double fckMpa);

// The section state of one window, rewritten by every calculation before the first residual.
struct EstadoSecao {
  ColumnShape shape = ColumnShape::Rectangle;
  double fck = 0;  // kN/cm2 once the design values are set
  double lambda = 0.8;
  double alphaC = 0.85;
  double epsCu = 3.5;
  double epsC2 = 2.0;
  double kappa = 1 - 2.0 / 3.5;
  double fcd = 0;
  double fyd = 0;
  double Es = 0;       // kN/cm2
  double sigmaCd = 0;  // stress of the block, kN/cm2
  double delta = 0;    // d'/h
  int nc = 0;          // number of layers
  std::array<int, kMaxLayers + 1> ni{};        // bars of layer i, i = 1..nc
  int ntot = 0;
  std::array<double, kMaxLayers + 1> beta{};   // relative depth of layer i, i = 1..nc
  double nu = 0;
  double mu = 0;
  double p = 1;  // box: b/bw
  double w = 0;  // box: hf/h
  double r = 0;  // annulus: ho/h

  void setMaterials(const MaterialParameters& m);
};

// Evenly spaced layers from 1 − δ (layer 1, farthest from the compressed face) to δ (layer nc) of the
// rectangle and the box; the bars of each layer are set by the caller.
void camadasRetangulares(EstadoSecao& s, int nc, double delta);
// The n bars (even) of a circular section equally spaced on a circle of diameter h − 2d', one at the
// top and one at the bottom: nc = n/2 + 1 layers, one bar in the first and the last, two in the others.
void camadasCirculares(EstadoSecao& s, int n, double delta);

// Arc cosine in radians; the argument is clamped to [−1, 1].
double ArcoCosseno(double x);

// Area of the stress block over Ac (A) and depth of its centroid over h (B).
struct Zona {
  double A = 0;
  double B = 0;
};
Zona zonaRetangular(double lambda, double xi);
Zona zonaCaixao(double lambda, double xi, double p, double w);
Zona zonaCircular(double lambda, double xi);
Zona zonaAnelar(double lambda, double xi, double r);
Zona zonaComprimida(const EstadoSecao& s, double xi);

// Relative curvature φ of the strain state at ξ (strain at relative depth β: (ξ − β) φ).
double curvaturaRelativa(const EstadoSecao& s, double xi);

// One evaluation of a residual: the compressed zone, the layer sums S1 = Σ ni σi and
// S2 = Σ ni βi σi (kN/cm2 times bars), and the residual itself.
struct Avaliacao {
  double A = 0;
  double B = 0;
  double S1 = 0;
  double S2 = 0;
  double F = 0;
};
// Layer sums at ξ (A, B and F left 0).
Avaliacao somasCamadas(const EstadoSecao& s, double xi);
// Design residual F = (μ − 0.5 ν + A B) S1 + (ν − A) S2: zero where some ω balances ν and μ.
Avaliacao EquilibrioDimensionamento(const EstadoSecao& s, double xi);
// Check residual f = ν − A − ω S1/(ntot fyd): the force equilibrium for the given ω.
Avaliacao EquilibrioVerificacao(const EstadoSecao& s, double omega, double xi);

// Neutral-axis search.
enum class StatusBusca {
  Found,
  NoBracket,      // the residual kept its sign up to ξ = 10^13
  TooManySteps,   // the false position did not converge in 10 000 steps
  NotANumber,     // a residual that is not a number
};
inline constexpr double kToleranciaBusca = 0.001;
inline constexpr int kMaxAlargamentos = 10;
inline constexpr int kMaxPassosBusca = 10000;

struct ResultadoBusca {
  StatusBusca status = StatusBusca::Found;
  double xi = 0;
  Avaliacao ultima;  // the evaluation at xi
  int passos = 0;
  bool ok() const { return status == StatusBusca::Found; }
};

// Bracket [0, 1000], the upper end multiplied by 10 until the residual changes sign (at most 10
// times), then false position until |F| <= 0.001 (at most 10 000 steps). A bracket end whose residual
// is exactly zero is the solution.
template <class Residual>
ResultadoBusca BuscaLinhaNeutra(Residual&& residual) {
  ResultadoBusca r;
  auto avalia = [&](double xi) {
    r.xi = xi;
    r.ultima = residual(xi);
    return r.ultima.F;
  };
  auto naoNumero = [](double f) { return f != f; };
  double x0 = 0;
  double f0 = avalia(x0);
  if (naoNumero(f0)) return r.status = StatusBusca::NotANumber, r;
  if (f0 == 0) return r;
  double x1 = 1000;
  double f1 = avalia(x1);
  for (int alarga = 0; f0 * f1 > 0; ++alarga) {
    if (alarga == kMaxAlargamentos) return r.status = StatusBusca::NoBracket, r;
    x0 = x1;
    f0 = f1;
    x1 = 10 * x1;
    f1 = avalia(x1);
  }
  if (naoNumero(f1)) return r.status = StatusBusca::NotANumber, r;
  if (f1 == 0) return r;
  double f = 1;
  while (!(f >= -kToleranciaBusca && f <= kToleranciaBusca)) {
    if (r.passos == kMaxPassosBusca) return r.status = StatusBusca::TooManySteps, r;
    const double xi = (f1 * x0 - f0 * x1) / (f1 - f0);
    f = avalia(xi);
    ++r.passos;
    if (naoNumero(f)) return r.status = StatusBusca::NotANumber, r;
    if (f * f0 < 0) {
      x1 = xi;
      f1 = f;
    } else {
      x0 = xi;
      f0 = f;
    }
  }
  return r;
}

}  // namespace zirta::columns
