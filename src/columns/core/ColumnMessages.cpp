/*
 * Gives each column check identifier its fixed Portuguese wording and its message box style
 * through two stateless lookups over the same enumeration. The wording lookup takes the material
 * and partial-coefficient sentences from shared constants and holds the rest as literals. The
 * style lookup names only the checks put as questions and lets the others fall to the exclamation
 * style. A new identifier therefore needs a case in the first lookup, and one in the second only
 * when the user has to answer it.
 */
#include "columns/core/ColumnMessages.h"

#include "shared/MaterialChecks.h"

namespace zirta::columns {

// The literals have static storage, so their views stay valid for the whole run. The switch has no
// default label, which lets a compiler that warns about unhandled enumerators point at an
// identifier added without a text.
std::string_view messageText(ColumnCheckId id) {
  using enum ColumnCheckId;
  switch (id) {
    case FckBelow20:
      return shared::kTextFckBelow20;
    // The ultimate strain in parametrosMateriais holds (90 - fck)/100 to the fourth power, which
    // falls to zero at 90 and grows again beyond it, so the formula has no sense above this limit.
    case FckAbove90:
      return shared::kTextFckAbove90;
    case FykNotPositive:
      return shared::kTextFykNotPositive;
    case EsNotPositive:
      return shared::kTextEsNotPositive;
    case FykUnusual:
      return shared::kTextFykUnusual;
    case EsUnusual:
      return shared::kTextEsUnusual;
    case BNotPositive:
      return "Forneça um valor positivo para b.";
    case HNotPositive:
      return "Forneça um valor positivo para h.";
    case DPrimeNotPositive:
      return "Forneça um valor positivo para d'.";
    case DPrimeNotBelowH:
      return "O parâmetro d' deve ser menor que a altura h.";
    // At d' = h/2, delta is 0.5 and the factor 1 - 2 delta in camadasRetangulares is zero, putting
    // every layer at mid-depth; beyond that, layer 1 would no longer be the farthest from the
    // compressed face.
    case DPrimeNotBelowHalfH:
      return "O parâmetro d' deve ser menor que a metade da altura h.";
    // The layer spacing is divided by nc - 1, so a single layer would give 0/0.
    case LayersBelow2:
      return "O número mínimo de camadas é igual a 2.";
    // The 300 written in the text matches kMaxLayers, which sizes the layer arrays indexed from 1;
    // the two must change together.
    case LayersAbove300:
      return "Este programa está limitado a 300 camadas de armadura.";
    case LayerGridOutdated:
      return "Atualize os dados das camadas.";
    case LayerBarsBelow2:
      return "O número mínimo de barras em cada camada é igual a 2. Revise os dados.";
    case TotalBarsAboveLimit:
      return "O número total de barras excede o limite do programa. Revise os dados.";
    case BwNotPositive:
      return "Forneça um valor positivo para bw.";
    // Keeps p = b/bw at 2 or more, so the p - 2 terms of zonaCaixao do not turn negative. With b =
    // 60 and bw = 30, p is 2 and the two webs fill the whole width.
    case BwAboveHalfB:
      return "A largura da nervura, bw, não pode ser maior que b/2.";
    case HfNotPositive:
      return "Forneça um valor positivo para hf.";
    // With w = hf/h at 0.5 the two flanges meet and the hole term of zonaCaixao vanishes; a larger
    // w would make them overlap.
    case HfAboveHalfH:
      return "A espessura da mesa,hf, não pode ser maior que h/2.";
    case DPrimeAboveHalfHf:
      return "O parâmetro d' não deve ser maior que hf/2.";
    case DPrimeAboveHalfBw:
      return "O parâmetro d' não deve ser maior que bw/2.";
    case DiameterNotPositive:
      return "Forneça um valor positivo para o diâmetro h.";
    case DPrimeNotBelowDiameter:
      return "O parâmetro d' deve ser menor que o diâmetro h.";
    case DPrimeNotBelowHalfDiameter:
      return "O parâmetro d' deve ser menor que a metade do diâmetro h.";
    case BarsBelow6:
      return "O número mínimo de barras é igual a 6.";
    // camadasCirculares uses the integer n/2: 7 bars would give 4 layers holding 1 + 2 + 2 + 1 = 6
    // bars, while ntot would still say 7.
    case BarsOdd:
      return "O número de barras dever ser par.";
    case BarsAbove300:
      return "Este programa está limitado a 300 barras de armadura.";
    case OuterDiameterNotPositive:
      return "Forneça um valor positivo para o diâmetro externo h.";
    case InnerDiameterNegative:
      return "O diâmetro interno ho não pode ser negativo.";
    // Equal diameters would make r = 1 and the divisor 1 - r * r in zonaAnelar zero.
    case InnerDiameterNotBelowOuter:
      return "O diâmetro interno ho deve ser menor que o diâmetro externo h.";
    // The wall is (h - ho)/2 thick, so its half is (h - ho)/4: h = 60 and ho = 40 allow d' up to
    // 5.
    case DPrimeAboveHalfWall:
      return "O parâmetro d' não pode ser maior que a semi-espessura da parede: (h-ho)/4.";
    case NkNegative:
      return "O esforço normal Nk não pode ser negativo.";
    case MkNegative:
      return "O momento fletor Mk não pode ser negativo.";
    case NdNegative:
      return "O esforço normal Nd não pode ser negativo.";
    case AsNegative:
      return "Forneça um valor positivo (ou nulo) para a área de aço.";
    case GammaBelow1:
      return shared::kTextGammaBelow1;
    case DimensionBelow14:
      return "A NBR-6118 não admite pilares com dimensão menor que 14cm. VOCÊ QUER CORRIGIR A DIMENSÃO?";
    // The factor is 1 at bmin = 19 and rises as the section narrows: bmin = 14 gives 1.95 - 0.7 =
    // 1.25.
    case DimensionBelow19Gammaf:
      return "Como a menor dimensão da seção (bmin) é inferior a 19cm, a NBR-6118 exige que o coeficiente "
             "Gamaf seja multiplicado por 1,95-bmin/20.      VOCÊ QUER CORRIGIR Gamaf?";
    case DimensionBelow19Nd:
      // Same factor as in the design question, but offered on Nd, because a check starts from the
      // design force.
      return "Como a menor dimensão da seção (bmin) é inferior a 19cm, a NBR-6118 exige que o coeficiente "
             "Gamaf seja multiplicado por 1,95-bmin/20.      VOCÊ QUER CORRIGIR O ESFORÇO NORMAL DE "
             "CÁLCULO?";
    case AreaBelow360:
      return "ATENÇÃO: A área da seção do pilar é menor que 360cm2, o que não é permitido pela NBR-6118.";
    case RatioAbove8:
      return "A taxa de armadura é superior a 8%. Aumente as dimensões da seção de concreto.";
    // Where all bars are lapped at one section the steel there doubles, so a ratio just above 4%
    // would pass 8%.
    case RatioAbove4:
      return "A taxa de armadura é superior a 4%. Verifique se a taxa de armadura não será superior a 8%, "
             "na região das emendas por traspasse.";
    case DiameterAbove25:
      return "Resultou um diâmetro das barras superior a 25mm. Você pode empregar feixes de barras ou "
             "alterar o número de barras na seção.";
    // The limit follows the smallest dimension: bmin = 16 cm allows bars up to 2 cm, that is 20
    // mm.
    case DiameterAboveBmin8:
      return "Resultou um diâmetro das barras superior ao valor máximo (bmin/8) estabelecido na NBR-6118.";
    case DiameterAboveH8:
      return "Resultou um diâmetro das barras superior ao valor máximo (h/8) estabelecido na NBR-6118.";
    case SectionCannotCarryNd:
      return "A seção não suporta o esforço normal dado.";
    case NeutralAxisNotFound:
      return "Não é possível encontrar a linha neutra.";
    case FckNotPositive:
      return "Forneça um valor positivo para fck.";
    case LayersNotPositive:
      return "Forneça um valor positivo para n.";
    case AsNegativeLayers:
      return "Forneça um valor positivo para a área de aço.";
    case TieDNotPositive:
      return "Forneça um valor positivo para d.";
    case TieDNotBelowH:
      return "A altura útil tem que ser menor que a altura h.";
    case TieDPrimeNotBelowD:
      return "A distância d' deve ser menor que a altura útil d.";
    case TieMkNegative:
      return "Forneça um valor positivo (ou nulo) para Mk.";
    case TieNkNotPositive:
      return "Forneça um valor positivo para Nk.";
    case TieBalancedWithRedistribution:
      return "Na condição Balanceada não há redistribuição de momentos. Neste caso, deve-se adotar Beta=1.";
    case TieDoubleSteelInDomain2:
      return "Resultou armadura dupla no domínio 2. Aumente as dimensões da seção transversal";
    case TieEnlargeSection:
      return "Aumente as dimensões da seção transversal";
    case EcsNotPositive:
      return shared::kTextEcsNotPositive;
    case EcsUnusual:
      return shared::kTextEcsOutOfRange;
    case CreepAbove5:
      return "O coeficiente de fluência é muito alto e pode ter havido um erro em sua avaliação. VOCÊ QUER "
             "ALTERAR O COEFICIENTE DE FLUÊNCIA?";
    case SituationHxNotPositive:
      return "Forneça um valor positivo para hx.";
    case SituationHyNotPositive:
      return "Forneça um valor positivo para hy.";
    case InertiaZero:
      return "O momento de inércia não pode ser nulo.";
    case SectionAreaZero:
      return "A área da seção não pode ser nula.";
    case LexZero:
      return "O comprimento de flambagem lex não pode ser nulo.";
    case LeyZero:
      return "O comprimento de flambagem ley não pode ser nulo.";
    case FkZero:
      return "A força normal Fk não pode ser nula.";
    case SlenderColumn:
      return "O pilar é esbelto e não pode ser dimensionado através de processos simplificados.";
    case FkNotBelowCriticalLoad:
      return "A força normal de serviço Fk é igual ou superior à carga crítica de flambagem do pilar. Revise "
             "os dados.";
    case FkNearCriticalLoad:
      return "A força normal de serviço Fk está muito próxima da carga crítica de flambagem do pilar. Revise "
             "os dados.";
    case ObliqueVerticesBelow3:
      return "O número de vértices da seção deve ser maior ou igual a 3.";
    case ObliqueVerticesAbove299:
      return "Este programa está limitado a seções com um máximo de 299 vértices.";
    case ObliqueBarsNotPositive:
      return "Forneça um valor positivo para o número de barras de aço.";
    case ObliqueBarsAbove299:
      return "Este programa está limitado a 299 barras de aço.";
    case ObliqueVertexGridOutdated:
      return "Atualize as coordenadas dos vértices da seção.";
    case ObliqueBarGridOutdated:
      return "Atualize as coordenadas das barras da armadura.";
    case ObliqueMxkNegative:
      return "Forneça um valor positivo (ou nulo) para Mxk.";
    case ObliqueMykNegative:
      return "Forneça um valor positivo (ou nulo) para Myk.";
    case ObliqueVerticesInvalid:
      return "Erro!   Verifique as coordenadas dos vértices da seção.";
    case ObliqueNotSymmetric:
      return "Falta a dupla simetria. Verifique as coordenadas.";
    case ResultsTooLarge:
      return "Os dados fornecidos levam a resultados grandes demais para serem mostrados. Verifique os dados "
             "do pilar.";
  }
  // Reached only by a value outside the enumerators, such as a cast integer; it yields an empty
  // view instead of running off the end of the function.
  return {};
}

int messageStyle(ColumnCheckId id) {
  using enum ColumnCheckId;
  switch (id) {
    case FykUnusual:
    case EsUnusual:
    case DimensionBelow14:
    case DimensionBelow19Gammaf:
    case DimensionBelow19Nd:
    case EcsUnusual:
    case CreepAbove5:
      return kStyleQuestion;
    // An identifier not listed above gets this style without any notice, so a new question must be
    // added to the list or its box will not be styled as one.
    default:
      return kStyleExclamation;
  }
}

}  // namespace zirta::columns
