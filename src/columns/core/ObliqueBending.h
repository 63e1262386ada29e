#pragma once

// Oblique compression-bending of a column section with two axes of symmetry: a closed polygon of up
// to 299 vertices and up to 299 bars of equal area, all by their coordinates in cm. The total steel
// area is searched so that the section resists the design axial force Nd and a moment vector of the
// magnitude and direction of (Mxd, Myd) at the ultimate limit state of NBR-6118: rectangular stress
// block of depth λx and stress σcd, elastic-perfectly-plastic steel, strain domains 2 to 5.
//
// Units: kN, cm, kN/cm2 and kNcm; εcu and εc2 in per mil; bar strains pure numbers. Compression
// positive. Mxd pairs with the moment Σ F·x of the internal forces, Myd with Σ F·y.
// Pure: checks and refusals come back as ColumnMessage values, the windows show them.

#include <string>
#include <vector>

#include "columns/core/ColumnMessages.h"
#include "columns/core/ColumnSection.h"
#include "columns/core/SectionDrawing.h"

namespace zirta::columns {

// Largest numbers of vertices and bars of the section.
inline constexpr int kObliqueMaxVertices = 299;
inline constexpr int kObliqueMaxBars = 299;
// Convergence of the three nested searches (relative residual, relative angle, relative moment)
// and their iteration limits: the results depend on them.
inline constexpr double kObliqueTolerance = 0.001;
inline constexpr int kObliqueFalsePositionLimit = 100;  // counter tested at the head: 101 rounds
inline constexpr int kObliqueAngleLimit = 50;           // counter tested at the head: 51 rounds
// Widenings of the depth bracket before the section is taken as fully compressed: from 1000 h,
// 15 tenfold steps reach 1e18 h, where the bar strains equal εc2 to the last digit.
inline constexpr int kObliqueDepthWidenings = 15;
// Ratio of steel to concrete area above which the area search stops doubling (NBR-6118 limit).
inline constexpr double kObliqueMaxRatio = 0.08;

// Stress factor of the block (σcd = factor × fcd): 0.8 up to 50 MPa, 0.95 αc above.
double fatorTensaoBlocoObliquo(double fckMpa);

// The section and its working state, kept between the routines of one run as the window keeps it.
// Arrays are 1-based; entry nv + 1 of the vertex arrays is the closing copy of vertex 1.
struct SecaoObliqua {
  int nv = 0;
  int nb = 0;
  std::vector<double> xv, yv;  // vertices
  std::vector<double> xb, yb;  // bars
  std::vector<double> xvg, yvg, xbg, ybg;  // turned
  std::vector<double> profundidade;        // depth of bar j below the top fibre, turned section
  double area = 0;
  double ordenadaMaxima = 0;
  double ordenadaMinima = 0;
  double alturaGirada = 0;
  double alturaUtil = 0;

  // Material and design values (kN, cm).
  double nd = 0, mxd = 0, myd = 0;
  double fcd = 0, fyd = 0, es = 0;
  double fatorBloco = 0.8, lambda = 0.8;
  double epsCu = 3.5, epsC2 = 2.0, kappa = 1 - 2.0 / 3.5;

  // Written by every internal-forces evaluation.
  std::vector<double> tensaoBarra;
  double resultanteConcreto = 0;
  double momentoXConcreto = 0, momentoYConcreto = 0;
  double momentoXResistente = 0, momentoYResistente = 0;

  // Loads vertices (nv of them, closing copy added) and bars; sizes the working arrays.
  void carrega(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& bx,
               const std::vector<double>& by);
};

// Area and centroid of the polygon; on a positive area moves vertices and bars to centroidal axes
// and returns true. A zero or negative area (clockwise or degenerate outline) moves nothing.
bool CalculaPropriedadesSecao(SecaoObliqua& s);
// The bars (already centred) are symmetric when the sums of their abscissas and ordinates are both
// within 1e-9 cm of zero.
bool VerificaSimetria(const SecaoObliqua& s);
// Turned coordinates for the inclination `angulo` (rad): the turned ordinate runs along
// (−sin angulo, cos angulo).
void GiraCoordenadas(SecaoObliqua& s, double angulo);
// Highest and lowest turned vertex, depth of the turned section and of every bar.
void CalculaExtremosSecao(SecaoObliqua& s);
// Internal forces for total steel area `as` (cm2) at inclination `angulo` and neutral-axis depth x
// (cm, from the top fibre of the turned section, which must be turned already); returns the axial
// residual (Nd − Rc − Rs)/(Ac fcd).
double CalculaEsforcosInternos(SecaoObliqua& s, double as, double angulo, double x);
// Turns the section and finds the depth of axial equilibrium; the last evaluation stays in `s`.
void ProcuraLinhaNeutra(SecaoObliqua& s, double as, double angulo);
// Relative error (Mr − Md)/Md of the resisting moment of area `as` once its direction matches the
// design moment; Md must not be zero.
double CalculaErroMomento(SecaoObliqua& s, double as);

// The converged equilibrium of the section: the moment it resists with the total area `as` under Nd,
// in the direction of the design moment (Mxd, Myd) and projected on it, kNcm. The depth of axial
// equilibrium and the inclination at which the resisting moment takes the design moment's direction
// are each found in a bracket to the last bit, not by the stop rules of the design's searches. Not a
// number where no depth balances Nd (beyond the pure-compression bound of `as`). Works on `s` and
// leaves its last evaluation there.
double momentoResistenteConvergido(SecaoObliqua& s, double as);
// Whether the total area `as` carries Nd and the design moment by the converged equilibrium: Nd
// within the pure-compression bound σcd Ac + As σs2, and the converged resisting moment not below Md.
bool resisteObliqua(SecaoObliqua& s, double as);

// The window's boxes and grids, read as numbers (a text reads as the number it begins with).
struct ObliqueInput {
  double fck = 25;   // MPa
  double fyk = 500;  // MPa
  double es = 210;   // GPa
  double nv = 0;     // as typed; rounded to the nearest integer
  double nb = 0;
  int vertexGridRows = 1;  // rows of the vertex grid, heading row included
  int barGridRows = 1;
  std::vector<double> xv, yv;  // vertex rows 1..nv of the grid (index 0 = row 1)
  std::vector<double> xb, yb;  // bar rows 1..nb
  double nk = 0;     // kN
  double mxk = 0;    // kNm
  double myk = 0;    // kNm
  double gammaC = 1.4;
  double gammaS = 1.15;
  double gammaF = 1.4;
};

// Nearest integer of a count box, ties to even; values beyond ±32767 are kept so that they fail the
// upper (or lower) limit check instead of wrapping.
int contagemObliqua(double typed);
// Smaller side of the bounding rectangle of the typed vertices (cm).
double bminObliquo(const ObliqueInput& in);

// The twenty checks of "&CALCULAR" in screen order.
ColumnCheckList checkObliqueBending(const ObliqueInput& in);

struct ObliqueResult {
  std::vector<ColumnMessage> messages;  // warnings, and at most one last message that ends the run
  std::vector<TelaNaMensagem> telas;    // one per message: the window when it appears
  bool waitShown = false;  // "Calculando... Aguarde." was shown (hidden again at the end)
  bool showAs = false;     // As and As,min
  bool showBars = false;   // number of bars and diameter
  bool showAsEf = false;
  bool complete = false;   // "Salvar" and "Imprimir" are enabled
  // The area found by the search, cm2, with its stop rule, and the area the window writes and the
  // report prints, to the cent: the search's digits where they carry Nd and the design moment by the
  // converged equilibrium, otherwise the least cent that does (a required area is never rounded
  // down). The bars cover the area written.
  double asCalculada = 0;
  double asMostrada = 0;
  double asMin = 0;   // cm2
  int bars = 0;
  double diameter = 0;  // mm
  double asEf = 0;      // cm2
  double ac = 0;        // cm2
  double rho = 0;       // %, of the area written
  double bmin = 0;      // cm
  SecaoObliqua secao;   // the section in centroidal axes, last evaluation included
};
// The run after the checks have passed (or been answered No).
ObliqueResult dimensionaFlexaoObliqua(const ObliqueInput& in);

// The drawing of "Ver seção": the count and grid checks, the section and symmetry refusals, then
// the outline edge by edge and one filled circle of 0.8 cm (at the drawing's scale) per bar, the
// larger extent 2560 twips long and the bounding box centred on (2467, 1507) of the picture.
struct LinhaDesenho {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // twips
};
struct DesenhoObliquo {
  std::vector<ColumnMessage> stops;
  double escala = 0;  // twips per cm
  std::vector<LinhaDesenho> contorno;
  std::vector<FiguraSecao> barras;
  bool ok() const { return stops.empty(); }
};
DesenhoObliquo desenhaSecaoObliqua(const ObliqueInput& in);
// Text dump of the drawing, one figure a line ("linha x0 y0 x1 y1", "barra x y r"), to 0.1 twip.
std::string listaDesenhoObliquo(const DesenhoObliquo& d);

}  // namespace zirta::columns
