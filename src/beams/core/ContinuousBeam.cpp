#include "beams/core/ContinuousBeam.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "shared/BandSolverKit.h"
#include "shared/LoadExtent.h"
#include "shared/ResultRange.h"

namespace zirta::beams {

namespace {

using std::size_t;

// Half band of the beam system: two nodes of two degrees of freedom per element.
constexpr int kSemiBanda = 4;
constexpr int kMaxEquations = 2 * (kMaxContinuousSpans + 1);

ContinuousBeamRefusal recusa(const char* text, const char* window, const char* focus, int row = 0, int col = 0) {
  return ContinuousBeamRefusal{text, window, focus, row, col};
}

ContinuousBeamRefusal recusaViga(const char* text) { return recusa(text, "Form34", "Command8"); }
ContinuousBeamRefusal recusaCargas(const char* text) { return recusa(text, "Form34", "Command4"); }

bool inRange(double v, double lo, double hi) { return v >= lo && v <= hi; }

// Whether an equivalent inertia (cm3) is a value a ten-character cell can hold typed, so that its
// text stands whole in the report line.
bool igMostravel(double ig) { return ig == 0 || (std::abs(ig) >= 1e-9 && std::abs(ig) < 9999999999.9); }

// Element stiffness of a prismatic Euler-Bernoulli span, degrees of freedom (deflection, rotation)
// of the left node, then of the right node; k = E I / L^3.
std::array<std::array<double, 4>, 4> matrizRigidezBarra(double L, double ei) {
  const double k = ei / std::pow(L, 3);
  const double l2 = L * L;
  return {{{12 * k, 6 * L * k, -12 * k, 6 * L * k},
           {6 * L * k, 4 * l2 * k, -6 * L * k, 2 * l2 * k},
           {-12 * k, -6 * L * k, 12 * k, -6 * L * k},
           {6 * L * k, 2 * l2 * k, -6 * L * k, 4 * l2 * k}}};
}

void limpaBanda(shared::BandSolverKit& kit) {
  for (int q = 1; q <= kMaxEquations; ++q) {
    kit.VetorCargas(q) = 0;
    for (int c = 1; c <= kSemiBanda; ++c) kit.MatrizRigidezGlobal(q, c) = 0;
  }
}

// Adds the element matrix of a span whose first degree of freedom is d into the upper band.
void acumulaRigidezBarra(shared::BandSolverKit& kit, const std::array<std::array<double, 4>, 4>& kb, int d) {
  for (int r = 1; r <= 4; ++r) {
    for (int c = r; c <= 4; ++c) {
      kit.MatrizBarra(r, c) = kb[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
      kit.MatrizRigidezGlobal(d + r - 1, c - r + 1) += kb[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
    }
  }
}

// Restrained degrees of freedom (prescribed value 0): row and column struck out of the band, 1 on the
// diagonal, load 0, so the solution gives 0 there.
void aplicaRestricoes(shared::BandSolverKit& kit, const std::vector<ContinuousRestraint>& restricoes, int neq,
                      std::vector<double>& cargas) {
  for (const ContinuousRestraint& r : restricoes) {
    const int d = 2 * (r.node - 1) + r.code;
    for (int q = std::max(d - kSemiBanda + 1, 1); q <= d; ++q) kit.MatrizRigidezGlobal(q, d - q + 1) = 0;
    for (int q = d + 1; q <= std::min(d + kSemiBanda - 1, neq); ++q) kit.MatrizRigidezGlobal(d, q - d + 1) = 0;
    kit.MatrizRigidezGlobal(d, 1) = 1;
  }
  for (const ContinuousRestraint& r : restricoes) cargas[static_cast<size_t>(2 * (r.node - 1) + r.code - 1)] = 0;
}

// Factorises and solves; false for a matrix that is singular or nearly so (a mechanism leaves a pivot
// that is zero up to the rounding of the elimination).
bool resolve(shared::BandSolverKit& kit, int neq, const std::vector<double>& cargas, std::vector<double>& d) {
  std::vector<double> diagonal(static_cast<size_t>(neq));
  for (int q = 1; q <= neq; ++q) diagonal[static_cast<size_t>(q - 1)] = kit.MatrizRigidezGlobal(q, 1);
  if (kit.DecomposicaoCholeskyBanda(neq, kSemiBanda) != shared::BandStatus::Ok) return false;
  for (int q = 1; q <= neq; ++q) {
    const double u = kit.MatrizRigidezGlobal(q, 1);  // square root of the pivot
    if (!(u * u >= kRelativePivotLimit * diagonal[static_cast<size_t>(q - 1)])) return false;
  }
  for (int q = 1; q <= neq; ++q) kit.VetorCargas(q) = cargas[static_cast<size_t>(q - 1)];
  if (kit.SubstituicaoCholeskyBanda(neq, kSemiBanda) != shared::BandStatus::Ok) return false;
  d.assign(static_cast<size_t>(neq), 0.0);
  for (int q = 1; q <= neq; ++q) d[static_cast<size_t>(q - 1)] = kit.VetorCargas(q);
  return true;
}

std::vector<ContinuousRestraint> listaRestricoes(const std::vector<ContinuousSupport>& apoios) {
  std::vector<ContinuousRestraint> lista;
  for (size_t s = 0; s < apoios.size(); ++s) {
    if (!apoios[s].flechaLivre) lista.push_back({apoios[s].node, 1, static_cast<int>(s)});
    if (!apoios[s].rotacaoLivre) lista.push_back({apoios[s].node, 2, static_cast<int>(s)});
  }
  return lista;
}

// Moment and shear at the 101 points of a span from its left-end shear and moment and its loads.
void pontosDoVao(const ContinuousBeamModel& m, int span, double L, double va, double ma,
                 std::array<double, kContinuousPointsPerSpan>& mom, std::array<double, kContinuousPointsPerSpan>* cort,
                 bool zeraPequenos) {
  const double dx = L / 100;
  double x = -dx;
  for (size_t k = 0; k < kContinuousPointsPerSpan; ++k) {
    x += dx;
    double M = va * x + ma;
    double V = va;
    for (const ContinuousBarLoad& c : m.cargasBarras) {
      if (c.span != span || !(x > c.a)) continue;
      M = M - (x - c.a) * c.force + c.moment;
      V = V - c.force;
    }
    for (const ContinuousSegment& g : m.segmentos) {
      if (g.span != span) continue;
      if (g.b < x && x <= g.b + g.c) {
        M = M - g.p * (x - g.b) * (x - g.b) / 2;
        V = V - g.p * (x - g.b);
      } else if (x > g.b + g.c) {
        M = M - g.c * g.p * (x - g.b - g.c / 2);
        V = V - g.c * g.p;
      }
    }
    if (zeraPequenos && std::abs(M) < 1e-6) M = 0;
    mom[k] = M;
    if (cort) (*cort)[k] = V;
  }
}

// Forces of the nodes on span i (downward, clockwise) from the displacements d: element stiffness
// times the span's four displacements.
std::array<double, 4> forcasBarra(const ContinuousBeamModel& m, int i, const std::vector<double>& d) {
  const auto i0 = static_cast<size_t>(i - 1);
  const auto kb = matrizRigidezBarra(m.ComprimentoVao[i0], m.rigidezVao(i - 1));
  std::array<double, 4> f{};
  for (size_t a = 0; a < 4; ++a)
    for (size_t b = 0; b < 4; ++b) f[a] += kb[a][b] * d[static_cast<size_t>(2 * i - 2) + b];
  return f;
}

}  // namespace

double inteiroLido(double v) { return std::nearbyint(v); }

std::array<double, 4> engastamentoCargaConcentrada(double L, double a, double P, double C) {
  const double b = L - a;
  const double l2 = L * L;
  const double mA = -C * b * (2 * L - 3 * b) / l2;
  const double mB = C * a * (2 * L - 3 * a) / l2;
  const double s = -(C + mB - mA) / L;
  return {P * b * b * (3 - 2 * b / L) / l2 + s, P * a * b * b / l2 + mA, P * a * a * (3 - 2 * a / L) / l2 - s,
          P * a * a * b / l2 + mB};
}

std::array<double, 4> engastamentoSegmento(double L, double b, double c, double p) {
  const double a = b + c / 2;  // centre of the segment
  const double bl = L - a;
  const double h = c / 2;
  const double W = 2 * p * h;
  const double l2 = L * L;
  const double t = 2 * a * (a * a + h * h) / std::pow(L, 3);
  return {(1 - (3 * a * a + h * h) / l2 + t) * W, (a * bl * bl - (bl - L / 3) * h * h) * W / l2,
          ((3 * a * a + h * h) / l2 - t) * W, (a * a * bl - (a - L / 3) * h * h) * W / l2};
}

std::variant<ContinuousBeamModel, ContinuousBeamRefusal> preencheModelo(const ContinuousBeamSnapshot& s) {
  ContinuousBeamModel m;
  const double n = inteiroLido(s.vaos);
  if (!inRange(n, 1, kMaxContinuousSpans) || static_cast<double>(s.spans.size()) != n)
    return recusaViga(vigamsg::AtualizeViga);
  m.NumeroVaos = static_cast<int>(n);
  if (static_cast<double>(s.initialMoments.size()) != n) return recusaCargas(vigamsg::AtualizeCarregamento);
  const double apoios = inteiroLido(s.apoios);
  if (static_cast<double>(s.supports.size()) != apoios) return recusaViga(vigamsg::AtualizeViga);
  m.NumeroApoios = static_cast<int>(s.supports.size());
  const double nn = inteiroLido(s.nodais), nb = inteiroLido(s.barras), nu = inteiroLido(s.segmentos);
  if (static_cast<double>(s.nodalLoads.size()) != nn || static_cast<double>(s.barLoads.size()) != nb ||
      static_cast<double>(s.segments.size()) != nu)
    return recusaCargas(vigamsg::AtualizeDadosCarregamento);
  m.NumeroCargasNodais = static_cast<int>(nn);
  m.NumeroCargasBarras = static_cast<int>(nb);
  m.NumeroSegmentos = static_cast<int>(nu);
  const int nos = m.NumeroVaos + 1;
  m.CargasNodais.assign(static_cast<size_t>(2 * nos), 0.0);

  for (const auto& row : s.spans) {
    const double inercia = row[1] / 1e8;  // cm4 to m4
    if (!(inercia > 0)) return recusaViga(vigamsg::InerciaNula);
    m.InerciaVao.push_back(inercia);
  }
  for (const auto& row : s.spans) {
    if (!(row[0] > 0)) return recusaViga(vigamsg::ComprimentoNulo);
    m.ComprimentoVao.push_back(row[0]);
    m.ComprimentoTotal += row[0];
  }
  m.NumeroPontos = kContinuousPointsPerSpan * m.NumeroVaos + 4;

  if (!s.nodalLoads.empty()) {
    double soma = 0;
    for (const auto& row : s.nodalLoads) {
      const double no = inteiroLido(row[0]);
      if (!inRange(no, 1, nos)) return recusaCargas(vigamsg::NoInexistente);
      const ContinuousNodalLoad c{static_cast<int>(no), row[1], row[2]};
      m.cargasNodais.push_back(c);
      // Two rows on one node both load it.
      m.CargasNodais[static_cast<size_t>(2 * c.node - 2)] += c.force;
      m.CargasNodais[static_cast<size_t>(2 * c.node - 1)] += c.moment;
      soma += std::abs(c.force) + std::abs(c.moment);
    }
    if (soma == 0) return recusaCargas(vigamsg::SemCargaNodal);
  }
  if (!s.barLoads.empty()) {
    double soma = 0;
    for (const auto& row : s.barLoads) {
      const double vao = inteiroLido(row[0]);
      if (!inRange(vao, 1, m.NumeroVaos)) return recusaCargas(vigamsg::VaoInexistenteConcentrada);
      const double L = m.ComprimentoVao[static_cast<size_t>(vao - 1)];
      if (!(row[1] > 0 && row[1] < L)) return recusaCargas(vigamsg::ConcentradaForaLimites);
      m.cargasBarras.push_back({static_cast<int>(vao), row[1], row[2], row[3]});
      soma += std::abs(row[2]) + std::abs(row[3]);
    }
    if (soma == 0) return recusaCargas(vigamsg::SemConcentradaCalculo);
  }
  if (!s.segments.empty()) {
    double soma = 0;
    for (const auto& row : s.segments) {
      const double vao = inteiroLido(row[0]);
      if (!inRange(vao, 1, m.NumeroVaos)) return recusaCargas(vigamsg::VaoInexistenteDistribuida);
      const double L = m.ComprimentoVao[static_cast<size_t>(vao - 1)];
      const double b = row[1], c = row[2];
      if (!inRange(b, 0, L)) return recusaCargas(vigamsg::DistribuidaForaLimites);
      // The segment must end within its span: the fixed-end forces hold for a load on the span only.
      if (!inRange(c, 0, L) || !shared::segmentoTerminaNoVao(b, c, L)) return recusaCargas(vigamsg::DistribuidaComprimento);
      m.segmentos.push_back({static_cast<int>(vao), b, c, row[3]});
      soma += std::abs(row[3]);
    }
    if (soma == 0) return recusaCargas(vigamsg::SemDistribuida);
  }

  for (const auto& row : s.supports) {
    ContinuousSupport a;
    const double no = inteiroLido(row[0]);
    if (!inRange(no, 1, nos)) return recusaViga(vigamsg::ApoioNoInexistente);
    a.node = static_cast<int>(no);
    const double tipo = inteiroLido(row[1]);
    if (tipo == 1) {
      a.rotacaoLivre = true;
    } else if (tipo == 2) {
      a.rotacaoLivre = false;
    } else {
      return recusaViga(vigamsg::TipoApoioErrado);
    }
    a.type = static_cast<int>(tipo);
    // The report writes Ig as a number; a cell holds ten typed characters (9999999999 at most,
    // .000000001 the least but zero). A value read from a file beyond that (1E+309 read as an
    // infinity, 1E+308 with its 309 digits, 4.9E-324 with its 324 decimals) is refused as too large
    // to be shown, as the other values are.
    if (!igMostravel(row[2])) return ContinuousBeamRefusal{vigamsg::ResultadosGrandes, "Form34", "", 0, 0};
    a.ig = row[2] / 1e6;  // cm3 to m3
    if (a.ig > 0) a.rotacaoLivre = true;  // the clamp becomes a rotational spring E Ig
    m.apoios.push_back(a);
  }
  m.restricoes = listaRestricoes(m.apoios);
  if (m.apoios.size() == 1 && m.apoios.back().type == 1) return recusaViga(vigamsg::Hipostatica);

  for (const auto& row : s.initialMoments) {
    m.MomentoInicialA.push_back(row[0]);
    m.MomentoInicialB.push_back(row[1]);
  }
  m.E = s.ecs * 1000 / (s.phi + 1);
  return m;
}

std::variant<ContinuousBeamResults, ContinuousBeamRefusal> analisa(const ContinuousBeamModel& m,
                                                                   shared::BandSolverKit& kit) {
  const int n = m.NumeroVaos;
  const int neq = m.numeroEquacoes();
  const auto nz = static_cast<size_t>(n);
  ContinuousBeamResults r;
  r.vaos.resize(nz);

  // Fixed-end forces and equivalent nodal loads of the span loads: concentrated loads first, then
  // the segments, each in grid order.
  std::vector<double> equivalentes(static_cast<size_t>(neq), 0.0);
  auto soma = [&](int span, const std::array<double, 4>& f) {
    auto& e = r.vaos[static_cast<size_t>(span - 1)].engastamento;
    for (size_t k = 0; k < 4; ++k) e[k] += f[k];
    const auto d = static_cast<size_t>(2 * span - 2);
    equivalentes[d] += f[0];
    equivalentes[d + 1] += f[1];
    equivalentes[d + 2] += f[2];
    equivalentes[d + 3] -= f[3];
  };
  for (const ContinuousBarLoad& c : m.cargasBarras)
    soma(c.span, engastamentoCargaConcentrada(m.ComprimentoVao[static_cast<size_t>(c.span - 1)], c.a, c.force,
                                              c.moment));
  for (const ContinuousSegment& g : m.segmentos)
    soma(g.span, engastamentoSegmento(m.ComprimentoVao[static_cast<size_t>(g.span - 1)], g.b, g.c, g.p));

  r.CopiaCargas.assign(static_cast<size_t>(neq), 0.0);
  for (size_t q = 0; q < r.CopiaCargas.size(); ++q) r.CopiaCargas[q] = m.CargasNodais[q] + equivalentes[q];

  // First analysis: spans, rotational springs of the supports, restraints.
  limpaBanda(kit);
  for (int i = 1; i <= n; ++i)
    acumulaRigidezBarra(kit, matrizRigidezBarra(m.ComprimentoVao[static_cast<size_t>(i - 1)], m.rigidezVao(i - 1)),
                        2 * i - 1);
  for (const ContinuousSupport& a : m.apoios) kit.MatrizRigidezGlobal(2 * a.node, 1) += m.E * a.ig;
  std::vector<double> cargas = r.CopiaCargas;
  aplicaRestricoes(kit, m.restricoes, neq, cargas);
  if (!resolve(kit, neq, cargas, r.Deslocamentos)) return ContinuousBeamRefusal{vigamsg::Singular, "Form34", "", 0, 0};

  EsforcosNasBarras(m, r);
  CalculaReacoes(m, r);
  // Loads of 1E+308 read from a file give moments that are not numbers. The result grids and diagrams
  // write finite values of any size in full; these have no digits, so the calculation is refused.
  shared::FaixaResultados faixa;
  faixa.add(r.Deslocamentos).add(r.MomentoDiagrama).add(r.CortanteDiagrama);
  for (const ContinuousSpanResult& v : r.vaos) faixa.add({v.Va, v.Vb, v.Ma, v.Mb, v.CortanteMaximo, v.MomentoPositivo});
  for (const ContinuousReactionRow& a : r.reacoes) faixa.add({a.force, a.moment});
  if (!faixa.mostravel()) return ContinuousBeamRefusal{vigamsg::ResultadosGrandes, "Form34", "", 0, 0};
  // The diagrams and the deflected shape place every point by its share of the range and of the
  // beam's length: a nodal moment of 1E+308 read from a file gives finite results whose deflections
  // overflow, and the drawing would be empty.
  shared::FaixaResultados desenho = shared::faixaDesenhavel();
  desenho.add(m.ComprimentoTotal).add(r.MomentoDiagrama).add(r.CortanteDiagrama);
  desenho.add(CalculaDeformada(m, r).FlechaDeformada);
  if (!desenho.mostravel()) return ContinuousBeamRefusal{vigamsg::ResultadosGrandes, "Form34", "", 0, 0};
  if (m.NumeroApoios >= 3 && !MomentosVaosEngastados(m, kit, r)) {
    r.falhaEngastada = ContinuousBeamRefusal{vigamsg::Singular, "Form34", "", 0, 0};
    return r;
  }
  TabelaDimensionamento(m, r);
  return r;
}

void EsforcosNasBarras(const ContinuousBeamModel& m, ContinuousBeamResults& r) {
  const int n = m.NumeroVaos;
  const auto nz = static_cast<size_t>(n);
  // End forces and the 101 points of each span.
  r.AbscissaDiagrama.assign(static_cast<size_t>(m.NumeroPontos), 0.0);
  r.MomentoDiagrama.assign(r.AbscissaDiagrama.size(), 0.0);
  r.CortanteDiagrama.assign(r.AbscissaDiagrama.size(), 0.0);
  r.AbscissaDiagrama[1] = m.ComprimentoTotal;
  size_t ponto = 2;  // index of point 3
  double X = 0;
  std::vector<double>& extremidades = r.EsforcosExtremidades;
  extremidades.assign(4 * nz, 0.0);
  for (int i = 1; i <= n; ++i) {
    const auto i0 = static_cast<size_t>(i - 1);
    ContinuousSpanResult& v = r.vaos[i0];
    const double L = m.ComprimentoVao[i0];
    const double ma0 = m.MomentoInicialA[i0], mb0 = m.MomentoInicialB[i0];
    const auto f = forcasBarra(m, i, r.Deslocamentos);
    const auto& e = v.engastamento;
    v.Va = -f[0] + e[0] + (mb0 - ma0) / L;
    v.Vb = f[2] - e[2] + (mb0 - ma0) / L;
    v.Ma = f[1] - e[1] + ma0;
    v.Mb = -f[3] - e[3] + mb0;
    pontosDoVao(m, i, L, v.Va, v.Ma, v.momentos, &v.cortantes, true);

    const double dx = L / 100;
    for (size_t k = 0; k < kContinuousPointsPerSpan; ++k) {
      if (k > 0) X += dx;
      ++ponto;
      r.AbscissaDiagrama[ponto] = X;
      r.MomentoDiagrama[ponto] = v.momentos[k];
      r.CortanteDiagrama[ponto] = v.cortantes[k];
    }

    // Largest moment (the first of equal maxima) and its abscissa.
    v.MomentoPositivo = v.momentos[0];
    v.AbscissaMomentoMaximo = 0;
    double x = 0;
    for (size_t k = 1; k < kContinuousPointsPerSpan; ++k) {
      x += dx;
      if (v.momentos[k] > v.MomentoPositivo) {
        v.MomentoPositivo = v.momentos[k];
        v.AbscissaMomentoMaximo = x;
      }
    }

    // Zero-moment points strictly inside the span; a sign change is placed mid-interval.
    const double t = L / 100000;
    x = -dx;
    for (size_t k = 0; k + 1 < kContinuousPointsPerSpan; ++k) {
      x += dx;
      std::optional<double> z;
      if (v.momentos[k] == 0) {
        z = x;
      } else if (v.momentos[k + 1] == 0) {
        z = x + dx;
      } else if (v.momentos[k] / v.momentos[k + 1] < 0) {
        z = x + dx / 2;
      }
      if (!z || !(t < *z && *z < L - t)) continue;
      if (!v.zeros.empty() && v.zeros.back() == *z) continue;
      if (v.zeros.size() < 20) {
        v.zeros.push_back(*z);
      } else {
        v.zeros.back() = *z;
      }
    }

    v.CortanteMaximo = 0;
    for (double c : v.cortantes)
      if (std::abs(c) > v.CortanteMaximo) v.CortanteMaximo = std::abs(c);
    extremidades[4 * i0] = v.Va;
    extremidades[4 * i0 + 1] = -v.Ma;
    extremidades[4 * i0 + 2] = -v.Vb;
    extremidades[4 * i0 + 3] = v.Mb;
  }
  r.AbscissaDiagrama.back() = X;

}

void CalculaReacoes(const ContinuousBeamModel& m, ContinuousBeamResults& r) {
  const int n = m.NumeroVaos;
  const std::vector<double>& extremidades = r.EsforcosExtremidades;
  r.reacoesRestricao.clear();
  r.reacoes.clear();
  // Reactions: the end forces of the spans meeting at the node plus the loads applied there.
  for (const ContinuousRestraint& q : m.restricoes) {
    const int j = q.node, c = q.code;
    double valor = 0;
    if (j > 1) valor += extremidades[static_cast<size_t>(4 * (j - 2) + 2 + c - 1)];
    if (j < n + 1) valor += extremidades[static_cast<size_t>(4 * (j - 1) + c - 1)];
    for (const ContinuousNodalLoad& l : m.cargasNodais)
      if (l.node == j) valor += c == 1 ? l.force : l.moment;
    r.reacoesRestricao.push_back(valor);
  }
  // One row per support; a component held by two supports at one node is reported once, on the first.
  for (size_t s = 0; s < m.apoios.size(); ++s) {
    ContinuousReactionRow row;
    row.node = m.apoios[s].node;
    for (size_t k = 0; k < m.restricoes.size(); ++k) {
      const ContinuousRestraint& q = m.restricoes[k];
      if (static_cast<size_t>(q.support) != s) continue;
      bool primeiro = true;
      for (size_t k2 = 0; k2 < k; ++k2)
        if (m.restricoes[k2].node == q.node && m.restricoes[k2].code == q.code) primeiro = false;
      if (!primeiro) continue;
      (q.code == 1 ? row.force : row.moment) = r.reacoesRestricao[k];
    }
    r.reacoes.push_back(row);
  }

}

bool MomentosVaosEngastados(const ContinuousBeamModel& m, shared::BandSolverKit& kit, ContinuousBeamResults& r) {
  const int n = m.NumeroVaos;
  const int neq = m.numeroEquacoes();
  // Clamped analysis: the supports between the outermost supported nodes clamped, no springs; only the
  // largest span moments are kept, the positive design moments of a span between clamped ends.
  {
    int primeiroNo = m.apoios.front().node, ultimoNo = primeiroNo;
    for (const ContinuousSupport& a : m.apoios) {
      primeiroNo = std::min(primeiroNo, a.node);
      ultimoNo = std::max(ultimoNo, a.node);
    }
    std::vector<ContinuousSupport> engastados = m.apoios;
    for (ContinuousSupport& a : engastados)
      if (a.node > primeiroNo && a.node < ultimoNo) a.rotacaoLivre = false;
    limpaBanda(kit);
    for (int i = 1; i <= n; ++i)
      acumulaRigidezBarra(kit, matrizRigidezBarra(m.ComprimentoVao[static_cast<size_t>(i - 1)], m.rigidezVao(i - 1)),
                          2 * i - 1);
    std::vector<double> cargasEng = r.CopiaCargas;
    aplicaRestricoes(kit, listaRestricoes(engastados), neq, cargasEng);
    std::vector<double> d;
    if (!resolve(kit, neq, cargasEng, d)) return false;
    r.engastadoCalculado = true;
    for (int i = 1; i <= n; ++i) {
      const auto i0 = static_cast<size_t>(i - 1);
      ContinuousSpanResult& v = r.vaos[i0];
      const double L = m.ComprimentoVao[i0];
      const double ma0 = m.MomentoInicialA[i0], mb0 = m.MomentoInicialB[i0];
      const auto f = forcasBarra(m, i, d);
      const double va = -f[0] + v.engastamento[0] + (mb0 - ma0) / L;
      const double ma = f[1] - v.engastamento[1] + ma0;
      std::array<double, kContinuousPointsPerSpan> mom{};
      pontosDoVao(m, i, L, va, ma, mom, nullptr, false);
      v.MomentoPositivoEngastado = mom[0];
      for (double x : mom) v.MomentoPositivoEngastado = std::max(v.MomentoPositivoEngastado, x);
    }
  }

  return true;
}

void TabelaDimensionamento(const ContinuousBeamModel& m, ContinuousBeamResults& r) {
  const int n = m.NumeroVaos;
  const auto nz = static_cast<size_t>(n);
  r.dimensionamento.clear();
  // Design values per span and per support.
  const size_t linhas = std::max(nz, m.apoios.size());
  r.dimensionamento.resize(linhas);
  for (size_t i = 0; i < nz; ++i) {
    ContinuousDesignRow& row = r.dimensionamento[i];
    const ContinuousSpanResult& v = r.vaos[i];
    row.span = static_cast<int>(i + 1);
    row.shear = v.CortanteMaximo;
    row.positive = v.MomentoPositivoEngastado > v.MomentoPositivo ? v.MomentoPositivoEngastado : v.MomentoPositivo;
  }
  for (size_t s = 0; s < m.apoios.size(); ++s) {
    ContinuousDesignRow& row = r.dimensionamento[s];
    row.support = static_cast<int>(s + 1);
    const int j = m.apoios[s].node;
    if (j == 1) {
      row.negative = r.vaos.front().Ma;
    } else if (j == n + 1) {
      row.negative = r.vaos.back().Mb;
    } else {
      const double esquerda = r.vaos[static_cast<size_t>(j - 2)].Mb;
      const double direita = r.vaos[static_cast<size_t>(j - 1)].Ma;
      row.negative = std::abs(esquerda) > std::abs(direita) ? esquerda : direita;
    }
  }
}


std::variant<ContinuousBeamCalculation, ContinuousBeamRefusal> calculaVigaContinua(const ContinuousBeamSnapshot& s,
                                                                                   shared::BandSolverKit& kit) {
  auto model = preencheModelo(s);
  if (auto* refusal = std::get_if<ContinuousBeamRefusal>(&model)) return std::move(*refusal);
  ContinuousBeamCalculation calc;
  calc.model = std::move(std::get<ContinuousBeamModel>(model));
  auto results = analisa(calc.model, kit);
  if (auto* refusal = std::get_if<ContinuousBeamRefusal>(&results)) return std::move(*refusal);
  calc.results = std::move(std::get<ContinuousBeamResults>(results));
  return calc;
}

std::optional<ContinuousBeamRefusal> VerificaValoresDesenhados(const ContinuousBeamSnapshot& s, bool cargas) {
  shared::FaixaResultados faixa = shared::faixaDesenhavel();
  double total = 0;
  for (const auto& row : s.spans) {
    faixa.add(row[0]);
    total += row[0];
  }
  faixa.add(total);
  // The forces and moments are written beside arrows of a fixed size; a uniform load sets the height
  // of its block too (its share of the largest one).
  shared::FaixaResultados rotulos;
  if (cargas) {
    for (const auto& row : s.nodalLoads) rotulos.add({row[1], row[2]});
    for (const auto& row : s.barLoads) rotulos.add({row[2], row[3]});
    for (const auto& row : s.segments) faixa.add(row[3]);
  }
  if (!faixa.mostravel() || !rotulos.mostravel())
    return ContinuousBeamRefusal{vigamsg::ResultadosGrandes, "Form34", "", 0, 0};
  // The screen drawings hold each label in 10 characters, as the cells hold a typed value. A value
  // read from a file in exponent form ("1E+12") that needs more than 10 characters before its point
  // would lose leading digits and show another number; lost decimals only round it down.
  auto cabeNoRotulo = [](double v) { return v > -999999999.9 && v < 9999999999.9; };
  bool cabem = true;
  for (const auto& row : s.spans) cabem = cabem && cabeNoRotulo(row[0]);
  if (cargas) {
    for (const auto& row : s.nodalLoads) cabem = cabem && cabeNoRotulo(row[1]) && cabeNoRotulo(row[2]);
    for (const auto& row : s.barLoads) cabem = cabem && cabeNoRotulo(row[2]) && cabeNoRotulo(row[3]);
    for (const auto& row : s.segments) cabem = cabem && cabeNoRotulo(row[3]);
  }
  if (!cabem) return ContinuousBeamRefusal{vigamsg::ResultadosGrandes, "Form34", "", 0, 0};
  return std::nullopt;
}

std::optional<ContinuousBeamRefusal> VerificaCarregamento(const ContinuousBeamSnapshot& s) {
  const double n = inteiroLido(s.vaos);
  const double m = inteiroLido(s.apoios);
  // The beam data must be those of the current counts: no row is read that the grids do not have.
  if (!inRange(n, 1, kMaxContinuousSpans) || static_cast<double>(s.spans.size()) != n ||
      static_cast<double>(s.supports.size()) != m)
    return recusa(vigamsg::AtualizeViga, "Form34c", "Command2");
  const double nn = inteiroLido(s.nodais), nb = inteiroLido(s.barras), nu = inteiroLido(s.segmentos);
  if ((nn > 0 && static_cast<double>(s.nodalLoads.size()) != nn) ||
      (nb > 0 && static_cast<double>(s.barLoads.size()) != nb) ||
      (nu > 0 && static_cast<double>(s.segments.size()) != nu))
    return recusa(vigamsg::AtualizeDadosCarregamento, "Form34c", "Command2");

  for (const auto& row : s.spans)
    if (row[0] == 0) return recusa(vigamsg::RetorneComprimento, "Form34c", "Command2");
  for (const auto& row : s.supports) {
    const double no = inteiroLido(row[0]);
    if (no < 1 || no > n + 1) return recusa(vigamsg::RetorneNos, "Form34c", "Command2");
    const double tipo = inteiroLido(row[1]);
    if (tipo != 1 && tipo != 2) return recusa(vigamsg::RetorneTipos, "Form34c", "Command2");
  }
  if (s.supports.size() == 1 && inteiroLido(s.supports.front()[1]) == 1)
    return recusa(vigamsg::Hipostatica, "Form34c", "Command2");

  auto comprimento = [&](double vao) { return s.spans[static_cast<size_t>(vao - 1)][0]; };
  if (nn > 0) {
    double soma = 0;
    for (size_t r = 0; r < s.nodalLoads.size(); ++r) {
      const auto& row = s.nodalLoads[r];
      const double no = inteiroLido(row[0]);
      if (no < 1 || no > n + 1) return recusa(vigamsg::NoInexistente, "Form34c", "Grade1", static_cast<int>(r + 1), 0);
      soma += std::abs(row[1]) + std::abs(row[2]);
    }
    if (soma == 0) return recusa(vigamsg::SemCargaNodal, "Form34c", "Grade1", static_cast<int>(nn), 2);
  }
  if (nb > 0) {
    double soma = 0;
    for (size_t r = 0; r < s.barLoads.size(); ++r) {
      const auto& row = s.barLoads[r];
      const int linha = static_cast<int>(r + 1);
      const double vao = inteiroLido(row[0]);
      if (vao < 1 || vao > n) return recusa(vigamsg::VaoInexistenteConcentrada, "Form34c", "Grade2", linha, 0);
      if (!(row[1] > 0 && row[1] < comprimento(vao)))
        return recusa(vigamsg::ConcentradaForaLimites, "Form34c", "Grade2", linha, 1);
      soma += std::abs(row[2]) + std::abs(row[3]);
    }
    if (soma == 0) return recusa(vigamsg::SemConcentradaVerificacao, "Form34c", "Grade2", static_cast<int>(nb), 3);
  }
  if (nu > 0) {
    double soma = 0;
    for (size_t r = 0; r < s.segments.size(); ++r) {
      const auto& row = s.segments[r];
      const int linha = static_cast<int>(r + 1);
      const double vao = inteiroLido(row[0]);
      if (vao < 1 || vao > n) return recusa(vigamsg::VaoInexistenteDistribuida, "Form34c", "Grade3", linha, 0);
      const double L = comprimento(vao);
      if (row[1] < 0 || row[1] > L) return recusa(vigamsg::DistribuidaForaLimites, "Form34c", "Grade3", linha, 1);
      if (row[2] < 0 || row[2] > L || !shared::segmentoTerminaNoVao(row[1], row[2], L))
        return recusa(vigamsg::DistribuidaComprimento, "Form34c", "Grade3", linha, 2);
      soma += std::abs(row[3]);
    }
    if (soma == 0) return recusa(vigamsg::SemDistribuida, "Form34c", "Grade3", static_cast<int>(nu), 3);
  }
  return VerificaValoresDesenhados(s, true);
}

}  // namespace zirta::beams

namespace zirta::beams {

ContinuousDeflection CalculaDeformada(const ContinuousBeamModel& model, const ContinuousBeamResults& r)
{
  ContinuousDeflection d;
  const int n = model.NumeroVaos;
  const std::size_t total = static_cast<std::size_t>(n) * kContinuousPointsPerSpan;
  d.AbscissaDeformada.reserve(total);
  d.FlechaDeformada.reserve(total);
  for (int i = 0; i < n; ++i) {
    const std::size_t iu = static_cast<std::size_t>(i);
    if (iu >= model.ComprimentoVao.size() || 2 * iu + 1 >= r.Deslocamentos.size())
      break;
    const double h = model.ComprimentoVao[iu] / 100;
    const double EI = model.rigidezVao(i);
    double w = r.Deslocamentos[2 * iu];
    double theta = r.Deslocamentos[2 * iu + 1];
    // Initial end moments (kNm, sagging positive) bend the span by a moment linear from Ma0 to Mb0;
    // with w = 0 at both ends that moment turns the left end by L (2 Ma0 + Mb0) / (6 EI), rad.
    const double ma0 = iu < model.MomentoInicialA.size() ? model.MomentoInicialA[iu] : 0.0;
    const double mb0 = iu < model.MomentoInicialB.size() ? model.MomentoInicialB[iu] : 0.0;
    if (ma0 != 0 || mb0 != 0)
      theta += model.ComprimentoVao[iu] * (2 * ma0 + mb0) / (6 * EI);
    const std::size_t base = 3 + static_cast<std::size_t>(kContinuousPointsPerSpan) * iu;
    if (base + kContinuousPointsPerSpan > r.AbscissaDiagrama.size())
      break;
    d.AbscissaDeformada.push_back(r.AbscissaDiagrama[base]);
    d.FlechaDeformada.push_back(1000 * w);
    for (std::size_t p = 1; p < static_cast<std::size_t>(kContinuousPointsPerSpan); ++p) {
      const double M = r.MomentoDiagrama[base + p];
      const double V = r.CortanteDiagrama[base + p];
      const double w1 = w + theta * h + (h * h * h / (3 * EI)) * (V - 1.5 * M / h);
      const double theta1 = (h / 4) * (-M / EI - 6 * w / (h * h) - 2 * theta / h + 6 * w1 / (h * h));
      d.AbscissaDeformada.push_back(r.AbscissaDiagrama[base + p]);
      d.FlechaDeformada.push_back(1000 * w1);
      w = w1;
      theta = theta1;
    }
  }
  return d;
}

}  // namespace zirta::beams
