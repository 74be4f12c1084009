#include "window/controls.hpp"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextCursor>

namespace velkish {

qsizetype character_count(QStringView text) {
    qsizetype count = 0;
    for (QChar c : text) count += !c.isLowSurrogate();
    return count;
}

QString first_characters(const QString& text, qsizetype characters) {
    qsizetype units = 0;
    for (qsizetype seen = 0; units < text.size(); ++units) {
        if (!text[units].isLowSurrogate() && seen++ == characters) break;
    }
    return text.left(units);
}

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {}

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
    textCursor().insertText(first_characters(source->text(), room()));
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

void LineBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LineBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);  // selects the word first
    emit doubleClicked();
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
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
