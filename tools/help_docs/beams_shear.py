# Help document of the beam shear design window.

DOCS = {
    "Ajuda5.rtf": ("Esforço cortante - Dimensionamento dos estribos", [
        "Calcula a armadura transversal (estribos verticais) de uma viga de seção retangular submetida a um "
        "esforço cortante, com bielas de compressão inclinadas a 45 graus. Parte do esforço é resistida pelo "
        "concreto; o restante é resistido pelos estribos.",
        "# Dados",
        "- Materiais: fck do concreto, de 20 a 90 MPa, e fyk do aço dos estribos (MPa). O programa sugere os "
        "valores escolhidos ao iniciar; fyk diferente de 500 (CA-50) ou 600 (CA-60) é aceito depois de uma "
        "confirmação.",
        "- Seção: largura da alma bw e altura útil d (cm). Larguras menores que 12 cm pedem confirmação: "
        "OK volta para corrigir a largura, Cancelar prossegue com o valor digitado.",
        "- Esforço cortante de serviço Vk (kN), positivo.",
        "- Coeficientes parciais gama-c, gama-s e gama-f, não menores que 1.",
        "- Diâmetro dos estribos: escolha um dos diâmetros comerciais da lista (5.0, 6.0, 6.3, 7.0, 8.0 e "
        "9.5 mm).",
        "# Cálculo",
        "- O esforço de cálculo é Vsd = gama-f . Vk e a tensão de cisalhamento é tau-wd = Vsd / (bw . d).",
        "- A tensão tau-wd não pode superar a resistência das bielas tau-wu = 0,27 . (1 - fck/250) . fcd. "
        "Se superar, o programa avisa que a biela de compressão é esmagada: aumente a seção.",
        "- A tensão fyd do aço dos estribos é limitada a 435 MPa.",
        "- A armadura calculada nunca é menor que a armadura mínima da norma, obtida com a resistência média à "
        "tração do concreto e com fywk limitado a 500 MPa.",
        "- O espaçamento máximo é 0,6 d, no máximo 30 cm; quando tau-wd passa de 0,67 tau-wu, é 0,3 d, no "
        "máximo 20 cm.",
        "- Os estribos são contados aos pares de ramos. Usa-se um par enquanto o espaçamento fica acima de "
        "7 cm; caso contrário acrescentam-se pares. O espaçamento obtido é limitado ao espaçamento máximo.",
        "# Resultados",
        "- Asw: área dos estribos por metro de viga, somando todos os ramos (cm2/m).",
        "- Diâmetro escolhido (mm), espaçamento em centímetros inteiros (arredondado para baixo) e número de "
        "ramos dos estribos.",
        "- Se o número de ramos resultar absurdo (dados fora da realidade, como um fyk muito pequeno), o "
        "programa pede a revisão dos dados.",
        "# Diâmetros comerciais dos fios e barras para estribos",
        "- 5.0 mm, 6.0 mm, 6.3 mm, 7.0 mm, 8.0 mm e 9.5 mm.",
        "Depois de um cálculo bem-sucedido, o botão Imprimir abre a janela do relatório.",
    ]),
}
