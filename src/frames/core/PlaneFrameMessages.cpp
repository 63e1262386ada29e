/*
 * Keeps the text and the focus control of each plane-frame check in one constant table and turns a
 * check id into a message. The text, the focus and the complete message all go through the same
 * lookup, so they cannot disagree for an id. The table is read-only and fixed at compile time, so
 * lookups need no set-up and no order of calls. Deciding whether a message stops the work or only
 * warns is left to the caller, as an entry does not record it.
 */
#include "frames/core/PlaneFrameMessages.h"

#include "shared/MaterialChecks.h"

namespace zirta::frames {

namespace {

// The views point to constant text that lives as long as the program, so they can be handed out
// without copying.
struct Entry {
  PlaneFrameCheck id;
  std::string_view text;
  std::string_view focus;
};

// Rows are found by id, so their order is free except for the first, which is also the fallback of
// the lookup. The compiler does not notice an id without a row, so a new check needs its row added
// here by hand. Limits such as 100, 40, 500 and 950 are written out in the texts and must be
// edited together with the constants that the checks compare with. Some ids share one text, as
// both column grids do, so callers must tell checks apart by id.
constexpr Entry kEntries[] = {
    {PlaneFrameCheck::TooManyLevels, "Este programa está limitado a um máximo de 100 vigas.", "Text4"},
    {PlaneFrameCheck::TooManyColumnLines, "Este programa está limitado a um máximo de 40 pilares.", "Text3"},
    {PlaneFrameCheck::StoreyGridOutdated, "Atualize os dados dos pilares.", "Command8"},
    {PlaneFrameCheck::ColumnSectionGridOutdated, "Atualize os dados dos pilares.", "Command8"},
    {PlaneFrameCheck::BayGridOutdated, "Atualize os dados das vigas.", "Command4"},
    {PlaneFrameCheck::BeamSectionGridOutdated, "Atualize os dados das vigas.", "Command4"},
    {PlaneFrameCheck::LoadGridOutdated, "Atualize o carregamento.", "Command10"},
    {PlaneFrameCheck::RotationGridOutdated, "Atualize os dados das vigas.", "Command4"},
    {PlaneFrameCheck::PanelGridOutdated, "Atualize os dados das alvenarias.", "Command1"},
    {PlaneFrameCheck::TooManyNodes,
     "O número de nós é maior que 500. O programa não está preparado para resolver este pórtico.", ""},
    {PlaneFrameCheck::StoreyHeightNotPositive,
     "Você está fornecendo uma altura de andar igual a zero. Revise os dados.", "Command8"},
    {PlaneFrameCheck::ColumnAreaNotPositive,
     "Você está fornecendo uma área nula para a seção dos pilares. Revise os dados.", "Command8"},
    {PlaneFrameCheck::ColumnInertiaNotPositive,
     "Você está fornecendo uma inércia nula para a seção dos pilares. Revise os dados.", "Command8"},
    {PlaneFrameCheck::BaySpanNotPositive,
     "Você está fornecendo um espaçamento entre pilares igual a zero. Revise os dados.", "Command4"},
    {PlaneFrameCheck::BeamAreaNotPositive,
     "Você está fornecendo uma área nula para a seção das vigas. Revise os dados.", "Command4"},
    {PlaneFrameCheck::BeamInertiaNotPositive,
     "Você está fornecendo uma inércia nula para a seção das vigas. Revise os dados.", "Command4"},
    {PlaneFrameCheck::RotationReductionAbove90,
     "O percentual de redução da rigidez rotacional das vigas não deve ser maior que 90%.", "Command4"},
    {PlaneFrameCheck::MasonryModulusZero,
     "Você está fornecendo um valor nulo para o módulo de elasticidade da alvenaria. Corrija esse dado.",
     "Command1"},
    {PlaneFrameCheck::MasonryStrengthZero,
     "Você está fornecendo um valor nulo para a resistência à comprssão da alvenaria. Corrija esse dado.",
     "Command1"},
    {PlaneFrameCheck::WallThicknessZero,
     "Você está fornecendo um valor nulo para a espessura das paredes. Corrija esse dado.", "Command1"},
    {PlaneFrameCheck::TooManyElements,
     "O número de barras é maior que 950. O programa não está preparado para resolver este pórtico.", ""},
    {PlaneFrameCheck::WallTooSlender,
     "Há paredes com índice de esbeltez h/t superior a 24, o que não é permitido como alvenaria "
     "estrutural. Desconsidere essas paredes e execute novamente.",
     ""},
    {PlaneFrameCheck::PanelWithoutClearDimensions,
     "Há painéis de alvenaria sem dimensões livres positivas. Revise as seções ou desconsidere esses "
     "painéis.",
     ""},
    {PlaneFrameCheck::PanelOutsideFrame, "Atualize os dados das alvenarias.", "Command1"},
    {PlaneFrameCheck::SingularMatrix, "A matriz de rigidez é singular. Revise os dados.", ""},
    {PlaneFrameCheck::NoConvergence,
     "Não convergiu em 50 iterações. Os resultados correspondem à última iteração realizada.", ""},
    {PlaneFrameCheck::NoPanelLeft,
     "A alvenaria não pode ser considerada em nenhum painel. O pórtico foi analisado como pórtico sem "
     "preenchimento. Alternativas para considerar a alvenaria: aumentar as resistências da alvenaria e "
     "da argamassa e/ou aumentar a rigidez dos pilares.",
     ""},
    {PlaneFrameCheck::ResultTooLarge,
     "Os dados fornecidos levam a resultados grandes demais para serem mostrados. Verifique os dados do "
     "pórtico.",
     ""},
    {PlaneFrameCheck::FckBelow20, shared::kTextFckBelow20, ""},
    {PlaneFrameCheck::FckAbove90,
     "A maior resistência admitida na NBR-8953 é igual a 90MPa. Os modelos de cálculo não se aplicam ao "
     "concreto considerado.",
     "Text1"},
    {PlaneFrameCheck::EcsNotPositive, shared::kTextEcsNotPositive, "Text2"},
    {PlaneFrameCheck::EcsOutOfRange, shared::kTextEcsOutOfRange, "Text2"},
    {PlaneFrameCheck::TooFewColumnLines, "O número mínimo de pilares é igual a 2.", "Text3"},
    {PlaneFrameCheck::NoLevel, "O número mínimo de vigas é igual a 1.", "Text4"},
};

// A linear scan in which the first row with the id wins, so a second row for the same id would
// have no effect. The returned reference points into the constant table and stays valid. An id
// without a row would get the text about the limit of levels.
const Entry& entry(PlaneFrameCheck id) {
  for (const Entry& e : kEntries) {
    if (e.id == id) return e;
  }
  return kEntries[0];  // unreachable: every id has an entry (checked by the tests)
}

}  // namespace

std::string_view planeFrameMessageText(PlaneFrameCheck id) { return entry(id).text; }

// The result names a control of the module window: BaySpanNotPositive gives "Command4", the button
// for the beam data. An empty view means that the focus is not moved.
std::string_view planeFrameMessageFocus(PlaneFrameCheck id) { return entry(id).focus; }

// The id travels with the text, so a caller can still test which check failed. PanelGridOutdated,
// for example, becomes its text about the masonry data, the exclamation style and the focus
// "Command1".
PlaneFrameMessage makePlaneFrameMessage(PlaneFrameCheck id) {
  const Entry& e = entry(id);
  // The style is the same for every id; checaPilares replaces it on the modulus question after
  // this returns. The focus is turned into a string of its own here, and an empty one stays empty.
  return shared::message(id, e.text, kStyleExclamation, std::string(e.focus));
}

}  // namespace zirta::frames
