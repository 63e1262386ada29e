#pragma once

// The range of results a window can write. Every result box, grid cell and report line writes plain
// decimal digits: a value that is not a number or is infinite has no such form, and plain text takes
// an exponent from 1E+21 on. Such values come only from absurd typed or read data (a load of 1E+308
// in a file, a height of fifty digits) that the checks let through. A module either refuses them at
// its calculate button with its "too large" message, or writes finite values of any size in full
// digits (the display rounding does); nothing is ever shown with an exponent or as "Inf".

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace zirta::shared {

// From this magnitude on plain decimal text takes an exponent.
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

}  // namespace zirta::shared
