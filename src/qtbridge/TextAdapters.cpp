// Adapters of the controls that show text: labels and text boxes (one line or several).

#include "qtbridge/AdapterKinds.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/FocusFrame.h"

#include "toolkit/Application.h"
#include "toolkit/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace zirta::qt {

namespace {

Qt::Alignment horizontal(ui::Alignment a)
{
    switch (a) {
    case ui::Alignment::Right: return Qt::AlignRight;
    case ui::Alignment::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

bool inside(QObject* watched, QMouseEvent* e)
{
    auto* w = qobject_cast<QWidget*>(watched);
    return w && w->rect().contains(e->position().toPoint());
}

// ---------------------------------------------------------------------------------------------
class LabelAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    bool lightweight() const override { return true; }

protected:
    ui::Label& label() const { return static_cast<ui::Label&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        label_ = new QLabel(parent);
        label_->setTextFormat(Qt::PlainText);
        label_->setMargin(0);
        label_->setIndent(0);
        watch(label_);
        return label_;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        const bool all = p.empty();
        if (all || p == ui::prop::Caption || p == ui::prop::Font)
            label_->setText(shownText(label().displayCaption(), label().font()));
        if (all || p == ui::prop::Style || p == ui::prop::BackColor || p == ui::prop::ForeColor) {
            const ui::Label& l = label();
            label_->setAlignment(horizontal(l.alignment()) | Qt::AlignTop);
            // A label that does not size itself to its caption breaks the caption into rows.
            label_->setWordWrap(!l.autoSize() || l.wordWrap());
            label_->setFrameStyle(l.borderStyle() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
            label_->setAutoFillBackground(l.backStyle() == 1);
            applyColors(label_, true);
        }
    }

    bool mousePress(QObject*, QMouseEvent*) override { return true; }

    bool mouseRelease(QObject* watched, QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && inside(watched, e)) {
            ui::Control& c = *control_;
            bridge().guard([&] { app().userClick(c); });
        }
        return true;
    }

    bool mouseDoubleClick(QObject*, QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) {
            ui::Control& c = *control_;
            bridge().guard([&] { app().userDblClick(c); });
        }
        return true;
    }

private:
    QLabel* label_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// A one-line box without a frame (a value shown as if printed on the window) marks the focus with a
// dotted frame just inside its edge: a locked one shows no caret either, and Tab onto it showed
// nothing.
class FramelessFocusLine : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QLineEdit::paintEvent(e);
        if (hasFrame() || !hasFocus())
            return;
        paintDottedFocusFrame(*this, palette().color(QPalette::Active, QPalette::Text), 0);
    }
};

// ---------------------------------------------------------------------------------------------
// A text box. Typing goes to the model key by key (the filter of ControlAdapter); the widget shows
// the model's text and caret. Mouse placing of the caret and mouse selection are the widget's
// own, and are passed on to the model's SelStart / SelLength while the box has the focus.
class TextBoxAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    ui::TextBox& box() const { return static_cast<ui::TextBox&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        if (box().multiLine()) {
            plain_ = new QPlainTextEdit(parent);
            plain_->setContextMenuPolicy(Qt::NoContextMenu);
            plain_->setAcceptDrops(false);
            plain_->setTabChangesFocus(true);
            plain_->setUndoRedoEnabled(false);
            plain_->viewport()->setAcceptDrops(false);
            watch(plain_);
            watch(plain_->viewport());
            QObject::connect(plain_, &QPlainTextEdit::cursorPositionChanged, [this] { pushSelection(); });
            QObject::connect(plain_, &QPlainTextEdit::selectionChanged, [this] { pushSelection(); });
            return plain_;
        }
        line_ = new FramelessFocusLine(parent);
        line_->setContextMenuPolicy(Qt::NoContextMenu);
        line_->setDragEnabled(false);
        line_->setAcceptDrops(false);
        watch(line_);
        QObject::connect(line_, &QLineEdit::cursorPositionChanged, [this] { pushSelection(); });
        QObject::connect(line_, &QLineEdit::selectionChanged, [this] { pushSelection(); });
        return line_;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        const bool all = p.empty();
        if (all || p == ui::prop::Text || p == ui::prop::Font)
            applyText();
        if (all || p == ui::prop::Text || p == ui::prop::Selection)
            applySelection();
        if (all || p == ui::prop::Style)
            applyStyle();
    }

    bool mousePress(QObject*, QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return true; // no selection paste, no context menu
        ui::Control& c = *control_;
        bridge().guard([&] { app().userClick(c); });
        return !control_; // the widget places the caret
    }

    bool mouseRelease(QObject*, QMouseEvent* e) override { return e->button() != Qt::LeftButton || !control_; }

    // A one-line box that takes the focus with its caret at the start of its text (where setting
    // the text leaves it) gets the caret at the end: at the start of a centred or right-aligned
    // text the caret stands against the first character and reads as part of it ("0" as "þ"), and
    // a number is corrected at its end. A click places the caret where it lands afterwards; a
    // selection or a caret placed elsewhere stays.
    void focusArrived() override
    {
        if (!line_ || !control_)
            return;
        ui::TextBox& b = box();
        if (b.selStart() != 0 || b.selLength() != 0 || b.length() == 0)
            return;
        bridge().guard([&] { b.setSelStart(b.length()); });
    }

    bool mouseDoubleClick(QObject*, QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return true;
        ui::Control& c = *control_;
        bridge().guard([&] { app().userDblClick(c); });
        return !control_;
    }

private:
    // Model positions count the "\r" of a "\r\n" line break; the widget shows one "\n".
    std::u32string modelChars() const { return utf8ToUtf32(box().text()); }

    static std::u32string utf8ToUtf32(const std::string& s) { return qstr(s).toStdU32String(); }

    int viewPos(int modelPos) const
    {
        const std::u32string t = modelChars();
        int v = 0;
        for (int i = 0; i < modelPos && i < static_cast<int>(t.size()); ++i)
            if (!(t[static_cast<std::size_t>(i)] == U'\r' && i + 1 < static_cast<int>(t.size()) &&
                  t[static_cast<std::size_t>(i) + 1] == U'\n'))
                ++v;
        return v;
    }

    int modelPos(int viewPos) const
    {
        const std::u32string t = modelChars();
        int v = 0, i = 0;
        for (; i < static_cast<int>(t.size()) && v < viewPos; ++i)
            if (!(t[static_cast<std::size_t>(i)] == U'\r' && i + 1 < static_cast<int>(t.size()) &&
                  t[static_cast<std::size_t>(i) + 1] == U'\n'))
                ++v;
        return i;
    }

    // UTF-16 positions of the widget <-> characters of the model (outside the Basic Multilingual
    // Plane a character takes two UTF-16 units).
    static int utf16ToChars(const QString& s, int pos)
    {
        return static_cast<int>(s.left(pos).toStdU32String().size());
    }
    static int charsToUtf16(const QString& s, int chars)
    {
        int units = 0;
        for (int i = 0; i < chars && units < s.size(); ++i)
            units += s.at(units).isHighSurrogate() ? 2 : 1;
        return units;
    }

    void applyText()
    {
        QString shown = shownText(box().text(), box().font());
        if (plain_) {
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (plain_->toPlainText() != shown)
                plain_->setPlainText(shown);
        } else if (line_->text() != shown) {
            line_->setText(shown);
        }
    }

    void applySelection()
    {
        const ui::TextBox& b = box();
        if (plain_) {
            const QString t = plain_->toPlainText();
            const int start = charsToUtf16(t, viewPos(b.selStart()));
            const int end = charsToUtf16(t, viewPos(b.selStart() + b.selLength()));
            QTextCursor cur = plain_->textCursor();
            if (cur.selectionStart() == start && cur.selectionEnd() == end)
                return;
            cur.setPosition(start);
            cur.setPosition(end, QTextCursor::KeepAnchor);
            plain_->setTextCursor(cur);
            return;
        }
        const QString t = line_->text();
        const int start = charsToUtf16(t, b.selStart());
        const int length = charsToUtf16(t, b.selStart() + b.selLength()) - start;
        if (length > 0) {
            if (line_->selectionStart() == start && line_->selectionLength() == length)
                return;
            line_->setSelection(start, length);
        } else {
            if (!line_->hasSelectedText() && line_->cursorPosition() == start)
                return;
            line_->deselect();
            line_->setCursorPosition(start);
        }
    }

    void applyStyle()
    {
        const ui::TextBox& b = box();
        if (plain_) {
            plain_->setFrameStyle(b.borderStyle() ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
            plain_->setReadOnly(b.locked());
            return;
        }
        line_->setAlignment(horizontal(b.alignment()) | Qt::AlignVCenter);
        line_->setFrame(b.borderStyle() != 0);
        line_->setReadOnly(b.locked());
        line_->setEchoMode(b.passwordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
    }

    // The user placed the caret or selected with the mouse: the model learns it.
    void pushSelection()
    {
        if (isApplying() || !control_ || !control_->hasFocus())
            return;
        int start = 0, length = 0;
        if (plain_) {
            const QTextCursor cur = plain_->textCursor();
            const QString t = plain_->toPlainText();
            start = modelPos(utf16ToChars(t, cur.selectionStart()));
            length = modelPos(utf16ToChars(t, cur.selectionEnd())) - start;
        } else if (line_->hasSelectedText()) {
            const QString t = line_->text();
            start = utf16ToChars(t, line_->selectionStart());
            length = utf16ToChars(t, line_->selectionEnd()) - start;
        } else {
            start = utf16ToChars(line_->text(), line_->cursorPosition());
        }
        ui::TextBox& b = box();
        if (b.selStart() == start && b.selLength() == length)
            return;
        bridge().guard([&] {
            b.setSelStart(start);
            b.setSelLength(length);
        });
    }

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
class PlaceholderAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    QWidget* create(QWidget* parent) override
    {
        label_ = new QLabel(parent);
        label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label_->setAlignment(Qt::AlignCenter);
        label_->setAutoFillBackground(true);
        return label_;
    }
    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        label_->setText(shownText(control_->shownText(), control_->font()));
    }

private:
    QLabel* label_ = nullptr;
};

} // namespace

std::unique_ptr<ControlAdapter> makeLabelAdapter(Bridge& b, ui::Control& c) { return std::make_unique<LabelAdapter>(b, c); }
std::unique_ptr<ControlAdapter> makeTextBoxAdapter(Bridge& b, ui::Control& c)
{
    return std::make_unique<TextBoxAdapter>(b, c);
}
std::unique_ptr<ControlAdapter> makePlaceholderAdapter(Bridge& b, ui::Control& c)
{
    return std::make_unique<PlaceholderAdapter>(b, c);
}

} // namespace zirta::qt
