#pragma once
// The widest text a result place must show whole: a realistic extreme of its quantity in a real
// structure, with its sign and the decimals the window writes (docs/decisions.md, "Result widths").
// One table for the program's own measure of the places (tests/app/ResultRoomTest) and for what Qt
// shows (tests/qtbridge/LayoutTest).

#include "app/ResultStaging.h"

#include <string>

namespace zirta::realistic {

// Forces (kN) and moments (kNm) below 100000: the moments of a continuous beam of 20 m spans, a
// flat slab's column reaction, a section's resisting moment, a bracing panel's share of a storey.
constexpr const char* force = "-53441.18";
// Forces and moments of a multi-storey plane frame, up to 10^6 kN and kNm: the foundation force of
// a 100-storey frame.
constexpr const char* frameForce = "-999999.99";
// Slab moments (kNm/m) and reactions (kN/m) of a 20 m span, deflections and crack widths (mm).
constexpr const char* slab = "-5344.18";
// Two decimals below 1000: steel areas (cm2, cm2/m), effective depths and eccentricities (cm),
// abscissas (m), stresses (MPa), slenderness, gamma-z and the stability index.
constexpr const char* measure = "-123.45";
// A frame's horizontal displacements (cm), three decimals.
constexpr const char* displacement = "-123.456";
// Whole numbers: levels and storeys (100), lines, spans, bars, legs, spacings in whole cm.
constexpr const char* count = "100";
// Anchorage and lap lengths, whole cm.
constexpr const char* length = "1234";
constexpr const char* diameter = "12.5";
// Written in full (15 significant digits): a frame's equivalent stiffness (kNm2), its inertia (m4)
// or area (m2).
constexpr const char* stiffness = "12345678901.2345";
constexpr const char* inertia = "0.00123456789012345";
// The plain sum of the typed vertical loads of a frame (kN): 100 levels of 12345.6789 kN.
constexpr const char* totalLoad = "1234567.89";
// A floor level typed to the tenth of a millimetre and more (m).
constexpr const char* level = "136.1234567";

// The widest realistic text of a quantity; a caption of the program's own (Grandeza::Texto) is its
// own widest, `staged`.
inline std::string widest(app::Grandeza g, const std::string& staged)
{
    using app::Grandeza;
    switch (g) {
    case Grandeza::Esforco: return force;
    case Grandeza::EsforcoPortico: return frameForce;
    case Grandeza::Laje: return slab;
    case Grandeza::Medida: return measure;
    case Grandeza::Deslocamento: return displacement;
    case Grandeza::Contagem: return count;
    case Grandeza::Comprimento: return length;
    case Grandeza::Diametro: return diameter;
    case Grandeza::Rigidez: return stiffness;
    case Grandeza::Inercia: return inertia;
    case Grandeza::CargaTotal: return totalLoad;
    case Grandeza::Eco: return level;
    case Grandeza::Texto: return staged;
    }
    return staged;
}

} // namespace zirta::realistic
