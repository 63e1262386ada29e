# Help document of the column design situations window.

DOCS = {
    "Ajuda35.rtf": ("Pilares - Situações de cálculo", [
        "Determina as situações de cálculo de um pilar de concreto armado pelo método simplificado da "
        "NBR-6118: índices de esbeltez, excentricidades acidentais, mínimas de primeira ordem, de segunda "
        "ordem e de fluência, o tipo do pilar e as excentricidades totais (ex, ey) de cada situação. O "
        "módulo não calcula armaduras: com as situações obtidas, use os módulos de flexo-compressão.",
        "# Dados",
        "- Concreto: fck de 20 a 90 MPa, módulo secante Ecs (MPa) e coeficiente de fluência. Ao abrir, fck "
        "e Ecs vêm da escolha inicial; Ecs é calculado pela fórmula escolhida e pode ser alterado. Um Ecs "
        "muito diferente do valor do CEB, ou um coeficiente de fluência acima de 5, pedem confirmação.",
        "- Coeficientes parciais gama-c e gama-f, não menores que 1.",
        "- Seção: hx e hy (cm), dimensões segundo as direções x e y. Para a seção retangular a área e os "
        "momentos de inércia são calculados; para outro tipo de seção com dupla simetria informe também "
        "Ix, Iy e a área. O botão Tipos de seção mostra como medir hx e hy em outras formas. Dimensões "
        "menores que 14 cm pedem confirmação e áreas menores que 360 cm2 geram um aviso.",
        "- Comprimentos de flambagem lex e ley (m).",
        "- Esforços de serviço: força normal de compressão Fk (kN) e os momentos iniciais nas extremidades "
        "A (topo) e B (base), com sinal: Max e Mbx segundo a direção x (em torno de y), May e Mby segundo "
        "a direção y (em torno de x). Momentos de sinais contrários numa direção indicam curvatura dupla.",
        "# Cálculo",
        "- Tipo do pilar: sem momentos, pilar intermediário; momentos numa só direção, pilar de "
        "extremidade; momentos nas duas direções, pilar de canto.",
        "- Esbeltez lambda = le / i, com i = raiz(I / A). Pilares com esbeltez acima de 90 não são "
        "calculados por este processo.",
        "- Excentricidade acidental ea = le/400 e mínima de primeira ordem e1,min = 1,5 + 0,03 h (cm).",
        "- Segunda ordem: e2 = le2/10 . 0,005 / ((ni + 0,5) h), com a força normal reduzida ni = Nd / "
        "(Ac fcd) não menor que 0,5.",
        "- Fluência, só para esbeltez acima de 50: ec = e1 . (exp(fi Fk / (Ne - Fk)) - 1), com a carga "
        "crítica Ne = pi2 Ecs I / le2. Se Fk atingir ou ficar muito próxima de Ne o programa avisa e pede "
        "revisão dos dados.",
        "- Na direção com momentos, a seção intermediária usa eC = max(0,6 eA + 0,4 eB; 0,4 eA); no pilar "
        "de extremidade o total nunca é menor que o da seção de extremidade.",
        "- Pilar de canto: seis situações, quatro nas extremidades (sem segunda ordem) e duas na seção "
        "intermediária.",
        "# Resultados",
        "- A janela de resultados mostra o tipo, as esbeltezes, as excentricidades de cada direção e a "
        "grade com ex e ey de cada situação. Ver diagrama desenha as situações no plano (ex/hx, ey/hy), "
        "com o valor resultante R de cada ponto.",
        "- Imprimir gera o relatório de duas páginas com os dados e os resultados.",
    ]),
}
