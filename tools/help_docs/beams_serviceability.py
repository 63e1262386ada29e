# Help document of the serviceability module of simply supported beams.

DOCS = {
    "Ajuda39.rtf": ("Vigas - Estados limites de utilização", [
        "Este módulo calcula a flecha no meio do vão e a abertura máxima das fissuras de uma viga "
        "biapoiada de concreto armado, com seção retangular ou seção T, sob cargas de serviço.",
        "# Dados",
        "- Materiais: fck (MPa), módulo secante do concreto Ecs (MPa) e módulo de elasticidade do aço Es "
        "(GPa). Os valores escolhidos no início do programa aparecem nos campos e podem ser alterados.",
        "- Coeficiente de fluência e deformação imposta (retração) do concreto. Valores muito altos são "
        "questionados antes do cálculo.",
        "- Vão da viga (m) e os números de cargas uniformes e de cargas concentradas (no máximo 20 de cada "
        "tipo).",
        "- Seção central: para a seção retangular, b, h, d' (da face inferior ao centro de As), d'' (da face "
        "superior ao centro de A's), As e A's; para a seção T, também bf, hf e bw. Escolha o diâmetro das "
        "barras tracionadas na lista.",
        "# Carregamento",
        "O botão Cargas abre a janela do carregamento com uma linha para cada carga. Cargas concentradas: "
        "distância a ao apoio esquerdo (m), força (kN) e momento aplicado (kNm). Cargas uniformes: início b "
        "(m), comprimento c (m) e valor p (kN/m). Os momentos Xa e Xb são os momentos nos apoios. Forças "
        "positivas apontam para baixo e momentos positivos giram no sentido horário; momentos negativos nos "
        "dois apoios são fornecidos como Xa negativo e Xb positivo.",
        "Nas grades, use as setas para mudar de célula. A tecla Delete apaga a célula; digite o valor de "
        "novo. O botão Ver carregamento confere as cargas e mostra o desenho da viga carregada.",
        "Sempre que mudar o número de cargas, abra de novo a janela do carregamento antes de calcular.",
        "# Resultados",
        "- Flecha pelo método do Eurocode 2, com a curvatura interpolada entre os estádios I e II ao longo "
        "do vão (seção analisada em camadas).",
        "- Flecha pelo método bilinear do CEB e pela fórmula prática do CEB/90 (somente seção retangular; a "
        "fórmula prática não se aplica com taxa de armadura comprimida acima de 5 %).",
        "- Flecha da NBR-6118: flecha imediata Wo com a inércia equivalente de Branson e flecha total Wtot "
        "com o efeito da fluência.",
        "- Flecha admissível igual a l/250.",
        "- Abertura característica das fissuras na seção de maior momento positivo, pelo CEB/90 e pela "
        "NBR-6118, para comparar com os limites das classes de agressividade ambiental.",
        "Flechas e aberturas de fissuras são dadas em mm. O relatório de cálculo fica disponível após um "
        "cálculo bem-sucedido, pelo botão Imprimir.",
    ]),
}
