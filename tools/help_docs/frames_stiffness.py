# Help documents of the equivalent-stiffness modules: regular plane frames and columns of variable
# section.
DOCS = {
    "Ajuda30.rtf": ("Pilares - Rigidez equivalente de pórticos", [
        "Este módulo substitui um pórtico plano regular, de vários andares e vãos, por um pilar em balanço "
        "de mesma altura total que tenha o mesmo deslocamento no topo. O resultado é a rigidez à flexão "
        "EIeq (kNm2) desse pilar equivalente e a inércia correspondente Ieq = EIeq/Ecs (m4), úteis na "
        "verificação da estabilidade global de edifícios contraventados por pórticos.",
        "# Dados",
        "- fck e Ecs: resistência característica (MPa) e módulo secante do concreto (MPa). Os valores "
        "iniciais vêm da escolha de materiais feita ao iniciar o programa. Quando Ecs se afasta mais de 30% "
        "do valor de referência do CEB/90, o programa pergunta se você quer corrigi-lo.",
        "- p: número de prumadas de pilares (2 a 40); v: número de níveis de vigas, igual ao número de "
        "andares (1 a 99). O pórtico pode ter no máximo 500 nós, isto é, p(v + 1) <= 500.",
        "- Carregamento: carga concentrada no topo ou carga uniforme ao longo da altura. A rigidez "
        "equivalente depende da forma do carregamento, pois o pilar equivalente é ajustado ao deslocamento "
        "do topo sob cada forma de carga.",
        "# Pilares e vigas",
        "- O botão Pilares abre as grades das alturas dos andares (m), do primeiro andar para cima, e das "
        "seções dos pilares de cada prumada, da esquerda para a direita: área (cm2) e momento de inércia "
        "(cm4).",
        "- O botão Vigas abre as grades das distâncias entre prumadas (m) e das seções das vigas de cada "
        "nível: área (cm2) e momento de inércia (cm4). Todas as vigas de um nível têm a mesma seção.",
        "- Nas grades, use as setas do teclado para mudar de célula; Delete apaga a célula. O botão Repetir "
        "copia a última linha preenchida para a linha seguinte e o botão Limpar apaga a última linha "
        "preenchida. Os textos com mais de 10 caracteres são cortados ao sair da janela.",
        "- Se você mudar p ou v depois de preencher as grades, abra de novo as janelas de dados para "
        "ajustá-las; o cálculo e o desenho pedem essa atualização.",
        "# Cálculo",
        "Os pilares são engastados na base e as ligações entre pilares e vigas são rígidas; as barras têm "
        "deformação axial e de flexão, sem deformação por cisalhamento. O pórtico é carregado com uma força "
        "horizontal P no topo da primeira prumada, ou com uma carga q distribuída ao longo da altura e "
        "concentrada nos níveis. Com o deslocamento horizontal do topo d e a altura total H, a rigidez "
        "equivalente é EIeq = P H3/(3d) para a carga concentrada e EIeq = q H4/(8d) para a carga uniforme.",
        "# Desenho, arquivo e relatório",
        "- Ver desenho mostra o pórtico em escala, com os apoios, as cotas dos vãos e dos andares.",
        "- Salvar grava os dados do pórtico (concreto, contagens, carregamento e grades) em um arquivo .zrt; "
        "Abrir lê de novo esse arquivo e deixa o pórtico pronto para o cálculo.",
        "- Imprimir mostra o relatório com os dados digitados e os resultados do último cálculo.",
    ]),
    "Ajuda31.rtf": ("Pilares - Pilar equivalente", [
        "Este módulo substitui um pilar formado por trechos prismáticos de seções diferentes, engastado na "
        "base e livre no topo, por um pilar prismático de mesma altura com o mesmo deslocamento no topo. Os "
        "resultados são a rigidez equivalente EIeq (kNm2), a inércia equivalente Ieq (m4) e a área "
        "equivalente Aeq (m2).",
        "# Dados",
        "- fck e Ecs: resistência característica e módulo secante do concreto (MPa), verificados como no "
        "cálculo de pórticos.",
        "- n: número de segmentos, de 2 a 40. O botão Entrar com dados abre a grade dos segmentos: para "
        "cada um, do segmento 1 (na base) ao segmento n (no topo), a altura (m), a área (cm2) e o momento de "
        "inércia (cm4).",
        "- Repetir copia a última linha preenchida para a linha seguinte; Limpar apaga a última linha "
        "preenchida. Se você mudar n, use Entrar com dados de novo antes de calcular.",
        "- Carregamento: força concentrada no topo ou carga uniforme ao longo da altura.",
        "# Cálculo",
        "O pilar é resolvido pelo método dos deslocamentos, um elemento de barra por segmento, com as cargas "
        "nodais equivalentes à carga distribuída. Com o deslocamento do topo d e a altura total H, "
        "EIeq = P H3/(3d) (carga concentrada) ou EIeq = q H4/(8d) (carga uniforme); Ieq = EIeq/Ecs. A área "
        "equivalente é a média harmônica das áreas ponderada pelas alturas: Aeq = soma(h)/soma(h/A).",
        "Por exemplo, dois segmentos de mesma altura, o inferior com inércia I e o superior com I/2, dão "
        "EIeq = 8/9 de E I para a carga concentrada.",
        "# Relatório",
        "Imprimir mostra o relatório com os dados digitados e os resultados do último cálculo.",
    ]),
}
