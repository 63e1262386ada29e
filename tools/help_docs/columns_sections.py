"""Help of the column sections under normal compression-bending (design and check)."""

_MATERIAIS = ("- Materiais: fck (MPa), fyk (MPa) e Es (GPa), copiados da escolha inicial e que podem ser "
              "alterados; coeficientes parciais gama-c e gama-s")

_CAMADAS = ("- Camadas: informe o número de camadas (2 a 300) e pressione Entrar com dados das camadas. Na "
            "grade, digite o número de barras de cada camada (no mínimo 2); a camada 1 é a mais afastada da "
            "face comprimida. Use as setas para mudar de célula e Delete para limpar uma célula.")

_BARRAS = ("- Número de barras n (par, de 6 a 300), distribuídas igualmente numa circunferência de diâmetro "
           "h - 2d', com uma barra no topo e outra na base.")

_MODELO = ("O cálculo usa o diagrama retangular de tensões no concreto, com profundidade e tensão que "
           "dependem de fck (concretos até 90 MPa), e busca a posição da linha neutra que equilibra a seção "
           "no estado limite último. Se essa posição não puder ser encontrada, o programa avisa e não "
           "mostra resultado.")


def _dimensionamento(secao, dados):
    return [
        "Calcula a armadura longitudinal de um pilar com seção " + secao + " submetida a um esforço normal "
        "de compressão Nk e a um momento fletor Mk em torno de um eixo de simetria.",
        "# Dados",
        _MATERIAIS + " e gama-f.",
    ] + dados + [
        "- Esforços de serviço: Nk (kN) e Mk (kNm), ambos positivos ou nulos. O programa usa Nd = gama-f Nk "
        "e Md = gama-f Mk.",
        "# Resultados",
        "- Área de aço calculada e armadura mínima (cm2).",
        "- Solução: o número de barras e o menor diâmetro entre 10; 12,5; 16; 20 e 25 mm que atende à maior "
        "das duas áreas, e a armadura existente com essas barras.",
        "- Avisos: taxa de armadura acima de 4% (e parada acima de 8%), diâmetro acima de 25 mm e diâmetro "
        "acima de um oitavo da menor dimensão.",
        "# Observações",
        _MODELO,
        "Quando a menor dimensão é inferior a 19 cm, a norma pede que gama-f seja multiplicado por "
        "1,95 - bmin/20. O programa pergunta se você quer corrigir gama-f, mas não aplica o fator por conta "
        "própria.",
    ]


def _verificacao(secao, dados):
    return [
        "Calcula o momento fletor de ruína de cálculo Md de um pilar com seção " + secao + " cujas barras "
        "são conhecidas, para um esforço normal de cálculo Nd dado.",
        "# Dados",
        _MATERIAIS + ".",
    ] + dados + [
        "- Esforço normal de cálculo Nd (kN), positivo ou nulo.",
        "# Resultado",
        "- Md: momento fletor de ruína de cálculo (kNm). Se Nd for maior que a força normal máxima que a "
        "seção resiste, o programa avisa que a seção não suporta o esforço.",
        "- Depois de um cálculo, o botão Ver diagrama de interação mostra o diagrama da seção; a partir dele "
        "o relatório pode ser impresso.",
        "# Observações",
        _MODELO,
    ]


_RET = ["- Seção: largura b e altura h (cm), e d' (cm), distância da face às barras mais próximas, menor "
        "que h/2.", _CAMADAS]
_CAIXAO = ["- Seção: largura b e altura h externas, espessura bw das paredes laterais (até b/2) e hf das "
           "mesas superior e inferior (até h/2), em cm; d' até hf/2 e bw/2.", _CAMADAS]
_CIRC = ["- Seção: diâmetro h e d' (cm), distância da face ao centro das barras, menor que h/2.", _BARRAS]
_ANEL = ["- Seção: diâmetro externo h e interno ho (cm); d' não maior que a metade da espessura da parede, "
         "(h - ho)/4.", _BARRAS]

_RET_VERIF = _RET + ["- Área total de aço na seção (cm2), informada na janela das camadas."]
_CAIXAO_VERIF = _CAIXAO + ["- Área total de aço na seção (cm2), informada na janela das camadas."]
_CIRC_VERIF = _CIRC + ["- Área total de aço na seção (cm2)."]
_ANEL_VERIF = _ANEL + ["- Área total de aço na seção (cm2)."]

DOCS = {
    "Ajuda12.rtf": ("Pilares - Dimensionamento de seções retangulares maciças",
                    _dimensionamento("retangular maciça", _RET)),
    "Ajuda12d.rtf": ("Pilares - Dimensionamento de seções retangulares vazadas",
                     _dimensionamento("retangular vazada (caixão)", _CAIXAO)),
    "Ajuda14.rtf": ("Pilares - Dimensionamento de seções circulares maciças",
                    _dimensionamento("circular maciça", _CIRC)),
    "Ajuda14c.rtf": ("Pilares - Dimensionamento de seções circulares vazadas",
                     _dimensionamento("circular vazada (anel)", _ANEL)),
    "Ajuda13.rtf": ("Pilares - Verificação de seções retangulares maciças",
                    _verificacao("retangular maciça", _RET_VERIF)),
    "Ajuda13e.rtf": ("Pilares - Verificação de seções retangulares vazadas",
                     _verificacao("retangular vazada (caixão)", _CAIXAO_VERIF)),
    "Ajuda15.rtf": ("Pilares - Verificação de seções circulares maciças",
                    _verificacao("circular maciça", _CIRC_VERIF)),
    "Ajuda25.rtf": ("Pilares - Verificação de seções circulares vazadas",
                    _verificacao("circular vazada (anel)", _ANEL_VERIF)),
}
