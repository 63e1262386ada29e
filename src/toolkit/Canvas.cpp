#include "toolkit/Canvas.h"

#include "toolkit/TextMetrics.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zirta::ui {

PrintItem PrintItem::number(std::string formatted)
{
    PrintItem p(std::move(formatted));
    p.kind = Kind::Number;
    return p;
}

PrintItem PrintItem::blanks(int n)
{
    PrintItem p;
    p.kind = Kind::Blanks;
    p.count = n < 0 ? 0 : n;
    return p;
}

PrintItem PrintItem::column(int n)
{
    PrintItem p;
    p.kind = Kind::Column;
    p.count = n < 1 ? 1 : n;
    return p;
}

std::string PrintedLine::joined() const
{
    std::string out;
    for (const PrintItem& it : items) {
        switch (it.kind) {
        case PrintItem::Kind::Text:
        case PrintItem::Kind::Number: out += it.text; break;
        case PrintItem::Kind::Blanks: out.append(static_cast<std::size_t>(it.count), ' '); break;
        case PrintItem::Kind::Column: out.push_back('\t'); break;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// ---------------------------------------------------------------------------------------------

Canvas::Canvas(const TextMetrics* metrics) : metrics_(metrics) {}

void Canvas::setTextMetrics(const TextMetrics* metrics) { metrics_ = metrics; }

const TextMetrics& Canvas::textMetrics() const { return metrics_ ? *metrics_ : defaultTextMetrics(); }

void Canvas::setSurfaceSize(double widthTwips, double heightTwips)
{
    surfaceWidth_ = std::max(0.0, widthTwips);
    surfaceHeight_ = std::max(0.0, heightTwips);
    if (scaleMode_ != scaleMode::User)
        scaleFromMode();
}

void Canvas::setTwipsPerPixel(double v)
{
    twipsPerPixel_ = v > 0 ? v : 15;
    if (scaleMode_ == scaleMode::Pixels)
        scaleFromMode();
}

namespace {
// Twips per unit of a scale mode.
double unitOf(int mode, double twipsPerPixel)
{
    switch (mode) {
    case scaleMode::Points: return 20.0;
    case scaleMode::Pixels: return twipsPerPixel;
    case scaleMode::Characters: return 120.0; // x; y uses 240
    case scaleMode::Inches: return 1440.0;
    case scaleMode::Millimeters: return 1440.0 / 25.4;
    case scaleMode::Centimeters: return 1440.0 / 2.54;
    default: return 1.0;
    }
}
} // namespace

void Canvas::scaleFromMode()
{
    const double ux = unitOf(scaleMode_, twipsPerPixel_);
    const double uy = scaleMode_ == scaleMode::Characters ? 240.0 : ux;
    scaleLeft_ = 0;
    scaleTop_ = 0;
    scaleWidth_ = surfaceWidth_ / ux;
    scaleHeight_ = surfaceHeight_ / uy;
}

void Canvas::setScaleMode(int mode)
{
    if (mode == scaleMode::User) {
        scaleMode_ = mode;
        return;
    }
    scaleMode_ = mode;
    scaleFromMode();
}

void Canvas::setScaleLeft(double v)
{
    scaleMode_ = scaleMode::User;
    scaleLeft_ = v;
}

void Canvas::setScaleTop(double v)
{
    scaleMode_ = scaleMode::User;
    scaleTop_ = v;
}

void Canvas::setScaleWidth(double v)
{
    scaleMode_ = scaleMode::User;
    scaleWidth_ = v;
}

void Canvas::setScaleHeight(double v)
{
    scaleMode_ = scaleMode::User;
    scaleHeight_ = v;
}

void Canvas::scale(double x1, double y1, double x2, double y2)
{
    scaleMode_ = scaleMode::User;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

double Canvas::unitTwipsX() const { return scaleWidth_ != 0 ? surfaceWidth_ / scaleWidth_ : 1.0; }
double Canvas::unitTwipsY() const { return scaleHeight_ != 0 ? surfaceHeight_ / scaleHeight_ : 1.0; }

double Canvas::toTwipsX(double x) const { return (x - scaleLeft_) * unitTwipsX(); }
double Canvas::toTwipsY(double y) const { return (y - scaleTop_) * unitTwipsY(); }
double Canvas::fromTwipsX(double tw) const { return tw / unitTwipsX() + scaleLeft_; }
double Canvas::fromTwipsY(double tw) const { return tw / unitTwipsY() + scaleTop_; }
double Canvas::widthToTwips(double w) const { return w * std::fabs(unitTwipsX()); }
double Canvas::heightToTwips(double h) const { return h * std::fabs(unitTwipsY()); }

void Canvas::setBackColor(Color c)
{
    backColor_ = c;
    cls();
}

// ---------------------------------------------------------------------------------------------

void Canvas::touched()
{
    if (onChanged)
        onChanged();
}

void Canvas::addOp(DrawOp op)
{
    ops_.push_back(std::move(op));
    touched();
}

void Canvas::clearImage()
{
    ops_.clear();
    lines_.clear();
    lineOpen_ = false;
}

void Canvas::cls()
{
    clearImage();
    currentX_ = scaleLeft_;
    currentY_ = scaleTop_;
    touched();
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<Color> color, LineKind kind)
{
    DrawOp op;
    op.type = kind == LineKind::Line ? DrawOp::Type::Line : DrawOp::Type::Box;
    op.x1 = toTwipsX(x1);
    op.y1 = toTwipsY(y1);
    op.x2 = toTwipsX(x2);
    op.y2 = toTwipsY(y2);
    op.color = color.value_or(foreColor_);
    op.width = drawWidth_;
    op.style = drawStyle_;
    op.fillStyle = fillStyle_;
    if (kind == LineKind::FilledBox) {
        // BF fills with the line's own colour.
        op.filled = true;
        op.fillColor = op.color;
        op.fillStyle = 0;
    } else if (kind == LineKind::Box && fillStyle_ != 1) {
        op.filled = true;
        op.fillColor = fillColor_;
    }
    currentX_ = x2;
    currentY_ = y2;
    addOp(std::move(op));
}

void Canvas::lineTo(double x2, double y2, std::optional<Color> color, LineKind kind)
{
    line(currentX_, currentY_, x2, y2, color, kind);
}

void Canvas::circle(double x, double y, double radius, std::optional<Color> color, std::optional<double> arcStart,
                    std::optional<double> arcEnd, double aspect)
{
    DrawOp op;
    op.type = DrawOp::Type::Circle;
    op.x1 = toTwipsX(x);
    op.y1 = toTwipsY(y);
    op.radius = widthToTwips(radius);
    op.arcStart = arcStart;
    op.arcEnd = arcEnd;
    op.aspect = aspect;
    op.color = color.value_or(foreColor_);
    op.width = drawWidth_;
    op.style = drawStyle_;
    op.fillStyle = fillStyle_;
    op.filled = fillStyle_ != 1;
    op.fillColor = fillColor_;
    currentX_ = x;
    currentY_ = y;
    addOp(std::move(op));
}

void Canvas::pset(double x, double y, std::optional<Color> color)
{
    DrawOp op;
    op.type = DrawOp::Type::Point;
    op.x1 = toTwipsX(x);
    op.y1 = toTwipsY(y);
    op.color = color.value_or(foreColor_);
    op.width = drawWidth_;
    currentX_ = x;
    currentY_ = y;
    addOp(std::move(op));
}

double Canvas::textWidth(std::string_view utf8) const
{
    const double tw = textMetrics().textWidth(font_, utf8);
    return tw / std::fabs(unitTwipsX());
}

double Canvas::textHeight(std::string_view) const
{
    return textMetrics().lineHeight(font_) / std::fabs(unitTwipsY());
}

double Canvas::columnWidth() const { return textMetrics().averageCharWidth(font_) / std::fabs(unitTwipsX()); }

void Canvas::print(std::initializer_list<PrintItem> items, bool continues)
{
    print(std::vector<PrintItem>(items), continues);
}

void Canvas::print(const std::vector<PrintItem>& items, bool continues)
{
    if (!lineOpen_ || lines_.empty()) {
        PrintedLine pl;
        pl.x = currentX_;
        pl.y = currentY_;
        lines_.push_back(std::move(pl));
    }
    PrintedLine& record = lines_.back();
    auto drawText = [&](const std::string& text) {
        if (text.empty())
            return;
        DrawOp op;
        op.type = DrawOp::Type::Text;
        op.x1 = toTwipsX(currentX_);
        op.y1 = toTwipsY(currentY_);
        op.text = text;
        op.font = font_;
        op.color = foreColor_;
        if (knockOutTexts_)
            op.knockOut = backColor_;
        ops_.push_back(std::move(op));
        currentX_ += textWidth(text);
    };
    for (const PrintItem& it : items) {
        record.items.push_back(it);
        switch (it.kind) {
        case PrintItem::Kind::Text:
        case PrintItem::Kind::Number: drawText(it.text); break;
        case PrintItem::Kind::Blanks: drawText(std::string(static_cast<std::size_t>(it.count), ' ')); break;
        case PrintItem::Kind::Column: {
            // Print columns are as wide as the font's average character, column 1 at the left
            // edge (or the column origin set); a line already past the column continues there on
            // the next row.
            const double target = columnOrigin_.value_or(scaleLeft_) + (it.count - 1) * columnWidth();
            if (currentX_ > target + 1e-9)
                currentY_ += textHeight();
            currentX_ = target;
            break;
        }
        }
    }
    lineOpen_ = continues;
    if (!continues) {
        currentY_ += textHeight();
        currentX_ = scaleLeft_;
    }
    touched();
}

void Canvas::paintPicture(const std::shared_ptr<const CanvasImage>& image, double x, double y)
{
    if (!image)
        return;
    DrawOp op;
    op.type = DrawOp::Type::Picture;
    op.x1 = toTwipsX(x);
    op.y1 = toTwipsY(y);
    op.x2 = image->width;
    op.y2 = image->height;
    op.picture = image;
    addOp(std::move(op));
}

std::shared_ptr<const CanvasImage> Canvas::image() const
{
    auto img = std::make_shared<CanvasImage>();
    img->width = surfaceWidth_;
    img->height = surfaceHeight_;
    img->backColor = backColor_;
    img->ops = ops_;
    return img;
}

bool Canvas::hasPrintedLine(std::string_view text) const
{
    return std::any_of(lines_.begin(), lines_.end(), [&](const PrintedLine& l) { return l.joined() == text; });
}

// ---------------------------------------------------------------------------------------------
// Dump

namespace {
std::string fmt(double v)
{
    double r = std::round(v * 100.0) / 100.0;
    if (r == 0)
        r = 0; // no "-0"
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 2);
    std::string s(buf, res.ptr);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

std::string hex(Color c)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s(isSystemColor(c) ? 8 : 6, '0');
    Color v = isSystemColor(c) ? c : (c & 0xFFFFFF);
    for (std::size_t i = s.size(); i-- > 0;) {
        s[i] = digits[v & 0xF];
        v >>= 4;
    }
    return s;
}

std::string quoted(const std::string& t)
{
    std::string out = "\"";
    for (char ch : t) {
        if (ch == '"' || ch == '\\')
            out.push_back('\\');
        out.push_back(ch);
    }
    out.push_back('"');
    return out;
}

void dumpOps(const std::vector<DrawOp>& ops, const std::string& indent, std::string& out)
{
    for (const DrawOp& op : ops) {
        out += indent;
        auto pen = [&] {
            out += " color=" + hex(op.color) + " width=" + std::to_string(op.width);
            if (op.style != 0)
                out += " style=" + std::to_string(op.style);
            if (op.filled)
                out += " fill=" + hex(op.fillColor);
        };
        switch (op.type) {
        case DrawOp::Type::Clear: out += "clear " + hex(op.color); break;
        case DrawOp::Type::Line:
            out += "line " + fmt(op.x1) + "," + fmt(op.y1) + " " + fmt(op.x2) + "," + fmt(op.y2);
            pen();
            break;
        case DrawOp::Type::Box:
            out += "box " + fmt(op.x1) + "," + fmt(op.y1) + " " + fmt(op.x2) + "," + fmt(op.y2);
            pen();
            break;
        case DrawOp::Type::Circle:
            out += "circle " + fmt(op.x1) + "," + fmt(op.y1) + " r=" + fmt(op.radius);
            if (op.arcStart || op.arcEnd)
                out += " arc=" + fmt(op.arcStart.value_or(0)) + ":" + fmt(op.arcEnd.value_or(0));
            if (op.aspect != 1.0)
                out += " aspect=" + fmt(op.aspect);
            pen();
            break;
        case DrawOp::Type::Point:
            out += "point " + fmt(op.x1) + "," + fmt(op.y1) + " color=" + hex(op.color) + " width=" +
                   std::to_string(op.width);
            break;
        case DrawOp::Type::Text:
            out += "text " + fmt(op.x1) + "," + fmt(op.y1) + " " + quoted(op.text) + " font=" + quoted(op.font.name) +
                   " " + fmt(op.font.size);
            if (op.font.bold)
                out += " bold";
            if (op.font.italic)
                out += " italic";
            if (op.font.underline)
                out += " underline";
            out += " color=" + hex(op.color);
            if (op.knockOut)
                out += " knockout=" + hex(*op.knockOut);
            break;
        case DrawOp::Type::Picture:
            out += "picture " + fmt(op.x1) + "," + fmt(op.y1) + " " + fmt(op.x2) + "x" + fmt(op.y2) + " {\n";
            if (op.picture)
                dumpOps(op.picture->ops, indent + "  ", out);
            out += indent + "}";
            break;
        }
        out += "\n";
    }
}
} // namespace

std::string Canvas::dump(const CanvasImage& image)
{
    std::string out = "size " + fmt(image.width) + "x" + fmt(image.height) + " back=" + hex(image.backColor) + "\n";
    dumpOps(image.ops, "", out);
    return out;
}

std::string Canvas::dump() const { return dump(*image()); }

std::string Canvas::dumpPrintedLines() const
{
    std::string out;
    for (const PrintedLine& l : lines_)
        out += fmt(l.y) + "|" + l.joined() + "\n";
    return out;
}

} // namespace zirta::ui
