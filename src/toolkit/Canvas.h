#pragma once
// A drawing surface with the classic picture-box drawing model: a scale (user units mapped onto the
// surface's size in twips), a drawing state (colours, pen width and style, fill, font, print
// position) and a display list that is the surface's persistent image. Picture boxes and printer
// pages are canvases; report routines print into a `Canvas&` whichever it is.
//
// Operations are kept in twips from the surface's top-left corner, so a renderer replays them
// without knowing the scale. Printed lines are also kept with their items, in user units, so that
// tests can read what a report printed.

#include "toolkit/Types.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {

class TextMetrics;

// ---------------------------------------------------------------------------------------------
// One item of a printed line.
struct PrintItem {
    enum class Kind { Text, Number, Blanks, Column };
    Kind kind = Kind::Text;
    std::string text; // Text and Number: the characters drawn
    int count = 0;    // Blanks: how many; Column: the column (1 = left edge)

    PrintItem() = default;
    PrintItem(const char* t) : text(t) {}
    PrintItem(std::string t) : text(std::move(t)) {}
    PrintItem(std::string_view t) : text(t) {}

    // A number item: the caller passes the number's text already in its printed form.
    static PrintItem number(std::string formatted);
    static PrintItem blanks(int n);
    static PrintItem column(int n);
};

// Short forms in the classic spelling: num(text) marks a formatted number, spc(n) is n blanks,
// tab(n) continues at print column n.
inline PrintItem num(std::string formatted) { return PrintItem::number(std::move(formatted)); }
inline PrintItem spc(int n) { return PrintItem::blanks(n); }
inline PrintItem tab(int n) { return PrintItem::column(n); }

// A line printed on a canvas: where it started (user units) and its items.
struct PrintedLine {
    double x = 0;
    double y = 0;
    std::vector<PrintItem> items;
    // Items joined as drawn (texts and numbers as they are, n blanks as n spaces), each column jump
    // written as one tab character, trailing blanks removed.
    std::string joined() const;
};

// ---------------------------------------------------------------------------------------------
struct CanvasImage;

// One drawing operation, coordinates in twips from the surface's top-left corner.
struct DrawOp {
    enum class Type { Clear, Line, Box, Circle, Point, Text, Picture };
    Type type = Type::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Line/Box: ends; Circle/Point/Text/Picture: x1, y1
    double radius = 0;                     // Circle, twips along x
    std::optional<double> arcStart;        // Circle: radians; negative draws a radius line too
    std::optional<double> arcEnd;
    double aspect = 1.0;                   // Circle: height / width
    Color color = colors::black;           // pen (Text: text colour; Clear: background)
    int width = 1;                         // pen width in pixels
    int style = 0;                         // pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    bool filled = false;                   // interior filled with fillColor
    Color fillColor = colors::black;
    int fillStyle = 1;                     // 0 solid, 1 transparent, 2.. hatches (as set when drawn)
    std::string text;                      // Text
    Font font;                             // Text
    // Text: a knock-out, the colour of the patch the text stands on. The patch (the text's ink
    // box, ui::knockOutBox) hides whatever of the image lies beneath it, and the renderer draws
    // it and the text above every other operation of the image, those drawn after included, so
    // that no line of the drawing runs through the value.
    std::optional<Color> knockOut;
    std::shared_ptr<const CanvasImage> picture; // Picture, painted at x1, y1, size x2 by y2 twips
};

// A snapshot of a canvas's image.
struct CanvasImage {
    double width = 0;  // twips
    double height = 0; // twips
    Color backColor = colors::white;
    std::vector<DrawOp> ops;
};

// Classic scale modes.
namespace scaleMode {
constexpr int User = 0;
constexpr int Twips = 1;
constexpr int Points = 2;
constexpr int Pixels = 3;
constexpr int Characters = 4;
constexpr int Inches = 5;
constexpr int Millimeters = 6;
constexpr int Centimeters = 7;
} // namespace scaleMode

// Line / Box / filled box, as the classic Line method's B and BF flags.
enum class LineKind { Line, Box, FilledBox };

// ---------------------------------------------------------------------------------------------
class Canvas {
public:
    explicit Canvas(const TextMetrics* metrics = nullptr);
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setTextMetrics(const TextMetrics* metrics);
    const TextMetrics& textMetrics() const;

    // --- size and scale --------------------------------------------------------------------
    // The drawable size in twips (a picture box's inside, a printer page).
    double surfaceWidth() const { return surfaceWidth_; }
    double surfaceHeight() const { return surfaceHeight_; }
    void setSurfaceSize(double widthTwips, double heightTwips);
    double twipsPerPixel() const { return twipsPerPixel_; }
    void setTwipsPerPixel(double v);

    int scaleMode() const { return scaleMode_; }
    // 1 twips, 2 points, 3 pixels, 5 inches, 6 mm, 7 cm: origin back to 0, 0.
    void setScaleMode(int mode);
    double scaleLeft() const { return scaleLeft_; }
    double scaleTop() const { return scaleTop_; }
    double scaleWidth() const { return scaleWidth_; }
    double scaleHeight() const { return scaleHeight_; }
    // Setting any of these switches to a user scale.
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);
    // Scale (x1, y1)-(x2, y2): the top-left corner is (x1, y1), the bottom-right (x2, y2).
    void scale(double x1, double y1, double x2, double y2);
    // Scale with no arguments: back to twips.
    void scaleReset() { setScaleMode(scaleMode::Twips); }
    // Where print column 1 lies, in the current scale; unset, at ScaleLeft (the left edge). A page
    // whose lines start further in than another page's keeps their columns as far from the start
    // of a line by moving this origin.
    std::optional<double> columnOrigin() const { return columnOrigin_; }
    void setColumnOrigin(std::optional<double> x) { columnOrigin_ = x; }
    // User units <-> twips from the top-left corner.
    double toTwipsX(double x) const;
    double toTwipsY(double y) const;
    double fromTwipsX(double tw) const;
    double fromTwipsY(double tw) const;
    double widthToTwips(double w) const;
    double heightToTwips(double h) const;

    // --- drawing state ---------------------------------------------------------------------
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c) { foreColor_ = c; }
    Color backColor() const { return backColor_; }
    // The background; like the classic property, setting it clears the drawing.
    void setBackColor(Color c);
    Color fillColor() const { return fillColor_; }
    void setFillColor(Color c) { fillColor_ = c; }
    // FillStyle: 0 solid, 1 transparent (default), 2.. hatches.
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int v) { fillStyle_ = v; }
    // DrawWidth in pixels (at least 1).
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int px) { drawWidth_ = px < 1 ? 1 : px; }
    // DrawStyle: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid.
    int drawStyle() const { return drawStyle_; }
    void setDrawStyle(int v) { drawStyle_ = v; }
    const Font& font() const { return font_; }
    void setFont(const Font& f) { font_ = f; }
    void setFontName(std::string name) { font_.name = std::move(name); }
    void setFontSize(double points) { font_.size = points; }
    void setFontBold(bool v) { font_.bold = v; }
    void setFontItalic(bool v) { font_.italic = v; }
    void setFontUnderline(bool v) { font_.underline = v; }
    // Texts printed while this is on stand on a knock-out of the background colour (DrawOp::
    // knockOut): the values of a drawing, which its lines must not strike through.
    bool knockOutTexts() const { return knockOutTexts_; }
    void setKnockOutTexts(bool v) { knockOutTexts_ = v; }
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool v) { autoRedraw_ = v; }

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // --- drawing ---------------------------------------------------------------------------
    // Clears the image and the printed-line record; the print position goes to the top left.
    void cls();
    // Line (x1, y1)-(x2, y2), colour (default ForeColor), B / BF. The print position moves to
    // (x2, y2).
    void line(double x1, double y1, double x2, double y2, std::optional<Color> color = std::nullopt,
              LineKind kind = LineKind::Line);
    // Line -(x2, y2): from the print position.
    void lineTo(double x2, double y2, std::optional<Color> color = std::nullopt,
                LineKind kind = LineKind::Line);
    // Circle (x, y), radius (in x units), colour, arc start/end (radians), aspect. Filled with
    // FillColor while FillStyle is not transparent. The print position moves to the centre.
    void circle(double x, double y, double radius, std::optional<Color> color = std::nullopt,
                std::optional<double> arcStart = std::nullopt,
                std::optional<double> arcEnd = std::nullopt, double aspect = 1.0);
    // PSet (x, y): one point of the pen's width.
    void pset(double x, double y, std::optional<Color> color = std::nullopt);
    // Prints the items from the print position. Without `continues` the line ends its row: the
    // print position goes one line height lower, at ScaleLeft. With `continues` (the classic
    // trailing ";") the next print continues the same line.
    void print(std::initializer_list<PrintItem> items, bool continues = false);
    void print(const std::vector<PrintItem>& items, bool continues = false);
    // A blank row.
    void newLine() { print(std::vector<PrintItem>{}, false); }
    // Text width / height in user units, in the current font.
    double textWidth(std::string_view utf8) const;
    double textHeight(std::string_view utf8 = "") const;
    // Width of one print column in user units.
    double columnWidth() const;
    // Paints another canvas's image at its own size with its top-left corner at (x, y).
    void paintPicture(const std::shared_ptr<const CanvasImage>& image, double x, double y);
    void paintPicture(const Canvas& other, double x, double y) { paintPicture(other.image(), x, y); }

    // --- reading ---------------------------------------------------------------------------
    std::shared_ptr<const CanvasImage> image() const;
    const std::vector<DrawOp>& ops() const { return ops_; }
    const std::vector<PrintedLine>& printedLines() const { return lines_; }
    // Whether some printed line reads `text` (PrintedLine::joined).
    bool hasPrintedLine(std::string_view text) const;
    // Text dump of the display list, one operation a line (for golden tests).
    std::string dump() const;
    static std::string dump(const CanvasImage& image);
    // The printed lines, one a line, as "y|joined".
    std::string dumpPrintedLines() const;

    // Called after every change of the image (the owner tells its observers).
    std::function<void()> onChanged;

protected:
    // Ends the image: the operations and the printed lines go, the drawing state stays.
    void clearImage();
    void touched();

private:
    void addOp(DrawOp op);
    void scaleFromMode();
    double unitTwipsX() const; // twips per user unit, x
    double unitTwipsY() const;

    const TextMetrics* metrics_;
    double surfaceWidth_ = 0, surfaceHeight_ = 0;
    double twipsPerPixel_ = 15;
    int scaleMode_ = scaleMode::Twips;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    std::optional<double> columnOrigin_;
    Color foreColor_ = colors::black;
    Color backColor_ = colors::white;
    Color fillColor_ = colors::black;
    int fillStyle_ = 1;
    int drawWidth_ = 1;
    int drawStyle_ = 0;
    Font font_;
    bool autoRedraw_ = false;
    bool knockOutTexts_ = false;
    double currentX_ = 0, currentY_ = 0;
    std::vector<DrawOp> ops_;
    std::vector<PrintedLine> lines_;
    bool lineOpen_ = false; // the last print continues
};

} // namespace zirta::ui
