#pragma once

// Input checks of the serviceability module: the checks of "&CALCULAR" in screen order (counts of the
// load grids, materials, span, section, load rows), the counts of "Cargas" and the load checks of
// "Ver carregamento"; and the conversion of the checked data to kN and cm.

#include <optional>
#include <string>
#include <vector>

#include "beams/core/Messages.h"
#include "beams/core/Serviceability.h"

namespace zirta::beams {

// One data row of a load grid as typed: concentrated loads (a m, force kN, moment kNm) or uniform
// segments (b m, c m, p kN/m).
struct ServiceLoadRow {
  double c0 = 0;
  double c1 = 0;
  double c2 = 0;
};

// The boxes of one section frame as typed (cm, cm2; the diameter in mm, 0 with no selection). For a
// rectangular section `b` is its width and hf, bw are not used; for a T section `b` is bf.
struct ServiceSectionBoxes {
  double b = 0, hf = 0, bw = 0, h = 0, dPrime = 0, dSecond = 0, As = 0, AsPrime = 0, diametro = 0;
};

struct ServiceData {
  int nc = 0;          // concentrated loads (count box rounded)
  int nu = 0;          // uniform segments
  int rowsGrade1 = 1;  // rows of the concentrated-load grid, header included
  int rowsGrade2 = 1;  // rows of the uniform-load grid
  double fck = 0;      // MPa
  double Ecs = 0;      // MPa
  double Es = 0;       // GPa
  double phi = 0;
  double epsCs = 0;
  double l = 0;        // m
  bool tee = false;
  ServiceSectionBoxes rect;
  ServiceSectionBoxes teeSection;
  std::vector<ServiceLoadRow> concentradas;  // data rows of the grid, in order
  std::vector<ServiceLoadRow> uniformes;
  double Xa = 0, Xb = 0;  // kNm
};

// The checks of "&CALCULAR" in order: the questions raised and at most one exclamation that ends
// the calculation. The load rows are read one at a time, so a bad row stops before the later ones.
CheckList checkServiceInputs(const ServiceData& in);

// The checked data in kN and cm (rows 1 to nc and 1 to nu of the grids).
ServiceInput converteDadosServico(const ServiceData& in);

// "Cargas": the counts typed on the module window, before the load window opens.
std::optional<Message> checkLoadCounts(int nc, int nu);

// Results or drawing labels that cannot be shown: a deflection or crack width that is not a finite
// number (the result boxes write finite values in full), or a load whose label, ten characters long,
// would be cut or take an exponent. Focus on `focus` (none for the calculation).
Message resultadosGrandesServico(std::string focus = {});

// "Ver carregamento": span (m), the data rows of both grids up to their counts, end moments (kNm).
struct LoadDrawingData {
  double l = 0;
  std::vector<ServiceLoadRow> concentradas;
  std::vector<ServiceLoadRow> uniformes;
  double Xa = 0, Xb = 0;
};
std::optional<Message> checkLoadDrawing(const LoadDrawingData& in);

}  // namespace zirta::beams
