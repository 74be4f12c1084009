#include "window/controls.hpp"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextCursor>
#include <utility>

namespace velkish {

qsizetype character_count(QStringView text) {
    qsizetype count = 0;
    for (QChar c : text) count += !c.isLowSurrogate();
    return count;
}

QString with_crlf(QStringView text) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator ||
            c == QChar::LineSeparator) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

QString with_lf(QStringView text) {
    QString out = text.toString();
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

QString first_characters(const QString& text, qsizetype characters) {
    qsizetype units = 0;
    for (qsizetype seen = 0; units < text.size(); ++units) {
        if (!text[units].isLowSurrogate() && seen++ == characters) break;
    }
    return text.left(units);
}

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {}

QString MultiLineBox::text() const { return with_crlf(document()->toRawText()); }

QString MultiLineBox::selectedText() const { return with_crlf(textCursor().selectedText()); }

void MultiLineBox::setText(const QString& text) { setPlainText(with_lf(text)); }

qsizetype MultiLineBox::room() const {
    if (max_length_ <= 0) return std::numeric_limits<qsizetype>::max();
    const qsizetype kept =
        character_count(toPlainText()) - character_count(textCursor().selectedText());
    return std::max<qsizetype>(0, max_length_ - kept);
}

void MultiLineBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);  // selects the word first
    emit doubleClicked();
}

void MultiLineBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool inserts = !text.isEmpty() && !isReadOnly() &&
                         (text[0].isPrint() || text[0] == u'\r' || text[0] == u'\t');
    if (inserts && character_count(text) > room()) {
        event->accept();  // full: the key is dropped
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    if (max_length_ <= 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    textCursor().insertText(first_characters(with_lf(source->text()), room()));
    ensureCursorVisible();
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent* event) {
    if (character_count(event->commitString()) > room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(first_characters(event->commitString(), room()),
                            event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

namespace {

// Whether a release is a click: the left button, let go over the control, and
// not the end of a double-click, whose first release was the click.
bool is_click(const QWidget* control, const QMouseEvent* event, bool& after_double_click) {
    if (event->button() != Qt::LeftButton) return false;
    if (std::exchange(after_double_click, false)) return false;
    return control->rect().contains(event->position().toPoint());
}

}  // namespace

void LineBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (is_click(this, event, after_double_click_)) emit clicked();
}

void LineBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);  // selects the word first
    if (event->button() == Qt::LeftButton) after_double_click_ = true;
    emit doubleClicked();
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (is_click(this, event, after_double_click_)) emit clicked();
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) after_double_click_ = true;
    event->accept();
}

namespace {

// Draws the button's indicator as the style does, then its caption wrapped.
template <class Button>
void paint_wrapped(Button* button, QStyle::ControlElement element, QStyle::SubElement contents) {
    QStylePainter painter(button);
    QStyleOptionButton option;
    option.initFrom(button);
    option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (button->isDown()) option.state |= QStyle::State_Sunken;
    painter.drawControl(element, option);
    const QRect text = button->style()->subElementRect(contents, &option, button);
    painter.setPen(button->palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, button->text());
}

}  // namespace

void OptionButton::paintEvent(QPaintEvent*) {
    paint_wrapped(this, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents);
}

void CheckBox::paintEvent(QPaintEvent*) {
    paint_wrapped(this, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents);
}

Lamp::Lamp(QColor fill, QColor border, QWidget* parent)
    : QWidget(parent), fill_(fill), border_(border) {}

void Lamp::setFill(QColor fill) {
    if (fill != fill_) {
        fill_ = fill;
        update();
    }
    emit filled(fill);
}

void Lamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), border_);
    painter.fillRect(rect().adjusted(2, 2, -2, -2), fill_);
}

}  // namespace velkish
