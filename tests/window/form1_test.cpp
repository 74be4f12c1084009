// The window driven through real key and mouse events, headless.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "window/form1.hpp"
#include "window/readme.hpp"
#include "window_test.hpp"

using namespace velkish;

namespace {

QString text_of(const QPlainTextEdit* box) { return box->toPlainText(); }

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

    void doubleClickLooksUpTheWord() {
        Form1& f = open();
        f.TxtString[2]->setPlainText("(Horrorshow), droogs");
        QTextCursor cursor = f.TxtString[2]->textCursor();
        cursor.setPosition(4);
        const QPoint at = f.TxtString[2]->cursorRect(cursor).center();
        QTest::mouseDClick(f.TxtString[2]->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f.txtSingle_Word->text(), QStringLiteral("horrorshow"));
        QCOMPARE(f.txtMeaning->text(), QStringLiteral("good"));
        QCOMPARE(f.txtOrigin->text(), QStringLiteral("Russian (khorosho/good)"));
        QCOMPARE(text_of(f.TxtString[2]), QStringLiteral("(Horrorshow), droogs"));
        QVERIFY(lamps_are(f, lit));
        QCOMPARE(f.textChanged, 1);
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
    // over a user's change at the next start.
    void readmeFile() {
        QVERIFY(!QFile::exists("readme.txt"));
        open();
        form_.reset();
        QVERIFY(QFile::exists("readme.txt"));
        QFile edited("readme.txt");
        QVERIFY(edited.open(QIODevice::WriteOnly));
        edited.write("edited");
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

    void unwritableReadmeNeverStopsTheProgram() {
        QTemporaryDir here;
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here.path()));
        QVERIFY(QDir().mkdir("readme.txt"));  // a directory in the file's place
        {
            Form1& f = open();  // start-up goes on without a word
            QVERIFY(f.isVisible());
            QTest::mouseClick(f.image[1], Qt::LeftButton);
            QCOMPARE(fake_.messages.size(), 1);
            QVERIFY(fake_.messages[0].contains("readme.txt"));
            QVERIFY(fake_.opened.isEmpty());
            form_.reset();
        }
        QVERIFY(QDir().rmdir("readme.txt"));

        // A directory without write access, where permissions apply (not for root).
        QVERIFY(QFile::setPermissions(here.path(), QFile::ReadOwner | QFile::ExeOwner));
        if (::geteuid() != 0) {
            QVERIFY(!write_readme(".").empty());
            Form1& f = open();
            QTest::mouseClick(f.image[0], Qt::LeftButton);
            QCOMPARE(fake_.messages.size(), 1);
            form_.reset();
        }
        QVERIFY(QFile::setPermissions(here.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // A link named readme.txt is replaced, never written through.
        QFile elsewhere(here.filePath("elsewhere.txt"));
        QVERIFY(elsewhere.open(QIODevice::WriteOnly));
        elsewhere.write("keep me");
        elsewhere.close();
        QVERIFY(QFile::link(here.filePath("elsewhere.txt"), "readme.txt"));
        QVERIFY(write_readme(".").empty());
        QVERIFY(!QFileInfo("readme.txt").isSymLink());
        QVERIFY(elsewhere.open(QIODevice::ReadOnly));
        QCOMPARE(elsewhere.readAll(), QByteArray("keep me"));
        QVERIFY(QDir::setCurrent(old));
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
