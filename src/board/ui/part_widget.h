#pragma once
// One part of the board window on the screen: a picture box that shows the part's
// picture from the parts model (or its design picture), a board, a shadow or a frame.
// It draws only itself and hands mouse events to the window.

#include "assets/board_images.h"
#include "assets/design_art.h"
#include "board/board_parts.h"
#include "board/part_kinds.h"

#include <QColor>
#include <QCursor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <optional>

namespace sertavo {

// The two custom cursors, made once for the window and shared by its parts: making a
// cursor from its picture costs far more than handing the same one out again.
struct PartCursors {
    QCursor click;
    QCursor dblClick;

    // Gives `w` the cursor `c`; the arrow is no cursor of the widget's own.
    void showOn(QWidget* w, Cursor c) const;
};

// Where a part's mouse events go, and where a part the mouse rests on asks for its hover
// text: board No5's pins change theirs with their role, so it is looked up then.
class PartMouseSink {
public:
    virtual ~PartMouseSink() = default;
    virtual void partMouse(PartId id, MouseAct act) = 0;
    virtual QString partToolTip(const Part& part) = 0;
};

class PartWidget : public QWidget {
public:
    enum class Look : uint8_t { Picture, Board, Shadow, Frame };

    // part may be null for a picture that is no part of the model. The pictures of the
    // image lists come from `images`.
    PartWidget(QWidget* parent, const Part* part, Look look, BoardImageSet& images);

    void setMouseSink(PartMouseSink* sink) { sink_ = sink; }

    // The picture shown while the part shows its design picture.
    void setDesignArt(DesignArt art);
    // Filled with this colour under the picture, so that the part repaints without its
    // board; without one the board shows through.
    void setBackground(QColor c);
    void setFrameCaption(const QString& caption) { caption_ = caption; }
    // Text printed on the picture (the connector names); empty prints nothing.
    void setPrintedText(const QString& text);

    // Applies the model's cursor when it changed.
    void applyCursor(Cursor c, const PartCursors& shapes);

    const Part* part() const { return part_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void send(MouseAct act);
    const QPixmap& designPicture();

    const Part* part_;
    Look look_;
    BoardImageSet& images_;
    std::optional<DesignArt> art_;
    // The design picture, drawn for the widget's size and kept.
    QPixmap designPicture_;
    std::optional<QColor> background_;
    QString caption_;
    QString printed_;
    Cursor cursor_ = Cursor::Arrow;
    bool afterDblClick_ = false;
    PartMouseSink* sink_ = nullptr;
};

} // namespace sertavo
