// Designs typed back into their check windows, through the windows themselves: random sections of
// the four shapes (the rectangles and the boxes of 2 to 10 layers, each column typed with its layers
// in both orders) are designed in their design window under ν from 0.05 to the capacity of 8 % of
// Ac (a good share above 1, where the search's stop rule used to stop far from the root) and an
// eccentricity from h/1000 to 2h; the area the design window shows, rounded up to what the check
// window's box of 5 characters takes, and Nd = γf Nk are typed into the check window of the same
// section, whose moment of failure must be the section's as worked out apart
// (columns/SecaoAParte.h): none more than 0.5 % off (and the display's cent). The stop rule's value
// failed it in more than a quarter of these checks. None is refused, and none shows less than Md
// by more than 0.5 % and a cent: a quarter of the designs have no moment and a quarter a small one,
// many of them near the pure-compression bound.
//
// 240 designs by default; ZIRTA_COLUMN_SWEEP=N types N instead (a longer run by hand).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "columns/SecaoAParte.h"
#include "columns/SweepSupport.h"
#include "columns/windows/ColumnSectionWindow.h"
#include "columns/windows/LayerGridWindow.h"
#include "program/ProgramTest.h"
#include "toolkit/ClassicText.h"
#include "toolkit/Driver.h"

namespace zirta::columns {
namespace {

using varredura::casos;
using varredura::kShapes;
using varredura::paredesECobrimento;
using varredura::Sorteio;

// A number written as the user types it: at most `casas` decimals, no trailing zeros.
std::string texto(double x, int casas) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", casas, x);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

// The smallest number not below x that a box of `largura` characters takes, with as many decimals
// as fit; empty when none does.
std::string acimaCabendo(double x, int largura) {
  for (int casas = 2; casas >= 0; --casas) {
    const double f = std::pow(10.0, casas);
    const std::string t = texto(std::ceil(x * f - 1e-9) / f, casas);
    if (static_cast<int>(t.size()) <= largura) return t;
  }
  return "";
}

// The nearest number with as many decimals as fit in `largura` characters; empty when none does.
std::string cabendo(double x, int largura) {
  for (int casas = 2; casas >= 0; --casas) {
    const std::string t = texto(x, casas);
    if (static_cast<int>(t.size()) <= largura) return t;
  }
  return "";
}

struct CheckWindowSweep : program::testing::ProgramTest {
  ColumnSectionWindow& janela(ColumnWindow w) {
    const char* nome = columnFields(w).name;
    if (!app.find(nome)) app.show(nome);
    return dynamic_cast<ColumnSectionWindow&>(*app.find(nome));
  }
  void escreve(ColumnSectionWindow& j, const char* nome, const std::string& t) {
    if (*nome) j.box(nome)->setText(t);
  }
  // Every box shown by the run, read and answered (the warnings of the design have only OK).
  std::vector<std::string> mensagens() {
    std::vector<std::string> v;
    while (const ui::MessageBoxRecord* m = d.nextUncheckedMessage()) {
      v.push_back(m->text);
      d.markMessageChecked();
    }
    return v;
  }
  // The window's fields from the section, and its layer grid (with the steel area `as` in a check
  // window of the rectangle or the box).
  void preenche(ColumnSectionWindow& j, const CompressionBendingInput& in, const std::string& as) {
    const ColumnFields& f = j.fields();
    escreve(j, "Text1", texto(in.fck, 0));
    escreve(j, "Text2", texto(in.fyk, 0));
    escreve(j, "Text3", texto(in.es, 0));
    escreve(j, f.gammaC, texto(in.gammaC, 2));
    escreve(j, f.gammaS, texto(in.gammaS, 2));
    escreve(j, f.gammaF, texto(in.gammaF, 2));
    escreve(j, f.b, texto(in.b, 1));
    escreve(j, f.h, texto(in.h, 1));
    escreve(j, f.bw, texto(in.bw, 1));
    escreve(j, f.hf, texto(in.hf, 1));
    escreve(j, f.ho, texto(in.ho, 1));
    escreve(j, f.dPrime, texto(in.dPrime, 1));
    escreve(j, f.n, std::to_string(in.n));
    escreve(j, f.as, as);
    if (*f.layerWindow) {
      ASSERT_TRUE(d.click(std::string(f.name) + ".Command3"));
      auto& grade = dynamic_cast<LayerGridWindow&>(*app.find(f.layerWindow));
      for (int i = 1; i <= in.n; ++i)
        grade.Grade1.setTextMatrix(i, 1, std::to_string(in.layerBars[static_cast<std::size_t>(i - 1)]));
      if (!f.design) grade.Text1.setText(as);
      ASSERT_TRUE(d.click(std::string(f.layerWindow) + ".Command2"));
    }
  }
};

CompressionBendingInput secao(Sorteio& s, int forma) {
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
  if (forma < 2) {
    in.b = std::round(s.real(20, 150));
    in.h = std::round(s.real(20, 200));
    in.n = s.inteiro(2, 10);
    in.gridRows = in.n + 1;
    for (int i = 0; i < in.n; ++i) in.layerBars.push_back(s.inteiro(0, 2) ? s.inteiro(2, 4) : s.inteiro(2, 30));
  } else {
    in.h = std::round(s.real(20, 160));
    in.n = 2 * s.inteiro(3, 30);
  }
  paredesECobrimento(s, in, forma);
  return in;
}

TEST_F(CheckWindowSweep, DesignsTypedIntoTheirCheckWindowsShowTheSectionsMomentOfFailure) {
  Sorteio s(53);
  const int n = casos(240);
  int verificacoes = 0, nuAcimaDe1 = 0, abaixoDeMd = 0, recusas = 0, semArea = 0, foraDasCaixas = 0;
  double maiorDesvio = 0;
  for (int i = 0; i < n; ++i) {
    const int forma = i % 4;
    const varredura::Shape& par = kShapes[forma];
    const ColumnShape shape = columnFields(par.design).shape;
    CompressionBendingInput in = secao(s, forma);
    // Loads: ν from 0.05 to the capacity of 8 % of Ac, an eccentricity log-uniform from h/1000 to 2h
    // (a tenth without moment).
    const aparte::Secao bruta(shape, in);
    const double ac = bruta.areaConcreto();
    const double nuMax8 = 1 + 0.08 * std::min(bruta.es * bruta.epsC2, bruta.fyd) / bruta.sigmaCd;
    // A quarter without moment and a quarter with an eccentricity from h/100000 to h/1000, most of
    // them near the pure-compression bound, where the display's cent and the search's stop rule
    // left areas that the check refused or that carried less than Md.
    const int carga = s.inteiro(0, 3);
    const double nd = (carga < 2 && s.inteiro(0, 1) ? s.real(0.9 * nuMax8, nuMax8) : s.real(0.05, nuMax8)) * ac *
                      bruta.sigmaCd;
    const double eh = carga == 0   ? 0
                      : carga == 1 ? std::exp(s.real(std::log(1e-5), std::log(0.001)))
                                   : std::exp(s.real(std::log(0.001), std::log(2.0)));
    const std::string nk = cabendo(nd / in.gammaF, 8);
    const std::string mk = cabendo(nd * eh * in.h / 100 / in.gammaF, 8);
    in.nk = ui::val(nk);
    in.mk = ui::val(mk);
    const std::string ndTexto = cabendo(in.gammaF * in.nk, 8);
    if (nk.empty() || mk.empty() || ndTexto.empty() || in.nk > 99999.99) {
      ++foraDasCaixas;
      continue;
    }
    const bool camadas = forma < 2;
    for (const bool invertida : {false, true}) {
      if (invertida && !camadas) break;
      if (invertida) std::reverse(in.layerBars.begin(), in.layerBars.end());
      const std::string caso = "case " + std::to_string(i) + (invertida ? " reversed" : "") + " (" +
                               columnFields(par.design).name + ", Nk " + nk + ", Mk " + mk + ")";
      // The design, in its window.
      ColumnSectionWindow& projeto = janela(par.design);
      preenche(projeto, in, "");
      escreve(projeto, projeto.fields().nk, nk);
      escreve(projeto, projeto.fields().mk, mk);
      ASSERT_TRUE(d.click(std::string(projeto.fields().name) + "." + projeto.fields().calculate)) << caso;
      mensagens();
      const std::string area = projeto.box(projeto.fields().asCalc)->text();
      if (area == " ") {
        ++semArea;
        continue;
      }
      const std::string as = acimaCabendo(ui::val(area), 5);
      if (as.empty()) {
        ++foraDasCaixas;
        continue;
      }
      // The check of that area under Nd, in its window.
      ColumnSectionWindow& verificacao = janela(par.check);
      CompressionBendingInput k = in;
      k.as = ui::val(as);
      k.nd = ui::val(ndTexto);
      preenche(verificacao, k, as);
      escreve(verificacao, verificacao.fields().nd, ndTexto);
      ASSERT_TRUE(d.click(std::string(verificacao.fields().name) + "." + verificacao.fields().calculate)) << caso;
      const std::vector<std::string> vistas = mensagens();
      const std::string md = verificacao.box(verificacao.fields().md)->text();
      const aparte::Secao secao(shape, k);
      ++verificacoes;
      if (k.nd > secao.sigmaCd * secao.areaConcreto()) ++nuAcimaDe1;
      if (md == " ") {
        // The area a design shows is never refused by its own check.
        ++recusas;
        ADD_FAILURE() << caso << ": As " << as << ", messages " << (vistas.empty() ? "" : vistas.back());
        continue;
      }
      const double mostrado = ui::val(md);
      const double aParte = k.nd < secao.forcaMaxima() ? std::max(0.0, secao.momentoRuina(k.nd) / 100) : 0;
      // The display rounds to the cent, and cuts to it from 327.66 up.
      const double desvio = std::abs(mostrado - aParte);
      EXPECT_LE(desvio, 0.005 * aParte + 0.01) << caso << ": As " << as << ", Nd " << ndTexto << ": shows " << md
                                               << ", the section " << aParte;
      if (aParte > 1) maiorDesvio = std::max(maiorDesvio, desvio / aParte);
      if (mostrado < in.gammaF * in.mk - 0.01) ++abaixoDeMd;
      // Nor does it carry less than Md, but for the check's own 0.5 % allowance and the display's cent.
      EXPECT_GE(mostrado, in.gammaF * in.mk * (1 - kDesvioRegraDeParada) - 0.01)
          << caso << ": As " << as << ", Nd " << ndTexto << ": shows " << md;
    }
  }
  std::printf("designs %d: checks %d (nu above 1 %d), refused by the capacity message %d, largest deviation "
              "%.4f %%; shown below the design's Md %d; designs without an area %d, not typable %d\n",
              n, verificacoes, nuAcimaDe1, recusas, 100 * maiorDesvio, abaixoDeMd, semArea, foraDasCaixas);
  // The sweep reaches checks under ν above 1 in a good share.
  EXPECT_GT(verificacoes, n / 2);
  EXPECT_GT(nuAcimaDe1, verificacoes / 5);
}

}  // namespace
}  // namespace zirta::columns
