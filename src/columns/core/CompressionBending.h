#pragma once

// Design and check of column sections under normal compression-bending (solid and hollow, rectangular
// and circular): the input checks of the eight windows in their order, the design of the longitudinal
// bars for the service forces Nk and Mk, and the design moment of failure Md of given bars under the
// design axial force Nd. Numbers in, numbers and messages out; the windows show them.

#include <string>
#include <vector>

#include "columns/core/AreaMostrada.h"
#include "columns/core/ColumnMessages.h"
#include "columns/core/ColumnSection.h"
#include "columns/core/SectionCapacity.h"

namespace zirta::columns {

enum class ColumnWindow { Form12, Form12d, Form14, Form14c, Form13, Form13e, Form15, Form25 };

// The control names of one window: its input fields, its result fields and its buttons ("" where the
// window has no such control). The checks put the focus on these names.
struct ColumnFields {
  const char* name;  // "Form12"
  ColumnShape shape;
  bool design;       // design window (Nk, Mk) or check window (Nd, As)
  const char* layerWindow;  // bar-layer grid window of the rectangle and the box, "" otherwise
  const char* b;
  const char* h;
  const char* bw;
  const char* hf;
  const char* ho;
  const char* dPrime;
  const char* n;
  const char* nk;
  const char* mk;
  const char* nd;
  const char* as;     // total steel area of the circular check windows
  const char* gammaC;
  const char* gammaS;
  const char* gammaF;
  // Results.
  const char* asCalc;
  const char* asMin;
  const char* bars;
  const char* diameter;
  const char* asEf;
  const char* md;
  const char* calculate;  // "&CALCULAR"
};
const ColumnFields& columnFields(ColumnWindow w);
// All eight, in the order of the menu.
const std::vector<ColumnWindow>& allColumnWindows();

// The fields of a window as numbers: each is the number its text starts with, counts rounded to the
// nearest integer (ties to even).
struct CompressionBendingInput {
  double fck = 20;  // MPa
  double fyk = 500; // MPa
  double es = 200;  // GPa
  double gammaC = 1.4;
  double gammaS = 1.15;
  double gammaF = 1.4;
  double b = 0;  // cm
  double h = 0;  // cm: height, or (outer) diameter
  double bw = 0;
  double hf = 0;
  double ho = 0;
  double dPrime = 0;
  int n = 0;         // layers (rectangle, box) or bars (circle, annulus)
  int gridRows = 1;  // rows of the layer grid, heading row included
  std::vector<int> layerBars;  // bars of layers 1..n, read only when gridRows == n + 1
  double nk = 0;  // kN
  double mk = 0;  // kNm
  double nd = 0;  // kN
  double as = 0;  // cm2
};

// The button that opens the layer grid of the rectangle and the box: the focus of the grid's checks.
inline constexpr const char* kLayerButton = "Command3";
// The checks of the layer grid of the rectangle and the box once the count of layers has passed its
// own: the grid holds the n layers typed (two at least), each of two bars at least, and no more than
// kMaxTotalBars in all (the counts are 16-bit integers). Each count read is stored in `lidas` as it
// is read, and their total once all have passed, when given. True when one ends the click.
bool checkLayerGrid(ColumnSteps& s, const CompressionBendingInput& in, EstadoSecao* lidas = nullptr);

// The checks of "&CALCULAR" in order. The material parameters are written into `estado` as soon as
// fck has passed its range test, so a run that stops at a later check has already replaced them.
ColumnCheckList checkCompressionBending(ColumnWindow w, const CompressionBendingInput& in,
                                        EstadoSecao& estado);

// Result of a design: the messages in the order shown (warnings that let the run go on, and at most
// one last message that ends it) and which results are shown.
struct DesignResult {
  std::vector<ColumnMessage> messages;
  std::vector<TelaNaMensagem> telas;  // one per message: the results on screen when it appears
  bool showAreas = false;     // As and As,min
  bool showBars = false;      // number of bars and diameter
  bool showAsEf = false;
  bool complete = false;      // every step ran: "Imprimir" is enabled
  // The design's ratio is the least that carries the forces by the converged equilibrium, found by
  // its search: the design's search has no usable root, or its root as written does not carry them.
  bool pelaBusca = false;
  // The area the window writes, the report prints and the bars cover, cm2, to the cent: the digits of
  // the design's ratio where they carry the forces by the converged equilibrium (both ways on unequal
  // layers) with Nd inside the pure-compression bound, so that the check window of the same section
  // accepts it and shows a moment of failure not below Md (but for its own 0.5 % allowance);
  // otherwise the least area that carries them, rounded up to the cent.
  double asMostrada = 0;
  double asMin = 0;  // cm2
  int bars = 0;
  double diameter = 0;  // mm
  double asEf = 0;      // cm2
  double omega = 0;  // the design's ratio: its root, its closed formula or the least that carries
  double rho = 0;    // %, of the area shown
  double nd = 0;  // kN
  double md = 0;  // kNcm
  double ac = 0;  // cm2
};
// The design of a section whose checks have passed; rewrites `estado` from the input.
DesignResult dimensionaPilar(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& estado);

struct CheckResult {
  std::vector<ColumnMessage> messages;
  bool complete = false;  // Md is shown and the diagram button enabled
  double md = 0;          // kNm, never negative: the moment of failure M+(Nd) as `momentoMostrado` gives it
  double omega = 0;
  double nuMax = 0;
  double xi = 0;
  double ac = 0;  // cm2
};
// The moment of failure of a section whose checks have passed; rewrites `estado` from the input.
CheckResult verificaPilar(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& estado);

// Concrete stress factor σcd/fcd and the strain (per mil) at which the bars of the pure-compression
// limit are stressed. Zero takes the check's own: αc (0.9 αc for circular sections) and εc2.
struct ConstantesVerificacao {
  double fatorTensao = 0;
  double deformacaoLimite = 0;
};
// The same check with the given constants.
CheckResult verificaPilar(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& estado,
                          const ConstantesVerificacao& c);

// The pieces of the check. Writes into `estado` everything the check residual reads (materials from
// fck, fcd, fyd, Es, σcd, δ, the layers, ntot and the shape ratios) and returns ω = As fyd/(Ac σcd).
double preparaVerificacao(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& estado,
                          const ConstantesVerificacao& c = {});
// Concrete area of the section, cm2.
double areaConcreto(ColumnShape shape, const CompressionBendingInput& in);
// Bar diameters of the design, mm.
inline constexpr double kDiametros[] = {10, 12.5, 16, 20, 25};

}  // namespace zirta::columns
