// Checks of the serviceability module: "&CALCULAR" in screen order, the counts of "Cargas" and the
// load checks of "Ver carregamento".
#include "beams/core/ServiceabilityChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace zirta::beams {
namespace {

// The worked rectangular beam: 20 x 50, one segment of 20 kN/m over 5 m.
ServiceData worked() {
  // Holds the values in the units of the screen: section sizes in cm, span and load positions in
  // m, Ecs in MPa and Es in GPa. Each grid has one row more than its load count, so no
  // concentrated loads means 1 row and one segment means 2. Both sections are filled in, so a case
  // can switch to the T section just by setting the tee flag. A segment lists its start, its
  // length and its load.
  ServiceData d;
  d.nc = 0;
  d.nu = 1;
  d.rowsGrade1 = 1;
  d.rowsGrade2 = 2;
  d.fck = 25;
  d.Ecs = 27208;
  d.Es = 210;
  d.phi = 2.5;
  d.epsCs = 0.0005;
  d.l = 5;
  d.rect = {20, 0, 0, 50, 5, 5, 9, 1.8, 16};
  d.teeSection = {80, 10, 20, 50, 5, 4, 10, 0, 16};
  d.uniformes = {{0, 5, 20}};
  return d;
}

// Describes one change to the worked beam and the stop it must end in. The text is that of the
// last stop, which may itself be a question, and the count covers only the questions before it.
struct Case {
  const char* what;
  std::function<void(ServiceData&)> change;
  const char* text;   // last stop; "" when the checks pass
  const char* focus;
  int questions = 0;  // questions raised before it
};

TEST(ServiceabilityChecks, TableOfStops) {
  // Cases that change a load count also change the grid rows, because a mismatch has a stop of its
  // own. Limits differ by load type: a force must lie strictly between the supports, so 0 and 5
  // are both refused, while a segment may start at 5 if its length is 0. Whether a segment is null
  // depends on its load and not on its length: a zero length with load 1 passes, but with load 0
  // it is refused. End moments alone count as loading.
  const Case cases[] = {
      {"worked case passes", [](ServiceData&) {}, "", ""},
      {"as loaded: nu 1, empty grid", [](ServiceData& d) { d.rowsGrade2 = 1; }, "Atualize os dados do carregamento.", "Command8"},
      {"nc without rows", [](ServiceData& d) { d.nc = 2; }, "Atualize os dados do carregamento.", "Command8"},
      {"21 concentrated", [](ServiceData& d) { d.nc = 21; d.rowsGrade1 = 22; },
       "O número máximo de pontos de carga concentrada é igual a 20.", "Command8"},
      {"21 segments", [](ServiceData& d) { d.nu = 21; d.rowsGrade2 = 22; },
       "O número máximo de segmentos de carga distribuída é igual a 20.", "Command8"},
      {"fck 15", [](ServiceData& d) { d.fck = 15; },
       "A menor resistência admitida na NBR-6118 é igual a 20 MPa. Aumente o valor de fck.", ""},
      {"fck 95", [](ServiceData& d) { d.fck = 95; },
       "A maior resistência admitida na NBR-6118 é igual a 90 MPa. Os modelos de cálculo não se aplicam ao concreto considerado.", "Text1"},
      {"Ecs 0", [](ServiceData& d) { d.Ecs = 0; }, "Forneça um valor positivo para Ecs.", "Text2"},
      {"Ecs far off", [](ServiceData& d) { d.Ecs = 10000; },
       "O módulo secante do concreto está fora dos limites razoáveis. VOCÊ QUER CORRIGIR O MÓDULO?", "Text2"},
      {"creep 6", [](ServiceData& d) { d.phi = 6; },
       "O coeficiente de fluência é muito alto e pode ter havido um erro em sua avaliação. VOCÊ QUER ALTERAR O COEFICIENTE DE FLUÊNCIA?", "Text3"},
      {"shrinkage 0.003", [](ServiceData& d) { d.epsCs = 0.003; },
       "A deformação de retração é muito alta e pode ter havido um erro em sua avaliação. VOCÊ QUER ALTERAR A DEFORMAÇÃO DE RETRAÇÃO?", "Text4"},
      {"Es 205", [](ServiceData& d) { d.Es = 205; },
       "O valor de Es não é indicado pela NBR-6118 ou pelo CEB. VOCÊ QUER ALTERAR O VALOR DE Es?", "Text5"},
      {"no span", [](ServiceData& d) { d.l = 0; }, "Forneça o vão da viga.", "Text8"},
      {"b 0", [](ServiceData& d) { d.rect.b = 0; }, "Forneça um valor positivo para b.", "Text9"},
      {"b 10 asks", [](ServiceData& d) { d.rect.b = 10; },
       "Segundo a NBR-6118, a largura mínima das vigas é igual a 12cm.   VOCÊ QUER CORRIGIR A LARGURA?", "Text9"},
      {"h 0", [](ServiceData& d) { d.rect.h = 0; }, "Forneça um valor positivo para h.", "Text10"},
      {"d' 0", [](ServiceData& d) { d.rect.dPrime = 0; }, "Forneça um valor positivo para d'.", "Text11"},
      {"d' 21", [](ServiceData& d) { d.rect.dPrime = 21; }, "A distância d' é excessiva.", "Text11"},
      {"d'' 0", [](ServiceData& d) { d.rect.dSecond = 0; }, "Forneça um valor positivo para d''.", "Text14"},
      {"d'' 21", [](ServiceData& d) { d.rect.dSecond = 21; }, "A distância d'' é excessiva.", "Text14"},
      {"As 0", [](ServiceData& d) { d.rect.As = 0; }, "A área da armadura tracionada não pode ser nula.", "Text13"},
      {"no diameter", [](ServiceData& d) { d.rect.diametro = 0; }, "Escolha o diâmetro da barra de aço tracionada.", "List1"},
      {"tee passes", [](ServiceData& d) { d.tee = true; }, "", ""},
      {"tee bf 0", [](ServiceData& d) { d.tee = true; d.teeSection.b = 0; }, "Forneça um valor positivo para bf.", "Text15"},
      {"tee hf 0", [](ServiceData& d) { d.tee = true; d.teeSection.hf = 0; }, "Forneça um valor positivo para hf.", "Text16"},
      {"tee bw 0", [](ServiceData& d) { d.tee = true; d.teeSection.bw = 0; }, "Forneça um valor positivo para bw.", "Text17"},
      {"tee bw 10", [](ServiceData& d) { d.tee = true; d.teeSection.bw = 10; },
       "Segundo a NBR-6118, a largura mínima da nervura é igual a 12cm.   VOCÊ QUER CORRIGIR A LARGURA?", "Text17"},
      {"tee bf < bw", [](ServiceData& d) { d.tee = true; d.teeSection.b = 15; },
       "A largura da mesa bf não pode ser menor que a largura da nervura bw.", "Text15"},
      {"tee h 0", [](ServiceData& d) { d.tee = true; d.teeSection.h = 0; }, "Forneça um valor positivo para h.", "Text18"},
      {"tee h = hf", [](ServiceData& d) { d.tee = true; d.teeSection.h = 10; },
       "A altura h não pode ser menor que a espessura da mesa hf.", "Text18"},
      {"tee d' 21", [](ServiceData& d) { d.tee = true; d.teeSection.dPrime = 21; }, "A distância d' é excessiva.", "Text19"},
      {"tee d'' 0", [](ServiceData& d) { d.tee = true; d.teeSection.dSecond = 0; }, "Forneça um valor positivo para d''.", "Text20"},
      {"tee As 0", [](ServiceData& d) { d.tee = true; d.teeSection.As = 0; }, "A área da armadura tracionada não pode ser nula.", "Text21"},
      {"tee no diameter", [](ServiceData& d) { d.tee = true; d.teeSection.diametro = 0; }, "Escolha o diâmetro da barra de aço tracionada.", "List2"},
      {"force at a = 0", [](ServiceData& d) { d.nc = 1; d.rowsGrade1 = 2; d.concentradas = {{0, 10, 0}}; },
       "Você está fornecendo carga concentrada fora do vão.", "Command8"},
      {"force at a = l", [](ServiceData& d) { d.nc = 1; d.rowsGrade1 = 2; d.concentradas = {{5, 10, 0}}; },
       "Você está fornecendo carga concentrada fora do vão.", "Command8"},
      {"moment alone counts", [](ServiceData& d) { d.nc = 1; d.rowsGrade1 = 2; d.concentradas = {{2, 0, 3}}; }, "", ""},
      {"all forces null", [](ServiceData& d) { d.nc = 1; d.rowsGrade1 = 2; d.concentradas = {{2, 0, 0}}; },
       "Todas as cargas concentradas são nulas. Revise os dados.", "Command8"},
      {"segment starts beyond l", [](ServiceData& d) { d.uniformes = {{5.5, 0, 1}}; },
       "Você está fornecendo carga distribuída fora do vão.", "Command8"},
      {"segment at b = l with c 0", [](ServiceData& d) { d.uniformes = {{5, 0, 1}}; }, "", ""},
      {"segment too long", [](ServiceData& d) { d.uniformes = {{1, 4.5, 1}}; },
       "Uma ou mais cargas distribuídas possuem comprimento superior ao máximo.", "Command8"},
      {"segment of negative length", [](ServiceData& d) { d.uniformes = {{3, -1, 1}}; },
       "Uma ou mais cargas distribuídas apresentam comprimento fora dos limites. Revise os dados.", "Command8"},
      {"segment of length 0 only: null", [](ServiceData& d) { d.uniformes = {{1, 0, 0}}; },
       "Todas as cargas distribuídas são nulas. Revise os dados.", "Command8"},
      {"no load at all", [](ServiceData& d) { d.nu = 0; d.rowsGrade2 = 1; d.uniformes.clear(); },
       "A viga está sem carregamento.", "Command8"},
      {"end moments only", [](ServiceData& d) { d.nu = 0; d.rowsGrade2 = 1; d.uniformes.clear(); d.Xa = -50; d.Xb = 50; }, "", ""},
      {"questions then a stop", [](ServiceData& d) { d.Es = 205; d.phi = 6; d.l = 0; }, "Forneça o vão da viga.", "Text8", 2},
      {"a bad row stops before the later ones",
       [](ServiceData& d) { d.nu = 2; d.rowsGrade2 = 3; d.uniformes = {{6, 0, 1}, {1, 9, 1}}; },
       "Você está fornecendo carga distribuída fora do vão.", "Command8"},
  };
  for (const Case& c : cases) {
    // Each case gets its own copy of the worked beam, so an earlier change cannot hide or cause a
    // later stop.
    ServiceData d = worked();
    c.change(d);
    const CheckList l = checkServiceInputs(d);
    if (std::string(c.text).empty()) {
      // The message after the condition is evaluated only when the expectation fails, so front()
      // is not called on an empty list.
      EXPECT_TRUE(l.stops.empty()) << c.what << ": " << l.stops.front().text;
      // A passing case has no last stop to compare, so the rest of the loop body must be skipped.
      continue;
    }
    // A fatal assertion, because back() below needs at least one element. It ends the whole table,
    // not just this case.
    ASSERT_FALSE(l.stops.empty()) << c.what;
    // Counts the whole list, so an extra question fails the case even when the last stop is right.
    // For example, Es 205, creep 6 and no span must give exactly three entries.
    EXPECT_EQ(static_cast<int>(l.stops.size()), c.questions + 1) << c.what;
    EXPECT_EQ(l.stops.back().text, c.text) << c.what;
    EXPECT_EQ(l.stops.back().focus, c.focus) << c.what;
    // Anything before the last stop has to be a question, since a blocking stop ends the checks.
    // The bound is written as i + 1 to avoid subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < l.stops.size(); ++i) EXPECT_TRUE(l.stops[i].isQuestion()) << c.what;
  }
}

// A segment that ends at the span's end is accepted by "&CALCULAR" and by "Ver carregamento" alike,
// whatever binary rounding its end takes (on 5 m, 0.6 + 4.4 and 3.2 + 1.8 were refused by one path
// or the other); one millimetre longer is refused by both. Every split of spans 1 to 20 m in steps
// of 0.1 m, as typed.
TEST(ServiceabilityChecks, SegmentEndingAtTheSupport) {
  const std::string tooLong = "Uma ou mais cargas distribuídas possuem comprimento superior ao máximo.";
  // Sends the same segment through both check paths and returns their texts, calculation first and
  // drawing second. An empty text means that the path accepted it. The rest of the beam is the
  // worked one, so the segment is the only thing that can be refused.
  auto refusal = [](double l, double b, double c) -> std::pair<std::string, std::string> {
    ServiceData d = worked();
    d.l = l;
    d.uniformes = {{b, c, 20}};
    const CheckList calc = checkServiceInputs(d);
    const auto drawing = checkLoadDrawing({l, {}, {{b, c, 20}}, 0, 0});
    return {calc.stops.empty() ? "" : calc.stops.back().text, drawing ? drawing->text : ""};
  };
  int refusedFits = 0, acceptedOverruns = 0;
  // Steps through whole tenths of a metre as integers, so no rounding builds up over the loop.
  // This gives 20246 splits, including the one where the segment starts at the far support with
  // length 0.
  for (int n = 10; n <= 200; ++n) {
    for (int k = 0; k <= n; ++k) {
      const double l = n / 10.0, b = k / 10.0;
      // The length is divided out from the integer difference and not computed as l - b. For l 5
      // and b 0.6 it is 44 / 10.0, the same double as a typed 4.4, whereas a subtraction could
      // bring in a rounding of its own.
      const auto fit = refusal(l, b, (n - k) / 10.0);
      if (!fit.first.empty() || !fit.second.empty()) {
        // Only the first five failures are printed, as a broken tolerance could fail thousands of
        // splits. The counter keeps running and is compared with zero after the loops.
        if (++refusedFits <= 5) ADD_FAILURE() << "l " << l << " b " << b << " refused: " << fit.first << " / " << fit.second;
      }
      // Adds one millimetre in integer arithmetic: for n 50 and k 6 the length is 4401 / 1000.0 =
      // 4.401 m. Any tolerance in the checks must therefore stay below 1 mm, even on a 20 m span.
      const auto over = refusal(l, b, ((n - k) * 100 + 1) / 1000.0);
      // Both paths must refuse with exactly this text, so a refusal for some other reason is
      // counted as a failure too.
      if (over.first != tooLong || over.second != tooLong) {
        if (++acceptedOverruns <= 5) ADD_FAILURE() << "l " << l << " b " << b << " + 1 mm: " << over.first << " / " << over.second;
      }
    }
  }
  EXPECT_EQ(refusedFits, 0);
  EXPECT_EQ(acceptedOverruns, 0);
}

// The calculation works in kN and cm. Lengths and moments are multiplied by 100, Es goes from GPa
// to kN/cm2 by the factor 100, and Ecs from MPa by a division by 10.
TEST(ServiceabilityChecks, ConversionToKnAndCm) {
  ServiceData d = worked();
  d.nc = 1;
  d.rowsGrade1 = 2;
  d.concentradas = {{2.5, 12, -3}, {9, 9, 9}};  // the second row lies beyond the count
  d.Xa = -12;
  const ServiceInput in = converteDadosServico(d);
  EXPECT_DOUBLE_EQ(in.Ecs, 2720.8);
  EXPECT_DOUBLE_EQ(in.Es, 21000);
  EXPECT_DOUBLE_EQ(in.l, 500);
  // Only as many rows as the count says are converted, so leftover values in the grid do not
  // become loads. The assertion is fatal because element 0 is read next.
  ASSERT_EQ(in.cargas.forces.size(), 1u);
  EXPECT_DOUBLE_EQ(in.cargas.forces[0].a, 250);
  // The sign has to survive the conversion: -3 kN m becomes -300 kN cm.
  EXPECT_DOUBLE_EQ(in.cargas.forces[0].M, -300);
  ASSERT_EQ(in.cargas.segments.size(), 1u);
  EXPECT_DOUBLE_EQ(in.cargas.segments[0].c, 500);
  // A load per length is divided by 100, so 20 kN/m becomes 0.2 kN/cm.
  EXPECT_DOUBLE_EQ(in.cargas.segments[0].p, 0.2);
  EXPECT_DOUBLE_EQ(in.cargas.Xa, -1200);
}

TEST(ServiceabilityChecks, CountsOfTheLoadWindow) {
  // Twenty of each is still allowed. The texts differ from those that the calculation gives for
  // the same limits, so the two sets must be kept apart.
  EXPECT_FALSE(checkLoadCounts(20, 20));
  EXPECT_EQ(checkLoadCounts(21, 0)->text, "Este programa está limitado ao máximo de 20 cargas concentradas.");
  // The focus goes to the field of the count that is too high: Text7 for the forces and Text6 for
  // the segments.
  EXPECT_EQ(checkLoadCounts(21, 0)->focus, "Text7");
  EXPECT_EQ(checkLoadCounts(0, 21)->text, "Este programa está limitado ao máximo de 20 segmentos de carga uniforme.");
  EXPECT_EQ(checkLoadCounts(0, 21)->focus, "Text6");
}

TEST(ServiceabilityChecks, LoadDrawing) {
  // Each input lists the span, the forces, the segments and the two end moments. The load limits
  // match those of the calculation, but here the focus goes to the grid that holds the bad row. A
  // missing span is reported first, even when a load is present, and an end moment at one support
  // is enough to count as loading.
  const struct {
    const char* what;
    LoadDrawingData d;
    const char* text;
    const char* focus;
  } cases[] = {
      {"no span", {0, {}, {{0, 1, 1}}, 0, 0}, "Você não forneceu o vão da viga.", "Command2"},
      {"force at 0", {4, {{0, 1, 0}}, {}, 0, 0}, "Você está fornecendo carga concentrada fora do vão.", "Grade1"},
      {"forces null", {4, {{1, 0, 0}}, {}, 0, 0}, "Todas as cargas concentradas são nulas. Revise os dados.", "Grade1"},
      {"segment outside", {4, {}, {{-1, 1, 1}}, 0, 0}, "Você está fornecendo carga distribuída fora do vão.", "Grade2"},
      {"segment negative", {4, {}, {{2, -1, 1}}, 0, 0},
       "Uma ou mais cargas distribuídas apresentam comprimento fora dos limites. Revise os dados.", "Grade2"},
      {"segment too long", {4, {}, {{2, 2.5, 1}}, 0, 0},
       "Uma ou mais cargas distribuídas possuem comprimento superior ao máximo.", "Grade2"},
      {"segment whole span", {4, {}, {{0, 4, 1}}, 0, 0}, "", ""},
      {"no load", {4, {}, {}, 0, 0}, "A viga está sem carregamento.", ""},
      {"end moment only", {4, {}, {}, 0, -3}, "", ""},
  };
  for (const auto& c : cases) {
    const auto m = checkLoadDrawing(c.d);
    // An empty text marks input that may be drawn, for which the check returns no message.
    if (std::string(c.text).empty()) {
      EXPECT_FALSE(m) << c.what;
      continue;
    }
    // Fatal, because the message is dereferenced in the next two lines.
    ASSERT_TRUE(m) << c.what;
    EXPECT_EQ(m->text, c.text) << c.what;
    EXPECT_EQ(m->focus, c.focus) << c.what;
  }
}

}  // namespace
}  // namespace zirta::beams
