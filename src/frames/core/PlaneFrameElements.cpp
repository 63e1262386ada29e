/*
 * Builds the 6 x 6 stiffness of frame bars and masonry struts and recovers their end forces. A
 * local matrix is formed from length and section, then turned to global axes with the direction
 * cosines of the two nodes. After the solution, esforcoLocal goes back from global displacements
 * to local forces, and needs the same local matrix and rotation that were used for the element.
 * The functions keep no state.
 */
#include "frames/core/PlaneFrameElements.h"

#include <cmath>

namespace zirta::frames {

namespace {

// The braces set each entry to 0; without them the array would hold indeterminate values, and the
// builders fill only some entries.
Matrix6 zero() {
  Matrix6 m{};
  return m;
}

// Overwrites what lies below the diagonal, so callers fill the upper triangle first.
void mirrorLower(Matrix6& k) {
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < i; ++j) k[i][j] = k[j][i];
  }
}

// R K R^T, R on the left.
Matrix6 rotate(const Matrix6& k, const Matrix6& r) {
  Matrix6 rk = zero();
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      double sum = 0.0;
      for (int m = 0; m < 6; ++m) sum += r[i][m] * k[m][j];
      rk[i][j] = sum;
    }
  }
  Matrix6 out = zero();
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      double sum = 0.0;
      // The swapped indices r[j][m] apply R^T without forming it.
      for (int m = 0; m < 6; ++m) sum += rk[i][m] * r[j][m];
      out[i][j] = sum;
    }
  }
  return out;
}

double length(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  return std::sqrt(dy * dy + dx * dx);
}

}  // namespace

// L must not be 0, as every term divides by it. The axial terms do not depend on alpha. For alpha
// = 0.5 the start rotation term is (2 + 2.75) / 2 = 2.375 EI/L, against 4 EI/L when rigid.
Matrix6 MatrizRigidezBarra(double L, double EA, double EI, double alpha) {
  const double a = EA / L;
  const double b12 = 12.0 * EI / (L * L * L);
  const double b6 = 6.0 * EI / (L * L);
  const double b4 = 4.0 * EI / L;
  const double b2 = 2.0 * EI / L;
  const double r = 1.0 - alpha;
  const double c3 = 3.0 * EI / (L * L * L) * r;
  const double c2 = 3.0 * EI / (L * L) * r;
  const double c1 = 3.0 * EI / L * r;

  // Rigid-jointed bar.
  Matrix6 kr = zero();
  kr[0][0] = kr[3][3] = a;
  kr[0][3] = -a;
  kr[1][1] = kr[4][4] = b12;
  kr[1][4] = -b12;
  kr[1][2] = kr[1][5] = b6;
  kr[2][4] = kr[4][5] = -b6;
  kr[2][2] = kr[5][5] = b4;
  kr[2][5] = b2;
  mirrorLower(kr);

  // Start rotation released.
  Matrix6 k1 = zero();
  k1[0][0] = k1[3][3] = a;
  k1[0][3] = -a;
  k1[1][1] = k1[4][4] = c3;
  k1[1][4] = -c3;
  // Row and column 2 stay zero, so the released start rotation carries no moment.
  k1[1][5] = c2;
  k1[4][5] = -c2;
  k1[5][5] = c1;
  mirrorLower(k1);

  // End rotation released.
  Matrix6 k2 = zero();
  k2[0][0] = k2[3][3] = a;
  k2[0][3] = -a;
  k2[1][1] = k2[4][4] = c3;
  k2[1][4] = -c3;
  k2[1][2] = c2;
  k2[2][4] = -c2;
  k2[2][2] = c1;
  mirrorLower(k2);

  Matrix6 k = zero();
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      const double ka = r * kr[i][j] + alpha * k1[i][j];
      const double kb = r * kr[i][j] + alpha * k2[i][j];
      // Averaging the two releases gives both ends the same rotation stiffness.
      k[i][j] = (ka + kb) / 2.0;
    }
  }
  return k;
}

Matrix6 MatrizRotacao(double c, double s) {
  Matrix6 r = zero();
  for (int base = 0; base < 6; base += 3) {
    r[base][base] = c;
    r[base][base + 1] = s;
    r[base + 1][base] = -s;
    r[base + 1][base + 1] = c;
    r[base + 2][base + 2] = 1.0;
  }
  return r;
}

Matrix6 MatrizRigidezGlobalBarra(double x1, double y1, double x2, double y2, double EA, double EI,
                                 double alpha) {
  const double L = length(x1, y1, x2, y2);
  // The nodes must not coincide, or L is 0. A strut across a 4 m bay and a 3 m storey runs up to
  // the left: c = -0.8, s = 0.6.
  return rotate(MatrizRigidezBarra(L, EA, EI, alpha), MatrizRotacao((x2 - x1) / L, (y2 - y1) / L));
}

Matrix6 MatrizRigidezEscora(double L, double Ea, double t, double width, double factor) {
  Matrix6 k = zero();
  // A factor of 0 makes the whole matrix zero, so the strut adds no stiffness.
  const double axial = Ea * t * width * factor / L;
  k[0][0] = k[3][3] = axial;
  k[0][3] = k[3][0] = -axial;
  return k;
}

Matrix6 MatrizRigidezGlobalEscora(double x1, double y1, double x2, double y2, double Ea, double t,
                                  double width, double factor) {
  const double L = length(x1, y1, x2, y2);
  return rotate(MatrizRigidezEscora(L, Ea, t, width, factor),
                MatrizRotacao((x2 - x1) / L, (y2 - y1) / L));
}

std::array<double, 6> esforcoLocal(const Matrix6& localStiffness, const Matrix6& rotation,
                                   const std::array<double, 6>& globalDisplacements) {
  std::array<double, 6> local{};
  for (int i = 0; i < 6; ++i) {
    double sum = 0.0;
    for (int j = 0; j < 6; ++j) sum += rotation[j][i] * globalDisplacements[j];
    local[i] = sum;
  }
  std::array<double, 6> force{};
  for (int i = 0; i < 6; ++i) {
    double sum = 0.0;
    for (int j = 0; j < 6; ++j) sum += localStiffness[i][j] * local[j];
    // With EA/L = 1000 kN/m and the start moved 0.002 m towards the end, entry 0 is +2 kN, a
    // compression.
    force[i] = sum;
  }
  return force;
}

}  // namespace zirta::frames
