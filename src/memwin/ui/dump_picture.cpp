/*
 * Paints one dump area, hexadecimal or ASCII, as a widget: a cached background picture with
 * titles, labels, header arrows and grey separators, over which each cell's glyph from the shared
 * DumpGlyphs is copied. The background is dropped when column positions, header or size change and
 * is redrawn at the next paint. Cell k counts row by row, 16 to a row. Mouse moves report the
 * pointed cell and switch the cursor; a left double-click on a cell emits its index.
 */
#include "memwin/ui/dump_picture.h"

#include "core/twips.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace sertavo {

namespace {

const QColor kLineGrey(128, 128, 128);
constexpr int kArrowWidthPx = 2;

void drawLabel(QPainter& p, int leftTwips, int topTwips, int widthTwips, const QString& text,
               Qt::Alignment align = Qt::AlignLeft) {
    // TextDontClip lets a caption wider than its box still show in full.
    p.drawText(QRect(twipsToPx(leftTwips), twipsToPx(topTwips), twipsToPx(widthTwips),
                     twipsToPx(kDumpLabelHeight)),
               align | Qt::AlignTop | Qt::TextDontClip, text);
}

} // namespace

// Row pitch and cell sizes are converted from twips to pixels once here; only the column positions
// can change later.
DumpPicture::DumpPicture(Kind kind, const DumpCells& cells, std::shared_ptr<DumpGlyphs> glyphs,
                         const QColor& background, const QCursor& cellCursor, QWidget* parent)
    : QWidget(parent), kind_(kind), cells_(cells), glyphs_(std::move(glyphs)), colour_(background),
      cellCursor_(cellCursor), header_(dumpHeader(0, 1)),
      firstRowPx_(twipsToPx(firstRowTopTwips())), rowPitchPx_(twipsToPx(kDumpRowPitch)),
      cellWidthPx_(twipsToPx(cellWidthTwips())), cellHeightPx_(twipsToPx(kDumpLabelHeight)) {
    // Everything is painted, opaque: nothing beneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking sends moves without a pressed button to mouseMoveEvent too, which keeps the cursor
    // and the pointed cell current.
    setMouseTracking(true);
    // Starts from layout 1's columns, converted to pixels by setColumnLefts.
    setColumnLefts(dumpLayout(1).columnLeft);
}

void DumpPicture::setColumnLefts(const std::array<int, 16>& lefts) {
    // Equal positions return early, so repeated calls neither redraw the background nor repaint.
    if (lefts == columnLefts_) return;
    columnLefts_ = lefts;
    // The ASCII area places its columns by dumpAsciiLeft and ignores the given lefts, though it
    // still redraws when they change.
    for (int c = 0; c < 16; ++c)
        columnPx_[c] = twipsToPx(kind_ == Kind::Hex ? lefts[c] : dumpAsciiLeft(c));
    background_ = {};
    update();
}

void DumpPicture::setHeader(const DumpHeader& header) {
    if (header == header_) return;
    header_ = header;
    background_ = {};
    update();
}

int DumpPicture::firstRowTopTwips() const {
    return kind_ == Kind::Hex ? kDumpFirstRowTop : kDumpAreas[cells_.area()].asciiFirstTop;
}

int DumpPicture::cellWidthTwips() const {
    return kind_ == Kind::Hex ? kDumpHexCellWidth : kDumpAsciiCellWidth;
}

int DumpPicture::cellLeftTwips(int k) const {
    const int c = k % 16;
    return kind_ == Kind::Hex ? columnLefts_[c] : dumpAsciiLeft(c);
}

int DumpPicture::cellTopTwips(int k) const {
    return firstRowTopTwips() + kDumpRowPitch * (k / 16);
}

QRect DumpPicture::cellRect(int k) const {
    // Example: k 35 is row 2, column 3, at columnPx_[3] and firstRowPx_ + 2 * rowPitchPx_.
    return {columnPx_[k % 16], firstRowPx_ + rowPitchPx_ * (k / 16), cellWidthPx_, cellHeightPx_};
}

int DumpPicture::cellAt(QPoint p) const {
    // Above the first row no cell is hit, so the division below only sees non-negative values.
    if (p.y() < firstRowPx_) return -1;
    const int row = (p.y() - firstRowPx_) / rowPitchPx_;
    if (row >= rows()) return -1;
    for (int c = 0; c < 16; ++c) {
        const int k = 16 * row + c;
        if (cellRect(k).contains(p)) return k;
    }
    return -1;
}

void DumpPicture::updateCells(std::span<const uint16_t> cells) {
    // One rectangle for each run of neighbouring rows, across their changed cells: few
    // rectangles to paint and to hand to the window system, whether a few cells changed
    // or all of them.
    int lastRow = -2;
    QRect run;
    for (uint16_t k : cells) {
        const int row = k / 16;
        // A gap of a row or more flushes the run: cells 3, 20 and 70 (rows 0, 1, 4) give one
        // rectangle over rows 0 to 1 and one over row 4. A lower row than the last is merged into
        // the current run.
        if (row > lastRow + 1 && !run.isNull()) {
            update(run);
            run = {};
        }
        run |= cellRect(k);
        lastRow = row;
    }
    if (!run.isNull()) update(run);
}

void DumpPicture::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A new size needs a new background, drawn at the next paint.
    background_ = {};
}

void DumpPicture::drawBackground() {
    const qreal dpr = devicePixelRatioF();
    background_ = QPixmap(size() * dpr);
    background_.setDevicePixelRatio(dpr);
    background_.fill(colour_);
    QPainter p(&background_);
    p.setFont(glyphs_->font());
    p.setPen(Qt::black);
    const DumpAreaInfo& area = kDumpAreas[cells_.area()];
    const int lineEnd = kind_ == Kind::Hex ? kDumpSeparatorEndX1 : kDumpSeparatorEndX2;
    if (kind_ == Kind::Hex) {
        drawLabel(p, kDumpTitleLeft, kDumpHeaderTop, kDumpRowLabelWidth,
                  QString::fromLatin1(kDumpTitleCaption.data(), kDumpTitleCaption.size()));
        for (int r = 0; r < rows(); ++r)
            drawLabel(p, kDumpRowLabelLeft, dumpRowTop(r), kDumpRowLabelWidth,
                      QString::fromStdString(dumpRowLabel(cells_.area(), r)));
        for (int c = 0; c < 16; ++c)
            drawLabel(p, columnLefts_[c], kDumpHeaderTop, kDumpHexCellWidth,
                      QString::fromStdString(header_.columnCaptions[c]));
        p.save();
        p.setPen(QPen(Qt::black, kArrowWidthPx, Qt::SolidLine, Qt::FlatCap));
        // Seven arrow heights, each with a low and a high line.
        for (int i = 0; i < 7; ++i) {
            const qreal y = twipsToPx(dumpArrowY(i));
            for (const ArrowLine& l : {header_.linLow[i], header_.linHigh[i]})
                p.drawLine(QPointF(twipsToPx(l.x1), y), QPointF(twipsToPx(l.x2), y));
        }
        p.restore();
    } else {
        const int titleLeft = (kDumpSeparatorEndX2 - kDumpAsciiTitleWidth) / 2;
        drawLabel(p, titleLeft, kDumpAsciiTitleTop, kDumpAsciiTitleWidth,
                  QString::fromLatin1(kDumpAsciiTitle.data(), kDumpAsciiTitle.size()),
                  Qt::AlignHCenter);
        for (int j = 16; j < 32; ++j) {
            const DumpHeaderLabel l = dumpAsciiHeaderLabel(j);
            drawLabel(p, l.left, area.asciiHeaderTop, l.width,
                      QString::fromLatin1(l.caption.data(), l.caption.size()));
        }
    }
    p.setPen(QPen(kLineGrey, 1));
    for (int y : area.separatorY)
        p.drawLine(0, twipsToPx(y), twipsToPx(lineEnd), twipsToPx(y));
}

void DumpPicture::paintCells(QPainter& p, const QRect& r) {
    const qreal dpr = devicePixelRatioF();
    // Only rows the rectangle touches are visited, kept within 0..rows() - 1.
    const int first = std::max(0, (r.top() - firstRowPx_) / rowPitchPx_);
    const int last = std::min(rows() - 1, (r.bottom() - firstRowPx_) / rowPitchPx_);
    for (int row = first; row <= last; ++row)
        for (int c = 0; c < 16; ++c) {
            const int k = 16 * row + c;
            const QRect cell = cellRect(k);
            // Cells of a visited row may lie beside the rectangle and are skipped.
            if (!cell.intersects(r)) continue;
            const QPixmap& glyph =
                kind_ == Kind::Hex ? glyphs_->hex(cells_.value(k), cells_.hexRed(k), dpr)
                                   : glyphs_->ascii(cells_.asciiChar(k), cells_.asciiRed(k), dpr);
            p.drawPixmap(cell.topLeft(), glyph);
        }
}

void DumpPicture::paintEvent(QPaintEvent* e) {
    const qreal dpr = devicePixelRatioF();
    // A background that was dropped, or was drawn for another pixel ratio, is drawn anew before
    // use.
    if (background_.isNull() || background_.devicePixelRatio() != dpr) drawBackground();
    QPainter p(this);
    for (const QRect& r : e->region()) {
        // The source rectangle is in the picture's device pixels, hence scaled by dpr.
        p.drawPixmap(r, background_,
                     QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
        paintCells(p, r);
    }
}

void DumpPicture::mouseMoveEvent(QMouseEvent* e) {
    const int k = cellAt(e->position().toPoint());
    // The double-click cursor marks the cells, and only them.
    if ((k >= 0) != cursorOnCell_) {
        cursorOnCell_ = k >= 0;
        if (cursorOnCell_)
            setCursor(cellCursor_);
        else
            unsetCursor();
    }
    // -1 is emitted when no cell is under the pointer.
    emit pointed(k);
}

void DumpPicture::mousePressEvent(QMouseEvent* e) {
    e->accept();
}

void DumpPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    // Every double-click is accepted, but only the left button opens an edit.
    if (e->button() != Qt::LeftButton) return;
    const int k = cellAt(e->position().toPoint());
    if (k >= 0) emit cellDoubleClicked(k);
}

} // namespace sertavo
