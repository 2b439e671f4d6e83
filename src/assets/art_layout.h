#pragma once
// What a picture with texts drew, and where: every text by the ink it covers, every part
// or stroke that texts must keep off, every frame. A picture that keeps its layout can
// be checked for labels that a learner could not read: two labels that touch, a label
// partly on a part or a drawn line, a label or part partly in a frame, anything off the
// picture. The circuit diagrams and the strobe-timing commentary pictures are checked
// this way.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace sertavo::art {

// A label is a text or a text with its own ground (a tag, a frame's title tab); a part
// is a picture or a body drawn as one, or a drawn stroke that texts keep clear of.
struct Laid {
    QRectF box;
    QString what;
};
struct SheetLayout {
    QSize size;
    std::vector<Laid> labels;
    std::vector<Laid> parts;
    std::vector<Laid> frames;
};

// What is wrong with a layout, one line per fault naming what collides: two labels that
// overlap or touch, a label partly on a part or within two pixels of it (a label wholly
// inside a part, as a pin name inside its chip or a value inside its data band, belongs
// to it), a label or part partly in a frame, anything that runs off the picture.
QStringList layoutFaults(const SheetLayout& layout);
// A picture laid at `at` over another must lie inside one of its frames, the one whose
// contents it replaces.
QStringList overlayFaults(const SheetLayout& under, const SheetLayout& overlay, QPointF at);

// Where a text's baseline starts when the point `at` is where the alignment puts the
// text's edge or middle (AlignLeft: its left end, AlignHCenter: its middle; likewise
// vertically, AlignVCenter by the font's line height).
QPointF anchoredBaseline(QPointF at, const QString& text, Qt::Alignment align, const QFont& font);
// The glyphs' outlines from that baseline, not the font's line box: two lines of text may
// stand as close as their ink allows.
QRectF inkOf(QPointF baseline, const QString& text, const QFont& font);
// Draws the text anchored at `at`; returns the rectangle its ink covers, in the
// painter's device coordinates.
QRectF drawAnchoredText(QPainter& p, QPointF at, const QString& text, Qt::Alignment align,
                        const QFont& font, const QColor& colour);

} // namespace sertavo::art
