/*
 * Lays out and draws a tab strip of several rows by hand, using the style's tab and frame drawing.
 * relayout measures each caption as a styled tab and breaks the tabs greedily into rows. placeRows
 * turns those rows into rectangles, with the selected tab's row at the bottom, and paintEvent
 * draws the page frame and then the tabs. Caption, font, style and size changes run relayout; a
 * new selection only runs placeRows, because it moves rows without changing which tabs they hold.
 * Clicks and keys go through setCurrentIndex, the only code that emits currentChanged.
 */
#include "guide/ui/hint_tabs.h"

#include "core/ui/fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

namespace sertavo {

namespace {

constexpr int kMinTabWidth = 40;

} // namespace

HintTabs::HintTabs(QWidget* parent) : QWidget(parent) {
    setFont(layoutFont(kFontPGothic, 9));
    setFocusPolicy(Qt::StrongFocus);
    reset();
}

void HintTabs::reset() {
    // No currentChanged is emitted here, even when another tab was selected.
    captions_ = {QStringLiteral("Tab 0")};
    current_ = 0;
    relayout();
}

void HintTabs::setCaptions(const QStringList& captions) {
    // An empty list becomes one empty caption, so count() is at least 1. current_ is clamped
    // without a signal: selected 5 with 3 captions becomes 2.
    captions_ = captions.isEmpty() ? QStringList{QString()} : captions;
    current_ = std::min(current_, count() - 1);
    relayout();
}

void HintTabs::setCaption(int index, const QString& caption) {
    if (index < 0 || index >= count()) return;
    captions_[index] = caption;
    relayout();
}

void HintTabs::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == current_) return;
    current_ = index;
    // A new selection only rotates the rows, so the breaking into rows is kept.
    placeRows();
    emit currentChanged(index);
}

QRect HintTabs::tabRect(int index) const {
    // An index out of range gives an empty rectangle.
    return rects_.value(index);
}

int HintTabs::rowHeight() const {
    return fontMetrics().height() + 8;
}

int HintTabs::captionsHeight() const {
    return rows_ * rowHeight();
}

void HintTabs::relayout() {
    // Guards against a zero width before the widget is first sized.
    const int available = std::max(1, width());
    const QFontMetrics fm = fontMetrics();
    const int hspace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
    // Greedy rows in tab order.
    QList<QList<int>> rows{QList<int>()};
    QList<int> widths;
    int used = 0;
    for (const QString& c : captions_) {
        QStyleOptionTab opt;
        opt.initFrom(this);
        opt.text = c;
        opt.shape = QTabBar::RoundedNorth;
        const QSize content(fm.size(Qt::TextShowMnemonic, c).width() + hspace, fm.height());
        const int natural =
            style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, content, this).width();
        // Example with 300 px available: a natural width of 20 becomes 40, and one of 350 becomes
        // 300. That way a single tab never exceeds the width.
        const int w = std::min(available, std::max(kMinTabWidth, natural));
        // A new row starts only after the current row has a tab, so every row holds at least one.
        // Widths 80, 80, 80 in 200 px give rows [0,1] and [2].
        if (!rows.back().isEmpty() && used + w > available) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.back().append(static_cast<int>(widths.size()));
        widths.append(w);
        used += w;
    }
    rows_ = static_cast<int>(rows.size());
    rows.swap(rowTabs_);
    widths_ = widths;
    placeRows();
}

int HintTabs::rowOf(int index) const {
    for (int r = 0; r < rows_; ++r)
        if (rowTabs_[r].contains(index)) return r;
    // Falls back to row 0 for an index in no row.
    return 0;
}

void HintTabs::placeRows() {
    const int available = std::max(1, width());
    const int h = rowHeight();
    rects_.clear();
    rects_.resize(widths_.size());
    // As on the system's own tab controls: the row of the selected tab lies next to the
    // page and the rows turn round with it, so the first row is at the bottom until a
    // tab of another row is selected.
    const int selectedRow = rowOf(current_);
    for (int r = 0; r < rows_; ++r) {
        // With 3 rows and row 1 selected, row 1 lies at the bottom (y = 2h), row 2 in the middle
        // (y = h) and row 0 at the top (y = 0).
        const int fromBottom = (r - selectedRow + rows_) % rows_;
        const int y = (rows_ - 1 - fromBottom) * h;
        const QList<int>& row = rowTabs_[r];
        int natural = 0;
        for (int i : row)
            natural += widths_[i];
        // With more than one row every row spans the whole width.
        const int extra = rows_ > 1 ? available - natural : 0;
        const int n = static_cast<int>(row.size());
        int x = 0;
        for (int k = 0; k < n; ++k) {
            // The spare width is spread evenly, with the remainder going one pixel each to the
            // first tabs. For example, 71 spare over 2 tabs gives 36 and 35, so the row ends
            // exactly at the right edge.
            const int w = widths_[row[k]] + extra / n + (k < extra % n ? 1 : 0);
            rects_[row[k]] = QRect(x, y, w, h);
            x += w;
        }
    }
    update();
}

void HintTabs::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Both change the caption sizes and the row height, so the rows are rebuilt.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) relayout();
}

void HintTabs::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
}

void HintTabs::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    for (int i = 0; i < count(); ++i)
        if (rects_[i].contains(e->position().toPoint())) {
            setCurrentIndex(i);
            return;
        }
}

void HintTabs::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left:
        // Stepping past either end is ignored by setCurrentIndex, so the arrows do not wrap.
        setCurrentIndex(current_ - 1);
        break;
    case Qt::Key_Right:
        setCurrentIndex(current_ + 1);
        break;
    case Qt::Key_Home:
        setCurrentIndex(0);
        break;
    case Qt::Key_End:
        setCurrentIndex(count() - 1);
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

void HintTabs::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    const int top = captionsHeight();

    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame begins one pixel above the last caption row, so the selected tab overlaps its top
    // line.
    frame.rect = QRect(0, top - 1, width(), height() - top + 1);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = QSize(width(), top);
    frame.selectedTabRect = rects_.value(current_);
    p.drawPrimitive(QStyle::PE_FrameTabWidget, frame);

    auto drawTab = [&](int i) {
        QStyleOptionTab tab;
        tab.initFrom(this);
        // Focus is cleared on every tab and set back only on the selected one while the widget has
        // focus.
        tab.state &= ~QStyle::State_HasFocus;
        tab.rect = rects_[i];
        tab.text = captions_[i];
        tab.shape = QTabBar::RoundedNorth;
        // Above a page frame, as on a tab widget: the selected tab joins the page.
        tab.features |= QStyleOptionTab::HasFrame;
        tab.tabIndex = i;
        // The position comes from the rectangle edges. The leftmost tab counts as Beginning and
        // one reaching the right edge as End, so the last tab of a short single row is drawn as
        // Middle.
        tab.position = count() == 1                       ? QStyleOptionTab::OnlyOneTab
                       : rects_[i].left() == 0            ? QStyleOptionTab::Beginning
                       : rects_[i].right() >= width() - 1 ? QStyleOptionTab::End
                                                          : QStyleOptionTab::Middle;
        if (i == current_) {
            tab.state |= QStyle::State_Selected;
            if (hasFocus()) tab.state |= QStyle::State_HasFocus;
        }
        p.drawControl(QStyle::CE_TabBarTab, tab);
    };
    // The selected tab last, so that it lies over its neighbours.
    for (int i = 0; i < count(); ++i)
        if (i != current_) drawTab(i);
    drawTab(current_);
}

} // namespace sertavo
