#pragma once

// Stress of the reinforcing steel for a given strain: an elastic-perfectly-plastic law, the
// same in tension and compression, with no limit on the strain.

namespace zirta::shared {

// Es: modulus of elasticity (> 0); eps: strain, dimensionless, negative in compression;
// fyd: design yield stress (> 0). Es and fyd in one stress unit; sigma comes out in that unit:
// eps x Es below the yield strain fyd / Es, fyd with the sign of eps from it on.
void TensaoAco(double Es, double eps, double fyd, double& sigma);

// The same law as a value.
double tensaoAco(double Es, double eps, double fyd);

}  // namespace zirta::shared
