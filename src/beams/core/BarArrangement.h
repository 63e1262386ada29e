#pragma once

// Arrangement of the bars of designed rectangular and T sections: the preliminary bar counts, the
// layers of each face, the corrected effective depth d and distance d', and the re-check of the section
// with them. Lengths in cm, bar diameters in mm, areas in cm2.

#include <array>
#include <optional>
#include <string_view>

#include "beams/core/Messages.h"
#include "beams/core/SectionDesign.h"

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

// Re-check of a section with the corrected d and d': the steel that the design window's values ask
// there (its partial coefficients, the stress block and ultimate strain of the concrete class, both
// steels at the stress of their strain), with the neutral axis held at most at the balanced depth
// 0.0035 / (0.0035 + eps_yd), whatever criterion the design took. The bars pass when each face has
// at least its own required area and the design window takes the section.
struct VerificacaoCorrigida {
  bool ok = false;
  double mu = 0;
  double muLim = 0;
  double xiLim = 0;
  bool doubleReinforced = false;
  // Compression steel needed while d'/d is at or above the neutral-axis limit: it would not be
  // compressed, so no bars can cover the moment and the check fails.
  bool compressionSteelIneffective = false;
  // The design window's own check that ends its calculation on the values the re-check is given: its
  // boxes and lists as they stand, then the same with the bars' corrected d and d' in place of the
  // typed ones (a d not positive, not above hf, a d' not below d). None when the window takes both;
  // its questions (an fyk or Es of no standard, a narrow beam or web), which the user may answer to
  // go on, refuse nothing. No bars are passed with a refused value: Mk 0 or gamma_f 0 would ask for
  // no steel, and a T whose hf reaches d would be checked as a rectangle bf wide.
  std::optional<CheckId> designRefusal;
  double sigmaS = 0;  // stress of the tension steel at the depth of the neutral axis, kN/cm2
  double asReq = 0;
  double asPrimeReq = 0;
};
// `design` holds the design window's values as "&CALCULAR" reads them, as they stand now; its b and
// Mk (kNm; the sign is ignored, the T's must be positive, as its window asks) are re-checked, its d
// and d' give way to the corrected d and dPrime (cm). Areas provided in cm2.
VerificacaoCorrigida VerificaDimensionamentoCorrigido(const RectangularDesignInput& design, double d,
                                                      double dPrime, double asProv, double asPrimeProv);
VerificacaoCorrigida VerificaDimensionamentoCorrigidoSecaoT(const TSectionDesignInput& design, double d,
                                                            double dPrime, double asProv, double asPrimeProv);

// "Ver seção" of the rectangular window, after its first step.
struct RectangularArrangementInput {
  // The design window's boxes and lists as they stand: b and h give the section, the sign of Mk
  // (kNm) the tension face; all of them the re-check.
  RectangularDesignInput design;
  double diametroInferior = 0;   // Text5, mm
  double barrasInferior = 0;     // Text3 (rounded to the nearest integer here)
  double diametroSuperior = 0;   // Text8
  double barrasSuperior = 0;     // Text6
  double phiSt = 0;              // the lists as they stand now
  double c = 0;
  double dmax = 0;
  double vib = 0;
};
struct RectangularArrangement {
  ArranjoFace inferior;
  ArranjoFace superior;
  double bInt = 0;
  AlturasCorretas alturas;
  double asProv = 0;       // tension steel placed
  double asPrimeProv = 0;  // compression steel placed
  bool centroidWithinLimit = false;  // e <= 0.1 h
  // The re-check, kept when the centroid is within the limit or the design window refuses the values
  // read (a refusal sends the user back whatever the centroid).
  std::optional<VerificacaoCorrigida> recheck;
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
  // The design window's boxes and lists as they stand: bf, hf, bw and h give the section; all of
  // them the re-check.
  TSectionDesignInput design;
  double diametroTracionada = 0; // Text5
  double barrasTracionada = 0;   // Text3 (rounded to the nearest integer here)
  double diametroComprimida = 0; // Text8
  double barrasComprimida = 0;   // Text6
  double phiSt = 0;
  double c = 0;
  double dmax = 0;
  double vib = 0;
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
