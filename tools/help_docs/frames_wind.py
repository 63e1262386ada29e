DOCS = {
    "Ajuda32.rtf": (
        "Forças do vento nos painéis de contraventamento",
        [
            "Este módulo calcula as forças de arrasto do vento em um andar de um edifício de planta "
            "retangular, segundo a NBR-6123, e a parcela dessas forças absorvida por cada painel de "
            "contraventamento, admitindo a laje do piso como um diafragma rígido no seu plano.",
            "Eixos: x ao longo da fachada de comprimento A e y ao longo da fachada de comprimento B, com a "
            "origem em um canto da planta. O ângulo de incidência do vento é medido a partir do eixo x, no "
            "sentido de x para y.",
            "Dados gerais: informe o número de painéis (no máximo 50), as dimensões A e B das fachadas e a "
            "altura total H do edifício.",
            "Dados do contraventamento: para cada painel, a rigidez K (kN/m) na sua direção, as coordenadas "
            "x e y do seu centro (m) e o ângulo alfa (0 a 90 graus) entre o painel e o eixo x. Informe "
            "também a cota Z do piso em estudo e as alturas hi e hs dos andares abaixo e acima dele; a "
            "altura de influência é L = (hi + hs)/2.",
            "Dados do vento: velocidade básica Vo, ângulo de incidência, fator topográfico S1, categoria de "
            "rugosidade do terreno, classe da edificação e fator estatístico S3. O fator S2 é calculado na "
            "cota Z. Os coeficientes de arrasto podem ser lidos dos gráficos de baixa ou de alta turbulência "
            "da norma, ou fornecidos diretamente. As excentricidades ea/A e eb/B deslocam as linhas de ação "
            "das forças de arrasto.",
            "Resultados: a força em cada painel (kN), positiva quando o piso empurra o painel no sentido do "
            "ângulo alfa. Se os painéis não conseguem impedir os três movimentos do piso (todos paralelos, "
            "menos de três painéis ou todos concorrentes em um ponto), o programa avisa que a matriz de "
            "rigidez é singular.",
            "O relatório reúne os dados fornecidos, os coeficientes e as forças de arrasto e as forças nos "
            "painéis do último cálculo.",
        ],
    ),
}
