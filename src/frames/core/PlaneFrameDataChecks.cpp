/*
 * Guards that stop a click or a drawing before unsuitable frame data goes further: sizes against
 * the program's limits, grid row counts against p and v, then lengths and the range of numbers.
 * The checks run in a fixed order and the first failure becomes the returned message, while an
 * empty optional means the data passed. The column check differs, since its modulus question can
 * come back together with a size stop. The drawing check ends in the range check, which shares one
 * helper with the diagram check. No state is kept between calls.
 */
#include "frames/core/PlaneFrameDataChecks.h"

#include <cmath>

#include "frames/core/PlaneFrameModel.h"
#include "shared/ConcreteModulus.h"
#include "shared/ResultRange.h"

namespace zirta::frames {

double planeFrameReferenceModulus(double fck) {
  return shared::ecsInicial(fck, shared::FormulaModulo::Ceb90);
}

PlaneFrameColumnsCheck checaPilares(double fck, double ecs, int p, int v) {
  PlaneFrameColumnsCheck out;
  // The strength bounds 20 and 90 MPa and the factors 0.7 and 1.3 are accepted themselves.
  if (fck < 20.0) {
    // A strength or modulus stop returns at once, so sizeStop stays empty; only the modulus
    // question below lets both be filled.
    out.materialStop = makePlaneFrameMessage(PlaneFrameCheck::FckBelow20);
    return out;
  }
  if (fck > 90.0) {
    out.materialStop = makePlaneFrameMessage(PlaneFrameCheck::FckAbove90);
    return out;
  }
  if (ecs <= 0.0) {
    out.materialStop = makePlaneFrameMessage(PlaneFrameCheck::EcsNotPositive);
    return out;
  }
  const double e = planeFrameReferenceModulus(fck);
  // With fck = 72 the reference is 18275 x 8^(1/3) = 36550 MPa, so an Ecs from 25585 to 47515
  // raises no question.
  if (ecs < 0.7 * e || ecs > 1.3 * e) {
    out.materialStop = makePlaneFrameMessage(PlaneFrameCheck::EcsOutOfRange);
    // Messages are made with the exclamation style, so the question style has to be set
    // afterwards.
    out.materialStop->style = kStyleQuestion;
  }
  // Runs even when the question is pending, so that the stop for a No answer is ready. The chain
  // keeps one stop and tests p first: p = 1 with v = 0 reports the column lines.
  if (p < 2)
    out.sizeStop = makePlaneFrameMessage(PlaneFrameCheck::TooFewColumnLines);
  else if (p > kMaxPlaneFrameColumnLines)
    out.sizeStop = makePlaneFrameMessage(PlaneFrameCheck::TooManyColumnLines);
  else if (v < 1)
    out.sizeStop = makePlaneFrameMessage(PlaneFrameCheck::NoLevel);
  else if (v > kMaxPlaneFrameLevels)
    out.sizeStop = makePlaneFrameMessage(PlaneFrameCheck::TooManyLevels);
  return out;
}

std::optional<PlaneFrameMessage> checaVigas(int p, int v) {
  if (v > kMaxPlaneFrameLevels) return makePlaneFrameMessage(PlaneFrameCheck::TooManyLevels);
  if (p > kMaxPlaneFrameColumnLines) return makePlaneFrameMessage(PlaneFrameCheck::TooManyColumnLines);
  return std::nullopt;
}

std::optional<PlaneFrameMessage> checaCargas(int p, int v, int rowsStoreyHeights, int rowsColumnSections,
                                             int rowsBaySpans, int rowsBeamSections) {
  if (v > kMaxPlaneFrameLevels) return makePlaneFrameMessage(PlaneFrameCheck::TooManyLevels);
  // The counts include the header row: v = 3 needs 4 rows, and a larger or a smaller grid is
  // refused alike.
  if (rowsStoreyHeights - 1 != v) return makePlaneFrameMessage(PlaneFrameCheck::StoreyGridOutdated);
  if (rowsColumnSections - 1 != p) return makePlaneFrameMessage(PlaneFrameCheck::ColumnSectionGridOutdated);
  // The span grid has p - 1 data rows and its header: p rows in all.
  if (rowsBaySpans != p) return makePlaneFrameMessage(PlaneFrameCheck::BayGridOutdated);
  if (rowsBeamSections - 1 != v) return makePlaneFrameMessage(PlaneFrameCheck::BeamSectionGridOutdated);
  return std::nullopt;
}

std::optional<PlaneFrameMessage> checaDesenho(int p, int v, int rowsStoreyHeights, int rowsColumnSections,
                                              int rowsBaySpans, int rowsBeamSections,
                                              const std::vector<double>& storeyHeights,
                                              const std::vector<double>& baySpans) {
  using enum PlaneFrameCheck;
  if (v > kMaxPlaneFrameLevels) return makePlaneFrameMessage(TooManyLevels);
  if (p > kMaxPlaneFrameColumnLines) return makePlaneFrameMessage(TooManyColumnLines);
  if (rowsStoreyHeights != v + 1) return makePlaneFrameMessage(StoreyGridOutdated);
  if (rowsColumnSections != p + 1) return makePlaneFrameMessage(ColumnSectionGridOutdated);
  if (rowsBaySpans != p) return makePlaneFrameMessage(BayGridOutdated);
  if (rowsBeamSections != v + 1) return makePlaneFrameMessage(BeamSectionGridOutdated);
  // A frame with no storey or no bay has nothing to draw: its grids were laid out for no row.
  if (v < 1 || p < 2) return makePlaneFrameMessage(StoreyGridOutdated);
  // The base adds one row of nodes: v = 100 with p = 5 gives 505. Both sizes have passed their
  // limits by now, which keeps the product small.
  if ((v + 1) * p > kMaxPlaneFrameNodes) return makePlaneFrameMessage(TooManyNodes);
  // A list shorter than the frame reads as 0 and so stops as a value that is not positive, instead
  // of being read past its end.
  auto at = [](const std::vector<double>& xs, int i) {
    return i < static_cast<int>(xs.size()) ? xs[static_cast<std::size_t>(i)] : 0.0;
  };
  // The negated comparison also stops on NaN, which a test for <= 0 would let through.
  for (int i = 0; i < v; ++i)
    if (!(at(storeyHeights, i) > 0.0)) return makePlaneFrameMessage(StoreyHeightNotPositive);
  for (int j = 0; j < p - 1; ++j)
    if (!(at(baySpans, j) > 0.0)) return makePlaneFrameMessage(BaySpanNotPositive);
  // An infinite length is greater than 0 and passes the loops above, so the range check is still
  // needed.
  return checaValoresDesenhados({&storeyHeights, &baySpans});
}

namespace {

// Each list's values and its total in the range `faixa` allows.
std::optional<PlaneFrameMessage> checaFaixa(shared::FaixaResultados faixa,
                                            std::initializer_list<const std::vector<double>*> valores) {
  for (const std::vector<double>* v : valores) {
    // The total starts again for each list. It is added beside the values because finite entries
    // can overflow together, as 1E+308 + 1E+308 does. The pointers are dereferenced untested, so
    // callers must pass real lists.
    double total = 0;
    for (double x : *v) total += x;
    faixa.add(*v).add(total);
  }
  if (!faixa.mostravel()) return makePlaneFrameMessage(PlaneFrameCheck::ResultTooLarge);
  return std::nullopt;
}

}  // namespace

std::optional<PlaneFrameMessage> checaValoresDesenhados(std::initializer_list<const std::vector<double>*> valores) {
  return checaFaixa(shared::FaixaResultados(), valores);
}

std::optional<PlaneFrameMessage> checaValoresDiagrama(std::initializer_list<const std::vector<double>*> valores) {
  return checaFaixa(shared::faixaDesenhavel(), valores);
}

}  // namespace zirta::frames
