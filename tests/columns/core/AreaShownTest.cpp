// The area every design of the columns folder shows: never below the area its forces require by the
// converged equilibrium of its section. The worked rows where the procedures' own digits fell short,
// seeded sweeps of the oblique section and of both ties against that equilibrium, and the bars of
// the column design covering the area shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "columns/SecaoAParte.h"
#include "columns/SweepSupport.h"
#include "columns/core/AreaMostrada.h"
#include "columns/core/CompressionBending.h"
#include "columns/core/ObliqueBending.h"
#include "columns/core/SectionCapacity.h"
#include "columns/core/TensionBending.h"

namespace zirta::columns {
namespace {

using varredura::Sorteio;

// An input of the oblique section or of a tie with its materials and partial factors.
template <class Input>
Input materiais(double fck, double fyk, double es, double gc, double gs, double gf)
{
    Input in;
    in.fck = fck;
    in.fyk = fyk;
    in.es = es;
    in.gammaC = gc;
    in.gammaS = gs;
    in.gammaF = gf;
    return in;
}

ObliqueInput obliqua(double fck, double fyk, double es, double gc, double gs, double gf, std::vector<double> xv,
                     std::vector<double> yv, std::vector<double> xb, std::vector<double> yb, double nk, double mxk,
                     double myk)
{
    auto in = materiais<ObliqueInput>(fck, fyk, es, gc, gs, gf);
    in.nv = static_cast<double>(xv.size());
    in.nb = static_cast<double>(xb.size());
    in.vertexGridRows = static_cast<int>(xv.size()) + 1;
    in.barGridRows = static_cast<int>(xb.size()) + 1;
    in.xv = std::move(xv);
    in.yv = std::move(yv);
    in.xb = std::move(xb);
    in.yb = std::move(yb);
    in.nk = nk;
    in.mxk = mxk;
    in.myk = myk;
    return in;
}

TieInput tirante(double fck, double fyk, double es, double gc, double gs, double gf, double b, double h, double d,
                 double dp, double mk, double nk)
{
    auto in = materiais<TieInput>(fck, fyk, es, gc, gs, gf);
    in.b = b;
    in.h = h;
    in.d = d;
    in.dPrime = dp;
    in.mk = mk;
    in.nk = nk;
    return in;
}

AsymmetricTieInput assimetrico(const TieInput& t, const char* criterio = "CEB/90", double beta = 1)
{
    AsymmetricTieInput in;
    static_cast<TieInput&>(in) = t;
    in.criterio = criterio;
    in.beta = beta;
    return in;
}

// Whether a symmetric tie with `as` per face carries its forces by the converged equilibrium.
bool tiranteCarrega(const TieInput& in, const TieDesignValues& v, double as)
{
    const double omega = as * v.fyd / (in.b * in.d * v.sigmaCd);
    return equilibrioTirante(v.delta, v.nu, v.mu, omega, omega, v.fyd, v.es, v.block).carrega;
}

// ---- The worked rows ---------------------------------------------------------------------------

struct Linha {
    const char* janela;
    double (*mostrada)();   // the area the window writes
    double (*propria)();    // the procedure's own area, to the last bit
    double esperada;        // cm2
};

ObliqueInput retanguloAlto()
{
    return obliqua(27, 500, 200, 1.4, 1.15, 1.2, {0, 22.9, 22.9, 0}, {0, 0, 101.3, 101.3},
                   {3, 19.9, 19.9, 19.9, 3, 3}, {3, 3, 50.65, 98.3, 98.3, 50.65}, 2421.3, 41.58, 182.07);
}
ObliqueInput retanguloComprimido()
{
    return obliqua(25, 500, 210, 1.4, 1.15, 1.4, {0, 20, 20, 0}, {0, 0, 50, 50}, {4, 16, 16, 16, 4, 4},
                   {4, 4, 25, 46, 46, 25}, 1110.53, 0, 0);
}
AsymmetricTieInput tiranteAssimetrico()
{
    return assimetrico(tirante(53, 600, 210, 1.28, 1.01, 1.43, 29, 42.4, 36.9, 5.5, 17.9, 125.1));
}
TieInput tiranteSimetrico(double mk) { return tirante(77, 600, 210, 1.34, 1.24, 1.19, 91, 141.2, 134.1, 4, mk, 1); }
SymmetricTieResult simetrico(double mk) { return std::get<SymmetricTieResult>(designSymmetricTie(tiranteSimetrico(mk))); }
// The area of each face of the symmetric tie's root, before the minimum.
double raizSimetrica(double mk)
{
    const SymmetricTieResult r = simetrico(mk);
    const TieInput in = tiranteSimetrico(mk);
    return r.ratio.omega * in.b * in.d * r.values.sigmaCd / r.values.fyd;
}

// No area carries (the threshold of a row where nothing up to the ceiling does).
constexpr double kNenhuma = std::numeric_limits<double>::infinity();

// The search for the least carrying cent ends on every range a section can give, up to areas whose
// neighbouring doubles lie far more than a cent apart (a section of 1E+150 cm read from a file), with
// the least area that carries or, where no double stands between, the next one above; and with none
// where nothing up to the ceiling carries, there too. Each costs no more trials than the doublings
// and halvings of its range, some twice the binary digits of its count of cents (a search that
// tried the ceiling again and again would cost a thousand).
TEST(AreaShownTest, TheLeastCarryingCentIsFoundAcrossTheWholeRangeOfAreas)
{
    struct Caso {
        double desde, ate, limiar;
    };
    const Caso casos[] = {
        {0, 100, 3.004},            // worked scale: the cent above the threshold
        {1.73, 1e300, 1.932},
        {1e13, 1e15, 5.5e13 + 0.004},
        {1e14, 1e16, 3e15},          // past 2^53 cents
        {1.44e15, 6.4e150, 3.3e150}, // the finding's section of 1E+150 cm
        {1e-3, 1e300, 1e299},
        {0, 100, 100.001},           // the ceiling itself does not carry
        {1e14, 1e16, kNenhuma},      // nothing carries, past 2^53 cents
        {1e-3, 1e300, kNenhuma},
        {2.5, 2.5, kNenhuma},        // a range of one cent
    };
    for (const Caso& c : casos) {
        int tentativas = 0;
        const auto achada = menorCentavoQueCarrega(c.desde, c.ate, [&](double a) {
            if (++tentativas > 2200)
                throw std::runtime_error("the search for the least carrying cent does not end");
            return a >= c.limiar;
        });
        const double centavos = std::ceil(100 * c.ate) - std::ceil(100 * c.desde);
        EXPECT_LE(tentativas, 2 * std::ceil(std::log2(centavos + 1)) + 3) << c.desde << " to " << c.ate;
        if (c.limiar > c.ate) {
            EXPECT_FALSE(achada.has_value()) << c.desde << " to " << c.ate << " shows " << achada.value_or(0);
            continue;
        }
        ASSERT_TRUE(achada.has_value()) << c.limiar;
        EXPECT_GE(*achada, c.limiar) << c.limiar;
        const double anterior = std::nextafter(*achada * 100, 0.0) / 100;
        EXPECT_TRUE(*achada - 0.01 < c.limiar || anterior < c.limiar) << c.limiar << " shows " << *achada;
    }
}

// The column sections try the hundred cents from the least carrying area up, one by one: a window of
// carrying areas narrower than a cent is met where it holds a cent, and where none of the hundred
// carries there is no area to show (the design refuses).
TEST(AreaShownTest, TheColumnSectionsTryTheHundredCentsAboveTheLeastCarryingArea)
{
    struct Caso {
        double de, ate;  // cm2: the areas that carry
        double mostrada; // < 0: none
    };
    const Caso casos[] = {
        {12.341, kNenhuma, 12.35},   // the first cent
        {12.70, kNenhuma, 12.70},
        {13.34, kNenhuma, 13.34},    // the hundredth
        {13.35, kNenhuma, -1},       // beyond the hundredth
        {12.355, 12.365, 12.36},     // a window narrower than a cent, holding one
        {12.3412, 12.3499, -1},      // a window between two cents
    };
    for (const Caso& c : casos) {
        const auto achada = menorDosCentavosSeguintes(12.341, 100, [&](double a) { return a >= c.de && a <= c.ate; });
        if (c.mostrada < 0) {
            EXPECT_FALSE(achada.has_value()) << c.de << " to " << c.ate << " shows " << achada.value_or(0);
        } else {
            ASSERT_TRUE(achada.has_value()) << c.de << " to " << c.ate;
            EXPECT_EQ(*achada, c.mostrada) << c.de << " to " << c.ate;
        }
    }
}

// A column design whose carrying areas form a window narrower than a cent, between two cents: b 20,
// h 20, d' 0.8 (Form12), a far layer of 500 bars and two of 2 (the far face far heavier than the
// rest, as in the sweep of unequal layers), Nk 346 near the concrete's own force and Mk 0.2018844
// just below the peak of the moment of failure M+(Nd), which rises with the steel and falls again.
// The least ratio that carries gives 2.4235 cm2 and the carrying areas end before 2.43; none of the
// hundred cents from 2.43 up carries, so no area the window can write carries the forces: the design
// ends with the 8 % message and shows no area, bars or ratio. The section worked out apart
// (columns/SecaoAParte.h) finds each of those cents, and the cent below, short of Md or beyond it
// turned the other way.
TEST(AreaShownTest, AColumnDesignWhoseCarryingAreasLieBetweenTwoCentsShowsNoArea)
{
    CompressionBendingInput in;
    in.fck = 20;
    in.fyk = 500;
    in.es = 210;
    in.b = 20;
    in.h = 20;
    in.dPrime = 0.8;
    in.n = 3;
    in.gridRows = 4;
    in.layerBars = {500, 2, 2};
    in.nk = 346;
    in.mk = 0.2018844;
    EstadoSecao e;
    ASSERT_FALSE(checkCompressionBending(ColumnWindow::Form12, in, e).blocked());
    const DesignResult r = dimensionaPilar(ColumnWindow::Form12, in, e);
    // The least area that carries, by the design's own converged search: between 2.42 and 2.43.
    const std::optional<double> menor = menorRazaoQueResiste(e, Sentido::DosDoisLados, 0.08 * e.fyd / e.sigmaCd);
    ASSERT_TRUE(menor.has_value());
    const double menorArea = *menor * r.ac * e.sigmaCd / e.fyd;
    EXPECT_GT(menorArea, 2.42);
    EXPECT_LT(menorArea, 2.43);
    ASSERT_FALSE(r.messages.empty());
    EXPECT_EQ(r.messages.back().id, ColumnCheckId::RatioAbove8);
    EXPECT_FALSE(r.showAreas);
    EXPECT_FALSE(r.showBars);
    EXPECT_FALSE(r.showAsEf);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.asMostrada, 0);
    // Apart: M+ − Md and Md − M− (kNcm), the lesser of them below zero at every cent from 2.42 to the
    // hundredth above 2.43.
    for (int centavo = 242; centavo <= 342; ++centavo) {
        CompressionBendingInput k = in;
        k.as = centavo / 100.0;
        aparte::Secao secao(ColumnShape::Rectangle, k);
        const double mais = secao.momentoRuina(r.nd) - r.md;
        std::reverse(secao.camadas.begin(), secao.camadas.end());
        const double menos = r.md + secao.momentoRuina(r.nd);
        EXPECT_LT(std::min(mais, menos), 0) << k.as << " cm2 carries";
    }
}

TEST(AreaShownTest, TheWorkedRowsShowTheLeastCentThatCarries)
{
    const Linha linhas[] = {
        // 1.73 carries 222.22 kNm of Md 224.11: the least area that carries is 1.932.
        {"Form16 oblique", [] { return dimensionaFlexaoObliqua(retanguloAlto()).asMostrada; },
         [] { return dimensionaFlexaoObliqua(retanguloAlto()).asCalculada; }, 1.94},
        // 3 keeps Nd 1554.74 kN beyond the bound of 1554.57: As0 = 3.00406.
        {"Form16 pure compression", [] { return dimensionaFlexaoObliqua(retanguloComprimido()).asMostrada; },
         [] { return dimensionaFlexaoObliqua(retanguloComprimido()).asCalculada; }, 3.01},
        // A's = 0.13344 by the closed form.
        {"Form18 A's", [] { return std::get<AsymmetricTieResult>(designAsymmetricTie(tiranteAssimetrico())).asLinhaMostrada; },
         [] { return std::get<AsymmetricTieResult>(designAsymmetricTie(tiranteAssimetrico())).asLinhaCalculada; },
         0.14},
        // The stop rule's root lies in total tension, the converged neutral axis inside the section:
        // the minimum of each face, 32.91, and not the root's 0.03.
        {"Form19 Mk 1", [] { return simetrico(1).asMostrada; }, [] { return raizSimetrica(1); }, 32.91},
        // Around it the area follows the converged neutral axis: Mk 0.5 wholly in tension, Mk 2 not.
        {"Form19 Mk 0.5", [] { return simetrico(0.5).asMostrada; }, [] { return raizSimetrica(0.5); }, 31.68},
        {"Form19 Mk 2", [] { return simetrico(2).asMostrada; }, [] { return raizSimetrica(2); }, 32.91},
    };
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.janela);
        EXPECT_EQ(l.mostrada(), l.esperada);
        // The procedure's digits as written fall short of it.
        EXPECT_LT(areaEscrita(l.propria()), l.esperada);
    }
    // The converged branch of the symmetric rows.
    EXPECT_TRUE(simetrico(0.5).convergida.tracaoTotal());
    EXPECT_FALSE(simetrico(1).convergida.tracaoTotal());
    EXPECT_TRUE(simetrico(1).ratio.tracaoTotal);  // the stop rule's root
    EXPECT_FALSE(simetrico(2).convergida.tracaoTotal());
    // The oblique section as shown carries, a cent less does not.
    ObliqueResult r = dimensionaFlexaoObliqua(retanguloAlto());
    EXPECT_TRUE(resisteObliqua(r.secao, 1.94));
    EXPECT_FALSE(resisteObliqua(r.secao, 1.93));
    EXPECT_NEAR(momentoResistenteConvergido(r.secao, 1.73) / 100, 222.22, 0.01);
}

// ---- Sweeps against the converged equilibrium -------------------------------------------------

// Sizes from a few centimetres to tens of metres, log-uniform.
double logUniforme(Sorteio& s, double a, double b) { return std::exp(s.real(std::log(a), std::log(b))); }

// A doubly symmetric polygon (a rectangle, or a regular polygon of 4k vertices) and a ring of bars
// symmetric about both axes.
ObliqueInput secaoObliqua(Sorteio& s)
{
    const double pi = 3.141592653589793;
    const bool extremo = s.inteiro(0, 4) == 0;
    const double b = std::round(10 * (extremo ? logUniforme(s, 14, 3000) : s.real(14, 120))) / 10;
    const double h = std::round(10 * (extremo ? logUniforme(s, 14, 3000) : s.real(14, 200))) / 10;
    const double c = std::min({4.0, b / 4, h / 4});
    std::vector<double> xv, yv, xb, yb;
    if (s.inteiro(0, 2) > 0) {
        xv = {0, b, b, 0};
        yv = {0, 0, h, h};
        const int porLado = s.inteiro(0, 2);  // bars between the corners of each long side
        xb = {c, b - c, b - c, c};
        yb = {c, c, h - c, h - c};
        for (int k = 1; k <= porLado; ++k) {
            const double y = c + (h - 2 * c) * k / (porLado + 1);
            xb.insert(xb.end(), {c, b - c});
            yb.insert(yb.end(), {y, y});
        }
    } else {
        const int n = 4 * s.inteiro(2, 12);
        const int m = 2 * s.inteiro(2, 10);
        for (int i = 0; i < n; ++i) {
            xv.push_back(b / 2 + b / 2 * std::cos(2 * pi * i / n));
            yv.push_back(h / 2 + h / 2 * std::sin(2 * pi * i / n));
        }
        const double f = 1 - 2 * c / std::min(b, h);
        for (int j = 0; j < m; ++j) {
            xb.push_back(b / 2 + f * b / 2 * std::cos(2 * pi * j / m));
            yb.push_back(h / 2 + f * h / 2 * std::sin(2 * pi * j / m));
        }
    }
    const double fck = 5 * s.inteiro(4, 18);
    const double fyk = s.inteiro(0, 1) ? 500 : 600;
    const double gf = s.inteiro(0, 1) ? 1.4 : 1.2;
    const double capacidade = 0.8 * fck / 10 / 1.4 * b * h;  // kN, of a rectangle's block
    const double nk = std::round(100 * s.real(0, 1.2) * capacidade / gf) / 100;
    const int forma = s.inteiro(0, 2);  // moment about one axis, the other, or both
    auto momento = [&] { return std::round(100 * logUniforme(s, 1e-3, 0.3) * capacidade * std::min(b, h) / 100 / gf) / 100; };
    const double mx = forma == 1 ? 0 : momento();
    const double my = forma == 0 ? 0 : momento();
    return obliqua(fck, fyk, s.inteiro(0, 1) ? 200 : 210, 1.4, 1.15, gf, xv, yv, xb, yb, nk, s.inteiro(0, 5) ? mx : 0,
                   my);
}

TEST(AreaShownTest, ObliqueAreasCarryTheirForcesByTheConvergedEquilibrium)
{
    Sorteio s(77);
    int mostradas = 0, acimaDaPropria = 0;
    for (int i = 0; i < 240; ++i) {
        const ObliqueInput in = secaoObliqua(s);
        const ObliqueResult r = dimensionaFlexaoObliqua(in);
        if (!r.showAs)
            continue;
        ++mostradas;
        SecaoObliqua secao = r.secao;
        const std::string caso = "case " + std::to_string(i) + ": Nk " + std::to_string(in.nk) + ", Mxk " +
                                 std::to_string(in.mxk) + ", Myk " + std::to_string(in.myk) + ", As " +
                                 std::to_string(r.asMostrada);
        EXPECT_TRUE(resisteObliqua(secao, r.asMostrada)) << caso << " does not carry";
        // Above the procedure's digits only by the least cent that carries.
        if (r.asMostrada != areaEscrita(r.asCalculada)) {
            ++acimaDaPropria;
            EXPECT_FALSE(resisteObliqua(secao, r.asMostrada - 0.01)) << caso << ": a cent less carries";
        }
    }
    std::printf("oblique designs shown %d, above the search's digits %d\n", mostradas, acimaDaPropria);
    EXPECT_GT(acimaDaPropria, 10);
}

TieInput tieSorteado(Sorteio& s)
{
    const bool extremo = s.inteiro(0, 4) == 0;
    const double b = std::round(10 * (extremo ? logUniforme(s, 5, 3000) : s.real(12, 100))) / 10;
    const double h = std::round(10 * (extremo ? logUniforme(s, 5, 3000) : s.real(20, 150))) / 10;
    const double dp = std::round(10 * s.real(0.02, 0.45) * h) / 10;
    const double d = std::round(10 * (h - s.real(0.02, 0.2) * h)) / 10;
    const double fck = s.inteiro(20, 90);
    const double fyk = s.inteiro(0, 1) ? 500 : 600;
    const double gf = s.real(1, 1.5);
    const double nk = std::round(100 * logUniforme(s, 0.01, extremo ? 1e6 : 3000)) / 100;
    const double mk = s.inteiro(0, 6) ? std::round(100 * logUniforme(s, 0.01, extremo ? 1e6 : 1000)) / 100 : 0;
    return tirante(fck, fyk, s.inteiro(0, 1) ? 200 : 210, s.real(1, 1.5), s.real(1, 1.2), gf, b, h, std::max(d, dp + 0.1),
                   dp, mk, nk);
}

TEST(AreaShownTest, SymmetricTieAreasCarryTheirForcesAndTheMinimumOfTheConvergedBranch)
{
    Sorteio s(79);
    int mostradas = 0, acimaDaPropria = 0, ramosTrocados = 0;
    for (int i = 0; i < 3000; ++i) {
        const TieInput in = tieSorteado(s);
        if (checkTieInputs(in).blocked())
            continue;
        const auto res = designSymmetricTie(in);
        if (!std::holds_alternative<SymmetricTieResult>(res))
            continue;
        const SymmetricTieResult& r = std::get<SymmetricTieResult>(res);
        ++mostradas;
        const std::string caso = "case " + std::to_string(i) + ": b " + std::to_string(in.b) + ", h " +
                                 std::to_string(in.h) + ", Mk " + std::to_string(in.mk) + ", Nk " +
                                 std::to_string(in.nk) + ", As " + std::to_string(r.asMostrada);
        EXPECT_TRUE(tiranteCarrega(in, r.values, r.asMostrada)) << caso << " does not carry";
        const double minimoDaFace = r.convergida.tracaoTotal() ? r.asMin / 2 : r.asMin;
        EXPECT_GE(r.asMostrada, areaEscrita(minimoDaFace)) << caso;
        if (r.ratio.tracaoTotal != r.convergida.tracaoTotal())
            ++ramosTrocados;
        const double propria = areaEscrita(r.ratio.omega * in.b * in.d * r.values.sigmaCd / r.values.fyd);
        if (r.asMostrada != propria && r.asMostrada != areaEscrita(minimoDaFace) && r.asMostrada < 1e10) {
            ++acimaDaPropria;
            EXPECT_FALSE(tiranteCarrega(in, r.values, r.asMostrada - 0.01)) << caso << ": a cent less carries";
        }
    }
    std::printf("symmetric ties shown %d, above the root's digits %d, branch of the root not the converged %d\n",
                mostradas, acimaDaPropria, ramosTrocados);
    EXPECT_GT(acimaDaPropria, 10);
}

TEST(AreaShownTest, AsymmetricTieAreasAreNeverBelowTheirClosedForms)
{
    Sorteio s(80);
    const char* criterios[] = {"CEB/90", "NBR-6118", "Balanceada"};
    int mostradas = 0, acima = 0, confrontadas = 0;
    for (int i = 0; i < 3000; ++i) {
        const TieInput t = tieSorteado(s);
        if (checkTieInputs(t).blocked())
            continue;
        const int c = s.inteiro(0, 2);
        const auto res = designAsymmetricTie(assimetrico(t, criterios[c], c == 2 ? 1 : 1 - 0.05 * s.inteiro(0, 5)));
        if (!std::holds_alternative<AsymmetricTieResult>(res))
            continue;
        const AsymmetricTieResult& r = std::get<AsymmetricTieResult>(res);
        ++mostradas;
        const double paraArea = t.b * t.d * r.values.sigmaCd / r.values.fyd;
        const std::string caso = "case " + std::to_string(i) + ": Mk " + std::to_string(t.mk) + ", Nk " +
                                 std::to_string(t.nk);
        // The closed forms are the section's equilibrium: the areas written never fall below them, nor
        // below the minimum as written; above both only by the cent that reaches the first.
        for (auto [mostrada, forcas, calculada] :
             {std::tuple{r.asMostrada, r.ratios.omega * paraArea, r.asCalculada},
              std::tuple{r.asLinhaMostrada, r.ratios.omegaPrime * paraArea, r.asLinhaCalculada}}) {
            EXPECT_GE(mostrada, forcas) << caso;
            EXPECT_GE(mostrada, areaEscrita(calculada)) << caso;
            if (mostrada != areaEscrita(calculada)) {
                ++acima;
                EXPECT_LT(mostrada - 0.01, forcas) << caso;
            }
        }
        // The pair written carries the forces by the strains of the section, which are the closed
        // forms' own at every fck (each layer at the stress of its strain, the concrete at the class's
        // eps_cu) while the yield strain is below 10 per mil.
        const TieDesignValues& v = r.values;
        if (v.fyd / v.es < 0.01 && r.asMostrada < 1e10) {
            ++confrontadas;
            EXPECT_TRUE(equilibrioTirante(v.delta, v.nu, v.mu, r.asMostrada / paraArea, r.asLinhaMostrada / paraArea,
                                          v.fyd, v.es, v.block)
                            .carrega)
                << caso << ": As " << r.asMostrada << ", A's " << r.asLinhaMostrada;
        }
    }
    std::printf("asymmetric ties shown %d, areas above their written digits %d, pairs by the strains %d\n",
                mostradas, acima, confrontadas);
    EXPECT_GT(acima, 10);
}

// ---- The bars of the column design cover the area shown ----------------------------------------

TEST(AreaShownTest, TheColumnDesignsBarsCoverTheAreaShown)
{
    // A circle of 6 bars whose design ratio gives 18.847 cm2, just below six 20 mm bars (18.8495),
    // written 18.85: the bars are of 25 mm.
    CompressionBendingInput in;
    in.fck = 25;
    in.fyk = 500;
    in.es = 210;
    in.h = 40;
    in.dPrime = 4;
    in.n = 6;
    in.mk = 50;
    EstadoSecao e;
    auto areaDaRazao = [&](double nk) {
        in.nk = nk;
        const DesignResult r = dimensionaPilar(ColumnWindow::Form14, in, e);
        return r.omega * r.ac * e.sigmaCd / e.fyd;
    };
    double baixo = 100, alto = 3000;
    for (int k = 0; k < 80; ++k) {
        const double meio = 0.5 * (baixo + alto);
        (areaDaRazao(meio) < 18.847 ? baixo : alto) = meio;
    }
    areaDaRazao(alto);
    const DesignResult r = dimensionaPilar(ColumnWindow::Form14, in, e);
    const double vinteMm = 6 * kPiBar * 2 * 2 / 4;
    ASSERT_LT(r.omega * r.ac * e.sigmaCd / e.fyd, vinteMm);
    ASSERT_GT(r.asMostrada, vinteMm);
    ASSERT_TRUE(r.showAsEf);
    EXPECT_EQ(r.diameter, 25);
    EXPECT_GE(r.asEf, r.asMostrada);
}

} // namespace
} // namespace zirta::columns
