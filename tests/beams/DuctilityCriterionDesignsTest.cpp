// Every design that takes the ductility criterion, its areas as shown typed into the check of its
// section: the beam check's equilibrium (rectangle, and the T section's) for the beam, torsion and
// solid-slab designs, the tie's own equilibrium for the asymmetric tie. With the balanced criterion
// above C50 the limit depth keeps 3.5 per mil while the concrete's eps_cu is lower, so the tension
// steel may not yield there: the areas must still carry Md (and Nd).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "beams/SectionCheckSweep.h"
#include "beams/core/SectionCheck.h"
#include "beams/core/SectionDesign.h"
#include "beams/core/Torsion.h"
#include "columns/core/TensionBending.h"
#include "shared/DisplayRounding.h"
#include "slabs/core/SolidSlabDesign.h"

namespace zirta {
namespace {

using beams::sweep::Checked;
using beams::sweep::form11;
using beams::sweep::form9;
using beams::sweep::kCriterios;
using beams::sweep::mostrada;
using Material = beams::sweep::CheckMaterial;

// The moment the display rounding may take away: each area's rounding at fyd with the lever d (kNm).
double roundingShare(double as, double asPrime, double fyd, double d) {
  return (std::abs(mostrada(as) - as) + std::abs(mostrada(asPrime) - asPrime)) * fyd * d / 100;
}

// The draws of the design sweeps.
class DesignDraw : public beams::sweep::Dice {
 public:
  using Dice::Dice;
  // A moment over the limit moment: every other pair of cases from a tenth of it to compression
  // steel, the others about the limit, where the balanced depth above C50 leaves the steel elastic.
  double factor(int k) { return (k / 2) % 2 == 0 ? real(0.1, 1.4) : real(0.85, 1.25); }
  // Half the cases up to C50, half above (up to fckMax).
  Material material(int k, int fckMax = 90) {
    Material m;
    m.fck = k % 2 == 0 ? integer(20, 50) : integer(51, fckMax);
    m.fyk = integer(0, 1) == 0 ? 500 : 600;
    m.es = integer(0, 1) == 0 ? 200 : 210;
    m.gammaC = integer(0, 1) == 0 ? 1.4 : 1.3;
    m.gammaS = integer(0, 1) == 0 ? 1.15 : 1.1;
    return m;
  }
};

constexpr int kDesignCases = 3000;

// xi_lim of the criterion and lambda of the class, for drawing moments about the limit.
struct Limit {
  double xi = 0, lambda = 0;
  double muRect() const { return lambda * xi * (1 - 0.5 * lambda * xi); }
};
Limit limit(const char* criterio, const Material& m) {
  const double fyd = m.fyk / 10 / m.gammaS;
  return {*shared::LimiteDuctilidade(criterio, 1, m.fck, fyd, m.es * 100), shared::ParametrosBloco(m.fck).lambda};
}
double sigmaCdOf(const Material& m) { return shared::ParametrosBloco(m.fck).alphaC * m.fck / 10 / m.gammaC; }

// How many designs of each criterion, up to C50 and above, were checked; with the balanced criterion
// above C50, how many had their tension steel below fyd (with and without compression steel).
struct DesignTally {
  std::map<std::pair<std::string, bool>, int> checked;
  int elasticSimple = 0;
  int elasticDouble = 0;
  void count(const std::string& criterio, double fck, double sigmaS, double fyd, bool duplo) {
    ++checked[{criterio, fck > 50}];
    // CEB/90 and NBR-6118 (xlim/d at most 0.45) and the balanced limit up to C50 leave CA-50 and
    // CA-60 yielding: their designs keep fyd to the bit.
    if (criterio != "Balanceada" || fck <= 50) {
      EXPECT_EQ(sigmaS, fyd) << criterio << " fck " << fck;
    }
    if (sigmaS < fyd) ++(duplo ? elasticDouble : elasticSimple);
  }
  void expectCovered(int least) const {
    std::printf("checked:");
    for (const auto& [key, n] : checked) std::printf(" %s%s %d", key.first.c_str(), key.second ? ">C50" : "", n);
    std::printf("; tension steel below fyd: simple %d, with compression steel %d\n", elasticSimple, elasticDouble);
    for (const char* c : kCriterios)
      for (bool above : {false, true}) {
        const auto it = checked.find({c, above});
        EXPECT_GE(it == checked.end() ? 0 : it->second, least) << c << (above ? " above" : " up to") << " C50";
      }
    EXPECT_GE(elasticSimple, 5);
    EXPECT_GE(elasticDouble, 5);
  }
};

TEST(DuctilityCriterionDesigns, RectangularBeamAreasCarryMdInTheCheckWindow) {
  DesignDraw s(8201);
  DesignTally tally;
  for (int k = 0; k < kDesignCases; ++k) {
    beams::RectangularDesignInput in;
    const Material m = s.material(k);
    in.fck = m.fck, in.fyk = m.fyk, in.es = m.es, in.gammaC = m.gammaC, in.gammaS = m.gammaS;
    in.gammaF = 1.4;
    in.b = s.integer(12, 40);
    in.h = s.integer(30, 90);
    in.dPrime = s.tenth(3, 6);
    in.d = in.h - s.tenth(3, 6);
    in.criterio = kCriterios[k % 3];
    in.classe = 1;
    // From a tenth of the limit moment to compression steel.
    const double mu = s.factor(k) * limit(kCriterios[k % 3], m).muRect();
    in.mk = mu * in.b * in.d * in.d * sigmaCdOf(m) / in.gammaF / 100;
    const auto r = beams::designRectangularSection(in);
    if (!r.ok()) continue;  // R1, R2 or more than 4 % of steel
    const double fyd = r->values.fyd;
    const double md = r->values.md / 100;
    const auto& st = r->steel;
    const Checked c = form9(m, in.b, {{mostrada(st.as), in.d}, {mostrada(st.asPrime), in.dPrime}});
    EXPECT_GE(c.md, md - roundingShare(st.as, st.asPrime, fyd, in.d) - c.share)
        << k << " " << in.criterio << " fck " << in.fck << " As " << st.as << " A's " << st.asPrime;
    if (st.as == r->design.as) {
      // Not raised to the minimum: the design's own areas are the section's equilibrium under Md.
      const Checked exact = form9(m, in.b, {{st.as, in.d}, {st.asPrime, in.dPrime}});
      EXPECT_NEAR(exact.md, md, exact.share + 1e-9 * md) << k << " " << in.criterio << " fck " << in.fck;
    }
    tally.count(in.criterio, in.fck, r->design.sigmaS, fyd, r->design.doubleReinforced);
  }
  tally.expectCovered(100);
}

TEST(DuctilityCriterionDesigns, TSectionAreasCarryMdInTheCheckWindow) {
  DesignDraw s(8202);
  DesignTally tally;
  for (int k = 0; k < kDesignCases; ++k) {
    beams::TSectionDesignInput in;
    // Up to C70: a T with compression steel in the web above it needs more than 4 % of steel.
    const Material m = s.material(k, 70);
    in.fck = m.fck, in.fyk = m.fyk, in.es = m.es, in.gammaC = m.gammaC, in.gammaS = m.gammaS;
    in.gammaF = 1.4;
    in.bw = s.integer(12, 30);
    in.bf = in.bw + s.integer(10, 100);
    in.hf = s.integer(6, 15);
    in.h = in.hf + s.integer(20, 80);
    in.dPrime = s.tenth(3, 6);
    in.d = in.h - s.tenth(3, 6);
    in.criterio = kCriterios[k % 3];
    in.classe = 1;
    // From a block in the flange to compression steel in the web: about the limit moment of the T.
    const Limit lim = limit(kCriterios[k % 3], m);
    const double betaF = in.hf / in.d;
    const double block = lim.lambda * lim.xi;
    const double muLim = block <= betaF ? lim.muRect()
                                        : betaF * (1 - 0.5 * betaF) +
                                              in.bw / in.bf * (block - betaF) * (1 - 0.5 * (block + betaF));
    in.mk = s.factor(k) * muLim * in.bf * in.d * in.d * sigmaCdOf(m) / in.gammaF / 100;
    const auto r = beams::designTSection(in);
    if (!r.ok()) continue;
    const double fyd = r->values.fyd;
    const double md = r->values.md / 100;
    const auto& st = r->steel;
    const Checked c =
        form11(m, in.bf, in.hf, in.bw, {{mostrada(st.as), in.d}, {mostrada(st.asPrime), in.dPrime}});
    EXPECT_GE(c.md, md - roundingShare(st.as, st.asPrime, fyd, in.d) - c.share)
        << k << " " << in.criterio << " fck " << in.fck << " As " << st.as << " A's " << st.asPrime;
    if (st.as == r->design.as) {
      const Checked exact = form11(m, in.bf, in.hf, in.bw, {{st.as, in.d}, {st.asPrime, in.dPrime}});
      EXPECT_NEAR(exact.md, md, exact.share + 1e-9 * md) << k << " " << in.criterio << " fck " << in.fck;
    }
    tally.count(in.criterio, in.fck, r->design.sigmaS, fyd, r->design.doubleReinforced);
  }
  tally.expectCovered(100);
}

TEST(DuctilityCriterionDesigns, TorsionBendingAreasCarryMdInTheCheckWindow) {
  DesignDraw s(8203);
  DesignTally tally;
  for (int k = 0; k < kDesignCases; ++k) {
    beams::TorsionInput in;
    const Material m = s.material(k);
    in.fck = m.fck, in.fyk = m.fyk, in.es = m.es, in.gammaC = m.gammaC, in.gammaS = m.gammaS;
    in.gammaF = 1.4;
    in.b = s.integer(15, 40);
    in.h = s.integer(30, 90);
    in.dPrime = s.tenth(3, 6);
    in.vk = 10;
    in.tk = 5;
    in.diameter = 8;
    in.criterio = kCriterios[k % 3];
    const double d = in.h - in.dPrime;
    in.mk = s.factor(k) * limit(kCriterios[k % 3], m).muRect() * in.b * d * d * sigmaCdOf(m) / in.gammaF / 100;
    const auto r = beams::CalculaArmaduraFlexao(in);
    if (!r.ok()) continue;
    const Checked c = form9(m, in.b, {{mostrada(r->as), d}, {mostrada(r->asPrime), in.dPrime}});
    EXPECT_GE(c.md, r->md / 100 - roundingShare(r->as, r->asPrime, r->fyd, d) - c.share)
        << k << " " << in.criterio << " fck " << in.fck << " As " << r->as << " A's " << r->asPrime;
    tally.count(in.criterio, in.fck, r->design.sigmaS, r->fyd, r->design.doubleReinforced);
  }
  tally.expectCovered(100);
}

TEST(DuctilityCriterionDesigns, SolidSlabAreaCarriesMdInTheCheckWindow) {
  DesignDraw s(8204);
  std::map<std::pair<std::string, bool>, int> checked;
  int elastic = 0;
  for (int k = 0; k < kDesignCases; ++k) {
    slabs::SolidSlabInput in;
    const Material m = s.material(k);
    in.fck = m.fck, in.fyk = m.fyk, in.es = m.es, in.gammaC = m.gammaC, in.gammaS = m.gammaS;
    in.gammaF = 1.4;
    in.phi = 8;
    in.h = s.integer(8, 30);
    in.d = in.h - 2 - in.phi / 10 - s.tenth(0, 1);  // class I cover, 2 cm
    in.criterio = kCriterios[k % 3];
    in.classe = 1;
    in.mk = std::min(s.factor(k), 1.0) * limit(kCriterios[k % 3], m).muRect() * slabs::kLarguraFaixa * in.d * in.d *
            sigmaCdOf(m) / in.gammaF / 100;
    const auto r = slabs::dimensionaLajeMacica(in);
    if (!r.asReached) continue;  // compression steel needed: the slab design stops
    const Checked c = form9(m, slabs::kLarguraFaixa, {{mostrada(r.as), in.d}});
    EXPECT_GE(c.md, r.md / 100 - roundingShare(r.as, 0, r.fyd, in.d) - c.share)
        << k << " " << in.criterio << " fck " << in.fck << " As " << r.as;
    ++checked[{in.criterio, in.fck > 50}];
    if (in.criterio != "Balanceada" || in.fck <= 50) {
      EXPECT_EQ(r.sigmaS, r.fyd) << in.criterio << " fck " << in.fck;
    }
    if (r.sigmaS < r.fyd) ++elastic;
  }
  for (const char* c : kCriterios)
    for (bool above : {false, true}) EXPECT_GE((checked[{c, above}]), 100) << c << above;
  EXPECT_GE(elastic, 5);
}

TEST(DuctilityCriterionDesigns, AsymmetricTieAreasCarryMdAndNdByTheSectionsEquilibrium) {
  DesignDraw s(8205);
  DesignTally tally;
  for (int k = 0; k < kDesignCases; ++k) {
    columns::AsymmetricTieInput in;
    const Material m = s.material(k);
    in.fck = m.fck, in.fyk = m.fyk, in.es = m.es, in.gammaC = m.gammaC, in.gammaS = m.gammaS;
    in.gammaF = 1.4;
    in.b = s.integer(15, 40);
    in.h = s.integer(25, 80);
    in.dPrime = s.tenth(3, 6);
    in.d = in.h - s.tenth(3, 6);
    in.criterio = kCriterios[k % 3];
    // nu up to 0.3; mu from below the small eccentricity (0.5 (1 - delta) nu) to compression steel.
    const double unit = in.b * in.d * sigmaCdOf(m) / in.gammaF;  // kN
    const double nu = s.real(0.0001, 0.3);
    const double e0 = 0.5 * (1 - in.dPrime / in.d) * nu;
    in.nk = nu * unit;
    in.mk = (s.real(0.5, 1) * e0 + s.factor(k) * limit(kCriterios[k % 3], m).muRect()) * unit * in.d / 100;
    const auto res = columns::designAsymmetricTie(in);
    if (!std::holds_alternative<columns::AsymmetricTieResult>(res)) continue;
    const auto& r = std::get<columns::AsymmetricTieResult>(res);
    const auto& v = r.values;
    const double toArea = in.b * in.d * v.sigmaCd / v.fyd;
    const auto e = columns::equilibrioTirante(v.delta, v.nu, v.mu, r.asMostrada / toArea,
                                              r.asLinhaMostrada / toArea, v.fyd, v.es, v.block);
    EXPECT_TRUE(e.carrega) << k << " " << in.criterio << " fck " << in.fck << " As " << r.asMostrada
                           << " A's " << r.asLinhaMostrada;
    tally.count(in.criterio, in.fck, r.ratios.sigmaS, v.fyd, r.ratios.omegaPrime > 0);
  }
  tally.expectCovered(100);
}

// ---- Three balanced designs of C70 and their check ---------------------------------------------

std::string texto(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

TEST(DuctilityCriterionDesigns, BalancedC70RowsCarryInTheCheckWindow) {
  {
    // The tie's window defaults (b 20, h 40, d 36, d' 4, Es 200, 1.4/1.15/1.4), fck 70, CA-60,
    // practically pure bending: at xlim/d 0.573 the tension steel is at 76 % of fyd. Counted at fyd,
    // 27.81 / 6.24 carried 396.54 of 420 kNm.
    columns::AsymmetricTieInput in;
    in.fck = 70, in.fyk = 600, in.es = 200, in.gammaC = 1.4, in.gammaS = 1.15, in.gammaF = 1.4;
    in.b = 20, in.h = 40, in.d = 36, in.dPrime = 4, in.mk = 300, in.nk = 0.01;
    in.criterio = "Balanceada";
    const auto r = std::get<columns::AsymmetricTieResult>(columns::designAsymmetricTie(in));
    EXPECT_EQ(texto(r.asMostrada), "36.64");
    EXPECT_EQ(texto(r.asLinhaMostrada), "6.24");
    const Checked c = form9({70, 600, 200, 1.4, 1.15}, 20, {{r.asMostrada, 36}, {r.asLinhaMostrada, 4}});
    EXPECT_GE(c.md, 420 - c.share);
  }
  // The rectangular design window: b 20, h 40, d 36, d' 4, Es 200, 1.4/1.15/1.4, fck 70, class 1,
  // Mk 250. Counted at fyd the areas (CA-60 23.61 / 1.13, CA-50 29 / 0) carried 328.87 and 332.29 of
  // 350 kNm; at the stress of their strain they need more than 4 % of b h: refused with R3.
  struct Row {
    double fyk;
    const char* as;
    const char* asPrime;
  };
  for (const Row& row : {Row{600, "31.11", "1.13"}, Row{500, "37.19", "0.00"}}) {
    beams::RectangularDesignInput in;
    in.fck = 70, in.fyk = row.fyk, in.mk = 250, in.criterio = "Balanceada", in.classe = 1;
    const auto refused = beams::designRectangularSection(in);
    ASSERT_FALSE(refused.ok()) << row.fyk;
    EXPECT_EQ(refused.refusal().id, beams::CheckId::R3) << row.fyk;
    // The areas the section needs, as the design finds them before the 4 % limit.
    const auto block = shared::ParametrosBloco(70);
    const double fyd = row.fyk / 10 / 1.15;
    const auto r = beams::DimensionaRetangular(1.4 * 250 * 100, 20, 36, 4, block.alphaC * 7 / 1.4, fyd, 20000,
                                               block.lambda, block.epsCu, shared::limiteBalanceado(fyd, 20000));
    ASSERT_TRUE(r.ok()) << row.fyk;
    EXPECT_EQ(texto(mostrada(r->as)), row.as) << row.fyk;
    EXPECT_EQ(texto(mostrada(r->asPrime)), row.asPrime) << row.fyk;
    EXPECT_GT(mostrada(r->as) + mostrada(r->asPrime), 0.04 * 20 * 40) << row.fyk;
    const Checked c = form9({70, row.fyk, 200, 1.4, 1.15}, 20, {{mostrada(r->as), 36}, {mostrada(r->asPrime), 4}});
    EXPECT_GE(c.md, 350 - roundingShare(r->as, r->asPrime, fyd, 36) - c.share) << row.fyk;
  }
}

}  // namespace
}  // namespace zirta
