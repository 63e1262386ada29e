/*
 * Collects canvas images as pages and hands them to a backend as one document. newPage stores the
 * current image and clears the canvas; endDoc adds the last page, resets the job and prints, while
 * killDoc resets without printing. Paper size and orientation outlast both and set the surface
 * size.
 */
#include "toolkit/Printer.h"

namespace zirta::ui {

namespace {
struct Paper {
    int code;
    double width; // twips, portrait
    double height;
};
// Twips are 1/1440 inch: 8.5 in x 1440 = 12240.
constexpr Paper papers[] = {
    {1, 12240, 15840}, // Letter 8.5 x 11 in
    {5, 12240, 20160}, // Legal 8.5 x 14 in
    {8, 16838, 23811}, // A3 297 x 420 mm
    {9, 11906, 16838}, // A4 210 x 297 mm
    {11, 8391, 11906}, // A5 148 x 210 mm
};
} // namespace

Printer::Printer(const TextMetrics* metrics) : Canvas(metrics)
{
    setFontName("Arial");
    setFontSize(10);
    applyPaper();
}

void Printer::applyPaper()
{
    // A4 stands when no code matches; orientation 2 then makes it 16838 wide and 11906 high.
    double w = 11906, h = 16838;
    for (const Paper& p : papers)
        if (p.code == paperSize_) {
            w = p.width;
            h = p.height;
        }
    if (orientation_ == 2)
        setSurfaceSize(h, w);
    else
        setSurfaceSize(w, h);
}

void Printer::setOrientation(int v)
{
    orientation_ = v == 2 ? 2 : 1;
    applyPaper();
}

void Printer::setPaperSize(int code)
{
    paperSize_ = code;
    applyPaper();
}

void Printer::newPage()
{
    pages_.push_back(image());
    started_ = true;
    clearImage();
    setCurrentX(scaleLeft());
    setCurrentY(scaleTop());
}

bool Printer::endDoc()
{
    // After one newPage the document has two pages, even if nothing was drawn on the second.
    if (!ops().empty() || !pages_.empty() || started_)
        pages_.push_back(image());
    PrintDocument doc;
    doc.pages = std::move(pages_);
    doc.copies = copies_;
    doc.orientation = orientation_;
    doc.paperSize = paperSize_;
    doc.layOut = std::move(layOut_);
    layOut_ = nullptr;
    setColumnOrigin(std::nullopt);
    pages_.clear();
    started_ = false;
    clearImage();
    setCurrentX(scaleLeft());
    setCurrentY(scaleTop());
    // The job is already reset here, so a false result leaves no pages to retry.
    if (doc.pages.empty() || !backend_)
        return false;
    return backend_->print(doc);
}

void Printer::killDoc()
{
    pages_.clear();
    layOut_ = nullptr;
    setColumnOrigin(std::nullopt);
    started_ = false;
    clearImage();
    setCurrentX(scaleLeft());
    setCurrentY(scaleTop());
}

} // namespace zirta::ui
