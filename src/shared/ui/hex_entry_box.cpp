#include "shared/ui/hex_entry_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <utility>

namespace sertavo {

namespace {

// The characters a key may type; everything else, control characters included, is
// discarded.
const QString kHexKeys = QStringLiteral("012345676890abcdefABCDEF");

bool isHexKey(QChar c) {
    return kHexKeys.contains(c);
}

// Refuses every user's edit the box would not make itself. Edits that slip past the
// handlers below (an input method's composition, an accessibility tool, a key binding
// of another platform) are undone by the line edit before anyone sees them.
class EditGuard final : public QValidator {
public:
    EditGuard(std::function<bool(const QString&)> allows, QObject* parent)
        : QValidator(parent), allows_(std::move(allows)) {}

    State validate(QString& input, int&) const override {
        return allows_(input) ? Acceptable : Invalid;
    }

private:
    std::function<bool(const QString&)> allows_;
};

} // namespace

HexEntryBox::HexEntryBox(const HexEntryOptions& options, QWidget* parent)
    : QLineEdit(parent), options_(options) {
    setValidator(new EditGuard([this](const QString& t) { return keepsForm(t); }, this));
    // No menu of cut, delete and undo, and nothing dropped in.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    if (options_.inputMethodOff) setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, &HexEntryBox::onTextChanged);
}

void HexEntryBox::setText(const QString& text) {
    ownerSetting_ = true;
    QLineEdit::setText(text);
    ownerSetting_ = false;
    // The caret goes before the first character, as when a text box's text is
    // assigned, so the next entry is typed over the whole text; the same text again
    // raises no change and still starts afresh.
    selectAt(0);
}

void HexEntryBox::setMaxLength(int length) {
    ownerSetting_ = true;
    QLineEdit::setMaxLength(length);
    ownerSetting_ = false;
}

int HexEntryBox::selStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

QVariant HexEntryBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The line edit answers this itself, whatever its input-method attribute says.
    if (query == Qt::ImEnabled && options_.inputMethodOff) return false;
    return QLineEdit::inputMethodQuery(query);
}

void HexEntryBox::onTextChanged() {
    shownText_ = text();
    selectAt(selStart());
}

void HexEntryBox::selectAt(int s) {
    if (s > maxLength() - 1) s = maxLength() - 1;
    s = std::clamp(s, 0, static_cast<int>(text().size()));
    setSelection(s, 1);
}

void HexEntryBox::moveSelection(int step) {
    int s = selStart();
    if (step > 0 && s < maxLength() - 1) ++s;
    if (step < 0 && s >= 1) --s;
    s = std::clamp(s, 0, static_cast<int>(text().size()));
    setSelection(s, 1);
}

void HexEntryBox::typeText(const QString& chars) {
    for (QChar c : chars) {
        if (!isHexKey(c)) continue;
        if (options_.upperCase) c = c.toUpper();
        // With only a caret the full box takes nothing in; over several selected
        // characters the digit replaces the first.
        if (!hasSelectedText()) continue;
        setSelection(selectionStart(), 1);
        insert(QString(c));
    }
}

bool HexEntryBox::keepsForm(const QString& edited) const {
    if (ownerSetting_) return true;
    if (edited.size() != shownText_.size()) return false;
    for (qsizetype i = 0; i < edited.size(); ++i) {
        if (edited[i] != shownText_[i] && !isHexKey(edited[i])) return false;
    }
    return true;
}

void HexEntryBox::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Right:
        moveSelection(+1);
        return;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
        moveSelection(-1);
        return;
    case Qt::Key_Delete:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // For the window's default and cancel buttons.
        e->ignore();
        return;
    default:
        break;
    }
    if (e->matches(QKeySequence::Paste)) {
        typeText(QGuiApplication::clipboard()->text());
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
        e->matches(QKeySequence::Redo)) {
        return;
    }
    // Ctrl with a key types a control character (AltGr arrives as Ctrl+Alt and types
    // the character on its key).
    const Qt::KeyboardModifiers mods = e->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) return;
    if (!e->text().isEmpty()) {
        typeText(e->text());
        return;
    }
    // Home, End and the like move the caret; they leave the text alone.
    QLineEdit::keyPressEvent(e);
}

void HexEntryBox::inputMethodEvent(QInputMethodEvent* e) {
    // The composition shows as usual; what it commits is typed like keys, and nothing
    // around the caret is replaced.
    QInputMethodEvent composing(e->preeditString(), e->attributes());
    QLineEdit::inputMethodEvent(&composing);
    typeText(e->commitString());
    e->accept();
}

bool HexEntryBox::event(QEvent* e) {
    if (e->type() != QEvent::WindowActivate) return QLineEdit::event(e);
    // The line edit drops the selection of a box without the focus soon after its
    // window activates. A window shown again can activate before its box gets the
    // focus back, and typing would then find only a caret; keep the digit selected.
    const int at = selStart();
    const bool handled = QLineEdit::event(e);
    QTimer::singleShot(0, this, [this, at] {
        if (!hasSelectedText()) selectAt(at);
    });
    return handled;
}

void HexEntryBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // The window coming back to the front keeps the digit the user was at.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    selectAt(0);
}

void HexEntryBox::mousePressEvent(QMouseEvent* e) {
    // The middle button pastes the X selection elsewhere; not here.
    if (e->button() == Qt::MiddleButton) return;
    QLineEdit::mousePressEvent(e);
}

void HexEntryBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) return;
    QLineEdit::mouseReleaseEvent(e);
    if (options_.clickReselects && e->button() == Qt::LeftButton) selectAt(selStart());
}

void HexEntryBox::dragEnterEvent(QDragEnterEvent* e) {
    e->ignore();
}

void HexEntryBox::dragMoveEvent(QDragMoveEvent* e) {
    e->ignore();
}

void HexEntryBox::dropEvent(QDropEvent* e) {
    e->ignore();
}

} // namespace sertavo
