/*
 * Finds the equivalent bending stiffness of a plane frame or of a column of variable section, by
 * matching its top displacement under a reference load with that of a uniform cantilever of the
 * same height. Each calculation checks its data, builds a bar model, has resolveModelo solve it by
 * banded Cholesky, and puts the top displacement into the cantilever formula. The band kit is
 * passed in and its arrays are overwritten by each solve, so nothing in it outlasts a calculation.
 * Refusals come back as messages that carry a text, a style and the name of a control.
 */
#include "frames/core/FrameStiffness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frames/core/PlaneFrameElements.h"
#include "shared/BandSolverKit.h"
#include "shared/MaterialChecks.h"
#include "shared/ResultRange.h"

namespace zirta::frames::stiffness {

namespace {

// Sections are given in cm2 and cm4 while the model works in metres, so areas and inertias are
// divided by these factors: 2000 cm2 becomes 0.2 m2.
constexpr double kCm2 = 10000.0;      // cm2 per m2
constexpr double kCm4 = 100000000.0;  // cm4 per m4

// An index outside the vector reads as 0 instead of failing. The checks below accept only values
// above zero, so a missing entry is refused like a zero one.
double at(const std::vector<double>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
}

StiffnessMessage stop(StiffnessCheck id) { return makeStiffnessMessage(id); }

}  // namespace

std::string_view stiffnessMessageText(StiffnessCheck id) {
  switch (id) {
    case StiffnessCheck::TooManyBeamLevels:
      return "Este programa está limitado a um máximo de 100 vigas.";
    case StiffnessCheck::TooManyColumnLines:
      return "Este programa está limitado a um máximo de 40 pilares.";
    case StiffnessCheck::ColumnDataOutdated:
      return "Atualize os dados dos pilares.";
    case StiffnessCheck::BeamDataOutdated:
      return "Atualize os dados das vigas.";
    case StiffnessCheck::TooManyNodes:
      return "O número de nós é maior que 500. O programa não está preparado para resolver este pórtico.";
    case StiffnessCheck::StoreyHeightZero:
      return "Você está fornecendo uma altura de andar igual a zero. Revise os dados.";
    case StiffnessCheck::ColumnAreaZero:
      return "Você está fornecendo uma área nula para a seção dos pilares. Revise os dados.";
    case StiffnessCheck::ColumnInertiaZero:
      return "Você está fornecendo uma inércia nula para a seção dos pilares. Revise os dados.";
    case StiffnessCheck::SpanZero:
      return "Você está fornecendo um espaçamento entre pilares igual a zero. Revise os dados.";
    case StiffnessCheck::BeamAreaZero:
      return "Você está fornecendo uma área nula para a seção das vigas. Revise os dados.";
    case StiffnessCheck::BeamInertiaZero:
      return "Você está fornecendo uma inércia nula para a seção das vigas. Revise os dados.";
    case StiffnessCheck::Singular:
      return "A matriz de rigidez é singular. Revise os dados.";
    case StiffnessCheck::ResultTooLarge:
      return "Os dados fornecidos levam a resultados grandes demais para serem mostrados. Verifique os dados.";
    case StiffnessCheck::TooFewColumnLines:
      return "O número mínimo de pilares é igual a 2.";
    case StiffnessCheck::TooFewBeamLevels:
      return "O número mínimo de vigas é igual a 1.";
    case StiffnessCheck::SegmentDataOutdated:
      return "Atualize os dados dos segmentos.";
    case StiffnessCheck::SegmentHeightZero:
      return "Você está fornecendo uma altura de segmento igual a zero. Revise os dados.";
    case StiffnessCheck::SegmentAreaZero:
      return "Você está fornecendo uma área nula para a seção dos segmentos. Revise os dados.";
    case StiffnessCheck::SegmentInertiaZero:
      // The text of the box, as the users know it ("do segmentos").
      return "Você está fornecendo uma inércia nula para a seção do segmentos. Revise os dados.";
    case StiffnessCheck::FckBelow20:
      return shared::kTextFckBelow20;
    case StiffnessCheck::FckAbove90:
      return shared::kTextFckAbove90;
    case StiffnessCheck::EcsNotPositive:
      return shared::kTextEcsNotPositive;
    case StiffnessCheck::EcsOutOfRange:
      return shared::kTextEcsOutOfRange;
    case StiffnessCheck::TooFewSegments:
      return "O número mínimo de segmentos é igual a 2.";
    case StiffnessCheck::TooManySegments:
      return "Este programa está limitado a um máximo de 40 segmentos.";
  }
  // The switch has no default, so an id without a case ends here with an empty text.
  return {};
}

// Gives the name of the control that goes with a message; an empty name means that no control is
// named. Text3 serves both the column lines of the frame and the segments of the column.
std::string_view stiffnessMessageFocus(StiffnessCheck id) {
  switch (id) {
    case StiffnessCheck::TooManyBeamLevels:
    case StiffnessCheck::TooFewBeamLevels:
      return "Text4";
    case StiffnessCheck::TooManyColumnLines:
    case StiffnessCheck::TooFewColumnLines:
      return "Text3";
    case StiffnessCheck::ColumnDataOutdated:
    case StiffnessCheck::StoreyHeightZero:
    case StiffnessCheck::ColumnAreaZero:
    case StiffnessCheck::ColumnInertiaZero:
    case StiffnessCheck::SegmentDataOutdated:
    case StiffnessCheck::SegmentHeightZero:
    case StiffnessCheck::SegmentAreaZero:
    case StiffnessCheck::SegmentInertiaZero:
      return "Command8";
    case StiffnessCheck::BeamDataOutdated:
    case StiffnessCheck::SpanZero:
    case StiffnessCheck::BeamAreaZero:
    case StiffnessCheck::BeamInertiaZero:
      return "Command4";
    case StiffnessCheck::FckAbove90:
      return "Text1";
    case StiffnessCheck::EcsNotPositive:
    case StiffnessCheck::EcsOutOfRange:
      return "Text2";
    case StiffnessCheck::TooFewSegments:
    case StiffnessCheck::TooManySegments:
      return "Text3";
    case StiffnessCheck::TooManyNodes:
    case StiffnessCheck::Singular:
    case StiffnessCheck::FckBelow20:
    case StiffnessCheck::ResultTooLarge:
      return "";
  }
  return "";
}

// Only EcsOutOfRange takes the question style, which matches verificaConcreto: that check goes on
// after it, while the others end the checking.
StiffnessMessage makeStiffnessMessage(StiffnessCheck id) {
  return shared::message(id, stiffnessMessageText(id),
                         id == StiffnessCheck::EcsOutOfRange ? shared::kStyleQuestion : shared::kStyleExclamation,
                         std::string(stiffnessMessageFocus(id)));
}

namespace {

// fck and Ecs: the strength range of the standard, a positive modulus, the modulus question.
bool verificaConcreto(double fck, double ecs, std::vector<StiffnessMessage>& stops) {
  // Both limits belong to the range: 20 and 90 pass. Returning false leaves this as the last
  // message, and the callers then skip their checks of the counts.
  if (fck < 20.0) {
    stops.push_back(stop(StiffnessCheck::FckBelow20));
    return false;
  }
  if (fck > 90.0) {
    stops.push_back(stop(StiffnessCheck::FckAbove90));
    return false;
  }
  // Tested before the range below, so that a zero or negative modulus is refused outright instead
  // of being put as a question.
  if (ecs <= 0.0) {
    stops.push_back(stop(StiffnessCheck::EcsNotPositive));
    return false;
  }
  // The expected modulus follows the cube root of the strength, and 30% either way is accepted
  // without a question. For fck = 72 the root is 2 and eref is 36550, so an ecs from 25585 to
  // 47515 passes. Outside that band the question is added but true is still returned, so a refusal
  // of the counts can follow it in the same list.
  const double eref = 18275.0 * std::cbrt((fck + 8.0) / 10.0);
  if (ecs < 0.7 * eref || ecs > 1.3 * eref) stops.push_back(stop(StiffnessCheck::EcsOutOfRange));
  return true;
}

}  // namespace

std::vector<StiffnessMessage> verificaDadosPortico(double fck, double ecs, int p, int v) {
  std::vector<StiffnessMessage> stops;
  if (!verificaConcreto(fck, ecs, stops)) return stops;
  // The chain reports one count at most, column lines before beam levels: p = 1 with v = 0 gives
  // only TooFewColumnLines.
  if (p < 2) {
    stops.push_back(stop(StiffnessCheck::TooFewColumnLines));
  } else if (p > kMaxPilares) {
    stops.push_back(stop(StiffnessCheck::TooManyColumnLines));
  } else if (v <= 0) {
    stops.push_back(stop(StiffnessCheck::TooFewBeamLevels));
  } else if (v > kMaxVigas) {
    stops.push_back(stop(StiffnessCheck::TooManyBeamLevels));
  }
  return stops;
}

// Same scheme as verificaDadosPortico, with the number of segments as the only count. An empty
// list means there is nothing to tell.
std::vector<StiffnessMessage> verificaDadosPilarVariavel(double fck, double ecs, int n) {
  std::vector<StiffnessMessage> stops;
  if (!verificaConcreto(fck, ecs, stops)) return stops;
  if (n < kMinSegmentos) {
    stops.push_back(stop(StiffnessCheck::TooFewSegments));
  } else if (n > kMaxSegmentos) {
    stops.push_back(stop(StiffnessCheck::TooManySegments));
  }
  return stops;
}

// Checks the two counts alone, without concrete or grids. Upper limits come first, so too many
// beam levels is reported even when there are also too few column lines.
std::optional<StiffnessMessage> verificaVigasPortico(int p, int v) {
  if (v > kMaxVigas) return stop(StiffnessCheck::TooManyBeamLevels);
  if (p > kMaxPilares) return stop(StiffnessCheck::TooManyColumnLines);
  // Counts edited below the limits of "Pilares" after the column data were entered.
  if (p < 2) return stop(StiffnessCheck::TooFewColumnLines);
  if (v < 1) return stop(StiffnessCheck::TooFewBeamLevels);
  return std::nullopt;
}

// Three equations per node make the half band 3 times the largest node difference plus one. In a
// frame the columns join nodes p apart, so p = 4 gives 3 (4 + 1) = 15; a column of segments gives
// 3 (1 + 1) = 6. With no bars it is 3, the block of a single node. The value goes into the frame's
// result; resolveModelo has the kit work out its own.
int semiBanda(const ModeloBarras& modelo) {
  int largest = 0;
  for (int b = 0; b < modelo.numeroBarras(); ++b) {
    largest = std::max(largest, std::abs(modelo.no2[static_cast<std::size_t>(b)] -
                                         modelo.no1[static_cast<std::size_t>(b)]));
  }
  return modelo.numeroBarras() < 1 ? 3 : 3 * (largest + 1);
}

// Copies the model into the kit, whose arrays count from 1 while the model's vectors count from 0,
// then assembles and solves. Returns the displacements, three per node in node order, or nothing
// when the decomposition fails.
std::optional<std::vector<double>> resolveModelo(shared::BandSolverKit& kit, const ModeloBarras& modelo) {
  constexpr int nne = 2;
  constexpr int ndof = 3;
  const int nn = modelo.numeroNos();
  const int ne = modelo.numeroBarras();
  const int n = modelo.numeroEquacoes();

  for (int j = 1; j <= nn; ++j) {
    kit.CoordenadaX(j) = modelo.x[static_cast<std::size_t>(j - 1)];
    kit.CoordenadaY(j) = modelo.y[static_cast<std::size_t>(j - 1)];
  }
  for (int b = 1; b <= ne; ++b) {
    // The incidences lie in pairs: bar 1 in places 1 and 2, bar 2 in 3 and 4. The narrowing to 16
    // bits holds because both calculations below limit their counts before they build a model.
    kit.IncidenciaBarras(2 * b - 1) = static_cast<std::int16_t>(modelo.no1[static_cast<std::size_t>(b - 1)]);
    kit.IncidenciaBarras(2 * b) = static_cast<std::int16_t>(modelo.no2[static_cast<std::size_t>(b - 1)]);
  }
  const int nr = static_cast<int>(modelo.noApoio.size());
  for (int r = 1; r <= nr; ++r) {
    kit.NoApoio(r) = static_cast<std::int16_t>(modelo.noApoio[static_cast<std::size_t>(r - 1)]);
    kit.CodigoApoio(r) = static_cast<std::int16_t>(modelo.codigoApoio[static_cast<std::size_t>(r - 1)]);
  }
  for (int i = 1; i <= n; ++i) kit.VetorCargas(i) = modelo.cargas[static_cast<std::size_t>(i - 1)];

  int nb = 0;
  // Needs the incidences loaded above, since the band width depends on the node numbers of the
  // bars.
  kit.CalculaSemiBanda(nb, nne, ne, ndof);
  // The bar matrices are added onto this storage, so leftovers of an earlier solve must be cleared
  // first. Row i keeps its diagonal at m = 1 and has only n - i + 1 entries up to the last column:
  // with n = 12 and nb = 6, row 10 clears 3.
  for (int i = 1; i <= n; ++i) {
    const int last = std::min(nb, n - i + 1);
    for (int m = 1; m <= last; ++m) kit.MatrizRigidezGlobal(i, m) = 0.0;
  }
  for (int b = 1; b <= ne; ++b) {
    const int a = kit.IncidenciaBarras(2 * b - 1);
    const int c = kit.IncidenciaBarras(2 * b);
    const Matrix6 k = MatrizRigidezGlobalBarra(kit.CoordenadaX(a), kit.CoordenadaY(a), kit.CoordenadaX(c),
                                               kit.CoordenadaY(c), modelo.EA[static_cast<std::size_t>(b - 1)],
                                               modelo.EI[static_cast<std::size_t>(b - 1)], 0.0);
    // MatrizBarra holds one bar at a time, so each bar must be accumulated before the next one
    // overwrites it.
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) kit.MatrizBarra(i + 1, j + 1) = k[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }
    kit.AcumulaMatrizBarra(b, nne, ndof);
  }
  // The supports go in after the last bar is accumulated and before the decomposition: without
  // them the structure could move freely and its matrix would be singular.
  kit.ImpoeApoios(n, nr, nb, ndof);
  // Cholesky needs a positive definite matrix. A failure gives an empty result, which both callers
  // turn into the Singular message.
  if (kit.DecomposicaoCholeskyBanda(n, nb) != shared::BandStatus::Ok) return std::nullopt;
  kit.SubstituicaoCholeskyBanda(n, nb);
  // The substitution leaves the displacements where the loads were, in VetorCargas. They are
  // copied out because the next solve overwrites the kit.
  std::vector<double> d(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) d[static_cast<std::size_t>(i - 1)] = kit.VetorCargas(i);
  return d;
}

// ---- Plane frame ------------------------------------------------------------------------------

std::optional<StiffnessMessage> verificaPortico(const DadosPortico& d) {
  const int p = d.p;
  const int v = d.v;
  if (v > kMaxVigas) return stop(StiffnessCheck::TooManyBeamLevels);
  if (p > kMaxPilares) return stop(StiffnessCheck::TooManyColumnLines);
  // Sizes are compared with the counts before a value is read. Counts changed after the grids were
  // filled thus ask for an update of the data, not for a correction of a zero that nobody typed.
  if (static_cast<int>(d.alturas.size()) != v) return stop(StiffnessCheck::ColumnDataOutdated);
  if (static_cast<int>(d.areaPilar.size()) != p || d.inerciaPilar.size() != d.areaPilar.size()) {
    return stop(StiffnessCheck::ColumnDataOutdated);
  }
  // The span grid has a heading row and p - 1 data rows.
  if (static_cast<int>(d.vaos.size()) + 1 != p) return stop(StiffnessCheck::BeamDataOutdated);
  // Beams have one section per level and columns one per column line, hence v entries here and p
  // above.
  if (static_cast<int>(d.areaViga.size()) != v || d.inerciaViga.size() != d.areaViga.size()) {
    return stop(StiffnessCheck::BeamDataOutdated);
  }
  // The windows keep p >= 2 and v >= 1; a count below them cannot make a frame.
  if (p < 2) return stop(StiffnessCheck::TooFewColumnLines);
  if (v < 1) return stop(StiffnessCheck::TooFewBeamLevels);
  // There are v + 1 levels of p nodes, the base included: p = 10 with v = 49 gives 500 nodes, and
  // one more level gives 510. The separate limits tested above keep this product small.
  if (p * (v + 1) > kMaxNosPortico) return stop(StiffnessCheck::TooManyNodes);
  for (int i = 0; i < v; ++i) {
    // Written as a negated comparison so that zero, negative values and NaN are all refused.
    if (!(at(d.alturas, i) > 0.0)) return stop(StiffnessCheck::StoreyHeightZero);
  }
  for (int j = 0; j < p; ++j) {
    if (!(at(d.areaPilar, j) > 0.0)) return stop(StiffnessCheck::ColumnAreaZero);
    if (!(at(d.inerciaPilar, j) > 0.0)) return stop(StiffnessCheck::ColumnInertiaZero);
  }
  for (int j = 0; j < p - 1; ++j) {
    if (!(at(d.vaos, j) > 0.0)) return stop(StiffnessCheck::SpanZero);
  }
  for (int k = 0; k < v; ++k) {
    if (!(at(d.areaViga, k) > 0.0)) return stop(StiffnessCheck::BeamAreaZero);
    if (!(at(d.inerciaViga, k) > 0.0)) return stop(StiffnessCheck::BeamInertiaZero);
  }
  return std::nullopt;
}

// Expects data that verificaPortico has accepted. Nodes, bars and supports are numbered from 1,
// while the vectors that hold them start at 0.
ModeloBarras modeloPortico(const DadosPortico& d) {
  const int p = d.p;
  const int v = d.v;
  const double E = 1000.0 * d.ecs;
  ModeloBarras m;
  // Nodes level by level (level 1 the base), column lines left to right: node (i - 1) p + j.
  double y = 0.0;
  for (int i = 1; i <= v + 1; ++i) {
    // Level i rests on storey i - 1, whose height is element i - 2, so level 2 adds alturas[0]. x
    // starts again from 0 on each level, which keeps the column lines vertical.
    if (i > 1) y += at(d.alturas, i - 2);
    double x = 0.0;
    for (int j = 1; j <= p; ++j) {
      if (j > 1) x += at(d.vaos, j - 2);
      m.x.push_back(x);
      m.y.push_back(y);
    }
  }
  // Bars storey by storey: the p columns, then the p - 1 beams of the level above.
  for (int i = 1; i <= v; ++i) {
    // With p = 3, the first storey gives columns 1-4, 2-5 and 3-6, then beams 4-5 and 5-6. The
    // order of EA and EI must follow that of no1 and no2, since resolveModelo reads all four with
    // the same bar index.
    for (int j = 1; j <= p; ++j) {
      m.no1.push_back((i - 1) * p + j);
      m.no2.push_back(i * p + j);
      m.EA.push_back(E * at(d.areaPilar, j - 1) / kCm2);
      m.EI.push_back(E * at(d.inerciaPilar, j - 1) / kCm4);
    }
    for (int j = 1; j <= p - 1; ++j) {
      m.no1.push_back(i * p + j);
      m.no2.push_back(i * p + j + 1);
      m.EA.push_back(E * at(d.areaViga, i - 1) / kCm2);
      m.EI.push_back(E * at(d.inerciaViga, i - 1) / kCm4);
    }
  }
  // Each base node gets three support entries, one per freedom, so the frame is clamped at its
  // base like the cantilever it is compared with.
  for (int j = 1; j <= p; ++j) {
    for (int k = 1; k <= 3; ++k) {
      m.noApoio.push_back(j);
      m.codigoApoio.push_back(k);
    }
  }
  // Horizontal reference loads at column line 1; the uniform load lumped by tributary height.
  m.cargas.assign(static_cast<std::size_t>(3 * m.numeroNos()), 0.0);
  if (d.carga == ModeloCarga::Concentrada) {
    // Index 3 v p is the horizontal freedom of node v p + 1, the first node of the top level. With
    // p = 3 and v = 2 that is node 7, index 18.
    m.cargas[static_cast<std::size_t>(3 * v * p)] = kCargaConcentrada;
  } else {
    const double q = kCargaUniforme;
    // Each level takes half the storey below and half the one above. With storeys of 3 and 4,
    // level 2 gets 3.5 q and the top 2 q; the remaining 1.5 q would act on the clamped base, moves
    // nothing and is left out.
    for (int i = 1; i <= v - 1; ++i) {
      m.cargas[static_cast<std::size_t>(3 * i * p)] = q * (at(d.alturas, i - 1) + at(d.alturas, i)) / 2.0;
    }
    m.cargas[static_cast<std::size_t>(3 * v * p)] = q * at(d.alturas, v - 1) / 2.0;
  }
  return m;
}

CalculoPortico CalculaRigidezPortico(shared::BandSolverKit& kit, const DadosPortico& d) {
  CalculoPortico out;
  // A refusal returns before the kit is touched, with the result still at its initial values.
  if (auto refusal = verificaPortico(d)) {
    out.recusa = std::move(refusal);
    return out;
  }
  const ModeloBarras m = modeloPortico(d);
  ResultadoPortico& r = out.resultado;
  r.numeroNos = m.numeroNos();
  r.numeroBarras = m.numeroBarras();
  r.numeroEquacoes = m.numeroEquacoes();
  r.semiBanda = semiBanda(m);
  const auto disp = resolveModelo(kit, m);
  if (!disp) {
    out.recusa = stop(StiffnessCheck::Singular);
    return out;
  }
  // The displacement is read at the first node of the top level, the same one that carries the top
  // load. The node number counts from 1, hence the - 1 in the indices below.
  const int roof = d.v * d.p + 1;
  r.H = m.y[static_cast<std::size_t>(roof - 1)] - m.y[0];
  r.delta = (*disp)[static_cast<std::size_t>(3 * (roof - 1))];
  // A cantilever deflects F H^3 / (3 EI) under a top force and q H^4 / (8 EI) under a uniform
  // load; both are solved here for EI. With a top force F, H = 6 and delta = 0.01, EIeq is 216 F /
  // 0.03 = 7200 F.
  r.EIeq = d.carga == ModeloCarga::Concentrada ? kCargaConcentrada * r.H * r.H * r.H / (3.0 * r.delta)
                                               : kCargaUniforme * r.H * r.H * r.H * r.H / (8.0 * r.delta);
  // Divides by the same E that modeloPortico gave the bars; the two factors of 1000 must stay
  // equal.
  r.Ieq = r.EIeq / (1000.0 * d.ecs);
  // The result stays filled in when it is refused here, so a caller must look at recusa before
  // using the numbers.
  if (!shared::FaixaResultados().add({r.EIeq, r.Ieq}).mostravel()) out.recusa = stop(StiffnessCheck::ResultTooLarge);
  return out;
}

// ---- Column of variable section -----------------------------------------------------------------

std::optional<StiffnessMessage> verificaPilarVariavel(const DadosPilarVariavel& d) {
  const int n = d.n;
  // The three lists must each hold n entries, otherwise the grid belongs to another count and has
  // to be updated.
  if (static_cast<int>(d.alturas.size()) != n || d.areas.size() != d.alturas.size() ||
      d.inercias.size() != d.alturas.size()) {
    return stop(StiffnessCheck::SegmentDataOutdated);
  }
  // The data window keeps 2 <= n <= 40; a grid outside it is not the window's.
  if (n < kMinSegmentos || n > kMaxSegmentos) return stop(StiffnessCheck::SegmentDataOutdated);
  // Every height first, then the sections row by row.
  for (int i = 0; i < n; ++i) {
    if (!(at(d.alturas, i) > 0.0)) return stop(StiffnessCheck::SegmentHeightZero);
  }
  for (int i = 0; i < n; ++i) {
    if (!(at(d.areas, i) > 0.0)) return stop(StiffnessCheck::SegmentAreaZero);
    if (!(at(d.inercias, i) > 0.0)) return stop(StiffnessCheck::SegmentInertiaZero);
  }
  return std::nullopt;
}

// Stacks the segments on one vertical line: segment i joins nodes i and i + 1, so n segments give
// n + 1 nodes with node 1 at the base. Expects data accepted by verificaPilarVariavel.
ModeloBarras modeloPilarVariavel(const DadosPilarVariavel& d) {
  const int n = d.n;
  const double E = 1000.0 * d.ecs;
  ModeloBarras m;
  double y = 0.0;
  m.x.push_back(0.0);
  m.y.push_back(0.0);
  for (int i = 1; i <= n; ++i) {
    y += at(d.alturas, i - 1);
    m.x.push_back(0.0);
    m.y.push_back(y);
    m.no1.push_back(i);
    m.no2.push_back(i + 1);
    m.EA.push_back(E * at(d.areas, i - 1) / kCm2);
    m.EI.push_back(E * at(d.inercias, i - 1) / kCm4);
  }
  for (int r = 1; r <= 3; ++r) {
    m.noApoio.push_back(1);
    m.codigoApoio.push_back(r);
  }
  m.cargas.assign(static_cast<std::size_t>(3 * m.numeroNos()), 0.0);
  if (d.carga == ModeloCarga::Concentrada) {
    // Index 3 n is the horizontal freedom of node n + 1, the top of the column.
    m.cargas[static_cast<std::size_t>(3 * n)] = kCargaConcentrada;
  } else {
    // Consistent loads of q on every segment: q h / 2 at both ends, end moments q h^2 / 12, positive
    // (clockwise) at the lower end and negative at the upper end.
    const double q = kCargaUniforme;
    // An inner node collects the upper end of segment i and the lower end of the next. Heights 3
    // and 4 give a force of 3.5 q and a moment of q (16 - 9) / 12, about 0.58 q; equal heights
    // cancel the moment. The base node's share is left out, as it would go straight into the
    // support.
    for (int i = 1; i <= n - 1; ++i) {
      const double hi = at(d.alturas, i - 1);
      const double hn = at(d.alturas, i);
      m.cargas[static_cast<std::size_t>(3 * i)] = q * (hi + hn) / 2.0;
      m.cargas[static_cast<std::size_t>(3 * i + 2)] = q * (hn * hn - hi * hi) / 12.0;
    }
    const double ht = at(d.alturas, n - 1);
    m.cargas[static_cast<std::size_t>(3 * n)] = q * ht / 2.0;
    // No segment stands above the top node, so the end moment of the last one remains whole, with
    // its negative sign.
    m.cargas[static_cast<std::size_t>(3 * n + 2)] = -q * ht * ht / 12.0;
  }
  return m;
}

CalculoPilarVariavel CalculaRigidezPilarVariavel(shared::BandSolverKit& kit, const DadosPilarVariavel& d) {
  CalculoPilarVariavel out;
  if (auto refusal = verificaPilarVariavel(d)) {
    out.recusa = std::move(refusal);
    return out;
  }
  const ModeloBarras m = modeloPilarVariavel(d);
  const auto disp = resolveModelo(kit, m);
  if (!disp) {
    out.recusa = stop(StiffnessCheck::Singular);
    return out;
  }
  ResultadoPilarVariavel& r = out.resultado;
  r.H = m.y.back() - m.y.front();
  // Same index as the top load in modeloPilarVariavel: the horizontal displacement of node n + 1.
  r.delta = (*disp)[static_cast<std::size_t>(3 * d.n)];
  r.EIeq = d.carga == ModeloCarga::Concentrada ? kCargaConcentrada * r.H * r.H * r.H / (3.0 * r.delta)
                                               : kCargaUniforme * r.H * r.H * r.H * r.H / (8.0 * r.delta);
  r.Ieq = r.EIeq / (1000.0 * d.ecs);
  double sumH = 0.0;
  double sumHA = 0.0;
  for (int i = 0; i < d.n; ++i) {
    sumH += at(d.alturas, i);
    // Under an axial force the segments shorten in series, so the h / A terms add up and Aeq is
    // the height divided by their sum. Two segments of height 3 with 1000 and 2000 cm2 give 30 +
    // 15 = 45, and 6 / 45 is about 0.133 m2, below the mean of 0.15. The check for areas above
    // zero keeps this division valid.
    sumHA += at(d.alturas, i) / (at(d.areas, i) / kCm2);
  }
  r.Aeq = sumH / sumHA;
  if (!shared::FaixaResultados().add({r.EIeq, r.Ieq, r.Aeq}).mostravel())
    out.recusa = stop(StiffnessCheck::ResultTooLarge);
  return out;
}

}  // namespace zirta::frames::stiffness
