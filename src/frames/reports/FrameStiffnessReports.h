#pragma once
// Calculation reports of the two equivalent-stiffness modules (keys "Form30" and "Form31"). Each
// prints the texts of the window's boxes and of its data grids as they stand (nothing converted,
// nothing computed), the load model and the results the last calculation left.

namespace zirta::report {
class FormImprimir;
}

namespace zirta::frames {

void ImprimeRigidezPortico(report::FormImprimir& f);
void ImprimeRigidezPilarVariavel(report::FormImprimir& f);

// Registers both routines under their keys.
void registerFrameStiffnessReports();

}  // namespace zirta::frames
