/*
 * Turns a wind check identifier into what the window needs to show it: the text, the message-box
 * style and the control that gets the focus. All of it sits in one constant table, searched by
 * identifier, and the three public functions are thin reads of the row found. Nothing here is
 * modified at run time, so calls can come in any order.
 */
#include "frames/core/WindMessages.h"

namespace zirta::frames {

namespace {

// One table row; the views point at string literals, which live as long as the program, so handing
// them out by value is fine.
struct WindEntry {
  WindCheck id;
  std::string_view text;
  // Empty when the message names no control, as for the two chart ratio refusals and
  // ResultTooLarge.
  std::string_view focus;
  int style;
};

constexpr int E = kStyleExclamation;
// Used by S1BelowMinimum and S3BelowMinimum alone, the two stops after which CalculaForcasPaineis
// carries on checking instead of returning.
constexpr int Q = kStyleQuestion;

// Limits quoted in the texts (0,9, 0,83, 50) are plain characters, so a changed limit in the
// calculation must be repeated here by hand.
constexpr WindEntry kWindEntries[] = {
    {WindCheck::NoPanels, "Forneça o número de painéis de contraventamento.", "Text1", E},
    {WindCheck::PanelDataOutdated, "Atualize os dados dos painéis.", "Command8", E},
    {WindCheck::FacadeANotPositive, "Forneça a dimensão A da fachada.", "Text2", E},
    {WindCheck::FacadeBNotPositive, "Forneça a dimensão B da fachada.", "Text3", E},
    {WindCheck::HeightNotPositive, "Forneça a altura do edifício.", "Text4", E},
    {WindCheck::PanelStiffnessZero, "Você está fornecendo um painel com rigidez nula. Revise os dados.", "Command8", E},
    {WindCheck::PanelAngleAbove90, "O ângulo alfa deve ficar entre 0 e 90 graus. Revise os dados.", "Command8", E},
    {WindCheck::FloorLevelNotPositive, "Forneça a altura Z do piso em estudo.", "Command8", E},
    {WindCheck::LowerStoreyNotPositive, "Forneça a altura do andar inferior.", "Command8", E},
    {WindCheck::UpperStoreyNotPositive, "Forneça a altura do andar superior.", "Command8", E},
    {WindCheck::LowerStoreyAboveFloor,
     "A altura do andar inferior é incompatível com a cota Z do piso em estudo.", "Command8", E},
    {WindCheck::BasicSpeedNotPositive, "Forneça a velocidade básica do vento.", "Command4", E},
    {WindCheck::WindAngleAbove360, "Forneça o ângulo de incidência do vento entre 0 e 360 graus.", "Command4", E},
    {WindCheck::S1NotPositive, "Forneça o fator topográfico S1.", "Command4", E},
    {WindCheck::S1BelowMinimum,
     "De acordo com a NBR-6123, o valor mínimo de S1 é 0,9. VOCÊ QUER ALTERAR O VALOR DE S1?", "Command4", Q},
    {WindCheck::S3NotPositive, "Forneça o fator estatístico S3.", "Command4", E},
    {WindCheck::S3BelowMinimum,
     "De acordo com a NBR-6123, o valor mínimo de S3 é 0,83. VOCÊ QUER ALTERAR O VALOR DE S3?", "Command4", Q},
    {WindCheck::NoCategory, "Escolha a categoria de rugosidade do terreno.", "Command4", E},
    {WindCheck::NoBuildingClass, "Escolha a classe da edificação.", "Command4", E},
    {WindCheck::ChartRatioPlan,
     "Relação A/B das fachadas fora dos limites do gráfico da NBR-6123. Impossível calcular os coeficientes "
     "de arrasto.",
     "", E},
    {WindCheck::ChartRatioHeight,
     "Relação H/A ou H/B fora dos limites do gráfico da NBR-6123. Impossível calcular os coeficientes de "
     "arrasto.",
     "", E},
    {WindCheck::TypedCoefficientZero,
     "Forneça os coeficientes de arrasto ou escolha uma opção para cálculo automático.", "Command4", E},
    {WindCheck::SingularFloor, "A matriz de rigidez é singular. Revise os dados.", "Command8", E},
    {WindCheck::ResultTooLarge,
     "Os dados fornecidos levam a resultados grandes demais para serem mostrados. Verifique os dados do "
     "edifício e do vento.",
     "", E},
    {WindCheck::PanelCountBelowOne, "Forneça o número de painéis.", "Text1", E},
    {WindCheck::PanelCountAbove50, "Este programa é limitado ao máximo de 50 painéis de contraventamento.",
     "Text1", E},
};

// Linear search by id, so row order need not follow the enum; with a duplicated id the earlier row
// would win.
const WindEntry& entry(WindCheck id) {
  for (const WindEntry& e : kWindEntries) {
    if (e.id == id) {
      return e;
    }
  }
  // Reached only for an id without a row: it gets the NoPanels row, so a new WindCheck needs its
  // own entry, and the first row doubles as the fallback.
  return kWindEntries[0];
}

}  // namespace

std::string_view windMessageText(WindCheck id) { return entry(id).text; }
std::string_view windMessageFocus(WindCheck id) { return entry(id).focus; }

WindMessage makeWindMessage(WindCheck id) {
  const WindEntry& e = entry(id);
  // The id passed in is kept as given, not taken from the row; the focus view is copied into an
  // owning string.
  return shared::message(id, e.text, e.style, std::string(e.focus));
}

}  // namespace zirta::frames
