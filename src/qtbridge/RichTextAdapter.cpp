// Adapter of the rich-text box: a read-only text view built from the document's parsed runs.

#include "qtbridge/AdapterKinds.h"
#include "qtbridge/Bridge.h"
#include "qtbridge/FocusFrame.h"

#include "toolkit/Application.h"
#include "toolkit/RichTextBox.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace zirta::qt {

namespace {

// Rich text: a read-only text view built from the document's parsed runs.
class RichTextAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;

protected:
    // The cast is unchecked, so this adapter must only be made for a rich-text box, and control_
    // must still be set when this is called.
    ui::RichTextBox& box() const { return static_cast<ui::RichTextBox&>(*control_); }

    QWidget* create(QWidget* parent) override
    {
        view_ = new FocusFramed<QTextEdit>(parent); // the style marks a read-only view nowhere
        view_->setReadOnly(true);
        view_->setUndoRedoEnabled(false);
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        // setReadOnly picks interaction flags of its own, so these are set after it. Without the
        // keyboard flags the view does not scroll by keys itself; key scrolling comes in through
        // the Scroll property.
        view_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        watch(view_);
        watch(view_->viewport());
        return view_;
    }

    void apply(std::string_view p) override
    {
        ControlAdapter::apply(p);
        // An empty name means everything changed. ForeColor needs a full rebuild because runs
        // without a colour of their own have it written into their format.
        if (p.empty() || p == ui::prop::Text || p == ui::prop::Font || p == ui::prop::ForeColor)
            applyDocument();
        // Left out of the empty-name case, so a full sync does not repeat the last scroll.
        if (p == ui::richtextprop::Scroll)
            scroll(box().lastScroll());
    }

    // The scroll a key asked for, by the lines and pages of the text as laid out here.
    void scroll(ui::RichTextScroll how)
    {
        QScrollBar* bar = view_->verticalScrollBar();
        switch (how) {
        case ui::RichTextScroll::LineUp: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        case ui::RichTextScroll::LineDown: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case ui::RichTextScroll::PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
        case ui::RichTextScroll::PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
        case ui::RichTextScroll::Top: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
        case ui::RichTextScroll::Bottom: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
        }
    }

    bool mousePress(QObject*, QMouseEvent* e) override
    {
        ui::Control& c = *control_;
        bridge().guard([&] { app().userFocus(c); });
        // Read after the guard, since focusing can run code that ends the control. A left press
        // goes on to the view to start a selection; other buttons, or a control now gone, stop
        // here.
        return e->button() != Qt::LeftButton || !control_;
    }

private:
    void applyDocument()
    {
        const ui::RichTextBox& b = box();
        QTextDocument* doc = view_->document();
        // A cleared document still holds one empty block, which the first paragraph takes over
        // below.
        doc->clear();
        // Rich-text documents set a tab every half inch unless they say otherwise.
        QTextOption option = doc->defaultTextOption();
        // 720 twips are half an inch; at 15 twips to a pixel that gives 48 pixels.
        option.setTabStopDistance(720 / twipsPerPixel);
        doc->setDefaultTextOption(option);
        doc->setDefaultFont(qfont(b.font(), view_->logicalDpiY()));
        QTextCursor cur(doc);
        bool first = true;
        for (const ui::RichParagraph& para : b.document().paragraphs) {
            QTextBlockFormat bf;
            switch (para.alignment) {
            case ui::ParagraphAlignment::Center: bf.setAlignment(Qt::AlignHCenter); break;
            case ui::ParagraphAlignment::Right: bf.setAlignment(Qt::AlignRight); break;
            case ui::ParagraphAlignment::Justify: bf.setAlignment(Qt::AlignJustify); break;
            default: bf.setAlignment(Qt::AlignLeft); break;
            }
            bf.setLeftMargin(para.leftIndent / twipsPerPixel);
            // Counted from the left margin: a left indent of 720 with a first line of -360 starts
            // that line at 360 twips and the others at 720.
            bf.setTextIndent(para.firstLineIndent / twipsPerPixel);
            // A hanging first line (a bullet and a tab) reaches the left indent at its first tab.
            if (para.firstLineIndent < 0)
                bf.setTabPositions({QTextOption::Tab(para.leftIndent / twipsPerPixel, QTextOption::LeftTab)});
            // Inserting a block for the first paragraph too would leave a blank line at the top.
            if (first)
                cur.setBlockFormat(bf);
            else
                cur.insertBlock(bf);
            first = false;
            for (const ui::RichRun& run : para.runs) {
                ui::Font f;
                // Only the name falls back to the box's font; size and styles are always the
                // run's.
                f.name = run.fontName.empty() ? b.font().name : run.fontName;
                f.size = run.fontSize;
                f.bold = run.bold;
                f.italic = run.italic;
                f.underline = run.underline;
                QTextCharFormat cf;
                cf.setFont(qfont(f, view_->logicalDpiY()));
                cf.setForeground(qcolor(run.color.value_or(b.foreColor())));
                QString text = shownText(run.text, f);
                // A plain newline would begin a new block and apply the first-line indent again; a
                // line separator breaks the line inside the paragraph.
                text.replace(QLatin1Char('\n'), QChar::LineSeparator);
                cur.insertText(text, cf);
            }
        }
        // Every rebuild therefore drops the selection and shows the text from its top.
        view_->moveCursor(QTextCursor::Start);
    }

    QTextEdit* view_ = nullptr;
};

} // namespace

std::unique_ptr<ControlAdapter> makeRichTextAdapter(Bridge& b, ui::Control& c)
{
    return std::make_unique<RichTextAdapter>(b, c);
}

} // namespace zirta::qt
