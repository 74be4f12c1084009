#include "window/controls.hpp"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <utility>

namespace velkish {

namespace {

bool is_line_break(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// A multi-line box's document takes the two characters that mark the start and
// the end of a frame (U+FDD0, U+FDD1) for line breaks too: it splits its text
// there as at CR, LF and the paragraph separator.
constexpr char16_t kFrameStart = 0xFDD0, kFrameEnd = 0xFDD1;
bool becomes_line_break(QChar c) {
    return is_line_break(c) || c == kFrameStart || c == kFrameEnd;
}

// A no-break space is not white here, so it joins the words on either side into one run.
bool is_white(QChar c) { return c == u' ' || c == u'\t' || is_line_break(c); }

// Whether a key's text types a character: one that is not a control
// character. The character may lie beyond U+FFFF, as a surrogate pair.
bool types_a_character(QStringView text) {
    if (text.isEmpty()) return false;
    const char32_t c = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate()
                           ? QChar::surrogateToUcs4(text[0], text[1])
                           : text[0].unicode();
    return QChar::category(c) != QChar::Other_Control;
}

// Whether one of the kStretch characters at `units` may be a line break: a
// control character up to CR, a paragraph or line separator, or a frame's start
// or end. All are tested, with no early exit, so that the compiler tests many
// at a time.
constexpr qsizetype kStretch = 32;
bool may_hold_line_break(const char16_t* units) {
    unsigned any = 0;
    for (qsizetype i = 0; i < kStretch; ++i)
        any |= (units[i] <= u'\r') | ((units[i] | 1u) == QChar::ParagraphSeparator) |
               ((units[i] | 1u) == kFrameEnd);
    return any != 0;
}

// One character of a text at a UTF-16 offset, as a box counts it: its UTF-16
// units (CR LF is one line break, a surrogate pair one character) and the
// characters it takes in the box (two for a line break, which it holds as CR LF).
struct BoxCharacter {
    qsizetype units;
    qsizetype length;
    bool line_break;
};

BoxCharacter box_character(QStringView text, qsizetype at) {
    const QChar c = text[at];
    const bool next = at + 1 < text.size();
    if (becomes_line_break(c))
        return {c == u'\r' && next && text[at + 1] == u'\n' ? 2 : 1, 2, true};
    return {c.isHighSurrogate() && next && text[at + 1].isLowSurrogate() ? 2 : 1, 1, false};
}

// The UTF-16 length of the longest start of `text` that takes at most `room`
// characters of a box and that ends inside no line break and no character: a
// line break that does not fit is left out whole.
qsizetype fitting_units(QStringView text, qsizetype room) {
    qsizetype units = 0;
    while (units < text.size()) {
        const BoxCharacter c = box_character(text, units);
        // With room 3, "ab" LF "c" stops at the line break: a and b leave room 1, the break needs
        // 2, and the result is 2 units. Nothing after the break is tried, even if it would fit.
        if (c.length > room) break;
        room -= c.length;
        units += c.units;
    }
    return units;
}

// A drop that a box's limit cuts is taken as a copy, so that the text the box
// did not take stays where it was dragged from: a move would delete it there.
// A drop that cannot be a copy is refused, and nothing goes in.
bool can_be_copy(const QDropEvent* event) { return event->possibleActions() & Qt::CopyAction; }

}  // namespace

qsizetype character_count(QStringView text) {
    qsizetype count = 0;
    // A surrogate pair counts once, through its high half; an unpaired low surrogate counts
    // nothing.
    for (QChar c : text) count += !c.isLowSurrogate();
    return count;
}

// One pass that copies the runs between line breaks whole. It looks at the
// text kStretch characters at a time and passes over a stretch that holds no
// line break at once.
QString with_crlf(QStringView text) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    const char16_t* const units = text.utf16();
    qsizetype run = 0;  // where the text not yet copied starts
    for (qsizetype at = 0; at < text.size();) {
        if (at + kStretch <= text.size() && !may_hold_line_break(units + at)) {
            at += kStretch;
            continue;
        }
        for (const qsizetype end = std::min(at + kStretch, text.size()); at < end; ++at) {
            if (!becomes_line_break(text[at])) continue;
            out.append(text.mid(run, at - run)).append(u"\r\n");
            if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ++at;
            run = at + 1;
        }
    }
    out.append(text.mid(run));
    return out;
}

QString with_lf(QStringView text) {
    QString out = text.toString();
    // CR LF has to go first: replacing bare CRs before it would turn each CR LF into two LFs.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

QString first_characters(const QString& text, qsizetype characters) {
    qsizetype units = 0;
    for (qsizetype seen = 0; units < text.size(); ++units) {
        // Only a unit that starts a character is counted or can end the loop, so a pair is never
        // cut. For one character of a surrogate pair followed by "b", the loop passes both halves
        // and stops at unit 2.
        if (!text[units].isLowSurrogate() && seen++ == characters) break;
    }
    return text.left(units);
}

qsizetype crlf_length(QStringView text) {
    qsizetype length = 0;
    for (qsizetype at = 0; at < text.size();) {
        const BoxCharacter c = box_character(text, at);
        length += c.length;
        at += c.units;
    }
    return length;
}

std::pair<qsizetype, qsizetype> white_space_run(QStringView line, qsizetype position) {
    if (line.isEmpty()) return {0, 0};
    position = std::clamp<qsizetype>(position, 0, line.size());
    // A caret at the end of the line has no character after it, so the last one is taken.
    qsizetype at = std::min(position, line.size() - 1);
    // In "ab cd" with the caret at 2, the space follows but "b" comes before, so the word 0 to 2
    // is taken rather than the space.
    if (at == position && is_white(line[at]) && at > 0 && !is_white(line[at - 1])) --at;
    const bool white = is_white(line[at]);
    qsizetype start = at, end = at + 1;
    while (start > 0 && is_white(line[start - 1]) == white) --start;
    while (end < line.size() && is_white(line[end]) == white) ++end;
    return {start, end};
}

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {}

// The raw text keeps no-break spaces, which toPlainText would turn into plain spaces; its
// paragraph separators become CR LF in with_crlf.
QString MultiLineBox::text() const { return with_crlf(document()->toRawText()); }

QString MultiLineBox::selectedText() const { return with_crlf(textCursor().selectedText()); }

// The document takes CR LF, a bare CR and a bare LF each as one line break,
// as it takes with_lf's LF, so the text needs no conversion.
void MultiLineBox::setText(const QString& text) { setPlainText(text); }

qsizetype MultiLineBox::room() const {
    if (max_length_ <= 0) return std::numeric_limits<qsizetype>::max();
    // The selection is about to be replaced, so its length is given back. With a limit of 10, "ab"
    // LF "cd" counts 6; selecting "b" and the break frees 3, which leaves room for 7.
    const qsizetype kept = crlf_length(toPlainText()) - crlf_length(textCursor().selectedText());
    // Text written by the program may already exceed the limit, hence the floor at 0.
    return std::max<qsizetype>(0, max_length_ - kept);
}

void MultiLineBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        QTextCursor cursor = cursorForPosition(event->position().toPoint());
        const QTextBlock block = cursor.block();
        const auto [start, end] = white_space_run(block.text(), cursor.positionInBlock());
        // The run's offsets are relative to the block, so the block's position is added; the
        // selection never crosses into another line. The second setPosition moves only the caret
        // and leaves the anchor at the start.
        cursor.setPosition(block.position() + static_cast<int>(start));
        cursor.setPosition(block.position() + static_cast<int>(end), QTextCursor::KeepAnchor);
        setTextCursor(cursor);
        event->accept();
    }
    emit doubleClicked();
}

void MultiLineBox::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Enter types a line break and Ctrl+Tab a tab, over the selection.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool tab = event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier;
    if (tab || (enter && (event->modifiers() & Qt::ControlModifier))) {
        const QString typed = tab ? QStringLiteral("\t") : QStringLiteral("\n");
        if (!isReadOnly() && crlf_length(typed) <= room()) insertPlainText(typed);
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool types = types_a_character(text) || text.startsWith(u'\r');
    if (!isReadOnly() && types && crlf_length(text) > room()) {
        event->accept();  // full: the key is dropped
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    // An X11 clipboard that nobody holds offers data of no format, which the
    // toolkit's own insertion cannot take: there is nothing to paste.
    if (!source || source->formats().isEmpty()) return;
    if (max_length_ <= 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = with_lf(source->text());
    textCursor().insertText(text.left(fitting_units(text, room())));
    ensureCursorVisible();
}

// A drop from elsewhere goes in at the point of the drop, beside the selection;
// text dragged within the box (from its viewport) is only moved or, copied,
// held by the limit.
void MultiLineBox::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    const bool within = event->source() == viewport() || event->source() == this;
    if (max_length_ <= 0 || within || !data || !data->hasText()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    const QString text = with_lf(data->text());
    const qsizetype room = std::max<qsizetype>(0, max_length_ - crlf_length(toPlainText()));
    const bool whole = fitting_units(text, room) == text.size();
    if (!whole && !can_be_copy(event)) {
        QDragLeaveEvent leave;  // the drop caret goes, as when the drag leaves
        QPlainTextEdit::dragLeaveEvent(&leave);
        event->ignore();
        return;
    }
    QPlainTextEdit::dropEvent(event);
    if (!whole) event->setDropAction(Qt::CopyAction);
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (crlf_length(commit) > room()) {
        // The commit string is shortened in a copy of the event; the preedit text and the
        // replacement range pass through unchanged.
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(commit.left(fitting_units(commit, room())),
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
    // The flag is cleared even when the button is let go outside the control, so it cannot swallow
    // a later click. A release of another button returns earlier and leaves it set.
    if (std::exchange(after_double_click, false)) return false;
    return control->rect().contains(event->position().toPoint());
}

}  // namespace

qsizetype LineBox::room(bool over_selection) const {
    const qsizetype kept = character_count(text()) -
                           (over_selection ? character_count(selectedText()) : 0);
    return std::max<qsizetype>(0, input_limit_ - kept);
}

void LineBox::insert_within_limit(const QString& text) { insert(first_characters(text, room())); }

void LineBox::keyPressEvent(QKeyEvent* event) {
    if (limited() && event->matches(QKeySequence::Paste)) {
        insert_within_limit(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (limited() && types_a_character(event->text()) && character_count(event->text()) > room()) {
        event->accept();  // full: the key is dropped
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LineBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection of the X11 desktop.
    if (limited() && event->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        insert_within_limit(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (is_click(this, event, after_double_click_)) emit clicked();
}

// The standard menu, its Paste held to the limit.
void LineBox::contextMenuEvent(QContextMenuEvent* event) {
    if (!limited()) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // The toolkit connects its Paste by name or, in later versions, by member.
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this,
                    [this] { insert_within_limit(QGuiApplication::clipboard()->text()); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// A drop goes in beside the selection; text dragged within the box is only moved.
void LineBox::dropEvent(QDropEvent* event) {
    if (!limited() || event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const QString text = event->mimeData()->text();
    QMimeData cut;
    cut.setText(first_characters(text, room(false)));
    const bool whole = cut.text().size() == text.size();
    if (!whole && !can_be_copy(event)) {
        QDragLeaveEvent leave;  // the drop caret goes, as when the drag leaves
        QLineEdit::dragLeaveEvent(&leave);
        event->ignore();
        return;
    }
    QDropEvent within(event->position(), event->possibleActions(), &cut, event->buttons(),
                      event->modifiers());
    QLineEdit::dropEvent(&within);
    event->setDropAction(whole ? within.dropAction() : Qt::CopyAction);
    event->setAccepted(within.isAccepted());
}

void LineBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (limited() && character_count(commit) > room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(first_characters(commit, room()), event->replacementStart(),
                            event->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

// The button held down after a double-click moves nothing: the selection
// stays the run that the double-click took.
void LineBox::mouseMoveEvent(QMouseEvent* event) {
    if (!after_double_click_) QLineEdit::mouseMoveEvent(event);
}

void LineBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const auto [start, end] =
            white_space_run(text(), cursorPositionAt(event->position().toPoint()));
        // setSelection takes a length, not an end offset. Qt's own handler is not called, as it
        // would select by its own word rules.
        setSelection(static_cast<int>(start), static_cast<int>(end - start));
        after_double_click_ = true;
    }
    emit doubleClicked();
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (is_click(this, event, after_double_click_)) emit clicked();
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press sends no signal; the flag makes its release silent, so the first release
    // gives the only click.
    if (event->button() == Qt::LeftButton) after_double_click_ = true;
    event->accept();
}

namespace {

// Draws the button's indicator as the style does, then its caption wrapped.
template <class Button>
void paint_wrapped(Button* button, QStyle::ControlElement element, QStyle::SubElement contents) {
    QStylePainter painter(button);
    // The option's text stays empty, so the style draws the indicator without a caption and the
    // wrapped one is not painted over another.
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

// The arrows move the selection round the option buttons of the same parent,
// in the order they were made: Down and Right to the next one, from the last
// to the first, Up and Left back. The option moved to is clicked.
void OptionButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                     : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                                 : 0;
    if (step == 0 || !parentWidget()) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    QList<OptionButton*> group;
    const auto options = parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
    for (OptionButton* option : options)
        if (option == this || (option->isVisible() && option->isEnabled())) group << option;
    const qsizetype count = group.size();
    OptionButton* next = group[(group.indexOf(this) + step + count) % count];
    next->setFocus(Qt::OtherFocusReason);
    next->click();
    event->accept();
}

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
    // The fill covers all but the outer 2 pixels of the border colour painted first; a lamp of 20
    // by 20 shows 16 by 16 of fill.
    painter.fillRect(rect().adjusted(2, 2, -2, -2), fill_);
}

}  // namespace velkish
