#include "slabs/core/FreeEdgeSlab.h"

#include <cmath>
#include <limits>

namespace zirta::slabs {

namespace {

using G = GrandezaBordoLivre;

// One fitted row: case, quantity, upper bound of gamma for the row (the last row of a quantity runs to
// 2), a0..a6 of c(gamma) = sum a_i gamma^i. Moments, reactions and deflections are 1000 times the
// dimensionless coefficients of p lx^2, p lx and pqp lx^4 / D. The constants are exact as fitted.
struct LinhaAjuste {
  int caso;
  G grandeza;
  double limite;
  double a[7];
};

constexpr LinhaAjuste kAjustes[] = {
    // Case 1: no clamped edge.
    {1, G::Mx, 2, {-18.7322, 94.2158, 47.6885, -59.9412, 14.4818}},
    {1, G::My, 2, {-24.3625, 160.521, -150.184, 58.9748, -8.54921}},
    {1, G::Mxo, 2, {-46.8337, 259.822, -134.632, 23.5558}},
    {1, G::Rx, 0.5, {80.0033, 373.306, 600.073, -1333.4}},
    {1, G::Rx, 2, {250}},
    {1, G::Ry, 2, {-117.822, 1137.98, -984.584, 403.582, -63.1453}},
    {1, G::Wtot, 2, {-1.57049, 7.99147, 6.48442, -6.7184, 1.5613}},
    {1, G::Wtoto, 2, {-4.59629, 26.8609, -14.0835, 2.50079}},
    // Case 2: edge y = 0 clamped.
    {2, G::Mx, 2, {4.34183, -77.9115, 250.496, -152.581, 29.674}},
    {2, G::My, 2, {21.8788, -228.591, 639.926, -674.74, 346.857, -86.6597, 8.27039}},
    {2, G::Mxo, 2, {30.8804, -291.241, 909.475, -857.753, 350.641, -53.5137}},
    {2, G::Mye, 2, {54.9149, -382.596, 294.023, -94.2309, 10.1666}},
    {2, G::Rx, 0.85, {0.118442, 999.7, -577.422}},
    {2, G::Rx, 2, {433}},
    {2, G::Ry, 2, {30.9355, 88.6146, 424.962, -336.751, 73.6697}},
    {2, G::Wtot, 2, {0.797806, -7.72586, 23.7721, -13.9613, 2.62089}},
    {2, G::Wtoto, 2, {2.56455, -24.7354, 82.5081, -77.5858, 31.2576, -4.68246}},
    // Case 3: edges x = 0 and x = lx clamped.
    {3, G::Mx, 2, {-9.41025, 71.5137, 20.635, -91.719, 56.2759, -10.6538}},
    {3, G::My, 2, {-10.4189, 100.044, -121.631, 56.4465, -9.09934}},
    {3, G::Mxo, 2, {-39.1145, 295.896, -420.752, 291.609, -98.7972, 13.1216}},
    {3, G::Mxe, 2, {5.66058, -169.182, 118.573, -35.7746, 3.83305}},
    {3, G::Mxeo, 1, {-258.639, 2565.55, -12775, 30340, -37938, 24190.3, -6208.47}},
    {3, G::Mxeo, 2, {-91.8784, 13.1496, -6.70302, 1.13653}},
    {3, G::Rx, 2, {144}},
    {3, G::Ry, 1.5, {-179.959, 2489.74, -4545.95, 4391.49, -2141.84, 414.537}},
    {3, G::Ry, 2, {368, 80, -16}},
    {3, G::Wtot, 2, {-0.768112, 6.27156, -4.45547, 1.39067, -0.157359}},
    {3, G::Wtoto, 2, {-1.73441, 16.3401, -25.3461, 19.4622, -7.31481, 1.074}},
    // Case 4: edges x = 0, x = lx and y = 0 clamped.
    {4, G::Mx, 2, {-21.2164, 85.624, -41.4954, 6.95104}},
    {4, G::My, 2, {-1.66977, -84.0353, 408.899, -604.857, 418.844, -141.32, 18.7989}},
    {4, G::Mxo, 1.3, {-36.2948, 186.211, -146.448, 37.8755}},
    {4, G::Mxo, 2, {41.7}},
    {4, G::Mxe, 2, {31.6902, -164.88, 79.6654, -12.9726}},
    {4, G::Mxeo, 2, {102.992, -710.582, 1005.58, -675.539, 217.897, -27.1697}},
    {4, G::Mye, 1.3, {84.416, -722.916, 1523.45, -1633.12, 882.641, -190.679}},
    {4, G::Mye, 2, {-55.6}},
    {4, G::Rx, 0.5, {80.0033, 373.306, 600.073, -1333.4}},
    {4, G::Rx, 2, {250}},
    {4, G::Ry, 2, {-117.822, 1137.98, -984.584, 403.582, -63.1453}},
    {4, G::Wtot, 2, {-0.32215, 0.334259, 6.55082, -7.21148, 2.97995, -0.440905}},
    {4, G::Wtoto, 1.2, {-1.87807, 11.6717, -10.2392, 3.01809}},
    {4, G::Wtoto, 2, {2.59}},
};

double polinomio(const double (&a)[7], double x) {
  double v = 0;
  for (int i = 6; i >= 0; --i) v = v * x + a[i];
  return v;
}

bool calcula(int caso, G g) { return !std::isnan(coeficienteBordoLivre(caso, g, 1)); }

AjusteRelacao calculaCaso(int caso, const FreeEdgeSlabData& d, FreeEdgeSlabResults& r) {
  double gamma = d.Ly / d.Lx;
  AjusteRelacao ajuste = AjusteRelacao::Nenhum;
  if (gamma < 0.3) {
    gamma = 0.3;
    ajuste = AjusteRelacao::Elevada03;
  } else if (gamma > 2) {
    gamma = 2;
    ajuste = AjusteRelacao::Reduzida2;
  }
  const double p = d.CargaPermanente + d.CargaAcidental;                // moments and reactions
  const double pqp = d.CargaPermanente + 0.3 * d.CargaAcidental;        // quasi-permanent, deflections
  const double t = d.Espessura / 100;                                   // m
  const double D = d.Ecs * t * t * t / (12 * (1 - d.Poisson * d.Poisson));  // kNm
  const double lx = d.Lx;
  auto c = [&](G g) { return coeficienteBordoLivre(caso, g, gamma); };
  auto momento = [&](G g) { return c(g) * p * lx * lx / 1000; };
  auto flecha = [&](G g) { return c(g) / 1000 * pqp * lx * lx * lx * lx / D * (1 + d.CoeficienteFluencia) * 1000; };
  r.Mx = momento(G::Mx);
  r.My = momento(G::My);
  r.Mxo = momento(G::Mxo);
  if (calcula(caso, G::Mxe)) r.Mxe = momento(G::Mxe);
  if (calcula(caso, G::Mxeo)) r.Mxeo = momento(G::Mxeo);
  if (calcula(caso, G::Mye)) r.Mye = momento(G::Mye);
  r.Rx = c(G::Rx) * p * lx / 1000;
  r.Ry = c(G::Ry) * p * lx / 1000;
  r.Wtot = flecha(G::Wtot);
  r.Wtoto = flecha(G::Wtoto);
  r.Wadm = (d.Lx <= d.Ly ? d.Lx : d.Ly) / 250 * 1000;
  return ajuste;
}

}  // namespace

double coeficienteBordoLivre(int caso, GrandezaBordoLivre g, double gamma) {
  for (const LinhaAjuste& l : kAjustes)
    if (l.caso == caso && l.grandeza == g && (gamma <= l.limite || l.limite == 2)) return polinomio(l.a, gamma);
  return std::numeric_limits<double>::quiet_NaN();
}

std::optional<Message> mensagemAjusteRelacao(AjusteRelacao ajuste) {
  switch (ajuste) {
    case AjusteRelacao::Elevada03: return makeMessage(SlabMessageId::RatioRaisedTo03);
    case AjusteRelacao::Reduzida2: return makeMessage(SlabMessageId::RatioLoweredTo2);
    case AjusteRelacao::Nenhum: break;
  }
  return std::nullopt;
}

AjusteRelacao CalculaBordoLivreCaso1(const FreeEdgeSlabData& d, FreeEdgeSlabResults& r) { return calculaCaso(1, d, r); }
AjusteRelacao CalculaBordoLivreCaso2(const FreeEdgeSlabData& d, FreeEdgeSlabResults& r) { return calculaCaso(2, d, r); }
AjusteRelacao CalculaBordoLivreCaso3(const FreeEdgeSlabData& d, FreeEdgeSlabResults& r) { return calculaCaso(3, d, r); }
AjusteRelacao CalculaBordoLivreCaso4(const FreeEdgeSlabData& d, FreeEdgeSlabResults& r) { return calculaCaso(4, d, r); }

AjusteRelacao calculaLajeBordoLivre(int caso, const FreeEdgeSlabData& d, FreeEdgeSlabResults& r) {
  switch (caso) {
    case 2: return CalculaBordoLivreCaso2(d, r);
    case 3: return CalculaBordoLivreCaso3(d, r);
    case 4: return CalculaBordoLivreCaso4(d, r);
    default: return CalculaBordoLivreCaso1(d, r);
  }
}

FreeEdgeSlabData dadosLajeBordoLivre(const RectangularSlabInput& in) {
  FreeEdgeSlabData d;
  d.Lx = in.lx;
  d.Ly = in.ly;
  d.Ecs = 1000 * in.ecs;
  d.CoeficienteFluencia = in.phi;
  d.CargaPermanente = in.g;
  d.CargaAcidental = in.q;
  d.Espessura = in.h;
  d.Poisson = 0.2;
  return d;
}

std::optional<Message> verificaResultadoBordoLivre(const FreeEdgeSlabResults& r) {
  if (!shared::faixaEmDigitos().add({r.Mx, r.My, r.Mxo, r.Mxe, r.Mxeo, r.Mye, r.Rx, r.Ry, r.Wtot, r.Wtoto, r.Wadm}).mostravel())
    return makeMessage(SlabMessageId::ResultTooLarge, "Text8");
  return std::nullopt;
}

const char* ladosEngastadosBordoLivre(int caso) {
  switch (caso) {
    case 2: return "Lado com y = 0";
    case 3: return "Lados com x = 0 e x = lx";
    case 4: return "Lados com x = 0, x=lx e y = 0";
    default: return "Nenhum lado é engastado";
  }
}

}  // namespace zirta::slabs
