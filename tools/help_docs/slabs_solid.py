# Help documents of the solid-slab modules: bending design of a 1 m strip and the shear check.
DOCS = {
    "Ajuda20.rtf": ("Lajes maciças - Flexão simples", [
        "Este módulo calcula a armadura principal de flexão de uma laje maciça, considerando uma faixa de "
        "largura b = 1 m. O resultado é a área de aço por metro de largura, com o diâmetro escolhido e o "
        "espaçamento das barras.",
        "# Dados",
        "- fck, fyk e Es: resistência característica do concreto (MPa), resistência de escoamento do aço "
        "(MPa) e módulo de elasticidade do aço (GPa). Os valores iniciais vêm da escolha de materiais feita "
        "ao iniciar o programa (aço das lajes e dos estribos).",
        "- Coeficientes parciais: gama-c (concreto), gama-s (aço) e gama-f (ações); nenhum pode ser menor "
        "que 1.",
        "- h: espessura da laje (cm); a NBR-6118 pede pelo menos 7 cm. d: altura útil média (cm), medida do "
        "topo da laje ao ponto de contato entre as duas camadas de barras; deve ser menor que h.",
        "- Mk: momento fletor de serviço por metro de largura (kNm/m), positivo.",
        "- Diâmetro das barras: 5.0, 6.0, 7.0 e 9.5 mm são fios de aço CA-60; 6.3, 10.0 e 12.5 mm são barras "
        "de aço CA-50; 8.0 mm existe nos dois aços. O programa pergunta quando o diâmetro não combina com o "
        "fyk informado.",
        "- Ductilidade: o critério que limita a profundidade relativa da linha neutra xlim/d (CEB/90, "
        "NBR-6118 ou a condição balanceada). Beta é o coeficiente de redistribuição de momentos; na condição "
        "balanceada deve ser igual a 1.",
        "- Classe de agressividade ambiental (I a IV): define o fck mínimo e o cobrimento mínimo da laje "
        "(2,0, 2,5, 3,5 e 4,5 cm). O cobrimento resultante h - d - diâmetro (a altura útil média fica entre as duas camadas de "
        "barras cruzadas) é comparado com esse mínimo.",
        "# Cálculo",
        "- Diagrama retangular de tensões no concreto; se o momento reduzido ultrapassar o limite do critério "
        "de ductilidade, a laje precisaria de armadura dupla e o programa pede uma espessura maior.",
        "- A armadura nunca é menor que a mínima da norma (taxa mínima vezes 100 h, nunca abaixo de 0,15%).",
        "- O espaçamento das barras resulta da área de uma barra e de As; acima de 33 cm adota-se 33 cm e "
        "abaixo de 7 cm deve-se escolher um diâmetro maior.",
        "- Para a armadura principal de momento positivo, o espaçamento não deve passar de 2h nem de 20 cm: "
        "quando o espaçamento calculado for maior, o programa pergunta se é esse o caso e, em caso "
        "afirmativo, mostra o espaçamento máximo.",
        "# Resultados e relatório",
        "- As (cm2/m) com duas casas decimais, o diâmetro (mm) e o espaçamento (cm). Depois de um cálculo "
        "completo, o botão Imprimir abre o relatório com os dados e a solução.",
    ]),
    "Ajuda21.rtf": ("Lajes maciças - Cisalhamento", [
        "Este módulo verifica se uma laje maciça precisa de armadura transversal junto a um apoio, para uma "
        "faixa de 1 m de largura.",
        "# Dados",
        "- fck (MPa), o esforço cortante de serviço Vk por metro (kN/m) e o coeficiente gama-f das ações.",
        "- d: altura útil da laje (cm). As: área da armadura longitudinal que chega ao apoio (cm2/m).",
        "- A parcela da armadura inferior que chega ao apoio: menor que 50% ou maior ou igual a 50%.",
        "# Cálculo",
        "- Tensão solicitante: Twd = Vd / (b d), com Vd = gama-f Vk e b = 100 cm, em MPa.",
        "- Tensão resistente sem armadura transversal: Twu1 = TRd k (1,2 + 40 taxa), em que TRd depende de "
        "fck, a taxa As / (b d) é limitada a 2% e k = 1,6 - d (d em metros, k não menor que 1) quando pelo "
        "menos metade da armadura inferior chega ao apoio; caso contrário k = 1.",
        "- Se Twd for maior que Twu1, a armadura transversal é obrigatória; caso contrário ela pode ser "
        "dispensada. A comparação usa os valores sem arredondamento.",
        "# Resultados e relatório",
        "- Twd e Twu1 com duas casas decimais e a conclusão. O botão Imprimir abre o relatório.",
    ]),
}
