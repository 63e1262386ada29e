#pragma once

// Rectangular solid slab supported on its four edges under a uniform load: the checks of the data,
// and the moments, reactions and final deflection of the six support cases by three methods (plate
// theory coefficients, grid of crossing strips, grid with redistributed end moments).
//
// Plane: x along lx, y along ly. The edges x = 0 and x = lx are the sides of length ly (they carry the
// ends of the x strips, reactions Ry/Rye, edge moment Mxe); the edges y = 0 and y = ly are the sides of
// length lx (reactions Rx/Rxe, edge moment Mye). Units: spans m, loads kN/m2, thickness cm, modulus
// kN/m2; moments kNm/m, reactions kN/m, deflections mm.

#include <array>
#include <optional>

#include "shared/ResultRange.h"
#include "slabs/core/SlabMessages.h"

namespace zirta::slabs {

// Support cases: which edges are clamped.
//   1 none; 2 x = 0; 3 x = 0 and x = lx; 4 x = 0 and y = 0; 5 x = 0, x = lx and y = 0; 6 all four.
inline constexpr int kCasosApoio = 6;

// The three calculation methods, one button each.
enum class MetodoLaje { TeoriaPlacas, Grelhas, GrelhasRedistribuicao };

// The numbers typed in the window (fck MPa, Ecs MPa, phi, g and q kN/m2, spans m, h cm).
struct RectangularSlabInput {
  double fck = 20;
  double ecs = 25757;  // MPa as typed
  double phi = 2.5;
  double g = 0;
  double q = 0;
  double lx = 4;
  double ly = 5;
  double h = 0;
};

// What a case routine reads: the accepted data.
struct RectangularSlabData {
  double Lx = 0;                   // m
  double Ly = 0;                   // m
  double Ecs = 0;                  // kN/m2 (1000 times the typed MPa)
  double CoeficienteFluencia = 0;  // -
  double CargaPermanente = 0;      // kN/m2
  double CargaAcidental = 0;       // kN/m2
  double Espessura = 0;            // cm, as typed
  double RaizDeTres = 0;
  double Poisson = 0.2;
};

// What a case routine writes. A value the case does not produce keeps what it held.
struct RectangularSlabResults {
  double FlechaFinal = 0;       // mm, creep included
  double FlechaAdmissivel = 0;  // mm, shorter span / 250
  double Mx = 0, My = 0;        // kNm/m, span moments
  double Mxe = 0, Mye = 0;      // kNm/m, clamped-edge moments (zero or negative)
  double Rx = 0, Ry = 0;        // kN/m
  double Rxe = 0, Rye = 0;      // kN/m
};

// The data of the window's numbers: Ecs to kN/m2, the square root of 3 and Poisson's ratio 0.2.
RectangularSlabData dadosLajeRetangular(const RectangularSlabInput& in);

// The checks of a calculate button in order: fck, Ecs (positive, then plausible against the CEB/90
// modulus of fck), creep coefficient, loads, spans, thickness and its 7 cm minimum. Focus names are
// the window's boxes Text1 to Text8.
CheckList verificaLajeRetangular(const RectangularSlabInput& in);

// The largest magnitude a result box writes in plain digits; beyond it a value would need an
// exponent. Only a deflection can reach it, and only after the modulus and thickness questions were
// overridden (Ecs and h of thousandths): such a calculation is refused rather than shown.
inline constexpr double kMaiorResultadoMostravel = shared::kMaiorResultadoEmDigitos;
// Every value of the case finite and below that magnitude; otherwise the refusal (focus on the
// thickness box).
std::optional<Message> verificaResultadoLajeRetangular(int caso, const RectangularSlabResults& r);

// Plate rigidity D = Ecs t^3 / (12 (1 - nu^2)), kNm, with t the thickness in metres.
double rigidezPlaca(const RectangularSlabData& d);

// The case routine of a method: reads `d`, writes the values of the case into `r`.
using CaseRoutine = void (*)(const RectangularSlabData& d, RectangularSlabResults& r);
// The routine of case 1..6 of a method.
CaseRoutine rotinaCaso(MetodoLaje metodo, int caso);
void calculaLajeRetangular(MetodoLaje metodo, int caso, const RectangularSlabData& d, RectangularSlabResults& r);

// Which values a case writes (the same for the three methods).
struct CaseOutputs {
  bool mxe, mye, rxe, rye;
};
CaseOutputs saidasCaso(int caso);

// The clamped edges of a case, in the report's words.
const char* ladosEngastados(int caso);

void CalculaPlacaCaso1(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaPlacaCaso2(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaPlacaCaso3(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaPlacaCaso4(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaPlacaCaso5(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaPlacaCaso6(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaGrelhaCaso1(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaGrelhaCaso2(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaGrelhaCaso3(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaGrelhaCaso4(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaGrelhaCaso5(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaGrelhaCaso6(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaGrelhaRedistCaso1(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaGrelhaRedistCaso2(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaGrelhaRedistCaso3(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaGrelhaRedistCaso4(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaGrelhaRedistCaso5(const RectangularSlabData& d, RectangularSlabResults& r);
void CalculaGrelhaRedistCaso6(const RectangularSlabData& d, RectangularSlabResults& r);

// Plate coefficients (1000 times the dimensionless value) of a case at the span ratio lambda =
// shorter / longer span, for the shorter span along x or along y, before scaling: deflection, then
// Mx, My, Mxe, Mye, Rx, Ry, Rxe, Rye. Equal-span means and the case-5 constant included.
struct PlateCoefficients {
  double w = 0;
  double mx = 0, my = 0, mxe = 0, mye = 0;
  double rx = 0, ry = 0, rxe = 0, rye = 0;
};
PlateCoefficients coeficientesPlaca(int caso, double lambda, bool menorEmX, bool vaosIguais, double raizDeTres);

}  // namespace zirta::slabs
