#pragma once
// tabHint: the hint window's tab control. Every caption stays in sight: the tabs wrap
// into as many rows as their captions need, and when there is more than one row each
// row is stretched across the whole width. The row of the selected tab lies next to the
// page frame below the captions. A click on a tab or an arrow key selects a tab.

#include <QStringList>
#include <QWidget>

namespace sertavo {

class HintTabs final : public QWidget {
    Q_OBJECT
public:
    explicit HintTabs(QWidget* parent = nullptr);

    // Back to the design state: a single tab captioned "Tab 0", selected.
    void reset();
    // Makes one tab per caption, in order (with no captions, one tab captioned ""),
    // laid out once however many there are.
    void setCaptions(const QStringList& captions);
    int count() const { return static_cast<int>(captions_.size()); }
    QString caption(int index) const { return captions_.value(index); }
    void setCaption(int index, const QString& caption);

    int currentIndex() const { return current_; }
    // Selects tab index and reports the change; an index out of range or the tab
    // already selected changes nothing.
    void setCurrentIndex(int index);

    // Where tab index lies, and the height of the rows of captions.
    QRect tabRect(int index) const;
    int captionsHeight() const;

signals:
    void currentChanged(int index);

protected:
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Breaks the tabs into rows, then places them.
    void relayout();
    void placeRows();
    int rowOf(int index) const;
    int rowHeight() const;

    QStringList captions_;
    QList<int> widths_;         // natural width of each tab
    QList<QList<int>> rowTabs_; // the tabs of each row, in tab order
    QList<QRect> rects_;
    int rows_ = 1;
    int current_ = 0;
};

} // namespace sertavo
