#pragma once
// The printer: a canvas whose image is the current page. newPage() closes the page and starts an
// empty one with the same drawing state; endDoc() hands the pages to the printer backend.
// Headless, the backend keeps every document for the tests.

#include "toolkit/Canvas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirta::ui {

struct PrintDocument {
    std::vector<std::shared_ptr<const CanvasImage>> pages;
    int copies = 1;
    int orientation = 1; // 1 portrait, 2 landscape
    int paperSize = 9;   // classic paper code: 9 A4, 1 Letter
    // A one-sheet document that can lay itself out again on any paper: given the paper's width and
    // height in twips (in the document's orientation), it draws the sheet anew. A printer whose
    // dialog lets the user choose another paper prints that sheet in place of `pages`.
    std::function<std::shared_ptr<const CanvasImage>(double width, double height)> layOut;
};

class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    // Prints a finished document; returns whether it was printed.
    virtual bool print(const PrintDocument& doc) = 0;
};

class KeepingPrinterBackend : public PrinterBackend {
public:
    bool print(const PrintDocument& doc) override
    {
        documents_.push_back(doc);
        return true;
    }
    const std::vector<PrintDocument>& documents() const { return documents_; }

private:
    std::vector<PrintDocument> documents_;
};

class Printer : public Canvas {
public:
    explicit Printer(const TextMetrics* metrics = nullptr);

    void setBackend(PrinterBackend* backend) { backend_ = backend; }

    int copies() const { return copies_; }
    void setCopies(int n) { copies_ = n < 1 ? 1 : n; }
    // 1 portrait, 2 landscape.
    int orientation() const { return orientation_; }
    void setOrientation(int v);
    // Classic paper codes: 1 Letter, 5 Legal, 8 A3, 9 A4, 11 A5.
    int paperSize() const { return paperSize_; }
    void setPaperSize(int code);
    // 1-based number of the page being drawn.
    int page() const { return static_cast<int>(pages_.size()) + 1; }

    // Closes the current page and starts a new one (print position at the top left).
    void newPage();
    // Ends the document: the pages (the current one included when anything was drawn on it or
    // an earlier page exists) go to the backend. Returns whether it printed.
    bool endDoc();
    // Drops the document being built.
    void killDoc();
    // The layout of the document being built, for a printer that ends on another paper (see
    // PrintDocument::layOut); endDoc and killDoc drop it.
    void setLayOut(std::function<std::shared_ptr<const CanvasImage>(double, double)> f) { layOut_ = std::move(f); }
    // Pages closed so far in the current document.
    const std::vector<std::shared_ptr<const CanvasImage>>& pages() const { return pages_; }

private:
    void applyPaper();
    PrinterBackend* backend_ = nullptr;
    std::vector<std::shared_ptr<const CanvasImage>> pages_;
    int copies_ = 1;
    int orientation_ = 1;
    int paperSize_ = 9;
    bool started_ = false;
    std::function<std::shared_ptr<const CanvasImage>(double, double)> layOut_;
};

} // namespace zirta::ui
