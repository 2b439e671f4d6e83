/*
 * Draws circuit diagrams onto a Sheet, which owns an RGB32 image and a QPainter that stays active
 * from construction until finish() or destruction. Every drawing call paints through that painter.
 * Texts, part bodies and frames are also recorded in the sheet's layout so that overlaps can be
 * checked later. A Chip paints through the sheet's painter and registers its body and pin names
 * through the sheet, so it must not outlive the sheet. finish() ends painting and hands back a
 * 24-bit copy together with the layout, so all drawing has to come before it.
 */
#include "diagram_kit.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

namespace sertavo::picgen {

namespace {

using art::anchoredBaseline;
using art::inkOf;

// save and restore keep the font and pen from leaking into later drawing on the shared painter.
void drawAt(QPainter& p, QPointF baseline, const QString& text, const QFont& font,
            const QColor& colour) {
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(baseline, text);
    p.restore();
}

} // namespace

QFont signalFont(int pixelSize, bool bold) {
    // The families are tried in order, so a missing font falls back to the next one.
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans"),
                   QStringLiteral("IPAPGothic")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The image is filled with the board green before painting starts, so any area left undrawn shows
// as board.
Sheet::Sheet(QSize size) : image_(size, QImage::Format_RGB32) {
    layout_.size = size;
    image_.fill(kBoard);
    p_.begin(&image_);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
    p_.setRenderHint(QPainter::SmoothPixmapTransform);
}

Sheet::~Sheet() {
    // finish() may already have ended painting, so end() is called only while the painter is still
    // active.
    if (p_.isActive()) p_.end();
}

Drawing Sheet::finish() {
    if (p_.isActive()) p_.end();
    // The conversion makes a 24-bit copy, as the header notes for BMP files.
    return {image_.convertToFormat(QImage::Format_RGB888), layout_};
}

QRectF Sheet::text(QPointF at, const QString& text, Qt::Alignment align, const QFont& font,
                   const QColor& colour) {
    const QRectF ink = drawAnchoredText(p_, at, text, align, font, colour);
    // The recorded rectangle is the text's ink, not its anchor point, so layout checks see the
    // pixels the text actually covers.
    layout_.labels.push_back({ink, text});
    return ink;
}

void Sheet::signal(QPointF at, const QString& text, Qt::Alignment align, int px,
                   const QColor& colour, bool bold) {
    this->text(at, text, align, signalFont(px, bold), colour);
}

void Sheet::japanese(QPointF at, const QString& text, Qt::Alignment align, int px,
                     const QColor& colour, bool bold) {
    this->text(at, text, align, japaneseFont(px, bold), colour);
}

void Sheet::tag(QPointF centre, const QString& text, const QColor& ground) {
    const QFont f = signalFont(8);
    const QPointF baseline = anchoredBaseline(centre, text, Qt::AlignCenter, f);
    // The tag is its ground, just round the text's ink.
    const QRectF r = inkOf(baseline, text, f).adjusted(-2, -1, 2, 1);
    p_.fillRect(r, ground);
    drawAt(p_, baseline, text, f, kText);
    // The padded ground rectangle is recorded, not the bare ink, so other labels keep clear of the
    // whole tag.
    layout_.labels.push_back({r, text});
}

void Sheet::title(const QString& text, const QString& sub, qreal left) {
    const qreal w = image_.width();
    // The bar is 24 pixels high with a 1-pixel edge below. Registering all 25 rows as a body keeps
    // other labels off it. The title is right-aligned 8 pixels from the edge and the optional sub
    // is left-aligned; both are centred on y 12.
    p_.fillRect(QRectF(left, 0, w - left, 24), QColor(0, 80, 0));
    p_.fillRect(QRectF(left, 24, w - left, 1), kBlockEdge);
    body(QStringLiteral("title bar"), QRectF(left, 0, w - left, 25));
    japanese(QPointF(w - 8, 12), text, Qt::AlignRight | Qt::AlignVCenter, 14, kText, true);
    if (!sub.isEmpty())
        signal(QPointF(left + 8, 12), sub, Qt::AlignLeft | Qt::AlignVCenter, 11, kNote);
}

void Sheet::wire(const QList<QPointF>& path, const QColor& colour, qreal width) {
    // A path with fewer than two points draws nothing.
    if (path.size() < 2) return;
    p_.save();
    // Flat caps and miter joins make each segment stop exactly at its points instead of
    // overshooting past them.
    p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p_.setBrush(Qt::NoBrush);
    QPainterPath pp(path.front());
    for (int i = 1; i < path.size(); ++i)
        pp.lineTo(path[i]);
    p_.drawPath(pp);
    p_.restore();
}

void Sheet::junction(QPointF at, const QColor& colour) {
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour);
    p_.drawEllipse(at, 2.6, 2.6);
    p_.restore();
}

void Sheet::bus(const QList<QPointF>& path, int lines, const QColor& colour) {
    wire(path, colour, 3.2);
    if (path.size() < 2) return;
    const QPointF a = path[0], b = path[1];
    const QPointF mid = (a + b) / 2;
    // A segment counts as horizontal when its x change is at least its y change, so a 45° segment
    // is treated as horizontal. The count goes above a horizontal segment and to the right of a
    // vertical one.
    const bool horizontal = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    p_.save();
    p_.setPen(QPen(colour, 1.4));
    if (horizontal) {
        p_.drawLine(mid + QPointF(-4, 6), mid + QPointF(4, -6));
        p_.restore();
        signal(mid + QPointF(0, -7), QString::number(lines), Qt::AlignHCenter | Qt::AlignBottom, 9,
               colour);
    } else {
        p_.drawLine(mid + QPointF(-6, 4), mid + QPointF(6, -4));
        p_.restore();
        signal(mid + QPointF(8, 0), QString::number(lines), Qt::AlignLeft | Qt::AlignVCenter, 9,
               colour);
    }
}

void Sheet::arrow(QPointF tip, Side towards, const QColor& colour) {
    QPolygonF head;
    // Each head is a triangle 7 pixels long and 7 wide with its point at `tip`.
    switch (towards) {
    case Side::Right:
        head << tip << tip + QPointF(-7, -3.5) << tip + QPointF(-7, 3.5);
        break;
    case Side::Left:
        head << tip << tip + QPointF(7, -3.5) << tip + QPointF(7, 3.5);
        break;
    case Side::Top:
        head << tip << tip + QPointF(-3.5, 7) << tip + QPointF(3.5, 7);
        break;
    case Side::Bottom:
        head << tip << tip + QPointF(-3.5, -7) << tip + QPointF(3.5, -7);
        break;
    }
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour);
    p_.drawPolygon(head);
    p_.restore();
}

void Sheet::pair(const QList<QPointF>& path, const QColor& colour) {
    wire(path, colour, 2.4);
}

void Sheet::crossing(const QList<QPointF>& path, const QColor& colour, qreal width,
                     const QColor& ground) {
    // The ground-coloured stroke is 5 wider than the wire and is drawn first, leaving 2.5 pixels
    // of gap on each side that hide the lines being crossed.
    wire(path, ground, width + 5);
    wire(path, colour, width);
}

void Sheet::ground(QPointF at) {
    // A 6-pixel stem runs down, then three bars 12, 7 and 2 pixels wide sit at 6, 9 and 12 below
    // `at`.
    wire({at, at + QPointF(0, 6)});
    p_.save();
    p_.setPen(QPen(kWire, 1.4));
    p_.drawLine(at + QPointF(-6, 6), at + QPointF(6, 6));
    p_.drawLine(at + QPointF(-3.5, 9), at + QPointF(3.5, 9));
    p_.drawLine(at + QPointF(-1, 12), at + QPointF(1, 12));
    p_.restore();
}

void Sheet::supply(QPointF at) {
    wire({at, at + QPointF(0, -6)});
    p_.save();
    p_.setPen(QPen(kWire, 1.4));
    p_.drawLine(at + QPointF(-6, -6), at + QPointF(6, -6));
    p_.restore();
    // Vcc is written just above the 12-pixel bar that caps the 6-pixel stem.
    signal(at + QPointF(0, -8), QStringLiteral("Vcc"), Qt::AlignHCenter | Qt::AlignBottom, 9);
}

void Sheet::block(const QRectF& r, const QString& title, const QColor& fill) {
    p_.save();
    p_.setPen(QPen(kBlockEdge, 1, Qt::DashLine));
    p_.setBrush(fill);
    // Insetting by half a pixel puts the 1-pixel dashed edge on pixel centres, so it stays sharp.
    p_.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p_.restore();
    // The frame is recorded even when it has no title; the tab is drawn only for a titled block.
    layout_.frames.push_back({r, title});
    if (title.isEmpty()) return;
    const QFont f = japaneseFont(12, true);
    // The tab is the title's advance plus 10 pixels wide and 17 high.
    const qreal w = QFontMetricsF(f).horizontalAdvance(title) + 10;
    // The tab hangs inside the frame from its top edge.
    const QRectF tab(r.left() + 8, r.top() + 1, w, 17);
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(QColor(0, 72, 0));
    p_.drawRoundedRect(tab, 3, 3);
    p_.restore();
    drawAnchoredText(p_, tab.center(), title, Qt::AlignCenter, f, kText);
    layout_.labels.push_back({tab, title});
}

void Sheet::part(const QString& what, const QRectF& r, QSizeF natural,
                 const std::function<void(QPainter&)>& draw) {
    p_.save();
    p_.translate(r.topLeft());
    // The draw callback paints at its natural size and is scaled to fill r, so `natural` must have
    // a non-zero width and height.
    p_.scale(r.width() / natural.width(), r.height() / natural.height());
    draw(p_);
    p_.restore();
    body(what, r);
}

void Sheet::body(const QString& what, const QRectF& r) {
    layout_.parts.push_back({r, what});
}

// The body is a rounded rectangle with a marker dot 8 pixels in from its top-left corner. It is
// registered as "chip " plus the name. The name is drawn 16 px bold, and the optional sub sits 16
// pixels below it.
Chip::Chip(Sheet& sheet, const QRectF& body, const QString& name, const QString& sub,
           QPointF nameCentre)
    : sheet_(sheet), body_(body) {
    QPainter& p = sheet.p();
    p.save();
    p.setPen(QPen(QColor(90, 90, 96), 1));
    p.setBrush(art::kChipBody);
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(74, 74, 80));
    p.drawEllipse(body.topLeft() + QPointF(8, 8), 3, 3);
    p.restore();
    sheet.body(QStringLiteral("chip ") + name, body);
    const QPointF c = nameCentre.isNull() ? body.center() : nameCentre;
    sheet.signal(c, name, Qt::AlignCenter, 16, kText, true);
    if (!sub.isEmpty()) sheet.japanese(c + QPointF(0, 16), sub, Qt::AlignCenter, 10, kPinName);
}

// The lead runs kLead (8) pixels outward from the body edge, and the pin name sits 4 pixels (3 at
// top and bottom) inside the body. The returned outer end is where a connecting wire starts.
QPointF Chip::pin(Side side, qreal pos, const QString& name) {
    QPointF inner, outer;
    Qt::Alignment align;
    QPointF text;
    switch (side) {
    case Side::Left:
        inner = {body_.left(), pos};
        outer = inner - QPointF(kLead, 0);
        text = inner + QPointF(4, 0);
        align = Qt::AlignLeft | Qt::AlignVCenter;
        break;
    case Side::Right:
        inner = {body_.right(), pos};
        outer = inner + QPointF(kLead, 0);
        text = inner - QPointF(4, 0);
        align = Qt::AlignRight | Qt::AlignVCenter;
        break;
    case Side::Top:
        inner = {pos, body_.top()};
        outer = inner - QPointF(0, kLead);
        text = inner + QPointF(0, 3);
        align = Qt::AlignHCenter | Qt::AlignTop;
        break;
    case Side::Bottom:
        inner = {pos, body_.bottom()};
        outer = inner + QPointF(0, kLead);
        text = inner - QPointF(0, 3);
        align = Qt::AlignHCenter | Qt::AlignBottom;
        break;
    }
    sheet_.wire({inner, outer}, art::kLead, 2.2);
    sheet_.signal(text, name, align, 9, kPinName);
    return outer;
}

} // namespace sertavo::picgen
