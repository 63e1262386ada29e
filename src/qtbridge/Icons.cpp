/*
 * Turns icon names and picture file names into pixmaps and icons, from files in the data directory
 * or from vector drawings coded here. An icon name is reduced to plain ASCII letters and digits,
 * which then serve as a file name or as the key into a table of drawing functions. One function
 * runs every drawing on a scaled painter and keeps the result in Qt's global pixmap cache, where
 * decoded picture files are held too under another key prefix. A name that leads to nothing gives
 * a null pixmap or icon, not an error.
 */
#include "qtbridge/Icons.h"

#include "qtbridge/Convert.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <map>
#include <string>

namespace zirta::qt {

namespace {

// "Início" -> "inicio": lower case, without accents, blanks and "&".
std::string normalName(std::string_view name)
{
    // Form D splits an accented letter into its base letter and a combining mark, and the loop
    // below then drops the mark: "Seção" becomes "secao".
    QString s = qstr(name).normalized(QString::NormalizationForm_D).toLower();
    std::string out;
    // Dots and slashes go as well, so "novo.bmp" becomes "novobmp", and the file name namedIcon
    // builds stays directly inside the icons folder. A name of signs alone gives an empty string.
    for (QChar c : s)
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            out.push_back(static_cast<char>(c.unicode()));
    return out;
}

// Every drawing is made on a 32 x 32 grid and scaled to the size asked for.
using Drawing = void (*)(QPainter&);

void page(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(7, 3);
    sheet.lineTo(20, 3);
    sheet.lineTo(26, 9);
    sheet.lineTo(26, 29);
    sheet.lineTo(7, 29);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(215, 215, 215));
    p.drawPolygon(QPolygonF({QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)}));
    p.setPen(QPen(QColor(150, 170, 200), 1.2));
    // Text lines at y = 14, 18 and 22; the next step, 26, is past the limit.
    for (int y = 14; y <= 25; y += 4)
        p.drawLine(QPointF(10, y), QPointF(23, y));
}

void house(QPainter& p)
{
    p.setPen(QPen(QColor(90, 40, 20), 1.5));
    p.setBrush(QColor(200, 60, 40));
    p.drawPolygon(QPolygonF({QPointF(3, 15), QPointF(16, 4), QPointF(29, 15)}));
    p.setBrush(QColor(240, 225, 190));
    p.drawRect(QRectF(7, 15, 18, 13));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(14, 20, 5, 8));
}

void folder(QPainter& p)
{
    p.setPen(QPen(QColor(130, 95, 20), 1.5));
    p.setBrush(QColor(235, 190, 70));
    p.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(12, 7), QPointF(15, 10), QPointF(27, 10), QPointF(27, 27),
                             QPointF(3, 27)}));
    p.setBrush(QColor(250, 215, 110));
    p.drawPolygon(QPolygonF({QPointF(3, 27), QPointF(8, 15), QPointF(31, 15), QPointF(27, 27)}));
}

void floppy(QPainter& p)
{
    p.setPen(QPen(QColor(20, 40, 90), 1.5));
    p.setBrush(QColor(50, 90, 170));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(50, 90, 170));
    p.drawRect(QRectF(18, 6, 3, 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 17, 16, 11));
}

void printer(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 19, 14, 10));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 26), QPointF(19, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 60));
    p.drawEllipse(QRectF(24, 15, 3, 3));
}

void question(QPainter& p)
{
    p.setPen(QPen(QColor(20, 60, 140), 1.5));
    p.setBrush(QColor(60, 120, 210));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    // The size is set in pixels, which here are grid units: the painter's scale enlarges the
    // letter with the rest. A point size would also depend on the resolution of the device.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
}

void door(QPainter& p)
{
    p.setPen(QPen(QColor(80, 50, 20), 1.5));
    p.setBrush(QColor(170, 110, 50));
    p.drawRect(QRectF(4, 3, 14, 26));
    p.setBrush(QColor(240, 200, 80));
    p.drawEllipse(QRectF(14, 15, 2.5, 2.5));
    p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(16, 16), QPointF(29, 16));
    p.drawLine(QPointF(24, 11), QPointF(29, 16));
    p.drawLine(QPointF(24, 21), QPointF(29, 16));
}

void arrow(QPainter& p, bool right)
{
    QPolygonF a({QPointF(4, 16), QPointF(15, 5), QPointF(15, 11), QPointF(28, 11), QPointF(28, 21), QPointF(15, 21),
                 QPointF(15, 27)});
    // The polygon points left; mirroring about the middle of the grid turns it round, so the tip
    // at x = 4 moves to x = 28.
    if (right)
        for (QPointF& pt : a)
            pt.setX(32 - pt.x());
    p.setPen(QPen(QColor(20, 100, 30), 1.5));
    p.setBrush(QColor(60, 170, 70));
    p.drawPolygon(a);
}

void leftArrow(QPainter& p) { arrow(p, false); }
void rightArrow(QPainter& p) { arrow(p, true); }

// Three rows of a data grid, the last one marked: the rows the repeat and clear buttons work on.
void gridRows(QPainter& p)
{
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 3, 21, 21));
    p.setBrush(QColor(200, 215, 235));
    p.drawRect(QRectF(2, 3, 21, 7));
    p.setBrush(QColor(255, 240, 170));
    p.drawRect(QRectF(2, 17, 21, 7));
    p.drawLine(QPointF(9, 3), QPointF(9, 24));
}

// A round badge at the lower right with a bold plus or minus.
void badge(QPainter& p, const QColor& fill, bool plus)
{
    p.setPen(QPen(fill.darker(160), 1.2));
    p.setBrush(fill);
    // The badge is centred on (23, 23), where both strokes cross. It must be painted after the
    // rows, because it covers a corner of them.
    p.drawEllipse(QRectF(15, 15, 16, 16));
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.5, 23), QPointF(27.5, 23));
    if (plus)
        p.drawLine(QPointF(23, 18.5), QPointF(23, 27.5));
}

// "Repetir a última linha": the last row gains a copy (green plus).
void repeatRow(QPainter& p)
{
    gridRows(p);
    badge(p, QColor(40, 150, 50), true);
}

// "Limpar a última linha": the last row goes (red minus).
void clearRow(QPainter& p)
{
    gridRows(p);
    badge(p, QColor(200, 40, 40), false);
}

// "Mostrar a partir do andar": a frame of storeys, the upper ones picked out, an arrow upwards.
void storeys(QPainter& p)
{
    // The fill goes first so that the frame's lines lie over its edges. It reaches from y = 4 to
    // 18, the upper two of the three storeys between the beams at 4, 11, 18 and 25.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 235, 150));
    p.drawRect(QRectF(4, 4, 16, 14));
    p.setPen(QPen(QColor(50, 50, 50), 1.6));
    for (double x : {4.0, 12.0, 20.0})
        p.drawLine(QPointF(x, 4), QPointF(x, 29));
    for (double y : {4.0, 11.0, 18.0, 25.0})
        p.drawLine(QPointF(4, y), QPointF(20, y));
    p.setPen(QPen(QColor(50, 50, 50), 1.2));
    p.drawLine(QPointF(1.5, 29), QPointF(22.5, 29));
    p.setPen(QPen(QColor(200, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(26.5, 27), QPointF(26.5, 6));
    p.drawLine(QPointF(22.5, 11), QPointF(26.5, 6));
    p.drawLine(QPointF(30.5, 11), QPointF(26.5, 6));
}

// "Ver seção": a doubly symmetric section with its bars.
void section(QPainter& p)
{
    p.setPen(QPen(QColor(50, 50, 50), 1.5));
    p.setBrush(QColor(205, 205, 205));
    p.drawPolygon(QPolygonF({QPointF(9, 3), QPointF(23, 3), QPointF(29, 9), QPointF(29, 23), QPointF(23, 29),
                             QPointF(9, 29), QPointF(3, 23), QPointF(3, 9)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    for (QPointF c : {QPointF(10, 8), QPointF(22, 8), QPointF(8, 16), QPointF(24, 16), QPointF(10, 24),
                      QPointF(22, 24)})
        p.drawEllipse(c, 2.2, 2.2);
}

// The program's mark: a beam section with its bars on a blue tile.
void zirta(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x80, 0xFF));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(10, 4, 12, 24));
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12, 6, 8, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    // Two bars at the top and two at the bottom; the ellipse after the loop adds a third in the
    // middle of the bottom row.
    for (double x : {13.5, 18.5}) {
        p.drawEllipse(QPointF(x, 7.5), 1.4, 1.4);
        p.drawEllipse(QPointF(x, 24.5), 1.4, 1.4);
    }
    p.drawEllipse(QPointF(16, 24.5), 1.4, 1.4);
}

const std::map<std::string, Drawing>& drawings()
{
    // Built at the first call and kept for the rest of the run. The keys must be written as
    // normalName returns them: a key with an accent or a capital would not be found by any lookup.
    static const std::map<std::string, Drawing> all{
        {"novo", page},        {"novomodulo", page}, {"inicio", house},       {"abrir", folder},
        {"salvar", floppy},    {"imprimir", printer}, {"ajuda", question},    {"sair", door},
        {"voltar", leftArrow}, {"anterior", leftArrow}, {"avancar", rightArrow}, {"proxima", rightArrow},
        {"repetir", repeatRow}, {"limpar", clearRow}, {"andar", storeys}, {"secao", section},
        {"zirta", zirta},
    };
    return all;
}

// Each window that is loaded asks for its icons again: a drawing is made once a size, then taken
// from Qt's pixmap cache.
QPixmap draw(Drawing d, int size)
{
    // The key holds the function's address, which is enough since the cache lives no longer than
    // the process. Names that share a drawing share the entry: "voltar" and "anterior" at 24
    // pixels are drawn once.
    const QString key = QStringLiteral("zirta-drawing-%1-%2").arg(reinterpret_cast<quintptr>(d)).arg(size);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    pm = QPixmap(size, size);
    // A new pixmap has undefined contents; without this the parts a drawing leaves free would show
    // garbage.
    pm.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is copied into the cache and
        // returned.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The division must be in floating point: 48 pixels give a scale of 1.5, while 16 / 32 in
        // integers would be 0.
        p.scale(size / 32.0, size / 32.0);
        d(p);
    }
    // Qt may refuse to keep a pixmap that is too large for the cache; the caller still gets it,
    // and it is drawn again next time.
    QPixmapCache::insert(key, pm);
    return pm;
}

} // namespace

QPixmap drawnIcon(std::string_view name, int size)
{
    // Looks at the built-in drawings alone; unlike namedIcon, it doesn't see a file in the data
    // directory.
    auto it = drawings().find(normalName(name));
    if (it == drawings().end())
        return {};
    return draw(it->second, size);
}

QIcon namedIcon(std::string_view name, const std::filesystem::path& dataDir)
{
    if (name.empty())
        return {};
    const std::string n = normalName(name);
    const auto file = dataDir / "icons" / (n + ".png");
    std::error_code ec;
    // The name can be empty here although the caller's was not, for example for "&", and would
    // then stand for a file called ".png". With the error code, a missing folder counts as no file
    // instead of throwing.
    if (!n.empty() && std::filesystem::is_regular_file(file, ec)) {
        QIcon icon(QString::fromStdString(file.string()));
        if (!icon.isNull())
            return icon;
    }
    // Reached when there is no file or its icon came out null, so a built-in drawing stands in for
    // it.
    auto it = drawings().find(n);
    if (it == drawings().end())
        return {};
    QIcon icon;
    // Each size is drawn afresh and not scaled from another, which keeps the strokes crisp.
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(draw(it->second, size));
    return icon;
}

QPixmap appIconPixmap(int size) { return draw(zirta, size); }

QIcon appIcon()
{
    QIcon icon;
    // The sizes go up to 256 because QIcon scales its pixmaps down but not up.
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(appIconPixmap(size));
    return icon;
}

QPixmap loadPicture(std::string_view name, const std::filesystem::path& dataDir)
{
    if (name.empty())
        return {};
    std::filesystem::path p(std::string{name});
    if (p.is_relative())
        p = dataDir / p;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec))
        return {};
    // A window's pictures are read again each time it is loaded: decoded once while the file
    // stays as it was (Qt's pixmap cache, by name and time of change).
    const auto changed = std::filesystem::last_write_time(p, ec);
    // The time of change is part of the key, so an edited file gets a new key and is decoded
    // again. The old entry stays until the cache drops it.
    const QString key = QStringLiteral("zirta-picture:") + QString::fromStdString(p.string()) + QLatin1Char(':') +
                        QString::number(static_cast<qint64>(changed.time_since_epoch().count()));
    QPixmap pm;
    // When the time could not be read, the key can't tell an old state of the file from a new one,
    // so the cache is neither asked here nor filled below.
    if (!ec && QPixmapCache::find(key, &pm))
        return pm;
    QImageReader reader(QString::fromStdString(p.string()));
    // Applies the orientation stored in the file, as cameras write it, which is otherwise ignored.
    reader.setAutoTransform(true);
    const QImage img = reader.read();
    // A failed decode is not cached: the next call tries the file again.
    if (img.isNull())
        return {};
    pm = QPixmap::fromImage(img);
    if (!ec)
        QPixmapCache::insert(key, pm);
    return pm;
}

} // namespace zirta::qt
