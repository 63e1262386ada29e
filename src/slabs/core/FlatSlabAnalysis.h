#pragma once

// Flat slab on rigid edge beams: a rectangular slab lx x ly simply supported on its four edges
// (no deflection, no edge moment) and carried inside by up to 40 rectangular columns, under a
// uniform service load g + q.
//
// Flexibility method on the Navier double sine series of the simply supported plate: each column
// is an upward force spread uniformly over its section; the forces are those for which the slab
// does not deflect at the column centres. With them known, the net amplitudes of the series give
// a field of 43 x 43 points (deflection and the three plate moments) and the resultants of the
// reactions along the four edges.
//
// Units of the computation: kN and cm (spans and centres typed in m, sides in cm, loads in
// kN/m2, modulus in MPa). Moments come out in kN.cm/cm, numerically equal to kNm/m.

#include <array>
#include <vector>

#include "shared/BandSolverKit.h"

namespace zirta::slabs {

inline constexpr int kLajeLisaMaxPilares = 40;
inline constexpr int kLajeLisaTermos = 21;        // m, n = 1..21 of the double series
inline constexpr int kLajeLisaLadoCampo = 43;     // points of the field along each side
inline constexpr int kLajeLisaPontosCampo = kLajeLisaLadoCampo * kLajeLisaLadoCampo;  // 1849
inline constexpr double kLajeLisaPi = 3.141592654;  // the ten-digit value the results are tied to
inline constexpr double kLajeLisaPoisson = 0.2;

// One interior column: centre in m from the corner x = 0, y = 0; sides in cm (hx along x).
struct PilarLajeLisa {
  double x = 0;
  double y = 0;
  double hx = 0;
  double hy = 0;
};

// The data of one calculation, as typed.
struct DadosLajeLisa {
  double ecs = 0;   // MPa
  double phi = 0;   // creep coefficient
  double h = 0;     // cm
  double lx = 0;    // m
  double ly = 0;    // m
  double g = 0;     // kN/m2, self weight included
  double q = 0;     // kN/m2
  std::vector<PilarLajeLisa> pilares;  // 0..40 columns
};

// The result field: point k = (r - 1) 43 + c (1-based) is stored at index k - 1; x runs fastest.
struct CampoLajeLisa {
  int numPontos = 0;          // 1849 after a calculation
  double passoX = 0;          // lx/42, cm
  double passoY = 0;          // ly/42, cm
  std::vector<double> x, y;   // cm
  std::vector<double> flecha;  // final deflection under g + 0.3 q, cm, positive downwards
  std::vector<double> mx, my, mxy;  // kN.cm/cm; Mx, My positive with the bottom face in tension
};

struct ResultadoLajeLisa {
  bool singular = false;         // the flexibility system has no sound solution: nothing below holds
  int numeroPilares = 0;         // columns of the data (0 for a slab without columns)
  std::vector<double> reacoes;   // kN, positive upwards, one per column of the data
  double r1 = 0;                 // kN, edge y = ly
  double r2 = 0;                 // kN, edge y = 0
  double r3 = 0;                 // kN, edge x = 0
  double r4 = 0;                 // kN, edge x = lx
  // Net amplitudes of the deflection terms, cm under g + q: w[m - 1][n - 1].
  std::array<std::array<double, kLajeLisaTermos>, kLajeLisaTermos> w{};
  double rigidez = 0;            // D, kN.cm
  CampoLajeLisa campo;
};

// The whole analysis. The data are those that passed the window's checks (positive spans, thickness,
// modulus and sides; centres inside the slab). The flexibility matrix goes through the band of `kit`
// (scratch space). Refuses as singular when the factorisation meets a pivot that is not positive,
// when the single column's flexibility is not positive, or when the edge resultants sum to zero or less.
ResultadoLajeLisa analisaLajeLisa(const DadosLajeLisa& dados, shared::BandSolverKit& kit);
// The same on the program's shared kit.
ResultadoLajeLisa analisaLajeLisa(const DadosLajeLisa& dados);

}  // namespace zirta::slabs
