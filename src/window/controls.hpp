#pragma once
// The window's control kinds, where Qt's own widgets lack an event the window
// handles or handle it otherwise than the window's design: a double-click that
// selects the run between white space, one click per double-click on pictures
// and on a read-only line, CR LF line breaks and a length limit on multi-line
// boxes, clicks anywhere on option buttons and check boxes, all four arrows
// on option buttons, the status lamps.

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <array>
#include <utility>

namespace velkish {

// A multi-line text box whose text, as the program reads and writes it, has
// every line break as CR LF. Typing, pasting, dropping and input methods are
// held to the maximum length in characters of that text, so a line break, and
// any character that the box turns into one, counts as two (a paste is cut at
// the limit, never inside a line break); what the program writes is not
// limited. A drop that the limit cuts is taken as a copy: its source keeps
// its text. Ctrl+Enter types a line break too.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(QWidget* parent = nullptr);
    void setMaxLength(int characters) { max_length_ = characters; }

    // The text exactly as it stands (no-break spaces kept), line breaks CR LF.
    QString text() const;
    // The selected text, line breaks CR LF.
    QString selectedText() const;
    // Shows `text`, whose line breaks may be CR LF, a bare CR or a bare LF.
    void setText(const QString& text);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many characters may still go in in place of the selection.
    qsizetype room() const;
    int max_length_ = 0;  // 0: no limit
};

// A single-line text box that reports clicks and double-clicks. A double-click
// is one click and one double-click, not two clicks. Like a multi-line box, it
// selects the run between white space around the double-clicked point.
// With an input limit, what the user types, pastes, drops or commits through
// an input method is held to that many characters: a paste is cut there,
// never inside a character, and a drop that is cut is taken as a copy, so
// that its source keeps its text. What the program writes is not limited.
class LineBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    void setInputLimit(qsizetype characters) { input_limit_ = characters; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool limited() const { return input_limit_ > 0 && !isReadOnly(); }
    // How many characters may still go in, in place of the selection or beside it.
    qsizetype room(bool over_selection = true) const;
    // Inserts as much of `text` as there is room for, in place of the selection.
    void insert_within_limit(const QString& text);

    bool after_double_click_ = false;  // the coming release ends a double-click
    qsizetype input_limit_ = 0;        // 0: no limit
};

// A picture that reports a click on it, once per double-click too.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool after_double_click_ = false;
};

// Option buttons and check boxes that take a click anywhere in their
// rectangle, and whose caption wraps onto a second line when it is wider
// than the control. All four arrows move the option selection, round the group.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class CheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;
};

// A status lamp: a filled square with a 2-pixel border.
class Lamp : public QWidget {
    Q_OBJECT
public:
    Lamp(QColor fill, QColor border, QWidget* parent = nullptr);
    void setFill(QColor fill);
    QColor fill() const { return fill_; }

signals:
    // At every setFill, also one that leaves the fill as it was.
    void filled(QColor fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor border_;
};

// `text` with every line break as CR LF: CR LF, a bare CR, a bare LF, the
// paragraph and line separators of a Qt text and the frame marks U+FDD0 and
// U+FDD1, which a multi-line box's document takes for line breaks, are each
// one line break. A box that is given `text` reads back with_crlf(text).
QString with_crlf(QStringView text);

// `text` with every line break (CR LF, a bare CR or LF) as LF.
QString with_lf(QStringView text);

// A control array: its elements are numbered from `First`, as the window's
// design numbers them.
template <class Control, int First, int Count>
class ControlArray {
public:
    Control*& operator[](int index) { return items_.at(static_cast<std::size_t>(index - First)); }
    Control* operator[](int index) const {
        return items_.at(static_cast<std::size_t>(index - First));
    }

private:
    std::array<Control*, Count> items_{};
};

// The number of characters (code points) of a text.
qsizetype character_count(QStringView text);

// The longest start of `text` of at most `characters` code points.
QString first_characters(const QString& text, qsizetype characters);

// The number of characters of a text with its line breaks as CR LF: a line
// break (each of those of with_crlf) counts two.
qsizetype crlf_length(QStringView text);

// The start and end (UTF-16 offsets) of the run of characters around the
// caret position `position` of a line: a run of characters other than space,
// tab and line breaks, marks included, or, where the caret stands between two
// of those, the run of white space. The character after the caret is taken,
// or the one before it when that alone is part of a word.
std::pair<qsizetype, qsizetype> white_space_run(QStringView line, qsizetype position);

}  // namespace velkish
