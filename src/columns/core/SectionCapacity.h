#pragma once

// The capacity of a column section under normal compression-bending, the one place that answers it
// for the design, the check windows and the interaction diagram: the pure-compression bound, the
// moment of failure under a given axial force on either side, the value a check window shows,
// whether a ratio of steel carries a pair of forces (one way, or both ways where the bars are not
// symmetric about mid-depth), and the least ratio that does.
//
// Everything is relative, as in the section model: ν = Nd/(Ac σcd), μ = Md/(h Ac σcd) about
// mid-depth, ω = As fyd/(Ac σcd). The moment of failure M+(ν) is that of the section with its
// compressed face at layer nc; M−(ν) is minus that of the section turned over.

#include <optional>

#include "columns/core/ColumnSection.h"

namespace zirta::columns {

// Relative axial force of pure compression: the whole section at the limit strain (per mil), every
// bar at the stress of that strain.
double nuMaximo(const EstadoSecao& estado, double omega, double deformacaoLimite);
// The least ratio whose pure-compression bound at εc2 reaches the state's ν (0 for ν up to 1, the
// concrete's own).
double razaoDoLimite(const EstadoSecao& estado);

// Whether the layers hold equal bars at equal distances above and below mid-depth (the circles
// always do).
bool camadasSimetricas(const EstadoSecao& estado);

// A relative moment of failure μ (about mid-depth) and the depth of the neutral axis where it was
// found (infinite where the force reaches ν only in the limit of the uniform strain).
struct MomentoRuina {
  StatusBusca status = StatusBusca::Found;
  double xi = 0;
  double mu = 0;
  bool ok() const { return status == StatusBusca::Found; }
};

// The side a moment of failure is taken on: the section's own, M+(ν), or turned the other way,
// M−(ν) (minus the moment of failure of the section turned over: the bars of layer i in layer
// nc + 1 − i; the layers lie evenly spaced and the box's flanges are alike, so only the bars move).
enum class Lado { Proprio, Oposto };

// The moment of failure under the state's ν for the ratio ω on a side, by the equilibrium of forces
// solved to convergence (see SectionCapacity.cpp); on the pure-compression bound, where the force
// reaches ν only in the limit of the uniform strain εc2, the uniformly strained section's moment (the
// bars' own, none with symmetric bars). NoBracket beyond the bound; NotANumber on a residual that is
// not a number. For bars symmetric about mid-depth M− = −M+; with more bars towards the compressed
// face M− may be positive near the bound.
MomentoRuina momentoRuina(const EstadoSecao& estado, double omega, Lado lado = Lado::Proprio);

// The moment of failure a check window shows and prints and the interaction diagram draws: M+(ν),
// or the value of the search with its stop rule |f| <= 0.001 where that lies within 0.5 % of it (so
// that the worked values of the check procedure keep their digits), never farther off.
MomentoRuina momentoMostrado(const EstadoSecao& estado, double omega);
// How far the stop rule's moment may lie from the converged one and stand, relative.
inline constexpr double kDesvioRegraDeParada = 0.005;

// Whether a ratio must carry the forces on its own side only, or both ways: M−(ν) ≤ μ ≤ M+(ν).
enum class Sentido { UmLado, DosDoisLados };

// Whether the section with the ratio ω carries the state's ν and μ by the converged equilibrium: ν
// within the pure-compression bound at εc2 and μ not above M+(ν) (both ways: nor below M−(ν)).
bool resiste(const EstadoSecao& estado, double omega, Sentido sentido = Sentido::UmLado);

// The least ratio ω in [0, teto] (from `razaoDoLimite`, below which ν is beyond the bound) that
// carries the state's ν and μ by the converged equilibrium, or none. The margin need not grow with
// the ratio: with a heavy layer at the far face it may rise, fall and rise again, and a window of
// carrying ratios may be far narrower than any fixed step; the search follows the curve (see
// SectionCapacity.cpp). Its answer depends on the carrying test alone, so that a column under a
// centred load gets the same ratio whichever order its layers are typed in.
std::optional<double> menorRazaoQueResiste(const EstadoSecao& estado, Sentido sentido, double teto);

}  // namespace zirta::columns
