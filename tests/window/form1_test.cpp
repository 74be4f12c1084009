// The window driven through real key and mouse events, headless.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "window/form1.hpp"
#include "window/readme.hpp"
#include "window_test.hpp"

using namespace velkish;

namespace {

QString text_of(const QPlainTextEdit* box) { return box->toPlainText(); }

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// The first line of the program's readme, without its line end.
QByteArray banner() { return contents(QFINDTESTDATA("expected_readme.txt")).split('\r').value(0); }

// The colours of a lamp: lit and dark.
const QColor lit(255, 128, 0), dark(64, 64, 64);

bool lamps_are(const Form1& form, const QColor& colour) {
    for (const Lamp* lamp : form.Shape)
        if (lamp->fill() != colour) return false;
    return true;
}

}  // namespace

class Form1Test : public WindowTest {
    Q_OBJECT

    // Replaces the input box's text as a user would: select all, type.
    void type_input(Form1& f, const QString& text) {
        f.TxtString[2]->setFocus();
        f.TxtString[2]->selectAll();
        QTest::keyClicks(f.TxtString[2], text);
    }

private slots:
    // Every test starts in an empty current directory, so that it runs alone
    // as it runs in the suite.
    void init() { enter_empty_directory(); }
    void cleanup() { close_window(); }

    // The form's variables and readme.txt at start; the controls as they
    // start are the design's (design_test).
    void startUpState() {
        Form1& f = open();
        QCOMPARE(f.lastDelimeter, QStringLiteral(","));
        QCOMPARE(f.textChanged, 1);
        QVERIFY(QFile::exists("readme.txt"));
    }

    void translatesOnlyWhenSomethingChanged() {
        Form1& f = open();
        type_input(f, "  He had some |sharp| nozhes  ");
        QCOMPARE(f.textChanged, 1);
        QVERIFY(!f.defaultButton());
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(text_of(f.TxtString[2]), QStringLiteral("He had some |sharp| nozhes"));
        const QString first = text_of(f.TxtString[1]);
        QVERIFY(!first.contains('|'));
        QCOMPARE(f.textChanged, 0);
        QVERIFY(lamps_are(f, lit));
        QCOMPARE(f.cursor().shape(), Qt::ArrowCursor);

        // Nothing changed: the next click runs the lookup and the articles only.
        f.TxtString[1]->setPlainText("I saw a owl");
        f.textChanged = 0;
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(text_of(f.TxtString[1]), QStringLiteral("I saw an owl"));

        // A click on a direction makes the unchanged input translate again.
        QTest::mouseClick(f.Option2, Qt::LeftButton);
        QCOMPARE(f.textChanged, 1);
        QVERIFY(!f.Check1->isHidden());
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(text_of(f.TxtString[1]), QStringLiteral("He had some sharp nozhes"));
    }

    // What a click leaves: both boxes, and "Translate" keeping the default
    // role only when the click changed neither box on its way, even where a
    // box ends as it started. The word box's change before the click gives
    // the role to "Translate"; a box that is written has its caret at the start.
    void aClickLeavesTheBoxesAndTheDefaultButton_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("alex");
        QTest::addColumn<QString>("answer");  // to the narrator question
        QTest::addColumn<int>("changed");     // textChanged before the click
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");  // the output box before the click
        QTest::addColumn<QString>("inputAfter");
        QTest::addColumn<QString>("outputAfter");
        QTest::addColumn<bool>("defaultAfter");
        QTest::addColumn<bool>("written");  // the output box written: its caret at the start
        QTest::newRow("translated")
            << false << false << "" << 1 << "He had some nozhes" << "" << "He had some nozhes"
            << "He had some knives" << false << true;
        QTest::newRow("translated into a box that holds the translation")
            << false << false << "" << 1 << "He had some nozhes" << "He had some knives"
            << "He had some nozhes" << "He had some knives" << false << true;
        QTest::newRow("the input trimmed") << false << false << "" << 1 << "  droog \n " << ""
                                           << "droog \n" << "friend \n" << false << true;
        QTest::newRow("a blank input") << false << false << "" << 1 << "   " << "x" << "" << ""
                                       << false << true;
        QTest::newRow("nothing changed: the articles fixed")
            << false << false << "" << 0 << "droog" << "I saw a owl" << "droog" << "I saw an owl"
            << false << true;
        QTest::newRow("nothing changed: no article to fix")
            << false << false << "" << 0 << "droog" << "I saw an owl" << "droog" << "I saw an owl"
            << true << false;
        QTest::newRow("an empty input: the articles fixed")
            << false << false << "" << 1 << "" << "I saw a owl" << "" << "I saw an owl" << false
            << true;
        QTest::newRow("an empty input: no article to fix")
            << false << false << "" << 1 << "" << "I saw an owl" << "" << "I saw an owl" << true
            << false;
        QTest::newRow("Alex, the question answered")
            << true << true << "Pete" << 1 << "I saw a friend." << "" << "I saw a friend."
            << "There was me, that is Pete, and I viddied a droog." << false << true;
        QTest::newRow("Alex, the question cancelled")
            << true << true << "" << 1 << "I saw a friend." << "" << "I saw a friend."
            << "There was me, that is, and I viddied a droog." << false << true;
        QTest::newRow("Alex, no marks to space")
            << true << true << "Pete" << 1 << "I saw it" << "" << "I saw it"
            << "There was me, that is Pete, and I viddied it" << false << true;
        QTest::newRow("Alex, into a box that holds the translation")
            << true << true << "Pete" << 1 << "I saw it"
            << "There was me, that is Pete, and I viddied it" << "I saw it"
            << "There was me, that is Pete, and I viddied it" << false << true;
    }

    void aClickLeavesTheBoxesAndTheDefaultButton() {
        QFETCH(bool, english);
        QFETCH(bool, alex);
        QFETCH(QString, answer);
        QFETCH(int, changed);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, inputAfter);
        QFETCH(QString, outputAfter);
        QFETCH(bool, defaultAfter);
        QFETCH(bool, written);
        Form1& f = open();
        if (english) QTest::mouseClick(f.Option2, Qt::LeftButton);
        if (alex) QTest::mouseClick(f.Check1, Qt::LeftButton);
        fake_.answer = answer;
        f.TxtString[2]->setPlainText(input);
        f.TxtString[1]->setPlainText(output);
        f.TxtString[1]->moveCursor(QTextCursor::End);
        f.txtSingle_Word->setText("droog");
        QVERIFY(f.defaultButton());
        f.textChanged = changed;
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(text_of(f.TxtString[2]), inputAfter);
        QCOMPARE(text_of(f.TxtString[1]), outputAfter);
        QCOMPARE(f.defaultButton(), defaultAfter);
        QCOMPARE(f.TxtString[1]->textCursor().position(), written ? 0 : output.size());
        QCOMPARE(f.textChanged, 0);
        QVERIFY(lamps_are(f, lit));
        QCOMPARE(fake_.prompts.size(), alex ? 1 : 0);
    }

    void emptyAndBlankInput() {
        Form1& f = open();
        f.TxtString[2]->setPlainText(QString());
        f.TxtString[1]->setPlainText("I saw a owl");
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(text_of(f.TxtString[1]), QStringLiteral("I saw an owl"));

        f.TxtString[2]->setPlainText("   ");
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(text_of(f.TxtString[2]), QString());
        QCOMPARE(text_of(f.TxtString[1]), QString());
    }

    void typingInTheOutputBoxCountsAsAChange() {
        Form1& f = open();
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(f.textChanged, 0);
        f.TxtString[1]->setFocus();
        QTest::keyClicks(f.TxtString[1], "x");
        QCOMPARE(f.textChanged, 1);
        QVERIFY(lamps_are(f, dark));
    }

    void enterFollowsTheDefaultButton() {
        Form1& f = open();
        // "Translate" holds the role at start: Enter in the input box translates
        // and inserts no line break.
        f.TxtString[2]->setFocus();
        f.TxtString[2]->moveCursor(QTextCursor::End);
        QTest::keyClick(f.TxtString[2], Qt::Key_Return);
        QCOMPARE(text_of(f.TxtString[2]), start_prompt);
        QCOMPARE(f.textChanged, 0);
        QVERIFY(!text_of(f.TxtString[1]).isEmpty());
        QVERIFY(!f.defaultButton());  // the translation changed the output box

        // Without the role, Enter reaches the box (and, as any key, first
        // empties the box of the start-up prompt).
        QTest::keyClick(f.TxtString[2], Qt::Key_Return);
        QCOMPARE(text_of(f.TxtString[2]), QStringLiteral("\n"));

        // A change of the word box gives the role back.
        QTest::keyClicks(f.txtSingle_Word, "x");
        QVERIFY(f.defaultButton());
    }

    void firstKeyReplacesTheStartPrompt() {
        Form1& f = open();
        f.TxtString[1]->setFocus();
        QTest::keyClick(f.TxtString[1], 'q');  // a key in the output box empties the input box
        QCOMPARE(text_of(f.TxtString[2]), QString());
        QCOMPARE(text_of(f.TxtString[1]), QStringLiteral("q"));

        Form1& g = open();
        g.TxtString[2]->setFocus();
        g.TxtString[2]->moveCursor(QTextCursor::End);
        QTest::keyClick(g.TxtString[2], 'z');
        QCOMPARE(text_of(g.TxtString[2]), QStringLiteral("z"));
    }

    // A double-click selects the run between white space around the clicked
    // character, marks included, and the lookup cleans that run.
    void doubleClickLooksUpTheRunBetweenWhiteSpace_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");  // empty: the box's own text
        QTest::addColumn<int>("clicked");   // the character under the pointer
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("input, a hyphen joins") << "input" << "a goober-muck" << 9
                                               << "goober-muck" << "goobermuck" << "?";
        QTest::newRow("input, marks around") << "input" << "(Horrorshow), droogs" << 4
                                             << "(Horrorshow)," << "horrorshow" << "good";
        QTest::newRow("input, last letter") << "input" << "my droog" << 7 << "droog" << "droog"
                                            << "friend";
        QTest::newRow("input, between spaces") << "input" << "a   b" << 2 << "   " << "" << "?";
        QTest::newRow("output, bars and a tab") << "output" << "x\t|zvook|!\ny" << 4
                                                << "|zvook|!" << "zvook" << "sound";
        QTest::newRow("output, second line") << "output" << "droog\nmalchick" << 8 << "malchick"
                                             << "malchick" << "boy";
        QTest::newRow("about box") << "about" << QString() << 26 << "Alex," << "alex" << "?";
        QTest::newRow("credit line") << "credit" << QString() << 13 << "Kestrel" << "kestrel"
                                     << "?";
    }

    void doubleClickLooksUpTheRunBetweenWhiteSpace() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, clicked);
        QFETCH(QString, selected);
        QFETCH(QString, word);
        QFETCH(QString, meaning);
        Form1& f = open();
        QWidget* target = nullptr;  // where the pointer is
        QPoint at;
        const auto between = [](QRect left, QRect right) {
            return QPoint((left.x() + right.x()) / 2, left.center().y());
        };
        if (box == "credit") {
            f.Text2->setCursorPosition(clicked);
            const QRect left = f.Text2->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            f.Text2->setCursorPosition(clicked + 1);
            const QRect right = f.Text2->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            target = f.Text2;
            at = between(left, right);
        } else {
            MultiLineBox* multi = box == "input" ? f.TxtString[2] : box == "output" ? f.TxtString[1] : f.Text1;
            if (!text.isEmpty()) multi->setPlainText(text);
            QTextCursor cursor(multi->document());
            cursor.setPosition(clicked);
            const QRect left = multi->cursorRect(cursor);
            cursor.setPosition(clicked + 1);
            target = multi->viewport();
            at = between(left, multi->cursorRect(cursor));
        }
        const QString before = box == "credit" ? f.Text2->text() : QString();
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        QCOMPARE(box == "credit" ? f.Text2->selectedText()
                                 : (box == "input" ? f.TxtString[2] : box == "output" ? f.TxtString[1] : f.Text1)
                                       ->selectedText(),
                 selected);
        QCOMPARE(f.txtSingle_Word->text(), word);
        QCOMPARE(f.txtMeaning->text(), meaning);
        QVERIFY(lamps_are(f, lit));
        QCOMPARE(f.textChanged, 1);
        if (box == "input") QCOMPARE(text_of(f.TxtString[2]), text);
        if (box == "credit") QCOMPARE(f.Text2->text(), before);
    }

    void pasteIsCutAtTheLimit() {
        Form1& f = open();
        f.TxtString[2]->setPlainText(QString());
        QApplication::clipboard()->setText(QString(30010, 'a'));
        f.TxtString[2]->setFocus();
        f.TxtString[2]->paste();
        QCOMPARE(text_of(f.TxtString[2]).size(), 30000);
        QTest::keyClick(f.TxtString[2], 'b');
        QCOMPARE(text_of(f.TxtString[2]).size(), 30000);

        // What the program writes into the output box is not limited.
        f.TxtString[2]->setPlainText(QString(30000, 'a').replace(0, 1, "|"));
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(text_of(f.TxtString[1]).size(), 29999);
    }

    void noBreakSpacesAndControlCharactersSurvive() {
        Form1& f = open();
        const QString text = QStringLiteral("caf\u00e9\u00a0na\u00efve \u200f\U0001F600 e\u0301 \u0001x") + QChar(0) + "y";
        f.TxtString[2]->setPlainText(text);
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(f.TxtString[1]->document()->toRawText(), text);
    }

    void wordBoxCompletesAsYouType() {
        Form1& f = open();
        f.txtSingle_Word->setFocus();
        QTest::keyClick(f.txtSingle_Word, Qt::Key_B);  // replaces the prompt, loads nothing yet
        QCOMPARE(f.txtSingle_Word->text(), QStringLiteral("b"));
        QTest::keyClick(f.txtSingle_Word, Qt::Key_A);  // loads the b list, then completes
        QCOMPARE(f.txtSingle_Word->text(), QStringLiteral("baboochka"));
        QCOMPARE(f.txtSingle_Word->selectedText(), QStringLiteral("boochka"));
        QTest::keyClick(f.txtSingle_Word, Qt::Key_Backspace);  // deletes the offered part only
        QCOMPARE(f.txtSingle_Word->text(), QStringLiteral("ba"));
        QTest::keyClick(f.txtSingle_Word, Qt::Key_Space);
        QCOMPARE(f.txtSingle_Word->text(), QStringLiteral("ba "));

        // Enter while "Translate" is the default presses it: the lookup runs.
        QVERIFY(f.defaultButton());
        QTest::keyClick(f.txtSingle_Word, Qt::Key_Return);
        QCOMPARE(f.txtMeaning->text(), QStringLiteral("?"));
        QCOMPARE(f.textChanged, 0);
    }

    void enterAddsAWordOnceTranslateLostTheRole() {
        Form1& f = open();
        f.txtSingle_Word->setFocus();
        QTest::keyClicks(f.txtSingle_Word, "foo");  // "f" then "o" loads the f list
        f.txtSingle_Word->setText("foo");
        f.TxtString[1]->setPlainText("x");          // takes the role away
        QVERIFY(!f.defaultButton());
        f.txtSingle_Word->setFocus();
        QTest::keyClick(f.txtSingle_Word, Qt::Key_Return);
        QVERIFY(f.txtList->text().endsWith(",forella,,foo"));
        QVERIFY(fake_.messages.isEmpty());
    }

    // A word holding the separator makes a new one, and the next word is
    // joined with the new separator.
    void enterAfterASeparatorChangeJoinsWithTheNewOne() {
        Form1& f = open();
        const auto enter = [&](const QString& word) {
            f.txtSingle_Word->setText(word);
            f.TxtString[1]->setPlainText(word);  // takes the role away
            f.txtSingle_Word->setFocus();
            QTest::keyClick(f.txtSingle_Word, Qt::Key_Return);
        };
        f.txtSingle_Word->setFocus();
        QTest::keyClicks(f.txtSingle_Word, "fo");  // loads the f list
        enter("a,b");
        const QString y = QStringLiteral("\u00ff");  // the character of code 255
        QCOMPARE(f.txtDelim->text(), y);
        QCOMPARE(f.lastDelimeter, y);
        enter("foo");
        QVERIFY2(f.txtList->text().endsWith("forella" + y + y + "a,b" + y + "foo"),
                 qPrintable(f.txtList->text().right(30)));
        QCOMPARE(f.txtList->text().count(','), 1);
        QVERIFY(fake_.messages.isEmpty());
    }

    void alexAsksForTheSpeakerOnlyAfterAPronoun() {
        Form1& f = open();
        QTest::mouseClick(f.Option2, Qt::LeftButton);
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        f.TxtString[2]->setPlainText("I saw it, then.");
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(fake_.prompts.size(), 1);
        QVERIFY(fake_.prompts[0].startsWith("Please enter a name.|At the beginning, 'I' is used."));
        QCOMPARE(f.speakerName, QStringLiteral("Pete"));
        QVERIFY(text_of(f.TxtString[1]).contains("Pete"));

        // No pronoun first: no question; the marks are spaced once and closed up again.
        f.TxtString[2]->setPlainText("a,b");
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(fake_.prompts.size(), 1);
        QCOMPARE(text_of(f.TxtString[1]), QStringLiteral("a,b"));
    }

    void longTranslationShowsWhole() {
        Form1& f = open();
        QString input;
        for (int i = 0; i < 5000; ++i) input += "Droog ";  // 30,000 characters
        f.TxtString[2]->setFocus();
        f.TxtString[2]->selectAll();
        QApplication::clipboard()->setText(input);
        f.TxtString[2]->paste();
        QCOMPARE(text_of(f.TxtString[2]).size(), 30000);
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        const QString output = text_of(f.TxtString[1]);
        QCOMPARE(output.size(), 5000 * 7 - 1);  // beyond 32,767: "Friend " 5000 times, trimmed
        QVERIFY(output.startsWith("Friend Friend") && output.endsWith("Friend Friend"));
    }

    void anyNameGoesInAsTyped() {
        Form1& f = open();
        QTest::mouseClick(f.Option2, Qt::LeftButton);
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        for (const QString& name : {QStringLiteral("Pe|te \"the\" 'Great'\nII"), QString(),
                                    QStringLiteral("J\u00fcrgen \u05e9")}) {
            fake_.answer = name;
            f.TxtString[2]->setPlainText("My droogs");
            QTest::mouseClick(f.cmdChange, Qt::LeftButton);
            QCOMPARE(f.speakerName, name);
            QVERIFY(text_of(f.TxtString[1]).startsWith("There was me, that is"));
            QVERIFY(!text_of(f.TxtString[1]).contains('|'));
        }
    }

    void exitEndsTheProgram() {
        Form1& f = open();
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QCOMPARE(fake_.quits, 1);
    }

    // Start-up writes the file into an empty directory, and writes it afresh
    // over a user's change to it at the next start.
    void readmeFile() {
        QVERIFY(!QFile::exists("readme.txt"));
        open();
        form_.reset();
        QVERIFY(QFile::exists("readme.txt"));
        QFile edited("readme.txt");
        QVERIFY(edited.open(QIODevice::WriteOnly));
        edited.write(banner() + "\r\nedited\r\n");
        edited.close();
        open();
        QFile file("readme.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), 75);
        QCOMPARE(bytes.count('\n'), 75);
        QCOMPARE(bytes.count('\r'), 75);
        for (char c : bytes) QVERIFY(static_cast<unsigned char>(c) < 128);
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines[5].trimmed(), QByteArray(94, '-'));
        QCOMPARE(lines[73].size(), 95);  // column 94, then the CR
        QCOMPARE(lines[42], QByteArray("he had some sharp nozhes    ---------> he had some female knives\r"));
    }

    void pictureClickRewritesAndOpensTheReadme() {
        Form1& f = open();
        QFile::remove("readme.txt");
        QTest::mouseClick(f.image[0], Qt::LeftButton);
        QTest::mouseClick(f.image[1], Qt::LeftButton);
        QVERIFY(QFile::exists("readme.txt"));
        QCOMPARE(fake_.opened.size(), 2);
        QVERIFY(fake_.opened[0].endsWith("/readme.txt"));

        QTest::mouseClick(f.Text3, Qt::LeftButton);
        QCOMPARE(fake_.opened.last(), QStringLiteral("http://www.example.org/velkish/"));
        fake_.open_works = false;
        QTest::mouseClick(f.Text3, Qt::LeftButton);
        QCOMPARE(fake_.messages.size(), 1);
    }

    // A readme.txt that the program did not write is never replaced: start-up
    // leaves it without a word, a picture click says so and opens nothing.
    void aReadmeOfTheUsersIsLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("the user's text") << "text";
        QTest::newRow("an empty file") << "empty";
        QTest::newRow("the banner, but not first") << "late banner";
        QTest::newRow("a link to the program's readme") << "link";
        QTest::newRow("a folder") << "folder";
    }

    void aReadmeOfTheUsersIsLeftAlone() {
        QFETCH(QString, kind);
        const QByteArray users = kind == "text"          ? QByteArray("my own notes\n")
                                 : kind == "late banner" ? "notes\r\n" + banner() + "\r\n"
                                                         : QByteArray();
        if (kind == "folder") {
            QVERIFY(QDir().mkdir("readme.txt"));
        } else if (kind == "link") {
            QFile target("own.txt");
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write(banner() + "\r\n");
            target.close();
            QVERIFY(QFile::link("own.txt", "readme.txt"));
        } else {
            QFile file("readme.txt");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(users);
            file.close();
        }
        const auto unchanged = [&] {
            if (kind == "folder") return QFileInfo("readme.txt").isDir();
            if (kind == "link")
                return QFileInfo("readme.txt").isSymLink() && contents("own.txt") == banner() + "\r\n";
            return contents("readme.txt") == users;
        };
        Form1& f = open();
        QVERIFY(unchanged());
        QVERIFY(fake_.messages.isEmpty());
        QTest::mouseClick(f.image[0], Qt::LeftButton);
        QVERIFY(unchanged());
        QCOMPARE(fake_.messages, QStringList{dir_->filePath("readme.txt") +
                                             " is not this program's readme file, so it was left as it is."});
        QVERIFY(fake_.opened.isEmpty());
    }

    // Where readme.txt cannot be written, start-up goes on without a word and
    // a picture click says what went wrong; nothing is opened. As root too.
    void unwritableReadmeNeverStopsTheProgram() {
        QFile plain("plain");
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const ReadmeResult under_a_file = write_readme("plain/folder");
        QCOMPARE(under_a_file.outcome, ReadmeResult::failed);
        QCOMPARE(QString::fromStdString(under_a_file.error), QString::fromLocal8Bit(std::strerror(ENOTDIR)));

        // A current directory that no longer exists.
        QVERIFY(QDir().mkdir("gone"));
        QVERIFY(QDir::setCurrent("gone"));
        QVERIFY(QDir().rmdir(dir_->filePath("gone")));
        Form1& f = open();
        QVERIFY(f.isVisible());
        QVERIFY(fake_.messages.isEmpty());
        QTest::mouseClick(f.image[1], Qt::LeftButton);
        QCOMPARE(fake_.messages, QStringList{"readme.txt could not be written: " +
                                             QString::fromLocal8Bit(std::strerror(ENOENT))});
        QVERIFY(fake_.opened.isEmpty());
    }

    // The folder's name is taken byte for byte, whatever its encoding.
    void readmeInAFolderWhoseNameIsNotUtf8() {
        const QByteArray folder = QFile::encodeName(dir_->path()) + "/caf\xe9 \xff";
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        QCOMPARE(::chdir(folder.constData()), 0);
        Form1& f = open();
        QCOMPARE(::access("readme.txt", R_OK), 0);
        QCOMPARE(::unlink("readme.txt"), 0);
        QTest::mouseClick(f.image[0], Qt::LeftButton);
        QCOMPARE(::access("readme.txt", R_OK), 0);
        QVERIFY(fake_.messages.isEmpty());
        QCOMPARE(fake_.opened.size(), 1);
        QCOMPARE(QUrl(fake_.opened[0]).toEncoded(),
                 "file://" + QFile::encodeName(dir_->path()) + "/caf%E9%20%FF/readme.txt");
    }

    // A start from the desktop menu runs in the program's own folder under
    // the user's data folder, made when missing, and keeps readme.txt there.
    void menuStartKeepsTheReadmeInItsOwnFolder_data() {
        QTest::addColumn<QString>("xdg");  // XDG_DATA_HOME, "unset" for none
        QTest::addColumn<QString>("folder");
        QTest::newRow("XDG_DATA_HOME") << "/xdg/data" << "/xdg/data/velkish";
        QTest::newRow("XDG_DATA_HOME not set") << "unset" << "/home/.local/share/velkish";
        QTest::newRow("XDG_DATA_HOME relative") << "xdg" << "/home/.local/share/velkish";
    }

    void menuStartKeepsTheReadmeInItsOwnFolder() {
        QFETCH(QString, xdg);
        QFETCH(QString, folder);
        const QByteArray old_home = qgetenv("HOME"), old_xdg = qgetenv("XDG_DATA_HOME");
        const bool had_xdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QString root = dir_->path();
        qputenv("HOME", QFile::encodeName(root + "/home"));
        if (xdg == "unset")
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", QFile::encodeName(xdg.startsWith('/') ? root + xdg : xdg));
        const bool entered = enter_data_folder();
        const QString now = QDir::currentPath();
        if (entered) open();
        qputenv("HOME", old_home);
        if (had_xdg)
            qputenv("XDG_DATA_HOME", old_xdg);
        else
            qunsetenv("XDG_DATA_HOME");
        QVERIFY(entered);
        QCOMPARE(now, root + folder);
        QVERIFY(QFile::exists(root + folder + "/readme.txt"));
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
