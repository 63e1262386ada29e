#pragma once

// Anchorage of beam bars and lap splices (NBR-6118): the design bond strength between ribbed,
// indented or plain bars and the concrete, the basic anchorage length lb, the necessary anchorage
// length of bars that end along the span or at an end support (straight or hooked end), and the
// length of lap splices in tension or compression.
//
// Units: stresses in MPa, the bar diameter in cm (the windows list it in mm), lengths in cm, steel
// areas in cm2, forces in kN. The partial factors are fixed here: gamma_c = 1.4, gamma_s = 1.15.
//
// The calculate buttons of the three windows are described as pure functions: the input checks in
// the window's order (one CheckList per window), then the lengths.

#include <string>
#include <string_view>

#include "beams/core/Messages.h"

namespace zirta::beams {

inline constexpr double kGamaCAncoragem = 1.4;
inline constexpr double kGamaSAncoragem = 1.15;

// Bond coefficients: eta2 of a zone of good bond and of poor bond.
inline constexpr double kBoaAderencia = 1.0;
inline constexpr double kMaAderencia = 0.7;

// Items of the bar-surface, diameter (mm) and spliced-share lists.
inline constexpr std::string_view kTiposAco[] = {"Nervurado", "Entalhado", "Liso"};
inline constexpr std::string_view kDiametrosBarra[] = {"6.3", "8.0", "10", "12.5", "16", "20", "25", "32"};
inline constexpr std::string_view kPorcentagensEmenda[] = {"<=20%", "25%", "33%", "50%", ">50%"};

// eta1 of the bar surface, by the exact item text: "Nervurado" 1.0 (ribbed), "Entalhado" 0.62
// (indented), any other text 0.44 (plain bars).
double coeficienteConformacao(std::string_view tipoAco);
// alpha_0t of a tension splice by the exact item text of the share of bars spliced in one section:
// "<=20%" 1.2, "25%" 1.4, "33%" 1.6, "50%" 1.8, any other text 2.0.
double coeficienteEmendas(std::string_view porcentagem);

struct AncoragemBasica {
  double fcd = 0;  // MPa
  double fbd = 0;  // MPa, design bond strength
  double fyd = 0;  // MPa
  double lb = 0;   // cm, basic anchorage length, at least 25 phi
};

// fcd = fck / 1.4; fbd = eta2 eta1 0.42 fcd^(2/3) up to fck 50 MPa and eta2 eta1 2.4 ln(1 + 0.15 fcd)
// above; fyd = fyk / 1.15; lb = phi fyd / (4 fbd), at least 25 phi. phi in cm.
AncoragemBasica CalculaAncoragemBasica(double fck, double fyk, double eta1, double eta2, double phi);

// The text of a length in a result box: whole centimetres, a tie going to the even neighbour
// (44.5 -> "44", 45.5 -> "46"); from 32766 cm on in magnitude the length is rounded down.
std::string ArredondaComprimento(double x);

// Minimum anchorage length of a bar in tension: the largest of 0.3 lb, 10 phi and 10 cm.
double comprimentoMinimoAncoragem(double lb, double phi);

// --- Anchorage along the span --------------------------------------------------------------
struct AncoragemVao {
  AncoragemBasica basica;
  double lbNec = 0;   // lb As,cal / Ase
  double lbMin = 0;
  double reta = 0;    // straight end: lb,nec, at least lb,min
  double gancho = 0;  // hooked end: 0.7 lb,nec, at least lb,min
};
AncoragemVao CalculaAncoragemVao(double fck, double fyk, double eta1, double eta2, double phi, double asCal,
                                 double ase);

// --- Anchorage at an end support -----------------------------------------------------------
// The bottom bars anchor the design support reaction Rsd = Vd; good bond (eta2 = 1).
struct AncoragemApoio {
  AncoragemBasica basica;
  double asCal = 0;          // cm2, Vd / fyd
  double lbNec = 0;
  double lbMin = 0;
  double raio = 0;           // cm, inner bend radius of the hook
  double minimoGancho = 0;   // cm, r + 5.5 phi, at least 6 cm
  double reta = 0;           // straight end: lb,nec, at least lb,min
  double gancho = 0;         // hooked end: 0.7 lb,nec, at least the minimum of the hook
};
// Steel area that anchors Vd (kN) with fyk (MPa): Vd / (0.1 fyd) in cm2.
double areaAncoragemApoio(double fyk, double vd);
// Inner bend radius of a hook (cm): 2.5 phi below 20 mm and 4 phi from 20 mm on for steel below
// 550 MPa; 3 phi for fyk of 550 MPa or more.
double raioDobramentoGancho(double fyk, double phi);
// Refused, with the window's message, when Ase does not reach the area that Vd needs.
Outcome<AncoragemApoio> CalculaAncoragemApoio(double fck, double fyk, double eta1, double phi, double ase,
                                              double vd);

// --- Lap splices ---------------------------------------------------------------------------
struct EmendaTraspasse {
  AncoragemBasica basica;
  double alfa0t = 1;  // 1 in compression
  double lbNec = 0;
  double lo = 0;      // alpha_0t lb,nec
  double loMin = 0;   // 20 cm, 15 phi, 0.3 alpha_0t lb (tension) or 0.6 lb (compression)
  double reta = 0;    // straight ends: lo, at least lo,min
  double gancho = 0;  // hooked ends (tension only): 0.7 of the straight length, at least lo,min
};
EmendaTraspasse CalculaEmendaTraspasse(double fck, double fyk, double eta1, double eta2, double phi,
                                       double asCal, double ase, bool tracao, double alfa0t);

// --- The inputs of the windows, as read from their boxes and lists -------------------------
struct EntradaAncoragem {
  double fck = 20;        // Text1, MPa
  double fyk = 500;       // Text2, MPa
  std::string tipoAco;    // List1 text, "" with nothing selected
  double diametro = 0;    // List2 value, mm; 0 with nothing selected
};

struct EntradaAncoragemVao : EntradaAncoragem {
  double asCal = 3;           // Text3, cm2
  double ase = 0;             // Text4, cm2
  bool boaAderencia = true;   // Option1
};

struct EntradaAncoragemApoio : EntradaAncoragem {
  double ase = 3;  // Text3, cm2
  double vd = 0;   // Text5, kN
};

struct EntradaEmenda : EntradaAncoragem {
  bool tracao = true;          // Option3 (Option4: compression)
  std::string porcentagem;     // List3 text, read in tension only
  bool boaAderencia = true;    // Option1
  double asCal = 3;            // Text3, cm2
  double ase = 0;              // Text4, cm2
};

// The checks of each window in order: the six common ones (fck, fyk, its question, bar surface,
// diameter), then the window's own.
CheckList verificaAncoragemVao(const EntradaAncoragemVao& in);
CheckList verificaAncoragemApoio(const EntradaAncoragemApoio& in);
CheckList verificaEmenda(const EntradaEmenda& in);

// The lengths of each window once its checks let the calculation go on.
AncoragemVao calculaAncoragemVao(const EntradaAncoragemVao& in);
Outcome<AncoragemApoio> calculaAncoragemApoio(const EntradaAncoragemApoio& in);
EmendaTraspasse calculaEmenda(const EntradaEmenda& in);

}  // namespace zirta::beams
