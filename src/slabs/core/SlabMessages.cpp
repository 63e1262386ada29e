/*
 * Turns a slab message id into the three fixed parts of a message box: its text, its style and its
 * title. The three functions are independent switches on the same id and keep no state, so the
 * choice of which check fired, and of the box that gets the focus, stays with the calling check. A
 * new id needs a text of its own, whereas style and title fall back to a default. Wording shared
 * with other areas comes from the shared constants; the rest is written out here.
 */
#include "slabs/core/SlabMessages.h"

namespace zirta::slabs {

std::string_view messageText(SlabMessageId id) {
  using enum SlabMessageId;
  // There is no default label on purpose of safety when editing: a compiler that warns about
  // unhandled enumerators can then point at an id added without a text.
  switch (id) {
    case FckBelow20:
      return shared::kTextFckBelow20;
    case FckAbove90:
      return shared::kTextFckAbove90;
    case NoExposureClass:
      return "Escolha a classe de agressividade ambiental.";
    case FckBelowClassMinimum:
      // Adjacent literals are joined with nothing between them, so the space that ends the first
      // piece is what separates the words. The same holds for every split text below.
      return "A resistência à compressão escolhida é menor do que a mínima exigida para essa classe de "
             "agressividade ambiental. Aumente o valor de fck.";
    case FykNotPositive:
      return shared::kTextFykNotPositive;
    case EsNotPositive:
      return shared::kTextEsNotPositive;
    case FykUnusual:
      return shared::kTextFykUnusual;
    case EsUnusual:
      return shared::kTextEsUnusual;
    case HNotPositive:
      return "Forneça um valor positivo para h.";
    // Differs from ThicknessBelowMinimum only in the spacing before "Clique", so merging the two
    // would change one of the shown texts. Both name the OK and CANCELAR buttons and therefore
    // depend on the OK/Cancel style given in messageStyle.
    case HBelowMinimum:
      return "Segundo a NBR-6118, a espessura mínima das lajes maciças é 7 cm, em todos os casos. Clique "
             "em OK para corrigir a espessura. Clique em CANCELAR para continuar.";
    case DNotPositive:
      return "Forneça um valor positivo para d.";
    // Equality is refused too: the bending check stops on d >= h, so h = 10 with d = 10 gets this
    // text.
    case DNotBelowH:
      return "A altura útil tem que ser menor que a altura h.";
    case MkNotPositive:
      return "Forneça um valor positivo para Mk.";
    case NoBarDiameter:
      return "Escolha o diâmetro das barras.";
    case GammaBelowOne:
      return shared::kTextGammaBelow1;
    // Asked for bars of 6.3, 10 or 12.5 mm when fyk is not 500. A 10 mm bar with fyk = 600 brings
    // the question, with fyk = 500 it does not.
    case DiameterOfCa50:
      return "O diâmetro escolhido corresponde ao aço CA-50. Você deve usar fyk=500 MPa. ALTERA fyk?";
    case DiameterOfCa60:
      return "O diâmetro escolhido corresponde ao aço CA-60. Você pode usar fyk=600 MPa. ALTERA fyk?";
    // The minimum is spelled out in each of the four cover texts, while the bending check compares
    // with cobrimentoLaje of the class, so a change to one has to be carried to the other. The
    // cover tested is h - d - phi/10 in cm: h = 10, d = 7.5 and 10 mm bars leave 1.5.
    case CoverClassI:
      return "O cobrimento calculado é inferior ao mínimo de 2,0 cm, exigido para a classe de "
             "agressividade I. Reduza a altura útil d.";
    case CoverClassII:
      return "O cobrimento calculado é inferior ao mínimo de 2,5 cm, exigido para a classe de "
             "agressividade II. Reduza a altura útil d.";
    case CoverClassIII:
      return "O cobrimento calculado é inferior ao mínimo de 3,5 cm, exigido para a classe de "
             "agressividade III. Reduza a altura útil d.";
    case CoverClassIV:
      return "O cobrimento calculado é inferior ao mínimo de 4,5 cm, exigido para a classe de "
             "agressividade IV. Reduza a altura útil d.";
    // Raised for a criterion that is neither the CEB nor the NBR one when Beta is below 1: 0.9 is
    // refused, 1 passes.
    case BalancedWithRedistribution:
      return "Na condição Balanceada não há redistribuição de momentos. Neste caso, deve-se adotar "
             "Beta=1.";
    case DoubleReinforcement:
      return "Está resultando armadura dupla. Aumente a espessura da laje.";
    // A larger diameter helps because the spacing for a given As grows with the square of the
    // diameter: 4 cm2/m needs 5 mm bars every 4.9 cm, but 8 mm bars every 12.6 cm.
    case SpacingBelow7:
      return "Resultou um espaçamento das barras menor que 7cm. Escolha um diâmetro maior.";
    // The design does not put this question in its check list; it sets askPositiveMoment when the
    // spacing found exceeds the maximum, which is at most 2h.
    case PositiveMoment:
      return "Você está dimensionando armadura principal para momento positivo?";
    case VkNotPositive:
      return "Forneça um valor positivo para o esforço cortante.";
    case ShearDNotPositive:
      return "Forneça um valor positivo para a altura útil d.";
    case ShearAsNotPositive:
      return "Forneça um valor positivo para a área de aço As.";
    case NoShareReachingSupport:
      return "Forneça a porcentagem de armadura que chega ao apoio.";
    case EcsNotPositive:
      return shared::kTextEcsNotPositive;
    case EcsOutOfRange:
      return shared::kTextEcsOutOfRange;
    case CreepTooHigh:
      return "O coeficiente de fluência é muito alto e pode ter havido um erro em sua avaliação. VOCÊ QUER "
             "ALTERAR O COEFICIENTE DE FLUÊNCIA?";
    case ThicknessBelowMinimum:
      return "Segundo a NBR-6118, a espessura mínima das lajes maciças é 7 cm, em todos os casos.   Clique "
             "em OK para corrigir a espessura. Clique em CANCELAR para continuar.";
    case GNotPositive:
      return "Forneça um valor positivo para a carga permanente.";
    case QNotPositive:
      return "Forneça um valor positivo para a carga acidental.";
    case LxNotPositive:
      return "Forneça um valor positivo para o vão lx.";
    case LyNotPositive:
      return "Forneça um valor positivo para o vão ly.";
    case ThicknessNotPositive:
      return "Forneça um valor positivo para a espessura da laje.";
    case ResultTooLarge:
      return "Os dados fornecidos levam a resultados grandes demais para serem mostrados. Verifique os "
             "dados da laje.";
    // Same words as the rectangular slab's load texts under separate ids, so rewording one pair
    // leaves the other as it was.
    case CircularGNotPositive:
      return "Forneça um valor positivo para a carga permanente.";
    case CircularQNotPositive:
      return "Forneça um valor positivo para a carga acidental.";
    case CircularRadiusNotPositive:
      return "Forneça um valor positivo para o raio.";
    case CircularThicknessNotPositive:
      return "Forneça um valor positivo para a espessura da laje.";
    case PolygonalNoFineness:
      return "Escolha uma discretização.";
    case PolygonalRefineWithoutStart:
      return "É necessário escolher uma discretização inicial antes de refinar a malha.";
    case PolygonalTooFewVertices:
      return "O número de vértices da poligonal deve ser maior ou igual a 3.";
    // The limit is part of the literal and not built from a constant, so it must be edited by hand
    // if the limit changes. The 40 columns of FlatTooManyColumns are in the same position.
    case PolygonalTooManyVertices:
      return "Este programa está limitado a lajes poligonais com um máximo de 29 vértices.";
    case PolygonalUpdateVertices:
      return "Atualize as coordenadas dos vértices da poligonal.";
    case PolygonalBadOutline:
      return "Erro! Verifique as coordenadas dos vértices da poligonal.";
    case PolygonalRepeatedVertices:
      return "Erro! Verifique as coordenadas dos vértices da poligonal. (Vértices repetidos)";
    case PolygonalUnstableMesh:
      return "O gerador apresenta instabilidade numérica. Utilize uma malha mais grossa.";
    case PolygonalCannotRefine:
      return "Impossível refinar mais.";
    case PolygonalBadSideType:
      return "Lado com condição de contorno inválida.";
    case PolygonalBandTooWide:
      return "Impossível resolver com essa malha. Escolha uma malha mais grosseira.";
    case PolygonalSingular:
      return "A matriz de rigidez é singular. Revise os dados.";
    case PolygonalTorsionNotPositive:
      return "Forneça um valor positivo para a relação J/J1.";
    case PolygonalTorsionAboveOne:
      return "A relação J/J1 deve ser menor ou igual a 1.";
    case LoadOutsideAx:
      return "A carga está fora da laje. Revise a posição ax.";
    case LoadOutsideAy:
      return "A carga está fora da laje. Revise a posição ay.";
    case LoadValueMissing:
      return "Forneça o valor da carga.";
    case LoadCentreMissing:
      return "Forneça a posição do centro da carga.";
    case LoadSizeMissing:
      return "Forneça a dimensão da área carregada.";
    case LoadOutsideSlab:
      return "A carga está fora da laje.";
    // This text and the next announce values computed for a substituted ratio and ask nothing, so
    // the default exclamation style suits them.
    case RatioRaisedTo03:
      return "Valores calculados para relação ly/lx=0,3.";
    case RatioLoweredTo2:
      return "Valores calculados para relação ly/lx=2.";
    case FlatThicknessBelow16:
      return "Segundo a NBR-6118, a espessura mínima das lajes lisas é 16 cm.   Clique em OK para corrigir a "
             "espessura. Clique em CANCELAR para continuar.";
    case FlatColumnCountChanged:
      return "Você alterou o número de pilares. Clique no botão 'Dados dos pilares' para atualização dos dados.";
    case FlatColumnOutsideSlab:
      return "Há um ou mais pilares fora da laje. Revise as coordenadas dos pilares.";
    case FlatColumnNotInterior:
      return "Há um ou mais pilares fora da laje. Todos os pilares devem ser internos. Revise as coordenadas "
             "dos pilares.";
    case FlatColumnsSamePosition:
      return "Há um ou mais pilares na mesma posição. Revise as coordenadas dos pilares.";
    case FlatColumnsOverlap:
      return "Há pilares com seções sobrepostas. Revise as coordenadas e as dimensões dos pilares.";
    case FlatColumnZeroSide:
      return "Há um ou mais pilares com dimensão nula. Revise as dimensões dos pilares.";
    case FlatColumnSideBelow19:
      return "Segundo a NBR-6118, a menor dimensão dos pilares é 19 cm.   Clique em OK para corrigir as "
             "dimensões dos pilares. Clique em CANCELAR para continuar.";
    case FlatColumnAreaBelow360:
      return "Segundo a NBR-6118, a área mínima da seção transversal dos pilares é de 360 cm2.   Clique em OK "
             "para corrigir as dimensões dos pilares. Clique em CANCELAR para continuar.";
    case FlatNoColumns:
      return "Não há pilares no pavimento. A laje será calculada como uma laje retangular simplesmente apoiada "
             "nos quatro lados. Clique no botão CALCULAR ou forneça o número de pilares.";
    case FlatTooManyColumns:
      return "Este programa é limitado ao máximo de 40 pilares.";
    case FlatNotCalculated:
      return "Clique no botão 'CALCULAR' para resolver a estrutura.";
    case FlatSingular:
      return "Matriz singular. Revise os dados.";
  }
  // Reached only when the id holds a value that matches no enumerator; the caller then gets an
  // empty view.
  return {};
}

// Ids that the bending checks pass to ask have a question or OK/Cancel style here, and those
// passed to stop get the exclamation.
int messageStyle(SlabMessageId id) {
  using enum SlabMessageId;
  switch (id) {
    case FykUnusual:
    case EsUnusual:
    case DiameterOfCa50:
    case DiameterOfCa60:
    case PositiveMoment:
    case EcsOutOfRange:
    case CreepTooHigh:
      return kStyleQuestion;
    // These five texts tell the user to press OK to correct the value or CANCELAR to go on, so
    // they need a box with exactly those buttons.
    case HBelowMinimum:
    case ThicknessBelowMinimum:
    case FlatThicknessBelow16:
    case FlatColumnSideBelow19:
    case FlatColumnAreaBelow360:
      return kStyleOkCancel;
    // An id not listed above lands here without any compiler warning, so a new question must be
    // added to the cases or it appears as a plain exclamation.
    default:
      return kStyleExclamation;
  }
}

std::string_view messageTitle(SlabMessageId id) {
  using enum SlabMessageId;
  switch (id) {
    // Only these three column refusals change the title; the other flat slab messages, such as
    // FlatColumnOutsideSlab, keep the common one.
    case FlatColumnsSamePosition:
    case FlatColumnsOverlap:
    case FlatColumnZeroSide:
      return "VE VIRUZU";
    default:
      return kMessageTitle;
  }
}

}  // namespace zirta::slabs
