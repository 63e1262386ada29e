#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "beams/core/ContinuousBeamFixtures.h"
#include "beams/core/ContinuousBeam.h"
#include "shared/BandSolverKit.h"

namespace zirta::beams {
namespace {

// Ecs 25000 MPa and phi 1.5 give E = 10^7 kN/m2; an inertia of 10^6 cm4 gives EI = 10^5 kNm2.
ContinuousBeamSnapshot viga(std::vector<std::array<double, 2>> spans, std::vector<std::array<double, 3>> supports,
                            std::vector<std::array<double, 4>> bar, std::vector<std::array<double, 4>> seg)
{
    ContinuousBeamSnapshot s = testing::continuousBeam(std::move(spans), std::move(supports));
    testing::setLoads(s, {}, std::move(bar), std::move(seg));
    return s;
}

ContinuousBeamCalculation calcula(const ContinuousBeamSnapshot& s) { return testing::calculated(s); }

// Simple span, L = 10 m, q = 10 kN/m, EI = 1e5 kNm2. Against the elastic line
// w(x) = q x (L^3 - 2 L x^2 + x^3) / (24 EI) and the end rotations q L^3 / (24 EI).
TEST(ContinuousBeamDeflection, SimpleSpanUnderUniformLoadFollowsTheElasticLine)
{
    const auto c = calcula(viga({{10, 1e6}}, {{1, 1, 0}, {2, 1, 0}}, {}, {{1, 0, 10, 10}}));
    const double q = 10, L = 10, EI = 1e5;
    ASSERT_EQ(c.results.Deslocamentos.size(), 4u);
    EXPECT_NEAR(c.results.Deslocamentos[1], q * L * L * L / (24 * EI), 1e-12);  // 0.00417 rad
    EXPECT_NEAR(c.results.Deslocamentos[3], -q * L * L * L / (24 * EI), 1e-12);
    const ContinuousDeflection d = CalculaDeformada(c.model, c.results);
    ASSERT_EQ(d.FlechaDeformada.size(), 101u);
    ASSERT_EQ(d.AbscissaDeformada.size(), 101u);
    EXPECT_DOUBLE_EQ(d.FlechaDeformada[0], 0);
    EXPECT_NEAR(d.FlechaDeformada[50], 13.019, 0.0005);
    EXPECT_NEAR(5 * q * L * L * L * L / (384 * EI) * 1000, 13.021, 0.0005);
    EXPECT_NEAR(d.FlechaDeformada[100], -0.0084, 0.00005);
    for (int p = 0; p <= 100; ++p) {
        const double x = L * p / 100;
        EXPECT_NEAR(d.AbscissaDeformada[static_cast<std::size_t>(p)], x, 1e-12);
        const double exata = 1000 * q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI);
        EXPECT_NEAR(d.FlechaDeformada[static_cast<std::size_t>(p)], exata, 0.01) << "point " << p + 1;
    }
}

// Where the moment is linear along the span the step is exact: a cantilever clamped on the left
// with a force P or a clockwise moment C at its tip follows its elastic line to rounding. A force
// inside a span puts a kink in the moment on a point: the step that ends there takes the shear
// beyond the kink, an error of a few thousandths of a millimetre.
TEST(ContinuousBeamDeflection, LinearMomentsAreIntegratedExactly)
{
    struct Case {
        const char* name;
        ContinuousBeamSnapshot s;
        std::function<double(double)> w;  // m, at x from the left end
        double tol;                       // mm
    };
    const double EI = 1e5, P = 20;
    std::vector<Case> cases;
    {
        const double L = 4;
        auto s = viga({{L, 1e6}}, {{1, 2, 0}}, {}, {});
        s.nodalLoads = {{2, P, 0}};
        s.nodais = 1;
        cases.push_back({"cantilever, tip force", s, [=](double x) { return P * x * x * (3 * L - x) / (6 * EI); },
                         1e-9});
        s.nodalLoads = {{2, 0, 15}};
        cases.push_back({"cantilever, tip moment", s, [=](double x) { return 15 * x * x / (2 * EI); }, 1e-9});
    }
    {
        // a = 2 m on a 8 m span falls on point 26: the moment is linear between the points.
        const double L = 8, a = 2, b = 6;
        cases.push_back({"force at a quarter", viga({{L, 1e6}}, {{1, 1, 0}, {2, 1, 0}}, {{1, a, P, 0}}, {}),
                         [=](double x) {
                             if (x <= a)
                                 return P * b * x * (L * L - b * b - x * x) / (6 * EI * L);
                             const double u = L - x;
                             return P * a * u * (L * L - a * a - u * u) / (6 * EI * L);
                         },
                         0.005});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto calc = calcula(c.s);
        const ContinuousDeflection d = CalculaDeformada(calc.model, calc.results);
        ASSERT_EQ(d.FlechaDeformada.size(), 101u);
        for (std::size_t k = 0; k < 101; ++k)
            EXPECT_NEAR(d.FlechaDeformada[k], 1000 * c.w(d.AbscissaDeformada[k]), c.tol) << "point " << k + 1;
    }
}

// Every span starts from its own node: an unloaded span clamped at both ends stays straight while
// its neighbour deflects; the abscissas run on from span to span; the count follows the spans.
TEST(ContinuousBeamDeflection, SpansStartFromTheirNodesAndCountFollowsTheBeam)
{
    const auto two = calcula(viga({{4, 1e6}, {5, 1e6}}, {{1, 2, 0}, {2, 2, 0}, {3, 1, 0}}, {}, {{2, 0, 5, 10}}));
    const ContinuousDeflection d = CalculaDeformada(two.model, two.results);
    ASSERT_EQ(d.FlechaDeformada.size(), 202u);
    for (std::size_t k = 0; k < 101; ++k)
        EXPECT_NEAR(d.FlechaDeformada[k], 0, 1e-9);
    EXPECT_DOUBLE_EQ(d.AbscissaDeformada[100], 4);
    EXPECT_DOUBLE_EQ(d.AbscissaDeformada[101], 4);
    EXPECT_NEAR(d.AbscissaDeformada[201], 9, 1e-12);
    // Propped cantilever (clamped left, simple right), q = 10, L = 5: largest deflection
    // q L^4 / (185 EI) at 0.4215 L.
    double maior = 0;
    for (std::size_t k = 101; k < 202; ++k)
        maior = std::max(maior, d.FlechaDeformada[k]);
    EXPECT_NEAR(maior, 1000 * 10 * 625 / (185.0 * 1e5), 0.002);

    const auto three = calcula(viga({{3, 1e6}, {3, 1e6}, {3, 1e6}}, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}}, {},
                                    {{1, 0, 3, 5}}));
    EXPECT_EQ(CalculaDeformada(three.model, three.results).FlechaDeformada.size(), 303u);
}

// An initial end moment at the inner support of two simple spans of 5 m (EI 1e5 kNm2), the load on the
// second span only: each span closes at its next node, and follows the independent closed form of a
// span turned by its analysed node rotations (cubic), carrying its load clamped at both ends
// (q x^2 (L - x)^2 / (24 EI)) and its initial end moments on a simple span (left end turned by
// M L / (3 EI) for Ma0 and M L / (6 EI) for Mb0).
TEST(ContinuousBeamDeflection, InitialEndMomentsCloseTheCurveAtTheNextNode)
{
    const double L = 5, EI = 1e5, q = 10, ma = -20, mb = -20;
    auto s = viga({{L, 1e6}, {L, 1e6}}, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, {}, {{2, 0, L, q}});
    s.initialMoments = {{0, mb}, {ma, 0}};
    const auto c = calcula(s);
    const ContinuousDeflection d = CalculaDeformada(c.model, c.results);
    ASSERT_EQ(d.FlechaDeformada.size(), 202u);
    const std::vector<double>& u = c.results.Deslocamentos;
    // Span 1 ends at node 2, span 2 at node 3, both on supports: the analysed deflections.
    EXPECT_NEAR(d.FlechaDeformada[100], 1000 * u[2], 0.01);
    EXPECT_NEAR(d.FlechaDeformada[201], 1000 * u[4], 0.01);
    auto cubica = [L](double t1, double t2, double x) {
        return t1 * x * (1 - x / L) * (1 - x / L) + t2 * (x * x * x / (L * L) - x * x / L);
    };
    double maior1 = 0, exato1 = 0;
    for (std::size_t k = 0; k < 101; ++k) {
        const double x = d.AbscissaDeformada[k];
        const double w = cubica(u[1], u[3], x) + mb * x * (L * L - x * x) / (6 * EI * L);
        EXPECT_NEAR(d.FlechaDeformada[k], 1000 * w, 1e-9) << "span 1, point " << k + 1;
        if (std::abs(d.FlechaDeformada[k]) > std::abs(maior1))
            maior1 = d.FlechaDeformada[k], exato1 = 1000 * w;
    }
    // The largest deflection of span 1 (its label) is the closed form's, about -0.4 mm upward.
    EXPECT_NEAR(maior1, exato1, 1e-9);
    EXPECT_LT(maior1, -0.3);
    for (std::size_t k = 101; k < 202; ++k) {
        const double x = d.AbscissaDeformada[k] - L;
        const double w = cubica(u[3], u[5], x) + q * x * x * (L - x) * (L - x) / (24 * EI) +
                         ma * x * (L - x) * (2 * L - x) / (6 * EI * L);
        EXPECT_NEAR(d.FlechaDeformada[k], 1000 * w, 0.01) << "span 2, point " << k - 100;
    }
}

}  // namespace
}  // namespace zirta::beams
