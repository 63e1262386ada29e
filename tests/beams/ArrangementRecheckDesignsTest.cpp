// Arrangements of designed sections, through the cores of both arrangement windows: the design of
// Form7 / Form10 (every ductility criterion, partial coefficients the design windows take, fck 20 to
// 90), its areas as shown handed over, bars chosen as a user chooses them, the preliminary solution,
// the layers, the corrected d and d' and the re-check. Where the re-check says nothing, the bars must
// carry Md = gamma_f Mk in the check windows' cores (Form9, Form11) with the two faces as two layers at
// the corrected d and d', typed as shown, and the design's materials and coefficients. A user who is
// sent back designs again with the corrected d and d' and arranges the same choices again.
//
// The fixed re-check (gamma 1.4 / 1.15 / 1.4, the 0.85 / 0.8 / 3.5 per mil block, the steel at fyd)
// is kept below as an independent closed form: with those coefficients and fck up to 50 every answer
// of the re-check is the same, and elsewhere it passed bars that carry less than Md.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "beams/SectionCheckSweep.h"
#include "beams/core/BarArrangement.h"
#include "beams/core/SectionCheck.h"
#include "beams/core/SectionDesign.h"
#include "shared/DesignRules.h"
#include "shared/DisplayRounding.h"
#include "shared/SteelStress.h"

namespace zirta {
namespace {

using beams::VerificacaoCorrigida;

// The materials and partial coefficients drawn for a design window (MPa, GPa); the defaults are those
// of its boxes.
struct DesignWindowValues {
  double fck = 20;
  double fyk = 500;
  double es = 200;
  double gammaC = 1.4;
  double gammaS = 1.15;
  double gammaF = 1.4;
};

using beams::sweep::Checked;
using beams::sweep::kCriterios;
using beams::sweep::mostrada;

bool fixedCoefficients(const DesignWindowValues& v) {
  return v.gammaC == 1.4 && v.gammaS == 1.15 && v.gammaF == 1.4;
}

// ---- The re-check with fixed values, as a closed form ------------------------------------------

struct FixedRecheck {
  bool ok = false;
  bool doubleReinforced = false;
  double asReq = 0, asPrimeReq = 0;
};

struct FixedValues {
  double fyd, es, sigmaCd, md, xiLim;
};
FixedValues fixedValues(const DesignWindowValues& v, double mk) {
  const double fyd = v.fyk / 10 / 1.15;
  const double es = v.es * 100;
  return {fyd, es, 0.85 * v.fck / 10 / 1.4, 1.4 * 100 * std::abs(mk), 0.0035 / (0.0035 + fyd / es)};
}

FixedRecheck fixedRecheckRect(const DesignWindowValues& v, double b, double mk, double d, double dp,
                              double asProv, double asPrimeProv) {
  const FixedValues f = fixedValues(v, mk);
  FixedRecheck r;
  const double muLim = 0.8 * f.xiLim * (1 - 0.4 * f.xiLim);
  const double mu = f.md / (b * d * d * f.sigmaCd);
  if (mu <= muLim) {
    r.asReq = 0.8 * 1.25 * (1 - std::sqrt(1 - 2 * mu)) * b * d * f.sigmaCd / f.fyd;
  } else {
    r.doubleReinforced = true;
    const double delta = dp / d;
    if (delta >= f.xiLim) return r;
    const double sp = shared::tensaoAco(f.es, 0.0035 * (f.xiLim - delta) / f.xiLim, f.fyd);
    r.asPrimeReq = (mu - muLim) * b * d * f.sigmaCd / ((1 - delta) * sp);
    r.asReq = ((mu - muLim) / (1 - delta) + 0.8 * f.xiLim) * b * d * f.sigmaCd / f.fyd;
  }
  r.ok = asProv >= r.asReq && asPrimeProv >= r.asPrimeReq;
  return r;
}

FixedRecheck fixedRecheckT(const DesignWindowValues& v, double bf, double hf, double bw, double mk, double d,
                           double dp, double asProv, double asPrimeProv) {
  const FixedValues f = fixedValues(v, mk);
  FixedRecheck r;
  const double mu = f.md / (bf * d * d * f.sigmaCd);
  const double bt = hf / d, k = bw / bf;
  const double omegaLim = (0.8 * f.xiLim - bt) * k + bt;
  const double muLim = bt * (1 - 0.5 * bt) + (1 - 0.4 * f.xiLim - 0.5 * bt) * (0.8 * f.xiLim - bt) * k;
  double omega = 0, omegaPrime = 0;
  if (mu <= muLim) {
    const double muF = bt * (1 - 0.5 * bt);
    omega = mu <= muF ? 1 - std::sqrt(1 - 2 * mu)
                      : (1 - std::sqrt(1 - 2 * ((mu - muF) / k + muF))) * k + (1 - k) * bt;
  } else {
    r.doubleReinforced = true;
    const double delta = dp / d;
    if (delta >= f.xiLim) return r;
    const double sp = shared::tensaoAco(f.es, 0.0035 * (f.xiLim - delta) / f.xiLim, f.fyd);
    omegaPrime = (mu - muLim) * f.fyd / ((1 - delta) * sp);
    omega = (mu - muLim) / (1 - delta) + omegaLim;
  }
  r.asReq = omega * bf * d * f.sigmaCd / f.fyd;
  r.asPrimeReq = omegaPrime * bf * d * f.sigmaCd / f.fyd;
  r.ok = asProv >= r.asReq && asPrimeProv >= r.asPrimeReq;
  return r;
}

// ---- The check windows' cores --------------------------------------------------------------------

// The two faces as two layers at the corrected d and d', typed into the check windows with the
// design's materials and coefficients.
beams::sweep::CheckMaterial checkMaterial(const DesignWindowValues& v) {
  return {v.fck, v.fyk, v.es, v.gammaC, v.gammaS};
}

Checked form9(const DesignWindowValues& v, double b, double as, double d, double asPrime, double dp) {
  return beams::sweep::form9(checkMaterial(v), b, {{as, d}, {asPrime, dp}});
}

Checked form11(const DesignWindowValues& v, double bf, double hf, double bw, double as, double d, double asPrime,
               double dp) {
  return beams::sweep::form11(checkMaterial(v), bf, hf, bw, {{as, d}, {asPrime, dp}});
}

// What typing the areas, d and d' as shown may take from the moment (kNm): each change at fyd, the
// areas' with the lever d.
double roundingShare(const DesignWindowValues& v, double as, double d, double asPrime, double dp) {
  const double fyd = v.fyk / 10 / v.gammaS;
  return ((std::abs(mostrada(as) - as) + std::abs(mostrada(asPrime) - asPrime)) * d +
          as * std::abs(mostrada(d) - d) + asPrime * std::abs(mostrada(dp) - dp)) *
         fyd / 100;
}

// ---- The draw -------------------------------------------------------------------------------------

// The draws of the arrangement sweeps.
class ArrangementDraw : public beams::sweep::Dice {
 public:
  using Dice::Dice;
  // A coefficient as typed into its box (four characters): a usual value or one of two decimals.
  template <std::size_t N>
  double gamma(const std::array<double, N>& usual, double most) {
    return integer(0, 2) > 0 ? pick(usual) : std::round(100 * real(1, most)) / 100;
  }
  // Every fourth case with the boxes' coefficients, the others with coefficients the windows take.
  DesignWindowValues values(int k) {
    DesignWindowValues v;
    v.fck = (k / 4) % 2 == 0 ? integer(20, 50) : integer(51, 90);
    v.fyk = integer(0, 1) == 0 ? 500 : 600;
    v.es = integer(0, 1) == 0 ? 200 : 210;
    if (k % 4 != 0) {
      v.gammaC = gamma(std::array{1.0, 1.2, 1.3, 1.4, 1.5, 1.6, 1.8, 2.0}, 2.2);
      v.gammaS = gamma(std::array{1.0, 1.1, 1.15, 1.2, 1.3, 1.5}, 1.8);
      v.gammaF = gamma(std::array{1.0, 1.2, 1.3, 1.4, 1.5, 1.6, 2.0}, 2.2);
    }
    return v;
  }
  // A moment from a fifth of the limit moment to compression steel.
  double factor() { return integer(0, 1) == 0 ? real(0.2, 1.4) : real(0.85, 1.2); }
  double beta(const char* criterio) {
    return std::string(criterio) == "Balanceada" ? 1 : pick(std::array{1.0, 0.95, 0.9, 0.85, 0.8, 0.75});
  }

  // The lists of an arrangement window as a user chooses them: bars that give a handful of bars of
  // each area, stirrups, a cover of the class (1), an aggregate the width and the cover take, a
  // vibrator.
  beams::DetailingChoices choices(double as, double asPrime, double width) {
    static constexpr std::array<double, 7> kTension{6.3, 8, 10, 12.5, 16, 20, 25};
    static constexpr std::array<double, 7> kCompression{5, 6.3, 8, 10, 12.5, 16, 20};
    beams::DetailingChoices ch;
    ch.phiT = usual(kTension, as);
    ch.phiC = usual(kCompression, std::max(asPrime, 0.4));
    ch.phiSt = pick(std::array{5.0, 6.0, 6.3, 7.0, 8.0, 9.5});
    ch.c = pick(std::array{2.5, 3.0, 4.0, 5.0});
    std::vector<double> aggregates;
    for (double a : {12.5, 19.0, 25.0, 38.0})
      if (a <= 10 * width / 4 && a <= 12 * ch.c) aggregates.push_back(a);
    ch.dmax = aggregates.empty() ? 12.5 : aggregates[static_cast<std::size_t>(integer(0, static_cast<int>(aggregates.size()) - 1))];
    ch.vib = integer(3, 8);
    return ch;
  }

 private:
  // A diameter that covers the area with 2 to 16 bars, when one does.
  template <std::size_t N>
  double usual(const std::array<double, N>& items, double area) {
    std::vector<double> fit;
    for (double phi : items) {
      const double n = area / beams::areaBarra(phi);
      if (n <= 16 && n >= 1) fit.push_back(phi);
    }
    if (fit.empty()) return items[N - 1];
    return fit[static_cast<std::size_t>(integer(0, static_cast<int>(fit.size()) - 1))];
  }
};

// ---- The tally ------------------------------------------------------------------------------------

// Silent passes checked, by group (fck above 50, coefficients other than 1.4 / 1.15 / 1.4) and
// criterion; re-checks compared with the fixed closed form; and the silent passes of that closed
// form that carry less than Md, which the re-check now sends back.
struct RecheckTally {
  std::map<std::string, int> silent;
  int compared = 0;
  int comparedDouble = 0;
  int fixedShortAbove = 0;
  int fixedShortCoefficients = 0;
  // T sections whose stress block at the limit stays in the flange, with 1.4 / 1.15 / 1.4 up to C50:
  // the fixed form took the flange as compressed to its full thickness there.
  int flange = 0;
  int flangeSilent = 0;
  int flangeFixedShort = 0;
  static std::string group(const DesignWindowValues& v) {
    return std::string(v.fck > 50 ? ">C50" : "<=C50") + (fixedCoefficients(v) ? " 1.4/1.15/1.4" : " other");
  }
  void print(const char* what) const {
    std::printf("%s: silent", what);
    for (const auto& [key, n] : silent) std::printf(" [%s] %d", key.c_str(), n);
    std::printf("; compared %d (with compression steel %d); fixed values short above C50 %d, with other "
                "coefficients %d; block in the flange %d (silent %d, fixed values short %d)\n",
                compared, comparedDouble, fixedShortAbove, fixedShortCoefficients, flange, flangeSilent,
                flangeFixedShort);
  }
  void expectCovered(int least) const {
    for (const char* c : kCriterios)
      for (const char* g : {"<=C50 1.4/1.15/1.4", "<=C50 other", ">C50 1.4/1.15/1.4", ">C50 other"}) {
        const auto it = silent.find(std::string(g) + " " + c);
        EXPECT_GE(it == silent.end() ? 0 : it->second, least) << g << " " << c;
      }
    EXPECT_GE(compared, 20 * least);
    EXPECT_GE(comparedDouble, least);
    // The sweep reaches the arrangements the fixed values passed short, in both groups.
    EXPECT_GE(fixedShortAbove, 5);
    EXPECT_GE(fixedShortCoefficients, 5);
  }
  void checked(const DesignWindowValues& v, const std::string& criterio, bool silentPass, bool fixedShort,
               bool blockInFlange) {
    if (silentPass) ++silent[group(v) + " " + criterio];
    if (fixedShort && v.fck > 50) ++fixedShortAbove;
    if (fixedShort && !fixedCoefficients(v)) ++fixedShortCoefficients;
    if (!blockInFlange || v.fck > 50 || !fixedCoefficients(v)) return;
    if (silentPass) ++flangeSilent;
    if (fixedShort) ++flangeFixedShort;
  }
};

// The fixed closed form's answer against the re-check, with 1.4 / 1.15 / 1.4 up to C50: the same but
// for a T whose block at the limit stays in the flange.
void compare(RecheckTally& tally, const DesignWindowValues& v, const VerificacaoCorrigida& r, const FixedRecheck& f,
             bool blockInFlange, const std::string& where) {
  if (v.fck > 50 || !fixedCoefficients(v)) return;
  if (blockInFlange) {
    ++tally.flange;
    return;
  }
  ++tally.compared;
  if (f.doubleReinforced) ++tally.comparedDouble;
  EXPECT_EQ(r.ok, f.ok) << where;
  EXPECT_EQ(r.doubleReinforced, f.doubleReinforced) << where;
  EXPECT_NEAR(r.asReq, f.asReq, 1e-12 * std::abs(f.asReq)) << where;
  EXPECT_NEAR(r.asPrimeReq, f.asPrimeReq, 1e-12 * std::abs(f.asPrimeReq)) << where;
}

constexpr int kArrangementCases = 20000;
constexpr int kRounds = 3;  // the first design and two more with the corrected d and d'

// xi_lim of the criterion and lambda, sigma_cd of the design, for moments about the limit.
double muLimRect(const DesignWindowValues& v, const char* criterio, double beta) {
  const double xi = *shared::LimiteDuctilidade(criterio, beta, v.fck, v.fyk / 10 / v.gammaS, v.es * 100);
  const double block = shared::ParametrosBloco(v.fck).lambda * xi;
  return block * (1 - 0.5 * block);
}
double sigmaCdOf(const DesignWindowValues& v) {
  return shared::ParametrosBloco(v.fck).alphaC * v.fck / 10 / v.gammaC;
}

TEST(ArrangementRecheckDesigns, SilentRectangularArrangementsCarryMdInTheCheckWindow) {
  ArrangementDraw s(8801);
  RecheckTally tally;
  for (int k = 0; k < kArrangementCases; ++k) {
    beams::RectangularDesignInput in;
    const DesignWindowValues v = s.values(k);
    in.fck = v.fck, in.fyk = v.fyk, in.es = v.es, in.gammaC = v.gammaC, in.gammaS = v.gammaS;
    in.gammaF = v.gammaF;
    in.b = s.integer(15, 40);
    in.h = s.integer(30, 100);
    in.d = in.h - s.tenth(3, 7);
    in.dPrime = s.tenth(3, 6);
    in.criterio = kCriterios[k % 3];
    in.beta = s.beta(kCriterios[k % 3]);
    in.classe = 1;
    const double mu = s.factor() * muLimRect(v, kCriterios[k % 3], in.beta);
    in.mk = (k % 5 == 0 ? -1 : 1) * mu * in.b * in.d * in.d * sigmaCdOf(v) / v.gammaF / 100;
    in.mk = std::round(100 * in.mk) / 100;
    beams::DetailingChoices ch;
    for (int round = 0; round < kRounds; ++round) {
      const auto design = beams::designRectangularSection(in);
      if (!design.ok()) break;  // R1, R2 or more than 4 % of steel
      const double as = mostrada(design->steel.as), asPrime = mostrada(design->steel.asPrime);
      if (round == 0) ch = s.choices(as, asPrime, in.b);
      const auto rows = beams::CalculaSolucaoPreliminar(as, asPrime, in.b, in.mk, ch, 1, 2.5);
      if (!rows.ok()) break;
      beams::RectangularArrangementInput a;
      a.design = in;
      a.diametroInferior = rows->inferior.diametro;
      a.barrasInferior = static_cast<double>(rows->inferior.barras);
      a.diametroSuperior = rows->superior.diametro;
      a.barrasSuperior = static_cast<double>(rows->superior.barras);
      a.phiSt = ch.phiSt, a.c = ch.c, a.dmax = ch.dmax, a.vib = ch.vib;
      const auto arranged = beams::ArranjaSecaoRetangular(a);
      if (!arranged.ok() || !arranged->recheck) break;  // abandoned, or the centroid's warning
      const auto& r = *arranged->recheck;
      const double d = arranged->alturas.d, dp = arranged->alturas.dPrime;
      const double asProv = arranged->asProv, asPrimeProv = arranged->asPrimeProv;
      char where[200];
      std::snprintf(where, sizeof where, "case %d round %d %s fck %g gamma %g/%g/%g b %g h %g Mk %g d %g d' %g", k,
                    round, in.criterio.c_str(), v.fck, v.gammaC, v.gammaS, v.gammaF, in.b, in.h, in.mk, d, dp);
      const FixedRecheck f = fixedRecheckRect(v, in.b, in.mk, d, dp, asProv, asPrimeProv);
      compare(tally, v, r, f, false, where);
      const double md = v.gammaF * std::abs(in.mk);
      if (f.ok || r.ok) {
        const Checked c = form9(v, in.b, mostrada(asProv), mostrada(d), mostrada(asPrimeProv), mostrada(dp));
        const double least = md - roundingShare(v, asProv, d, asPrimeProv, dp) - c.share;
        if (r.ok) {
          EXPECT_GE(c.md, least) << where << " As " << asProv << " A's " << asPrimeProv;
        }
        tally.checked(v, in.criterio, r.ok, f.ok && c.md < least, false);
      }
      if (r.ok) break;
      // Sent back: the design again with the corrected d and d' as shown.
      in.d = mostrada(d);
      in.dPrime = mostrada(dp);
    }
  }
  tally.print("rectangles");
  tally.expectCovered(20);
}

TEST(ArrangementRecheckDesigns, SilentTArrangementsCarryMdInTheCheckWindow) {
  ArrangementDraw s(8802);
  RecheckTally tally;
  for (int k = 0; k < kArrangementCases; ++k) {
    beams::TSectionDesignInput in;
    const DesignWindowValues v = s.values(k);
    in.fck = v.fck, in.fyk = v.fyk, in.es = v.es, in.gammaC = v.gammaC, in.gammaS = v.gammaS;
    in.gammaF = v.gammaF;
    in.bw = s.integer(15, 40);
    in.bf = in.bw + s.integer(10, 100);
    in.h = s.integer(30, 100);
    // Flanges of slabs, and now and then a thick one whose block at the limit stays in it.
    in.hf = (k / 3) % 3 == 0 ? std::round(s.real(0.3, 0.6) * in.h) : s.integer(6, 15);
    in.d = in.h - s.tenth(3, 7);
    in.dPrime = s.tenth(3, 6);
    if (!(in.d > in.hf)) continue;
    in.criterio = kCriterios[k % 3];
    in.beta = s.beta(kCriterios[k % 3]);
    in.classe = 1;
    // About the limit moment of the T at the first d.
    const double xi = *shared::LimiteDuctilidade(in.criterio, in.beta, v.fck, v.fyk / 10 / v.gammaS, v.es * 100);
    const double block = shared::ParametrosBloco(v.fck).lambda * xi;
    const double bt = in.hf / in.d;
    const double muLim = block <= bt ? block * (1 - 0.5 * block)
                                     : bt * (1 - 0.5 * bt) + in.bw / in.bf * (block - bt) * (1 - 0.5 * (block + bt));
    in.mk = std::round(100 * s.factor() * muLim * in.bf * in.d * in.d * sigmaCdOf(v) / v.gammaF / 100) / 100;
    beams::DetailingChoices ch;
    for (int round = 0; round < kRounds; ++round) {
      const auto design = beams::designTSection(in);
      if (!design.ok()) break;
      const double as = mostrada(design->steel.as), asPrime = mostrada(design->steel.asPrime);
      if (round == 0) ch = s.choices(as, asPrime, in.bw);
      const auto rows = beams::CalculaSolucaoPreliminarSecaoT(as, asPrime, in.bw, ch, 1, 2.5);
      if (!rows.ok()) break;
      beams::TArrangementInput a;
      a.design = in;
      a.diametroTracionada = rows->inferior.diametro;
      a.barrasTracionada = static_cast<double>(rows->inferior.barras);
      a.diametroComprimida = rows->superior.diametro;
      a.barrasComprimida = static_cast<double>(rows->superior.barras);
      a.phiSt = ch.phiSt, a.c = ch.c, a.dmax = ch.dmax, a.vib = ch.vib;
      const auto arranged = beams::ArranjaSecaoT(a);
      if (!arranged.ok() || !arranged->recheck) break;
      const auto& r = *arranged->recheck;
      const double d = arranged->alturas.d, dp = arranged->alturas.dPrime;
      const double asProv = arranged->asProv, asPrimeProv = arranged->asPrimeProv;
      char where[220];
      std::snprintf(where, sizeof where,
                    "case %d round %d %s fck %g gamma %g/%g/%g bf %g hf %g bw %g h %g Mk %g d %g d' %g", k, round,
                    in.criterio.c_str(), v.fck, v.gammaC, v.gammaS, v.gammaF, in.bf, in.hf, in.bw, in.h, in.mk, d,
                    dp);
      const FixedRecheck f = fixedRecheckT(v, in.bf, in.hf, in.bw, in.mk, d, dp, asProv, asPrimeProv);
      // The block at the re-check's limit (the balanced depth) within the flange.
      const bool blockInFlange = shared::ParametrosBloco(v.fck).lambda * r.xiLim <= in.hf / d;
      compare(tally, v, r, f, blockInFlange, where);
      const double md = v.gammaF * in.mk;
      // The check window refuses a deepest layer within the flange.
      if ((f.ok || r.ok) && mostrada(d) > in.hf) {
        const Checked c =
            form11(v, in.bf, in.hf, in.bw, mostrada(asProv), mostrada(d), mostrada(asPrimeProv), mostrada(dp));
        const double least = md - roundingShare(v, asProv, d, asPrimeProv, dp) - c.share;
        if (r.ok) {
          EXPECT_GE(c.md, least) << where << " As " << asProv << " A's " << asPrimeProv;
        }
        tally.checked(v, in.criterio, r.ok, f.ok && c.md < least, blockInFlange);
      }
      if (r.ok) break;
      in.d = mostrada(d);
      in.dPrime = mostrada(dp);
      if (!(in.d > in.hf)) break;
    }
  }
  tally.print("T sections");
  tally.expectCovered(20);
  // The block at the limit in the flange: compared with the section's own check, not the fixed form,
  // which passed bars there that carry less than Md.
  EXPECT_GE(tally.flange, 100);
  EXPECT_GE(tally.flangeSilent, 100);
  EXPECT_GE(tally.flangeFixedShort, 1);
}

}  // namespace
}  // namespace zirta
