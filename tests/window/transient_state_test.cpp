// What the window shows while it works, recorded as it happens: the mouse
// pointer at every change of it, the status lamps at every fill the window
// gives them, and what is written into the meaning and output boxes. The
// recording is synchronous, so the order is exact and no timing is involved.

#include <QApplication>
#include <QTest>
#include <functional>

#include "window/form1.hpp"
#include "window_test.hpp"

using namespace velkish;

namespace {

// One log for the window and its desktop, in the order things happen.
class Spy : public QObject {
public:
    QStringList log;

    // Logs what `form` shows from now on and what `desktop` is asked.
    void watch(Form1& form, FakeDesktop& desktop) {
        form_ = &form;
        pointer_ = form.cursor().shape();
        form.installEventFilter(this);
        for (int i = 0; i < 5; ++i)
            connect(form.Shape[i], &Lamp::filled, this, [this, i] { lamp_filled(i); });
        connect(form.txtMeaning, &QLineEdit::textChanged, this,
                [this](const QString& text) { log << "meaning " + text; });
        connect(form.TxtString[1], &QPlainTextEdit::textChanged, this,
                [this] { log << "output " + form_->TxtString[1]->toPlainText(); });
        desktop.heard = [this](const QString& request) { log << request; };
        log.clear();
    }

protected:
    // setCursor and unsetCursor send CursorChange at once (Qt may send it
    // more than once for one call); the log takes each new pointer once.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::CursorChange &&
            form_->cursor().shape() != pointer_) {
            pointer_ = form_->cursor().shape();
            log << (pointer_ == Qt::WaitCursor    ? QStringLiteral("busy")
                    : pointer_ == Qt::ArrowCursor ? QStringLiteral("normal")
                                                  : QStringLiteral("pointer %1").arg(pointer_));
        }
        return false;
    }

private:
    // The window fills lamps from Shape1 on, so a fill of Shape1 opens a new
    // entry, and the entry shows the five lamps after the last fill: "O" lit,
    // "." dark.
    void lamp_filled(int index) {
        QString lamps = QStringLiteral("lamps ");
        for (const Lamp* lamp : form_->Shape)
            lamps += lamp->fill() == QColor(255, 128, 0)  ? u'O'
                     : lamp->fill() == QColor(64, 64, 64) ? u'.'
                                                          : u'?';
        if (index == 0 || log.isEmpty() || !log.last().startsWith("lamps "))
            log << lamps;
        else
            log.last() = lamps;
    }

    Form1* form_ = nullptr;
    Qt::CursorShape pointer_ = Qt::ArrowCursor;
};

}  // namespace

using Setup = std::function<void(Form1&)>;

class TransientStateTest : public WindowTest {
    Q_OBJECT

    Spy spy_;

private slots:
    void init() { enter_empty_directory(); }
    void cleanup() { close_window(); }

    // The pointer is busy while a lookup or a pass driver runs and normal
    // after it; a driver lights the lamps at its checkpoints 1, 3, 4 and 5;
    // every step of a translation that changes a text box's text darkens them,
    // and every click ends with all five lit. The output box is written only
    // where it is seen: while the narrator question is up, and at the end.
    void pointerAndLampsWhileTheWindowWorks_data() {
        QTest::addColumn<Setup>("before");  // not logged
        QTest::addColumn<Setup>("action");  // logged
        QTest::addColumn<QStringList>("log");
        const Setup click_translate = [](Form1& f) {
            QTest::mouseClick(f.cmdChange, Qt::LeftButton);
        };
        const QStringList lookup = {"busy", "meaning friend", "normal", "lamps OOOOO"};
        // The driver, then the trim and the articles that darken the lamps
        // again, and the translation written.
        const auto translated = [](const QString& output) {
            return QStringList{"busy",        "lamps O....", "lamps OOO..", "lamps OOOO.",
                               "lamps OOOOO", "normal",      "lamps .....", "lamps .....",
                               "output " + output, "lamps OOOOO"};
        };
        const auto alex_on = [](const QString& input) {
            return Setup([=](Form1& f) {
                QTest::mouseClick(f.Option2, Qt::LeftButton);
                QTest::mouseClick(f.Check1, Qt::LeftButton);
                f.txtSingle_Word->setText("droog");
                f.TxtString[2]->setPlainText(input);
            });
        };
        // The word box holding "droog", `input` translated, then `then`.
        const auto translated_once = [=](const QString& input, const Setup& then) {
            return Setup([=](Form1& f) {
                f.txtSingle_Word->setText("droog");
                f.TxtString[2]->setPlainText(input);
                click_translate(f);
                then(f);
            });
        };
        QTest::newRow("a click with nothing changed: the lookup only")
            << Setup([=](Form1& f) {
                   f.TxtString[2]->setPlainText("horrorshow");
                   click_translate(f);
                   f.txtSingle_Word->setText("Nozh");
               })
            << click_translate
            << QStringList{"busy", "meaning knife", "normal", "lamps OOOOO", "lamps OOOOO"};
        QTest::newRow("a click with an empty input box: the lookup only")
            << Setup([](Form1& f) {
                   f.txtSingle_Word->setText("droog");
                   f.TxtString[2]->setPlainText(QString());
               })
            << click_translate << lookup + QStringList{"lamps OOOOO"};
        QTest::newRow("a double-click on a word")
            << Setup([](Form1& f) { f.TxtString[2]->setPlainText("a droog"); })
            << Setup([](Form1& f) {
                   QTextCursor cursor = f.TxtString[2]->textCursor();
                   cursor.setPosition(4);
                   const QPoint at = f.TxtString[2]->cursorRect(cursor).center();
                   QTest::mouseDClick(f.TxtString[2]->viewport(), Qt::LeftButton, {}, at);
               })
            << lookup;
        QTest::newRow("a translation, Velkish to English")
            << Setup([](Form1& f) {
                   f.txtSingle_Word->setText("droog");
                   f.TxtString[2]->setPlainText("He had some nozhes");
               })
            << click_translate
            << lookup + QStringList{"lamps ....."} + translated("He had some knives");
        QTest::newRow("a translation, English to Velkish with Alex Emulation")
            << alex_on("I saw a friend.") << click_translate
            << lookup +
                   // The marks spaced, then the question.
                   QStringList{"lamps .....", "busy", "lamps .....", "output  I saw a friend  .   ",
                               "asked Please enter a name.", "normal", "lamps ....."} +
                   translated("There was me, that is Pete, and I viddied a droog.");
        QTest::newRow("a translation into an output box that holds it already")
            << translated_once("He had some nozhes",
                               [](Form1& f) {  // translate again
                                   QTest::mouseClick(f.Option1, Qt::LeftButton);
                               })
            << click_translate
            << QStringList{"busy", "normal", "lamps OOOOO", "lamps ....."} +
                   translated("He had some knives");
        QTest::newRow("the articles alone: nothing changed")
            << translated_once("droog",
                               [](Form1& f) {
                                   f.TxtString[1]->setPlainText("I saw a owl");
                                   f.textChanged = 0;
                               })
            << click_translate
            << QStringList{"busy",        "normal", "lamps OOOOO", "lamps .....",
                           "output I saw an owl", "lamps OOOOO"};
        QTest::newRow("English to Velkish with Alex Emulation, no marks to space")
            << alex_on("I saw it") << click_translate
            << lookup +
                   QStringList{"lamps .....", "busy", "output  I saw it ",  // nothing to space
                               "asked Please enter a name.", "normal", "lamps ....."} +
                   translated("There was me, that is Pete, and I viddied it");
    }

    void pointerAndLampsWhileTheWindowWorks() {
        QFETCH(Setup, before);
        QFETCH(Setup, action);
        QFETCH(QStringList, log);
        Form1& f = open();
        before(f);
        spy_.watch(f, fake_);
        action(f);
        if (spy_.log != log) qWarning().noquote() << "logged:\n  " << spy_.log.join("\n   ");
        QCOMPARE(spy_.log, log);
        QCOMPARE(f.cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TransientStateTest)
#include "transient_state_test.moc"
