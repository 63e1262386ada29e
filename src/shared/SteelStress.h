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

// Stress of the tension steel at the effective depth d of a section at the ultimate limit state
// whose neutral axis lies at xi d (0 < xi < 1), by the strains the section checks use: 10 per mil
// at d in domain 2 (xi up to epsCu / (epsCu + 10)), the compressed face at epsCu (per mil, the
// strain of the concrete class) beyond it. Es and fyd in one stress unit. A strain within 1e-12 of
// the yield strain gives fyd exactly: the balanced depth puts the steel at its yield strain, and the
// rounding of that quotient must not move a yielding steel to the elastic branch.
double tensaoAcoTracionado(double Es, double xi, double epsCu, double fyd);

}  // namespace zirta::shared
