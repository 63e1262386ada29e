# Help document of the beam torsion design window (torsion with bending and shear).

DOCS = {
    "Ajuda6.rtf": ("Torção com flexão e esforço cortante - Seções retangulares", [
        "Dimensiona uma viga de seção retangular submetida ao mesmo tempo a um momento fletor, a um esforço "
        "cortante e a um momento torçor. O programa calcula a armadura longitudinal de flexão, a armadura "
        "longitudinal de torção e a sua distribuição pelas faces da seção, os estribos para o esforço cortante e "
        "para a torção, e sugere um arranjo de estribos.",
        "# Dados",
        "- Materiais: fck do concreto, de 20 a 90 MPa; fyk, o mesmo para as barras longitudinais e para os "
        "estribos (MPa); módulo de elasticidade do aço Es (GPa). Os valores escolhidos ao iniciar o programa "
        "são sugeridos. Um fyk diferente de 500 (CA-50) ou 600 (CA-60) e um Es diferente de 200 ou 210 GPa "
        "são aceitos depois de uma confirmação.",
        "- Coeficientes parciais gama-c, gama-s e gama-f, não menores que 1.",
        "- Seção: largura b, altura h e distância d' da face até o centro das barras longitudinais (cm), a mesma "
        "nas faces superior e inferior. A altura útil é d = h - d'. A distância d' deve ser menor que h/2 e "
        "menor que b/2. Larguras menores que 12 cm pedem confirmação.",
        "- Esforços de serviço: momento fletor Mk (kNm), esforço cortante Vk (kN) e momento torçor Tk (kNm). "
        "O momento torçor não pode ser nulo; o momento fletor pode ser nulo, mas não negativo (a armadura de "
        "um momento negativo fica na outra face: dimensione-a com os sinais trocados). Os campos aceitam "
        "somente algarismos e o ponto decimal.",
        "- Diâmetro dos estribos: 5.0, 6.0, 6.3, 7.0, 8.0 ou 9.5 mm.",
        "- Critério de ductilidade (CEB/90, NBR-6118 ou condição balanceada) e coeficiente de redistribuição "
        "de momentos Beta. Na condição balanceada não há redistribuição: use Beta = 1.",
        "# Flexão",
        "- A seção é dimensionada com o diagrama retangular de tensões, com armadura simples ou, se o momento "
        "reduzido passar do limite de ductilidade, com armadura dupla. Se a armadura dupla resultar no domínio "
        "2 ou se a armadura comprimida ficar acima da linha neutra limite, aumente as dimensões da seção.",
        "- A armadura tracionada nunca é menor que a armadura mínima da norma, calculada sobre a área b . h, "
        "mesmo quando o momento fletor é nulo.",
        "# Torção e esforço cortante",
        "- A torção é calculada na seção vazada equivalente (parede de espessura he, área Ae limitada pela linha "
        "média da parede e perímetro ue dessa linha), com bielas inclinadas a 45 graus. Se as barras de canto "
        "ficarem mais afastadas da face que he/2, a linha média passa pelos centros dessas barras.",
        "- As bielas são verificadas para o esforço cortante e a torção juntos: a soma tau-wd/tau-wu + "
        "tau-td/tau-tu não pode passar de 1; caso contrário, a biela é esmagada e a seção deve ser aumentada.",
        "- A tensão de cálculo do aço dos estribos e das barras de torção é limitada a 435 MPa.",
        "- Os estribos de torção são dados por ramo (uma face); os do esforço cortante somam todos os ramos. "
        "A armadura total de estribos, duas vezes a de torção mais a do cortante, não é menor que a mínima da "
        "norma; a armadura longitudinal de torção também respeita o seu mínimo.",
        "- A taxa de armadura longitudinal total (As + A's + Asl) / (b . h) não pode passar de 4%.",
        "- O sentido do esforço cortante e do momento torçor não altera as armaduras.",
        "# Resultados",
        "- As e A's: armaduras de flexão; Asl: armadura longitudinal de torção, em todo o perímetro (cm2).",
        "- Arranjo: As1 na face inferior, As2 na face superior e As3 em cada face lateral. Em seções de até "
        "40 x 40 cm a armadura de torção vai metade para os cantos inferiores e metade para os superiores; nas "
        "maiores, é distribuída ao longo do perímetro.",
        "- Asw,V e Asw,T: estribos para o esforço cortante e para a torção (cm2/m).",
        "- Sugestão: diâmetro, espaçamento em centímetros inteiros (arredondado para baixo) e número de ramos, "
        "para a armadura total de estribos. O espaçamento máximo é 0,6 d, até 30 cm, ou 0,3 d, até 20 cm, "
        "quando as bielas trabalham acima de 67% da sua resistência.",
        "A janela de resultados substitui a janela de dados. O botão Voltar retorna aos dados mantendo os "
        "resultados; o botão Imprimir da janela de resultados abre o relatório, de duas páginas.",
    ]),
}
