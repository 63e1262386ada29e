/*
 * Puts Qt behind the services a ui::Application uses. installServices reads the screen metrics
 * once and hands over one object per service; the message boxes and the printer backend share a
 * function that finds the parent window each time a dialog opens. A message box turns its style
 * into buttons paired with result codes, runs modally and maps the clicked button back to its
 * code. A print job goes through preparePrinter, then the chooser or print dialog, then
 * printPages, which takes resolution and copies from the printer as the dialog left it.
 */
#include "qtbridge/Services.h"

#include "qtbridge/Bridge.h"
#include "qtbridge/CanvasPainter.h"
#include "qtbridge/Convert.h"

#include "toolkit/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace zirta::qt {

// ---------------------------------------------------------------------------------------------
// Screen

ui::ScreenMetrics screenMetrics()
{
    // Without a primary screen the width and height keep the defaults of ScreenMetrics, while the
    // twips per pixel are set either way. A screen 1920 pixels wide gives 1920 * 15 = 28800 twips.
    ui::ScreenMetrics m;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QSize size = s->geometry().size();
        m.width = twips(size.width());
        m.height = twips(size.height());
    }
    m.twipsPerPixelX = twipsPerPixel;
    m.twipsPerPixelY = twipsPerPixel;
    return m;
}

// ---------------------------------------------------------------------------------------------
// Message boxes

namespace {
QString classicButtonText(int result)
{
    switch (result) {
    case ui::mb::Ok: return QStringLiteral("OK");
    case ui::mb::Cancel: return QStringLiteral("Cancelar");
    case ui::mb::Abort: return QStringLiteral("Anular");
    case ui::mb::Retry: return QStringLiteral("Repetir");
    case ui::mb::Ignore: return QStringLiteral("Ignorar");
    case ui::mb::Yes: return QStringLiteral("Sim");
    case ui::mb::No: return QStringLiteral("Não");
    default: return QString::number(result);
    }
}

QMessageBox::Icon iconOf(int style)
{
    // The mask keeps bits 4 to 6, so the other parts of the style cannot disturb the match: 0x134
    // is compared as 0x30.
    switch (style & 0x70) {
    case ui::mb::Critical: return QMessageBox::Critical;
    case ui::mb::Question: return QMessageBox::Question;
    case ui::mb::Exclamation: return QMessageBox::Warning;
    case ui::mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}
} // namespace

ClassicMessageBox::ClassicMessageBox(const std::string& text, int style, const std::string& title, QWidget* parent)
    : QMessageBox(parent)
{
    setWindowTitle(qstr(title));
    setText(qstr(text));
    // Plain text keeps Qt from reading a message that contains something like "<b>" as rich text.
    setTextFormat(Qt::PlainText);
    setIcon(iconOf(style));
    const std::vector<int> results = ui::messageBoxButtons(style);
    // All buttons in one role keep the classic order, whatever the desktop's button order.
    for (int r : results)
        buttons_.emplace_back(addButton(classicButtonText(r), QMessageBox::ActionRole), r);
    setDefaultButton(qobject_cast<QPushButton*>(buttonOf(ui::messageBoxDefault(style))));
    // Cancel wins wherever it stands among the buttons; otherwise a lone button answers for Esc.
    // With several buttons and no Cancel escapeResult_ stays 0, which run, keyPressEvent and
    // closeEvent read as "no way out but a button".
    if (std::find(results.begin(), results.end(), ui::mb::Cancel) != results.end())
        escapeResult_ = ui::mb::Cancel;
    else if (results.size() == 1)
        escapeResult_ = results.front();
    if (escapeResult_) {
        setEscapeButton(buttonOf(escapeResult_));
    } else {
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                       ~Qt::WindowCloseButtonHint);
    }
}

QAbstractButton* ClassicMessageBox::buttonOf(int result) const
{
    for (const auto& [b, r] : buttons_)
        if (r == result)
            return b;
    return nullptr;
}

// The return value of exec() is not used: with buttons added by text it is no classic code, so the
// clicked button is looked up in buttons_. If no button was recorded as clicked, the escape result
// answers, and failing that the first button.
int ClassicMessageBox::run()
{
    exec();
    QAbstractButton* clicked = clickedButton();
    for (const auto& [b, r] : buttons_)
        if (b == clicked)
            return r;
    return escapeResult_ ? escapeResult_ : buttons_.front().second;
}

void ClassicMessageBox::keyPressEvent(QKeyEvent* e)
{
    // Plain Esc stops here even when no button answers it, so QMessageBox never applies its own
    // Esc handling. click() takes the same path as the mouse, which makes clickedButton() valid in
    // run. Esc with a modifier goes on to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (QAbstractButton* b = buttonOf(escapeResult_))
            b->click();
        return;
    }
    QMessageBox::keyPressEvent(e);
}

void ClassicMessageBox::closeEvent(QCloseEvent* e)
{
    // Hiding the close button does not stop a close request that comes by another way, such as the
    // window system's keyboard shortcut, so it is refused here and the box stays open.
    if (!escapeResult_) {
        e->ignore();
        return;
    }
    QMessageBox::closeEvent(e);
}

int QtMessageBoxes::show(const std::string& text, int style, const std::string& title)
{
    ClassicMessageBox box(text, style, title, parent_ ? parent_() : QApplication::activeWindow());
    return box.run();
}

// ---------------------------------------------------------------------------------------------
// Printing

namespace {
// A code without a case, 0 included, falls back to A4.
QPageSize pageSizeOf(int paperCode)
{
    switch (paperCode) {
    case 1: return QPageSize(QPageSize::Letter);
    case 5: return QPageSize(QPageSize::Legal);
    case 8: return QPageSize(QPageSize::A3);
    case 11: return QPageSize(QPageSize::A5);
    default: return QPageSize(QPageSize::A4);
    }
}
} // namespace

QString proposedReportFile() { return QDir::current().absoluteFilePath(QStringLiteral("relatorio-zirta.pdf")); }

void preparePrinter(QPrinter& printer, const ui::PrintDocument& doc)
{
    printer.setDocName(QStringLiteral("ZIRTA"));
    printer.setFullPage(true); // page coordinates from the paper's corner
    printer.setPageSize(pageSizeOf(doc.paperSize));
    printer.setPageOrientation(doc.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Zero or negative copies become one.
    printer.setCopyCount(std::max(1, doc.copies));
}

bool printPages(QPrinter& printer, const ui::PrintDocument& doc)
{
    QPainter p;
    if (!p.begin(&printer))
        return false;
    PaintTarget t;
    // The scale is device pixels per twip, 1440 twips being an inch. At 600 dpi it is 600 / 1440 =
    // 0.4167, and a pen pixel of 15 twips is 6.25 device pixels wide.
    t.scale = printer.resolution() / 1440.0;
    t.dpi = printer.logicalDpiY();
    t.penPixel = twipsPerPixel * t.scale; // a pen pixel is as wide as a screen pixel
    // The count comes from the printer, not from doc.copies, because the user may have changed it
    // in the dialog. A printer that makes copies itself gets the pages once. Otherwise the whole
    // document is repeated, so two copies of two pages come out as 1, 2, 1, 2.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    bool first = true;
    for (int c = 0; c < copies; ++c)
        for (const auto& page : doc.pages) {
            // begin() has already opened the first sheet, so newPage() comes before every page
            // except the very first of the job. Calling it after each page would leave a blank
            // sheet at the end.
            if (!first && !printer.newPage()) {
                p.end();
                return false;
            }
            first = false;
            // A null page draws nothing but still takes its sheet, which keeps the later pages in
            // place.
            if (page)
                paintCanvas(p, *page, t);
        }
    return p.end();
}

QtPrinterBackend::QtPrinterBackend(Chooser chooser, std::function<QWidget*()> parent)
    : chooser_(std::move(chooser)), parent_(std::move(parent))
{
}

bool QtPrinterBackend::print(const ui::PrintDocument& doc)
{
    if (doc.pages.empty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // Done before the dialog so that it opens with the document's paper, orientation and copies,
    // which the user can then change.
    preparePrinter(printer, doc);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer installed: the dialog offers a PDF file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(proposedReportFile());
    }
    bool chosen = false;
    // A chooser takes the place of the dialog. It gets the printer by reference, so what it sets
    // there carries over to the printing below.
    if (chooser_) {
        chosen = chooser_(printer);
    } else {
        QPrintDialog dialog(&printer, parent_ ? parent_() : QApplication::activeWindow());
        dialog.setWindowTitle(QStringLiteral("Imprimir"));
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        chosen = dialog.exec() == QDialog::Accepted;
    }
    if (!chosen)
        return false;
    // Only a document of exactly one page is laid out again; one with several pages is printed as
    // it was built, whatever paper was chosen.
    if (doc.layOut && doc.pages.size() == 1) {
        // The sheet laid out again on the paper and orientation the dialog ends with.
        const QSizeF mm = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        // Works on a copy because doc is const. The size goes from millimetres to twips: A4
        // upright is 210 mm wide, and 210 * 1440 / 25.4 is about 11906 twips.
        ui::PrintDocument again = doc;
        again.pages = {doc.layOut(mm.width() * 1440.0 / 25.4, mm.height() * 1440.0 / 25.4)};
        return printPages(printer, again);
    }
    return printPages(printer, doc);
}

// ---------------------------------------------------------------------------------------------
// Pictures and clipboard

bool QtPictureSaver::save(const ui::CanvasImage& image, const std::filesystem::path& path)
{
    const QImage img = renderCanvas(image);
    return img.save(QString::fromStdString(path.string()), "BMP");
}

std::string QtClipboard::text() const { return utf8(QGuiApplication::clipboard()->text()); }

void QtClipboard::setText(std::string t) { QGuiApplication::clipboard()->setText(qstr(t)); }

// ---------------------------------------------------------------------------------------------

void installServices(ui::Application& app, const Bridge* bridge)
{
    // Runs each time a box or dialog opens, so the parent is the window in front at that moment.
    // It holds the plain bridge pointer, so a bridge passed in must outlive the services installed
    // here.
    auto parent = [bridge]() -> QWidget* { return bridge ? bridge->activeWindow() : QApplication::activeWindow(); };
    app.setScreen(screenMetrics());
    app.setMessageBoxes(std::make_unique<QtMessageBoxes>(parent));
    app.setPrinterBackend(std::make_unique<QtPrinterBackend>(QtPrinterBackend::Chooser{}, parent));
    app.setPictureSaver(std::make_unique<QtPictureSaver>());
    app.setClipboard(std::make_unique<QtClipboard>());
}

} // namespace zirta::qt
