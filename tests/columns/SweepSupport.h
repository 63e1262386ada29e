#pragma once

// What the column sweeps share: each shape's design window with its check window (rectangle, box,
// circle, annulus), a seeded draw, a section's cover (a box's walls, an annulus's hole with it), and
// the number of cases (ZIRTA_COLUMN_SWEEP, when set, for a longer run).

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "columns/core/CompressionBending.h"

namespace zirta::columns::varredura {

struct Shape {
  ColumnWindow design;
  ColumnWindow check;
};
constexpr Shape kShapes[] = {{ColumnWindow::Form12, ColumnWindow::Form13},
                             {ColumnWindow::Form12d, ColumnWindow::Form13e},
                             {ColumnWindow::Form14, ColumnWindow::Form15},
                             {ColumnWindow::Form14c, ColumnWindow::Form25}};

class Sorteio {
 public:
  explicit Sorteio(unsigned seed) : g_(seed) {}
  double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }
  int inteiro(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
  double decimo(double a, double b) { return std::round(10 * real(a, b)) / 10; }

 private:
  std::mt19937 g_;
};

// The d' of a section of shape `forma` (0 to 3, as kShapes) whose b, h (the diameter) are drawn: up
// to 8 cm and below h/2 for a rectangle and a circle; a box's walls and flanges, then a d' inside
// them; an annulus's hole, then a d' inside its ring.
inline void paredesECobrimento(Sorteio& s, CompressionBendingInput& in, int forma) {
  if (forma == 0 || forma == 2) {
    in.dPrime = s.decimo(1.5, std::min(8.0, in.h / 2 - 0.5));
  } else if (forma == 1) {
    in.bw = std::round(s.real(6, in.b / 2));
    in.hf = std::round(s.real(6, in.h / 2));
    in.dPrime = s.decimo(1.5, std::min(in.bw, in.hf) / 2);
  } else {
    in.ho = std::round(s.real(0, in.h - 12));
    in.dPrime = s.decimo(1.5, std::min(8.0, (in.h - in.ho) / 4));
  }
}

// An area 0.1 % below a least area shown, and a cent below it: the window shows the least area
// that carries rounded up to the cent.
inline double abaixoDoMenor(double as) { return std::min(0.999 * as, as - 0.01); }

// The number of cases of a sweep: `padrao`, or ZIRTA_COLUMN_SWEEP when set.
inline int casos(int padrao) {
  const char* n = std::getenv("ZIRTA_COLUMN_SWEEP");
  return n && std::atoi(n) > 0 ? std::atoi(n) : padrao;
}

} // namespace zirta::columns::varredura
