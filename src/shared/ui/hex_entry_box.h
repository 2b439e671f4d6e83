#pragma once
// The overwrite-mode hexadecimal entry of the write and read dialogs and of the serial
// data generator: exactly one character is selected, a typed hexadecimal digit replaces
// it and the selection moves on, the arrow keys and Backspace move the selection, and
// the text keeps the length its owner gave it.

#include <QLineEdit>

namespace sertavo {

// How the copies of the box differ; the named sets are the four owners' copies.
struct HexEntryOptions {
    bool clickReselects = false; // a click selects the digit at the pointer
    bool upperCase = false;      // typed letters go in as upper case
    bool inputMethodOff = true;  // keys arrive as plain characters, never composed

    static constexpr HexEntryOptions memoryWrite() { return {false, false, true}; }
    static constexpr HexEntryOptions registerWrite() { return {true, true, true}; }
    static constexpr HexEntryOptions memoryRead() { return {true, false, true}; }
    static constexpr HexEntryOptions serialData() { return {false, false, false}; }
};

class HexEntryBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit HexEntryBox(const HexEntryOptions& options, QWidget* parent = nullptr);

    const HexEntryOptions& options() const { return options_; }

    // The owner's text: it may hold any characters ("???" waits for an address), the
    // first character is selected afterwards, so the next entry is typed over it.
    void setText(const QString& text);
    // The owner keeps it equal to the length of the text it puts in; a shorter limit
    // cuts the text.
    void setMaxLength(int length);

    // Where the selection starts, or the caret when nothing is selected.
    int selStart() const;

    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void onTextChanged();
    // Selects the character at s, or the last one when s lies beyond the last.
    void selectAt(int s);
    void moveSelection(int step);
    // Types the characters one by one as keys would; all but hexadecimal digits are
    // discarded.
    void typeText(const QString& chars);
    // Whether a user's edit keeps the length and puts only hexadecimal digits where
    // characters changed.
    bool keepsForm(const QString& edited) const;

    HexEntryOptions options_;
    QString shownText_;
    bool ownerSetting_ = false;
};

} // namespace sertavo
