// The window driven through real key and mouse events, headless.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>
#include <unistd.h>

#include "window/form1.hpp"
#include "window/readme.hpp"
#include "window_test.hpp"

using namespace velkish;

namespace {

QString text_of(const QPlainTextEdit* box) { return box->toPlainText(); }

// The first line of the program's readme, without its line end.
QByteArray banner() { return contents(QFINDTESTDATA("expected_readme.txt")).split('\r').value(0); }

// The colours of a lamp: lit and dark.
const QColor lit(255, 128, 0), dark(64, 64, 64);

bool lamps_are(const Form1& form, const QColor& colour) {
    for (const Lamp* lamp : form.Shape)
        if (lamp->fill() != colour) return false;
    return true;
}

// Folders that a test makes one inside the other from the current
// directory, by their native names, entering each as it is made. At the end
// they are removed with the readme the program wrote into them, through
// handles, as their path may be too long to name.
class NativeFolders {
public:
    NativeFolders() : start_(::open(".", O_RDONLY | O_DIRECTORY)) {}
    NativeFolders(const NativeFolders&) = delete;
    NativeFolders& operator=(const NativeFolders&) = delete;
    ~NativeFolders() {
        if (acting_) ::seteuid(0);
        for (std::size_t i = made_.size(); i-- > 0;) {
            ::fchmod(made_[i].fd, 0700);
            ::unlinkat(made_[i].fd, "readme.txt", 0);
            ::unlinkat(i == 0 ? start_ : made_[i - 1].fd, made_[i].name.c_str(), AT_REMOVEDIR);
            ::close(made_[i].fd);
        }
        ::close(start_);
    }

    bool enter(const std::string& name) {
        const int parent = made_.empty() ? start_ : made_.back().fd;
        if (::mkdirat(parent, name.c_str(), 0700) != 0) return false;
        const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) {
            ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
            return false;
        }
        made_.push_back({name, fd});
        return ::fchdir(fd) == 0;
    }
    int last() const { return made_.back().fd; }

    // Root reads every folder: to meet one it may not read, the test acts
    // as another user, who owns the last folder, until the end.
    bool act_as_other_user() {
        constexpr uid_t nobody = 65534;
        if (::geteuid() != 0) return true;
        if (::fchown(last(), nobody, nobody) != 0 || ::seteuid(nobody) != 0) return false;
        acting_ = true;
        return true;
    }

private:
    struct Made {
        std::string name;
        int fd;
    };
    int start_;
    std::vector<Made> made_;
    bool acting_ = false;
};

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
        QCOMPARE(text_of(f.TxtString[1]), QStringLiteral("He had some sharp knives"));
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
        // The prompt in English: its one Velkish word translated, its bars gone.
        QCOMPARE(text_of(f.TxtString[1]), QString(start_prompt)
                                              .replace("any velkish word", "any teen word")
                                              .replace("'|' like |this|", "'' like this"));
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
        if (box == "input") QCOMPARE(text_of(f.TxtString[2]), text);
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
        QCOMPARE(text_of(f.TxtString[1]),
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
            QCOMPARE(text_of(f.TxtString[1]), c.output);
        }
    }

    void exitEndsTheProgram() {
        Form1& f = open();
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QCOMPARE(fake_.quits, 1);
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
    }

    // A readme.txt that the program did not write is never replaced: start-up
    // leaves it without a word, a picture click says so and opens nothing.
    void aReadmeOfTheUsersIsLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("the user's text") << "text";
        QTest::newRow("an empty file") << "empty";
        QTest::newRow("the banner, but not first") << "late banner";
        QTest::newRow("the banner ended by LF") << "LF banner";
        QTest::newRow("a link to the program's readme") << "link";
        QTest::newRow("a link to nothing") << "dangling link";
        QTest::newRow("a folder") << "folder";
    }

    void aReadmeOfTheUsersIsLeftAlone() {
        QFETCH(QString, kind);
        const QByteArray users = kind == "text"          ? QByteArray("my own notes\n")
                                 : kind == "late banner" ? "notes\r\n" + banner() + "\r\n"
                                 : kind == "LF banner"   ? banner() + "\nnotes\n"
                                                         : QByteArray();
        if (kind == "folder") {
            QVERIFY(QDir().mkdir("readme.txt"));
        } else if (kind == "dangling link") {
            QVERIFY(QFile::link("nothing.txt", "readme.txt"));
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
            if (kind == "dangling link")
                return QFileInfo("readme.txt").isSymLink() && !QFileInfo::exists("nothing.txt");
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

    // The opener gets the readme's address from the folder's name byte for
    // byte, whatever its encoding. Where the folder cannot be named (its path
    // is longer than the system names at once, under a folder that may be
    // passed but not read), the readme is written but not opened, and the
    // click says so.
    void theOpenerGetsTheReadmesAddress_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("address");  // below the test's directory
        QTest::addColumn<QString>("message");
        QTest::newRow("a name that is not UTF-8")
            << "not UTF-8" << QByteArray("/caf%E9%20%FF/readme.txt") << QString();
        QTest::newRow("a path that cannot be named")
            << "unnamed" << QByteArray() << "readme.txt could not be opened.";
    }

    void theOpenerGetsTheReadmesAddress() {
        QFETCH(QString, folder);
        QFETCH(QByteArray, address);
        QFETCH(QString, message);
        NativeFolders folders;
        if (folder == "unnamed") {
            QVERIFY(folders.enter("other") && folders.act_as_other_user());
            QVERIFY(folders.enter("locked"));
            const int locked = folders.last();
            for (int depth = 0; depth < 20; ++depth) QVERIFY(folders.enter(std::string(250, 'n')));
            QCOMPARE(::fchmod(locked, 0311), 0);
        } else {
            QVERIFY(folders.enter("caf\xe9 \xff"));
        }
        Form1& f = open();
        QCOMPARE(::access("readme.txt", R_OK), 0);
        QCOMPARE(::unlink("readme.txt"), 0);
        QTest::mouseClick(f.image[0], Qt::LeftButton);
        QCOMPARE(::access("readme.txt", R_OK), 0);
        QCOMPARE(fake_.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QStringList opened;
        if (!address.isEmpty())
            opened << QUrl::fromEncoded("file://" + QFile::encodeName(dir_->path()) + address).toString();
        QCOMPARE(fake_.opened, opened);
    }

    // A file of the user's moved onto readme.txt while the program writes
    // its own is never lost, whenever the move comes: before the program
    // looks, between the look and the new file taking the name, or after.
    void aFileMovedInWhileTheReadmeIsWrittenIsKept_data() {
        QTest::addColumn<bool>("over_own");  // the program's own readme stood there
        QTest::newRow("over the program's own readme") << true;
        QTest::newRow("where none stood") << false;
    }

    void aFileMovedInWhileTheReadmeIsWrittenIsKept() {
        QFETCH(bool, over_own);
        int left_alone = 0, written = 0;
        for (int round = 0; round < 1000; ++round) {
            const QByteArray users = "my notes, round " + QByteArray::number(round) + "\n";
            QFile file("notes.txt");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(users);
            file.close();
            ::unlink("readme.txt");
            if (over_own) QCOMPARE(write_readme(".").outcome, ReadmeResult::written);
            // The move comes 0 to 150 microseconds after the write begins.
            const auto delay = std::chrono::microseconds(round * 7919 % 151);
            std::atomic<bool> ready = false, go = false;
            std::thread mover([&] {
                ready = true;
                while (!go) {
                }
                const auto at = std::chrono::steady_clock::now() + delay;
                while (std::chrono::steady_clock::now() < at) {
                }
                ::rename("notes.txt", "readme.txt");
            });
            while (!ready) {
            }
            go = true;
            const ReadmeResult result = write_readme(".");
            mover.join();
            QCOMPARE(contents("readme.txt"), users);
            QVERIFY(result.outcome != ReadmeResult::failed);
            ++(result.outcome == ReadmeResult::written ? written : left_alone);
        }
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"readme.txt"});
        qInfo("written %d, left alone %d", written, left_alone);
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

    // The program itself, started as the desktop entry starts it and as from
    // a terminal, writes readme.txt where it runs and nowhere else.
    void theProgramWritesItsReadmeWhereItRuns_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("written");  // folders under the test's directory
        QTest::addColumn<QString>("untouched");
        QTest::newRow("--in-data-folder") << QStringList{"--in-data-folder"}
                                          << "home/.local/share/velkish" << "start";
        QTest::newRow("no option") << QStringList{} << "start" << "home/.local/share/velkish";
    }

    void theProgramWritesItsReadmeWhereItRuns() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, written);
        QFETCH(QString, untouched);
        const QDir root(dir_->path());
        QVERIFY(root.mkpath("start") && root.mkpath("home"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", root.filePath("home"));
        environment.remove("XDG_DATA_HOME");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(root.filePath("start"));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(VELKISH_PROGRAM, arguments);
        const auto stop = qScopeGuard([&] {
            program.kill();
            program.waitForFinished();
        });
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(root.filePath(written + "/readme.txt")) ||
                                     program.state() == QProcess::NotRunning,
                                 10000);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(contents(root.filePath(written + "/readme.txt")),
                 contents(QFINDTESTDATA("expected_readme.txt")));
        QVERIFY(!QFileInfo::exists(root.filePath(untouched + "/readme.txt")));
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
