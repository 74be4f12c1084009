// The window driven through real key and mouse events, headless.

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "window/form1.hpp"
#include "window_test.hpp"

using namespace velkish;

namespace {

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

    // The form's variables at start; the controls as they start are the
    // design's (design_test), readme.txt as it starts is texts_test's.
    void startUpState() {
        Form1& f = open();
        QCOMPARE(f.lastDelimeter, QStringLiteral(","));
        QCOMPARE(f.textChanged, 1);
    }

    // Typing takes the default role from "Translate"; after a translation, a
    // click on a direction makes the unchanged input translate again (what a
    // click leaves in the boxes is the next table's).
    void translatesOnlyWhenSomethingChanged() {
        Form1& f = open();
        type_input(f, "  He had some |sharp| nozhes  ");
        QCOMPARE(f.textChanged, 1);
        QVERIFY(!f.defaultButton());
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(f.textChanged, 0);

        QTest::mouseClick(f.Option2, Qt::LeftButton);
        QCOMPARE(f.textChanged, 1);
        QVERIFY(!f.Check1->isHidden());
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(shown(f.TxtString[1]), QStringLiteral("He had some sharp nozhes"));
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
        QCOMPARE(shown(f.TxtString[2]), inputAfter);
        QCOMPARE(shown(f.TxtString[1]), outputAfter);
        QCOMPARE(f.defaultButton(), defaultAfter);
        QCOMPARE(f.TxtString[1]->textCursor().position(), written ? 0 : output.size());
        QCOMPARE(f.textChanged, 0);
        QVERIFY(lamps_are(f, lit));
        QCOMPARE(fake_.prompts.size(), alex ? 1 : 0);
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
        QCOMPARE(shown(f.TxtString[2]), start_prompt);
        QCOMPARE(f.textChanged, 0);
        // The prompt in English: its one Velkish word translated, its bars gone.
        QCOMPARE(shown(f.TxtString[1]), QString(start_prompt)
                                            .replace("any velkish word", "any teen word")
                                            .replace("'|' like |this|", "'' like this"));
        QVERIFY(!f.defaultButton());  // the translation changed the output box

        // Without the role, Enter reaches the box (and, as any key, first
        // empties the box of the start-up prompt).
        QTest::keyClick(f.TxtString[2], Qt::Key_Return);
        QCOMPARE(shown(f.TxtString[2]), QStringLiteral("\n"));

        // A change of the word box gives the role back.
        QTest::keyClicks(f.txtSingle_Word, "x");
        QVERIFY(f.defaultButton());
    }

    void firstKeyReplacesTheStartPrompt() {
        Form1& f = open();
        f.TxtString[1]->setFocus();
        QTest::keyClick(f.TxtString[1], 'q');  // a key in the output box empties the input box
        QCOMPARE(shown(f.TxtString[2]), QString());
        QCOMPARE(shown(f.TxtString[1]), QStringLiteral("q"));

        Form1& g = open();
        g.TxtString[2]->setFocus();
        g.TxtString[2]->moveCursor(QTextCursor::End);
        QTest::keyClick(g.TxtString[2], 'z');
        QCOMPARE(shown(g.TxtString[2]), QStringLiteral("z"));
    }

    // A double-click selects the run between white space around the clicked
    // character, marks included, and the lookup cleans that run.
    void doubleClickLooksUpTheRunBetweenWhiteSpace_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");  // empty: the box's own text
        // The character under the pointer, and how far across it the pointer
        // is: 7.5 is the middle of character 7, 7.75 its right half.
        QTest::addColumn<double>("clicked");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("input, a hyphen joins") << "input" << "a goober-muck" << 9.5
                                               << "goober-muck" << "goobermuck" << "?";
        QTest::newRow("input, marks around") << "input" << "(Horrorshow), droogs" << 4.5
                                             << "(Horrorshow)," << "horrorshow" << "good";
        QTest::newRow("input, last letter") << "input" << "my droog" << 7.5 << "droog" << "droog"
                                            << "friend";
        QTest::newRow("input, right half of the last letter, spaces after")
            << "input" << "my droog  " << 7.75 << "droog" << "droog" << "friend";
        QTest::newRow("input, between spaces") << "input" << "a   b" << 2.5 << "   " << "" << "?";
        QTest::newRow("output, bars and a tab") << "output" << "x\t|zvook|!\ny" << 4.5
                                                << "|zvook|!" << "zvook" << "sound";
        QTest::newRow("output, second line") << "output" << "droog\nmalchick" << 8.5 << "malchick"
                                             << "malchick" << "boy";
        QTest::newRow("about box") << "about" << QString() << 26.5 << "Alex," << "alex" << "?";
        QTest::newRow("credit line") << "credit" << QString() << 13.5 << "Kestrel" << "kestrel"
                                     << "?";
    }

    void doubleClickLooksUpTheRunBetweenWhiteSpace() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(double, clicked);
        QFETCH(QString, selected);
        QFETCH(QString, word);
        QFETCH(QString, meaning);
        Form1& f = open();
        QWidget* target = nullptr;  // where the pointer is
        QPoint at;
        const int character = static_cast<int>(clicked);
        const auto between = [&](QRect left, QRect right) {
            const double across = (clicked - character) * (right.x() - left.x());
            return QPoint(left.x() + static_cast<int>(across), left.center().y());
        };
        if (box == "credit") {
            f.Text2->setCursorPosition(character);
            const QRect left = f.Text2->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            f.Text2->setCursorPosition(character + 1);
            const QRect right = f.Text2->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            target = f.Text2;
            at = between(left, right);
        } else {
            MultiLineBox* multi = box == "input" ? f.TxtString[2] : box == "output" ? f.TxtString[1] : f.Text1;
            if (!text.isEmpty()) multi->setPlainText(text);
            QTextCursor cursor(multi->document());
            cursor.setPosition(character);
            const QRect left = multi->cursorRect(cursor);
            cursor.setPosition(character + 1);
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
        if (box == "input") QCOMPARE(shown(f.TxtString[2]), text);
        if (box == "credit") QCOMPARE(f.Text2->text(), before);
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
        QCOMPARE(shown(f.TxtString[1]),
                 QStringLiteral("There was me, that is Pete, and I viddied it, then."));

        // No pronoun first: no question.
        f.TxtString[2]->setPlainText("a,b");
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        QCOMPARE(fake_.prompts.size(), 1);
    }

    void longTranslationShowsWhole() {
        Form1& f = open();
        QString input;
        for (int i = 0; i < 5000; ++i) input += "Droog ";  // 30,000 characters
        f.TxtString[2]->setFocus();
        f.TxtString[2]->selectAll();
        QApplication::clipboard()->setText(input);
        f.TxtString[2]->paste();
        QCOMPARE(shown(f.TxtString[2]).size(), 30000);
        QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        const QString output = shown(f.TxtString[1]);
        QCOMPARE(output.size(), 5000 * 7 - 1);  // beyond 32,767: "Friend " 5000 times, trimmed
        QVERIFY(output.startsWith("Friend Friend") && output.endsWith("Friend Friend"));
    }

    void anyNameGoesInAsTyped() {
        Form1& f = open();
        QTest::mouseClick(f.Option2, Qt::LeftButton);
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        const struct {
            QString name, output;
        } cases[] = {
            {QStringLiteral("Pe|te \"the\" 'Great'\nII"),
             QStringLiteral("There was me, that is Pete \"the\" 'Great'\nII, and my droogs")},
            {QString(), QStringLiteral("There was me, that is, and my droogs")},
            {QStringLiteral("J\u00fcrgen \u05e9"),
             QStringLiteral("There was me, that is J\u00fcrgen \u05e9, and my droogs")},
            // The spaces and tabs at a name's ends stay out of the opening (the
            // form keeps the answer as typed); a name of only those is no name.
            {QStringLiteral("Bob "), QStringLiteral("There was me, that is Bob, and my droogs")},
            {QStringLiteral("\t Al  "), QStringLiteral("There was me, that is Al, and my droogs")},
            {QStringLiteral(" \t "), QStringLiteral("There was me, that is, and my droogs")},
        };
        for (const auto& c : cases) {
            fake_.answer = c.name;
            f.TxtString[2]->setPlainText("My droogs");
            QTest::mouseClick(f.cmdChange, Qt::LeftButton);
            QCOMPARE(f.speakerName, c.name);
            QCOMPARE(shown(f.TxtString[1]), c.output);
        }
    }

    void exitEndsTheProgram() {
        Form1& f = open();
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QCOMPARE(fake_.quits, 1);
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
