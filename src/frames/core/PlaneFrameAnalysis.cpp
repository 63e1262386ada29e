#include "frames/core/PlaneFrameAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "frames/core/PlaneFrameElements.h"
#include "shared/ResultRange.h"

namespace zirta::frames {

namespace {

using shared::BandSolverKit;
using shared::BandStatus;

constexpr int kDof = 3;         // horizontal, vertical, rotation
constexpr int kNodesPerBar = 2;

// A refusal of the kit other than a singular matrix means the model broke the kit's limits, which the
// model checks rule out.
void require(BandStatus status, const char* what) {
  if (status != BandStatus::Ok) {
    throw std::logic_error(std::string("plane frame: band solver refused ") + what);
  }
}

std::size_t at(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }

// Every value the results window, the module window's load total and the diagrams show. Finite values
// of any size are written in full; a value that is not finite (loads of 1E+308 read from a file, whose
// sum or moments overflow) has no digits at all.
bool resultadosMostraveis(const PlaneFrameResults& r) {
  shared::FaixaResultados faixa;
  for (const PlaneFrameBeamForces& b : r.beams) faixa.add({b.ma, b.mb, b.v});
  for (const PlaneFrameColumnForces& c : r.columns) faixa.add({c.n, c.mBase, c.mTopo, c.v});
  for (double u : r.displacements) faixa.add(100 * u);
  for (const PlaneFrameFoundation& f : r.foundations) faixa.add({f.n, f.v, f.m});
  faixa.add({r.meanDisplacementCm, r.totalVerticalLoad}).add(r.gammaZ).add(r.q);
  return faixa.mostravel();
}

class FrameSolver {
 public:
  FrameSolver(const PlaneFrameModel& model, BandSolverKit& kit, const PlaneFramePassObserver& observer)
      : m_(model), kit_(kit), observer_(observer) {}

  PlaneFrameOutcome run();

 private:
  void prepare();
  Matrix6 localMatrix(int element) const;  // element 1-based, struts included
  Matrix6 rotation(int element) const;
  std::array<double, 6> endForces(int element) const;
  void assemble(int element);
  void loadVector(const std::vector<double>* previous);
  std::vector<double> levelDisplacements() const;
  bool converged(const std::vector<double>& previous, const std::vector<double>& current) const;
  PlaneFrameStrutCheck checkStrut(int s) const;
  PlaneFrameResults results();

  const PlaneFrameModel& m_;
  BandSolverKit& kit_;
  const PlaneFramePassObserver& observer_;
  int n_ = 0;   // equations
  int nb_ = 0;  // half bandwidth
  std::vector<double> length_;   // per element
  std::vector<double> factors_;  // per strut
  std::vector<double> lastSolution_;
  PlaneFrameOutcome outcome_;
  PlaneFrameResults res_;
};

int elementStart(const PlaneFrameModel& m, int e) {
  const int f = m.frameBars();
  return e <= f ? m.bars[at(e)].startNode : m.struts[at(e - f)].startNode;
}

int elementEnd(const PlaneFrameModel& m, int e) {
  const int f = m.frameBars();
  return e <= f ? m.bars[at(e)].endNode : m.struts[at(e - f)].endNode;
}

void FrameSolver::prepare() {
  n_ = m_.equations();
  const int ne = m_.elements();
  for (int node = 1; node <= m_.nodes(); ++node) {
    kit_.CoordenadaX(node) = m_.x[at(node)];
    kit_.CoordenadaY(node) = m_.y[at(node)];
  }
  for (int e = 1; e <= ne; ++e) {
    kit_.IncidenciaBarras(2 * e - 1) = static_cast<std::int16_t>(elementStart(m_, e));
    kit_.IncidenciaBarras(2 * e) = static_cast<std::int16_t>(elementEnd(m_, e));
  }
  // Fixed bases: the three degrees of freedom of each base node.
  for (int j = 1; j <= m_.p; ++j) {
    for (int c = 1; c <= kDof; ++c) {
      kit_.NoApoio(3 * (j - 1) + c) = static_cast<std::int16_t>(j);
      kit_.CodigoApoio(3 * (j - 1) + c) = static_cast<std::int16_t>(c);
    }
  }
  require(kit_.CalculaSemiBanda(nb_, kNodesPerBar, ne, kDof), "the half bandwidth");
  length_.resize(static_cast<std::size_t>(ne));
  for (int e = 1; e <= ne; ++e) {
    const auto a = at(elementStart(m_, e));
    const auto b = at(elementEnd(m_, e));
    const double dx = m_.x[b] - m_.x[a];
    const double dy = m_.y[b] - m_.y[a];
    length_[at(e)] = std::sqrt(dy * dy + dx * dx);
  }
  factors_.assign(m_.struts.size(), 1.0);
}

Matrix6 FrameSolver::localMatrix(int e) const {
  const int f = m_.frameBars();
  if (e <= f) {
    const PlaneFrameBar& bar = m_.bars[at(e)];
    return MatrizRigidezBarra(length_[at(e)], m_.E * bar.area, m_.E * bar.inertia, bar.alpha);
  }
  const int s = e - f;
  return MatrizRigidezEscora(length_[at(e)], m_.masonryModulus, m_.wallThickness,
                             m_.struts[at(s)].width, factors_[at(s)]);
}

Matrix6 FrameSolver::rotation(int e) const {
  const auto a = at(elementStart(m_, e));
  const auto b = at(elementEnd(m_, e));
  const double L = length_[at(e)];
  return MatrizRotacao((m_.x[b] - m_.x[a]) / L, (m_.y[b] - m_.y[a]) / L);
}

void FrameSolver::assemble(int e) {
  const auto a = at(elementStart(m_, e));
  const auto b = at(elementEnd(m_, e));
  Matrix6 k;
  const int f = m_.frameBars();
  if (e <= f) {
    const PlaneFrameBar& bar = m_.bars[at(e)];
    k = MatrizRigidezGlobalBarra(m_.x[a], m_.y[a], m_.x[b], m_.y[b], m_.E * bar.area, m_.E * bar.inertia,
                                 bar.alpha);
  } else {
    const int s = e - f;
    k = MatrizRigidezGlobalEscora(m_.x[a], m_.y[a], m_.x[b], m_.y[b], m_.masonryModulus,
                                  m_.wallThickness, m_.struts[at(s)].width, factors_[at(s)]);
  }
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) kit_.MatrizBarra(i + 1, j + 1) = k[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
  }
  require(kit_.AcumulaMatrizBarra(e, kNodesPerBar, kDof), "an element matrix");
}

std::array<double, 6> FrameSolver::endForces(int e) const {
  const int n1 = elementStart(m_, e);
  const int n2 = elementEnd(m_, e);
  std::array<double, 6> d{};
  for (int c = 1; c <= kDof; ++c) {
    d[static_cast<std::size_t>(c - 1)] = kit_.VetorCargas(kDof * (n1 - 1) + c);
    d[static_cast<std::size_t>(c + 2)] = kit_.VetorCargas(kDof * (n2 - 1) + c);
  }
  return esforcoLocal(localMatrix(e), rotation(e), d);
}

// The level forces at the leftmost node of each level; in a P-delta iteration each level adds the
// fictitious force of its own vertical load times its displacement over its height above the base.
void FrameSolver::loadVector(const std::vector<double>* previous) {
  for (int i = 1; i <= n_; ++i) kit_.VetorCargas(i) = 0.0;
  double z = 0.0;
  for (int i = 1; i <= m_.v; ++i) {
    z += m_.storeyHeights[at(i)];
    double force = m_.horizontalForces[at(i)];
    if (previous != nullptr) force = (*previous)[at(i)] * m_.verticalLoads[at(i)] / z + force;
    kit_.VetorCargas(m_.swayEquation(i)) = force;
  }
}

std::vector<double> FrameSolver::levelDisplacements() const {
  std::vector<double> u(static_cast<std::size_t>(m_.v));
  for (int i = 1; i <= m_.v; ++i) u[at(i)] = kit_.VetorCargas(m_.swayEquation(i));
  return u;
}

// Level by level, the relative change may not exceed the tolerance. A level that did not move passes
// only when it did not move before either (no division by zero).
bool FrameSolver::converged(const std::vector<double>& previous, const std::vector<double>& current) const {
  for (std::size_t i = 0; i < current.size(); ++i) {
    if (current[i] == 0.0) {
      if (previous[i] != 0.0) return false;
      continue;
    }
    if (!(std::abs((current[i] - previous[i]) / current[i]) <= kPDeltaTolerance)) return false;
  }
  return true;
}

// Compression and shear checks of the wall behind strut s (1-based).
PlaneFrameStrutCheck FrameSolver::checkStrut(int s) const {
  const PlaneFrameStrut& st = m_.struts[at(s)];
  const double t = m_.wallThickness;
  PlaneFrameStrutCheck c;
  c.factor = factors_[at(s)];
  c.n = endForces(m_.frameBars() + s)[0];
  // Compression: resistance of the strut section t x w, reduced for the slenderness of the wall.
  const double r = 1.0 - std::pow(st.clearHeight / (40.0 * t), 3);
  c.nrd = r * t * st.width * m_.designStrength;
  c.compressionFails = c.n > c.nrd;
  // Shear on the bed joints: the horizontal component of the strut force over the wall's section, the
  // vertical component spread over the contact length raising the shear strength.
  c.tau = std::cos(st.angle) * c.n / (st.clearSpan * t);
  c.sigma = std::sin(st.angle) * c.n * st.contactLength / (st.clearSpan * st.clearSpan * t) / 1000.0;
  double fvk = 0.0;
  double cap = 0.0;
  if (m_.mortar == kArgamassaMedia) {
    fvk = 0.15 + 0.5 * c.sigma;
    cap = 1.4;
  } else if (m_.mortar == kArgamassaForte) {
    fvk = 0.35 + 0.5 * c.sigma;
    cap = 1.7;
  } else {  // "1,5 a 3,4", and the weakest class for a text the list cannot hold
    fvk = 0.10 + 0.5 * c.sigma;
    cap = 1.0;
  }
  if (fvk > cap) fvk = cap;
  c.fvk = fvk;
  c.fvd = fvk / 2.0 * 1000.0;
  c.shearFails = c.tau > c.fvd;
  return c;
}

PlaneFrameOutcome FrameSolver::run() {
  prepare();
  const int ne = m_.elements();
  const int f = m_.frameBars();
  const int p = m_.p;
  while (true) {
    ++res_.passes;
    // Band to zero.
    for (int i = 1; i <= n_; ++i) {
      const int last = std::min(nb_, n_ - i + 1);
      double* row = kit_.MatrizRigidezGlobal.row(i);
      std::fill(row, row + last, 0.0);
    }
    // Beams level by level, then columns line by line, then the struts.
    for (int i = 1; i <= m_.v; ++i) {
      for (int j = 1; j <= p - 1; ++j) assemble((2 * p - 1) * (i - 1) + p + j);
    }
    for (int c = 1; c <= p; ++c) {
      for (int k = 1; k <= m_.v; ++k) assemble((2 * p - 1) * (k - 1) + c);
    }
    for (int e = f + 1; e <= ne; ++e) assemble(e);
    require(kit_.ImpoeApoios(n_, m_.restraints(), nb_, kDof), "the restraints");
    const BandStatus factor = kit_.DecomposicaoCholeskyBanda(n_, nb_);
    if (factor == BandStatus::Singular) {
      outcome_.messages.push_back(makePlaneFrameMessage(PlaneFrameCheck::SingularMatrix));
      return std::move(outcome_);
    }
    require(factor, "the factorisation");

    loadVector(nullptr);
    require(kit_.SubstituicaoCholeskyBanda(n_, nb_), "the substitution");
    res_.lastPassIterates.clear();
    res_.lastPassIterates.push_back(levelDisplacements());
    int solutions = 1;
    if (m_.pDelta) {
      std::vector<double> previous = res_.lastPassIterates.back();
      while (true) {
        ++solutions;
        if (solutions > kMaxPDeltaSolutions) {
          --solutions;
          outcome_.messages.push_back(makePlaneFrameMessage(PlaneFrameCheck::NoConvergence));
          break;
        }
        // The solution before this one, kept in case this one overflows.
        lastSolution_.assign(kit_.VetorCargas.data(), kit_.VetorCargas.data() + n_);
        loadVector(&previous);
        require(kit_.SubstituicaoCholeskyBanda(n_, nb_), "the substitution");
        std::vector<double> current = levelDisplacements();
        // A frame far beyond its buckling load sways without bound; once the sway leaves the range of
        // the numbers the iteration ends on the last finite solution, with the same warning.
        if (!std::all_of(kit_.VetorCargas.data(), kit_.VetorCargas.data() + n_,
                         [](double x) { return std::isfinite(x); })) {
          std::copy(lastSolution_.begin(), lastSolution_.end(), kit_.VetorCargas.data());
          --solutions;
          outcome_.messages.push_back(makePlaneFrameMessage(PlaneFrameCheck::NoConvergence));
          break;
        }
        res_.lastPassIterates.push_back(current);
        if (converged(previous, current)) break;
        previous = std::move(current);
      }
    }
    res_.solutionsPerPass.push_back(solutions);

    if (m_.struts.empty()) break;
    bool lowered = false;
    std::vector<PlaneFrameStrutCheck> checks;
    checks.reserve(m_.struts.size());
    for (int s = 1; s <= static_cast<int>(m_.struts.size()); ++s) {
      PlaneFrameStrutCheck c = checkStrut(s);
      double& factorOfPanel = factors_[at(s)];
      for (const bool fails : {c.compressionFails, c.shearFails}) {
        // A dropped panel carries no force and holds both checks for any positive strength; one that
        // would still fail (a strength below zero) cannot lose more, so the passes always end.
        if (!fails || factorOfPanel == 0.0) continue;
        lowered = true;
        factorOfPanel -= kPanelFactorStep;
        if (factorOfPanel < kPanelFactorFloor) factorOfPanel = 0.0;
      }
      checks.push_back(c);
    }
    if (observer_) observer_(res_.passes, checks);
    if (res_.passes == 1) res_.firstPassChecks = checks;
    res_.lastPassChecks = std::move(checks);
    if (!lowered) break;
  }
  if (!m_.struts.empty() && std::none_of(factors_.begin(), factors_.end(), [](double x) { return x > 0.0; })) {
    outcome_.messages.push_back(makePlaneFrameMessage(PlaneFrameCheck::NoPanelLeft));
  }
  PlaneFrameResults r = results();
  if (!resultadosMostraveis(r)) {
    outcome_.messages.push_back(makePlaneFrameMessage(PlaneFrameCheck::ResultTooLarge));
    return std::move(outcome_);
  }
  outcome_.results = std::move(r);
  return std::move(outcome_);
}

PlaneFrameResults FrameSolver::results() {
  const int p = m_.p;
  const int v = m_.v;
  PlaneFrameResults r = std::move(res_);
  r.panelFactors = factors_;

  for (int i = 1; i <= v; ++i) {
    for (int j = 1; j <= p - 1; ++j) {
      const auto f = endForces((i - 1) * (2 * p - 1) + p + j);
      r.beams.push_back({i, j, f[2], -f[5], -f[1]});
    }
  }
  r.foundations.assign(static_cast<std::size_t>(p), PlaneFrameFoundation{});
  for (int c = 1; c <= p; ++c) {
    for (int k = 1; k <= v; ++k) {
      const auto f = endForces((2 * p - 1) * (k - 1) + c);
      r.columns.push_back({c, k, f[0], f[2], -f[5], -f[1]});
      if (k == 1) r.foundations[at(c)] = {f[0], -f[1], -f[2]};
    }
  }

  double total = 0.0;
  for (double load : m_.verticalLoads) total += load;
  r.totalVerticalLoad = total;

  // Overturning moment of the horizontal forces (M1) and moment of the vertical loads over the level
  // displacements (M2), both about the base.
  double m1 = 0.0;
  double m2 = 0.0;
  double sumCm = 0.0;
  r.displacements = levelDisplacements();
  for (int i = 1; i <= v; ++i) {
    const double u = r.displacements[at(i)];
    m1 += m_.horizontalForces[at(i)] * m_.levelHeight(i);
    m2 += u * m_.verticalLoads[at(i)];
    sumCm += u * 100.0;
  }
  r.meanDisplacementCm = sumCm / v;

  if (!m_.pDelta) {
    // gamma-z = 1 / (1 - M2/M1): only meaningful with an overturning moment and M2 below M1.
    if (m1 != 0.0) {
      const double ratio = m2 / m1;
      if (ratio < 1.0) {
        const double g = 1.0 / (1.0 - ratio);
        if (std::isfinite(g)) r.gammaZ = g;
      }
    }
    // Q = P above x storey drift / (storey shear x storey height), the largest over the storeys, not
    // below 0; a storey without shear has no index.
    double q = 0.0;
    for (int i = 1; i <= v; ++i) {
      double above = 0.0;
      double shear = 0.0;
      for (int k = i; k <= v; ++k) {
        above += m_.verticalLoads[at(k)];
        shear += m_.horizontalForces[at(k)];
      }
      if (shear == 0.0) continue;
      const double height = m_.levelHeight(i) - m_.levelHeight(i - 1);
      const double drift = r.displacements[at(i)] - (i > 1 ? r.displacements[at(i - 1)] : 0.0);
      const double qi = above * drift / (shear * height);
      if (std::isfinite(qi) && qi > q) q = qi;
    }
    r.q = q;
  }

  // First-storey struts push on the foundation of the right-hand column of their panel.
  for (int s = 1; s <= static_cast<int>(m_.struts.size()); ++s) {
    const PlaneFrameStrut& st = m_.struts[at(s)];
    if (st.startNode > p) continue;
    const double ns = endForces(m_.frameBars() + s)[0];
    const auto lower = at(st.startNode);
    const auto upper = at(st.endNode);
    const double a = std::atan((m_.y[upper] - m_.y[lower]) / (m_.x[lower] - m_.x[upper]));
    PlaneFrameFoundation& fd = r.foundations[lower];
    fd.n += std::sin(a) * ns;
    fd.v += std::cos(a) * ns;
  }
  return r;
}

}  // namespace

PlaneFrameOutcome analisaPortico(const PlaneFrameModel& model, shared::BandSolverKit& kit,
                                 const PlaneFramePassObserver& observer) {
  FrameSolver solver(model, kit, observer);
  PlaneFrameOutcome outcome = solver.run();
  outcome.model = model;
  return outcome;
}

PlaneFrameOutcome calculaPortico(const PlaneFrameInput& input, shared::BandSolverKit& kit) {
  PlaneFrameModelOutcome built = buildPlaneFrameModel(input);
  if (!built.model) {
    PlaneFrameOutcome outcome;
    outcome.messages.push_back(*built.stop);
    return outcome;
  }
  return analisaPortico(*built.model, kit);
}

}  // namespace zirta::frames
