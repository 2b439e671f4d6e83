#pragma once
// The drawing kit of the circuit diagrams: a sheet in the boards' green, white wires and
// signal names, line pairs in the cable's blue, buses with their width, chips with named
// pins, framed blocks, and the board's own part pictures placed on the sheet.
//
// A sheet keeps the layout of what it drew: every text where its ink lies, every part
// picture and chip body, every frame. A diagram whose labels collide with each other or
// with a part, run off the picture or out of their frame stops the build, so that no
// learner ever sees a cut or overprinted label.

#include "assets/art_canvas.h"
#include "assets/art_layout.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace sertavo::picgen {

inline const QColor kBoard{0, 128, 0};
inline const QColor kBlockFill{0, 108, 0};
inline const QColor kBlockEdge{150, 214, 150};
inline const QColor kWire{240, 240, 232};
inline const QColor kBus{255, 214, 80};
inline const QColor kLine{150, 210, 255}; // the line cable's blue
inline const QColor kText{255, 255, 255};
inline const QColor kNote{255, 246, 160}; // Japanese explanations
inline const QColor kPinName{220, 220, 220};

enum class Side { Left, Right, Top, Bottom };

// The layout a sheet keeps and its check, shared with the pictures the program draws.
using art::drawAnchoredText;
using art::Laid;
using art::layoutFaults;
using art::overlayFaults;
using art::SheetLayout;

// A finished picture with its layout.
struct Drawing {
    QImage image;
    SheetLayout layout;
};

// Fonts: signal names in a sans font, Japanese texts in the program's own Japanese font.
QFont signalFont(int pixelSize, bool bold = false);
using art::japaneseFont;

class Sheet {
public:
    explicit Sheet(QSize size);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    QPainter& p() { return p_; }
    QSize size() const { return image_.size(); }
    const SheetLayout& layout() const { return layout_; }
    // Ends painting; the picture as 24-bit colour, as a BMP file holds it.
    Drawing finish();

    // --- texts
    void signal(QPointF at, const QString& text, Qt::Alignment align, int px = 10,
                const QColor& colour = kText, bool bold = false);
    void japanese(QPointF at, const QString& text, Qt::Alignment align, int px = 11,
                  const QColor& colour = kNote, bool bold = false);
    // A small signal name on a wire, cut out of it.
    void tag(QPointF centre, const QString& text, const QColor& ground = kBlockFill);
    // A title in a bar along the top of the sheet, from `left` to the right edge.
    void title(const QString& text, const QString& sub, qreal left = 0);

    // --- wires
    void wire(const QList<QPointF>& path, const QColor& colour = kWire, qreal width = 1.4);
    void junction(QPointF at, const QColor& colour = kWire);
    // A bus: a thick line with a slash and its width near the middle of the first segment.
    void bus(const QList<QPointF>& path, int lines, const QColor& colour = kBus);
    // An arrow head at `tip` pointing towards `towards`.
    void arrow(QPointF tip, Side towards, const QColor& colour = kWire);
    // A line pair of the network, drawn as one line in the cable's colour.
    void pair(const QList<QPointF>& path, const QColor& colour = kLine);
    // A wire or pair that crosses others without joining them: a gap in the board's
    // colour runs along it first.
    void crossing(const QList<QPointF>& path, const QColor& colour, qreal width,
                  const QColor& ground = kBlockFill);
    // Ground and supply symbols ("L" and "H" levels of a tied input).
    void ground(QPointF at);
    void supply(QPointF at);

    // --- blocks
    // A framed block with its title on the top edge.
    void block(const QRectF& r, const QString& title, const QColor& fill = kBlockFill);
    // A part picture of the board art, drawn into r (painted at its own size, scaled).
    void part(const QString& what, const QRectF& r, QSizeF natural,
              const std::function<void(QPainter&)>& draw);
    // A body painted with p() directly, that labels must keep off as off a part.
    void body(const QString& what, const QRectF& r);

private:
    QRectF text(QPointF at, const QString& text, Qt::Alignment align, const QFont& font,
                const QColor& colour);

    QImage image_;
    QPainter p_;
    SheetLayout layout_;
};

// A chip: a black body with its name, and pins drawn as short leads with their names
// inside the body.
class Chip {
public:
    // The name goes at nameCentre, the body's centre when it is null.
    Chip(Sheet& sheet, const QRectF& body, const QString& name, const QString& sub = {},
         QPointF nameCentre = {});

    // A pin on a side at `pos` (y for left and right, x for top and bottom, in sheet
    // coordinates); returns the outer end of its lead, where a wire starts.
    QPointF pin(Side side, qreal pos, const QString& name);
    const QRectF& body() const { return body_; }

    static constexpr qreal kLead = 8;

private:
    Sheet& sheet_;
    QRectF body_;
};

} // namespace sertavo::picgen
