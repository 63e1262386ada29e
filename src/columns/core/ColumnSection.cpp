#include "columns/core/ColumnSection.h"

#include <algorithm>
#include <cmath>

#include "shared/DesignRules.h"

namespace zirta::columns {

MaterialParameters parametrosMateriais(double fck) {
  MaterialParameters m;
  if (fck > shared::kFckPowerLawLimit) {
    // High-strength concrete: shallower, weaker block and a smaller ultimate strain.
    m.lambda = 0.8 - (fck - 50) / 400;
    m.alphaC = 0.85 * (1 - (fck - 50) / 200);
    m.epsCu = 2.6 + 35 * std::pow((90 - fck) / 100, 4);
    m.epsC2 = 2.0 + 0.085 * std::pow(fck - 50, 0.53);
  }
  m.kappa = 1 - m.epsC2 / m.epsCu;
  return m;
}

void EstadoSecao::setMaterials(const MaterialParameters& m) {
  lambda = m.lambda;
  alphaC = m.alphaC;
  epsCu = m.epsCu;
  epsC2 = m.epsC2;
  kappa = m.kappa;
}

void camadasRetangulares(EstadoSecao& s, int nc, double delta) {
  s.nc = nc;
  s.delta = delta;
  for (int i = 1; i <= nc; ++i)
    s.beta[static_cast<std::size_t>(i)] = delta + (1 - 2 * delta) * (nc - i) / (nc - 1);
}

void camadasCirculares(EstadoSecao& s, int n, double delta) {
  const int nc = n / 2 + 1;
  s.nc = nc;
  s.delta = delta;
  s.ntot = n;
  for (int i = 1; i <= nc; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Angle of the bar from the top of the circle of bars.
    const double a = 2 * kPiAngle * (nc - i) / n;
    s.beta[k] = 0.5 * (1 - std::cos(a)) + delta * std::cos(a);
    s.ni[k] = (i == 1 || i == nc) ? 1 : 2;
  }
}

double ArcoCosseno(double x) {
  x = std::clamp(x, -1.0, 1.0);
  if (x == 1) return 0;
  if (x == -1) return kPiArea;
  return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

Zona zonaRetangular(double lambda, double xi) {
  if (xi >= 1 / lambda) return {1, 0.5};
  return {lambda * xi, lambda * xi / 2};
}

Zona zonaCaixao(double lambda, double xi, double p, double w) {
  if (xi >= 1 / lambda) return {1, 0.5};
  const double y = lambda * xi;
  // Ac/(bw h): two flanges of width p and two webs between them, in units of bw and h.
  const double D = 2 + 2 * (p - 2) * w;
  if (xi <= w / lambda) return {p * y / D, y / 2};
  if (xi <= (1 - w) / lambda)
    return {((p - 2) * w + 2 * y) / D, (2 * y * y + (p - 2) * w * w) / (4 * y + 2 * (p - 2) * w)};
  const double hole = (p - 2) * (2 * w - 1);
  return {(p * y + hole) / D, (p * y * y + hole) / (2 * p * y + 2 * hole)};
}

namespace {

// θ − sin θ cos θ: four times the area of a circular segment of half angle θ over the squared radius.
double segmento(double theta) { return theta - std::sin(theta) * std::cos(theta); }

}  // namespace

Zona zonaCircular(double lambda, double xi) {
  const double c = xi < 1 / lambda ? 1 - 2 * lambda * xi : -1;
  const double theta = ArcoCosseno(c);
  if (theta == 0) return {};
  const double P = segmento(theta);
  const double s = std::sin(theta);
  return {P / kPiArea, 0.5 - s * s * s / (3 * P)};
}

Zona zonaAnelar(double lambda, double xi, double r) {
  const double c1 = xi < 1 / lambda ? 1 - 2 * lambda * xi : -1;
  const double theta1 = ArcoCosseno(c1);
  double c2;
  if (xi <= (1 - r) / (2 * lambda))
    c2 = 1;  // the block does not reach the hole
  else if (xi >= (1 + r) / (2 * lambda))
    c2 = -1;  // the block passes the hole
  else
    c2 = (1 - 2 * lambda * xi) / r;
  const double theta2 = ArcoCosseno(c2);
  if (theta1 == 0) return {};
  const double P1 = segmento(theta1);
  const double P2 = segmento(theta2);
  const double s1 = std::sin(theta1);
  const double s2 = std::sin(theta2);
  const double net = P1 - r * r * P2;
  return {net / (kPiArea * (1 - r * r)),
          0.5 - (s1 * s1 * s1 - r * r * r * s2 * s2 * s2) / (3 * net)};
}

Zona zonaComprimida(const EstadoSecao& s, double xi) {
  switch (s.shape) {
    case ColumnShape::Rectangle:
      return zonaRetangular(s.lambda, xi);
    case ColumnShape::Box:
      return zonaCaixao(s.lambda, xi, s.p, s.w);
    case ColumnShape::Circle:
      return zonaCircular(s.lambda, xi);
    case ColumnShape::Annulus:
      return zonaAnelar(s.lambda, xi, s.r);
  }
  return {};
}

double curvaturaRelativa(const EstadoSecao& s, double xi) {
  const double beta1 = s.beta[1];
  // Boundary of domains 2 and 3: 10 per mil in layer 1 with εcu at the compressed face.
  const double xi23 = s.epsCu * beta1 / (s.epsCu + 10);
  if (xi <= xi23) return 0.01 / (beta1 - xi);        // domain 2: rotation about layer 1
  if (xi <= 1) return s.epsCu / (1000 * xi);         // domains 3 to 4a: εcu at the face
  return (s.epsC2 / 1000) / (xi - s.kappa);          // domain 5: εc2 at depth κ h
}

Avaliacao somasCamadas(const EstadoSecao& s, double xi) {
  Avaliacao a;
  const double phi = curvaturaRelativa(s, xi);
  // The steel stress of every layer by the law of TensaoAco (elastic strictly below the yield
  // strain, fyd from it on, with the sign of the strain), its yield strain worked out once: the
  // searches evaluate this loop over up to 300 layers thousands of times.
  const double deformacaoEscoamento = s.fyd / s.Es;
  for (int i = 1; i <= s.nc; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double eps = (xi - s.beta[k]) * phi;
    const double absoluta = std::fabs(eps);
    double sigma = absoluta < deformacaoEscoamento ? absoluta * s.Es : s.fyd;
    if (eps < 0) sigma = -sigma;
    a.S1 += s.ni[k] * sigma;
    a.S2 += s.ni[k] * s.beta[k] * sigma;
  }
  return a;
}

Avaliacao EquilibrioDimensionamento(const EstadoSecao& s, double xi) {
  Avaliacao a = somasCamadas(s, xi);
  const Zona z = zonaComprimida(s, xi);
  a.A = z.A;
  a.B = z.B;
  // ν = A + ω S1/(ntot fyd) and μ = A (0.5 − B) + ω (0.5 S1 − S2)/(ntot fyd) with ω eliminated.
  a.F = (s.mu - 0.5 * s.nu + a.A * a.B) * a.S1 + (s.nu - a.A) * a.S2;
  return a;
}

Avaliacao EquilibrioVerificacao(const EstadoSecao& s, double omega, double xi) {
  Avaliacao a = somasCamadas(s, xi);
  const Zona z = zonaComprimida(s, xi);
  a.A = z.A;
  a.B = z.B;
  a.F = s.nu - a.A - omega * a.S1 / (s.ntot * s.fyd);
  return a;
}

}  // namespace zirta::columns
