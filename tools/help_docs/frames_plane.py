# Help document of the plane-frame module: forces in plane frames under horizontal (wind) forces.
DOCS = {
    "Ajuda33.rtf": ("Pórticos planos - Esforços devidos ao vento", [
        "Este módulo analisa um pórtico plano regular de concreto armado sob as forças horizontais de "
        "cálculo aplicadas nos níveis das vigas. Os pilares são engastados na base. O resultado são os "
        "esforços nas vigas e nos pilares, os deslocamentos horizontais dos níveis, os esforços nas "
        "fundações e os parâmetros de estabilidade global (coeficiente gama-z e índice Q).",
        "# Ordem de entrada dos dados",
        "Os botões são liberados um a um: Pilares, Vigas, Cargas, Alvenaria e, por fim, CALCULAR. Cada "
        "janela de dados é fechada com OK, que libera o botão seguinte. Os valores digitados continuam nas "
        "janelas quando elas são abertas de novo.",
        "- p: número de prumadas de pilares (2 a 40). v: número de níveis de vigas, um por andar (1 a 99).",
        "- fck (MPa) e Ecs (MPa): o módulo secante inicial vem da escolha de materiais feita ao iniciar o "
        "programa. Um Ecs muito afastado do valor usual provoca uma pergunta antes de continuar.",
        "- Pilares: altura de cada andar (m) e, para cada prumada, a área (cm2) e o momento de inércia "
        "(cm4) da seção, constante em toda a altura.",
        "- Vigas: distância entre eixos de pilares de cada vão (m), área e inércia das vigas de cada nível "
        "e o percentual de redução da rigidez à rotação das extremidades das vigas (0 a 90 %; 0 significa "
        "ligação rígida).",
        "- Cargas: força horizontal de cálculo em cada nível (kN) e carga vertical total de cálculo do "
        "nível (kN). As cargas verticais não são aplicadas às barras: entram apenas na análise P-delta, "
        "no gama-z e no índice Q. Escolha Sim em P-delta para a análise não linear geométrica.",
        "- Alvenaria: quando considerada, cada painel preenchido é representado por uma biela diagonal "
        "comprimida. Informe a espessura das paredes (cm), o módulo de elasticidade e a resistência "
        "característica da alvenaria (MPa) e a classe da argamassa. Painéis com aberturas devem receber "
        "o valor 0 na seleção de painéis.",
        "# Edição das grades",
        "Use as setas do teclado para mudar de célula. Digite o número; a vírgula é aceita como ponto. "
        "Para corrigir uma célula, tecle Delete e digite de novo. Os botões pequenos ao lado de cada grade "
        "repetem a última linha preenchida na linha seguinte ou limpam a última linha preenchida.",
        "# Resultados",
        "Momentos fletores em kNm e forças em kN, com duas casas decimais; deslocamentos em cm, com três. "
        "Nas vigas, o momento é positivo quando traciona a face inferior; nos pilares, quando traciona a "
        "face voltada para o sentido positivo de x. O esforço normal é positivo na compressão. O gama-z e "
        "o índice Q só são calculados na análise de primeira ordem. Escolha uma viga ou um pilar na janela "
        "de resultados para ver os diagramas de esforços. Use Voltar para retornar ao pórtico; depois disso "
        "ficam liberados Salvar e Imprimir.",
        "# Arquivos",
        "Salvar grava todos os dados das janelas do pórtico. Abrir lê um arquivo gravado por este módulo e "
        "libera todos os botões de dados e o CALCULAR.",
    ]),
}
