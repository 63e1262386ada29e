/*
 * Turns a steel strain into a stress; for tension steel the strain is first derived from the
 * neutral axis depth.
 */
#include "shared/SteelStress.h"

#include <cmath>

namespace zirta::shared {

void TensaoAco(double Es, double eps, double fyd, double& sigma) {
  const double a = std::fabs(eps);
  const double yieldStrain = fyd / Es;
  // The yield strain itself already gives fyd (the elastic branch is strict).
  sigma = a < yieldStrain ? a * Es : fyd;
  if (eps < 0) {
    sigma = -sigma;
  }
}

double tensaoAco(double Es, double eps, double fyd) {
  double sigma = 0.0;
  TensaoAco(Es, eps, fyd, sigma);
  return sigma;
}

double tensaoAcoTracionado(double Es, double xi, double epsCu, double fyd) {
  const double xi23 = epsCu / (epsCu + 10);
  // The branches meet at xi23: for epsCu = 3.5 it is 3.5 / 13.5 = 0.259, where the second also
  // gives 10 per mil.
  const double eps = xi <= xi23 ? 0.01 : epsCu * (1 - xi) / xi / 1000;
  if (eps >= fyd / Es * (1 - 1e-12)) return fyd;
  return tensaoAco(Es, eps, fyd);
}

}  // namespace zirta::shared
