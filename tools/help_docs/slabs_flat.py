# Help document of the flat slab on rigid edge beams with interior columns.
DOCS = {
    "Ajuda40.rtf": ("Lajes lisas apoiadas em vigas de borda rígidas", [
        "Este módulo analisa uma laje lisa retangular lx por ly cujos quatro lados se apoiam em vigas "
        "rígidas (apoio simples, sem flecha e sem momento na borda) e que é sustentada no seu interior "
        "por até 40 pilares de seção retangular, sob a carga de serviço uniforme g + q.",
        "# Método",
        "- A laje simplesmente apoiada é resolvida pela série dupla de senos (21 por 21 termos). Cada "
        "pilar é substituído por uma força para cima distribuída sobre a sua seção; as forças são as que "
        "anulam a flecha da laje no centro de cada pilar (método da flexibilidade).",
        "- Conhecidas as reações dos pilares, o programa calcula a flecha e os momentos Mx, My e Mxy em "
        "43 por 43 pontos da laje e as resultantes das reações ao longo dos quatro lados.",
        "- A flecha mostrada é a final: usa a carga quase permanente g + 0,3 q e o módulo Ecs/(1 + fi), "
        "onde fi é o coeficiente de fluência. Os momentos são de serviço (g + q, sem majoração).",
        "# Dados",
        "- fck (MPa) entre 20 e 90; Ecs (MPa) com a mesma verificação de faixa dos demais módulos.",
        "- Espessura h (cm): a NBR-6118 pede pelo menos 16 cm para lajes lisas; com menos o programa "
        "avisa e permite continuar.",
        "- Vãos lx e ly (m) e o número n de pilares internos (0 a 40). Com n = 0 a laje é calculada como "
        "retangular simplesmente apoiada nos quatro lados.",
        "- Cargas permanente g (incluindo o peso próprio) e acidental q, em kN/m2.",
        "# Dados dos pilares",
        "- Clique em \"Dados dos pilares\" e informe o centro de cada pilar (x, y em metros, a partir do "
        "canto x = 0, y = 0) e os lados hx (ao longo de x) e hy (ao longo de y) em centímetros.",
        "- Os pilares devem estar no interior da laje. Dois pilares a menos de 1 cm um do outro nas duas "
        "direções, ou com seções que se sobrepõem, são recusados. Lados abaixo de 19 cm ou área abaixo "
        "de 360 cm2 provocam uma pergunta e podem ser aceitos.",
        "- Os botões sob a tabela das dimensões limpam a última linha preenchida ou a repetem na linha "
        "seguinte. A tecla Delete apaga a célula.",
        "- Se mudar o número de pilares, abra de novo a janela de dados dos pilares antes de calcular.",
        "# Resultados",
        "- \"Reações\" mostra a reação de cada pilar (kN) e as resultantes R1 (borda y = ly), R2 (y = 0), "
        "R3 (x = 0) e R4 (x = lx). A soma de tudo é igual à carga total (g + q) lx ly.",
        "- \"Momentos e Flecha\" abre os mapas de cores de Mx, My, Mxy (kNm/m) e da flecha (mm): vermelho "
        "no menor valor, azul no maior.",
        "- \"Imprimir\" abre o relatório com os dados e as reações.",
    ]),
}
