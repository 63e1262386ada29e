# Help document of the rectangular slab supported on its four edges under a uniform load.
DOCS = {
    "Ajuda22.rtf": ("Lajes retangulares apoiadas no contorno - Carga uniforme", [
        "Este módulo calcula a flecha final no centro, os momentos fletores e as reações de apoio de uma "
        "laje maciça retangular apoiada ou engastada nos quatro lados, sob carga uniformemente distribuída.",
        "# Dados",
        "- fck (MPa): resistência característica do concreto, entre 20 e 90 MPa.",
        "- Ecs (MPa): módulo secante do concreto. O valor inicial vem da escolha de materiais feita ao "
        "iniciar o programa. Um valor fora da faixa de 0,7 a 1,3 vezes o módulo do CEB/90 para o fck "
        "informado provoca uma pergunta, pois provavelmente houve um erro de digitação.",
        "- Coeficiente de fluência: multiplica a flecha elástica por (1 + coeficiente). Acima de 5 o "
        "programa pergunta se o valor está correto; zero é aceito e dá a flecha elástica.",
        "- Cargas permanente g e acidental q (kN/m2): a carga permanente deve incluir o peso próprio da laje.",
        "- Vãos lx e ly (m): lx é medido na direção x (horizontal no desenho) e ly na direção y. Não é "
        "preciso que lx seja o menor vão.",
        "- h (cm): espessura da laje; a NBR-6118 pede pelo menos 7 cm. Com menos, o programa avisa e "
        "permite continuar.",
        "# Condições de contorno",
        "- Escolha um dos seis casos pelos desenhos: os traços curtos ao longo de um lado indicam engaste. "
        "Os lados x = 0 e x = lx têm o comprimento ly; os lados y = 0 e y = ly têm o comprimento lx.",
        "# Métodos de cálculo",
        "- Teoria de Placas: coeficientes da solução elástica de placas, ajustados em função da relação "
        "entre o menor e o maior vão. Quando essa relação é menor que 0,5, a laje é tratada como armada "
        "em uma direção, e as reações são repartidas por áreas limitadas por retas a 45 ou 60 graus.",
        "- Teoria das Grelhas: a carga é dividida entre duas faixas de 1 m que se cruzam no centro, na "
        "proporção que iguala as suas flechas; cada faixa é calculada como uma viga com as vinculações "
        "dos seus apoios.",
        "- Grelhas com redistribuição: como o anterior, mas nas faixas com extremidade engastada o momento "
        "no engaste é tomado igual ao momento no vão, com as reações e a flecha correspondentes.",
        "# Resultados",
        "- A janela de resultados mostra os momentos positivos Mx e My, os momentos negativos nos lados "
        "engastados (Mxe nos lados x = 0 e x = lx, Mye nos lados y = 0 e y = ly), as reações de apoio "
        "(Rx nos lados de comprimento lx, Ry nos lados de comprimento ly; Rxe e Rye no lado engastado "
        "quando o lado oposto é apoiado) e a flecha final calculada, comparada com a admissível, igual ao "
        "menor vão dividido por 250.",
        "- A flecha usa a carga quase permanente g + 0,3 q e a rigidez da placa com coeficiente de Poisson "
        "igual a 0,2.",
        "- Voltar retorna aos dados; Imprimir abre o relatório com os dados e os resultados do caso.",
    ]),
}
