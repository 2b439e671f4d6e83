#pragma once
// picNav: one text row of the tour window. Text is printed piece by piece, each piece
// in its colour and right after the one before, on a single line that is cut at the
// right edge. What was printed stays until the row is cleared, so it is there when
// the window is shown or uncovered. The row takes no clicks and no focus.

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace sertavo {

class NaviRow final : public QWidget {
    Q_OBJECT
public:
    explicit NaviRow(QWidget* parent = nullptr);

    struct Piece {
        QString text;
        QColor colour;
        bool operator==(const Piece&) const = default;
    };

    // Empties the row: printing starts again at its left edge, in black.
    void clear();
    // The colour of the text printed next.
    void setTextColour(const QColor& c) { colour_ = c; }
    // Prints text in the current colour right after what the row holds.
    void print(const QString& text);

    const QList<Piece>& pieces() const { return pieces_; }
    // The row's whole text, without colours.
    QString text() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QList<Piece> pieces_;
    QColor colour_ = Qt::black;
};

} // namespace sertavo
