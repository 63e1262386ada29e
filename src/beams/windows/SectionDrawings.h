#pragma once
// Drawings of the arranged beam sections: the outline to scale, every bar as a filled disc of its
// true diameter at its place, dimension lines with their values and, beside the section, the
// count and diameter of the bars of each face.
//
// The picture is 5895 x 3015 twips, origin at its top-left corner, y downwards; every coordinate
// below is in twips. Each drawing is made in three calls, in this order, around the arrangement
// work of the window: the constructor draws the outline (and fixes the scale and the corners),
// barras() the bars, cotas() the dimensions and the labels. Numbers are written in the report
// number format (one blank or a minus sign before, one blank after).

#include "beams/core/BarArrangement.h"

namespace zirta::ui {
class Canvas;
}

namespace zirta::beams {

// The drawing area of the result windows.
inline constexpr double kLarguraDesenho = 5895;
inline constexpr double kAlturaDesenho = 3015;

// Rectangular section b x h (cm), centred at (2600, 1377): drawn 2300 twips high unless that would
// make it 4200 twips wide or more, in which case it is drawn 4200 twips wide.
class DesenhaSecaoRetangular {
public:
    // Outline (pen 2 pixels). Clears nothing.
    DesenhaSecaoRetangular(ui::Canvas& picture, double b, double h);

    // The bars of both faces: the bottom face first, layer by layer from layer 1, each layer's
    // left group before its right group; then the top face likewise.
    void barras(const ArranjoFace& inferior, const ArranjoFace& superior);
    // Width dimension under the section, height dimension at its right, and the labels "n D phi"
    // of the bottom face (at the bottom corner) and of the top face (at the top corner).
    void cotas(double b, double h, const ArranjoFace& inferior, const ArranjoFace& superior);

    double k = 0;                          // twips per cm
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // corners of the outline

private:
    void barra(double x, double y, double phi);
    ui::Canvas& c_;
    double b_ = 0, h_ = 0;
};

// T section (cm): flange bf x hf on a web bw, total height h, centred at (2600, 1477). The larger of
// bf and h is drawn 2100 twips long, except that a flange wider than twice the height is drawn
// 4200 twips wide.
class DesenhaSecaoT {
public:
    // Outline: eight lines round the flange and the web (pen 2 pixels). Clears nothing.
    DesenhaSecaoT(ui::Canvas& picture, double bf, double hf, double bw, double h);

    // The tension bars in the web (layer 1 lowest) and the single compression layer at the top,
    // in the web or spread over the flange about the axis; vib is the free room of the vibrator.
    void barras(const TLayers& camadas, double vib);
    // Flange width above, flange thickness and web height at the right, web width under the web,
    // and the labels "n D phi" of the compression bars (top) and of the tension bars (bottom).
    void cotas(double bf, double hf, double bw, double h, const ArranjoFace& tracionada,
               const ArranjoFace& comprimida);

    double k = 0;
    double x0 = 0, x1 = 0;           // ends of the flange
    double y0 = 0, yf = 0, yb = 0;   // top face, underside of the flange, bottom face
    double xL = 0, xR = 0;           // faces of the web

private:
    void barra(double x, double y, double phi);
    ui::Canvas& c_;
    double bw_ = 0, h_ = 0;
};

} // namespace zirta::beams
