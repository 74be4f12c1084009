#pragma once
// The window's control kinds, where Qt's own widgets lack an event the window
// handles: double-clicks after the word selection, clicks on pictures and on
// a read-only line, a length limit on multi-line boxes, the status lamps.

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace velkish {

// A multi-line text box. Typing, pasting and dropping are held to the maximum
// length in characters (a paste is cut at the limit); what the program writes
// is not limited.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(QWidget* parent = nullptr);
    void setMaxLength(int characters) { max_length_ = characters; }
    int maxLength() const { return max_length_; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many characters may still go in in place of the selection.
    qsizetype room() const;
    int max_length_ = 0;  // 0: no limit
};

// A single-line text box that reports clicks and double-clicks.
class LineBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A picture that reports a click on it.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Option buttons and check boxes whose caption wraps onto a second line
// when it is wider than the control.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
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

// The number of characters (code points) of a text.
qsizetype character_count(QStringView text);

// The longest start of `text` of at most `characters` code points.
QString first_characters(const QString& text, qsizetype characters);

}  // namespace velkish
