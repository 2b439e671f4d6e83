#pragma once
// One picture box of a memory window: Picture1, the hexadecimal part with its row labels,
// column header and arrows, or Picture2, the ASCII part with its fixed header. It is one
// painted widget: the cells are the window's DumpCells, drawn from shared glyphs, and a
// change repaints only the rows' stretches that hold the changed cells. Everything else
// on it is drawn once into a background picture.

#include "memwin/dump_cells.h"
#include "memwin/dump_layout.h"
#include "memwin/ui/dump_glyphs.h"

#include <QColor>
#include <QCursor>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>
#include <span>

namespace sertavo {

class DumpPicture final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Hex, Ascii };

    DumpPicture(Kind kind, const DumpCells& cells, std::shared_ptr<DumpGlyphs> glyphs,
                const QColor& background, const QCursor& cellCursor, QWidget* parent);

    Kind kind() const { return kind_; }

    // Picture1: the Left of each column's cells and header label (twips), and the header.
    void setColumnLefts(const std::array<int, 16>& lefts);
    void setHeader(const DumpHeader& header);
    const DumpHeader& header() const { return header_; }

    // Repaints the given cells (ascending, as DumpCells reports them).
    void updateCells(std::span<const uint16_t> cells);

    // The cell under a point of the picture, -1 outside every cell.
    int cellAt(QPoint p) const;
    // Where cell k lies in the picture (pixels).
    QRect cellRect(int k) const;
    // Cell k's Left and Top in the picture (twips).
    int cellLeftTwips(int k) const;
    int cellTopTwips(int k) const;

signals:
    // The mouse moved over cell k (-1: over the picture outside the cells).
    void pointed(int k);
    void cellDoubleClicked(int k);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void drawBackground();
    void paintCells(QPainter& p, const QRect& r);
    int rows() const { return cells_.size() / 16; }
    int firstRowTopTwips() const;
    int cellWidthTwips() const;

    const Kind kind_;
    const DumpCells& cells_;
    const std::shared_ptr<DumpGlyphs> glyphs_;
    const QColor colour_;
    const QCursor cellCursor_;
    DumpHeader header_;
    // Where the cells lie, in pixels.
    const int firstRowPx_;
    const int rowPitchPx_;
    const int cellWidthPx_;
    const int cellHeightPx_;
    std::array<int, 16> columnPx_{};
    std::array<int, 16> columnLefts_{}; // twips
    QPixmap background_;
    bool cursorOnCell_ = false;
};

} // namespace sertavo
