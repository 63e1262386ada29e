/*
 * Turns a check identifier of the beam calculations into the two fixed parts of its message box:
 * the Portuguese wording and the box style. Both lookups are plain switches over the same CheckId,
 * with no shared state, so they can be called in either order and give the same answer each time.
 * The two tables are tied only by the identifier, so a text that asks a question or names buttons
 * relies on a matching entry in the style table. A few wordings come from shared constants and the
 * rest are written here as literals.
 */
#include "beams/core/Messages.h"

#include "shared/MaterialChecks.h"

namespace zirta::beams {

// The switch has no default on purpose of coverage: each CheckId has its own case, so a compiler
// that warns about unhandled enumerators can point at a newly added one. The result is a view and
// owns nothing; the literals written here live as long as the program, so callers may keep the
// view without copying it.
std::string_view messageText(CheckId id) {
  switch (id) {
    // The fck, fyk, Es and partial-coefficient wordings are shared constants, so editing one
    // changes the message wherever else that constant is used.
    case CheckId::C1:
      return shared::kTextFckBelow20;
    case CheckId::C2:
      return shared::kTextFckAbove90;
    case CheckId::C3:
      return "Escolha a classe de agressividade ambiental.";
    // Adjacent literals are joined with nothing between them, so the space that ends the first
    // piece is what separates "de" from "agressividade". Keep it when rewrapping this or any other
    // split text.
    case CheckId::C4:
      return "A resistência à compressão escolhida é menor do que a mínima exigida para essa classe de "
             "agressividade ambiental. Aumente o valor de fck.";
    case CheckId::C5:
      return shared::kTextFykNotPositive;
    case CheckId::C6:
      return shared::kTextEsNotPositive;
    case CheckId::C7:
      return shared::kTextFykUnusual;
    case CheckId::C8:
      return shared::kTextEsUnusual;
    // The text ends in a yes-or-no question, which is why messageStyle lists this identifier among
    // the question boxes.
    case CheckId::C9:
      return "Segundo a NBR-6118, a largura mínima das vigas é igual a 12cm.   VOCÊ QUER CORRIGIR A "
             "LARGURA?";
    case CheckId::C10:
      return shared::kTextGammaBelow1;
    case CheckId::C11:
      return "Na condição Balanceada não há redistribuição de momentos. Neste caso, deve-se adotar "
             "Beta=1.";
    case CheckId::R1:
      return "Resultou armadura dupla no domínio 2. Aumente as dimensões da seção transversal";
    case CheckId::R2:
      return "Aumente as dimensões da seção transversal";
    case CheckId::R3:
      return "A taxa de armadura total é superior a 4%...Aumente as dimensões da seção transversal.";
    case CheckId::BNotPositive:
      return "Forneça um valor positivo para b.";
    case CheckId::HNotPositive:
      return "Forneça um valor positivo para h.";
    case CheckId::DNotPositive:
      return "Forneça um valor positivo para d.";
    case CheckId::DNotBelowH:
      return "A altura útil tem que ser menor que a altura h.";
    // Two wordings exist for Mk: this one rules out only zero, so a negative moment does not
    // contradict it, while the next one demands a positive value. Choose the identifier by whether
    // the calculation accepts a sign.
    case CheckId::MkZero:
      return "Forneça um valor não nulo para Mk.";
    case CheckId::MkNotPositive:
      return "Forneça um valor positivo para o momento fletor Mk.";
    case CheckId::DPrimeNotPositive:
      return "Forneça um valor positivo para d'.";
    case CheckId::DPrimeNotBelowD:
      return "A distância d' deve ser menor que a altura útil d.";
    case CheckId::BfNotPositive:
      return "Forneça um valor positivo para bf.";
    case CheckId::HfNotPositive:
      return "Forneça um valor positivo para hf.";
    case CheckId::BwNotPositive:
      return "Forneça um valor positivo para bw.";
    case CheckId::FlangeNotWiderThanWeb:
      return "A largura da mesa deve ser maior que a largura da nervura.";
    case CheckId::HNotAboveHf:
      return "A espessura da mesa deve ser menor que a altura total da seção.";
    case CheckId::DNotAboveHf:
      return "A altura útil tem que ser maior que a espessura da mesa hf.";
    case CheckId::NoReinforcementToDetail:
      return "Não há armadura calculada para detalhar. Calcule a seção antes do detalhamento.";
    case CheckId::NoTensionDiameter:
      return "Escolha o diâmetro da armadura tracionada.";
    case CheckId::NoCompressionDiameter:
      return "Escolha o diâmetro da armadura comprimida.";
    case CheckId::NoStirrupDiameter:
      return "Escolha o diâmetro dos estribos.";
    // The minimum cover is part of the sentence in these three cases (3, 4 and 5 cm for classes
    // II, III and IV). Nothing links it to the limit used by the check, so the two have to be
    // changed together.
    case CheckId::CoverClassII:
      return "O cobrimento mínimo para a classe de agressividade II é igual a 3 cm. Aumente o cobrimento "
             "das armaduras.";
    case CheckId::CoverClassIII:
      return "O cobrimento mínimo para a classe de agressividade III é igual a 4 cm. Aumente o "
             "cobrimento das armaduras.";
    case CheckId::CoverClassIV:
      return "O cobrimento mínimo para a classe de agressividade IV é igual a 5 cm. Aumente o cobrimento "
             "das armaduras.";
    case CheckId::NoAggregateSize:
      return "Escolha o diâmetro máximo do agregado.";
    case CheckId::NoVibratorRoom:
      return "Escolha o espaço para o vibrador.";
    // As worded, the limit follows the width: a beam 12 cm wide allows an aggregate of up to 0.25
    // x 12 = 3 cm. The next case says the same of the web.
    case CheckId::AggregateOverBeamWidth:
      return "Limite o diâmetro do agregado em 25% da largura da viga. Escolha outro valor.";
    case CheckId::AggregateOverWebWidth:
      return "Limite o diâmetro do agregado em 25% da largura da nervura. Escolha outro valor.";
    case CheckId::AggregateOverCover:
      return "De acordo com a NBR-6118, o diâmetro máximo do agregado não pode superar 20% do cobrimento "
             "nominal. Escolha outro valor.";
    case CheckId::TwoBarsTopFace:
      return "Não é possível colocar 2 barras por camada na face superior. Revise o seu projeto.";
    case CheckId::TwoBarsBottomFace:
      return "Não é possível colocar 2 barras por camada na face inferior. Revise o seu projeto.";
    case CheckId::TwoBarsWeb:
      return "Não é possível colocar 2 barras por camada na nervura. Revise o seu projeto.";
    case CheckId::NoRoomForVibrator:
      return "Não é possível introduzir o vibrador. Revise o seu projeto.";
    case CheckId::NoRoomForVibratorInWeb:
      return "Não é possível introduzir o vibrador na nervura. Revise o seu projeto.";
    case CheckId::NoPreliminarySolution:
      return "Altere os dados e clique em CALCULAR.";
    case CheckId::NoVibratorGapSecondLayer:
      return "Não há espaço para o vibrador na segunda camada da face inferior. Revise o seu projeto.";
    case CheckId::MoreThanTenLayersBottom:
      return "Resultou mais de 10 camadas na face inferior. Revise o seu projeto.";
    case CheckId::MoreThanTenLayersTop:
      return "Resultou mais de 10 camadas na face superior. Revise o seu projeto.";
    case CheckId::CompressionBarsDoNotFit:
      return "Aumente o diâmetro da armadura de compressão.";
    // The limit in the text scales with the section height: for h = 50 cm it is 0.1 x 50 = 5 cm,
    // measured from the first layer to the centroid of the tension bars.
    case CheckId::CentroidBeyondTenthOfH:
      return "A distância do centróide da armadura tracionada até a primeira camada é superior a 0,1h. "
             "Segundo a NBR-6118, deve-se considerar a disposição correta das barras. Use o módulo "
             "VERIFICAÇÃO ou revise o seu projeto.";
    case CheckId::RedesignNeeded:
      return "É necessário refazer o dimensionamento com os valores corretos da altura útil (d) e da "
             "distância (d').";
    // Kept apart from the next identifier because the wording differs, down to the final stop;
    // merging the two would change what one of the callers shows.
    case CheckId::LayerCountNotPositiveOnOpen:
      return "Entre com um valor positivo para n";
    case CheckId::LayerCountNotPositive:
      return "Forneça um valor positivo para n.";
    // The figure 300 is typed into the sentence, so a new layer limit needs an edit here as well.
    case CheckId::LayerCountAboveLimit:
      return "Este programa está limitado a 300 camadas de armadura.";
    case CheckId::LayerGridOutdated:
      return "Atualize os dados das camadas.";
    case CheckId::LayerAreaNotPositive:
      return "Você está fornecendo valor negativo ou nulo para área de aço. Revise os dados.";
    case CheckId::LayerDepthNotPositive:
      return "Você está fornecendo valor negativo ou nulo para altura útil. Revise os dados.";
    case CheckId::DeepestLayerNotBelowFlange:
      return "A altura útil d1 tem que ser maior que a espessura da mesa hf.";
    case CheckId::NeutralAxisNotFound:
      return "Não é possível encontrar a linha neutra.";
    // Differs from BwNotPositive only by the missing final stop, so swapping the identifiers
    // alters the displayed text.
    case CheckId::ShearBwNotPositive:
      return "Forneça um valor positivo para bw";
    // The sentence tells the user what OK and CANCELAR do, so it makes sense only with the
    // kStyleOkCancel box that messageStyle gives it.
    case CheckId::ShearNarrowWeb:
      return "Segundo a NBR-6118, a largura mínima das vigas é igual a 12cm. Clique em OK para corrigir a "
             "largura. Clique em CANCELAR para continuar.";
    case CheckId::ShearDNotPositive:
      return "Forneça um valor positivo para d";
    case CheckId::ShearVkNotPositive:
      return "Forneça um valor positivo para Vk";
    case CheckId::ShearNoStirrupDiameter:
      return "Escolha um diâmetro para os estribos.";
    case CheckId::ShearStrutCrushing:
      return "Esmagamento da biela de compressão. Aumente as dimensões da seção transversal.";
    case CheckId::StirrupLegsExcessive:
      return "O número de ramos dos estribos é excessivo. Revise os dados.";
    case CheckId::FykNotPositiveNoStop:
      return shared::kTextFykNotPositiveNoStop;
    case CheckId::NoSteelType:
      return "Escolha o tipo de aço.";
    case CheckId::NoBarDiameter:
      return "Escolha o diâmetro da barra de aço.";
    case CheckId::AnchorageNoAsCal:
      return "Forneça a área de aço calculada.";
    case CheckId::AnchorageNoAse:
      return "Forneça a área de aço existente.";
    case CheckId::AnchorageAseBelowAsCal:
      return "A área de aço existente não pode ser menor que a área calculada.";
    case CheckId::SupportNoAse:
      return "Forneça a área de aço existente no apoio.";
    case CheckId::SupportNoVd:
      return "Forneça o valor de cálculo da reação de apoio.";
    case CheckId::SupportAseInsufficient:
      return "A área de aço existente no apoio é insuficiente para ancorar a força Rsd=Vd.";
    case CheckId::NoSpliceShare:
      return "Escolha a porcentagem de barras emendadas na mesma seção.";
    // The view is empty because this one identifier stands for the whole serviceability module,
    // whose texts are kept with its checks. Code that builds such a message must take the wording
    // from there.
    case CheckId::ServiceabilityCheck:
      return {};
    case CheckId::TorsionDPrimeNotPositive:
      return "Forneça um valor positivo para a distância d'.";
    // The bound is strict as worded: with h = 50 cm, d' has to stay below 25 cm, and 25 itself
    // does not satisfy it.
    case CheckId::TorsionDPrimeNotBelowHalfH:
      return "A distância d' tem que ser menor que h/2.";
    case CheckId::TorsionDPrimeNotBelowHalfB:
      return "A distância d' tem que ser menor que b/2.";
    case CheckId::TorsionTkZero:
      return "O momento torçor tem que ser diferente de zero.";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer; it
  // yields an empty text instead of running off the end of the function.
  return {};
}

// Unlike messageText, this switch has a default, so a new identifier silently becomes an
// exclamation box. One that needs an answer from the user must be added to a case here.
int messageStyle(CheckId id) {
  switch (id) {
    case CheckId::C7:
    case CheckId::C8:
    case CheckId::C9:
      return kStyleQuestion;
    case CheckId::ShearNarrowWeb:
      return kStyleOkCancel;
    default:
      return kStyleExclamation;
  }
}

}  // namespace zirta::beams
