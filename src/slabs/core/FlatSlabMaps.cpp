#include "slabs/core/FlatSlabMaps.h"

#include <algorithm>
#include <cmath>

#include "slabs/core/Rounding.h"

namespace zirta::slabs {

CorRgb CorDaEscala(double v, double vmin, double faixa) {
  const double t = faixa > 0 ? (v - vmin) / faixa : 0.0;
  const double azul = std::max(0.0, 255 * t);
  const double verde = std::max(0.0, 255 * std::sin(3.1416 * t));
  const double vermelho = std::max(0.0, 255 * (1 - t));
  return {arredondaPar(vermelho), arredondaPar(verde), arredondaPar(azul)};
}

MapaLajeLisa DesenhaMapa(const CampoLajeLisa& campo, CampoMapa qual, double w, double h) {
  MapaLajeLisa mapa;
  const std::vector<double>& v = qual == CampoMapa::Mx    ? campo.mx
                                 : qual == CampoMapa::My  ? campo.my
                                 : qual == CampoMapa::Mxy ? campo.mxy
                                                          : campo.flecha;
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, campo.numPontos)),
                                              std::min({v.size(), campo.x.size(), campo.y.size()}));
  const double xc = 0.5 * w, yc = 0.5 * h, a = 0.9 * h, b = 0.9 * w;
  const double lx = campo.passoX * (kLajeLisaLadoCampo - 1);
  const double ly = campo.passoY * (kLajeLisaLadoCampo - 1);
  const double alfa = 141.37166943 / 180;  // 45 degrees
  const double beta = 94.24777962 / 180;   // 30 degrees
  auto gira = [&](double x, double y) {
    return PontoTela{x * std::cos(alfa) - y * std::sin(alfa), x * std::sin(alfa) + y * std::cos(alfa)};
  };
  std::vector<PontoTela> girados(n);
  for (std::size_t i = 0; i < n; ++i) girados[i] = gira(campo.x[i], campo.y[i]);
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  if (n > 0) {
    xmin = xmax = girados[0].x;
    ymin = ymax = girados[0].y;
  }
  for (const auto& p : girados) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  const double dx = std::abs(xmax - xmin), dy = std::abs(ymax - ymin);
  double l = dx < dy ? dy : dx;
  double s = a;
  if (dx > dy) s = std::min(b, a * l / dy);
  if (!(l > 0)) l = 1;  // an empty field: nothing but the outline at the origin
  const double x0 = xc - 0.5 * dx * s / l - 0.03 * w + 300;
  const double y0 = yc - 0.5 * dy * s / l;
  auto tela = [&](PontoTela g) {
    const double X = (g.x - xmin) * s / l + x0;
    const double Y0 = (ymax - g.y) * s / l + y0;
    return PontoTela{X, Y0 - (Y0 - yc) * std::cos(beta) * std::sin(alfa)};
  };
  const std::array<PontoTela, 5> cantos{{{0, 0}, {lx, 0}, {lx, ly}, {0, ly}, {0, 0}}};
  for (std::size_t i = 0; i < 5; ++i) mapa.contorno[i] = tela(gira(cantos[i].x, cantos[i].y));

  for (std::size_t i = 0; i < n; ++i) {
    mapa.vmin = std::min(mapa.vmin, v[i]);
    mapa.vmax = std::max(mapa.vmax, v[i]);
  }
  mapa.faixa = mapa.vmax - mapa.vmin;
  mapa.celulas.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto& g = girados[i];
    mapa.celulas.push_back({tela({g.x - campo.passoX / 2, g.y + campo.passoY / 2}),
                            tela({g.x + campo.passoX / 2, g.y - campo.passoY / 2}),
                            CorDaEscala(v[i], mapa.vmin, mapa.faixa)});
  }
  const double passo = mapa.faixa / 6;
  double valor = mapa.vmin - passo;
  for (int k = 0; k < 7; ++k) {
    valor += passo;
    mapa.legenda[k] = valor;
    mapa.coresLegenda[k] = CorDaEscala(valor, mapa.vmin, mapa.faixa);
  }
  const double eixo = 800 * l / s;
  mapa.origem = tela(gira(0, 0));
  mapa.pontaX = tela(gira(eixo, 0));
  mapa.pontaY = tela(gira(0, eixo));
  return mapa;
}

}  // namespace zirta::slabs
