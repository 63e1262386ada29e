#pragma once
// The toolkit's platform services on Qt: message boxes, the screen, printing, picture files and
// the clipboard.

#include "toolkit/Printer.h"
#include "toolkit/Services.h"

#include <QMessageBox>
#include <QString>

#include <filesystem>
#include <functional>

class QPrinter;
class QWidget;

namespace zirta::ui {
class Application;
struct ScreenMetrics;
} // namespace zirta::ui

namespace zirta::qt {

class Bridge;

// Replaces the headless services of the application with the Qt ones below and takes the screen
// metrics from the primary screen. Message boxes stand over the window of the bridge's front form.
void installServices(ui::Application& app, const Bridge* bridge = nullptr);

// The primary screen in twips, at 15 twips per device-independent pixel.
ui::ScreenMetrics screenMetrics();

// ---------------------------------------------------------------------------------------------
// A message box in the classic manner: title, icon, buttons and default button from the style;
// the buttons read "OK", "Cancelar", "Sim", "Não" (and "Anular", "Repetir", "Ignorar") in the
// classic order; Esc and the close box answer Cancel, or OK when OK is the only button, and do
// nothing in a box that has neither (Yes/No, Abort/Retry/Ignore).
class ClassicMessageBox : public QMessageBox {
public:
    ClassicMessageBox(const std::string& text, int style, const std::string& title, QWidget* parent = nullptr);
    // Shows the box modally and returns the classic result code of the button chosen.
    int run();
    // The button of a result code (nullptr when the box has none).
    QAbstractButton* buttonOf(int result) const;
    // The result that Esc and the close box give, or 0.
    int escapeResult() const { return escapeResult_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::vector<std::pair<QAbstractButton*, int>> buttons_;
    int escapeResult_ = 0;
};

class QtMessageBoxes : public ui::MessageBoxService {
public:
    explicit QtMessageBoxes(std::function<QWidget*()> parent = {}) : parent_(std::move(parent)) {}
    int show(const std::string& text, int style, const std::string& title) override;

private:
    std::function<QWidget*()> parent_;
};

// ---------------------------------------------------------------------------------------------
// Printing: the print dialog (the default printer, the copies preset, printing to a PDF file
// offered), then every page of the document drawn on the chosen printer.
class QtPrinterBackend : public ui::PrinterBackend {
public:
    // Asks the user for the printer; false when the user cancels. The default shows QPrintDialog.
    using Chooser = std::function<bool(QPrinter&)>;
    explicit QtPrinterBackend(Chooser chooser = {}, std::function<QWidget*()> parent = {});
    bool print(const ui::PrintDocument& doc) override;

private:
    Chooser chooser_;
    std::function<QWidget*()> parent_;
};

// The PDF file the print dialog proposes when no printer is installed: "relatorio-zirta.pdf" in the
// working folder, the folder the program started in, where the open and save dialogs start too.
QString proposedReportFile();

// Sets the paper, orientation and copies of a document on a printer.
void preparePrinter(QPrinter& printer, const ui::PrintDocument& doc);
// Draws the pages of a document on a prepared printer (copies made here when the printer cannot
// make them itself). Returns whether painting succeeded.
bool printPages(QPrinter& printer, const ui::PrintDocument& doc);

// ---------------------------------------------------------------------------------------------
// A canvas's image written as a Windows bitmap file, whatever the name's extension.
class QtPictureSaver : public ui::PictureSaver {
public:
    bool save(const ui::CanvasImage& image, const std::filesystem::path& path) override;
};

class QtClipboard : public ui::Clipboard {
public:
    std::string text() const override;
    void setText(std::string t) override;
};

} // namespace zirta::qt
