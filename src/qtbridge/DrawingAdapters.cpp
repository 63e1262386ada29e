// Adapters of the controls that are drawn rather than typed into: frames, picture boxes (their
// display list replayed with QPainter), images, lines and shapes.

#include "qtbridge/AdapterKinds.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/CanvasPainter.h"
#include "qtbridge/FocusFrame.h"
#include "qtbridge/Icons.h"

#include "toolkit/Application.h"
#include "toolkit/Captions.h"
#include "toolkit/Controls.h"
#include "toolkit/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace zirta::qt {

namespace {

// A widget drawn by its adapter.
class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(QWidget* parent) : QWidget(parent) {}
    // Set by the adapter's create() once the widget exists; until then paintEvent draws nothing.
    // The functions stored here capture the adapter by pointer, so it must outlive any painting,
    // and they test control_ before they touch the control.
    std::function<void(QPainter&)> painter;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!painter)
            return;
        QPainter p(this);
        painter(p);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QWidget::focusInEvent(e);
        update(); // a picture box draws its focus mark
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QWidget::focusOutEvent(e);
        update();
    }
};

// Style 1 and any number not listed give a solid line; only 0 draws none.
Qt::PenStyle borderPen(int style)
{
    switch (style) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// The classic sunken border of two pixels.
void sunkenBorder(QPainter& p, const QRect& r)
{
    // Grey on the top and left and white on the bottom and right make the area look sunken. The
    // light lines come second and so own the corners they share with the dark ones. In a widget
    // 100 pixels wide the outer ring runs from 0 to 99 and the inner one from 1 to 98.
    p.setPen(QColor(160, 160, 160));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QRect in = r.adjusted(1, 1, -1, -1);
    p.setPen(QColor(105, 105, 105));
    p.drawLine(in.topLeft(), in.topRight());
    p.drawLine(in.topLeft(), in.bottomLeft());
    p.setPen(QColor(227, 227, 227));
    p.drawLine(in.bottomLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomRight());
}

// Clicks on a drawn control go to the model as the user's clicks.
class ClickableAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    // Only the left button moves the focus, and only to a control that can take it. The click
    // itself is not reported here but in mouseRelease.
    bool mousePress(QObject*, QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && control_->canFocus()) {
            ui::Control& c = *control_;
            bridge().guard([&] { app().userFocus(c); });
        }
        return true;
    }
    bool mouseRelease(QObject* watched, QMouseEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        // Qt sends the release to the widget that got the press, even when the pointer has left it
        // since. The position test therefore lets the user call off a click by dragging out of the
        // control before letting go.
        if (e->button() == Qt::LeftButton && w && w->rect().contains(e->position().toPoint())) {
            ui::Control& c = *control_;
            bridge().guard([&] { app().userClick(c); });
        }
        return true;
    }
    // Qt sends a double click as press, release, double click, release, so the model sees a click,
    // then the double click, then a second click from the last release.
    bool mouseDoubleClick(QObject*, QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) {
            ui::Control& c = *control_;
            bridge().guard([&] { app().userDblClick(c); });
        }
        return true;
    }
};

// ---------------------------------------------------------------------------------------------
class FrameAdapter : public ClickableAdapter {
public:
    using ClickableAdapter::ClickableAdapter;

protected:
    // The cast is unchecked and control_ may be null while the widget still lives, so painting
    // code must test control_ before it calls this. The same holds for box(), image(), line() and
    // shape() below.
    ui::Frame& frame() const { return static_cast<ui::Frame&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        auto* w = new PaintedWidget(parent);
        w->setAutoFillBackground(true);
        // Border style 0 leaves out the title as well as the rectangle, for both are drawn past
        // this return.
        w->painter = [this, w](QPainter& p) {
            if (!control_ || frame().borderStyle() == 0)
                return;
            const QFontMetrics fm(w->font());
            // The top edge lies half a text line down, so that it runs through the middle of the
            // title.
            const int top = fm.height() / 2;
            // The last column and row are held back for the white rectangle, which is shifted by
            // one pixel. With a width of 200 the grey lines span 0 to 198 and the white ones 1 to
            // 199, since drawRect covers one pixel more than the width it is given.
            const QRect r = w->rect().adjusted(0, top, -1, -1);
            // Etched rectangle.
            p.setPen(QColor(160, 160, 160));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(Qt::white);
            p.drawRect(r.adjusted(1, 1, 0, 0));
            const QString title = shownText(ui::captionAsDrawn(frame().caption()), frame().font());
            if (!title.isEmpty()) {
                const int x = 7;
                // The four extra pixels leave two free on either side of the centred title.
                // Filling this box with the window colour breaks the etched line behind the text,
                // so it must follow the rectangles and precede the text.
                const QRect tr(x, 0, fm.horizontalAdvance(title) + 4, fm.height());
                p.fillRect(tr, w->palette().color(QPalette::Window));
                p.setPen(w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                            QPalette::WindowText));
                p.drawText(tr, Qt::AlignCenter, title);
            }
        };
        watch(w);
        return w;
    }

    void apply(std::string_view p) override
    {
        ClickableAdapter::apply(p);
        widget()->update();
    }

    // Pressing on a frame never moves the focus, but releases and double clicks still reach the
    // model through the base class.
    bool mousePress(QObject*, QMouseEvent*) override { return true; }
};

// ---------------------------------------------------------------------------------------------
class PictureAdapter : public ClickableAdapter {
public:
    using ClickableAdapter::ClickableAdapter;

protected:
    ui::PictureBox& box() const { return static_cast<ui::PictureBox&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        auto* w = new PaintedWidget(parent);
        // Paints from back to front: background, border, picture, the canvas's drawing operations,
        // focus frame. The picture therefore lies under whatever was drawn on the canvas.
        w->painter = [this, w](QPainter& p) {
            if (!control_)
                return;
            const ui::PictureBox& b = box();
            // Must match the two pixels that sunkenBorder draws, or the contents would overlap the
            // border or leave a gap beside it.
            const int border = b.borderStyle() ? 2 : 0;
            const QRect inner = w->rect().adjusted(border, border, -border, -border);
            p.fillRect(inner, qcolor(b.canvas().backColor()));
            if (border)
                sunkenBorder(p, w->rect());
            // The clip is set before the translation because it is read in the coordinates in
            // force at the time. After a shift by (2, 2) the same rectangle would start at (4, 4)
            // and let the drawing run over the far border.
            p.setClipRect(inner);
            p.translate(inner.topLeft());
            if (!picture_.isNull())
                p.drawPixmap(0, 0, picture_);
            PaintTarget t;
            // The canvas carries its own number of twips per pixel, and the scale is its inverse:
            // at 15, a length of 1500 twips becomes 100 pixels.
            t.scale = 1.0 / b.canvas().twipsPerPixel();
            t.dpi = w->logicalDpiY();
            t.metrics = &b.canvas().textMetrics();
            paintOps(p, b.canvas().ops(), t);
            // A click gives the box the focus: it shows so, as every control holding the focus does.
            if (w->hasFocus()) {
                // The focus frame belongs at the widget's edge, over the border. With the clip
                // still on, a bordered box would lose all of it, as the border and the frame are
                // both two pixels wide; with the translation still on it would sit off the edge.
                p.resetTransform();
                p.setClipping(false);
                paintFocusFrame(p, w->rect(), w->palette());
            }
        };
        watch(w);
        return w;
    }

    void apply(std::string_view p) override
    {
        ClickableAdapter::apply(p);
        // An empty name stands for all properties at once. A change of any other property only
        // repaints, using the pixmap kept in picture_, so the file is not read again each time.
        if (p.empty() || p == ui::prop::Picture)
            picture_ = loadPicture(app().dataDirectory().resolve(box().picture()).string(), app().dataDirectory().path());
        widget()->update();
    }

private:
    QPixmap picture_;
};

// ---------------------------------------------------------------------------------------------
class ImageAdapter : public ClickableAdapter {
public:
    using ClickableAdapter::ClickableAdapter;
    bool lightweight() const override { return true; }

protected:
    ui::Image& image() const { return static_cast<ui::Image&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        auto* w = new PaintedWidget(parent);
        w->painter = [this, w](QPainter& p) {
            if (!control_)
                return;
            if (!picture_.isNull()) {
                p.setRenderHint(QPainter::SmoothPixmapTransform, true);
                // Stretching fills the whole widget without keeping the picture's proportions.
                // Otherwise the picture keeps its own size from the top left corner, and the
                // widget cuts off what does not fit.
                if (image().stretch())
                    p.drawPixmap(w->rect(), picture_);
                else
                    p.drawPixmap(0, 0, picture_);
            }
            if (image().borderStyle()) {
                p.setPen(Qt::black);
                p.drawRect(w->rect().adjusted(0, 0, -1, -1));
            }
        };
        watch(w);
        return w;
    }

    void apply(std::string_view p) override
    {
        ClickableAdapter::apply(p);
        if (p.empty() || p == ui::prop::Picture) {
            const auto dir = app().dataDirectory().path();
            picture_ = loadPicture(app().dataDirectory().resolve(image().picture()).string(), dir);
            // When no picture could be loaded, an icon drawn for the same name takes its place.
            // Its side is the shorter one of the widget, but at least 16: a widget of 100 by 40
            // asks for 40, one of 10 by 10 for 16.
            if (picture_.isNull())
                picture_ = drawnIcon(image().picture(), std::max(16, std::min(widget()->width(), widget()->height())));
        }
        widget()->update();
    }

private:
    QPixmap picture_;
};

// ---------------------------------------------------------------------------------------------
class LineAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    bool lightweight() const override { return true; }

protected:
    ui::Line& line() const { return static_cast<ui::Line&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        auto* w = new PaintedWidget(parent);
        // The widget covers the whole rectangle around the line, so without this it would swallow
        // clicks meant for what lies beneath.
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->painter = [this, w](QPainter& p) {
            if (!control_)
                return;
            const ui::Line& l = line();
            QPen pen(qcolor(l.borderColor()));
            pen.setWidth(l.borderWidth());
            // Dashes and dots apply only to lines one pixel wide: style 2 at width 3 is drawn
            // solid. Style 0 stays invisible at any width, because it fails the test for styles
            // above 1.
            pen.setStyle(l.borderWidth() > 1 && l.borderStyle() > 1 ? Qt::SolidLine : borderPen(l.borderStyle()));
            p.setPen(pen);
            // The end points are in the parent's coordinates, while the painter starts at the
            // widget's corner. With x1 at 300 twips, pixel 20, and a widget placed at 18, the line
            // starts at 2.
            const QPoint origin = w->pos();
            p.drawLine(QPoint(px(l.x1()), px(l.y1())) - origin, QPoint(px(l.x2()), px(l.y2())) - origin);
        };
        return w;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        if (p == ui::prop::Style)
            applyGeometry();
        widget()->update();
    }

    // Lines ignore Left/Top/Width/Height: the widget covers the end points, with room for the pen.
    void applyGeometry() override
    {
        const ui::Line& l = line();
        // Without the pad a level line would get a widget one pixel high and a thick pen would be
        // cut off. At border width 1 the pad is 2, so a line at y 40 gets the rows 38 to 42.
        const int pad = l.borderWidth() + 1;
        // A line that runs leftwards or upwards gives a rectangle with negative sides;
        // normalized() turns it round before it becomes the widget's geometry.
        const QRect r = QRect(QPoint(px(l.x1()), px(l.y1())), QPoint(px(l.x2()), px(l.y2()))).normalized();
        widget()->setGeometry(r.adjusted(-pad, -pad, pad, pad));
    }
};

// ---------------------------------------------------------------------------------------------
class ShapeAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    bool lightweight() const override { return true; }

protected:
    ui::Shape& shape() const { return static_cast<ui::Shape&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        auto* w = new PaintedWidget(parent);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->painter = [this, w](QPainter& p) {
            if (!control_)
                return;
            const ui::Shape& s = shape();
            const int bw = s.borderStyle() == 0 ? 0 : s.borderWidth();
            // A stroke lies half on either side of its path, so the outline is drawn in by half
            // the pen. With a border of 4 the path runs 2 pixels inside, and the outer edge of the
            // stroke meets the widget's edge.
            QRectF r = QRectF(w->rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
            const bool square = s.shape() == ui::Shape::Square || s.shape() == ui::Shape::Circle ||
                                s.shape() == ui::Shape::RoundedSquare;
            if (square) {
                const double side = std::min(r.width(), r.height());
                // The largest square that fits, centred: in 100 by 60 the side is 60 and the left
                // edge moves in by 20. For Circle this makes the ellipse round.
                r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
            }
            QPainterPath path;
            switch (s.shape()) {
            case ui::Shape::Oval:
            case ui::Shape::Circle: path.addEllipse(r); break;
            case ui::Shape::RoundedRectangle:
            case ui::Shape::RoundedSquare: {
                // A sixth of the shorter side, so 120 by 60 gets corners of radius 10.
                const double radius = std::min(r.width(), r.height()) / 6.0;
                path.addRoundedRect(r, radius, radius);
                break;
            }
            default: path.addRect(r); break;
            }
            // The comparison relies on the order of the shape values: Oval and the values above it
            // are smoothed, while those below keep crisp edges.
            p.setRenderHint(QPainter::Antialiasing, s.shape() >= ui::Shape::Oval);
            // Background first, then fill, then outline. A patterned fill leaves gaps through
            // which the back colour shows, and the stroke covers the edges of both. Back style 1
            // paints the background, whereas fill style 1 is the one that paints no fill.
            if (s.backStyle() == 1)
                p.fillPath(path, qcolor(s.backColor()));
            if (s.fillStyle() != 1)
                p.fillPath(path, QBrush(qcolor(s.fillColor()), brushStyle(s.fillStyle())));
            if (bw > 0) {
                QPen pen(qcolor(s.borderColor()));
                pen.setWidth(bw);
                // Here the dash style holds at any width, unlike in LineAdapter.
                pen.setStyle(borderPen(s.borderStyle()));
                p.strokePath(path, pen);
            }
        };
        return w;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        widget()->update();
    }
};

} // namespace

// Each factory must be given a control of the class its adapter casts to, for nothing checks this
// at run time.
std::unique_ptr<ControlAdapter> makeFrameAdapter(Bridge& b, ui::Control& c) { return std::make_unique<FrameAdapter>(b, c); }
std::unique_ptr<ControlAdapter> makePictureAdapter(Bridge& b, ui::Control& c)
{
    return std::make_unique<PictureAdapter>(b, c);
}
std::unique_ptr<ControlAdapter> makeImageAdapter(Bridge& b, ui::Control& c) { return std::make_unique<ImageAdapter>(b, c); }
std::unique_ptr<ControlAdapter> makeLineAdapter(Bridge& b, ui::Control& c) { return std::make_unique<LineAdapter>(b, c); }
std::unique_ptr<ControlAdapter> makeShapeAdapter(Bridge& b, ui::Control& c) { return std::make_unique<ShapeAdapter>(b, c); }

} // namespace zirta::qt
