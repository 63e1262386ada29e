// Cross-check of the column design against the check of the same section: random sections of the
// four shapes, with unequal bar layers and loads from near-centred to bending-dominated, are
// designed; the steel each design gives is then checked with the check procedure, whose moment of
// failure must be the section's as worked out apart (columns/SecaoAParte.h), within 0.5 %, and must
// carry the design moment (whatever the design's own search with its stop rule found), unless the
// design refused by the 8 % rule; a refusal without a usable root must also be confirmed, 8 % of Ac
// not carrying the forces by the check or, turned the other way, by the converged equilibrium. No
// other refusal is accepted.
//
// The count of cases is 4000; ZIRTA_COLUMN_SWEEP=N runs N cases instead (a longer run by hand).

#include "columns/core/CompressionBending.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "columns/SecaoAParte.h"
#include "columns/SweepSupport.h"

namespace zirta::columns {
namespace {

using varredura::abaixoDoMenor;

using enum ColumnCheckId;

using varredura::casos;
using varredura::kShapes;
using varredura::paredesECobrimento;
using varredura::Shape;
using varredura::Sorteio;

// A random section of the shape, every check of the design window passed (questions answered No).
CompressionBendingInput secao(Sorteio& s, int shape) {
  CompressionBendingInput in;
  in.fck = 5 * s.inteiro(4, 18);
  in.fyk = s.inteiro(0, 1) ? 500 : 600;
  in.es = s.inteiro(0, 1) ? 200 : 210;
  if (shape < 2) {
    in.b = std::round(s.real(14, 120));
    in.h = std::round(s.real(14, 150));
    in.n = s.inteiro(0, 9) == 0 ? s.inteiro(13, 60) : s.inteiro(2, 12);
    in.gridRows = in.n + 1;
    // Mostly 2 bars a layer, some layers much heavier: the layers are unequal.
    for (int i = 0; i < in.n; ++i) in.layerBars.push_back(s.inteiro(0, 2) ? 2 : s.inteiro(2, 16));
  } else {
    in.h = std::round(s.real(20, 150));
    in.n = 2 * s.inteiro(3, 20);
  }
  paredesECobrimento(s, in, shape);
  return in;
}

// Service loads from a relative axial force up to beyond the concrete's and an eccentricity from
// h/500 to 5h (log-uniform); a few in pure compression and a few in pure bending.
void cargas(Sorteio& s, CompressionBendingInput& in, ColumnShape shape, double nuMax = 1.3) {
  const double ac = areaConcreto(shape, in);
  const double sigmaCd = (shape == ColumnShape::Circle || shape == ColumnShape::Annulus ? 0.9 : 1.0) *
                         parametrosMateriais(in.fck).alphaC * in.fck / 10 / in.gammaC;
  double nd = s.real(0, nuMax) * ac * sigmaCd;
  double md = nd * std::exp(s.real(std::log(0.002), std::log(5.0))) * in.h;  // kNcm
  const int kind = s.inteiro(0, 29);
  if (kind == 0) md = 0;
  if (kind == 1) {
    nd = 0;
    md = s.real(0.01, 0.3) * ac * in.h * sigmaCd;
  }
  in.nk = std::round(10 * nd / in.gammaF) / 10;
  in.mk = std::round(md / in.gammaF) / 100;
}

enum class Desfecho {
  Confirmed,            // the check's moment of failure under Nd is not below Md
  PureCompression,      // Mk = 0: Nd within the check's pure-compression bound
  Refused,              // a message and no steel
  Failed,
};

struct Contagens {
  int menorAceita = 0;    // no usable root: the least steel the check accepts
  int semAco = 0;         // no usable root: the concrete alone carries
  int recusaSemRaiz = 0;  // no usable root and 8 % does not carry
  int raizAcimaDe8QueCarrega = 0;  // a root above 8 % where 8 % carries by the check
};

struct Caso {
  Desfecho desfecho = Desfecho::Failed;
  std::string razao;  // the refusal's text, or what failed
};

bool simetricas(const CompressionBendingInput& in) {
  return std::equal(in.layerBars.begin(), in.layerBars.end(), in.layerBars.rbegin());
}

// The check of the section with the steel area `as` under the design axial force: whether its
// moment of failure reaches the design moment. Mk = 0 on unequal layers by the moment the check's
// search finds, which may be negative (the window shows no moment below 0).
bool carrega(const Shape& sh, const CompressionBendingInput& in, double as) {
  CompressionBendingInput k = in;
  k.as = as;
  k.nd = in.gammaF * in.nk;
  EstadoSecao ek;
  if (in.mk == 0 && !simetricas(in)) {
    const double omega = preparaVerificacao(sh.check, k, ek);
    ek.nu = k.nd / (areaConcreto(columnFields(sh.check).shape, k) * ek.sigmaCd);
    ek.mu = 0;
    const MomentoRuina m = momentoMostrado(ek, omega);
    return m.ok() && m.mu >= ek.mu;
  }
  const CheckResult r = verificaPilar(sh.check, k, ek);
  return r.complete && r.md >= in.gammaF * in.mk;
}

// Whether the section with the area `as` carries the design forces turned the other way,
// M−(Nd) ≤ Md, by the converged equilibrium: for layers not symmetric about mid-depth the design's
// steel must carry both ways.
bool carregaAoContrario(const Shape& sh, const CompressionBendingInput& in, double as) {
  CompressionBendingInput k = in;
  k.as = as;
  k.nd = in.gammaF * in.nk;
  EstadoSecao ek;
  const double omega = preparaVerificacao(sh.check, k, ek);
  const double ac = areaConcreto(columnFields(sh.check).shape, k);
  ek.nu = k.nd / (ac * ek.sigmaCd);
  ek.mu = 100 * in.gammaF * in.mk / (in.h * ac * ek.sigmaCd);
  if (ek.nu >= nuMaximo(ek, omega, ek.epsC2)) return false;
  const MomentoRuina m = momentoRuina(ek, omega, Lado::Oposto);
  return m.ok() && m.mu <= ek.mu;
}

bool carregaConvergido(const Shape& sh, const CompressionBendingInput& in, double as);

Caso examina(const Shape& sh, const CompressionBendingInput& in, Contagens& n) {
  Caso c;
  EstadoSecao e;
  const DesignResult d = dimensionaPilar(sh.design, in, e);
  if (d.pelaBusca) ++(d.showAreas ? (d.asMostrada > 0 ? n.menorAceita : n.semAco) : n.recusaSemRaiz);
  if (!d.showAreas) {
    if (d.messages.empty()) return c.razao = "no steel and no message", c;
    const ColumnCheckId last = d.messages.back().id;
    if (last != RatioAbove8) {
      c.razao = "refused by \"" + std::string(columnMessageText(last)) + "\"";
      return c;
    }
    // The 8 % refusal stands only where 8 % of Ac does not carry the forces either, one way by the
    // check or the other way by the converged equilibrium. Where the search found a root its ratio
    // may pass 8 % within the search's stop rule: counted apart.
    if (carrega(sh, in, 0.08 * d.ac) && carregaAoContrario(sh, in, 0.08 * d.ac)) {
      if (carregaConvergido(sh, in, 0.08 * d.ac)) return c.razao = "refused by the 8 % rule though 8 % carries", c;
      ++n.raizAcimaDe8QueCarrega;
    }
    c.desfecho = Desfecho::Refused;
    c.razao = std::string(columnMessageText(last));
    return c;
  }
  // The check of the steel found, under the design axial force, against the section worked out
  // apart: the check shows the section's moment of failure (within 0.5 %, where the search's stop
  // rule stands), and that moment carries Md.
  CompressionBendingInput k = in;
  k.as = d.asMostrada;
  k.nd = in.gammaF * in.nk;
  EstadoSecao ek;
  const CheckResult r = verificaPilar(sh.check, k, ek);
  if (in.mk == 0) {
    // The pure-compression steel puts Nd on the check's bound itself, up to the last bit.
    const bool ok = ek.nu <= r.nuMax * (1 + 1e-12);
    c.desfecho = ok ? Desfecho::PureCompression : Desfecho::Failed;
    if (!ok) c.razao = "pure compression beyond the check's bound";
    return c;
  }
  if (!r.complete) return c.razao = "the check refuses the steel", c;
  const aparte::Secao secao(columnFields(sh.check).shape, k);
  const double md = in.gammaF * in.mk;  // kNm
  const double aParte = std::max(0.0, secao.momentoRuina(k.nd) / 100);
  if (std::abs(r.md - aParte) > 0.005 * aParte + 1e-9)
    return c.razao = "the check shows " + std::to_string(r.md) + " kNm, the section " + std::to_string(aParte), c;
  // The last bits of the two solutions: 10^-9 of Nd h.
  const double tolerancia = 1e-9 * (k.nd * in.h / 100 + md);
  // The area shown carries Md by the converged equilibrium, whatever the design's search with its
  // stop rule |F| <= 0.001 found.
  if (aParte >= md - tolerancia) return c.desfecho = Desfecho::Confirmed, c;
  c.razao = "the section's moment of failure " + std::to_string(aParte) + " kNm falls short of Md " +
            std::to_string(md);
  return c;
}

TEST(ColumnDesignSweepTest, EveryDesignIsCarriedByItsCheckOrRefused) {
  Sorteio s(39);
  std::map<Desfecho, int> contagem;
  std::map<std::string, int> recusas;
  int semCalculo = 0;
  Contagens extra;
  const int n = casos(4000);
  for (int i = 0; i < n; ++i) {
    const int forma = i % 4;
    const Shape& sh = kShapes[forma];
    CompressionBendingInput in = secao(s, forma);
    cargas(s, in, columnFields(sh.design).shape);
    EstadoSecao e;
    if (checkCompressionBending(sh.design, in, e).blocked()) {
      ++semCalculo;
      continue;
    }
    const Caso c = examina(sh, in, extra);
    ++contagem[c.desfecho];
    if (c.desfecho == Desfecho::Refused) ++recusas[c.razao];
    if (c.desfecho == Desfecho::Failed)
      ADD_FAILURE() << "case " << i << " (" << columnFields(sh.design).name << ", Nk " << in.nk
                    << ", Mk " << in.mk << "): " << c.razao;
  }
  std::string resumo = "cases " + std::to_string(n) + ": confirmed " +
                       std::to_string(contagem[Desfecho::Confirmed]) + ", pure compression " +
                       std::to_string(contagem[Desfecho::PureCompression]) +
                       ", refused " +
                       std::to_string(contagem[Desfecho::Refused]) + ", failed " +
                       std::to_string(contagem[Desfecho::Failed]) + ", stopped by a check " +
                       std::to_string(semCalculo) + "\n  without a usable root: least steel " +
                       std::to_string(extra.menorAceita) + ", no steel " + std::to_string(extra.semAco) +
                       ", refused at 8 % " + std::to_string(extra.recusaSemRaiz) +
                       "; a root above 8 % where 8 % carries " +
                       std::to_string(extra.raizAcimaDe8QueCarrega);
  for (const auto& [razao, k] : recusas) resumo += "\n  refused " + std::to_string(k) + ": " + razao;
  std::printf("%s\n", resumo.c_str());
  // The sweep reaches each outcome it is meant to test.
  EXPECT_GT(contagem[Desfecho::Confirmed], n / 4);
  EXPECT_GT(contagem[Desfecho::Refused], 0);
  EXPECT_EQ(contagem[Desfecho::Failed], 0);
}


// The least steel without a usable root, against the section's equilibrium solved to convergence.
// Where the design's search has no usable root (and where a root's ratio leaves Nd above the
// pure-compression bound and is raised), the area shown must carry Nd and Md by that converged
// equilibrium and 0.1 % less must not, unless no steel is needed; an 8 % refusal there must have 8 %
// of Ac not carrying them by the same test. Other sections and loads than above (seed 41, Nd up to
// 1.6 times the concrete's): the same 4000 cases would add little. By hand, ZIRTA_COLUMN_SWEEP=N
// runs N cases, looks for a lighter area that carries anywhere below 0.1 % less (50 areas from 0 up),
// and also tallies the designs of the ordinary path, whose search keeps its own stop rule.

// Whether the area `as` carries the design forces by the converged equilibrium, in the state that the
// check window builds from the same section with that area.
double estadoConvergido(const Shape& sh, const CompressionBendingInput& in, double as, EstadoSecao& ek) {
  CompressionBendingInput k = in;
  k.as = as;
  k.nd = in.gammaF * in.nk;
  const double omega = preparaVerificacao(sh.check, k, ek);
  const double ac = areaConcreto(columnFields(sh.check).shape, k);
  ek.nu = k.nd / (ac * ek.sigmaCd);
  ek.mu = 100 * in.gammaF * in.mk / (in.h * ac * ek.sigmaCd);
  return omega;
}

// Both ways: M−(Nd) ≤ Md ≤ M+(Nd) (the same as one way for bars symmetric about mid-depth).
bool carregaConvergido(const Shape& sh, const CompressionBendingInput& in, double as) {
  EstadoSecao ek;
  const double omega = estadoConvergido(sh, in, as, ek);
  return resiste(ek, omega, Sentido::DosDoisLados);
}

// By how much of Md the converged moment of failure of the area falls short (1 when the area does not
// carry Nd at all).
double falta(const Shape& sh, const CompressionBendingInput& in, double as) {
  EstadoSecao ek;
  const double omega = estadoConvergido(sh, in, as, ek);
  if (ek.nu > nuMaximo(ek, omega, ek.epsC2)) return 1;
  const MomentoRuina m = momentoRuina(ek, omega);
  return m.ok() ? 1 - m.mu / ek.mu : 1;
}

struct Convergidos {
  int comAco = 0;          // the area carries, 0.1 % less does not
  int semAco = 0;          // no steel, and the concrete alone carries
  int curtos = 0;          // the area does not carry
  int pesados = 0;         // 0.1 % less carries as well
  int pesadosAbaixo = 0;   // by hand: a lighter area further down carries
  int recusasCertas = 0;   // 8 % refused, and 8 % does not carry
  int recusasErradas = 0;  // 8 % refused, though 8 % carries
  double maiorFalta = 0;   // by hand: the largest shortfall, a fraction of Md
  std::string resumo(const char* nome) const {
    return std::string(nome) + ": confirmed " + std::to_string(comAco + semAco) + " (no steel " +
           std::to_string(semAco) + "), short " + std::to_string(curtos) + " (by " +
           std::to_string(100 * maiorFalta) + " % of Md at most)" +
           ", heavier than needed by more than 0.1 % " + std::to_string(pesados) +
           " (further down " + std::to_string(pesadosAbaixo) + "), refused at 8 % rightly " +
           std::to_string(recusasCertas) + ", wrongly " + std::to_string(recusasErradas);
  }
};

// Tallies one design against the converged equilibrium; returns what is wrong, "" when nothing is.
std::string confronta(const Shape& sh, const CompressionBendingInput& in, const DesignResult& d,
                      bool porMao, Convergidos& n) {
  if (!d.showAreas) {
    if (d.messages.empty() || d.messages.back().id != RatioAbove8) return "";
    if (carregaConvergido(sh, in, 0.08 * d.ac)) {
      ++n.recusasErradas;
      return "refused by the 8 % rule though 8 % carries";
    }
    ++n.recusasCertas;
    return "";
  }
  if (!carregaConvergido(sh, in, d.asMostrada)) {
    ++n.curtos;
    if (porMao) n.maiorFalta = std::max(n.maiorFalta, falta(sh, in, d.asMostrada));
    return "the area does not carry the forces";
  }
  if (d.asMostrada == 0) {
    ++n.semAco;
    return "";
  }
  if (carregaConvergido(sh, in, abaixoDoMenor(d.asMostrada))) {
    ++n.pesados;
    return "0.1 % less steel carries the forces as well";
  }
  if (porMao) {
    for (int k = 0; k < 50; ++k)
      if (carregaConvergido(sh, in, abaixoDoMenor(d.asMostrada) * k / 50)) {
        ++n.pesadosAbaixo;
        return "a lighter area carries the forces as well";
      }
  }
  ++n.comAco;
  return "";
}

TEST(ColumnDesignSweepTest, WithoutAUsableRootTheAreaIsTheLeastThatCarries) {
  Sorteio s(41);
  const int n = casos(4000);
  const bool porMao = n != 4000;
  Convergidos semRaiz, comum;
  for (int i = 0; i < n; ++i) {
    const int forma = i % 4;
    const Shape& sh = kShapes[forma];
    CompressionBendingInput in = secao(s, forma);
    cargas(s, in, columnFields(sh.design).shape, 1.6);
    EstadoSecao e;
    if (checkCompressionBending(sh.design, in, e).blocked()) continue;
    const DesignResult d = dimensionaPilar(sh.design, in, e);
    if (d.pelaBusca) {
      const std::string falha = confronta(sh, in, d, porMao, semRaiz);
      if (!falha.empty())
        ADD_FAILURE() << "case " << i << " (" << columnFields(sh.design).name << ", Nk " << in.nk
                      << ", Mk " << in.mk << ", As " << d.asMostrada << "): " << falha;
    } else if (porMao && in.mk != 0) {
      confronta(sh, in, d, porMao, comum);
    }
  }
  std::string resumo = "cases " + std::to_string(n) + "\n  " +
                       semRaiz.resumo("without a usable root, or a root that does not carry as written");
  if (porMao) resumo += "\n  " + comum.resumo("ordinary path (its own stop rule)");
  std::printf("%s\n", resumo.c_str());
  // The sweep reaches the least steel and no steel by the search.
  EXPECT_GT(semRaiz.comAco, 10);
  EXPECT_GT(semRaiz.semAco, 10);
}


// The two edges of the least steel where the bars do not stand symmetric about mid-depth (seed 43):
// rectangles and boxes of a few layers, the one at the far face often far heavier than the rest (up
// to 999 bars), under Nd near the concrete's and a small eccentricity, where the moment of failure
// under Nd may rise with the ratio, peak and fall again; and Mk = 0 on such layers. Every design of
// the least steel and every Mk = 0 on unequal layers is checked by the converged equilibrium: the
// area shown carries Nd and Md and 0.1 % less does not (or no steel is needed); an 8 % refusal must
// have no area up to 8 % of Ac carrying them, tried at 200 areas apart from the design's own scan.

CompressionBendingInput secaoDesigual(Sorteio& s, int shape) {
  CompressionBendingInput in;
  in.fck = 5 * s.inteiro(4, 18);
  in.fyk = s.inteiro(0, 1) ? 500 : 600;
  in.es = s.inteiro(0, 1) ? 200 : 210;
  in.gammaC = s.inteiro(0, 1) ? 1.4 : 1;
  in.gammaS = s.inteiro(0, 1) ? 1.15 : 1.2;
  in.gammaF = s.inteiro(0, 1) ? 1.4 : 1.5;
  in.b = std::round(s.real(20, 150));
  in.h = std::round(s.real(20, 250));
  in.n = s.inteiro(2, 4);
  in.gridRows = in.n + 1;
  for (int i = 0; i < in.n; ++i) in.layerBars.push_back(s.inteiro(0, 2) ? 2 : s.inteiro(2, 16));
  // The far face's layer (the first) far heavier than the rest in most sections, log-uniform.
  if (s.inteiro(0, 3)) in.layerBars[0] = s.inteiro(100, 999);
  paredesECobrimento(s, in, shape);
  return in;
}

TEST(ColumnDesignSweepTest, UnequalLayersNearTheConcretesForceTakeTheLeastSteelThatCarries) {
  Sorteio s(43);
  const int n = casos(4000) / 2;
  int confirmados = 0, semAco = 0, recusas = 0, compressaoPura = 0, falhas = 0, abaixoDe8 = 0;
  for (int i = 0; i < n; ++i) {
    const int forma = i % 2;
    const Shape& sh = kShapes[forma];
    CompressionBendingInput in = secaoDesigual(s, forma);
    const ColumnShape shape = columnFields(sh.design).shape;
    const double ac = areaConcreto(shape, in);
    const double sigmaCd = parametrosMateriais(in.fck).alphaC * in.fck / 10 / in.gammaC;
    // Mostly Nd within 1.5 % of the concrete's under e/h from 0.0004 to 0.006 (log-uniform), where
    // the moment of failure falls again before 8 %; a quarter in pure compression up to 1.6 times it.
    const bool pura = s.inteiro(0, 3) == 0;
    const double nd = (pura ? s.real(0.9, 1.6) : s.real(0.985, 1.01)) * ac * sigmaCd;
    const double md = pura ? 0 : nd * std::exp(s.real(std::log(0.0004), std::log(0.006))) * in.h;
    in.nk = std::round(100 * nd / in.gammaF) / 100;
    in.mk = std::round(1e4 * md / in.gammaF / 100) / 1e4;
    EstadoSecao e;
    if (checkCompressionBending(sh.design, in, e).blocked()) continue;
    const DesignResult d = dimensionaPilar(sh.design, in, e);
    const bool puraDesigual = in.mk == 0 && !simetricas(in);
    if (!d.pelaBusca && !puraDesigual) continue;
    std::string falha;
    if (!d.showAreas) {
      if (d.messages.empty() || d.messages.back().id != RatioAbove8) continue;
      for (int k = 0; k <= 200 && falha.empty(); ++k)
        if (carregaConvergido(sh, in, 0.08 * d.ac * k / 200))
          falha = "refused by the 8 % rule though " + std::to_string(0.04 * k) + " % of Ac carries";
      if (falha.empty()) ++recusas;
    } else if (!carregaConvergido(sh, in, d.asMostrada)) {
      falha = "the area does not carry the forces";
    } else if (d.asMostrada > 0 && carregaConvergido(sh, in, abaixoDoMenor(d.asMostrada))) {
      falha = "0.1 % less steel carries the forces as well";
    } else {
      if (d.asMostrada > 0 && in.mk > 0 && !carregaConvergido(sh, in, 0.08 * d.ac)) ++abaixoDe8;
      for (int k = 0; k < 50 && falha.empty() && d.asMostrada > 0; ++k)
        if (carregaConvergido(sh, in, abaixoDoMenor(d.asMostrada) * k / 50)) falha = "a lighter area carries the forces as well";
      if (falha.empty()) {
        ++(d.asMostrada > 0 ? confirmados : semAco);
        if (puraDesigual) ++compressaoPura;
      }
    }
    if (!falha.empty()) {
      ++falhas;
      ADD_FAILURE() << "case " << i << " (" << columnFields(sh.design).name << ", Nk " << in.nk
                    << ", Mk " << in.mk << ", As " << d.asMostrada << "): " << falha;
    }
  }
  std::printf("cases %d: least steel confirmed %d (Mk = 0 on unequal layers %d, Mk > 0 where 8 %% "
              "of Ac does not carry %d), no steel %d, refused at 8 %% rightly %d, failed %d\n",
              n, confirmados, compressaoPura, abaixoDe8, semAco, recusas, falhas);
  // The sweep reaches both edges, and rightful refusals.
  EXPECT_GT(compressaoPura, 10);
  EXPECT_GT(abaixoDe8, 0);
  EXPECT_GT(recusas, 0);
}



// Both ways (seed 47): rectangles and boxes of 2 to 8 layers of 2 to 10 bars, not symmetric about
// mid-depth, each designed with its layers typed in both orders, under ν from 0.3 to beyond the
// capacity of 8 % of Ac (half of them above 1) and e/h from 0 to 0.1 (a quarter 0, and more than a
// third below 0.02). A ratio carries the forces when M−(Nd) ≤ Md ≤ M+(Nd): M+ the moment of failure
// under Nd, M− minus that of the same section with its layers in reverse order. Both are worked out
// apart from the section model (columns/SecaoAParte.h), by strain compatibility on the section
// itself (the stress block over the section's own widths, each bar at its depth) and a bisection on
// the depth of the neutral axis to the last bits. Every area shown must carry both ways (the root of
// the design's search with its stop rule |F| ≤ 0.001 is shown only where it does); none may be more
// than 2 % and a cent above the least area that carries, found here by 100 areas from 0 to 8 % of Ac and a bisection below the
// first that carries; an 8 % refusal must have none of those areas carrying. The rule of one side
// only (Md ≤ M+) left 164 of these 1000 designs short.

// The section worked out apart: a box where the walls are given, a solid rectangle otherwise.
aparte::Secao secaoAParte(const CompressionBendingInput& in) {
  return aparte::Secao(in.bw > 0 ? ColumnShape::Box : ColumnShape::Rectangle, in);
}

// Margins of M+ and M− (kNcm) of the section of `in` with the steel area `as` under Nd and Md:
// M+ − Md and Md − M−; minus infinity where Nd is not below the force of the whole section at εc2.
struct Margens {
  double mais = 0, menos = 0;
  double ambas() const { return std::min(mais, menos); }
};
Margens margensAParte(const CompressionBendingInput& in, double as, double nd, double md) {
  constexpr double kNada = -std::numeric_limits<double>::infinity();
  CompressionBendingInput k = in;
  k.as = as;
  aparte::Secao s = secaoAParte(k);
  if (nd >= s.forcaMaxima()) return {kNada, kNada};
  Margens r;
  r.mais = s.momentoRuina(nd) - md;
  std::reverse(s.camadas.begin(), s.camadas.end());
  r.menos = md + s.momentoRuina(nd);
  return r;
}

CompressionBendingInput secaoAssimetrica(Sorteio& s, int shape) {
  CompressionBendingInput in;
  in.fck = 5 * s.inteiro(4, 18);
  in.fyk = s.inteiro(0, 1) ? 500 : 600;
  in.es = s.inteiro(0, 1) ? 200 : 210;
  const double gammaC[] = {1.4, 1.2, 1.5, 1};
  const double gammaS[] = {1.15, 1.1, 1};
  const double gammaF[] = {1.4, 1.3, 1};
  in.gammaC = gammaC[s.inteiro(0, 3)];
  in.gammaS = gammaS[s.inteiro(0, 2)];
  in.gammaF = gammaF[s.inteiro(0, 2)];
  in.b = std::round(s.real(20, 120));
  in.h = std::round(s.real(20, 250));
  in.n = s.inteiro(2, 8);
  in.gridRows = in.n + 1;
  do {
    in.layerBars.clear();
    for (int i = 0; i < in.n; ++i) in.layerBars.push_back(s.inteiro(2, 10));
  } while (simetricas(in));
  paredesECobrimento(s, in, shape);
  return in;
}

struct DoisLados {
  int desenhos = 0;
  int comAco = 0, semAco = 0, recusas = 0;
  int nuAcimaDe1 = 0, excentricidadePequena = 0;
  int pelosDoisLados = 0;  // the rule of one side would have shown another ratio
  int curtos = 0, pesados = 0, recusasErradas = 0;
  double maiorExcesso = 0;  // the largest area shown over the least, less 1
};

// The least area up to 8 % of Ac that carries both ways, by 100 areas and a bisection below the
// first that carries; none when none of them carries.
std::optional<double> menorAreaAParte(const CompressionBendingInput& in, double ac, double nd, double md) {
  constexpr int kAreas = 100;
  auto carrega = [&](double as) { return margensAParte(in, as, nd, md).ambas() >= 0; };
  double anterior = 0;
  for (int k = 0; k <= kAreas; ++k) {
    const double as = 0.08 * ac * k / kAreas;
    if (!carrega(as)) {
      anterior = as;
      continue;
    }
    if (k == 0) return 0.0;
    double lo = anterior, hi = as;
    for (int i = 0; i < 60 && hi - lo > 1e-9 * hi; ++i) {
      const double meio = lo + (hi - lo) / 2;
      (carrega(meio) ? hi : lo) = meio;
    }
    return hi;
  }
  return std::nullopt;
}

// One design against the section worked out apart; what is wrong, or "".
std::string confrontaDoisLados(const CompressionBendingInput& in, ColumnWindow w, DoisLados& n) {
  EstadoSecao e;
  if (checkCompressionBending(w, in, e).blocked()) return "";
  const DesignResult d = dimensionaPilar(w, in, e);
  ++n.desenhos;
  // The rule of one side would have taken less.
  if (d.showAreas && d.asMostrada > 0) {
    const std::optional<double> umLado = menorRazaoQueResiste(e, Sentido::UmLado, 0.08 * e.fyd / e.sigmaCd);
    if (!umLado || *umLado < d.omega * (1 - 1e-5)) ++n.pelosDoisLados;
  }
  const aparte::Secao secao = secaoAParte(in);
  const double ac = secao.areaConcreto();
  if (d.nd > secao.sigmaCd * ac) ++n.nuAcimaDe1;
  if (d.md < 0.02 * d.nd * in.h) ++n.excentricidadePequena;
  // The last bits of the two solutions: 10^-9 of Nd h.
  const double tolerancia = 1e-9 * (d.nd * in.h + d.md) + 1e-9;
  const std::optional<double> menor = menorAreaAParte(in, ac, d.nd, d.md);
  if (!d.showAreas) {
    if (d.messages.empty() || d.messages.back().id != RatioAbove8) return "";
    // Refused: no area up to 8 % of Ac carries, beyond the last bits.
    for (int k = 0; k <= 100; ++k)
      if (margensAParte(in, 0.08 * ac * k / 100, d.nd, d.md).ambas() > tolerancia) {
        ++n.recusasErradas;
        return "refused by the 8 % rule though " + std::to_string(0.08 * k) + " % of Ac carries";
      }
    ++n.recusas;
    return "";
  }
  // The area shown carries both ways, whatever the design's search with its stop rule found.
  const Margens m = margensAParte(in, d.asMostrada, d.nd, d.md);
  if (m.menos < -tolerancia || m.mais < -tolerancia) {
    ++n.curtos;
    return "the area does not carry the forces both ways (M+ − Md " + std::to_string(m.mais) +
           ", Md − M− " + std::to_string(m.menos) + " kNcm)";
  }
  ++(d.asMostrada > 0 ? n.comAco : n.semAco);
  if (menor && d.asMostrada > *menor) {
    const double excesso = d.asMostrada / *menor - 1;
    n.maiorExcesso = std::max(n.maiorExcesso, *menor > 0 ? excesso : 1.0);
    if (d.asMostrada > 1.02 * *menor + 1e-6 * ac + 0.01) {
      ++n.pesados;
      return "more than 2 % above the least area that carries, " + std::to_string(*menor);
    }
  }
  return "";
}

TEST(ColumnDesignSweepTest, UnequalLayersInBothOrdersCarryTheForcesBothWays) {
  Sorteio s(47);
  const int n = casos(500);
  DoisLados t;
  for (int i = 0; i < n; ++i) {
    const int forma = i % 2;
    const Shape& sh = kShapes[forma];
    CompressionBendingInput in = secaoAssimetrica(s, forma);
    const aparte::Secao secao = secaoAParte(in);
    const double ac = secao.areaConcreto();
    const double nuMax8 = 1 + 0.08 * std::min(secao.es * secao.epsC2, secao.fyd) / secao.sigmaCd;
    const double nu = s.inteiro(0, 1) ? s.real(1, 1.02 * nuMax8) : s.real(0.3, 1);
    const int tipo = s.inteiro(0, 19);
    const double eh = tipo < 5 ? 0 : tipo < 13 ? std::exp(s.real(std::log(1e-4), std::log(0.02))) : s.real(0.02, 0.1);
    const double nd = nu * ac * secao.sigmaCd;
    in.nk = std::round(10 * nd / in.gammaF) / 10;
    in.mk = std::round(1e4 * nd * eh * in.h / in.gammaF / 100) / 1e4;
    for (const bool invertida : {false, true}) {
      if (invertida) std::reverse(in.layerBars.begin(), in.layerBars.end());
      const std::string falha = confrontaDoisLados(in, sh.design, t);
      if (!falha.empty())
        ADD_FAILURE() << "case " << i << (invertida ? " reversed" : "") << " ("
                      << columnFields(sh.design).name << ", Nk " << in.nk << ", Mk " << in.mk << "): " << falha;
    }
  }
  std::printf("layouts %d, designs %d (nu above 1 %d, e/h below 0.02 %d): carried both ways %d (no steel %d), "
              "refused at 8 %% rightly %d; other than by one side %d; short %d, more than 2 %% above the "
              "least %d (largest excess %.4f %%), refused wrongly %d\n",
              n, t.desenhos, t.nuAcimaDe1, t.excentricidadePequena, t.comAco, t.semAco, t.recusas,
              t.pelosDoisLados, t.curtos, t.pesados, 100 * t.maiorExcesso, t.recusasErradas);
  // The sweep reaches the loads where one side is not enough, and rightful refusals.
  EXPECT_GT(t.nuAcimaDe1, t.desenhos / 3);
  EXPECT_GT(t.excentricidadePequena, t.desenhos / 3);
  EXPECT_GT(t.pelosDoisLados, t.desenhos / 20);
  EXPECT_GT(t.recusas, 0);
}

}  // namespace
}  // namespace zirta::columns
