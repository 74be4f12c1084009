// The multi-line box's line breaks: the text the program reads has every line
// break as CR LF, whatever form it took (CR LF, a bare CR or LF, a Qt
// paragraph or line separator, a frame mark U+FDD0 or U+FDD1, which the box's
// document turns into a line break); a line break counts two characters; what the
// program writes may use CR LF, CR or LF. The conversions alone, then through
// a box.

#include <QTest>

#include "window/controls.hpp"

using namespace velkish;

class LineBreaksTest : public QObject {
    Q_OBJECT

private slots:
    void conversions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("crlf");  // with_crlf
        QTest::addColumn<QString>("lf");    // with_lf
        QTest::addColumn<int>("length");    // crlf_length
        const QString ps(QChar::ParagraphSeparator), ls(QChar::LineSeparator);
        QTest::newRow("empty") << "" << "" << "" << 0;
        QTest::newRow("no line break") << "ab c" << "ab c" << "ab c" << 4;
        QTest::newRow("CR LF") << "a\r\nb" << "a\r\nb" << "a\nb" << 4;
        QTest::newRow("bare CR") << "a\rb" << "a\r\nb" << "a\nb" << 4;
        QTest::newRow("bare LF") << "a\nb" << "a\r\nb" << "a\nb" << 4;
        QTest::newRow("LF CR is two") << "a\n\rb" << "a\r\n\r\nb" << "a\n\nb" << 6;
        QTest::newRow("CR CR LF is two") << "a\r\r\nb" << "a\r\n\r\nb" << "a\n\nb" << 6;
        QTest::newRow("only line breaks") << "\r\n\n\r" << "\r\n\r\n\r\n" << "\n\n\n" << 6;
        QTest::newRow("at both ends") << "\na\r" << "\r\na\r\n" << "\na\n" << 5;
        QTest::newRow("paragraph separator") << "a" + ps + "b" << "a\r\nb" << "a" + ps + "b" << 4;
        QTest::newRow("line separator") << ls + "b" + ls << "\r\nb\r\n" << ls + "b" + ls << 5;
        QTest::newRow("CR before a separator") << "\r" + ps << "\r\n\r\n" << "\n" + ps << 4;
        // The marks of a frame's start and end, which a box's document breaks the line at.
        QTest::newRow("frame marks") << "a\ufdd0b\ufdd1" << "a\r\nb\r\n" << "a\ufdd0b\ufdd1" << 6;
        QTest::newRow("CR before a frame mark") << "\r\ufdd0" << "\r\n\r\n" << "\n\ufdd0" << 4;
        QTest::newRow("other controls stay") << "a\f\v\t\u0085b" << "a\f\v\t\u0085b"
                                             << "a\f\v\t\u0085b" << 6;
        QTest::newRow("a surrogate pair is one character")
            << "\U0001F600\n\U0001F600" << "\U0001F600\r\n\U0001F600" << "\U0001F600\n\U0001F600"
            << 4;
        const QString lone_high(QChar(0xD83D));
        QTest::newRow("a lone surrogate before a line break")
            << lone_high + "\n" << lone_high + "\r\n" << lone_high + "\n" << 3;
        // with_crlf looks at 32 characters at a time: line breaks at the ends of those.
        const QString x31(31, 'x'), y31(31, 'y');
        QTest::newRow("CR LF across two stretches") << x31 + "\r\n" + y31 << x31 + "\r\n" + y31
                                                    << x31 + "\n" + y31 << 64;
        QTest::newRow("line breaks that end stretches")
            << x31 + "\n" + y31 + "\r" + ps + y31 << x31 + "\r\n" + y31 + "\r\n\r\n" + y31
            << x31 + "\n" + y31 + "\n" + ps + y31 << 99;
        // A line break alone in the second stretch, after 34 "x" and " droog".
        for (const QString& separator : {ls, ps, QString(u'\ufdd0'), QString(u'\ufdd1')}) {
            const QString before = QString(34, 'x') + " droog", after = "droog" + y31;
            QTest::addRow("U+%04X after a long run", separator[0].unicode())
                << before + separator + after << before + "\r\n" + after
                << before + separator + after << 78;
        }
        QTest::newRow("long runs") << QString(5000, 'x') + "\n" + QString(5000, 'y') + "\r"
                                   << QString(5000, 'x') + "\r\n" + QString(5000, 'y') + "\r\n"
                                   << QString(5000, 'x') + "\n" + QString(5000, 'y') + "\n"
                                   << 10004;
    }

    void conversions() {
        QFETCH(QString, text);
        QFETCH(QString, crlf);
        QFETCH(QString, lf);
        QFETCH(int, length);
        QCOMPARE(with_crlf(text), crlf);
        QCOMPARE(with_lf(text), lf);
        QCOMPARE(crlf_length(text), length);
        QCOMPARE(with_crlf(crlf), crlf);  // CR LF text is left as it is
    }

    // What a box shows of a text written into it, and reads back.
    void throughABox_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("shown");  // toPlainText, line breaks LF
        QTest::addColumn<QString>("read");   // text()
        QTest::newRow("CR LF, CR and LF") << "a\r\nb\rc\nd" << "a\nb\nc\nd" << "a\r\nb\r\nc\r\nd";
        QTest::newRow("LF CR, CR CR LF") << "a\n\rb\r\r\nc" << "a\n\nb\n\nc"
                                         << "a\r\n\r\nb\r\n\r\nc";
        QTest::newRow("separators") << QString("a\u2029b\u2028c") << QString("a\nb\nc")
                                    << "a\r\nb\r\nc";
        QTest::newRow("frame marks") << QString("a\ufdd0b\ufdd1\r\nc") << QString("a\nb\n\nc")
                                     << "a\r\nb\r\n\r\nc";
        const QString run = QString(34, 'x') + " droog";
        QTest::newRow("a line separator after a long run")
            << run + "\u2028droog" + QString(31, 'y') << run + "\ndroog" + QString(31, 'y')
            << run + "\r\ndroog" + QString(31, 'y');
        QTest::newRow("empty lines at the ends") << "\r\n\r\nx\r\n" << "\n\nx\n"
                                                 << "\r\n\r\nx\r\n";
        QTest::newRow("no-break space, kept as read") << "a\u00a0b" << "a b" << "a\u00a0b";
    }

    void throughABox() {
        QFETCH(QString, written);
        QFETCH(QString, shown);
        QFETCH(QString, read);
        MultiLineBox box;
        box.setText(written);
        QCOMPARE(box.toPlainText(), shown);
        QCOMPARE(box.text(), read);
        QCOMPARE(box.text(), with_crlf(written));  // as the program expects what it writes
    }
};

QTEST_MAIN(LineBreaksTest)
#include "line_breaks_test.moc"
