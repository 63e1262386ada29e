# Help document of the circular-slab module: uniform load, simply supported or clamped edge.
DOCS = {
    "Ajuda24d.rtf": ("Lajes circulares - Carga uniforme", [
        "Este módulo calcula uma laje maciça circular de raio R, com carga uniformemente distribuída, "
        "simplesmente apoiada ou engastada em todo o contorno. Os resultados são os momentos fletores no "
        "centro, o momento para uma armação em malha quadrada, o momento negativo no contorno engastado e "
        "a flecha final no centro, ao lado da flecha admissível.",
        "# Dados",
        "- fck (MPa) e Ecs (MPa): vêm da escolha de materiais feita ao iniciar o programa e podem ser "
        "alterados. O módulo deve ficar entre 0,7 e 1,3 vezes o valor usual para o fck; fora disso o "
        "programa pergunta se deseja corrigi-lo.",
        "- Coeficiente de fluência: multiplica a flecha elástica por (1 + coeficiente); acima de 5 o "
        "programa pede confirmação.",
        "- Cargas permanente g e acidental q (kN/m2), ambas positivas. A carga permanente deve incluir o "
        "peso próprio da laje, que o programa não acrescenta.",
        "- Raio R (m) e espessura h (cm). A NBR-6118 exige pelo menos 7 cm; com espessura menor o programa "
        "avisa e permite continuar.",
        "- Condição de contorno: simplesmente apoiada ou engastada.",
        "# Cálculo",
        "- Teoria das placas delgadas com simetria radial e coeficiente de Poisson 0,2. Os momentos usam a "
        "carga total p = g + q; a flecha usa a carga quase permanente g + 0,3 q.",
        "- Laje apoiada: no centro, Mr = Mc = (3 + 0,2) p R² / 16. Laje engastada: no centro, "
        "Mr = Mc = (1 + 0,2) p R² / 16, e no contorno o momento radial negativo Mer = - p R² / 8.",
        "- Momento resultante para malha quadrada: (Mr + Mc) multiplicado por 0,7071.",
        "- Flecha elástica no centro com a rigidez D = Ecs h³ / (12 (1 - 0,2²)): (5 + 0,2) / (1 + 0,2) "
        "p R^4 / (64 D) na laje apoiada e p R^4 / (64 D) na engastada, multiplicada por (1 + coeficiente de "
        "fluência). A flecha admissível é o diâmetro dividido por 250. As duas são apenas mostradas, sem "
        "comparação.",
        "# Resultados e relatório",
        "- Os momentos (kNm/m) e as flechas (mm) aparecem na janela de resultados com duas casas decimais. "
        "O botão Voltar retorna aos dados; o botão Imprimir da janela de resultados abre o relatório.",
    ]),
}
