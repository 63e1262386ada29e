/*
 * Turns the inputs of three windows into bar anchorage and splice lengths. For each window a
 * verifica function first collects refusals and questions; the calcula function of the same window
 * then turns list texts into coefficients and millimetres into centimetres, and hands plain
 * numbers to the function whose name differs only by its capital C. These numeric functions share
 * the basic length lb, scale it by the ratio of needed to provided steel and apply their minimums.
 * The checks must come first, since most of the formulas divide by inputs without testing them.
 */
#include "beams/core/Anchorage.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "beams/core/CheckSteps.h"
#include "shared/DesignRules.h"
#include "shared/DisplayRounding.h"

namespace zirta::beams {

using steps::Steps;

// The comparison is case-sensitive, so a changed list text would silently get the lowest
// coefficient and with it the longest anchorage.
double coeficienteConformacao(std::string_view tipoAco) {
  if (tipoAco == "Nervurado") return 1.0;
  if (tipoAco == "Entalhado") return 0.62;
  return 0.44;
}

double coeficienteEmendas(std::string_view porcentagem) {
  if (porcentagem == "<=20%") return 1.2;
  if (porcentagem == "25%") return 1.4;
  if (porcentagem == "33%") return 1.6;
  if (porcentagem == "50%") return 1.8;
  return 2.0;
}

AncoragemBasica CalculaAncoragemBasica(double fck, double fyk, double eta1, double eta2, double phi) {
  AncoragemBasica r;
  r.fcd = fck / kGamaCAncoragem;
  // Bond strength before the surface and bond-zone coefficients: it follows the tensile strength of
  // the concrete, a 2/3 power of the strength up to 50 MPa and a logarithmic law for the
  // high-strength concretes.
  const double fbd0 = fck <= shared::kFckPowerLawLimit ? 0.42 * std::pow(r.fcd, 2.0 / 3.0) : 2.4 * std::log(1 + 0.15 * r.fcd);
  r.fbd = eta2 * eta1 * fbd0;
  r.fyd = fyk / kGamaSAncoragem;
  // Equilibrium of the bar force phi^2 pi/4 fyd with the bond phi pi lb fbd along its length.
  r.lb = phi * r.fyd / (4 * r.fbd);
  // The floor governs in strong concrete: with fck 90, fyk 500, good bond and a ribbed 1 cm bar
  // the formula gives about 19 cm, raised here to 25.
  if (25 * phi > r.lb) r.lb = 25 * phi;
  return r;
}

std::string ArredondaComprimento(double x) {
  const double t = shared::arredondaExibicao(x, 1);
  // Fixed notation writes every digit, and the largest double has 309 before the point, so a short
  // buffer would not do.
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, t, std::chars_format::fixed, 0);
  // to_chars writes no terminating zero, so the end pointer has to mark the length.
  return std::string(buf, res.ptr);
}

double comprimentoMinimoAncoragem(double lb, double phi) {
  double lbMin = 0.3 * lb;
  if (10 * phi > lbMin) lbMin = 10 * phi;
  if (lbMin < 10) lbMin = 10;
  return lbMin;
}

AncoragemVao CalculaAncoragemVao(double fck, double fyk, double eta1, double eta2, double phi, double asCal,
                                 double ase) {
  AncoragemVao r;
  r.basica = CalculaAncoragemBasica(fck, fyk, eta1, eta2, phi);
  const double lb = r.basica.lb;
  // An Ase of zero would divide by zero here; verificaAncoragemVao refuses it beforehand.
  r.lbNec = lb * asCal / ase;
  r.lbMin = comprimentoMinimoAncoragem(lb, phi);
  r.reta = std::max(r.lbNec, r.lbMin);
  // A standard hook takes 30 % of the force: the straight part needs 0.7 lb,nec.
  r.gancho = std::max(0.7 * lb * asCal / ase, r.lbMin);
  return r;
}

double areaAncoragemApoio(double fyk, double vd) {
  const double fyd = fyk / kGamaSAncoragem;
  // For fyk 500 and Vd 100 kN, fyd is 43.48 kN/cm2 and the area 2.3 cm2.
  return vd / (0.1 * fyd);  // 0.1 fyd in kN/cm2
}

double raioDobramentoGancho(double fyk, double phi) {
  // phi is in cm, so 2.0 is the 20 mm bar, which already takes the larger radius: 8 cm, against 4
  // cm for 16 mm.
  if (fyk < 550) return phi < 2.0 ? 2.5 * phi : 4 * phi;
  return 3 * phi;
}

Outcome<AncoragemApoio> CalculaAncoragemApoio(double fck, double fyk, double eta1, double phi, double ase,
                                              double vd) {
  AncoragemApoio r;
  r.basica = CalculaAncoragemBasica(fck, fyk, eta1, kBoaAderencia, phi);
  // Same expression as areaAncoragemApoio, which the window's check uses; if the two drifted
  // apart, an input could pass the check and be refused here.
  r.asCal = vd / (0.1 * r.basica.fyd);
  if (ase < r.asCal) return makeMessage(CheckId::SupportAseInsufficient, "Text3");
  const double lb = r.basica.lb;
  r.lbNec = lb * r.asCal / ase;
  r.lbMin = comprimentoMinimoAncoragem(lb, phi);
  r.reta = std::max(r.lbNec, r.lbMin);
  // The hook must fit past the face of the support: bend radius plus 5.5 phi, at least 6 cm. The
  // minimum of a straight anchorage does not apply to the hooked end here.
  r.raio = raioDobramentoGancho(fyk, phi);
  // A 16 mm bar of fyk 500 needs 4 + 8.8 = 12.8 cm; a 6.3 mm bar reaches only about 5 cm and gets
  // the 6.
  r.minimoGancho = std::max(r.raio + 5.5 * phi, 6.0);
  r.gancho = std::max(0.7 * lb * r.asCal / ase, r.minimoGancho);
  return r;
}

EmendaTraspasse CalculaEmendaTraspasse(double fck, double fyk, double eta1, double eta2, double phi,
                                       double asCal, double ase, bool tracao, double alfa0t) {
  EmendaTraspasse r;
  // In compression the coefficient passed in is ignored.
  r.alfa0t = tracao ? alfa0t : 1.0;
  r.basica = CalculaAncoragemBasica(fck, fyk, eta1, eta2, phi);
  const double lb = r.basica.lb;
  r.lbNec = lb * asCal / ase;
  r.lo = r.alfa0t * r.lbNec;
  r.loMin = 20;
  if (15 * phi > r.loMin) r.loMin = 15 * phi;
  const double parcela = tracao ? 0.3 * r.alfa0t * lb : 0.6 * lb;
  if (parcela > r.loMin) r.loMin = parcela;
  r.reta = std::max(r.lo, r.loMin);
  // With lb 44, phi 1, As,cal/Ase 0.75 and alpha_0t 1.4, lo is 46.2 and lo,min 20, so the hooked
  // length is 32.3 cm. In compression it stays 0.
  if (tracao) r.gancho = std::max(0.7 * r.reta, r.loMin);
  return r;
}

namespace {

// The six checks that open every calculation of the three windows.
bool etapasComuns(Steps& s, const EntradaAncoragem& in) {
  // True tells the caller to return the list at once, without its own checks.
  if (in.fck < 20) return s.stop(CheckId::C1);
  if (in.fck > 90) return s.stop(CheckId::C2, "Text1");
  if (in.fyk <= 0) return s.stop(CheckId::FykNotPositiveNoStop, "Text2");
  // A question does not end the checks: the ones below still run.
  if (steps::unusualFyk(in.fyk)) s.ask(CheckId::C7, "Text2");
  if (in.tipoAco.empty()) return s.stop(CheckId::NoSteelType, "List1");
  if (in.diametro == 0) return s.stop(CheckId::NoBarDiameter, "List2");
  return false;
}

double eta2(bool boaAderencia) { return boaAderencia ? kBoaAderencia : kMaAderencia; }

}  // namespace

CheckList verificaAncoragemVao(const EntradaAncoragemVao& in) {
  Steps s;
  if (etapasComuns(s, in)) return s.list;
  if (in.asCal == 0) return s.end(CheckId::AnchorageNoAsCal, "Text3");
  // Tested before the comparison, so that a missing Ase gets its own message instead of the one
  // for too little steel.
  if (in.ase == 0) return s.end(CheckId::AnchorageNoAse, "Text4");
  if (in.ase < in.asCal) return s.end(CheckId::AnchorageAseBelowAsCal, "Text4");
  return s.list;
}

CheckList verificaAncoragemApoio(const EntradaAncoragemApoio& in) {
  Steps s;
  if (etapasComuns(s, in)) return s.list;
  if (in.ase == 0) return s.end(CheckId::SupportNoAse, "Text3");
  if (in.vd == 0) return s.end(CheckId::SupportNoVd, "Text5");
  // The area divides by fyk, which etapasComuns has already required to be positive.
  if (in.ase < areaAncoragemApoio(in.fyk, in.vd)) return s.end(CheckId::SupportAseInsufficient, "Text3");
  return s.list;
}

CheckList verificaEmenda(const EntradaEmenda& in) {
  Steps s;
  if (etapasComuns(s, in)) return s.list;
  // The share matters in tension only, so a compression splice passes with nothing selected.
  if (in.tracao && in.porcentagem.empty()) return s.end(CheckId::NoSpliceShare, "List3");
  if (in.asCal == 0) return s.end(CheckId::AnchorageNoAsCal, "Text3");
  if (in.ase == 0) return s.end(CheckId::AnchorageNoAse, "Text4");
  if (in.ase < in.asCal) return s.end(CheckId::AnchorageAseBelowAsCal, "Text4");
  return s.list;
}

AncoragemVao calculaAncoragemVao(const EntradaAncoragemVao& in) {
  return CalculaAncoragemVao(in.fck, in.fyk, coeficienteConformacao(in.tipoAco), eta2(in.boaAderencia),
                             in.diametro / 10, in.asCal, in.ase);
}

Outcome<AncoragemApoio> calculaAncoragemApoio(const EntradaAncoragemApoio& in) {
  return CalculaAncoragemApoio(in.fck, in.fyk, coeficienteConformacao(in.tipoAco), in.diametro / 10, in.ase,
                               in.vd);
}

EmendaTraspasse calculaEmenda(const EntradaEmenda& in) {
  const double alfa0t = in.tracao ? coeficienteEmendas(in.porcentagem) : 1.0;
  return CalculaEmendaTraspasse(in.fck, in.fyk, coeficienteConformacao(in.tipoAco), eta2(in.boaAderencia),
                                in.diametro / 10, in.asCal, in.ase, in.tracao, alfa0t);
}

}  // namespace zirta::beams
