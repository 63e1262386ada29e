/*
 * Screens the typed data of a serviceability run and converts them to the units of the
 * calculation. checkServiceInputs goes through load counts, materials, span, section and load rows
 * in that order, gathering questions as it proceeds and ending at the first entry that blocks the
 * run. converteDadosServico repeats none of those tests, so it belongs after them.
 * checkLoadDrawing applies the same row rules before the loads are drawn, which is why both go
 * through checkRows.
 */
#include "beams/core/ServiceabilityChecks.h"

#include <cmath>
#include <utility>

#include "beams/core/CheckSteps.h"
#include "shared/LoadExtent.h"

namespace zirta::beams {

namespace {

using steps::Steps;

// Builds an entry that blocks: wherever one is added to a list here, the checks return straight
// afterwards, so it is the last entry.
Message exclamation(const char* text, std::string focus = {}) {
  return shared::message(CheckId::ServiceabilityCheck, text, kStyleExclamation, std::move(focus));
}
// Builds an entry that asks for confirmation. The checks carry on after adding one, so several
// questions can precede a blocking entry in the same list.
Message question(const char* text, std::string focus) {
  return shared::message(CheckId::ServiceabilityCheck, text, kStyleQuestion, std::move(focus));
}

constexpr const char* kUpdateLoads = "Atualize os dados do carregamento.";
constexpr const char* kForceOutside = "Você está fornecendo carga concentrada fora do vão.";
constexpr const char* kForcesNull = "Todas as cargas concentradas são nulas. Revise os dados.";
constexpr const char* kSegmentOutside = "Você está fornecendo carga distribuída fora do vão.";
constexpr const char* kSegmentTooLong = "Uma ou mais cargas distribuídas possuem comprimento superior ao máximo.";
// A negative length would make the segment run backwards and give moments of a load that is not there.
constexpr const char* kSegmentLengthOutside =
    "Uma ou mais cargas distribuídas apresentam comprimento fora dos limites. Revise os dados.";
constexpr const char* kSegmentsNull = "Todas as cargas distribuídas são nulas. Revise os dados.";
// Also serves as a marker: checkServiceInputs compares the returned text with this one to choose
// the focus, because checkRows leaves the focus null in this case.
constexpr const char* kNoLoad = "A viga está sem carregamento.";

// The section checks of one frame, with the names of its boxes.
struct FrameBoxes {
  // Lets checkDepths serve both frames; checkRectangle does not read hf or bw.
  const char *b, *hf, *bw, *h, *dPrime, *dSecond, *As, *list;
};
constexpr FrameBoxes kRectBoxes{"Text9", "", "", "Text10", "Text11", "Text14", "Text13", "List1"};
constexpr FrameBoxes kTeeBoxes{"Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21", "List2"};

// Depth d' or d'' of the steel beyond 40 % of the height leaves no meaningful section.
constexpr double kMaxCoverRatio = 0.4;

// Returns true when the checks must end. The height has to be known positive before this runs,
// since both depth limits are fractions of it. With h = 50 cm, d' and d'' may each reach 20 cm, so
// the effective depth h - d' stays at 30 cm or more and the level of A's cannot fall below that of
// As.
bool checkDepths(Steps& s, const ServiceSectionBoxes& x, const FrameBoxes& f) {
  if (x.dPrime <= 0) return s.stop(CheckId::DPrimeNotPositive, f.dPrime);
  if (x.dPrime > kMaxCoverRatio * x.h) {
    s.list.stops.push_back(exclamation("A distância d' é excessiva.", f.dPrime));
    return true;
  }
  // Required even when there is no compression steel: AsPrime is not consulted here, and the
  // closed-form rectangular section takes its concrete depth from d'' as well.
  if (x.dSecond <= 0) {
    s.list.stops.push_back(exclamation("Forneça um valor positivo para d''.", f.dSecond));
    return true;
  }
  if (x.dSecond > kMaxCoverRatio * x.h) {
    s.list.stops.push_back(exclamation("A distância d'' é excessiva.", f.dSecond));
    return true;
  }
  if (x.As == 0) {
    s.list.stops.push_back(exclamation("A área da armadura tracionada não pode ser nula.", f.As));
    return true;
  }
  if (x.diametro == 0) {
    s.list.stops.push_back(exclamation("Escolha o diâmetro da barra de aço tracionada.", f.list));
    return true;
  }
  return false;
}

// A width that is positive but below the minimum only raises a question, so the height and the
// depths are still checked in the same pass.
bool checkRectangle(Steps& s, const ServiceSectionBoxes& x) {
  const FrameBoxes& f = kRectBoxes;
  if (x.b <= 0) return s.stop(CheckId::BNotPositive, f.b);
  if (x.b < steps::kMinimumWidth) s.ask(CheckId::C9, f.b);
  if (x.h <= 0) return s.stop(CheckId::HNotPositive, f.h);
  return checkDepths(s, x, f);
}

// In this frame x.b holds the flange width bf. A flange as wide as the web is accepted, but a
// height equal to the flange thickness is refused, as no web would remain below it.
bool checkTee(Steps& s, const ServiceSectionBoxes& x) {
  const FrameBoxes& f = kTeeBoxes;
  if (x.b <= 0) return s.stop(CheckId::BfNotPositive, f.b);
  if (x.hf <= 0) return s.stop(CheckId::HfNotPositive, f.hf);
  if (x.bw <= 0) return s.stop(CheckId::BwNotPositive, f.bw);
  if (x.bw < steps::kMinimumWidth)
    s.list.stops.push_back(question(
        "Segundo a NBR-6118, a largura mínima da nervura é igual a 12cm.   VOCÊ QUER CORRIGIR A LARGURA?", f.bw));
  if (x.b < x.bw) {
    s.list.stops.push_back(exclamation("A largura da mesa bf não pode ser menor que a largura da nervura bw.", f.b));
    return true;
  }
  if (x.h <= 0) return s.stop(CheckId::HNotPositive, f.h);
  if (x.h <= x.hf) {
    s.list.stops.push_back(exclamation("A altura h não pode ser menor que a espessura da mesa hf.", f.h));
    return true;
  }
  return checkDepths(s, x, f);
}

// The load rows, one at a time in grid order, as both the calculation and the drawing test them: on
// the typed values in m, so that both decide every row alike, a segment's end against the span's end
// with the shared tolerance of a binary sum.
std::optional<const char*> checkRows(double l, const std::vector<ServiceLoadRow>& conc,
                                     const std::vector<ServiceLoadRow>& unif, double Xa, double Xb,
                                     const char*& focus, const char* grade1, const char* grade2) {
  // Becomes true when a row has a force or a moment, so a row with a moment alone counts as
  // loading. Single null rows are tolerated as long as another row is not null.
  bool anyForce = false;
  for (const ServiceLoadRow& r : conc) {
    const double a = r.c0;
    // Both supports are excluded: with l = 5 m, a load at 0 or at 5 is refused. Segments differ,
    // as they may start at 0.
    if (a <= 0 || a >= l) {
      focus = grade1;
      return kForceOutside;
    }
    if (r.c1 != 0 || r.c2 != 0) anyForce = true;
  }
  if (!conc.empty() && !anyForce) {
    focus = grade1;
    return kForcesNull;
  }
  bool anySegment = false;
  for (const ServiceLoadRow& r : unif) {
    const double b = r.c0;
    const double c = r.c1;
    // Set ahead of the tests so that the three returns below share it. It stays set when the rows
    // pass, so callers read the focus only when a text comes back.
    focus = grade2;
    if (b < 0 || b > l) return kSegmentOutside;
    if (c < 0) return kSegmentLengthOutside;
    if (!shared::segmentoTerminaNoVao(b, c, l)) return kSegmentTooLong;
    if (r.c2 != 0) anySegment = true;
  }
  if (!unif.empty() && !anySegment) {
    focus = grade2;
    return kSegmentsNull;
  }
  // Lists holding only null rows have already returned, so this is reached with both flags false
  // only when both lists are empty. End moments alone are enough to count as loading.
  if (!anyForce && !anySegment && Xa == 0 && Xb == 0) {
    focus = nullptr;
    return kNoLoad;
  }
  return std::nullopt;
}

}  // namespace

CheckList checkServiceInputs(const ServiceData& in) {
  Steps s;
  const std::string loads = "Command8";
  // The grid count is one more than the number of loads, so nc = 3 needs rowsGrade1 = 4. Any other
  // pairing means the count and the grid have drifted apart.
  if (in.nc != in.rowsGrade1 - 1) return s.list.stops.push_back(exclamation(kUpdateLoads, loads)), s.list;
  if (in.nc > kMaxServiceLoads)
    return s.list.stops.push_back(
               exclamation("O número máximo de pontos de carga concentrada é igual a 20.", loads)),
           s.list;
  if (in.nu != in.rowsGrade2 - 1) return s.list.stops.push_back(exclamation(kUpdateLoads, loads)), s.list;
  if (in.nu > kMaxServiceLoads)
    return s.list.stops.push_back(
               exclamation("O número máximo de segmentos de carga distribuída é igual a 20.", loads)),
           s.list;
  // Materials.
  if (in.fck < 20) return s.end(CheckId::C1);
  if (in.fck > 90) return s.end(CheckId::C2, "Text1");
  if (in.Ecs <= 0) return s.list.stops.push_back(exclamation("Forneça um valor positivo para Ecs.", "Text2")), s.list;
  // Secant modulus of the CEB/90 for the typed fck, MPa; 30 % either side is taken as reasonable.
  const double E = 18275 * std::cbrt((in.fck + 8) / 10);
  // For fck = 72 MPa the cube root is 2 and E is 36550 MPa, so values from 25585 to 47515 MPa pass
  // without a question.
  if (in.Ecs < 0.7 * E || in.Ecs > 1.3 * E)
    s.list.stops.push_back(question(
        "O módulo secante do concreto está fora dos limites razoáveis. VOCÊ QUER CORRIGIR O MÓDULO?", "Text2"));
  if (in.phi > 5)
    s.list.stops.push_back(question("O coeficiente de fluência é muito alto e pode ter havido um erro em sua "
                                    "avaliação. VOCÊ QUER ALTERAR O COEFICIENTE DE FLUÊNCIA?",
                                    "Text3"));
  if (in.epsCs > 0.002)
    s.list.stops.push_back(question("A deformação de retração é muito alta e pode ter havido um erro em sua "
                                    "avaliação. VOCÊ QUER ALTERAR A DEFORMAÇÃO DE RETRAÇÃO?",
                                    "Text4"));
  if (steps::unusualEs(in.Es)) s.ask(CheckId::C8, "Text5");
  if (in.l == 0) return s.list.stops.push_back(exclamation("Forneça o vão da viga.", "Text8")), s.list;
  // Section.
  if (in.tee ? checkTee(s, in.teeSection) : checkRectangle(s, in.rect)) return s.list;
  // Load rows, in m as typed (the load tables hold them in cm after the checks).
  std::vector<ServiceLoadRow> conc(in.concentradas.begin(),
                                   in.concentradas.begin() + std::min<std::size_t>(in.concentradas.size(),
                                                                                    static_cast<std::size_t>(std::max(in.nc, 0))));
  // In both copies the count is raised to at least 0 before the cast, since a negative int would
  // become a huge size, and then capped at the rows present so the end iterator stays inside the
  // vector.
  std::vector<ServiceLoadRow> unif(in.uniformes.begin(),
                                   in.uniformes.begin() + std::min<std::size_t>(in.uniformes.size(),
                                                                                static_cast<std::size_t>(std::max(in.nu, 0))));
  const char* focus = nullptr;
  // The conditional builds a string from focus only for the other texts; with kNoLoad focus is
  // null and must not reach the std::string constructor.
  if (auto text = checkRows(in.l, conc, unif, in.Xa, in.Xb, focus, "Command8", "Command8"))
    s.list.stops.push_back(exclamation(*text, *text == std::string(kNoLoad) ? loads : std::string(focus)));
  return s.list;
}

// Goes from MPa (Ecs), GPa (Es), m and kN m to kN and cm. For example, Ecs = 25000 MPa becomes
// 2500 kN/cm2 and Es = 210 GPa becomes 21000 kN/cm2. fck stays in MPa, the section stays in cm and
// the bar diameter in mm.
ServiceInput converteDadosServico(const ServiceData& in) {
  ServiceInput r;
  r.tee = in.tee;
  r.fck = in.fck;
  r.Ecs = in.Ecs / 10;
  r.Es = in.Es * 100;
  r.phi = in.phi;
  r.epsCs = in.epsCs;
  r.l = in.l * 100;
  const ServiceSectionBoxes& s = in.tee ? in.teeSection : in.rect;
  // The same box value s.b is the flange width of a T section and the full width of a rectangle;
  // the fields of the other shape keep their defaults.
  if (in.tee) {
    r.bf = s.b;
    r.hf = s.hf;
    r.bw = s.bw;
  } else {
    r.b = s.b;
  }
  r.h = s.h;
  r.dPrime = s.dPrime;
  r.dSecond = s.dSecond;
  r.As = s.As;
  r.AsPrime = s.AsPrime;
  r.diametro = s.diametro;
  // Bounded by both the count and the rows present, like the copies in checkServiceInputs, so the
  // rows converted are the ones that were checked.
  for (int i = 0; i < in.nc && i < static_cast<int>(in.concentradas.size()); ++i) {
    const ServiceLoadRow& q = in.concentradas[static_cast<std::size_t>(i)];
    r.cargas.forces.push_back({q.c0 * 100, q.c1, q.c2 * 100});
  }
  for (int i = 0; i < in.nu && i < static_cast<int>(in.uniformes.size()); ++i) {
    const ServiceLoadRow& q = in.uniformes[static_cast<std::size_t>(i)];
    // Start and length go from m to cm, while the load per length is divided: 20 kN/m becomes 0.2
    // kN/cm.
    r.cargas.segments.push_back({q.c0 * 100, q.c1 * 100, q.c2 / 100});
  }
  r.cargas.Xa = in.Xa * 100;
  r.cargas.Xb = in.Xb * 100;
  return r;
}

Message resultadosGrandesServico(std::string focus) {
  return exclamation(
      "Os dados fornecidos levam a resultados grandes demais para serem mostrados. Verifique os dados da viga.",
      std::move(focus));
}

// Tests only the two counts against the limit of 20, forces first, so when both are too large only
// the forces are reported.
std::optional<Message> checkLoadCounts(int nc, int nu) {
  if (nc > kMaxServiceLoads)
    return exclamation("Este programa está limitado ao máximo de 20 cargas concentradas.", "Text7");
  if (nu > kMaxServiceLoads)
    return exclamation("Este programa está limitado ao máximo de 20 segmentos de carga uniforme.", "Text6");
  return std::nullopt;
}

// Needs only the span and the loads, not the section or the materials. It tests every row it is
// given, without a separate count, and points at the grid that holds the offending row.
std::optional<Message> checkLoadDrawing(const LoadDrawingData& in) {
  if (in.l == 0) return exclamation("Você não forneceu o vão da viga.", "Command2");
  const char* focus = nullptr;
  if (auto text = checkRows(in.l, in.concentradas, in.uniformes, in.Xa, in.Xb, focus, "Grade1", "Grade2"))
    return exclamation(*text, focus ? focus : "");
  return std::nullopt;
}

}  // namespace zirta::beams
