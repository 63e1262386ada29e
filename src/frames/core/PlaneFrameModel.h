#pragma once

// Model of a regular multi-storey plane frame under horizontal forces: p column lines (bays of any span)
// and v beam levels (storeys of any height), every column fixed at the base, optional masonry infill
// panels represented by pin-ended diagonal struts.
//
// Numbering: level 0 is the base; the node of level i on column line j is i p + j; frame bars storey by
// storey from the base, in storey i first its p columns (bar (i - 1)(2p - 1) + j, bottom to top) and then
// the p - 1 beams of level i (bar (i - 1)(2p - 1) + p + j, left to right); strut s is element
// (2p - 1) v + s, from the lower right to the upper left corner of its panel. Three degrees of freedom per
// node (horizontal, vertical, rotation): degree c of node n is equation 3(n - 1) + c. Units after the
// model is built: kN, m, rad, kN/m2.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frames/core/PlaneFrameMessages.h"

namespace zirta::frames {

// Mortar classes of the masonry window (mean mortar strength, MPa).
inline constexpr std::string_view kArgamassaFraca = "1,5 a 3,4";
inline constexpr std::string_view kArgamassaMedia = "3,5 a 7,0";
inline constexpr std::string_view kArgamassaForte = "acima de 7,0";

// The data of "&CALCULAR" as the window reads them: every number is the leading number of its box or
// cell (0 when empty). A value vector shorter than its row count reads the missing rows as 0.
struct PlaneFrameInput {
  double ecs = 0.0;  // concrete secant modulus, MPa
  double p = 0.0;    // column lines, as read (taken to the nearest integer, ties to even)
  double v = 0.0;    // beam levels, as read

  // Row counts of the data grids, header row included.
  int rowsStoreyHeights = 0;     // storey heights (v + 1)
  int rowsColumnSections = 0;    // column sections (p + 1)
  int rowsBaySpans = 0;          // bay spans (p: p - 1 rows and the header)
  int rowsBeamSections = 0;      // beam sections (v + 1)
  int rowsHorizontalForces = 0;  // horizontal forces (v + 1)
  int rowsRotationReduction = 0; // rotation reduction (v + 1)
  int rowsPanels = 0;            // masonry panels ((p - 1) v + 1)

  std::vector<double> storeyHeights;       // m, storey 1 first
  std::vector<double> columnAreas;         // cm2, column line 1 first
  std::vector<double> columnInertias;      // cm4
  std::vector<double> baySpans;            // m, axis to axis, bay 1 first
  std::vector<double> beamAreas;           // cm2, level 1 first
  std::vector<double> beamInertias;        // cm4
  std::vector<double> rotationReductions;  // percent of the beams' rotational stiffness released
  std::vector<double> horizontalForces;    // design horizontal force of each level, kN
  std::vector<double> verticalLoads;       // total design vertical load of each level, kN

  bool pDelta = false;  // geometric non-linearity (P-delta iteration)

  bool masonry = false;          // "Considera alvenaria?" "Sim"
  double masonryModulus = 0.0;   // Ea, MPa
  double masonryStrength = 0.0;  // fk, MPa
  double wallThickness = 0.0;    // t, cm
  bool allPanels = false;        // "Todos": every panel, the selection column not read
  struct PanelRow {
    double level = 0.0;  // column 0 of the panel grid
    double bay = 0.0;    // column 1
    double value = 0.0;  // column 2: 0 leaves the panel out, any other value takes it
  };
  std::vector<PanelRow> panels;  // the panel grid's data rows, in order
  std::string mortar;            // mortar class text (kArgamassa...)
};

struct PlaneFrameBar {
  int startNode = 0;
  int endNode = 0;
  double area = 0.0;     // m2
  double inertia = 0.0;  // m4
  double alpha = 0.0;    // rotation reduction (beams of the level; 0 for columns)
};

// One masonry panel taken into account, with the properties of its equivalent strut.
struct PlaneFrameStrut {
  int level = 0;  // storey i of the panel
  int bay = 0;    // bay j
  int startNode = 0;  // lower right corner, (i - 1) p + j + 1
  int endNode = 0;    // upper left corner, i p + j
  double clearHeight = 0.0;    // h' between beam faces, m
  double clearSpan = 0.0;      // L' between column faces, m
  double angle = 0.0;          // theta = atan(h'/L'), rad
  double contactHeight = 0.0;  // alpha_h along the column, m (capped at h')
  double contactLength = 0.0;  // alpha_L along the beam, m (capped at L')
  double width = 0.0;          // w of the equivalent strut, m
};

struct PlaneFrameModel {
  int p = 0;
  int v = 0;
  double E = 0.0;  // kN/m2, every bar

  std::vector<double> storeyHeights;  // m, storey 1 first (v entries)
  std::vector<double> baySpans;       // m (p - 1 entries)
  std::vector<double> columnAreas, columnInertias;  // m2, m4 per column line
  std::vector<double> beamAreas, beamInertias;      // m2, m4 per level
  std::vector<double> rotationReductions;           // alpha per level
  std::vector<double> horizontalForces;             // kN per level
  std::vector<double> verticalLoads;                // kN per level

  std::vector<double> x, y;  // node coordinates, m; node n at index n - 1

  std::vector<PlaneFrameBar> bars;  // frame bars in bar order

  bool pDelta = false;
  bool masonry = false;
  double masonryModulus = 0.0;  // Ea, kN/m2
  double wallThickness = 0.0;   // t, m
  double designStrength = 0.0;  // fd = fk / 2, kN/m2
  std::string mortar;
  std::vector<PlaneFrameStrut> struts;

  int nodes() const { return (v + 1) * p; }
  int frameBars() const { return (2 * p - 1) * v; }
  int elements() const { return frameBars() + static_cast<int>(struts.size()); }
  int equations() const { return 3 * nodes(); }
  int restraints() const { return 3 * p; }
  // Sway degree of freedom of level i: the horizontal one of its leftmost node.
  int swayEquation(int level) const { return 3 * p * level + 1; }
  double levelHeight(int level) const { return y[static_cast<std::size_t>(level * p)]; }
};

// Capacities of the model.
inline constexpr int kMaxPlaneFrameLevels = 100;
inline constexpr int kMaxPlaneFrameColumnLines = 40;
inline constexpr int kMaxPlaneFrameNodes = 500;
inline constexpr int kMaxPlaneFrameElements = 950;
inline constexpr double kMaxWallSlenderness = 24.0;

struct PlaneFrameModelOutcome {
  std::optional<PlaneFrameModel> model;  // empty when a check stopped
  std::optional<PlaneFrameMessage> stop;
};

// Reads, checks (in the fixed order of the calculation: sizes, grid layouts, node limit, the values row
// by row, the masonry values, then the panels) and builds the model with its struts.
PlaneFrameModelOutcome buildPlaneFrameModel(const PlaneFrameInput& input);

}  // namespace zirta::frames
