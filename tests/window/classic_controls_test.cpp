// The window's controls as a user meets them: line breaks, clicks, Enter on
// buttons, keys that type nothing, completion keys, the icon, double-clicks
// and message boxes, all through real key and mouse events, headless.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "window/form1.hpp"
#include "window_test.hpp"

using namespace velkish;

namespace {

// A click of a key that types nothing, with the text the X11 platform gives
// it: Tab and Delete come with one, the other keys without.
void click_key(QWidget* widget, Qt::Key key) {
    const QString text = key == Qt::Key_Tab      ? QStringLiteral("\t")
                         : key == Qt::Key_Delete ? QStringLiteral("\x7f")
                                                 : QString();
    QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier);
}

// Types a character as a key that the toolkit cannot name, as an X server
// hands over a character beyond the keyboard's own.
void type(QWidget* widget, const QString& character) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(0), character, Qt::NoModifier);
}

// Drops `text` at `at` in `target` as a drag from another program or box does
// that offers those actions: a text box offers a copy and a move, and Shift
// asks for the move. Returns the action that the drag's source then learns,
// IgnoreAction for a refused drop.
constexpr Qt::DropActions kCopy = Qt::CopyAction, kCopyOrMove = Qt::CopyAction | Qt::MoveAction;
Qt::DropAction drop_text(QWidget* target, QPoint at, const QString& text,
                         Qt::DropActions actions) {
    const Qt::KeyboardModifiers modifiers =
        actions & Qt::MoveAction ? Qt::ShiftModifier : Qt::NoModifier;
    QMimeData dragged;
    dragged.setText(text);
    QDragEnterEvent enter(at, actions, &dragged, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, actions, &dragged, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// Sends a key the way an X server may hand over a key mapped only while it
// is down: the press names the key, the release has only its scan code.
void key_with_native_code(QWidget* box, Qt::Key key, const QString& text, int release_key,
                          const QString& release_text, quint32 scan_code) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, scan_code, 0, 0, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, release_key, Qt::NoModifier, scan_code, 0, 0,
                      release_text);
    QApplication::sendEvent(box, &release);
}

}  // namespace

class ClassicControlsTest : public WindowTest {
    Q_OBJECT

    // A click through the window at a point of a control, as the pointer gives it.
    void click(Form1& f, QWidget* control, QPoint at) {
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, control->mapTo(&f, at));
    }

    // Loads the word list of the word's first letter ("b", Backspace loads
    // the b list), then adds the word to it with Enter, once another box has
    // taken the default role from "Translate". Leaves the word box empty.
    void add_word(Form1& f, const QString& word) {
        f.txtSingle_Word->setFocus();
        QTest::keyClicks(f.txtSingle_Word, word.left(1));
        QTest::keyClick(f.txtSingle_Word, Qt::Key_Backspace);
        f.txtSingle_Word->setText(word);
        f.TxtString[1]->setFocus();
        QTest::keyClick(f.TxtString[1], Qt::Key_X);
        f.txtSingle_Word->setFocus();
        QTest::keyClick(f.txtSingle_Word, Qt::Key_Return);
        QVERIFY(f.txtList->text().endsWith("," + word));
        f.txtSingle_Word->clear();
    }

private slots:
    void init() { enter_empty_directory(); }
    void cleanup() { close_window(); }

    void multiLineTextTranslatesLineByLine_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("alex");
        QTest::addColumn<QString>("pasted");  // empty: the lines are typed with Enter
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("output");
        QTest::newRow("Velkish, typed") << false << false << QString()
                                        << QStringList{"droog", "droog", "droog"}
                                        << QStringLiteral("friend\nfriend\nfriend");
        QTest::newRow("English, typed") << true << false << QString()
                                        << QStringList{"He had a knife", "He had money"}
                                        << QStringLiteral("He had a nozh\nHe had cutter");
        QTest::newRow("Alex, typed") << true << true << QString()
                                     << QStringList{"Good morning", "my friend", "money"}
                                     << QStringLiteral("Real dobby morning\nmy droog\ncutter");
        QTest::newRow("Velkish, typed, spaces trimmed, line break kept")
            << false << false << QString() << QStringList{" ", "droog  "}
            << QStringLiteral("\nfriend");
        QTest::newRow("Velkish, pasted CR LF, CR and LF")
            << false << false << QStringLiteral("droog\r\ndroog\rdroog\ndroog") << QStringList{}
            << QStringLiteral("friend\nfriend\nfriend\nfriend");
    }

    void multiLineTextTranslatesLineByLine() {
        QFETCH(bool, english);
        QFETCH(bool, alex);
        QFETCH(QString, pasted);
        QFETCH(QStringList, lines);
        QFETCH(QString, output);
        Form1& f = open();
        if (english) QTest::mouseClick(f.Option2, Qt::LeftButton);
        if (alex) QTest::mouseClick(f.Check1, Qt::LeftButton);

        MultiLineBox* input = f.TxtString[2];
        input->setFocus();
        input->selectAll();
        if (pasted.isEmpty()) {
            for (const QString& line : lines) {
                if (&line != &lines.first()) QTest::keyClick(input, Qt::Key_Return);
                QTest::keyClicks(input, line);
            }
        } else {
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(input->document()->blockCount(), output.count('\n') + 1);

        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(f.TxtString[1]->toPlainText(), output);
        QCOMPARE(f.TxtString[1]->text(), QString(output).replace("\n", "\r\n"));

        // Nothing changed since: the next click writes neither box.
        QSignalSpy input_changes(input, &QPlainTextEdit::textChanged);
        QSignalSpy output_changes(f.TxtString[1], &QPlainTextEdit::textChanged);
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(input_changes.size() + output_changes.size(), 0);

        // The double-click lookup takes a word of the second line.
        QTextCursor cursor(f.TxtString[1]->document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::Right);
        const QPoint at = f.TxtString[1]->cursorRect(cursor).center();
        QTest::mouseDClick(f.TxtString[1]->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f.txtSingle_Word->text(), output.section('\n', 1, 1).section(' ', 0, 0).toLower());
    }

    // Both large boxes hold at most 30,000 characters as the program reads
    // them, a line break being CR LF: it counts as two, typed, pasted, dropped
    // or committed by an input method, whatever character the box turns into
    // it (its document breaks the line at U+FDD0 and U+FDD1 too).
    void aLineBreakIsTwoCharactersOfTheLimit_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("lineBreak");  // as it is put in
        QTest::newRow("input box, CR LF") << 2 << "\r\n";
        QTest::newRow("output box, CR LF") << 1 << "\r\n";
        QTest::newRow("input box, bare CR") << 2 << "\r";
        QTest::newRow("input box, line separator") << 2 << "\u2028";
        QTest::newRow("input box, paragraph separator") << 2 << "\u2029";
        QTest::newRow("input box, U+FDD0") << 2 << "\ufdd0";
        QTest::newRow("output box, U+FDD0") << 1 << "\ufdd0";
        QTest::newRow("input box, U+FDD1") << 2 << "\ufdd1";
    }

    void aLineBreakIsTwoCharactersOfTheLimit() {
        QFETCH(int, index);
        QFETCH(QString, lineBreak);
        Form1& f = open();
        MultiLineBox* box = f.TxtString[index];
        box->setFocus();
        const auto paste_over_all = [&](const QString& text) {
            box->selectAll();
            QApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        };
        const auto ab_lines = [](const QString& line, int count) { return line.repeated(count); };
        const QString emoji = QStringLiteral("\U0001F600");

        paste_over_all(lineBreak.repeated(30000));
        QCOMPARE(box->text(), QString("\r\n").repeated(15000));
        paste_over_all(ab_lines("ab" + lineBreak, 12000));
        QCOMPARE(box->text(), ab_lines("ab\r\n", 7500));
        paste_over_all(ab_lines("a\n", 12000));
        QCOMPARE(box->text(), ab_lines("a\r\n", 10000));
        // Full: nothing more goes in, by any key.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X);
        type(box, emoji);
        QCOMPARE(box->text(), ab_lines("a\r\n", 10000));

        // A character beyond U+FFFF is one character, typed or pasted, and is
        // never split: with one place left, it goes in and nothing after it.
        const QString a29999 = QString(29999, 'a');
        paste_over_all(a29999 + emoji + "b");
        QCOMPARE(box->text(), a29999 + emoji);
        paste_over_all(a29999);
        type(box, emoji);
        type(box, emoji);
        QCOMPARE(box->text(), a29999 + emoji);

        // One short of the limit there is no room for a line break, nor half of one.
        const QString a = QString(29998, 'a');
        paste_over_all(a + "b" + lineBreak + "c");
        QCOMPARE(box->text(), a + "b");
        QApplication::clipboard()->setText(lineBreak);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(box->text(), a + "b");
        // Two short: one line break fits.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), a + "\r\n");
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(box->text(), a + "\r\n");

        // The line break dropped, moved from elsewhere, committed by an input
        // method or, where the box types it, typed: one short it stays out
        // (and a move is taken as a copy), two short it goes in.
        Qt::DropAction drop_action = Qt::IgnoreAction;  // as the drag's source learns it
        const auto put_in = [&](const QString& way) {
            if (way.endsWith("drop")) {
                drop_action = drop_text(box->viewport(), box->viewport()->rect().bottomRight(),
                                        lineBreak, way == "move drop" ? kCopyOrMove : kCopy);
            } else if (way == "input method") {
                QInputMethodEvent commit;
                commit.setCommitString(lineBreak);
                QApplication::sendEvent(box, &commit);
            } else {
                type(box, lineBreak);
            }
        };
        QStringList ways = {"drop", "move drop", "input method"};
        if (lineBreak.size() == 1 && lineBreak[0].isPrint()) ways << "typed";
        // Short lines, so that each key lays out only the last one.
        const QString lines = ab_lines(QString(98, 'a') + "\r\n", 299) + QString(98, 'a');
        paste_over_all(lines + "b");
        for (const QString& way : ways) {
            put_in(way);
            QVERIFY2(box->text() == lines + "b", qPrintable(way));
            if (way == "move drop") {
                QVERIFY(drop_action != Qt::MoveAction);
                // A drag that offers only a move, and would be cut, is refused.
                const QPoint end = box->viewport()->rect().bottomRight();
                QCOMPARE(drop_text(box->viewport(), end, lineBreak, Qt::MoveAction),
                         Qt::IgnoreAction);
                QCOMPARE(box->text(), lines + "b");
            }
            QTest::keyClick(box, Qt::Key_Backspace);
            put_in(way);
            QVERIFY2(box->text() == lines + "\r\n", qPrintable(way));
            if (way == "move drop") QCOMPARE(drop_action, Qt::MoveAction);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_B);
        }
    }

    // With nothing on the clipboard a paste changes nothing, in every box. An
    // X server's clipboard that nobody holds offers data of no format at all.
    void pastingAnEmptyClipboardChangesNothing() {
        Form1& f = open();
        QApplication::clipboard()->setMimeData(new QMimeData);
        for (QWidget* box : std::initializer_list<QWidget*>{f.TxtString[2], f.TxtString[1],
                                                             f.txtSingle_Word}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        // The key presses emptied the input box and the word box of their prompts.
        QCOMPARE(f.TxtString[2]->text(), QString());
        QCOMPARE(f.TxtString[1]->text(), QString());
        QCOMPARE(f.txtSingle_Word->text(), QString());
    }

    // The word box, the meaning box and the origin box hold what the user puts
    // into them to 32,767 characters: a paste is cut there, never inside a
    // character, by every way in. A drop that is cut is taken as a copy, so
    // that a move leaves what did not fit where it was dragged from.
    void theWordBoxHoldsOneWord_data() {
        QTest::addColumn<QString>("box_name");
        QTest::addColumn<QString>("way");
        const struct {
            const char* name;
            const char* way;
        } ways[] = {{"Ctrl+V", "ctrl+v"},
                    {"Shift+Insert", "shift+insert"},
                    {"the menu's Paste", "menu"},
                    {"an input method", "input method"},
                    {"a drop from elsewhere", "drop"},
                    {"a move from elsewhere", "move drop"}};
        for (const char* box : {"word", "meaning", "origin"})
            for (const auto& way : ways)
                QTest::addRow("%s box, %s", box, way.name) << QString(box) << QString(way.way);
    }

    void theWordBoxHoldsOneWord() {
        QFETCH(QString, box_name);
        QFETCH(QString, way);
        Form1& f = open();
        LineBox* box = box_name == "word"      ? f.txtSingle_Word
                       : box_name == "meaning" ? f.txtMeaning
                                               : f.txtOrigin;
        box->setFocus();
        const bool drops = way.endsWith("drop");
        Qt::DropAction drop_action = Qt::IgnoreAction;  // as the drag's source learns it
        const auto paste = [&](const QString& text) {
            QApplication::clipboard()->setText(text);
            if (way == "ctrl+v") {
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            } else if (way == "shift+insert") {
                QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            } else if (way == "menu") {
                QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                       box->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(box, &menu);
                auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(popup);
                for (QAction* action : popup->actions())
                    if (action->text().startsWith("&Paste")) action->trigger();
                popup->close();
            } else if (drops) {
                drop_action = drop_text(box, QPoint(box->width() - 2, box->height() / 2), text,
                                        way == "move drop" ? kCopyOrMove : kCopy);
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QApplication::sendEvent(box, &commit);
            }
        };
        // A drop that was cut: its source keeps its text.
        const auto kept_at_source = [&] { return !drops || drop_action != Qt::MoveAction; };
        const QString emoji = QStringLiteral("\U0001F600");
        box->clear();
        paste(QString(40000, 'a'));
        QCOMPARE(box->text(), QString(32767, 'a'));
        QVERIFY(kept_at_source());
        QTest::keyClick(box, Qt::Key_B);
        type(box, emoji);
        QCOMPARE(box->text(), QString(32767, 'a'));

        // Full, with all of it selected: a paste takes the selection's place, as
        // a typed key does; a drop goes in beside the selection, where there is no room.
        box->selectAll();
        paste("droog");
        QCOMPARE(box->text(), drops ? QString(32767, 'a') : QStringLiteral("droog"));
        QVERIFY(kept_at_source());
        box->setText(QString(32767, 'a'));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Z);
        QCOMPARE(box->text(), QStringLiteral("z"));

        // One place left: the emoji goes in whole, wherever a drop puts it, and nothing after it.
        box->setText(QString(32766, 'a'));
        paste(emoji + "b" + QString(10000, 'c'));
        QCOMPARE(box->text().count(emoji), 1);
        QCOMPARE(QString(box->text()).remove(emoji), QString(32766, 'a'));
        QVERIFY(kept_at_source());
        // Typed, too, it goes in whole, and then nothing more.
        box->setText(QString(32766, 'a'));
        type(box, emoji);
        type(box, emoji);
        QCOMPARE(box->text(), QString(32766, 'a') + emoji);

        // What fits goes in whole, and a move that fits stays a move.
        box->setText(QString(32757, 'a'));
        paste("droogdroog");
        QCOMPARE(box->text().size(), 32767);
        QCOMPARE(QString(box->text()).remove("droogdroog"), QString(32757, 'a'));
        if (way == "move drop") {
            QCOMPARE(drop_action, Qt::MoveAction);
            // A drag that offers only a move, and would be cut, is refused.
            box->setText(QString(32766, 'a'));
            const QPoint start(2, box->height() / 2);
            QCOMPARE(drop_text(box, start, "droog", Qt::MoveAction), Qt::IgnoreAction);
            QCOMPARE(box->text(), QString(32766, 'a'));
        }

        // What the program writes is not cut.
        box->setText(QString(40000, 'd'));
        QCOMPARE(box->text(), QString(40000, 'd'));
    }

    // The pointer over the window is the toolkit's own: the arrow, and the
    // text pointer over text boxes, never a pointer set by the window.
    void thePointerIsTheDefault() {
        Form1& f = open();
        for (const QWidget* control : f.findChildren<QWidget*>()) {
            const Qt::CursorShape shape = control->cursor().shape();
            QVERIFY2(shape == Qt::ArrowCursor || shape == Qt::IBeamCursor,
                     qPrintable(control->metaObject()->className() + QString(" %1").arg(shape)));
        }
        for (const QWidget* link : {static_cast<QWidget*>(f.image[0]), static_cast<QWidget*>(f.image[1]),
                                    static_cast<QWidget*>(f.Text3)})
            QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);
    }

    // Alt with a key is a system key: it types nothing and raises no key
    // press (which would empty the input box of its prompt).
    void altChordsTypeNothing() {
        Form1& f = open();
        const QString texts[] = {"a", "\r", " ", "7"};
        const Qt::Key keys[] = {Qt::Key_A, Qt::Key_Return, Qt::Key_Space, Qt::Key_7};
        for (QWidget* box : std::initializer_list<QWidget*>{f.TxtString[2], f.TxtString[1],
                                                             f.txtSingle_Word}) {
            box->setFocus();
            for (int i = 0; i < 4; ++i)
                QTest::sendKeyEvent(QTest::Click, box, keys[i], texts[i], Qt::AltModifier);
        }
        QCOMPARE(f.TxtString[2]->toPlainText(), start_prompt);
        QCOMPARE(f.TxtString[1]->toPlainText(), QString());
        QCOMPARE(f.txtSingle_Word->text(), word_prompt);
        QCOMPARE(f.textChanged, 1);
        QCOMPARE(f.txtMeaning->text(), QString());  // "Translate" was not clicked
    }

    // Ctrl+Enter in a large box is a line break and Ctrl+Tab a tab (each a key
    // press of its own), also while "Translate" holds the default role.
    void ctrlEnterAndCtrlTabType() {
        Form1& f = open();
        QSignalSpy translate(f.cmdChange, &QAbstractButton::clicked);
        QVERIFY(f.defaultButton());
        f.TxtString[2]->setFocus();
        f.TxtString[2]->moveCursor(QTextCursor::End);
        QTest::keyClick(f.TxtString[2], Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.TxtString[2]->text(), QStringLiteral("\r\n"));  // the prompt emptied first
        QTest::keyClicks(f.TxtString[2], "droogs");
        QTest::keyClick(f.TxtString[2], Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(f.TxtString[2], Qt::Key_Return, Qt::ControlModifier);  // over the "s"
        QTest::keyClick(f.TxtString[2], Qt::Key_Backspace);

        f.txtSingle_Word->setText("x");  // "Translate" takes the role again
        QVERIFY(f.defaultButton());
        f.TxtString[1]->setFocus();
        QTest::keyClick(f.TxtString[1], Qt::Key_Enter, Qt::ControlModifier);
        QCOMPARE(f.TxtString[1]->text(), QStringLiteral("\r\n"));
        QCOMPARE(f.TxtString[2]->text(), QStringLiteral("\r\ndroog"));
        QCOMPARE(translate.size(), 0);

        // Ctrl+Tab types a tab where Tab moves the focus; its key press
        // empties the input box of the prompt.
        f.TxtString[1]->setFocus();
        QTest::keyClick(f.TxtString[1], Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f.TxtString[1]->text(), QStringLiteral("\r\n\t"));
        QCOMPARE(QApplication::focusWidget(), f.TxtString[1]);
        Form1& g = open();
        QSignalSpy g_translate(g.cmdChange, &QAbstractButton::clicked);
        g.TxtString[2]->setFocus();
        QTest::keyClick(g.TxtString[2], Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(g.TxtString[2]->text(), QStringLiteral("\t"));

        // The locked about box takes them and types nothing.
        g.txtSingle_Word->setText("y");
        g.Text1->setFocus();
        QTest::keyClick(g.Text1, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(g.Text1, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(g_translate.size(), 0);
        QCOMPARE(g.Text1->toPlainText().count('\n'), 5);
        QVERIFY(!g.Text1->toPlainText().contains('\t'));
    }

    // The option group moves its selection with all four arrows, round from
    // the last option to the first and back, each move a click.
    void arrowsMoveTheOption() {
        Form1& f = open();
        QSignalSpy clicks1(f.Option1, &QAbstractButton::clicked);
        QSignalSpy clicks2(f.Option2, &QAbstractButton::clicked);
        f.Option1->setFocus();
        const struct {
            Qt::Key key;
            bool english;
        } moves[] = {{Qt::Key_Right, true}, {Qt::Key_Left, false}, {Qt::Key_Down, true},
                     {Qt::Key_Up, false},   {Qt::Key_Up, true},    {Qt::Key_Down, false},
                     {Qt::Key_Left, true},  {Qt::Key_Right, false}};
        for (const auto& move : moves) {
            QTest::keyClick(QApplication::focusWidget(), move.key);
            QCOMPARE(f.Option2->isChecked(), move.english);
            QCOMPARE(f.Option1->isChecked(), !move.english);
            QCOMPARE(f.Check1->isVisible(), move.english);
            QCOMPARE(QApplication::focusWidget(), move.english ? f.Option2 : f.Option1);
        }
        QCOMPARE(clicks1.size(), 4);
        QCOMPARE(clicks2.size(), 4);
    }

    // Copying or selecting in the word box leaves its text as it is: the
    // release that ends such a Ctrl chord completes nothing. A paste is
    // completed, as typing is, with Shift too.
    void chordsInTheWordBoxCompleteOnlyWhatTheyChange() {
        Form1& f = open();
        QLineEdit* box = f.txtSingle_Word;
        box->setFocus();
        QTest::keyClicks(box, "droog");
        QCOMPARE(box->text(), QStringLiteral("droog"));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("droog"));
        QCOMPARE(box->selectedText(), QStringLiteral("dr"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("dr"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("droog"));

        box->clear();
        QTest::keyClicks(box, "ba");
        QCOMPARE(box->text(), QStringLiteral("baboochka"));
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("baboochka"));

        // Ctrl let go before the C: the release of C still ends the chord.
        box->setText("ba");
        const quint32 ctrl = 37, c = 54;  // scan codes as an X server gives them
        for (auto [type, key, modifiers, code] :
             {std::tuple{QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, ctrl},
              std::tuple{QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, c},
              std::tuple{QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, ctrl},
              std::tuple{QEvent::KeyRelease, Qt::Key_C, Qt::NoModifier, c}}) {
            QKeyEvent event(type, key, modifiers, code, 0, 0,
                            key == Qt::Key_C && type == QEvent::KeyPress ? "\x03" : "");
            QApplication::sendEvent(box, &event);
        }
        QCOMPARE(box->text(), QStringLiteral("ba"));

        // Ctrl+V puts "ba" in, and its release completes it.
        box->clear();
        QApplication::clipboard()->setText("ba");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("baboochka"));
        QCOMPARE(box->selectedText(), QStringLiteral("boochka"));

        add_word(f, "bAr");
        QTest::keyClick(box, Qt::Key_B);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);
        QCOMPARE(box->text(), QStringLiteral("bAr"));
        QCOMPARE(box->selectedText(), QStringLiteral("r"));
    }

    void clickAnywhereOnOptionsAndCheckBox() {
        Form1& f = open();
        QSignalSpy option1(f.Option1, &QAbstractButton::clicked);
        QSignalSpy option2(f.Option2, &QAbstractButton::clicked);
        QSignalSpy check(f.Check1, &QAbstractButton::clicked);
        const QRect r = f.Option1->rect();  // all three are the same size
        const QPoint corners[] = {{1, 1}, {r.width() - 2, 1}, {1, r.height() - 2},
                                  {r.width() - 2, r.height() - 2}};
        int n = 0;
        for (const QPoint at : corners) {
            ++n;
            click(f, f.Option2, at);
            QVERIFY2(f.Option2->isChecked(), qPrintable(QString("corner %1").arg(n)));
            click(f, f.Option1, at);
            QVERIFY(f.Option1->isChecked());
            QCOMPARE(option1.size(), n);
            QCOMPARE(option2.size(), n);
        }

        click(f, f.Option2, corners[0]);
        QVERIFY(f.Check1->isVisible());
        n = 0;
        for (const QPoint at : corners) {
            ++n;
            click(f, f.Check1, at);
            QCOMPARE(check.size(), n);
            QCOMPARE(f.Check1->isChecked(), n % 2 == 1);
        }
    }

    void enterOnAFocusedButton() {
        Form1& f = open();
        QSignalSpy translate(f.cmdChange, &QAbstractButton::clicked);

        // After an edit "Translate" is not the default; Tab to it and Enter clicks it.
        f.TxtString[2]->setFocus();
        f.TxtString[2]->selectAll();
        QTest::keyClicks(f.TxtString[2], "droog");
        QVERIFY(!f.defaultButton());
        click_key(f.TxtString[2], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.cmdChange);
        QTest::keyClick(f.cmdChange, Qt::Key_Return);
        QCOMPARE(translate.size(), 1);
        QCOMPARE(f.TxtString[1]->toPlainText(), QStringLiteral("friend"));

        // The default button itself, focused, is clicked once.
        QTest::keyClicks(f.txtSingle_Word, "x");
        QVERIFY(f.defaultButton());
        f.cmdChange->setFocus();
        QTest::keyClick(f.cmdChange, Qt::Key_Enter);
        QCOMPARE(translate.size(), 2);

        // "Translate" holds the role, but the focused "Exit" takes Enter.
        QTest::keyClicks(f.txtSingle_Word, "x");
        QVERIFY(f.defaultButton());
        f.TxtString[1]->setFocus();
        click_key(f.TxtString[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Command1);
        QTest::keyClick(f.Command1, Qt::Key_Return);
        QCOMPARE(fake_.quits, 1);
        QCOMPARE(translate.size(), 2);
    }

    void keysThatTypeNothingLeaveThePrompts() {
        Form1& f = open();
        const Qt::Key keys[] = {Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                Qt::Key_Home,   Qt::Key_End,  Qt::Key_F2,    Qt::Key_Shift,
                                Qt::Key_Insert, Qt::Key_Tab};
        for (QWidget* box : std::initializer_list<QWidget*>{f.txtSingle_Word, f.TxtString[1]}) {
            for (Qt::Key key : keys) {
                box->setFocus();
                f.txtSingle_Word->end(false);
                click_key(box, key);
                QCOMPARE(f.txtSingle_Word->text(), word_prompt);
                QCOMPARE(f.TxtString[2]->toPlainText(), start_prompt);
                QCOMPARE(f.txtList->text(), QString());
            }
        }
        // Tab from the word box on to the input box and beyond.
        f.txtSingle_Word->setFocus();
        for (int i = 0; i < 4; ++i) click_key(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.cmdChange);
        QCOMPARE(f.txtSingle_Word->text(), word_prompt);
        QCOMPARE(f.TxtString[2]->toPlainText(), start_prompt);
    }

    void keysThatTypeNothingKeepTheWordList() {
        Form1& f = open();
        add_word(f, "foobar");
        const QString list = f.txtList->text();
        QTest::keyClick(f.txtSingle_Word, Qt::Key_F);
        QCOMPARE(f.txtSingle_Word->text(), QStringLiteral("fag"));
        for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Home}) {
            click_key(f.txtSingle_Word, key);
            QCOMPARE(f.txtList->text(), list);
        }
        f.txtSingle_Word->clear();
        QTest::keyClicks(f.txtSingle_Word, "foob");
        QCOMPARE(f.txtSingle_Word->text(), QStringLiteral("foobar"));
        QCOMPARE(f.txtSingle_Word->selectedText(), QStringLiteral("ar"));
    }

    void keypadDigitsComplete() {
        Form1& f = open();
        add_word(f, "b007");
        QTest::keyClicks(f.txtSingle_Word, "b");
        QTest::keyClick(f.txtSingle_Word, Qt::Key_0);  // the main "0" does not complete
        QCOMPARE(f.txtSingle_Word->text(), QStringLiteral("b0"));
        QTest::keyClick(f.txtSingle_Word, Qt::Key_0, Qt::KeypadModifier);
        QCOMPARE(f.txtSingle_Word->text(), QStringLiteral("b007"));
        QCOMPARE(f.txtSingle_Word->selectedText(), QStringLiteral("7"));
    }

    void keysThatTypeALetterComplete_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("releaseKey");
        QTest::addColumn<QString>("releaseText");
        QTest::addColumn<uint>("scanCode");
        const int eacute = Qt::Key_Eacute;
        const QString e = QStringLiteral("é"), y = QStringLiteral("ÿ"), zhe = QStringLiteral("ж");
        QTest::newRow("é, a key the toolkit names") << eacute << e << eacute << e << 0u;
        QTest::newRow("ÿ, a key it cannot name") << 0 << y << 0 << y << 0u;
        QTest::newRow("é, mapped only while down") << eacute << e << 0 << QString() << 8u;
        QTest::newRow("ж, beyond Latin-1") << 0x416 << zhe << 0x416 << zhe << 0u;
    }

    void keysThatTypeALetterComplete() {
        QFETCH(int, key);
        QFETCH(QString, letter);
        QFETCH(int, releaseKey);
        QFETCH(QString, releaseText);
        QFETCH(uint, scanCode);
        Form1& f = open();
        const QString word = "b" + letter + "b" + letter;
        add_word(f, word);
        QTest::keyClick(f.txtSingle_Word, Qt::Key_B);
        key_with_native_code(f.txtSingle_Word, Qt::Key(key), letter, releaseKey, releaseText,
                             scanCode);
        QCOMPARE(f.txtSingle_Word->text(), word);
        QCOMPARE(f.txtSingle_Word->selectedText(), "b" + letter);
    }

    // A release in the word box of a key it did not see go down (pressed in
    // another control, or pressed in the box before it lost the focus): with
    // Alt or Ctrl held it completes nothing, without them it completes as a
    // typed key.
    void aKeyReleasedInTheWordBoxAfterTheFocusMoved_data() {
        QTest::addColumn<bool>("pressedInTheBox");  // before the focus left it
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("after");
        const int alt = Qt::AltModifier, ctrl = Qt::ControlModifier, none = Qt::NoModifier;
        QTest::newRow("Alt+F4 pressed elsewhere") << false << int(Qt::Key_F4) << alt << ""
                                                  << "dro";
        QTest::newRow("Ctrl+O pressed elsewhere") << false << int(Qt::Key_O) << ctrl << "\x0f"
                                                  << "dro";
        QTest::newRow("O pressed elsewhere") << false << int(Qt::Key_O) << none << "o" << "droog";
        QTest::newRow("F2 pressed elsewhere") << false << int(Qt::Key_F2) << none << "" << "droog";
        QTest::newRow("Alt+F4 pressed in the box") << true << int(Qt::Key_F4) << alt << "" << "dro";
        QTest::newRow("Ctrl+A pressed in the box") << true << int(Qt::Key_A) << ctrl << "\x01"
                                                   << "dro";
    }

    void aKeyReleasedInTheWordBoxAfterTheFocusMoved() {
        QFETCH(bool, pressedInTheBox);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, keyText);
        QFETCH(QString, after);
        Form1& f = open();
        LineBox* box = f.txtSingle_Word;
        box->setFocus();
        box->setText("d");
        QTest::keyClick(box, Qt::Key_Backspace);  // loads the d list
        const auto send = [&](QWidget* to, QEvent::Type type) {
            QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers), keyText);
            QApplication::sendEvent(to, &event);
        };
        // Down in the box while it read "d", then let go in the input box.
        if (pressedInTheBox) {
            box->setText("d");
            send(box, QEvent::KeyPress);
        }
        f.TxtString[2]->setFocus();
        if (!pressedInTheBox) send(f.TxtString[2], QEvent::KeyPress);
        send(f.TxtString[2], QEvent::KeyRelease);
        // Pressed again elsewhere; the box has the focus back when it is let go.
        send(f.TxtString[2], QEvent::KeyPress);
        box->setFocus();
        box->setText("dro");
        send(box, QEvent::KeyRelease);
        QCOMPARE(box->text(), after);
    }

    // A character beyond U+FFFF before the caret is one character of the
    // completion and two UTF-16 units of the box.
    void lettersCompleteAfterACharacterBeyondU_FFFF() {
        Form1& f = open();
        const QString grin = QStringLiteral("\U0001F600");
        add_word(f, "b" + grin + "ab");
        f.txtSingle_Word->setText("b" + grin);
        QTest::keyClick(f.txtSingle_Word, Qt::Key_A);
        QCOMPARE(f.txtSingle_Word->text(), "b" + grin + "ab");
        QCOMPARE(f.txtSingle_Word->selectedText(), QStringLiteral("b"));

        // A release over the selection drops it and offers it again.
        QTest::keyClick(f.txtSingle_Word, Qt::Key_F2);
        QCOMPARE(f.txtSingle_Word->text(), "b" + grin + "ab");
        QCOMPARE(f.txtSingle_Word->selectedText(), QStringLiteral("b"));

        // A selection that holds one is as many characters: a key typed over it replaces it alone.
        f.txtSingle_Word->setText(grin + "ab");
        f.txtSingle_Word->home(false);
        QTest::keyClick(f.txtSingle_Word, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(f.txtSingle_Word->selectedText(), grin);
        QTest::keyClick(f.txtSingle_Word, Qt::Key_Z);
        QCOMPARE(f.txtSingle_Word->text(), QStringLiteral("zab"));
    }

    // The icon drawn at 32 x 32 is a picture of 2 to 16 colours; that the
    // file is a 32 x 32 PNG is the install check's.
    void windowCarriesTheIcon() {
        Form1& f = open();
        const QImage image = f.windowIcon().pixmap(32, 32).toImage();
        QList<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (!colours.contains(image.pixel(x, y))) colours << image.pixel(x, y);
        QVERIFY2(colours.size() >= 2 && colours.size() <= 16,
                 qPrintable(QString::number(colours.size()) + " colours"));
    }

    void doubleClickOpensOnce() {
        Form1& f = open();
        const auto double_click = [&](QWidget* control) {
            QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {},
                               control->mapTo(&f, control->rect().center()));
        };
        double_click(f.image[0]);
        QCOMPARE(fake_.opened.size(), 1);
        QVERIFY(fake_.opened[0].endsWith("/readme.txt"));
        double_click(f.image[1]);
        QCOMPARE(fake_.opened.size(), 2);
        double_click(f.Text3);
        QCOMPARE(fake_.opened.size(), 3);
        QCOMPARE(fake_.opened[2], QStringLiteral("http://www.example.org/velkish/"));

        // A click after a double-click is a click again.
        click(f, f.Text3, f.Text3->rect().center());
        click(f, f.image[0], QPoint(5, 5));
        QCOMPARE(fake_.opened.size(), 5);
    }

    void messageBoxHasNoIcon() {
        QApplication::setApplicationName(QStringLiteral("Velkish Translator"));
        QMessageBox::Icon icon = QMessageBox::Information;
        QMessageBox::StandardButtons buttons;
        QString title, text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            icon = box->icon();
            buttons = box->standardButtons();
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        Desktop::system().message(nullptr, QStringLiteral("Error: no free separator."));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, QMessageBox::Ok);
        QCOMPARE(title, QStringLiteral("Velkish Translator"));
        QCOMPARE(text, QStringLiteral("Error: no free separator."));
    }
};

QTEST_MAIN(ClassicControlsTest)
#include "classic_controls_test.moc"
