#!/usr/bin/env python3
"""Writes the program's help documents (rich text) into data/. Standard library only:

    python3 tools/make_help_docs.py

Each document is a title and a list of paragraphs; a paragraph that starts with "- " is a bullet.
"""
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def rtf_text(s):
    out = []
    for ch in s:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                b = ch.encode("cp1252")
                out.append("\\'%02x" % b[0])
            except UnicodeEncodeError:
                code = ord(ch)
                out.append("\\u%d?" % (code if code < 32768 else code - 65536))
    return "".join(out)


def document(title, paragraphs):
    lines = [r"{\rtf1\ansi\ansicpg1252\deff0",
             r"{\fonttbl{\f0\fswiss Arial;}}",
             r"{\colortbl;\red0\green0\blue128;}",
             r"\viewkind4\uc1\pard\sa120\f0\fs20",
             r"{\cf1\b\fs28 " + rtf_text(title) + r"\par}"]
    for p in paragraphs:
        if p.startswith("- "):
            lines.append(r"{\pard\li360\fi-240\sa60 \bullet\tab " + rtf_text(p[2:]) + r"\par}")
        elif p.startswith("# "):
            lines.append(r"{\pard\sb120\sa60\b " + rtf_text(p[2:]) + r"\par}")
        else:
            lines.append(r"{\pard\sa120 " + rtf_text(p) + r"\par}")
    lines.append("}")
    return "\r\n".join(lines) + "\r\n"


DOCS = {
    "Apresentação.rtf": ("Apresentação", [
        "O ZIRTA reúne módulos de cálculo para o projeto de elementos de concreto armado segundo a NBR-6118: "
        "lajes maciças, vigas, pilares, tirantes e pórticos planos. Cada módulo recebe os dados de um elemento, "
        "confere os dados com os limites da norma, calcula passo a passo, mostra os resultados na tela e monta "
        "um relatório de cálculo que pode ser visualizado página por página e impresso.",
        "O programa destina-se ao ensino e ao projetista iniciante.",
        "# Como usar",
        "- Ao iniciar, escolha os materiais (fck, aço dos estribos e das lajes, aço das demais armaduras e os "
        "módulos de elasticidade) ou aceite os valores predefinidos.",
        "- Escolha um módulo no menu da janela principal. Os valores dos materiais aparecem nos campos do módulo "
        "e podem ser alterados.",
        "- Preencha os dados e pressione CALCULAR. Depois de um cálculo bem-sucedido, o botão Imprimir abre a "
        "janela do relatório.",
        "- Novo fecha o módulo e volta à janela principal; Início volta à escolha dos materiais; Sair encerra "
        "o programa.",
    ]),
    "Metodo.rtf": ("Metodologia de projeto", [
        "Os módulos seguem o método dos estados limites da NBR-6118. Os esforços de serviço fornecidos são "
        "majorados pelo coeficiente gama-f e as resistências dos materiais são minoradas pelos coeficientes "
        "gama-c (concreto) e gama-s (aço). Os valores usuais são 1,4, 1,4 e 1,15, respectivamente.",
        "# Estado limite último",
        "- Flexão: diagrama retangular de tensões no concreto, com profundidade e intensidade que dependem de fck; "
        "deformação última do concreto de 3,5 por mil até fck = 50 MPa e deformação limite do aço de 10 por mil.",
        "- Aço: diagrama elastoplástico perfeito, com a mesma lei na tração e na compressão.",
        "- Ductilidade: a profundidade da linha neutra é limitada (x/d) conforme o critério escolhido; acima "
        "desse limite, adota-se armadura dupla.",
        "- Armaduras mínima e máxima e cobrimentos conforme a classe de agressividade ambiental.",
        "# Estados limites de utilização",
        "- Flechas e aberturas de fissuras são verificadas com as combinações de serviço, no módulo próprio.",
        "# Análise estrutural",
        "- Vigas contínuas, pórticos planos e lajes poligonais e lisas são analisados pelo método dos "
        "deslocamentos, com solução do sistema linear por decomposição de Cholesky em banda.",
    ]),
    "Unidades.rtf": ("Unidades", [
        "Salvo indicação em contrário na própria janela, os módulos usam as unidades abaixo. O separador "
        "decimal é sempre o ponto; a vírgula digitada é convertida em ponto.",
        "- fck, fyk e Ecs: MPa",
        "- Es: GPa",
        "- dimensões das seções e cobrimentos: cm",
        "- vãos e alturas: m",
        "- forças: kN; momentos: kNm",
        "- cargas distribuídas: kN/m e kN/m2; momentos em lajes: kNm/m",
        "- armaduras: cm2 e cm2/m",
        "- momentos de inércia: cm4",
        "- diâmetros das barras, flechas e aberturas de fissuras: mm",
    ]),
    "Contato.rtf": ("Contato", [
        "Comentários, sugestões e relatos de erros sobre o ZIRTA são bem-vindos. Ao relatar um erro, "
        "informe o módulo usado, os dados fornecidos e a mensagem ou o resultado obtido; se possível, anexe o "
        "relatório de cálculo ou o arquivo de dados (.zrt) do exemplo.",
    ]),
    "Alerta.rtf": ("Alerta", [
        "O ZIRTA é uma ferramenta de apoio ao ensino e ao projeto. Os resultados devem ser conferidos por um "
        "engenheiro habilitado, que é o responsável pelo projeto.",
        "Os modelos de cálculo têm limites de validade indicados nas mensagens e nas ajudas dos módulos. "
        "Dados fora desses limites ou que não representem bem a estrutura real levam a resultados sem "
        "significado.",
        "O programa não substitui a leitura da NBR-6118 nem o detalhamento completo das armaduras.",
    ]),
    "Ajuda7.rtf": ("Flexão simples - Dimensionamento de seções retangulares", [
        "Calcula a armadura longitudinal de uma seção retangular de viga submetida a flexão simples.",
        "# Dados",
        "- Materiais: fck (MPa), fyk (MPa) e Es (GPa).",
        "- Coeficientes parciais: gama-c, gama-s e gama-f (não menores que 1).",
        "- Seção: largura b, altura h, altura útil d e distância d' do centro da armadura comprimida à face "
        "comprimida (cm).",
        "- Momento fletor de serviço Mk (kNm).",
        "- Ductilidade: critério para o limite da linha neutra (CEB/90, NBR-6118 ou Balanceada) e coeficiente "
        "de redistribuição de momentos Beta. Na condição Balanceada, Beta deve ser igual a 1.",
        "- Classe de agressividade ambiental, que define o fck mínimo e o cobrimento.",
        "# Resultados",
        "- As: armadura tracionada (cm2).",
        "- A's: armadura comprimida (cm2), necessária quando o momento supera o momento limite da seção com "
        "armadura simples.",
        "A armadura mínima é respeitada e a soma das armaduras não pode superar 4% da área da seção. O botão "
        "Detalhamento abre a distribuição das barras na seção.",
    ]),
    "Ajuda8.rtf": ("Detalhamento das armaduras de seções retangulares", [
        "Distribui as barras das armaduras calculadas na seção retangular, em camadas.",
        "# Dados",
        "- Diâmetros das barras tracionadas, das barras comprimidas e dos estribos (mm).",
        "- Cobrimento nominal (cm), conferido com o mínimo da classe de agressividade escolhida no "
        "dimensionamento.",
        "- Diâmetro máximo do agregado (mm), que define os espaçamentos mínimos entre as barras.",
        "# Resultados",
        "- Número de barras, número de camadas e área efetiva de cada armadura.",
        "- Nova altura útil, que deve ser comparada com a adotada no dimensionamento.",
        "O botão Ver seção desenha a seção com as barras distribuídas.",
    ]),
    "Ajuda9.rtf": ("Flexão simples - Verificação de seções retangulares", [
        "Calcula o momento fletor de ruína de cálculo de uma seção retangular cujas armaduras já são "
        "conhecidas, dispostas em camadas.",
        "# Dados",
        "- Materiais: fck (MPa), fyk (MPa) e Es (GPa); coeficientes parciais gama-c e gama-s.",
        "- Largura b da seção (cm) e número de camadas de armadura.",
        "- Camadas: pelo botão Entrar com dados das camadas, a área de aço (cm2) e a altura útil d (cm) de "
        "cada camada, medida a partir da face comprimida. Use as setas para mudar de célula e Delete para "
        "limpar uma célula.",
        "# Resultado",
        "- Md: momento de ruína de cálculo (kNm), obtido com a linha neutra na posição de equilíbrio da seção. "
        "As camadas acima da linha neutra trabalham comprimidas.",
    ]),
    "Ajuda10.rtf": ("Flexão simples - Dimensionamento de seções T", [
        "Calcula a armadura longitudinal de uma viga de seção T submetida a flexão simples, com a mesa "
        "comprimida.",
        "# Dados",
        "- Materiais e coeficientes parciais, como na seção retangular.",
        "- Seção: largura da mesa bf, espessura da mesa hf, largura da alma bw, altura h, altura útil d e "
        "distância d' (cm).",
        "- Momento fletor de serviço Mk (kNm), critério de ductilidade, Beta e classe de agressividade.",
        "# Resultados",
        "- As e A's (cm2). Quando o bloco de tensões fica na mesa, a seção é calculada como retangular de "
        "largura bf; quando atinge a alma, a mesa e a alma são consideradas separadamente.",
        "O botão Detalhamento abre a distribuição das barras na seção T.",
    ]),
    "Ajuda11.rtf": ("Flexão simples - Verificação de seções T", [
        "Calcula o momento fletor de ruína de cálculo de uma seção T cujas armaduras já são conhecidas, "
        "dispostas em camadas.",
        "# Dados",
        "- Materiais: fck (MPa), fyk (MPa) e Es (GPa); coeficientes parciais gama-c e gama-s.",
        "- Dimensões da seção: largura da mesa bf, espessura da mesa hf e largura da alma bw (cm), e número "
        "de camadas de armadura.",
        "- Camadas: a área de aço (cm2) e a altura útil d (cm) de cada camada, medida a partir da face "
        "comprimida.",
        "# Resultado",
        "- Md: momento de ruína de cálculo (kNm), obtido com a linha neutra na posição de equilíbrio da seção, "
        "na mesa ou na alma.",
    ]),
}


def area_docs():
    """The help documents of each structural area, one file per module group in tools/help_docs/:
    each defines DOCS as above."""
    import importlib.util
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "help_docs")
    docs = {}
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            if name.endswith(".py"):
                found = importlib.util.spec_from_file_location(name[:-3], os.path.join(folder, name))
                module = importlib.util.module_from_spec(found)
                found.loader.exec_module(module)
                docs.update(module.DOCS)
    return docs


DOCS.update(area_docs())

if __name__ == "__main__":
    os.makedirs(DATA, exist_ok=True)
    for name, (title, paragraphs) in DOCS.items():
        with open(os.path.join(DATA, name), "w", encoding="ascii", newline="") as f:
            f.write(document(title, paragraphs))
