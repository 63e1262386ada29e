#pragma once

// Serviceability limit states of one simply supported reinforced-concrete span with a rectangular or
// a T section: bending moments at equally spaced points, midspan deflections by four methods (the
// bilinear method of the CEB, the practical formula of the CEB/90, NBR-6118 with Branson's equivalent
// inertia, Eurocode 2 with its interpolated curvature) and the characteristic crack width by the CEB/90
// and by NBR-6118.
//
// Units along the span: kN and cm (moments in kN cm, distributed loads in kN/cm, curvatures in 1/cm,
// moduli and stresses in kN/cm2). Deflections are integrated in cm and reported in mm; crack widths come
// out in mm. Moments are positive when they sag (tension at the bottom face).

#include <array>
#include <optional>
#include <vector>

#include "beams/core/Messages.h"

namespace zirta::beams {

// Points along the span at which the moments and curvatures are taken (16 intervals: eight Simpson
// pairs over the span, four over the half span).
inline constexpr int kServicePoints = 17;
// Largest number of points the moment row holds.
inline constexpr int kMaxServicePoints = 101;
// Largest number of concentrated loads and of uniform segments of one span.
inline constexpr int kMaxServiceLoads = 20;
// Horizontal concrete layers of the layered section analysis.
inline constexpr int kServiceLayers = 60;
// The neutral axis is accepted when the net axial force for a unit curvature is this small (kN per
// 1/cm) ...
inline constexpr double kAxialForceTolerance = 0.001;
// ... and the search gives up after this many steps.
inline constexpr int kMaxNeutralAxisSteps = 101;

// ------------------------------------------------------------------------------------------------
// Loading of the span, already in kN and cm.
struct ConcentratedLoad {
  double a = 0;  // distance from the left support, cm
  double P = 0;  // force, kN, positive downward
  double M = 0;  // applied moment, kN cm, positive clockwise
};
struct UniformSegment {
  double b = 0;  // start, from the left support, cm
  double c = 0;  // length, cm (the segment ends at b + c)
  double p = 0;  // load, kN/cm, positive downward
};
struct ServiceLoading {
  std::vector<ConcentratedLoad> forces;
  std::vector<UniformSegment> segments;
  double Xa = 0;  // moment at the left support, kN cm, positive clockwise
  double Xb = 0;  // moment at the right support, kN cm, positive clockwise
};

// Bending moments at n equally spaced points from x = 0 to x = l (entries 0 to n - 1 of `momentos`)
// and the largest sagging moment (0 when no point sags). The abscissa is accumulated point by point,
// and a point exactly on a load takes the value of the span to its left. 2 <= n <= 101.
double CalculaMomentos(const ServiceLoading& cargas, double l, int n, std::vector<double>& momentos);

// ------------------------------------------------------------------------------------------------
// Closed-form properties of a rectangular section (lengths in units of d, inertias in units of b d^3).
// The concrete is taken as deep as 1 + delta below the top face (as deep below As as A's lies below the
// top face).
struct SectionPropertiesInput {
  double b = 0;      // cm
  double d = 0;      // effective depth, cm
  double delta = 0;  // d''/d
  double rho = 0;    // As/(b d)
  double rhoPrime = 0;  // A's/(b d)
  double fct = 0;    // kN/cm2
  double Ecs = 0;    // kN/cm2
  double Es = 0;     // kN/cm2
  double phi = 0;    // creep coefficient
};
struct SectionProperties {
  double n = 0;                 // Es/Ecs
  double xi1 = 0, i1 = 0;       // uncracked, short-term
  double Mr = 0;                // cracking moment, kN cm
  double xi2 = 0, i2 = 0;       // cracked, short-term
  double nPhi = 0;              // n (1 + 0.8 phi)
  double xi1Phi = 0, i1Phi = 0; // uncracked, long-term
  double xi2Phi = 0, i2Phi = 0; // cracked, long-term
  double kPhi1 = 0, kPhi2 = 0;  // creep curvature coefficients
  double kcs1 = 0, kcs2 = 0;    // shrinkage curvature coefficients
};
SectionProperties PropriedadesSecao(const SectionPropertiesInput& in);

// Long-term curvatures of the uncracked and the cracked rectangular section at each point (1/cm).
struct StageCurvatures {
  std::vector<double> estadioI;
  std::vector<double> estadioII;
};
StageCurvatures CalculaRigidezes(const SectionPropertiesInput& in, const SectionProperties& p,
                                 double epsCs, const std::vector<double>& momentos);

// Midspan deflection (cm, positive downward) of a simply supported span of length l (cm) from the
// curvatures at its n equally spaced points, by Simpson's rule; n odd with (n - 1)/2 even.
double CalculaFlecha(const std::vector<double>& curvatura, double l);

// ------------------------------------------------------------------------------------------------
// Layered analysis of a rectangular or T section for a unit curvature.
struct LayeredSectionInput {
  bool tee = false;
  double b = 0;             // width of a rectangular section, cm
  double bf = 0, hf = 0, bw = 0;  // T section, cm
  double h = 0;             // cm
  double d = 0;             // effective depth h - d', cm
  double dSecond = 0;       // d'': top face to the centroid of A's, cm
  double As = 0, AsPrime = 0;  // cm2
  double fct = 0, Ecs = 0, Es = 0;  // kN/cm2
  double phi = 0;           // creep coefficient
  double epsCs = 0;         // shrinkage strain
};

// The 60 layers of a section: mid-plane depth below the top face, thickness and width (cm).
struct ConcreteLayers {
  std::array<double, kServiceLayers> depth{};
  std::array<double, kServiceLayers> thickness{};
  std::array<double, kServiceLayers> width{};
};
ConcreteLayers camadasSecao(const LayeredSectionInput& in);

// Net axial force (kN per 1/cm, compression positive) of the section for the neutral-axis depth x and a
// unit curvature; with `cracked` the layers whose mean stress is tensile are left out. Fills the mean
// stress of each layer and the moment of its force about the level of As.
struct LayerState {
  double N = 0;
  std::array<double, kServiceLayers> stress{};  // kN/cm2 per 1/cm
  std::array<double, kServiceLayers> moment{};  // kN cm per 1/cm
};
LayerState EsforcosCamadas(const ConcreteLayers& camadas, const LayeredSectionInput& in, double EcEf,
                           double As, double AsPrime, bool cracked, double x);

struct NeutralAxisResult {
  double x = 0;   // cm
  double EI = 0;  // kN cm2
  double N = 0;   // residual axial force at x
  int steps = 0;  // force evaluations inside the bracket
};
// The neutral axis in [0, h] where the net axial force vanishes, and the stiffness there. The search
// keeps the root bracketed (false position with the Illinois correction, falling back to halving when
// the bracket shrinks slowly), so it cannot stall with one end stuck; it is refused with
// NeutralAxisNotFound when the force stays above the tolerance after the step bound.
Outcome<NeutralAxisResult> ProcuraLinhaNeutra(const ConcreteLayers& camadas, const LayeredSectionInput& in,
                                              double EcEf, double As, double AsPrime, bool cracked);

struct SectionAnalysis {
  double EcEf = 0;   // effective modulus Ecs/(1 + phi), kN/cm2
  double EI1 = 0, EI2 = 0;  // kN cm2
  double Ic = 0;     // gross inertia of the concrete section, cm4
  double xc = 0;     // depth of its centroid, cm
  double x1 = 0, x2 = 0;    // cm
  double kcs1 = 0, kcs2 = 0;  // shrinkage curvatures, 1/cm
  double Mr = 0;     // fct EI1 / (EcEf (h - x1)), kN cm
  double n = 0;      // Es/EcEf
  int steps = 0;     // largest number of search steps of the three roots
};
Outcome<SectionAnalysis> AnalisaSecao(const LayeredSectionInput& in);

// Eurocode 2 curvature at each point: the uncracked and cracked curvatures interpolated with the
// distribution coefficient 1 - 0.5 (Mr/M)^2 where M exceeds Mr.
std::vector<double> CurvaturaEurocode(const std::vector<double>& momentos, double EI1, double EI2,
                                      double kcs1, double kcs2, double Mr);

// ------------------------------------------------------------------------------------------------
// Crack widths at the section of the largest sagging moment M (kN cm), short-term (phi = 0).
struct CrackWidths {
  double wCeb = 0;  // mm
  double wNbr = 0;  // mm
  bool computed = false;  // M > 0: the short-term analysis ran (creep coefficient left at 0)
  double x2 = 0, sigmaS2 = 0, sigmaS = 0, hef = 0, rhoR = 0, sigmaSr = 0;
  double w1 = 0, w2 = 0;
  bool stabilised = false;
  SectionAnalysis analise;  // the short-term layered analysis
};
// `bw`: the width of the tension zone (b, or the web of a T section); `diametro` in mm.
Outcome<CrackWidths> CalculaAberturaFissuras(const LayeredSectionInput& in, double bw, double diametro,
                                             double M);

// Tensile strength of the concrete, kN/cm2: 0.3 fck^(2/3) up to fck 50 MPa, 2.12 ln(1 + 0.11 fck) above.
double resistenciaTracao(double fck);

// ------------------------------------------------------------------------------------------------
// The whole calculation, from the checked data converted to kN and cm.
struct ServiceInput {
  bool tee = false;
  double fck = 0;       // MPa
  double Ecs = 0;       // kN/cm2
  double Es = 0;        // kN/cm2
  double phi = 0;
  double epsCs = 0;
  double l = 0;         // cm
  double b = 0;         // rectangular width, cm
  double bf = 0, hf = 0, bw = 0;  // T section, cm
  double h = 0, dPrime = 0, dSecond = 0;  // cm
  double As = 0, AsPrime = 0;     // cm2
  double diametro = 0;  // bar diameter, mm
  ServiceLoading cargas;
};

// The fields the methods read and overwrite in turn, as they stand after the calculation: the
// Eurocode 2 analysis replaces the cracking moment of the closed-form properties, and the NBR-6118
// method for T sections and the crack widths run short-term with the creep coefficient set to 0.
struct ServiceFields {
  double phi = 0;
  double Mr = 0;
  double n = 0;
  double rhoPrime = 0;
};

struct ServiceResult {
  double Ma = 0;                     // largest sagging moment, kN cm
  std::vector<double> momentos;      // at the 17 points, kN cm
  std::optional<double> wBilinear;   // mm; none for a T section
  std::optional<double> wCeb90;      // mm; none for a T section or when 20 rho' exceeds 1
  double wo = 0, wtot = 0;           // NBR-6118, mm
  double wEurocode = 0;              // mm
  double wadm = 0;                   // l/250, mm
  CrackWidths fissuras;              // mm

  // Intermediate values, for the report of the calculation and its tests.
  double fct = 0;
  SectionProperties propriedades;    // rectangular section
  double W1 = 0, W2 = 0, zeta = 0;   // bilinear method, cm
  double W0 = 0, kApoio = 0;         // practical formula: elastic deflection (cm), support factor
  double MrNbr = 0, Ic = 0, I2 = 0, Ieq = 0;  // NBR-6118 (kN cm, cm4)
  SectionAnalysis longoPrazo;        // Eurocode 2 (creep as typed)
  SectionAnalysis curtoPrazo;        // NBR-6118 of a T section (phi = 0)
  ServiceFields campos;
};

Outcome<ServiceResult> calculaEstadosUtilizacao(const ServiceInput& in);

}  // namespace zirta::beams
