// Draws every picture the program draws in code onto contact sheets, for looking at the
// drawings together: the mouse cursors, the board window's image lists and design
// pictures, three times enlarged, on the board's green and on the window's grey, once
// with the pixels blown up as they are (<sheet>.png) and once as a fine screen with a
// device pixel ratio of 3 gets them (<sheet>-hidpi.png); and the four strobe-timing
// commentary pictures side by side, twice enlarged (<sheet>-pelmo.png). Built with the
// program, run by hand:
//
//     sertavo_contact_sheet /tmp/sheet.png

#include "assets/board_images.h"
#include "assets/commentary_images.h"
#include "assets/design_art.h"
#include "assets/mouse_cursors.h"

#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <cstdio>

using namespace sertavo;

namespace {

struct Item {
    QString label;
    QPixmap pixmap;
    QSize logical;
};

QList<Item> everyPicture(qreal dpr) {
    QList<Item> items;
    for (int n = 1; n <= 2; ++n)
        items.append({QStringLiteral("ilsMouse %1").arg(n), mouseCursorPixmap(n, dpr), {32, 32}});
    for (int l = 0; l < kIlsCount; ++l) {
        const Ils list = static_cast<Ils>(l);
        for (int n = 1; n <= boardImageCount(list); ++n)
            items.append({QStringLiteral("ils %1 #%2").arg(l).arg(n), boardImage(list, n, dpr),
                          boardImageSize(list, n)});
    }
    for (int a = 0; a <= static_cast<int>(DesignArt::IntLamp); ++a) {
        const auto art = static_cast<DesignArt>(a);
        items.append(
            {QStringLiteral("art %1").arg(a), designArt(art, {}, dpr), designArtSize(art)});
    }
    return items;
}

// Every picture three times enlarged, on the board's green left of the window's grey,
// laid out in rows.
QImage pictureSheet(qreal dpr) {
    constexpr int zoom = 3, maxWidth = 2700, gap = 12, captionHeight = 14;
    const QColor board(0, 128, 0), window(192, 192, 192);
    const QList<Item> items = everyPicture(dpr);
    QList<QRect> cells;
    int x = gap, y = gap + captionHeight, rowHeight = 0;
    for (const Item& it : items) {
        const QSize s(it.logical.width() * zoom * 2, it.logical.height() * zoom);
        if (x + s.width() > maxWidth && x > gap) {
            x = gap;
            y += rowHeight + gap + captionHeight;
            rowHeight = 0;
        }
        cells.append(QRect(QPoint(x, y), s));
        x += s.width() + gap;
        rowHeight = qMax(rowHeight, s.height());
    }
    QImage sheet(maxWidth, y + rowHeight + gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(60, 60, 60));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setPen(Qt::white);
    for (int i = 0; i < items.size(); ++i) {
        const QRect onBoard(cells[i].topLeft(), items[i].logical * zoom);
        const QRect onWindow = onBoard.translated(onBoard.width(), 0);
        p.fillRect(onBoard, board);
        p.fillRect(onWindow, window);
        p.drawPixmap(onBoard, items[i].pixmap);
        p.drawPixmap(onWindow, items[i].pixmap);
        p.drawText(cells[i].topLeft() + QPoint(0, -3), items[i].label);
    }
    return sheet;
}

QImage pelmoSheet() {
    constexpr int gap = 6;
    const QSize cell = kPelmoImageSize * 2;
    QImage sheet(cell.width() * 4 + gap * 5, cell.height() + gap * 2, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 60));
    QPainter p(&sheet);
    for (int n = 1; n <= 4; ++n)
        p.drawPixmap(QRect(QPoint(gap + (n - 1) * (cell.width() + gap), gap), cell),
                     pelmoImage(n, 2));
    return sheet;
}

bool save(const QImage& sheet, const QString& path) {
    if (sheet.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <sheet.png>\n", argv[0]);
        return 2;
    }
    QString base = QString::fromLocal8Bit(argv[1]);
    if (base.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) base.chop(4);
    // Every sheet is written, even after one that could not be.
    const bool plain = save(pictureSheet(1.0), base + QStringLiteral(".png"));
    const bool hidpi = save(pictureSheet(3.0), base + QStringLiteral("-hidpi.png"));
    const bool pelmo = save(pelmoSheet(), base + QStringLiteral("-pelmo.png"));
    return plain && hidpi && pelmo ? 0 : 1;
}
