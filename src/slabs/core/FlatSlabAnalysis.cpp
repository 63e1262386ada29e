#include "slabs/core/FlatSlabAnalysis.h"

#include <cmath>

namespace zirta::slabs {
namespace {

constexpr int kT = kLajeLisaTermos;
using Tabela = std::array<double, kT + 1>;  // 1-based over m or n

// Sines of one column: position and half-section factors along x (index m) and y (index n), and the
// load amplitude of a unit force spread over its section, without the factor 1/(m n).
struct SenosPilar {
  Tabela sx{}, sy{}, ax{}, ay{};
  double fator = 0;  // 16/(pi^2 hx hy)
};

SenosPilar senos(const PilarLajeLisa& p, double lx, double ly) {
  SenosPilar s;
  for (int m = 1; m <= kT; ++m) {
    s.sx[m] = std::sin(m * kLajeLisaPi * p.x / lx);
    s.ax[m] = std::sin(0.5 * m * kLajeLisaPi * p.hx / lx);
  }
  for (int n = 1; n <= kT; ++n) {
    s.sy[n] = std::sin(n * kLajeLisaPi * p.y / ly);
    s.ay[n] = std::sin(0.5 * n * kLajeLisaPi * p.hy / ly);
  }
  s.fator = 16.0 / (kLajeLisaPi * kLajeLisaPi * p.hx * p.hy);
  return s;
}

// Pj,mn: amplitude of term m, n of a unit force over the section of column j.
double amplitudePilar(const SenosPilar& s, int m, int n) {
  return s.fator * s.sx[m] * s.sy[n] * s.ax[m] * s.ay[n] / (m * n);
}

}  // namespace

ResultadoLajeLisa analisaLajeLisa(const DadosLajeLisa& dados) {
  return analisaLajeLisa(dados, shared::bandSolverKit());
}

ResultadoLajeLisa analisaLajeLisa(const DadosLajeLisa& dados, shared::BandSolverKit& kit) {
  ResultadoLajeLisa res;
  const double lx = 100 * dados.lx;  // cm
  const double ly = 100 * dados.ly;
  const double e = (dados.ecs / 10) / (1 + dados.phi);  // kN/cm2, creep in the modulus
  const double nu = kLajeLisaPoisson;
  const double p = (dados.g + dados.q) / 10000;           // kN/cm2
  const double pqp = (dados.g + 0.3 * dados.q) / 10000;   // quasi-permanent, kN/cm2
  const double d = dados.h * dados.h * dados.h * e / 11.52;  // 11.52 = 12 (1 - 0.2^2)
  res.rigidez = d;

  // Columns in cm; a slab without columns gets one dummy column with zero reaction at the centre.
  std::vector<PilarLajeLisa> pilares;
  for (const auto& pl : dados.pilares) pilares.push_back({100 * pl.x, 100 * pl.y, pl.hx, pl.hy});
  res.numeroPilares = static_cast<int>(pilares.size());
  const bool semPilares = pilares.empty();
  if (semPilares) pilares.push_back({lx / 2, ly / 2, 0.05 * lx, 0.05 * ly});
  const int np = static_cast<int>(pilares.size());

  // Plate operator and uniform-load amplitudes.
  std::array<std::array<double, kT + 1>, kT + 1> kmn{}, umn{};
  const double pi4 = kLajeLisaPi * kLajeLisaPi * kLajeLisaPi * kLajeLisaPi;
  for (int m = 1; m <= kT; ++m) {
    for (int n = 1; n <= kT; ++n) {
      const double a = (m / lx) * (m / lx) + (n / ly) * (n / ly);
      kmn[m][n] = pi4 * d * a * a;
      umn[m][n] = (m % 2 == 1 && n % 2 == 1) ? 16 * p / (kLajeLisaPi * kLajeLisaPi * m * n) : 0.0;
    }
  }
  std::vector<SenosPilar> sp;
  sp.reserve(static_cast<std::size_t>(np));
  for (const auto& pl : pilares) sp.push_back(senos(pl, lx, ly));

  std::vector<double> reacao(static_cast<std::size_t>(np), 0.0);
  if (!semPilares) {
    // Flexibility F(i, j): deflection at the centre of i under a unit force on the section of j.
    // With unequal sections F(i, j) and F(j, i) differ slightly; the mean keeps the system
    // symmetric and the reactions independent of the typing order.
    auto flex = [&](int i, int j) {
      double s = 0;
      for (int m = 1; m <= kT; ++m)
        for (int n = 1; n <= kT; ++n)
          s += amplitudePilar(sp[j], m, n) / kmn[m][n] * sp[i].sx[m] * sp[i].sy[n];
      return s;
    };
    std::vector<double> livre(static_cast<std::size_t>(np), 0.0);
    for (int i = 0; i < np; ++i) {
      double s = 0;
      for (int m = 1; m <= kT; m += 2)
        for (int n = 1; n <= kT; n += 2) s += umn[m][n] / kmn[m][n] * sp[i].sx[m] * sp[i].sy[n];
      livre[i] = s;
    }
    if (np == 1) {
      const double f11 = flex(0, 0);
      if (!(f11 > 0)) {
        res.singular = true;
        return res;
      }
      reacao[0] = livre[0] / f11;
    } else {
      for (int i = 1; i <= np; ++i)
        for (int c = 1; c <= np; ++c) kit.MatrizRigidezGlobal(i, c) = 0;
      for (int i = 0; i < np; ++i)
        for (int j = i; j < np; ++j)
          kit.MatrizRigidezGlobal(i + 1, j - i + 1) = i == j ? flex(i, i) : 0.5 * (flex(i, j) + flex(j, i));
      if (kit.DecomposicaoCholeskyBanda(np, np) != shared::BandStatus::Ok) {
        res.singular = true;
        return res;
      }
      for (int i = 0; i < np; ++i) kit.VetorCargas(i + 1) = livre[i];
      if (kit.SubstituicaoCholeskyBanda(np, np) != shared::BandStatus::Ok) {
        res.singular = true;
        return res;
      }
      for (int i = 0; i < np; ++i) reacao[i] = kit.VetorCargas(i + 1);
    }
  }

  // Net amplitudes.
  for (int m = 1; m <= kT; ++m) {
    for (int n = 1; n <= kT; ++n) {
      double qmn = umn[m][n];
      for (int j = 0; j < np; ++j) qmn -= reacao[j] * amplitudePilar(sp[j], m, n);
      res.w[m - 1][n - 1] = qmn / kmn[m][n];
    }
  }
  auto W = [&](int m, int n) { return res.w[m - 1][n - 1]; };

  // Edge resultants: the plate shear integrated along each edge, then scaled so that they carry
  // exactly the load the columns do not.
  double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
  for (int m = 1; m <= kT; ++m) {
    for (int n = 1; n <= kT; ++n) {
      const double am = m * kLajeLisaPi / lx;
      const double bn = n * kLajeLisaPi / ly;
      const double s2 = am * am + bn * bn;
      const double cm = std::cos(m * kLajeLisaPi);
      const double cn = std::cos(n * kLajeLisaPi);
      const double wx = d * W(m, n) * am * s2 * (ly / (n * kLajeLisaPi));
      const double wy = d * W(m, n) * bn * s2 * (lx / (m * kLajeLisaPi));
      r3 += wx * (1 - cn);
      r4 += wx * (cn - 1) * cm;
      r2 += wy * (1 - cm);
      r1 += wy * (cm - 1) * cn;
    }
  }
  const double soma = r1 + r2 + r3 + r4;
  if (!(soma > 0)) {
    res.singular = true;
    return res;
  }
  double somaPilares = 0;
  for (double r : reacao) somaPilares += r;
  const double f = (p * lx * ly - somaPilares) / soma;
  res.r1 = r1 * f;
  res.r2 = r2 * f;
  res.r3 = r3 * f;
  res.r4 = r4 * f;
  if (!semPilares) res.reacoes = reacao;

  // Field of 43 x 43 points; the sums are separable, so each row first reduces over n.
  CampoLajeLisa& cp = res.campo;
  const int lado = kLajeLisaLadoCampo;
  cp.passoX = lx / (lado - 1);
  cp.passoY = ly / (lado - 1);
  const std::size_t total = static_cast<std::size_t>(kLajeLisaPontosCampo);
  cp.x.assign(total, 0);
  cp.y.assign(total, 0);
  cp.flecha.assign(total, 0);
  cp.mx.assign(total, 0);
  cp.my.assign(total, 0);
  cp.mxy.assign(total, 0);
  std::vector<double> xs(lado), ys(lado);
  for (int c = 0; c < lado; ++c) xs[c] = c == 0 ? 0.0 : xs[c - 1] + cp.passoX;
  for (int r = 0; r < lado; ++r) ys[r] = r == 0 ? 0.0 : ys[r - 1] + cp.passoY;
  std::vector<Tabela> senX(lado), cosX(lado);
  for (int c = 0; c < lado; ++c)
    for (int m = 1; m <= kT; ++m) {
      senX[c][m] = std::sin(m * kLajeLisaPi * xs[c] / lx);
      cosX[c][m] = std::cos(m * kLajeLisaPi * xs[c] / lx);
    }
  const double pi2d = kLajeLisaPi * kLajeLisaPi * d;
  const double fatorFlecha = pqp / p;
  for (int r = 0; r < lado; ++r) {
    Tabela a0{}, a1{}, a2{};
    for (int m = 1; m <= kT; ++m) {
      for (int n = 1; n <= kT; ++n) {
        const double sn = std::sin(n * kLajeLisaPi * ys[r] / ly);
        const double cn = std::cos(n * kLajeLisaPi * ys[r] / ly);
        a0[m] += W(m, n) * sn;
        a1[m] += (n / ly) * (n / ly) * W(m, n) * sn;
        a2[m] += n * W(m, n) * cn;
      }
    }
    for (int c = 0; c < lado; ++c) {
      double w = 0, mx = 0, my = 0, mxy = 0;
      for (int m = 1; m <= kT; ++m) {
        const double mm = (m / lx) * (m / lx);
        w += senX[c][m] * a0[m];
        mx += senX[c][m] * (mm * a0[m] + nu * a1[m]);
        my += senX[c][m] * (nu * mm * a0[m] + a1[m]);
        mxy += m * cosX[c][m] * a2[m];
      }
      const std::size_t k = static_cast<std::size_t>(r * lado + c);
      cp.x[k] = xs[c];
      cp.y[k] = ys[r];
      cp.flecha[k] = w * fatorFlecha;
      cp.mx[k] = pi2d * mx;
      cp.my[k] = pi2d * my;
      cp.mxy[k] = -pi2d * (1 - nu) / (lx * ly) * mxy;
    }
  }
  cp.numPontos = kLajeLisaPontosCampo;
  return res;
}

}  // namespace zirta::slabs
