# Help documents of the tie windows (tension-bending with asymmetric and with symmetric steel).

_DADOS = [
    "# Dados",
    "- Materiais: fck do concreto, de 20 a 90 MPa; fyk do aço (MPa) e módulo de elasticidade Es (GPa). "
    "O programa sugere os valores escolhidos ao iniciar. Um fyk diferente de 500 (CA-50) ou 600 (CA-60), "
    "ou um Es diferente de 200 ou 210 GPa, é aceito depois de uma pergunta: Sim volta para corrigir o "
    "valor, Não prossegue com o valor digitado.",
    "- Coeficientes parciais gama-c, gama-s e gama-f, não menores que 1.",
    "- Seção retangular: largura b, altura h, altura útil d (até a camada mais próxima da força, menor que "
    "h) e distância d' da face oposta até a outra camada (positiva e menor que d), em cm.",
    "- Esforços de serviço: momento fletor Mk (kNm, positivo ou nulo; um campo vazio vale zero) e força "
    "normal de tração Nk (kN, positiva).",
]

_MINIMA = [
    "# Armadura mínima",
    "- Taxa de flexão rho-f = 0,078 . fck^(2/3) / fyd (até C50; acima, 0,5512 . ln(1 + 0,11 . fck) / fyd), "
    "nunca menor que 0,15 %; taxa de tração centrada rho-t = 0,39 . fck^(2/3) / fyd (acima de C50, "
    "2,756 . ln(1 + 0,11 . fck) / fyd). Ambas multiplicam a área bruta b . h (altura h, não d).",
    "- Com a seção inteiramente tracionada, a taxa mínima varia em linha reta de rho-t (tração centrada) "
    "até rho-f (força sobre uma das camadas) e vale para a soma das duas faces. Com zona comprimida, "
    "vale rho-f para a armadura tracionada.",
]

DOCS = {
    "Ajuda18.rtf": ("Flexo-tração - Armaduras assimétricas", [
        "Calcula as armaduras longitudinais de um tirante de seção retangular submetido a uma força de "
        "tração Nk e a um momento fletor Mk: As na face mais próxima da força e A's na face oposta.",
        *_DADOS,
        "- Critério de ductilidade: CEB/90 (xlim/d = 0,8 . Beta - 0,35 até C35 e 0,8 . Beta - 0,45 acima), "
        "NBR-6118 (o mesmo, com o limite C50) ou Balanceada (o aço da camada tracionada atinge o escoamento "
        "junto com o encurtamento de 3,5 por mil do concreto). A condição balanceada não admite "
        "redistribuição: escolha Beta = 1.",
        "- Coeficiente de redistribuição de momentos Beta, de 1,00 a 0,75.",
        "# Cálculo",
        "- Pequena excentricidade: quando a força está entre as duas camadas, a seção fica toda tracionada, "
        "o concreto não colabora e as duas camadas trabalham com fyd; cada área vem do equilíbrio de "
        "momentos em torno da outra camada.",
        "- Grande excentricidade: a força está fora das camadas; forma-se uma zona comprimida e a seção é "
        "dimensionada como uma viga sob o momento reduzido à armadura tracionada, somando-se a força de "
        "tração. Se esse momento passar do limite do critério de ductilidade, usa-se armadura comprimida "
        "com a linha neutra em xlim.",
        "- Se a armadura dupla resultar no domínio 2, ou se xlim não passar de d'/d, o programa pede que as "
        "dimensões da seção sejam aumentadas.",
        *_MINIMA,
        "# Resultados",
        "As e A's em cm2, com duas casas decimais. O botão Imprimir do relatório fica disponível depois do "
        "primeiro cálculo bem-sucedido; o relatório mostra os dados como estão na janela e o resultado do "
        "último cálculo.",
    ]),
    "Ajuda19.rtf": ("Flexo-tração - Armaduras simétricas", [
        "Calcula a armadura longitudinal de um tirante de seção retangular submetido a uma força de tração "
        "Nk e a um momento fletor Mk, com a mesma área As nas duas faces.",
        *_DADOS,
        "# Cálculo",
        "- A profundidade da linha neutra é procurada numericamente em todo o intervalo: desde a seção "
        "inteiramente tracionada (linha neutra fora da seção) até a linha neutra abaixo da armadura. Para "
        "cada posição, as deformações seguem os domínios de dimensionamento (10 por mil na armadura mais "
        "tracionada ou o encurtamento último do concreto) e o bloco retangular de tensões do concreto.",
        "- A posição adotada é a que equilibra a força e o momento com área não negativa, procurada "
        "primeiro dentro da seção. Se nenhuma posição equilibrar os esforços, o programa avisa que não é "
        "possível encontrar a linha neutra.",
        *_MINIMA,
        "# Resultados",
        "A área As de cada face, em cm2, com duas casas decimais. O relatório mostra os dados como estão na "
        "janela e o resultado do último cálculo.",
    ]),
}
