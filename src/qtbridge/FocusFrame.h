#pragma once
// The focus marks the Qt style leaves out or draws too faintly, each painted here once.
//
// The focus mark of the list-like controls (list box, file list, directory list, drive list), of the
// rich-text reader and of a picture box: a frame in the highlight colour, two pixels wide, just inside
// the edge, drawn while the control holds the keys (a grid frames its current cell so instead). The
// style marks these controls faintly or not at all: a list shows the focus only by a
// one-pixel tint of its frame, an empty list and a drop-down (its focus frame waits for a focus change
// Qt made itself from the keyboard, and here the model moves the focus) by nothing, so a window that
// opened with the focus on its drive list showed no mark anywhere and the first key went to an
// unmarked list.

#include <QAbstractScrollArea>
#include <QColor>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QWidget>

#include <type_traits>

namespace zirta::qt {

// Pixels of the focus frame: wide enough to read at a glance, narrow enough to leave a list's first
// and last rows legible beneath it.
inline constexpr int focusFrameWidth = 2;

// Draws the focus frame just inside the edge of `area` with a painter already at work.
inline void paintFocusFrame(QPainter& p, const QRect& area, const QPalette& palette)
{
    p.save();
    p.setPen(QPen(palette.color(QPalette::Active, QPalette::Highlight), focusFrameWidth, Qt::SolidLine,
                  Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const qreal half = focusFrameWidth / 2.0;
    p.drawRect(QRectF(area).adjusted(half, half, -half, -half));
    p.restore();
}

// Draws the focus frame just inside the edge of `on` (the widget itself, or a list's viewport).
inline void paintFocusFrame(QWidget& on, const QPalette& palette)
{
    QPainter p(&on);
    paintFocusFrame(p, on.rect(), palette);
}

// The focus mark of a command button and of a one-line box without a frame, as the classic desktop
// draws it: a one-pixel dotted frame `inset` pixels inside the edge of `on`, in `color` (the
// caption's or the text's colour), over what the widget has painted.
inline void paintDottedFocusFrame(QWidget& on, const QColor& color, int inset)
{
    QPainter p(&on);
    p.setPen(QPen(color, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(on.rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

// A control that draws the focus frame while it holds the keys: a list view (any scroll area) over
// the edge of its viewport, above the rows, whether it holds items or none; a widget without a
// viewport (the drive list's drop-down) over its own edge.
template <class Widget>
class FocusFramed : public Widget {
public:
    using Widget::Widget;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        Widget::paintEvent(e);
        if (this->hasFocus())
            paintFocusFrame(surface(), this->palette());
    }
    // A scroll moves the pixels of the viewport, the frame's with them: the whole inside is drawn
    // again so that the frame stays at the edge. (It overrides the scroll area's; a widget without
    // a viewport has none, and never instantiates it.)
    void scrollContentsBy(int dx, int dy)
    {
        Widget::scrollContentsBy(dx, dy);
        if (this->hasFocus())
            surface().update();
    }
    void focusInEvent(QFocusEvent* e) override
    {
        Widget::focusInEvent(e);
        surface().update();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        Widget::focusOutEvent(e);
        surface().update();
    }

private:
    QWidget& surface()
    {
        if constexpr (std::is_base_of_v<QAbstractScrollArea, Widget>)
            return *this->viewport();
        else
            return *this;
    }
};

} // namespace zirta::qt
