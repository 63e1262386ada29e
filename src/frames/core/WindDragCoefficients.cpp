#include "frames/core/WindDragCoefficients.h"

#include <cmath>
#include <span>

namespace zirta::frames {

namespace {

struct Curve {
  double ca;
  double c0;
  double c1;
  double c2;
};

// Low turbulence: curves of Ca = 0.7 to 2.2, as digitised from the chart (six significant digits).
constexpr Curve kLow[] = {
    {0.7, -0.583595, 2.20253, 2.1593},     {0.8, -1.61743, -0.792846, 1.35421},
    {0.9, -1.61715, -2.69008, 0.539327},   {1.0, -0.794363, -2.43737, 0.60459},
    {1.1, -0.147273, -2.16996, 0.924338},  {1.2, 0.490984, -2.10736, 0.951438},
    {1.3, 1.07991, -2.02215, 0.831832},    {1.4, 1.67615, -1.84964, 0.790332},
    {1.5, 2.19349, -1.77208, 0.831044},    {1.6, 2.56034, -1.66364, 0.836761},
    {1.7, 2.85674, -1.66567, 0.921983},    {1.8, 3.14193, -1.72345, 1.02783},
    {1.9, 3.46252, -1.7972, 1.06631},      {2.0, 3.68636, -1.47827, 0.904095},
    {2.1, 3.96989, -1.30597, 0.789541},    {2.2, 4.02004, -1.00459, 0.760043},
};

// High turbulence: curves of Ca = 0.7 to 1.6; the last two are straight lines.
constexpr Curve kHigh[] = {
    {0.7, -0.862751, 1.01668, 1.2319},     {0.8, -1.26051, -2.40844, 0.0556544},
    {0.9, -0.0247973, -2.18625, 0.218083}, {1.0, 1.10616, -1.99154, -0.206186},
    {1.1, 1.86532, -0.665903, -1.17671},   {1.2, 2.4753, -0.335787, -1.42678},
    {1.3, 3.45236, -1.2261, -0.978342},    {1.4, 3.14171, -0.0938169, -1.21093},
    {1.5, 4.23468, -2.01948, 0.0},         {1.6, 2.48606, -0.525287, 0.0},
};

double ordinate(const Curve& c, double x) { return c.c0 + c.c1 * x + c.c2 * x * x; }

void readChart(std::span<const Curve> curves, double heightLimit, double l1, double l2, double h, double& Ca,
               int& erro) {
  erro = 0;
  const double r = l1 / l2;
  const double s = h / l1;
  // Written so that a ratio that is not a number is refused as well.
  if (!(r > 0.25 && r <= 4.0)) {
    erro = 1;
    return;
  }
  if (!(s > 0.5 && s <= heightLimit)) {
    erro = 2;
    return;
  }

  const double x0 = std::log(0.25);
  const double y0 = std::log(0.5);
  const double X = std::log(r);
  const double Y = std::log(s);
  const double m = (Y - y0) / (X - x0);
  const double a = (y0 * X - x0 * Y) / (X - x0);

  double ca = curves[0].ca;
  double ylo = 0.0;
  double calo = 0.0;
  for (std::size_t k = 0; k < curves.size(); ++k) {
    const Curve& c = curves[k];
    ca = c.ca;
    const double b = c.c1 - m;
    const double d = c.c0 - a;
    const double D = b * b - 4.0 * c.c2 * d;
    if (D < 0.0) {
      // The ray misses this curve: interpolate along the vertical through the point between this
      // curve and the one before. The first curve is always crossed inside the chart limits.
      if (k == 0) {
        Ca = ca;
        return;
      }
      const Curve& p = curves[k - 1];
      const double yk = ordinate(c, X);
      const double yp = ordinate(p, X);
      Ca = p.ca + (Y - yp) * (c.ca - p.ca) / (yk - yp);
      return;
    }
    // The crossing nearest the chart corner along the ray: always the root with the minus sign; a
    // straight-line curve crosses once (its slope c1 is negative, the ray's positive).
    const double xs = (c.c2 == 0.0) ? -d / b : (-b - std::sqrt(D)) / (2.0 * c.c2);
    const double ys = m * xs + a;
    if (k == 0 && ys >= Y) {
      Ca = ca;  // before the first curve
      return;
    }
    if (ys == Y) {
      Ca = ca;
      return;
    }
    if (ys < Y) {
      ylo = ys;
      calo = ca;
      continue;
    }
    Ca = calo + (Y - ylo) * (ca - calo) / (ys - ylo);
    return;
  }
  // Beyond the last curve: the upper bracket is taken at y = 0 with Ca = 0.
  Ca = calo + (Y - ylo) * (0.0 - calo) / (0.0 - ylo);
}

}  // namespace

void CoeficienteArrastoBaixaTurbulencia(double l1, double l2, double h, double& Ca, int& erro) {
  readChart(kLow, 40.0, l1, l2, h, Ca, erro);
}

void CoeficienteArrastoAltaTurbulencia(double l1, double l2, double h, double& Ca, int& erro) {
  readChart(kHigh, 6.0, l1, l2, h, Ca, erro);
}

}  // namespace zirta::frames
