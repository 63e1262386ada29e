// What a window on the X screen shows, for the window-manager tests, which read no pixels
// themselves: prints a digest of the window's picture (two moments of a window compare by their
// digests) and, given a file name, writes the picture as PNG.
//
//   zirta-window-picture WINDOW_ID [--blank X,Y,W,H]... [--crop X,Y,W,H] [FILE.png]
//
// WINDOW_ID as xprop prints it (0 is the screen). Each --blank rectangle (pixels of the window) is
// painted over in one colour, and --crop keeps one rectangle alone, before the digest and the PNG:
// a test leaves out the parts of the window that its step does not judge, such as the text box
// holding the focus, whose caret blinks.

#include <QColor>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    const char* usage = "usage: zirta-window-picture WINDOW_ID [--blank X,Y,W,H]... [--crop X,Y,W,H] [FILE.png]\n";
    if (argc < 2) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    std::vector<QRect> blanks;
    QRect crop;
    const char* file = nullptr;
    for (int i = 2; i < argc; ++i) {
        const bool isBlank = std::strcmp(argv[i], "--blank") == 0;
        if ((isBlank || std::strcmp(argv[i], "--crop") == 0) && i + 1 < argc) {
            const QStringList n = QString::fromLocal8Bit(argv[++i]).split(',');
            bool ok = n.size() == 4;
            int v[4] = {};
            for (int k = 0; ok && k < 4; ++k)
                v[k] = n[k].toInt(&ok);
            if (!ok) {
                std::fprintf(stderr, "%s", usage);
                return 2;
            }
            (isBlank ? blanks.emplace_back() : crop) = QRect(v[0], v[1], v[2], v[3]);
        } else if (!file) {
            file = argv[i];
        } else {
            std::fprintf(stderr, "%s", usage);
            return 2;
        }
    }
    QGuiApplication app(argc, argv);
    bool ok = false;
    const WId id = QString::fromLocal8Bit(argv[1]).toULongLong(&ok, 0);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!ok || !screen) {
        std::fprintf(stderr, "zirta-window-picture: no window %s\n", argv[1]);
        return 2;
    }
    QImage picture = screen->grabWindow(id).toImage().convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "zirta-window-picture: window %s could not be read\n", argv[1]);
        return 1;
    }
    if (!blanks.empty()) {
        QPainter painter(&picture);
        for (const QRect& r : blanks)
            painter.fillRect(r, QColor(255, 0, 255));
    }
    if (crop.isValid())
        picture = picture.copy(crop);
    if (file && !picture.save(QString::fromLocal8Bit(file), "PNG")) {
        std::fprintf(stderr, "zirta-window-picture: could not write %s\n", file);
        return 1;
    }
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (int y = 0; y < picture.height(); ++y)
        digest.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4));
    std::printf("%dx%d %s\n", picture.width(), picture.height(), digest.result().toHex().constData());
    return 0;
}
