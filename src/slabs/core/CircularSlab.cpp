#include "slabs/core/CircularSlab.h"

#include <cmath>

namespace zirta::slabs {

namespace {

// Cosine of 45 degrees: a square mesh carries the principal moments Mr and Mc at the centre with its
// two bar directions, whatever their orientation; the resultant for one direction is taken as their
// sum projected at 45 degrees.
constexpr double kCos45 = 0.707106781;

// Flexural rigidity D = Ecs h^3 / (12 (1 - nu^2)) in kNm, h from cm to m.
double rigidez(const LajeCircular& s) {
  const double hm = s.h / 100;
  return hm * hm * hm * s.Ecs / ((1 - s.nu * s.nu) * 12);
}

// Quasi-permanent load for the deflection, kN/m2.
double cargaQuasePermanente(const LajeCircular& s) { return s.q * 0.3 + s.g; }

// The diameter over 250, mm.
double flechaAdmissivel(const LajeCircular& s) { return (s.R + s.R) / 250 * 1000; }

}  // namespace

void CalculaLajeCircularApoiada(LajeCircular& s) {
  const double p = s.g + s.q;
  const double m0 = p * s.R * s.R / 16;
  s.Mr = (s.nu + 3) * m0;
  s.Mc = s.Mr;
  s.Mres = (s.Mr + s.Mc) * kCos45;
  const double r4 = s.R * s.R * s.R * s.R;
  s.W = (s.nu + 5) / (s.nu + 1) * r4 * cargaQuasePermanente(s) / (rigidez(s) * 64) * (s.fi + 1) * 1000;
  s.Wadm = flechaAdmissivel(s);
}

void CalculaLajeCircularEngastada(LajeCircular& s) {
  const double p = s.g + s.q;
  const double m0 = p * s.R * s.R / 16;
  s.Mr = (s.nu + 1) * m0;
  s.Mc = s.Mr;
  s.Mres = (s.Mr + s.Mc) * kCos45;
  s.Mer = m0 * (-2);
  const double r4 = s.R * s.R * s.R * s.R;
  s.W = r4 * cargaQuasePermanente(s) / (rigidez(s) * 64) * (s.fi + 1) * 1000;
  s.Wadm = flechaAdmissivel(s);
}

CheckList verificaLajeCircular(const CircularSlabInput& in, const CircularSlabBoxes& boxes) {
  using Id = SlabMessageId;
  CheckList list;
  if (checkFck(list, in.fck, boxes.fck)) return list;
  const double ecs = in.ecs * 1000;  // kN/m2
  if (ecs <= 0) {
    list.stop(Id::EcsNotPositive, boxes.ecs);
    return list;
  }
  // Secant modulus expected for fck, in kN/m2 bounds of 0.7 and 1.3 times the MPa value.
  const double e0 = 18275 * std::cbrt((in.fck + 8) / 10);
  if (ecs < 700 * e0 || ecs > 1300 * e0) list.ask(Id::EcsOutOfRange, boxes.ecs);
  if (in.fi > 5) list.ask(Id::CreepTooHigh, boxes.fi);
  if (in.g <= 0) {
    list.stop(Id::CircularGNotPositive, boxes.g);
    return list;
  }
  if (in.q <= 0) {
    list.stop(Id::CircularQNotPositive, boxes.q);
    return list;
  }
  if (in.R <= 0) {
    list.stop(Id::CircularRadiusNotPositive, boxes.R);
    return list;
  }
  if (in.h <= 0) {
    list.stop(Id::CircularThicknessNotPositive, boxes.h);
    return list;
  }
  if (in.h < 7) list.ask(Id::ThicknessBelowMinimum, boxes.h);
  return list;
}

void aplicaEntradas(LajeCircular& s, const CircularSlabInput& in) {
  s.R = in.R;
  s.Ecs = in.ecs * 1000;
  s.fi = in.fi;
  s.g = in.g;
  s.q = in.q;
  s.h = in.h;
  s.nu = kPoissonLajeCircular;
}

}  // namespace zirta::slabs
