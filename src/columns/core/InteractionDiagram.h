#pragma once

// Interaction diagram of a checked column section under normal compression-bending: 100 points
// (N in kN, M in kNm) of the design resisting moment from zero axial force up to pure compression.
//
// The diagram has its own constants: the concrete stress of the block is 0.85 fcd for the rectangle
// and the box and 0.80 fcd for the circle and the annulus, and the bars of the pure-compression limit
// are stressed at a strain of 2.0 per mil. For fck up to 50 MPa the rectangle and the box agree with
// the check (αc = 0.85, εc2 = 2.0 per mil); the circular sections (0.9 αc fcd = 0.765 fcd in the
// check) and every section above fck 50 do not, so a checked moment may lie off the curve.

#include <array>
#include <vector>

#include "columns/core/ColumnMessages.h"
#include "columns/core/ColumnSection.h"
#include "columns/core/CompressionBending.h"

namespace zirta::columns {

inline constexpr int kPontosDiagrama = 100;
inline constexpr double kFatorTensaoRetangular = 0.85;
inline constexpr double kFatorTensaoCircular = 0.80;
inline constexpr double kDeformacaoLimiteDiagrama = 2.0;  // per mil

// The diagram's constants for a window's shape.
ConstantesVerificacao constantesDiagrama(ColumnWindow w);

struct DiagramaInteracao {
  // Refusals: the first failing input check, the circles' axial force beyond the limit, or a point
  // whose neutral axis was not found. Empty when the diagram is complete.
  std::vector<ColumnMessage> stops;
  double nuMax = 0;
  double omega = 0;
  double ac = 0;       // cm2
  double sigmaCd = 0;  // kN/cm2
  // PontosDiagrama: row k (1..100) is (N kN, M kNm); row 0 is unused.
  std::array<std::array<double, 2>, kPontosDiagrama + 1> pontos{};
  double nMin = 0, nMax = 0, mMin = 0, mMax = 0;
  int pontoMMax = 0;  // the first row of Mmax
  bool ok() const { return stops.empty(); }
  // Axis ranges of the chart: 5 % of the span beyond each extreme.
  double eixoNMin() const { return nMin - 0.05 * (nMax - nMin); }
  double eixoNMax() const { return nMax + 0.05 * (nMax - nMin); }
  double eixoMMin() const { return mMin - 0.05 * (mMax - mMin); }
  double eixoMMax() const { return mMax + 0.05 * (mMax - mMin); }
  // Rows 1..100 as the chart's data.
  std::vector<std::array<double, 2>> linhas() const;
};

// The diagram's own input checks, in order (none of the calculate button's questions and ranges).
ColumnCheckList checkDiagrama(ColumnWindow w, const CompressionBendingInput& in);

// The checks, then the 100 points. The material parameters (λ, εcu, εc2, κ) are set from the fck
// read, so a fck changed since the last calculation never mixes two concretes in one curve.
DiagramaInteracao CalculaDiagramaInteracao(ColumnWindow w, const CompressionBendingInput& in,
                                           EstadoSecao& estado);

}  // namespace zirta::columns
