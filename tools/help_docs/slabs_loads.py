# Help documents of the simply supported slab under various loads and of the slab with a free edge.
DOCS = {
    "Ajuda23.rtf": ("Lajes retangulares apoiadas no contorno - Cargas diversas", [
        "Este módulo calcula os momentos fletores no centro e a flecha final no centro de uma laje maciça "
        "retangular simplesmente apoiada nos quatro lados, sob uma única carga: concentrada, linear ou "
        "uniforme sobre uma área retangular menor que a laje.",
        "# Dados",
        "- fck (MPa): resistência característica do concreto, entre 20 e 90 MPa.",
        "- Ecs (MPa): módulo secante do concreto; o valor inicial vem da escolha de materiais feita ao "
        "iniciar o programa. Fora da faixa de 0,7 a 1,3 vezes o módulo do CEB/90 o programa pergunta se "
        "deseja corrigi-lo.",
        "- Coeficiente de fluência: a flecha elástica é multiplicada por (1 + coeficiente).",
        "- lx e ly (m): vãos nas direções x e y; h (cm): espessura (mínimo de 7 cm pela NBR-6118).",
        "# Tipo de carga",
        "- Concentrada: carga P (kN) no ponto (ax, ay), que deve ficar no interior da laje.",
        "- Linear: carga p (kN/m) ao longo de toda a direção y, na abscissa ax.",
        "- Em área reduzida: carga p (kN/m2) num retângulo de lados Bx e By com centro em (ax, ay); o "
        "retângulo pode encostar nas bordas, mas não pode sair da laje.",
        "# Método",
        "- A laje é tratada como placa fina elástica (coeficiente de Poisson 0,2). As cargas concentrada e "
        "em área reduzida usam a série dupla de Navier; a carga linear usa a série simples de Lévy. "
        "Em lajes muito alongadas o cálculo é feito num retângulo cujo vão maior vale no máximo 10 vezes o "
        "menor (5 vezes para a carga linear), o que não altera os resultados no centro.",
        "- A flecha é calculada com a carga informada, sem separar parcelas permanente e acidental. A "
        "flecha admissível é o menor vão dividido por 250.",
        "# Resultados",
        "- A janela de resultados mostra Mx, My (kNm/m), a flecha calculada e a admissível (mm). O botão "
        "Imprimir dessa janela gera o relatório; Voltar retorna aos dados.",
    ]),
    "Ajuda24.rtf": ("Lajes retangulares com um bordo livre - Carga uniforme", [
        "Este módulo calcula momentos fletores, reações de apoio e flechas de uma laje maciça retangular "
        "com um bordo livre (o lado y = ly), sob carga uniformemente distribuída.",
        "# Dados",
        "- fck, Ecs e coeficiente de fluência, como nos demais módulos de lajes.",
        "- Cargas permanente g e acidental q (kN/m2): g deve incluir o peso próprio. Momentos e reações "
        "usam g + q; as flechas usam a carga quase permanente g + 0,3 q, multiplicada por (1 + coeficiente "
        "de fluência).",
        "- lx e ly (m): lx é o comprimento do bordo livre; h (cm): espessura (mínimo de 7 cm).",
        "# Condições de contorno",
        "- Quatro casos: nenhum lado engastado; lado y = 0 engastado; lados x = 0 e x = lx engastados; os "
        "três lados apoiados engastados.",
        "# Método",
        "- Os coeficientes são polinômios ajustados em função da relação ly/lx, válidos de 0,3 a 2. Fora "
        "dessa faixa o programa avisa e calcula com o limite mais próximo; a flecha admissível continua "
        "sendo o menor vão dividido por 250.",
        "# Resultados",
        "- Momentos no centro (Mx, My), no bordo livre (Mxo) e nos engastes (Mxe, Mxe,o, Mye), em kNm/m; "
        "reações Rx no lado y = 0 e Ry nos lados x = 0 e x = lx, em kN/m; flechas no centro, no bordo livre "
        "e admissível, em mm. O relatório é pedido na janela de resultados.",
    ]),
}
