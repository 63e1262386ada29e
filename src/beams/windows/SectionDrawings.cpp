#include "beams/windows/SectionDrawings.h"

#include <algorithm>

#include "toolkit/Canvas.h"
#include "toolkit/ClassicText.h"
#include "toolkit/DrawingLabels.h"

namespace zirta::beams {

namespace {

constexpr int kPenOutline = 2;    // pixels: outline and bars
constexpr int kPenDimension = 1;  // pixels: dimension lines
constexpr int kFillSolid = 0;
constexpr int kFillTransparent = 1;
constexpr double kEndMark = 15;   // radius of the discs that end a dimension line

// Dimension and label offsets from the outline.
constexpr double kDimensionGap = 260;   // from the face to its dimension line
constexpr double kTextBack = 130;       // a value's text starts this far before the mid-point
constexpr double kTextAboveLine = 208;  // a horizontal dimension's value stands above its line
constexpr double kTextRight = 52;       // a vertical dimension's value stands right of its line
constexpr double kLabelRight = 312;     // bar labels, right of the outline

ui::PrintItem numberItem(double x) { return ui::num(ui::reportNumber(x)); }

// How far a label may move up or down, twips, clear of the labels written before it: a section
// drawn shallow (a flat beam 150 x 20, a T of a 400 cm flange 8 cm thick) brings its depth, its
// flange's thickness and its bar labels onto one height. A dimension stays by its line; a bar label
// may go as far as the picture allows, it is the design's answer.
constexpr double kDimensionMove = 400;
constexpr double kBarLabelMove = 2400;

// A value written with its top-left corner at (x, y), moved in to end at the picture's edge when it
// would pass it (a wide section's dimension right of it), and up or down clear of the labels before
// it.
void writeNumber(ui::LabelsApart& labels, double x, double y, double value)
{
    labels.print(x, y, {numberItem(value)}, ui::LabelAxis::Vertical, -kDimensionMove, kDimensionMove);
}

// "n D phi" of a face: its final bar count, the letter D and the bar diameter in mm; kept whole
// inside the picture as a value is, and moved away from the section (`up`: the top face's) clear of
// the labels before it.
void writeBarLabel(ui::LabelsApart& labels, double x, double y, const ArranjoFace& face, bool up)
{
    labels.print(x, y, {numberItem(static_cast<double>(face.total)), "D", numberItem(face.diametro)},
                 ui::LabelAxis::Vertical, up ? -kBarLabelMove : 0, up ? 0 : kBarLabelMove);
}

// A dimension line between two points, ended by two small filled discs (the fill style is solid
// while dimensions are drawn).
void dimensionLine(ui::Canvas& c, double xa, double ya, double xb, double yb)
{
    c.line(xa, ya, xb, yb);
    c.circle(xa, ya, kEndMark);
    c.circle(xb, yb, kEndMark);
}

long long layerBars(const ArranjoFace& f, int j) { return f.barras[static_cast<std::size_t>(j)]; }

// A bar: a disc of its true diameter phi (mm) at the scale k (twips per cm).
void disc(ui::Canvas& c, double k, double x, double y, double phi) { c.circle(x, y, k * phi / 20); }

// The first layer of a bottom (tension) face: its n bars spread evenly between the two corner
// positions, y1 in from each side of a face `width` cm wide whose left side is drawn at xLeft; a
// single bar stands at the left corner position.
void spreadLayer(ui::Canvas& c, double k, double xLeft, double width, double y, const ArranjoFace& f, long long n)
{
    const double s = n > 1 ? (width - 2 * f.y1) / static_cast<double>(n - 1) : 0;
    for (long long i = 1; i <= n; ++i)
        disc(c, k, xLeft + k * f.y1 + static_cast<double>(i - 1) * k * s, y, f.diametro);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Rectangular section

DesenhaSecaoRetangular::DesenhaSecaoRetangular(ui::Canvas& picture, double b, double h)
    : c_(picture), b_(b), h_(h)
{
    constexpr double kCentreX = 2600;
    constexpr double kCentreY = 1377;
    k = std::min(2300 / h, 4200 / b);
    const double w = k * b;
    const double hh = k * h;
    x0 = kCentreX - w / 2;
    y0 = kCentreY - hh / 2;
    x1 = x0 + w;
    y1 = y0 + hh;
    c_.setDrawWidth(kPenOutline);
    c_.line(x0, y0, x1, y1, std::nullopt, ui::LineKind::Box);
}

void DesenhaSecaoRetangular::barra(double x, double y, double phi) { disc(c_, k, x, y, phi); }

void DesenhaSecaoRetangular::barras(const ArranjoFace& inferior, const ArranjoFace& superior)
{
    c_.setFillStyle(kFillSolid);

    // Bottom face. Layer 1 is spread evenly from corner bar to corner bar; every further layer is
    // two equal groups packed against the sides, the middle left free for the vibrator.
    {
        const ArranjoFace& f = inferior;
        const double pitch = f.diametro / 10 + f.ah;
        double y = y0 + k * (h_ - f.y1);
        for (int j = 0; j < f.camadas; ++j) {
            const long long n = layerBars(f, j);
            if (j == 0) {
                spreadLayer(c_, k, x0, b_, y, f, n);
            } else {
                for (long long i = 1; i <= n / 2; ++i)
                    barra(x0 + k * f.y1 + static_cast<double>(i - 1) * k * pitch, y, f.diametro);
                for (long long i = 1; i <= n / 2; ++i)
                    barra(x1 - k * f.y1 - static_cast<double>(i - 1) * k * pitch, y, f.diametro);
            }
            y -= k * f.passo;
        }
    }

    // Top face: every layer keeps the vibrator's gap in its middle; with an odd count the left
    // group takes the extra bar.
    {
        const ArranjoFace& f = superior;
        const double pitch = f.diametro / 10 + f.ah;
        for (int j = 0; j < f.camadas; ++j) {
            const double y = y0 + k * f.y1 + j * k * f.passo;
            const long long n = layerBars(f, j);
            const long long left = static_cast<long long>(ui::intFloor(static_cast<double>(n + 1) / 2));
            for (long long i = 1; i <= left; ++i)
                barra(x0 + k * f.y1 + static_cast<double>(i - 1) * k * pitch, y, f.diametro);
            for (long long i = 1; i <= n - left; ++i)
                barra(x1 - k * f.y1 - static_cast<double>(i - 1) * k * pitch, y, f.diametro);
        }
    }
}

void DesenhaSecaoRetangular::cotas(double b, double h, const ArranjoFace& inferior, const ArranjoFace& superior)
{
    c_.setDrawWidth(kPenDimension);
    ui::LabelsApart labels(c_);

    // Every dimension line and its discs before any value, so that no value is written where a
    // later line or disc would run under it.
    const double yd = y1 + kDimensionGap;
    const double xd = x1 + kDimensionGap;
    dimensionLine(c_, x0, yd, x1, yd);
    dimensionLine(c_, xd, y0, xd, y1);

    writeNumber(labels, (x0 + x1) / 2 - kTextBack, yd - kTextAboveLine, b);
    writeNumber(labels, xd + kTextRight, (y0 + y1) / 2 - kTextBack, h);

    writeBarLabel(labels, x1 + kLabelRight, y1, inferior, false);
    writeBarLabel(labels, x1 + kLabelRight, y0, superior, true);

    c_.setFillStyle(kFillTransparent);
    c_.setDrawWidth(kPenOutline);
}

// ---------------------------------------------------------------------------------------------
// T section

DesenhaSecaoT::DesenhaSecaoT(ui::Canvas& picture, double bf, double hf, double bw, double h)
    : c_(picture), bw_(bw), h_(h)
{
    constexpr double kCentreX = 2600;
    constexpr double kCentreY = 1477;
    double reference = h;
    double drawn = 2100;
    if (bf > h) {
        reference = bf;
        drawn = std::min(4200.0, 2100 * bf / h);
    }
    // A section without size (its boxes emptied after the design) is drawn as a point.
    k = reference > 0 ? drawn / reference : 0;
    x0 = kCentreX - k * bf / 2;
    x1 = x0 + k * bf;
    y0 = kCentreY - k * h / 2;
    yf = y0 + k * hf;
    yb = yf + k * (h - hf);
    xR = x1 - k * (bf - bw) / 2;
    xL = xR - k * bw;

    c_.setDrawWidth(kPenOutline);
    c_.line(x0, y0, x1, y0);
    c_.line(x1, y0, x1, yf);
    c_.line(x1, yf, xR, yf);
    c_.line(xR, yf, xR, yb);
    c_.line(xR, yb, xL, yb);
    c_.line(xL, yb, xL, yf);
    c_.line(xL, yf, x0, yf);
    c_.line(x0, yf, x0, y0);
}

void DesenhaSecaoT::barra(double x, double y, double phi) { disc(c_, k, x, y, phi); }

void DesenhaSecaoT::barras(const TLayers& camadas, double vib)
{
    c_.setFillStyle(kFillSolid);

    // Tension bars in the web: layer 1 spread from corner to corner, the layers above it in two
    // groups against the sides of the web, drawn a bar of each side in turn.
    {
        const ArranjoFace& f = camadas.tracionada;
        const double pitch = f.diametro / 10 + f.ah;
        double y = y0 + k * (h_ - f.y1);
        for (int j = 0; j < f.camadas; ++j) {
            const long long n = layerBars(f, j);
            if (j == 0) {
                spreadLayer(c_, k, xL, bw_, y, f, n);
            } else {
                for (long long i = 1; i <= n / 2; ++i) {
                    barra(xL + k * f.y1 + static_cast<double>(i - 1) * k * pitch, y, f.diametro);
                    barra(xR - k * f.y1 - static_cast<double>(i - 1) * k * pitch, y, f.diametro);
                }
            }
            y -= k * f.passo;
        }
    }

    // Compression bars: one layer, a left group (with the odd bar) and a right group, either from
    // the corners of the web or, when they do not fit there, about the axis with the vibrator's
    // room between the inner bars.
    {
        const ArranjoFace& f = camadas.comprimida;
        const CompressionLayerT& g = camadas.compressao;
        const double y = y0 + k * f.y1;
        const double q = g.passo;
        const double phi = f.diametro;
        constexpr double kAxis = 2600;
        for (long long i = 1; i <= g.esquerda; ++i) {
            const double step = static_cast<double>(i - 1) * k * q;
            const double x = g.naMesa ? kAxis - k * (q * static_cast<double>(g.esquerda - 1) + vib / 2 + phi / 20) + step
                                      : xL + k * f.y1 + step;
            barra(x, y, phi);
        }
        for (long long i = 1; i <= g.direita; ++i) {
            const double step = static_cast<double>(i - 1) * k * q;
            const double x = g.naMesa ? kAxis + k * (q * static_cast<double>(g.direita - 1) + vib / 2 + phi / 20) - step
                                      : xR - k * f.y1 - step;
            barra(x, y, phi);
        }
    }
}

void DesenhaSecaoT::cotas(double bf, double hf, double bw, double h, const ArranjoFace& tracionada,
                          const ArranjoFace& comprimida)
{
    c_.setDrawWidth(kPenDimension);
    ui::LabelsApart labels(c_);

    // Every dimension line and its discs before any value, so that no value is written where a
    // later line or disc would run under it (a flange typed thicker than the section after the
    // design puts the web's dimension beside the flange's figures).
    const double yd = y0 - 130;                // flange width, above the section
    const double xd = x1 + kDimensionGap;      // flange thickness and web height, right of the flange
    const double yw = yb + kDimensionGap;      // web width, under the web
    dimensionLine(c_, x0, yd, x1, yd);
    dimensionLine(c_, xd, y0, xd, yf);
    dimensionLine(c_, xd, yf, xd, yb);
    dimensionLine(c_, xR, yw, xL, yw);

    writeNumber(labels, (x0 + x1) / 2 - kTextBack, yd - 260, bf);
    writeNumber(labels, xd + kTextRight, (y0 + yf) / 2 - kTextBack, hf);
    writeNumber(labels, xd + kTextRight, (yf + yb) / 2 - kTextBack, h - hf);
    writeNumber(labels, (xL + xR) / 2 - kTextBack, yw - kTextAboveLine, bw);

    writeBarLabel(labels, x1 + kLabelRight, y0 - 260, comprimida, true);
    writeBarLabel(labels, x1 + kLabelRight, yb, tracionada, false);

    c_.setFillStyle(kFillTransparent);
    c_.setDrawWidth(kPenOutline);
}

} // namespace zirta::beams
