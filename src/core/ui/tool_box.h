#pragma once
// The main window's tool bar: a dark strip that paints its labels and, over them, the
// tick mark. The mark moves every tick; a widget moved that often repaints, and lays out
// again, the text of every label beneath it. Painted here it costs two small rectangles
// of one widget and no text at all. The labels stay widgets of their own for the mouse,
// their cursors and what they show (text, colours, frame, font); they paint nothing
// themselves but are copied once into a picture that the tool bar paints, and copied
// again whenever their look changes.

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

namespace sertavo {

// The tick mark as the tool bar paints it: a filled rectangle lying over the labels.
// Being no widget, it takes no mouse input: clicks reach the labels beneath it.
class TickShape {
public:
    QRect geometry() const { return rect_; }
    int x() const { return rect_.x(); }
    int width() const { return rect_.width(); }
    QColor fillColor() const { return fill_; }

private:
    friend class ToolBox;
    QRect rect_;
    QColor fill_;
};

class ToolBox final : public QWidget {
public:
    explicit ToolBox(QWidget* parent = nullptr);

    // Takes over the painting of a label lying on the tool bar.
    void paintLabel(QLabel* label);

    const TickShape& tick() const { return tick_; }
    void setTickColor(const QColor& c);
    // Moves or resizes the mark; only the rectangles it leaves and covers are redrawn.
    void setTickGeometry(const QRect& r);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Face {
        QLabel* label;
        QPixmap picture; // null until painted, and again once the label's look changed
        QString text;    // the text the picture shows
    };
    Face* faceOf(const QObject* label);
    void renew(Face& f);
    const QPixmap& pictureOf(Face& f, qreal dpr);

    std::vector<Face> faces_;
    TickShape tick_;
    bool copying_ = false;
};

} // namespace sertavo
