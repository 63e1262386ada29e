# Help document of the oblique compression-bending window (polygonal sections with two axes of symmetry).

DOCS = {
    "Ajuda16.rtf": ("Flexo-compressão oblíqua - Seções simétricas", [
        "Calcula a armadura longitudinal total de um pilar cuja seção é um polígono com dois eixos de "
        "simetria, submetido a uma força normal de compressão Nk e a dois momentos fletores Mxk e Myk "
        "(flexo-compressão oblíqua). Todas as barras têm o mesmo diâmetro e a área de aço é dividida "
        "igualmente entre elas.",
        "# Dados",
        "- Materiais: fck do concreto, de 20 a 90 MPa; fyk do aço (MPa) e módulo Es (GPa). Um fyk diferente "
        "de 500 ou 600, ou um Es diferente de 200 ou 210 GPa, é aceito depois de uma pergunta.",
        "- Coeficientes parciais gama-c, gama-s e gama-f, não menores que 1.",
        "- Número de vértices (3 a 299) e número de barras (1 a 299). O botão \"Entrar com as coordenadas\" "
        "abre as grades: os vértices em sentido anti-horário e as barras pelos seus centros, em cm, em "
        "qualquer sistema de eixos. Use as setas para mudar de célula; Delete apaga a célula.",
        "- Esforços de serviço: Nk (kN, compressão), Mxk e Myk (kNm, positivos ou nulos). Mxk comprime o lado "
        "de x positivo e Myk o lado de y positivo.",
        "# Cálculo",
        "- O programa leva a seção aos eixos do centróide e verifica a dupla simetria das barras. Para cada "
        "área de aço procura a inclinação e a profundidade da linha neutra em que a seção equilibra Nd e um "
        "momento resistente com a direção do momento de cálculo, com o bloco retangular de tensões do "
        "concreto e o diagrama elastoplástico do aço. A área é ajustada até que o momento resistente iguale "
        "o momento de cálculo.",
        "- A armadura mínima é a maior entre 0,15 Nd/fyd e 0,4 % da área da seção. O diâmetro é o primeiro "
        "de 10; 12,5; 16; 20 e 25 mm que fornece a área necessária, limitado a 1/8 da menor dimensão da "
        "seção.",
        "- Taxas acima de 4 % geram um aviso; acima de 8 % não há solução e a seção deve ser aumentada.",
        "# Desenho, arquivo e relatório",
        "- \"Ver seção\" desenha o contorno e as barras na escala da seção.",
        "- \"Salvar\" grava os dados digitados e as coordenadas das grades; \"Abrir\" os recupera e apaga os "
        "resultados. O relatório lista os dados, as coordenadas e os resultados em páginas.",
    ]),
}
