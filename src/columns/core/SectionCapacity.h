#pragma once

// The capacity of a column section under normal compression-bending: the pure-compression bound, the
// moment of failure under a given axial force on either side, whether a ratio of steel carries a
// pair of forces (one way, or both ways where the bars are not symmetric about mid-depth), and the
// least ratio that does. The design asks it for its steel, the check windows for the moment of
// failure they show and the interaction diagram for its points.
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

// The relative moment of failure μ (about mid-depth) under the state's ν for the ratio ω, and the
// depth of the neutral axis where it was found.
struct MomentoRuina {
  StatusBusca status = StatusBusca::Found;
  double xi = 0;
  double mu = 0;
  bool ok() const { return status == StatusBusca::Found; }
};

// Whether the layers hold equal bars at equal distances above and below mid-depth (the circles
// always do).
bool camadasSimetricas(const EstadoSecao& estado);

// The relative moment about mid-depth of the section uniformly strained at εc2 with the ratio ω: the
// bars' own, none where they stand symmetric about mid-depth. It is the moment of failure on the
// pure-compression bound itself, and the limit of M+(ν) as ν reaches the bound.
double momentoUniforme(const EstadoSecao& estado, double omega);

// The moment of failure by the neutral-axis search with its stop rule |f| <= 0.001 (bracket [0, 1000]
// widened tenfold, then false position): μ = 0.5 ν − A B − ω S2/(ntot fyd) at the last depth, the
// force sum replaced by ν. Near the pure-compression bound the residual hardly changes with the depth,
// so the rule may stop far from the root and this moment may be far from the section's.
MomentoRuina momentoRuina(const EstadoSecao& estado, double omega);

// The moment of failure under the state's ν for the ratio ω with the force equilibrium solved to
// convergence, by a search of its own: the depth bracketed between ξ = 0 (every bar in tension, the
// residual not negative) and an upper end doubled from 1 until the residual is negative; the bracket
// closed by Brent's method (interpolation where it lands well inside, halving otherwise) and then
// bisected if need be, until the ends are 10^-6 relative apart and the moment μ = A (0.5 − B) +
// ω (0.5 S1 − S2)/(ntot fyd) at both agrees to 10^-12 relative, or the ends are neighbouring
// numbers. Nothing of the stop rule |f| <= 0.001: near the pure-compression bound, where the
// residual hardly changes with the depth (ξ in the thousands or beyond), only the doublings that
// reach the root cost more. The smaller of the two moments is returned with the depth where it was
// found. NoBracket when ν is so close to the pure-compression bound that no upper end up to
// ξ = 2^1000 turns the residual negative; NotANumber on a residual that is not a number.
MomentoRuina momentoRuinaConvergido(const EstadoSecao& estado, double omega);

// The moment of failure that a check window shows and prints and the interaction diagram draws: the
// converged moment of failure M+(ν), also on the pure-compression bound itself, where a layer of
// bars above the pivot of domain 5 may keep the force above ν at a finite depth; where the force
// reaches ν only in the limit of the uniform strain, the uniformly strained section's moment. The
// search with its stop rule gives the value where it lies within 0.5 % of the converged one (so the
// worked values of the check procedure keep their digits), never farther off. NoBracket beyond the
// bound.
MomentoRuina momentoRuinaVerificacao(const EstadoSecao& estado, double omega);
// How far the stop rule's moment may lie from the converged one and stand, relative.
inline constexpr double kDesvioRegraDeParada = 0.005;

// Whether the section with the ratio ω carries the state's ν and μ as the check window finds it: ν
// within the pure-compression bound at εc2 and the moment of failure at ν not below μ (on the bound
// itself the uniformly strained section's moment). With ω = 0 the concrete alone (νmax = 1).
bool secaoResiste(const EstadoSecao& estado, double omega);
// The same by the converged equilibrium.
bool secaoResisteConvergida(const EstadoSecao& estado, double omega);

// The same section turned over: the bars of layer i in layer nc + 1 − i, under the moment turned with
// it (μ to −μ). The layers lie evenly spaced between d' and h − d' and the box's flanges are alike, so
// only the bars move; a circle turned over is itself.
EstadoSecao secaoInvertida(const EstadoSecao& estado);
// The least moment (relative, about mid-depth) that the section with the ratio ω takes under the
// state's ν, by the converged equilibrium: minus the moment of failure of the section turned over,
// M−(ν). A smaller moment fails the section by turning it the other way. For bars symmetric about
// mid-depth M− = −M+; with more bars towards the compressed face (layer nc) it may be positive near
// the pure-compression bound.
MomentoRuina momentoRuinaOposto(const EstadoSecao& estado, double omega);

// By how much the section with the ratio ω carries the state's ν and μ on the side the state is
// turned to, in units of μ: M+(ν) − μ by the converged equilibrium; on the pure-compression bound
// itself the uniformly strained section's moment less μ; minus infinity beyond the bound or where the
// equilibrium is not found. Not negative exactly where `secaoResisteConvergida` says it carries.
double folgaLado(const EstadoSecao& estado, double omega);
// Whether the section with the ratio ω carries the state's ν and μ both ways: M−(ν) ≤ μ ≤ M+(ν), both
// by the converged equilibrium (on the bound itself both are the uniformly strained section's).
bool secaoResisteDosDoisLados(const EstadoSecao& estado, double omega);

// The least ratio ω in [0, teto] (from the ratio whose pure-compression bound is ν, for ν above 1)
// that carries the state's ν and μ by the converged equilibrium, both ways when asked, or none.
// The margin need not grow with the ratio: with a heavy layer at the far face it may rise, fall and
// rise again, and a window of carrying ratios may be far narrower than any fixed step; the search
// follows the curve (see SectionCapacity.cpp). Its answer depends on the carrying test alone, so
// that a column under a centred load gets the same ratio whichever order its layers are typed in.
// A ratio `achada` that an earlier rule found is kept, to the last bit, where it carries and no
// ratio 10^-5 below it does.
std::optional<double> menorRazaoQueResiste(const EstadoSecao& estado, bool dosDoisLados, double teto,
                                          std::optional<double> achada = std::nullopt);
// The least ratio in [0, teto] that carries one way, by a scan in steps of teto/40 with a bisection
// below the first step that carries and a golden section near the best step where none does. It
// misses windows of carrying ratios narrower than a step; `menorRazaoQueResiste` keeps its ratio
// where it is right.
std::optional<double> menorRazaoPorPassos(const EstadoSecao& estado, double teto);
// The least ratio in (lo, hi] that carries the state's ν and μ one way by the converged equilibrium,
// hi carrying and lo not: bisection until the two are 10^-6 relative apart, the ratio taken one
// bracket width above hi (never above teto), so that the answer does not hang on the last bits of
// the converged moment nor on those of the area written out.
double menorRazaoEntre(const EstadoSecao& estado, double lo, double hi, double teto);

}  // namespace zirta::columns
