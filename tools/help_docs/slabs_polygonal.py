# Help document of the polygonal slab analysed by grid analogy.
DOCS = {
    "Ajuda24f.rtf": ("Lajes poligonais com carga uniforme", [
        "Este módulo calcula os momentos fletores, a flecha final e as reações de apoio de uma laje maciça "
        "de contorno poligonal, com 3 a 29 vértices, sob carga uniformemente distribuída. A laje é "
        "substituída por uma grelha de barras que cruzam o seu interior nas direções x e y.",
        "# Roteiro",
        "- Informe os dados do concreto, as cargas, a espessura, o número de vértices e a rigidez à torção "
        "relativa das barras da grelha (entre 0 e 1; 1 corresponde à rigidez de torção da placa).",
        "- Clique em \"Entrar com as coordenadas\" e digite as coordenadas dos vértices em metros, percorrendo "
        "o contorno no sentido anti-horário (com a laje à esquerda). O lado i vai do vértice i ao vértice "
        "i + 1; o último lado fecha no vértice 1.",
        "- Para cada lado, escolha o tipo de vinculação: 0 apoio simples, 1 engaste, 2 bordo livre. "
        "\"Ver poligonal\" desenha o contorno para conferência.",
        "- Escolha a malha (Grossa, Média ou Fina: 4, 5 ou 6 faixas no maior lado) e clique em \"Gerar "
        "malha\". \"Refinar mais\" acrescenta uma faixa à última malha gerada. Quando uma linha da grelha "
        "passa por um vértice ou quando resultam barras muito curtas, o programa aumenta a malha sozinho.",
        "- Clique em \"CALCULAR\" e, em seguida, em \"Diagramas\" para ver os momentos fletores ao longo "
        "das barras: em vermelho os da direção x, em azul os da direção y.",
        "# Resultados",
        "- Mx e My (kNm/m): momento máximo positivo, mínimo (negativo, nos engastes) e no ponto central da "
        "grelha, por metro de largura. O valor no centro é zero quando não há nó da grelha nesse ponto.",
        "- W (mm): flecha final máxima, obtida da flecha elástica sob g + q, reduzida à combinação "
        "quase permanente g + 0,3q e multiplicada por (1 + coeficiente de fluência).",
        "- Reações (kN/m): soma das reações dos nós de cada lado dividida pelo comprimento do lado. Um "
        "bordo livre tem reação nula.",
        "# Limites",
        "- A grelha admite até 600 nós, 1000 barras, 120 nós no contorno e 29 nós por lado. Além disso "
        "o programa avisa que não é possível refinar mais. Acima de 23 faixas no maior lado a malha é recusada.",
        "- Uma laje sem vinculação suficiente (por exemplo, com todos os lados livres) não tem solução: "
        "o programa informa que a matriz de rigidez é singular.",
        "- A grelha não reproduz o efeito de Poisson da placa: os momentos ficam um pouco abaixo e as "
        "flechas um pouco acima dos valores da teoria de placas.",
    ]),
}
