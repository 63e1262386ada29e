// What a window on the X screen shows, for the window-manager tests, which read no pixels
// themselves: prints a digest of the window's picture (two moments of a window compare by their
// digests) and, given a file name, writes the picture as PNG.
//
//   zirta-window-picture WINDOW_ID [FILE.png]      (WINDOW_ID as xprop prints it; 0 is the screen)

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: zirta-window-picture WINDOW_ID [FILE.png]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    bool ok = false;
    const WId id = QString::fromLocal8Bit(argv[1]).toULongLong(&ok, 0);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!ok || !screen) {
        std::fprintf(stderr, "zirta-window-picture: no window %s\n", argv[1]);
        return 2;
    }
    const QImage picture = screen->grabWindow(id).toImage().convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "zirta-window-picture: window %s could not be read\n", argv[1]);
        return 1;
    }
    if (argc > 2 && !picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "zirta-window-picture: could not write %s\n", argv[2]);
        return 1;
    }
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (int y = 0; y < picture.height(); ++y)
        digest.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4));
    std::printf("%dx%d %s\n", picture.width(), picture.height(), digest.result().toHex().constData());
    return 0;
}
