# Help documents of the anchorage and lap-splice windows of the beams.
DOCS = {
    "Ajuda36.rtf": ("Ancoragem ao longo do vão", [
        "Calcula o comprimento de ancoragem necessário das barras longitudinais de uma viga que terminam "
        "ao longo do vão, para a extremidade reta e para a extremidade com gancho.",
        "# Dados",
        "- Concreto: fck (MPa), de 20 a 90 MPa.",
        "- Aço: fyk (MPa), o tipo de conformação superficial (nervurado, entalhado ou liso) e o diâmetro "
        "das barras (mm).",
        "- Armaduras: a área de aço exigida pelo cálculo, As,cal, e a área efetivamente colocada, Ase "
        "(cm2). Ase não pode ser menor que As,cal.",
        "- Localização das barras: as barras estão em zona de boa aderência quando ficam na parte inferior "
        "da peça ou quando a concretagem não deixa as barras próximas do topo de peças altas; nos demais "
        "casos (barras superiores de vigas altas, por exemplo) adote zona de má aderência.",
        "# Cálculo",
        "- Resistência de aderência de cálculo: fbd = eta1 . eta2 . 0,42 . fcd^(2/3) até fck = 50 MPa e "
        "fbd = eta1 . eta2 . 2,4 . ln(1 + 0,15 fcd) acima, com fcd = fck/1,4. eta1 vale 1,0 para barras "
        "nervuradas, 0,62 para entalhadas e 0,44 para lisas; eta2 vale 1,0 na zona de boa aderência e 0,7 "
        "na de má aderência.",
        "- Comprimento de ancoragem básico: lb = (diâmetro/4) . fyd/fbd, com fyd = fyk/1,15, e nunca menor "
        "que 25 diâmetros.",
        "- Comprimento necessário: lb,nec = lb . As,cal/Ase, não menor que lb,min, o maior entre 0,3 lb, "
        "10 diâmetros e 10 cm. Com gancho, o comprimento reto é reduzido a 70%, respeitado o mesmo mínimo.",
        "- Os comprimentos são mostrados em centímetros inteiros.",
    ]),
    "Ajuda37.rtf": ("Ancoragem em apoios de extremidade", [
        "Calcula o comprimento de ancoragem das barras inferiores de uma viga no apoio de extremidade. As "
        "barras que chegam ao apoio devem ancorar uma força de tração igual à reação de apoio de cálculo "
        "(Rsd = Vd).",
        "# Dados",
        "- Concreto: fck (MPa), de 20 a 90 MPa.",
        "- Aço: fyk (MPa), o tipo de conformação superficial e o diâmetro das barras (mm).",
        "- Armadura no apoio: a área das barras que chegam ao apoio, Ase (cm2).",
        "- Reação de apoio de cálculo Vd (kN).",
        "# Cálculo",
        "- A área necessária para ancorar a reação é As,cal = Vd/fyd. Se Ase for menor, é preciso levar "
        "mais barras até o apoio.",
        "- No apoio as barras estão em zona de boa aderência. O comprimento reto é lb,nec = lb . As,cal/Ase, "
        "não menor que o maior entre 0,3 lb, 10 diâmetros e 10 cm.",
        "- Com gancho, o comprimento é 70% do anterior, mas não menos que o raio interno de dobramento "
        "mais 5,5 diâmetros, nem menos que 6 cm. O raio interno é 2,5 diâmetros para barras finas "
        "(abaixo de 20 mm) e 4 diâmetros para as demais nos aços com fyk abaixo de 550 MPa, e 3 diâmetros "
        "no CA-60.",
        "- Os comprimentos são mostrados em centímetros inteiros.",
    ]),
    "Ajuda38.rtf": ("Emendas por traspasse", [
        "Calcula o comprimento das emendas por traspasse das barras longitudinais, tracionadas ou "
        "comprimidas.",
        "# Dados",
        "- Concreto, aço, conformação superficial e diâmetro das barras, como nos módulos de ancoragem.",
        "- Solicitação: tração ou compressão.",
        "- Porcentagem de barras emendadas na mesma seção (só na tração): quanto maior a parcela de barras "
        "emendadas na mesma seção, maior o coeficiente alfa0t: 1,2 até 20%, 1,4 para 25%, 1,6 para 33%, "
        "1,8 para 50% e 2,0 acima de 50%.",
        "- Localização das barras: zona de boa ou de má aderência.",
        "- Armaduras: a área calculada As,cal e a área existente Ase (cm2).",
        "# Cálculo",
        "- Comprimento da emenda: lo = alfa0t . lb . As,cal/Ase, com lb o comprimento de ancoragem básico. "
        "Na compressão alfa0t = 1.",
        "- Comprimento mínimo: o maior entre 20 cm e 15 diâmetros, e ainda 0,3 . alfa0t . lb na tração ou "
        "0,6 lb na compressão.",
        "- Na tração, com barras terminadas em gancho, o comprimento é 70% do comprimento com extremidade "
        "reta, respeitado o mesmo mínimo. Emendas de barras comprimidas não levam gancho.",
        "- Os comprimentos são mostrados em centímetros inteiros.",
    ]),
}
