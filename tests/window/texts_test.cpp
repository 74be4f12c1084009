// The window's texts and readme.txt against the words they are to be: written
// out here, and for readme.txt in expected_readme.txt beside this file (CR LF
// line ends, kept as they are by .gitattributes).

#include <QFile>
#include <QTest>
#include <algorithm>
#include <sys/stat.h>

#include "window/form1.hpp"
#include "window_test.hpp"

using namespace velkish;

class TextsTest : public WindowTest {
    Q_OBJECT

private slots:
    // Every test starts in an empty current directory.
    void init() { enter_empty_directory(); }
    void cleanup() { close_window(); }

    // The messages of a readme.txt and a page that could not be opened. Those
    // of a readme.txt that could not be written or is not the program's are
    // checked with the readme's cases (readme_test).
    void failureMessages() {
        Form1& f = open();
        fake_.open_works = false;
        QTest::mouseClick(f.image[1], Qt::LeftButton);
        QTest::mouseClick(f.Text3, Qt::LeftButton);
        QCOMPARE(fake_.opened,
                 (QStringList{QUrl::fromLocalFile(dir_->filePath("readme.txt")).toString(),
                              "http://www.example.org/velkish/"}));
        QCOMPARE(fake_.messages, (QStringList{"readme.txt could not be opened.",
                                              "The page could not be opened: "
                                              "http://www.example.org/velkish/"}));
    }

    void wordBoxMessages() {
        Form1& f = open();
        f.txtSingle_Word->setFocus();
        f.txtDelim->setText(";");  // out of step with the separator the list uses
        QTest::keyClick(f.txtSingle_Word, Qt::Key_A);
        QCOMPARE(
            fake_.messages,
            QStringList{"You can only enter delimeter characters that Do not exist in the list."});
        QCOMPARE(f.txtDelim->text(), QStringLiteral(","));

        // A word holding every character from code 1 to 255 leaves no separator.
        QString every_code;
        for (char16_t code = 1; code < 256; ++code) every_code += QChar(code);
        f.txtSingle_Word->setText(every_code);
        // Confirms that the box kept all 255 characters, control codes included; the next step
        // depends on it.
        QCOMPARE(f.txtSingle_Word->text(), every_code);
        f.TxtString[1]->setPlainText("x");  // Enter then reaches the word box
        QTest::keyClick(f.txtSingle_Word, Qt::Key_Return);
        // The separator message from the first step is still in the list, so the new one is at
        // index 1. Checking the size first keeps that index in range.
        QCOMPARE(fake_.messages.size(), 2);
        QCOMPARE(
            fake_.messages[1],
            QStringLiteral("Error: there are no unique delimeters left, cannot add to datalist."));
        QCOMPARE(f.txtList->text(), QString());
    }

    // Written at start-up, and again over a change of the user's at the next
    // start and at a picture click, exactly as expected_readme.txt.
    void readmeBytes() {
        const QByteArray expected = contents(QFINDTESTDATA("expected_readme.txt"));
        QVERIFY2(expected.count("\r\n") == 75 && expected.count('\n') == 75,
                 "expected_readme.txt must hold 75 lines ending in CR LF");
        const auto check = [&] {
            const QByteArray bytes = contents("readme.txt");
            const QList<QByteArray> lines = bytes.split('\n'), want = expected.split('\n');
            for (qsizetype i = 0; i < std::max(lines.size(), want.size()); ++i)
                QVERIFY2(
                    lines.value(i) == want.value(i),
                    qPrintable(QStringLiteral("line %1: \"%2\", expected \"%3\"")
                                   .arg(i + 1)
                                   .arg(QString::fromLatin1(lines.value(i)).replace('\r', "\\r"),
                                        QString::fromLatin1(want.value(i)).replace('\r', "\\r"))));
            QCOMPARE(bytes, expected);
        };

        // The user's change keeps the banner line, so the file is still the program's.
        const auto edit = [&] {
            QFile file("readme.txt");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(expected.left(expected.indexOf('\n') + 1) + "edited\r\n");
        };

        open();
        check();
        if (QTest::currentTestFailed()) return;
        edit();
        Form1& f = open();  // the next start
        check();
        if (QTest::currentTestFailed()) return;
        edit();
        QTest::mouseClick(f.image[1], Qt::LeftButton);
        check();
    }

    // Each mode is 0666 with the mask's bits removed: 0666 without 022 is 0644.
    void readmeFileMode_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        QTest::newRow("umask 022") << 022 << 0644;
        QTest::newRow("umask 077") << 077 << 0600;
        QTest::newRow("umask 002") << 002 << 0664;
    }

    void readmeFileMode() {
        QFETCH(int, mask);
        QFETCH(int, mode);
        // The mask belongs to the whole process, so it is changed only while start-up writes the
        // file, and put back before any check can return early.
        const mode_t old = ::umask(static_cast<mode_t>(mask));
        open();
        ::umask(old);
        struct stat info {};
        QCOMPARE(::stat("readme.txt", &info), 0);
        // st_mode also carries the file type; the mask reduces 0100644 to 0644.
        QCOMPARE(static_cast<int>(info.st_mode & 07777), mode);
    }
};

QTEST_MAIN(TextsTest)
#include "texts_test.moc"
