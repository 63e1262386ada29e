#pragma once

// Arrangement of the bars of designed rectangular and T sections: the preliminary bar counts, the
// layers of each face, the corrected effective depth d and distance d', and the re-check of the section
// with them. Lengths in cm, bar diameters in mm, areas in cm2.

#include <array>
#include <optional>
#include <string_view>

#include "beams/core/Messages.h"

namespace zirta::beams {

inline constexpr int kMaxLayers = 10;

// The choices of the arrangement windows' lists; 0 when no item is chosen.
struct DetailingChoices {
  double phiT = 0;   // tension bars, mm
  double phiC = 0;   // compression bars, mm
  double phiSt = 0;  // stirrups, mm
  double c = 0;      // cover, cm
  double dmax = 0;   // maximum aggregate size, mm
  double vib = 0;    // free room for the vibrator, cm
};

// One row of the preliminary solution.
struct BarRow {
  long long barras = 0;  // number of bars
  double diametro = 0;   // mm
  double area = 0;       // barras x area of one bar, cm2
};
struct SolucaoPreliminar {
  BarRow inferior;  // bottom face ("NA FACE INFERIOR:")
  BarRow superior;  // top face ("NA FACE SUPERIOR:")
};

// "&CALCULAR" of the rectangular arrangement window. As and A's are the handed-over results; the sign of
// Mk selects the tension face (negative: top). Refusals carry the list to focus, or none.
Outcome<SolucaoPreliminar> CalculaSolucaoPreliminar(double as, double asPrime, double b, double mk,
                                                    const DetailingChoices& choices, int classe,
                                                    double cobrimentoViga);
// "&CALCULAR" of the T-section arrangement window: tension bars at the bottom, compression at the top.
Outcome<SolucaoPreliminar> CalculaSolucaoPreliminarSecaoT(double as, double asPrime, double bw,
                                                          const DetailingChoices& choices, int classe,
                                                          double cobrimentoViga);

// "Ver seção" refuses when the diameter boxes of the preliminary solution hold the blank that a
// calculation ending with a message leaves (their texts), or a number beyond the range of numbers
// typed over them (their values, mm). Focus on "&CALCULAR" (Command2).
std::optional<Message> checkPreliminarySolutionStands(std::string_view textoInferior, std::string_view textoSuperior,
                                                      double diametroInferior, double diametroSuperior);

// Spacing rules of a face whose bars have diameter phi (mm).
double espacamentoHorizontal(double phi, double dmax);  // a_h: clear spacing within a layer, cm
double espacamentoVertical(double phi, double dmax);    // a_v: clear spacing between layers, cm
// Distance from the face to the centres of its first layer (and from a side face to a corner bar).
double offsetPrimeiraCamada(double c, double phiSt, double phi);

// The bars of one face in layers. Layer j (1 to camadas) is stored at index j - 1; layer 1 is the one
// nearest to the face.
struct ArranjoFace {
  double diametro = 0;  // mm
  long long n = 0;      // bar count of the preliminary solution
  int camadas = 0;
  std::array<long long, kMaxLayers> barras{};
  std::array<double, kMaxLayers> profundidade{};  // depth of each layer's centres from the top face
  double ah = 0;        // clear spacing within a layer
  double passo = 0;     // centre distance between layers, phi/10 + a_v
  long long total = 0;  // bars placed; may exceed n
  double y1 = 0;        // first-layer offset
};

enum class FaceKind {
  Inferior,  // bottom face of a rectangle: first layer without the vibrator gap
  Superior,  // top face of a rectangle: the vibrator passes through every layer
  NervuraT,  // tension face of a T section: as the bottom face, inside the web
};

// Layers of a face (fills diametro, n, camadas, barras, ah and total). n bars of diameter phi, width
// inside the stirrups bInt. Refuses with the face's message when more than 10 layers result, and, instead
// of dividing by zero, when a layer would take fewer than two bars.
Outcome<ArranjoFace> DistribuiCamadas(long long n, double phi, double bInt, double ah, double vib,
                                      FaceKind kind);

struct AlturasCorretas {
  double d = 0;       // effective depth from the compressed face
  double dPrime = 0;  // distance of the compression steel from the compressed face
  double e = 0;       // distance from the centroid of the tension bars to their outermost layer
};
// Positive moment: tension at the bottom face; negative: at the top face, d measured from the bottom.
AlturasCorretas CalculaAlturasCorretas(double h, const ArranjoFace& inferior,
                                       const ArranjoFace& superior, bool momentoNegativo);

// What the re-check reads from the design window's boxes as they stand, as it reads b: the materials
// (MPa, GPa) and the partial coefficients. The defaults are those of the boxes.
struct DesignWindowValues {
  double fck = 20;       // MPa
  double fyk = 500;      // MPa
  double es = 200;       // GPa
  double gammaC = 1.4;
  double gammaS = 1.15;
  double gammaF = 1.4;
};

// Re-check of a section with the corrected d and d': the steel that the design window's values ask
// there (its partial coefficients, the stress block and ultimate strain of the concrete class, both
// steels at the stress of their strain), with the neutral axis held at most at the balanced depth
// 0.0035 / (0.0035 + eps_yd), whatever criterion the design took. The bars pass when each face has
// at least its own required area.
struct VerificacaoCorrigida {
  bool ok = false;
  double mu = 0;
  double muLim = 0;
  double xiLim = 0;
  bool doubleReinforced = false;
  // Compression steel needed while d'/d is at or above the neutral-axis limit: it would not be
  // compressed, so no bars can cover the moment and the check fails.
  bool compressionSteelIneffective = false;
  // A partial coefficient below 1, which the design window refuses (typed there after its
  // calculation): no design stands with it, so no bars are passed with it.
  bool coefficientBelowOne = false;
  // Any value the re-check reads that the design window refuses, the coefficients above among them:
  // fck outside 20 to 90 MPa, fyk or Es not positive, Mk zero (of a T section, not positive), b, hf
  // or bw not positive, bf not wider than bw. An
  // emptied box, or one that no longer reads as a number, reads 0. No bars are passed with it: Mk 0
  // asks for no steel at all.
  bool designValueRefused = false;
  double sigmaS = 0;  // stress of the tension steel at the depth of the neutral axis, kN/cm2
  double asReq = 0;
  double asPrimeReq = 0;
};
// Mk in kNm (its sign is ignored; the T section's must be positive, as its design window asks),
// lengths in cm, areas provided in cm2.
VerificacaoCorrigida VerificaDimensionamentoCorrigido(const DesignWindowValues& design, double b,
                                                      double mk, double d, double dPrime, double asProv,
                                                      double asPrimeProv);
VerificacaoCorrigida VerificaDimensionamentoCorrigidoSecaoT(const DesignWindowValues& design, double bf,
                                                            double hf, double bw, double mk, double d,
                                                            double dPrime, double asProv,
                                                            double asPrimeProv);

// "Ver seção" of the rectangular window, after its first step.
struct RectangularArrangementInput {
  double b = 0;
  double h = 0;
  double mk = 0;                 // kNm, its sign selects the tension face
  double diametroInferior = 0;   // Text5, mm
  double barrasInferior = 0;     // Text3 (rounded to the nearest integer here)
  double diametroSuperior = 0;   // Text8
  double barrasSuperior = 0;     // Text6
  double phiSt = 0;              // the lists as they stand now
  double c = 0;
  double dmax = 0;
  double vib = 0;
  DesignWindowValues design;  // for the re-check
};
struct RectangularArrangement {
  ArranjoFace inferior;
  ArranjoFace superior;
  double bInt = 0;
  AlturasCorretas alturas;
  double asProv = 0;       // tension steel placed
  double asPrimeProv = 0;  // compression steel placed
  bool centroidWithinLimit = false;             // e <= 0.1 h
  std::optional<VerificacaoCorrigida> recheck;  // run only when the centroid is within the limit
  // The centroid message or the re-check message; the result window stays open with its results.
  std::optional<Message> warning;
};
// Refusals abandon the arrangement (the result window closes).
Outcome<RectangularArrangement> ArranjaSecaoRetangular(const RectangularArrangementInput& in);

// Where the single compression layer of a T section stands.
struct CompressionLayerT {
  bool naMesa = false;       // in the flange (symmetric about the axis) instead of the web corners
  long long esquerda = 0;    // bars of the left group, Int((n' + 1) / 2)
  long long direita = 0;     // bars of the right group
  double passo = 0;          // centre distance within a group, phi_c/10 + a'_h
  double vao = 0;            // span between the centres of the outer bars, L
};
struct TLayers {
  ArranjoFace tracionada;  // layer 1 lowest
  ArranjoFace comprimida;  // one layer at y1' from the top
  CompressionLayerT compressao;
  double bInt = 0;
};
// Layers of both faces of a T section; n and n' are the counts of the preliminary solution.
Outcome<TLayers> DistribuiCamadasSecaoT(long long n, long long nPrime, double phiT, double phiC,
                                        double phiSt, double c, double dmax, double vib, double bw,
                                        double bf, double h);

struct TArrangementInput {
  double bf = 0;
  double hf = 0;
  double bw = 0;
  double h = 0;
  double mk = 0;                 // kNm
  double diametroTracionada = 0; // Text5
  double barrasTracionada = 0;   // Text3 (rounded to the nearest integer here)
  double diametroComprimida = 0; // Text8
  double barrasComprimida = 0;   // Text6
  double phiSt = 0;
  double c = 0;
  double dmax = 0;
  double vib = 0;
  DesignWindowValues design;  // for the re-check
};
struct TArrangement {
  TLayers layers;
  AlturasCorretas alturas;
  double asProv = 0;
  double asPrimeProv = 0;
  bool centroidWithinLimit = false;
  std::optional<VerificacaoCorrigida> recheck;
  std::optional<Message> warning;
};
Outcome<TArrangement> ArranjaSecaoT(const TArrangementInput& in);

}  // namespace zirta::beams
