#include "frames/core/PlaneFrameModel.h"

#include <cmath>
#include <cstddef>

namespace zirta::frames {

namespace {

// pi as the strut formulas take it.
constexpr double kPi = 3.1415926;

// Value of row `row` (1-based) of a grid column; a row the window did not pass reads as an empty cell.
double cell(const std::vector<double>& values, int row) {
  const auto index = static_cast<std::size_t>(row - 1);
  return row >= 1 && index < values.size() ? values[index] : 0.0;
}

PlaneFrameModelOutcome stop(PlaneFrameCheck id) {
  return PlaneFrameModelOutcome{std::nullopt, makePlaneFrameMessage(id)};
}

// Depth of a rectangle of area A whose inertia is I / factor: the section behind the cracked-stiffness
// inertia of the member (0.35 for beams, 0.70 for columns).
double sectionDepth(double inertia, double area, double factor) {
  return std::sqrt(12.0 * inertia / (factor * area));
}

}  // namespace

PlaneFrameModelOutcome buildPlaneFrameModel(const PlaneFrameInput& in) {
  // p and v go to the nearest integer, ties to even (the default rounding mode).
  const double pr = std::nearbyint(in.p);
  const double vr = std::nearbyint(in.v);

  if (vr > kMaxPlaneFrameLevels) return stop(PlaneFrameCheck::TooManyLevels);
  if (pr > kMaxPlaneFrameColumnLines) return stop(PlaneFrameCheck::TooManyColumnLines);
  // The data windows are laid out for the p and v of their last opening; a size typed since then
  // shows up as a row count that does not fit.
  if (in.rowsStoreyHeights != vr + 1) return stop(PlaneFrameCheck::StoreyGridOutdated);
  if (in.rowsColumnSections != pr + 1) return stop(PlaneFrameCheck::ColumnSectionGridOutdated);
  if (in.rowsBaySpans != pr) return stop(PlaneFrameCheck::BayGridOutdated);
  if (in.rowsBeamSections != vr + 1) return stop(PlaneFrameCheck::BeamSectionGridOutdated);
  if (in.rowsHorizontalForces != vr + 1) return stop(PlaneFrameCheck::LoadGridOutdated);
  if (in.rowsRotationReduction != vr + 1) return stop(PlaneFrameCheck::RotationGridOutdated);
  if (in.rowsPanels != (pr - 1) * vr + 1) return stop(PlaneFrameCheck::PanelGridOutdated);
  // The column windows never lay out fewer than one level and two column lines; a frame without a
  // level or a column line has no data to match.
  if (vr < 1 || pr < 1) return stop(PlaneFrameCheck::StoreyGridOutdated);
  if ((vr + 1) * pr > kMaxPlaneFrameNodes) return stop(PlaneFrameCheck::TooManyNodes);

  PlaneFrameModel m;
  m.p = static_cast<int>(pr);
  m.v = static_cast<int>(vr);
  m.E = in.ecs * 1000.0;
  const int p = m.p;
  const int v = m.v;

  // Values row by row: the first offending row stops, later rows are not read.
  for (int i = 1; i <= v; ++i) {
    const double h = cell(in.storeyHeights, i);
    if (!(h > 0.0)) return stop(PlaneFrameCheck::StoreyHeightNotPositive);
    m.storeyHeights.push_back(h);
  }
  for (int j = 1; j <= p; ++j) {
    const double a = cell(in.columnAreas, j);
    const double inertia = cell(in.columnInertias, j);
    if (!(a > 0.0)) return stop(PlaneFrameCheck::ColumnAreaNotPositive);
    if (!(inertia > 0.0)) return stop(PlaneFrameCheck::ColumnInertiaNotPositive);
    m.columnAreas.push_back(a / 10000.0);              // cm2 -> m2
    m.columnInertias.push_back(inertia / 100000000.0); // cm4 -> m4
  }
  for (int j = 1; j <= p - 1; ++j) {
    const double span = cell(in.baySpans, j);
    if (!(span > 0.0)) return stop(PlaneFrameCheck::BaySpanNotPositive);
    m.baySpans.push_back(span);
  }
  for (int i = 1; i <= v; ++i) {
    const double a = cell(in.beamAreas, i);
    const double inertia = cell(in.beamInertias, i);
    if (!(a > 0.0)) return stop(PlaneFrameCheck::BeamAreaNotPositive);
    if (!(inertia > 0.0)) return stop(PlaneFrameCheck::BeamInertiaNotPositive);
    m.beamAreas.push_back(a / 10000.0);
    m.beamInertias.push_back(inertia / 100000000.0);
  }
  for (int i = 1; i <= v; ++i) {
    // At most 90 % of the rotational stiffness may be released: the beam keeps some restraint.
    const double percent = cell(in.rotationReductions, i);
    if (percent > 90.0) return stop(PlaneFrameCheck::RotationReductionAbove90);
    m.rotationReductions.push_back(percent / 100.0);
  }
  if (in.masonry) {
    if (in.masonryModulus == 0.0) return stop(PlaneFrameCheck::MasonryModulusZero);
    if (in.masonryStrength == 0.0) return stop(PlaneFrameCheck::MasonryStrengthZero);
    if (in.wallThickness == 0.0) return stop(PlaneFrameCheck::WallThicknessZero);
    m.masonry = true;
    m.masonryModulus = in.masonryModulus * 1000.0;       // MPa -> kN/m2
    m.designStrength = in.masonryStrength * 1000.0 / 2.0; // fd = fk / 2, kN/m2
    m.wallThickness = in.wallThickness / 100.0;           // cm -> m
    m.mortar = in.mortar;
  }

  // Nodes: x of a column line is the sum of the spans to its left, y of a level the sum of the storey
  // heights below it.
  m.x.assign(static_cast<std::size_t>(m.nodes()), 0.0);
  m.y.assign(static_cast<std::size_t>(m.nodes()), 0.0);
  double y = 0.0;
  for (int i = 0; i <= v; ++i) {
    if (i > 0) y += m.storeyHeights[static_cast<std::size_t>(i - 1)];
    double x = 0.0;
    for (int j = 1; j <= p; ++j) {
      if (j > 1) x += m.baySpans[static_cast<std::size_t>(j - 2)];
      const auto n = static_cast<std::size_t>(i * p + j - 1);
      m.x[n] = x;
      m.y[n] = y;
    }
  }

  // Frame bars: storey by storey, its columns then the beams of its upper level.
  for (int i = 1; i <= v; ++i) {
    for (int j = 1; j <= p; ++j) {
      m.bars.push_back({(i - 1) * p + j, i * p + j, m.columnAreas[static_cast<std::size_t>(j - 1)],
                        m.columnInertias[static_cast<std::size_t>(j - 1)], 0.0});
    }
    for (int j = 1; j <= p - 1; ++j) {
      const auto level = static_cast<std::size_t>(i - 1);
      m.bars.push_back({i * p + j, i * p + j + 1, m.beamAreas[level], m.beamInertias[level],
                        m.rotationReductions[level]});
    }
  }

  for (int i = 1; i <= v; ++i) m.horizontalForces.push_back(cell(in.horizontalForces, i));
  for (int i = 1; i <= v; ++i) m.verticalLoads.push_back(cell(in.verticalLoads, i));
  m.pDelta = in.pDelta;

  if (!m.masonry) return PlaneFrameModelOutcome{std::move(m), std::nullopt};

  // Masonry panels, row by row of the panel grid.
  const int frameBars = m.frameBars();
  const double E = m.E;
  const double t = m.wallThickness;
  const double Ea = m.masonryModulus;
  const int rows = (p - 1) * v;
  for (int r = 1; r <= rows; ++r) {
    const auto index = static_cast<std::size_t>(r - 1);
    const PlaneFrameInput::PanelRow row =
        index < in.panels.size() ? in.panels[index] : PlaneFrameInput::PanelRow{};
    const double value = in.allPanels ? 1.0 : row.value;
    if (value == 0.0) continue;
    const double li = std::nearbyint(row.level);
    const double bj = std::nearbyint(row.bay);
    // A row left from a layout for another p and v may name a panel the frame does not have.
    if (!(li >= 1 && li <= v && bj >= 1 && bj <= p - 1)) return stop(PlaneFrameCheck::PanelOutsideFrame);
    if (frameBars + static_cast<int>(m.struts.size()) + 1 > kMaxPlaneFrameElements) {
      return stop(PlaneFrameCheck::TooManyElements);
    }
    const int i = static_cast<int>(li);
    const int j = static_cast<int>(bj);
    PlaneFrameStrut s;
    s.level = i;
    s.bay = j;
    s.startNode = (i - 1) * p + j + 1;
    s.endNode = i * p + j;
    const auto n1 = static_cast<std::size_t>(s.startNode - 1);
    const auto n2 = static_cast<std::size_t>(s.endNode - 1);
    const double h = m.y[n2] - m.y[n1];  // storey height, axis to axis
    const double L = m.x[n1] - m.x[n2];  // bay span, axis to axis

    // Clear height between the beam faces: half the depth of the beams above and below (the base has
    // no beam below storey 1).
    const auto lv = static_cast<std::size_t>(i - 1);
    const double hbTop = sectionDepth(m.beamInertias[lv], m.beamAreas[lv], 0.35);
    double clearHeight = 0.0;
    double Ib = 0.0;
    if (i == 1) {
      clearHeight = h - hbTop / 2.0;
      Ib = m.beamInertias[lv];
    } else {
      const double hbBottom = sectionDepth(m.beamInertias[lv - 1], m.beamAreas[lv - 1], 0.35);
      clearHeight = h - (hbTop + hbBottom) / 2.0;
      Ib = (m.beamInertias[lv - 1] + m.beamInertias[lv]) / 2.0;
    }
    // Clear span between the column faces.
    const auto c1 = static_cast<std::size_t>(j - 1);
    const auto c2 = static_cast<std::size_t>(j);
    const double hcLeft = sectionDepth(m.columnInertias[c1], m.columnAreas[c1], 0.70);
    const double hcRight = sectionDepth(m.columnInertias[c2], m.columnAreas[c2], 0.70);
    const double clearSpan = L - (hcLeft + hcRight) / 2.0;
    const double Ic = (m.columnInertias[c2] + m.columnInertias[c1]) / 2.0;

    // Beams or columns deeper than the storey or the bay leave no wall to build a strut on.
    if (!(clearHeight > 0.0 && clearSpan > 0.0)) return stop(PlaneFrameCheck::PanelWithoutClearDimensions);
    // Walls more slender than h/t = 24 are not structural masonry.
    if (clearHeight / t > kMaxWallSlenderness) return stop(PlaneFrameCheck::WallTooSlender);

    const double d = std::sqrt(clearSpan * clearSpan + clearHeight * clearHeight);
    const double theta = std::atan(clearHeight / clearSpan);
    // Contact lengths of the wall with the frame (relative stiffness of wall and frame member).
    const double lambdaH = std::pow(Ea * t * std::sin(2.0 * theta) / (4.0 * E * Ic * clearHeight), 0.25);
    double alphaH = kPi / (2.0 * lambdaH);
    if (alphaH > clearHeight) alphaH = clearHeight;
    const double lambdaL = std::pow(Ea * t * std::sin(2.0 * theta) / (4.0 * E * Ib * clearSpan), 0.25);
    double alphaL = kPi / lambdaL;
    if (alphaL > clearSpan) alphaL = clearSpan;
    // Width of the equivalent strut: half the contact height, at most 15 % of the clear diagonal.
    double w = alphaH / 2.0;
    if (w > 0.15 * d) w = 0.15 * d;

    s.clearHeight = clearHeight;
    s.clearSpan = clearSpan;
    s.angle = theta;
    s.contactHeight = alphaH;
    s.contactLength = alphaL;
    s.width = w;
    m.struts.push_back(s);
  }
  return PlaneFrameModelOutcome{std::move(m), std::nullopt};
}

}  // namespace zirta::frames
