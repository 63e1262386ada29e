DOCS = {
    "Ajuda34.rtf": ("Vigas contínuas - Esforços", [
        "Este módulo calcula os esforços solicitantes de vigas contínuas com até 20 vãos, incluindo balanços, "
        "pelo método dos deslocamentos (método da rigidez). Os resultados são as reações de apoio, os esforços "
        "cortantes e os momentos fletores nas extremidades dos vãos, os maiores momentos positivos e os valores "
        "para o dimensionamento de cada vão e de cada apoio.",
        "# Numeração",
        "- Os nós são numerados da esquerda para a direita, de 1 a n + 1, onde n é o número de vãos.",
        "- O vão i vai do nó i ao nó i + 1. Um balanço é um vão cuja extremidade livre não tem apoio.",
        "# Sequência de entrada",
        "- Informe fck, Ecs e o coeficiente de fluência. A rigidez das barras é calculada com o módulo "
        "Ecs / (1 + coeficiente de fluência), representando o efeito das cargas de longa duração.",
        "- Informe o número de vãos e o número de apoios e pressione Dados da viga. Na janela que se abre, "
        "forneça o comprimento (m) e a inércia (cm4) de cada vão e, para cada apoio, o número do nó, o tipo "
        "(1 apoio simples, 2 engaste) e, se desejar, Ig (cm3).",
        "- Os botões Repetir a última linha e Limpar a última linha ajudam a preencher a tabela dos vãos. "
        "Ver desenho mostra a viga com os apoios em escala.",
        "- Informe o número de nós carregados, de cargas concentradas nos vãos e de segmentos de carga "
        "uniforme e pressione Cargas. Forças positivas são dirigidas para baixo e momentos positivos têm "
        "sentido horário. A posição a de uma carga concentrada e o início b de um segmento são medidos a partir "
        "do nó da esquerda do vão; o segmento deve terminar dentro do vão. Uma carga sobre um nó deve ser dada "
        "como carga nodal. Ver carregamento confere os dados e desenha a viga carregada.",
        "- Momentos iniciais permite somar aos resultados momentos nas extremidades dos vãos causados por "
        "outras cargas (positivos quando tracionam a face inferior).",
        "- Pressione CALCULAR para resolver a viga.",
        "# Ligação com os pilares",
        "O valor Ig representa a rigidez à rotação dos pilares ligados ao apoio: Ig = 6 (Isup / Lsup + "
        "Iinf / Linf), com as inércias em cm4 e as alturas dos pilares em cm. Com Ig maior que zero o apoio "
        "passa a ser uma mola à rotação de rigidez E Ig, também quando foi declarado como engaste.",
        "# Resultados",
        "- Reações: força positiva para cima. Quando dois apoios estão no mesmo nó, cada reação aparece uma "
        "só vez, na primeira linha do nó que impede aquele deslocamento.",
        "- Cortantes: Va é o cortante logo à direita do nó da esquerda (positivo para cima) e Vb o cortante "
        "logo à esquerda do nó da direita.",
        "- Momentos fletores: positivos quando tracionam a face inferior. Quando um vão não tem momento "
        "positivo aparece Não há.",
        "- Dimensionamento: para cada vão, o maior cortante e o momento positivo, que é o maior entre o da "
        "viga contínua e o obtido engastando os apoios intermediários; para cada apoio, o momento negativo de "
        "maior valor absoluto entre os vãos que nele se encontram.",
        "# Arquivos",
        "Salvar grava os dados da viga (campos e tabelas) em um arquivo de extensão .zrt; Abrir os recupera. "
        "Depois de abrir um arquivo, a viga pode ser calculada diretamente.",
    ]),
}
