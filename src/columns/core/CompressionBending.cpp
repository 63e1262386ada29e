#include "columns/core/CompressionBending.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "shared/SteelStress.h"

namespace zirta::columns {

namespace {

using enum ColumnCheckId;

const ColumnFields kFields[] = {
    // name, shape, design, layer window, b, h, bw, hf, ho, d', n, Nk, Mk, Nd, As, γc, γs, γf,
    // As, As,min, bars, diameter, As,ef, Md, calculate
    {"Form12", ColumnShape::Rectangle, true, "Form12b", "Text4", "Text5", "", "", "", "Text6", "Text7",
     "Text8", "Text9", "", "", "Text16", "Text14", "Text15", "Text10", "Text11", "Text12", "Text13",
     "Text17", "", "Command4"},
    {"Form12d", ColumnShape::Box, true, "Form12e", "Text4", "Text5", "Text12", "Text6", "", "Text13",
     "Text7", "Text8", "Text9", "", "", "Text16", "Text14", "Text15", "Text10", "Text11", "Text17",
     "Text18", "Text19", "", "Command4"},
    {"Form14", ColumnShape::Circle, true, "", "", "Text4", "", "", "", "Text5", "Text6", "Text7",
     "Text8", "", "", "Text16", "Text14", "Text15", "Text9", "Text10", "Text12", "Text13", "Text19", "",
     "Command6"},
    {"Form14c", ColumnShape::Annulus, true, "", "", "Text4", "", "", "Text11", "Text5", "Text6", "Text7",
     "Text8", "", "", "Text16", "Text14", "Text15", "Text9", "Text10", "Text12", "Text13", "Text19", "",
     "Command6"},
    {"Form13", ColumnShape::Rectangle, false, "Form13b", "Text4", "Text5", "", "", "", "Text6", "Text7",
     "", "", "Text8", "", "Text13", "Text14", "", "", "", "", "", "", "Text10", "Command4"},
    {"Form13e", ColumnShape::Box, false, "Form13f", "Text4", "Text5", "Text12", "Text13", "", "Text6",
     "Text7", "", "", "Text10", "", "Text8", "Text14", "", "", "", "", "", "", "Text11", "Command4"},
    {"Form15", ColumnShape::Circle, false, "", "", "Text4", "", "", "", "Text5", "Text6", "", "", "Text7",
     "Text9", "Text10", "Text14", "", "", "", "", "", "", "Text8", "Command4"},
    {"Form25", ColumnShape::Annulus, false, "", "", "Text4", "", "", "Text11", "Text5", "Text6", "", "",
     "Text8", "Text7", "Text10", "Text14", "", "", "", "", "", "", "Text9", "Command4"},
};

bool rectangular(ColumnShape s) { return s == ColumnShape::Rectangle || s == ColumnShape::Box; }
bool circular(ColumnShape s) { return !rectangular(s); }

// Section checks of the rectangle and the box; true when one ends the calculation.
bool checkLayers(ColumnSteps& s, const ColumnFields& f, const CompressionBendingInput& in) {
  if (in.n < 2) return s.stop(LayersBelow2, f.n);
  if (in.n > kMaxLayers) return s.stop(LayersAbove300, f.n);
  return checkLayerGrid(s, in);
}

bool checkBarCount(ColumnSteps& s, const ColumnFields& f, int n, bool annulusCheck) {
  if (n < 6) return s.stop(BarsBelow6, f.n);
  if (n % 2 != 0) {
    ColumnMessage m = makeColumnMessage(BarsOdd, f.n);
    if (annulusCheck) m.title = "Flexo-compressão normal";
    s.push(std::move(m));
    return true;
  }
  if (n > kMaxBars) return s.stop(BarsAbove300, f.n);
  return false;
}

bool checkSection(ColumnSteps& s, ColumnWindow w, const ColumnFields& f,
                  const CompressionBendingInput& in) {
  const double h = in.h;
  const double dp = in.dPrime;
  switch (f.shape) {
    case ColumnShape::Rectangle:
      if (in.b <= 0) return s.stop(BNotPositive, f.b);
      if (h <= 0) return s.stop(HNotPositive, f.h);
      if (dp <= 0) return s.stop(DPrimeNotPositive, f.dPrime);
      if (dp >= h) return s.stop(DPrimeNotBelowH, f.dPrime);
      // From h/2 on the layers would mirror and domain 2 would pivot on the wrong layer.
      if (dp >= h / 2) return s.stop(DPrimeNotBelowHalfH, f.dPrime);
      return checkLayers(s, f, in);
    case ColumnShape::Box:
      if (in.b <= 0) return s.stop(BNotPositive, f.b);
      if (h <= 0) return s.stop(HNotPositive, f.h);
      if (in.bw <= 0) return s.stop(BwNotPositive, f.bw);
      if (in.bw > in.b / 2) return s.stop(BwAboveHalfB, f.bw);
      if (in.hf <= 0) return s.stop(HfNotPositive, f.hf);
      if (in.hf > h / 2) return s.stop(HfAboveHalfH, f.hf);
      if (dp <= 0) return s.stop(DPrimeNotPositive, f.dPrime);
      if (dp > in.hf / 2) return s.stop(DPrimeAboveHalfHf, f.dPrime);
      if (dp > in.bw / 2) return s.stop(DPrimeAboveHalfBw, f.dPrime);
      return checkLayers(s, f, in);
    case ColumnShape::Circle:
      if (h <= 0) return s.stop(DiameterNotPositive, f.h);
      if (dp <= 0) return s.stop(DPrimeNotPositive, f.dPrime);
      if (dp >= h) return s.stop(DPrimeNotBelowDiameter, f.dPrime);
      if (dp >= h / 2) return s.stop(DPrimeNotBelowHalfDiameter, f.dPrime);
      return checkBarCount(s, f, in.n, false);
    case ColumnShape::Annulus:
      if (h <= 0) return s.stop(OuterDiameterNotPositive, f.h);
      if (in.ho < 0) return s.stop(InnerDiameterNegative, f.ho);
      if (in.ho >= h) return s.stop(InnerDiameterNotBelowOuter, f.ho);
      if (dp <= 0) return s.stop(DPrimeNotPositive, f.dPrime);
      if (dp > (h - in.ho) / 4) return s.stop(DPrimeAboveHalfWall, f.dPrime);
      return checkBarCount(s, f, in.n, w == ColumnWindow::Form25);
  }
  return false;
}

double menorDimensao(ColumnShape shape, const CompressionBendingInput& in) {
  return rectangular(shape) ? std::min(in.b, in.h) : in.h;
}

// Design values and section quantities common to design and check.
void preparaEstado(const ColumnFields& f, const CompressionBendingInput& in, EstadoSecao& e) {
  e.shape = f.shape;
  e.setMaterials(parametrosMateriais(in.fck));
  e.fck = in.fck / 10;
  e.fcd = e.fck / in.gammaC;
  e.fyd = in.fyk / 10 / in.gammaS;
  e.Es = in.es * 100;
  // Circular sections: 0.9 of the stress, the block width shrinking towards the neutral axis.
  e.sigmaCd = (circular(f.shape) ? 0.9 : 1.0) * e.alphaC * e.fcd;
}

void camadas(const ColumnFields& f, const CompressionBendingInput& in, EstadoSecao& e) {
  const double delta = in.dPrime / in.h;
  if (rectangular(f.shape)) {
    camadasRetangulares(e, in.n, delta);
    for (int i = 1; i <= in.n; ++i)
      e.ni[static_cast<std::size_t>(i)] = in.layerBars[static_cast<std::size_t>(i - 1)];
  } else {
    camadasCirculares(e, in.n, delta);
  }
}

int totalBarras(const ColumnFields& f, const CompressionBendingInput& in) {
  if (!rectangular(f.shape)) return in.n;
  int total = 0;
  for (int i = 0; i < in.n; ++i) total += in.layerBars[static_cast<std::size_t>(i)];
  return total;
}

void razoesForma(const ColumnFields& f, const CompressionBendingInput& in, EstadoSecao& e) {
  if (f.shape == ColumnShape::Box) {
    e.p = in.b / in.bw;
    e.w = in.hf / in.h;
  } else if (f.shape == ColumnShape::Annulus) {
    e.r = in.ho / in.h;
  }
}

// Largest steel ratio of a column section, % of Ac (NBR-6118).
inline constexpr double kTaxaMaxima = 8;

// A message of the design, over the results written so far.
void avisa(DesignResult& r, ColumnCheckId id) {
  r.messages.push_back(makeColumnMessage(id));
  r.telas.push_back({false, r.showAreas, r.showBars});
}

// Half a cent of a force typed to the cent, kN.
inline constexpr double kMeioCentavoDeForca = 0.005;

// Cents tried above the least carrying area, where a window of carrying ratios narrower than a cent
// leaves the cent above it short.
inline constexpr int kCentavosTentados = 100;

// Ac below 360 cm2 is not admitted by NBR-6118 for columns; the user is warned and the run goes on.
inline constexpr double kAreaMinima = 360;

}  // namespace

const ColumnFields& columnFields(ColumnWindow w) { return kFields[static_cast<int>(w)]; }

bool checkLayerGrid(ColumnSteps& s, const CompressionBendingInput& in, EstadoSecao* lidas) {
  if (in.n < 2 || in.gridRows != in.n + 1 || in.layerBars.size() < static_cast<std::size_t>(in.n))
    return s.stop(LayerGridOutdated, kLayerButton);
  long total = 0;
  for (int i = 1; i <= in.n; ++i) {
    const int bars = in.layerBars[static_cast<std::size_t>(i - 1)];
    if (lidas) lidas->ni[static_cast<std::size_t>(i)] = bars;
    if (bars < 2) return s.stop(LayerBarsBelow2, kLayerButton);
    total += bars;
  }
  if (total > kMaxTotalBars) return s.stop(TotalBarsAboveLimit, kLayerButton);
  if (lidas) lidas->ntot = static_cast<int>(total);
  return false;
}

const std::vector<ColumnWindow>& allColumnWindows() {
  static const std::vector<ColumnWindow> all{ColumnWindow::Form12, ColumnWindow::Form12d,
                                             ColumnWindow::Form14, ColumnWindow::Form14c,
                                             ColumnWindow::Form13, ColumnWindow::Form13e,
                                             ColumnWindow::Form15, ColumnWindow::Form25};
  return all;
}

double areaConcreto(ColumnShape shape, const CompressionBendingInput& in) {
  switch (shape) {
    case ColumnShape::Rectangle:
      return in.b * in.h;
    case ColumnShape::Box:
      return 2 * (in.b * in.hf + (in.h - 2 * in.hf) * in.bw);
    case ColumnShape::Circle:
      return kPiArea * in.h * in.h / 4;
    case ColumnShape::Annulus:
      return kPiArea * (in.h * in.h - in.ho * in.ho) / 4;
  }
  return 0;
}

ColumnCheckList checkCompressionBending(ColumnWindow w, const CompressionBendingInput& in,
                                        EstadoSecao& estado) {
  const ColumnFields& f = columnFields(w);
  ColumnSteps s;
  if (in.fck < 20 && s.stop(FckBelow20)) return s.list;
  if (in.fck > 90 && s.stop(FckAbove90, "Text1")) return s.list;
  estado.setMaterials(parametrosMateriais(in.fck));
  if (in.fyk <= 0 && s.stop(FykNotPositive, "Text2")) return s.list;
  if (in.es <= 0 && s.stop(EsNotPositive, "Text3")) return s.list;
  // Steel grades CA-50 and CA-60; moduli of NBR-6118 (210 GPa) and CEB/90 (200 GPa).
  if (in.fyk / 10 != 50 && in.fyk / 10 != 60) s.ask(FykUnusual, "Text2");
  if (in.es * 100 != 20000 && in.es * 100 != 21000) s.ask(EsUnusual, "Text3");
  if (checkSection(s, w, f, in)) return s.list;
  if (f.design) {
    if (in.nk < 0 && s.stop(NkNegative, f.nk)) return s.list;
    if (in.mk < 0 && s.stop(MkNegative, f.mk)) return s.list;
  } else {
    if (in.nd < 0 && s.stop(NdNegative, f.nd)) return s.list;
    if (in.as < 0 && s.stop(AsNegative, rectangular(f.shape) ? kLayerButton : f.as)) return s.list;
  }
  if (in.gammaC < 1 && s.stop(GammaBelow1, f.gammaC)) return s.list;
  if (in.gammaS < 1 && s.stop(GammaBelow1, f.gammaS)) return s.list;
  if (f.design && in.gammaF < 1 && s.stop(GammaBelow1, f.gammaF)) return s.list;
  const double bmin = menorDimensao(f.shape, in);
  // The question names the first dimension field, whichever dimension is the smaller.
  if (bmin < 14) s.ask(DimensionBelow14, "Text4");
  // The factor 1.95 − bmin/20 is the user's to apply: the calculation uses the values as typed.
  if (bmin < 19) {
    if (f.design)
      s.ask(DimensionBelow19Gammaf, f.gammaF);
    else
      s.ask(DimensionBelow19Nd, f.nd);
  }
  return s.list;
}

namespace {

// What the three steps of a design share: the state of the section, the design forces, the sense
// of the carrying test and the ratio of 8 % of Ac.
struct Dimensionamento {
  const ColumnFields& f;
  const CompressionBendingInput& in;
  EstadoSecao& e;
  double nd = 0;  // kN
  double ac = 0;  // cm2
  // Bars not symmetric about mid-depth (rectangle and box): M−(Nd) may be positive, and a ratio
  // carries the forces only with M−(Nd) ≤ Md ≤ M+(Nd).
  Sentido sentido = Sentido::UmLado;
  // The ratio of 8 % of Ac, the largest the design admits.
  double omega8 = 0;
  double area(double w) const { return w * ac * e.sigmaCd / e.fyd; }
  double razao(double as) const { return as * e.fyd / (ac * e.sigmaCd); }
};

// The design's ratio and how it was found: the least that carries the forces by the converged
// equilibrium (a search's answer, or the closed formula of pure compression), or the design
// search's root.
struct RazaoDoPilar {
  double omega = 0;
  bool menor = false;
  bool formula = false;
};

// The 8 % refusal of a design whose search found no steel up to 8 % of Ac that carries the forces.
void recusaAcimaDe8(const Dimensionamento& d, DesignResult& r) {
  r.omega = d.omega8;
  r.rho = kTaxaMaxima;
  avisa(r, RatioAbove8);
}

// The least ratio up to 8 % of Ac that carries the forces, both ways on unequal layers; none (and
// the 8 % message) when none does. The one 8 % exit of a design whose ratio a search gives.
std::optional<RazaoDoPilar> menorRazaoOuRecusa(const Dimensionamento& d, DesignResult& r) {
  const std::optional<double> achada = menorRazaoQueResiste(d.e, d.sentido, d.omega8);
  if (!achada) {
    recusaAcimaDe8(d, r);
    return std::nullopt;
  }
  return RazaoDoPilar{*achada, true, false};
}

// The design's ratio; none when the design ends with the 8 % message.
std::optional<RazaoDoPilar> razaoDoPilar(const Dimensionamento& d, DesignResult& r) {
  EstadoSecao& e = d.e;
  // Pure compression by the closed formula only where the bars stand symmetric about mid-depth (the
  // circles always): then the section uniformly strained carries Nd at mid-depth, and no smaller
  // ratio reaches Nd. Unequal layers put the steel's resultant off mid-depth, so that area carries
  // Nd only eccentrically. Above 8 % nothing smaller carries.
  if (e.mu == 0 && (circular(d.f.shape) || camadasSimetricas(e))) {
    const RazaoDoPilar formula{razaoDoLimite(e), true, true};
    if (100 * d.area(formula.omega) / d.ac > kTaxaMaxima) {
      r.omega = formula.omega;
      r.rho = 100 * d.area(formula.omega) / d.ac;
      avisa(r, RatioAbove8);
      return std::nullopt;
    }
    return formula;
  }
  razoesForma(d.f, d.in, e);
  // Mk = 0 on layers not symmetric about mid-depth: the least ratio that carries Nd with no moment at
  // mid-depth by the converged equilibrium, as below.
  if (e.mu == 0) return menorRazaoOuRecusa(d, r);
  const ResultadoBusca b = BuscaLinhaNeutra([&e](double xi) { return EquilibrioDimensionamento(e, xi); });
  const Avaliacao& a = b.ultima;
  // The larger of the two sums divides: the force and the moment equation agree at the solution.
  const bool forca = std::abs(a.S2) <= std::abs(a.S1);
  const double divisor = forca ? a.S1 : a.S2;
  // Unequal layers may leave the design residual one sign from ξ = 0 to 10^13, or give only roots
  // with ω < 0: the steel is then the least ratio that carries ν and μ by the section's equilibrium
  // solved to convergence (not by the search's stop at |f| <= 0.001, which leaves the moment of a
  // flat residual several per cent off), up to 8 % of Ac.
  if (!b.ok() || divisor == 0) return menorRazaoOuRecusa(d, r);
  const double omega = forca ? e.ntot * e.fyd * (e.nu - a.A) / a.S1
                             : e.ntot * e.fyd * (0.5 * e.nu - e.mu - a.A * a.B) / a.S2;
  // A root with ω < 0 balances the forces only with bars pulling where they push; it stands for "no
  // steel needed" only when the concrete alone carries ν and μ. Otherwise (a heavy layer near the
  // compressed face under a small eccentricity, pure bending of such a section) the depth found is
  // no neutral axis of a real section.
  if (omega < 0) {
    if (!resiste(e, 0, d.sentido)) return menorRazaoOuRecusa(d, r);
    return RazaoDoPilar{0, false, false};
  }
  // A root above 8 % of Ac is a reason to look below it: with bars near mid-depth and a heavy layer
  // near the compressed face the moment of failure falls as the steel grows, and the search may find
  // a second crossing far above a ratio that carries.
  if (omega > d.omega8) return menorRazaoOuRecusa(d, r);
  return RazaoDoPilar{omega, false, false};
}

// The area shown, cm2: the ratio's own digits where the area as written carries the forces by the
// converged equilibrium (both ways on unequal layers) and leaves Nd within the bound of the check
// window that reads it back; otherwise the least ratio that carries, rounded up to the cent. A
// required area is never rounded down: a root of the search with its stop rule may carry only a few
// per cent above the root, and the display's cent may fall below the pure-compression bound. None
// when the design ends with the 8 % message: no ratio up to 8 % carries, or none of the hundred cents
// above the least that carries does (no area that can be written carries the forces).
std::optional<double> areaMostradaDoPilar(const Dimensionamento& d, RazaoDoPilar& razao, DesignResult& r) {
  // Nd = γf Nk typed back into the check window to the cent may stand up to half a cent above the
  // design's: the area shown keeps that force too within the pure-compression bound.
  EstadoSecao digitado = d.e;
  digitado.nu = (d.nd + kMeioCentavoDeForca) / (d.ac * d.e.sigmaCd);
  const double razaoDoLimiteDigitado = razaoDoLimite(digitado);
  auto carrega = [&](double as) {
    const double w = d.razao(as);
    return w >= razaoDoLimiteDigitado && resiste(d.e, w, d.sentido);
  };
  const double escrita = areaEscrita(d.area(razao.omega));
  if (carrega(escrita)) return escrita;
  if (!razao.menor) {
    const std::optional<RazaoDoPilar> menor = menorRazaoOuRecusa(d, r);
    if (!menor) return std::nullopt;
    razao = *menor;
  }
  const std::optional<double> achada = menorDosCentavosSeguintes(d.area(razao.omega), kCentavosTentados, carrega);
  if (!achada) recusaAcimaDe8(d, r);
  return achada;
}

// The bars: as many as the section holds, of the least diameter whose area covers the area shown
// and the minimum steel.
void barrasDoPilar(const Dimensionamento& d, DesignResult& r) {
  const double cobrir = std::max(r.asMostrada, r.asMin);
  const double phi = 10 * std::sqrt(4 * cobrir / (d.e.ntot * kPiBar));  // mm
  double escolhido = 0;
  for (double diametro : kDiametros)
    if (phi <= diametro) {
      escolhido = diametro;
      break;
    }
  if (escolhido == 0) {
    avisa(r, DiameterAbove25);
    return;
  }
  r.bars = d.e.ntot;
  r.diameter = escolhido;
  r.showBars = true;
  // Longitudinal bars of columns no thicker than one eighth of the smallest dimension.
  if (escolhido > 10 * menorDimensao(d.f.shape, d.in) / 8) {
    avisa(r, rectangular(d.f.shape) ? DiameterAboveBmin8 : DiameterAboveH8);
    return;
  }
  r.asEf = d.e.ntot * kPiBar * (escolhido / 10) * (escolhido / 10) / 4;
  r.showAsEf = true;
  r.complete = true;
}

}  // namespace

DesignResult dimensionaPilar(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& e) {
  const ColumnFields& f = columnFields(w);
  DesignResult r;
  preparaEstado(f, in, e);
  e.ntot = totalBarras(f, in);
  e.delta = in.dPrime / in.h;
  const double nd = in.gammaF * in.nk;
  const double md = 100 * in.gammaF * in.mk;  // kNcm
  const double ac = areaConcreto(f.shape, in);
  r.nd = nd;
  r.md = md;
  r.ac = ac;
  if (ac < kAreaMinima) avisa(r, AreaBelow360);
  e.nu = nd / (ac * e.sigmaCd);
  e.mu = md / (in.h * ac * e.sigmaCd);
  camadas(f, in, e);
  const bool desiguais = rectangular(f.shape) && !camadasSimetricas(e);
  const Dimensionamento d{f, in, e, nd, ac, desiguais ? Sentido::DosDoisLados : Sentido::UmLado,
                          kTaxaMaxima / 100 * e.fyd / e.sigmaCd};

  std::optional<RazaoDoPilar> razao = razaoDoPilar(d, r);
  if (!razao) return r;
  const std::optional<double> mostrada = areaMostradaDoPilar(d, *razao, r);
  if (!mostrada) return r;
  r.omega = razao->omega;
  r.pelaBusca = razao->menor && !razao->formula;
  r.asMostrada = *mostrada;
  r.rho = 100 * r.asMostrada / ac;
  if (r.rho > 4) avisa(r, RatioAbove4);
  // Minimum steel of NBR-6118: 0.15 Nd/fyd, and not less than 0.4 % of the concrete area.
  r.asMin = ac * std::max(0.15 * nd / (ac * e.fyd), 0.004);
  r.showAreas = true;
  barrasDoPilar(d, r);
  return r;
}

double preparaVerificacao(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& e,
                          const ConstantesVerificacao& c) {
  const ColumnFields& f = columnFields(w);
  e.ntot = totalBarras(f, in);
  e.delta = in.dPrime / in.h;
  preparaEstado(f, in, e);
  if (c.fatorTensao > 0) e.sigmaCd = c.fatorTensao * e.fcd;
  camadas(f, in, e);
  razoesForma(f, in, e);
  return in.as * e.fyd / (areaConcreto(f.shape, in) * e.sigmaCd);
}

CheckResult verificaPilar(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& e) {
  return verificaPilar(w, in, e, ConstantesVerificacao{});
}

CheckResult verificaPilar(ColumnWindow w, const CompressionBendingInput& in, EstadoSecao& e,
                          const ConstantesVerificacao& c) {
  const ColumnFields& f = columnFields(w);
  CheckResult r;
  const double omega = preparaVerificacao(w, in, e, c);
  const double ac = areaConcreto(f.shape, in);
  r.ac = ac;
  if (ac < kAreaMinima) r.messages.push_back(makeColumnMessage(AreaBelow360));
  e.nu = in.nd / (ac * e.sigmaCd);
  r.omega = omega;
  // Largest axial force: the whole section at the limit strain, every bar at the stress of that strain.
  r.nuMax = nuMaximo(e, omega, c.deformacaoLimite > 0 ? c.deformacaoLimite : e.epsC2);
  if (e.nu > r.nuMax) {
    r.messages.push_back(makeColumnMessage(SectionCannotCarryNd));
    return r;
  }
  // The section's moment of failure under Nd on its own side (compressed face at layer n), by the
  // converged equilibrium; on the pure-compression bound the uniformly strained section's, none for
  // bars symmetric about mid-depth.
  const MomentoRuina m = momentoMostrado(e, omega);
  if (!m.ok()) {
    r.messages.push_back(makeColumnMessage(NeutralAxisNotFound));
    return r;
  }
  r.xi = m.xi;
  e.mu = m.mu;
  const double md = e.mu * ac * in.h * e.sigmaCd / 100;  // kNm
  r.md = md < 0 ? 0 : md;
  r.complete = true;
  return r;
}

}  // namespace zirta::columns
