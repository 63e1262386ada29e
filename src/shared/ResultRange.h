#pragma once

// The range of results a window can write. Every result box, grid cell and report line writes plain
// decimal digits: a value that is not a number or is infinite has no such form, and from 1E+21 on
// plain text writes 15 significant digits then zeros to the units, 22 characters and more. Such
// values come only from absurd typed or read data (a load of 1E+308 in a file, a height of fifty
// digits) that the checks let through. A module either refuses them at its calculate button with its
// "too large" message, or writes finite values of any size in full digits (the display rounding
// does) where they stand whole; nothing is ever shown with an exponent or as "Inf".

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace zirta::shared {

// From this magnitude on plain decimal text is 15 significant digits then zeros: the modules that
// refuse rather than write in full refuse from here.
inline constexpr double kMaiorResultadoEmDigitos = 1e21;

// Collects results and tells whether all of them can be shown: finite and, for the modules that
// refuse rather than write in full, below `limite` in magnitude.
class FaixaResultados {
 public:
  // Finite values of any size (the module writes them in full).
  FaixaResultados() = default;
  explicit FaixaResultados(double limite) : limite_(limite) {}

  FaixaResultados& add(double v) {
    ok_ = ok_ && std::isfinite(v) && std::fabs(v) < limite_;
    return *this;
  }
  FaixaResultados& add(std::initializer_list<double> vs) {
    for (double v : vs) add(v);
    return *this;
  }
  FaixaResultados& add(const std::vector<double>& vs) {
    for (double v : vs) add(v);
    return *this;
  }
  FaixaResultados& add(const std::optional<double>& v) {
    if (v) add(*v);
    return *this;
  }

  bool mostravel() const { return ok_; }

 private:
  double limite_ = std::numeric_limits<double>::infinity();
  bool ok_ = true;
};

// Results written in plain digits only: finite and below 1E+21.
inline FaixaResultados faixaEmDigitos() { return FaixaResultados(kMaiorResultadoEmDigitos); }

// A drawing places a value at a picture size (at most some 10 000 twips) times the value, divided by
// the range or the total it belongs to. From the largest number / 10 000 on (about 1.8E+304) that
// product overflows and the point has no place: the picture comes out empty or without its lines. A
// drawing (and the calculation whose results it draws) refuses such values, and a total of lengths
// that reaches them, with the module's "too large" message; a value beyond the range of numbers is
// one of them. Values a drawing only writes beside its lines need only be finite.
inline constexpr double kMaiorValorDesenhado = std::numeric_limits<double>::max() / 1e4;

// Values a drawing places: finite and below kMaiorValorDesenhado in magnitude, totals included.
inline FaixaResultados faixaDesenhavel() { return FaixaResultados(kMaiorValorDesenhado); }

}  // namespace zirta::shared
