// The window as designed: every control's place, size, text, colours as
// painted, settings and place in the Tab order, from one table in twips (15 to
// a pixel) with colours written &HBBGGRR; the window's own size, colour and
// placement; the about box's five lines, painted whole; and the colours of
// the direction options and the check box after each click. Headless, through
// real key and mouse events.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "window_test.hpp"

using namespace velkish;

namespace {

constexpr int pixels(int twips) { return twips / 15; }

// A colour written &HBBGGRR: the lowest byte red.
QColor colour(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

constexpr int kDefault = -1;  // the toolkit's own colour: not checked
constexpr int kNoTab = -1;    // no place in the Tab order

enum Setting : unsigned {
    Hidden = 1,          // hidden at start
    MultiLine = 2,       // a multi-line box (else, for a text box, a single line)
    ScrollBar = 4,       // a multi-line box with a vertical scroll bar
    Locked = 8,          // a text box that typing does not change
    Selected = 16,       // an option or check box: chosen at start
    DefaultButton = 32,  // the default button at start
    CaptionFont = 64,    // 8.25 pt bold, "MS Sans Serif" asked for
    Focus = 128,         // holds the focus at start
};

struct Control {
    const char* name;
    int left, top, width, height;  // twips
    std::optional<QString> text;   // at start; none: not checked here
    int back, fore;                // &HBBGGRR or kDefault; a lamp: its fill and its border
    unsigned settings;
    int max_length;  // 0: not checked here
    int tab;         // the design's tab index, or kNoTab
};

// The window's design, one control a row.
const std::vector<Control>& design() {
    static const std::vector<Control> controls = {
        {"image[0]", 120, 120, 9255, 1200, {}, kDefault, kDefault, 0, 0, kNoTab},
        {"Label1", 120, 1440, 855, 255, "Word:", 0x404040, 0x0080FF, CaptionFont, 0, 11},
        {"txtSingle_Word", 960, 1440, 4335, 285, word_prompt, 0xC0C0C0, kDefault, Focus, 0, 0},
        {"Label2", 120, 1800, 855, 255, "Meaning:", 0x404040, 0x0080FF, CaptionFont, 0, 13},
        {"txtMeaning", 960, 1800, 4335, 285, "", 0xC0C0C0, kDefault, 0, 0, 1},
        {"Label3", 120, 2160, 855, 255, "Origin:", 0x404040, 0x0080FF, CaptionFont, 0, 14},
        {"txtOrigin", 960, 2160, 4335, 285, "", 0xC0C0C0, kDefault, 0, 0, 2},
        {"Label4", 120, 2520, 5175, 255, "Text and Sentences:", 0x404040, 0x0080FF, CaptionFont,
         0, 15},
        {"TxtString[2]", 120, 2760, 5175, 1575, start_prompt, 0xC0C0C0, 0x000000,
         MultiLine | ScrollBar, 30000, 3},
        {"Label5", 120, 4440, 5175, 255, "Translation:", 0x404040, 0x0080FF, CaptionFont, 0, 16},
        {"TxtString[1]", 120, 4680, 5175, 1575, "", 0xC0C0C0, 0x000000, MultiLine | ScrollBar,
         30000, 8},
        {"cmdChange", 5400, 1440, 1335, 495, "Translate", kDefault, kDefault, DefaultButton, 0, 4},
        {"Option1", 5400, 2040, 1335, 495, "Velkish to English", 0x404040, 0x0080FF,
         Selected | CaptionFont, 0, 5},
        {"Option2", 5400, 2640, 1335, 495, "English to Velkish", 0x000000, 0x0080FF, CaptionFont,
         0, 6},
        {"Check1", 5400, 3240, 1335, 495, "Alex Emulation", 0x000000, 0x0080FF,
         Hidden | CaptionFont, 0, 7},
        {"Command1", 5400, 3840, 1335, 495, "Exit", kDefault, kDefault, 0, 0, 9},
        {"image[1]", 6850, 1320, 2520, 2625, {}, kDefault, kDefault, 0, 0, kNoTab},
        {"Label6", 6840, 4080, 735, 255, "Status:", 0x404040, 0x0080FF, CaptionFont, 0, 20},
        {"Shape[0]", 7680, 4080, 255, 255, {}, 0x404040, 0x404040, 0, 0, kNoTab},
        {"Shape[1]", 8040, 4080, 255, 255, {}, 0x404040, 0x404040, 0, 0, kNoTab},
        {"Shape[2]", 8400, 4080, 255, 255, {}, 0x404040, 0x404040, 0, 0, kNoTab},
        {"Shape[3]", 8760, 4080, 255, 255, {}, 0x404040, 0x404040, 0, 0, kNoTab},
        {"Shape[4]", 9120, 4080, 255, 255, {}, 0x404040, 0x404040, 0, 0, kNoTab},
        {"Text1", 5400, 4440, 3975, 1095,
         "Velkish is the tongue of Alex, the narrator\n"
         "of a novel, and of his gang.  A doctor in\n"
         "the book finds in it bits of old rhyming\n"
         "slang and a little gipsy talk, but most of\n"
         "its roots, he says, are Slav.\n",
         0x404040, 0x0080FF, MultiLine | Locked, 0, 17},
        {"Text2", 5400, 5640, 3975, 285, "Written by Kestrel", 0x404040, 0x0080FF, Locked, 0, 18},
        {"Text3", 5400, 6000, 3975, 285, "http://www.example.org/velkish/", 0x404040, 0x0080FF,
         Locked, 0, 19},
        {"txtDelim", 6840, 1440, 1215, 285, ",", kDefault, kDefault, Hidden, 0, 10},
        {"txtList", 6840, 1800, 1215, 285, "", kDefault, kDefault, Hidden, 0, 12},
    };
    return controls;
}

// The control of that name in the window.
QWidget* control(Form1& f, const QString& name) {
    const std::map<QString, QWidget*> controls = {
        {"image[0]", f.image[0]},         {"image[1]", f.image[1]},
        {"Label1", f.Label1},             {"Label2", f.Label2},
        {"Label3", f.Label3},             {"Label4", f.Label4},
        {"Label5", f.Label5},             {"Label6", f.Label6},
        {"txtSingle_Word", f.txtSingle_Word},
        {"txtMeaning", f.txtMeaning},     {"txtOrigin", f.txtOrigin},
        {"TxtString[1]", f.TxtString[1]}, {"TxtString[2]", f.TxtString[2]},
        {"cmdChange", f.cmdChange},       {"Command1", f.Command1},
        {"Option1", f.Option1},           {"Option2", f.Option2},
        {"Check1", f.Check1},
        {"Shape[0]", f.Shape[0]},         {"Shape[1]", f.Shape[1]},
        {"Shape[2]", f.Shape[2]},         {"Shape[3]", f.Shape[3]},
        {"Shape[4]", f.Shape[4]},
        {"Text1", f.Text1},               {"Text2", f.Text2},
        {"Text3", f.Text3},
        {"txtDelim", f.txtDelim},         {"txtList", f.txtList},
    };
    const auto found = controls.find(name);
    return found == controls.end() ? nullptr : found->second;
}

// The design's tab index of a control of the window.
std::optional<int> tab_index(Form1& f, const QWidget* widget) {
    for (const Control& c : design())
        if (control(f, c.name) == widget) return c.tab;
    return std::nullopt;
}

// What a control looks like on screen: the window's picture of its
// rectangle, or the control's own picture while it is hidden.
QImage painted(Form1& f, QWidget* widget) {
    return (widget->isVisible() ? f.grab(widget->geometry()) : widget->grab()).toImage();
}

// The colour that covers most of `area`: the background behind any text.
QColor most_common(const QImage& image, QRect area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
    return QColor(most->first);
}

// How many pixels of `area` are exactly `wanted`.
int pixels_of(const QImage& image, QRect area, QColor wanted) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == wanted.rgb();
    return n;
}

// Whether every pixel of `area` is `wanted`.
bool all_of(const QImage& image, QRect area, QColor wanted) {
    return pixels_of(image, area, wanted) == area.width() * area.height();
}

// The controls that take the focus, from the word box on, one Tab at a time,
// until the focus is back in the word box.
QList<QWidget*> tab_walk(Form1& f) {
    f.txtSingle_Word->setFocus();
    QList<QWidget*> walk;
    for (QWidget* at = f.txtSingle_Word; walk.size() < 40;) {
        walk << at;
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == f.txtSingle_Word) break;
    }
    return walk;
}

// Where the window's outer frame goes on a screen of a size, all in twips.
const struct {
    const char* name;
    QSize screen;
    QPoint at;
} kPlacements[] = {
    {"less than 7500 high: top-left", {9600, 7200}, {0, 0}},
    {"centred", {12000, 9000}, {1192, 1102}},
    {"7500 high: centred", {12000, 7500}, {1192, 352}},
    {"narrower than the window", {9000, 7500}, {-307, 352}},
    {"square", {12000, 12000}, {1192, 2602}},  // the headless platform's screen
};

}  // namespace

class DesignTest : public WindowTest {
    Q_OBJECT

private slots:
    void init() { enter_empty_directory(); }
    void cleanup() { close_window(); }

    void controls_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < design().size(); ++i)
            QTest::newRow(design()[i].name) << static_cast<int>(i);
    }

    void controls() {
        QFETCH(int, row);
        const Control& c = design()[row];
        Form1& f = open();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QWidget* w = control(f, c.name);
        QVERIFY(w);
        const auto is = [&](Setting s) { return (c.settings & s) != 0; };
        auto* line = qobject_cast<QLineEdit*>(w);
        auto* multi = qobject_cast<QPlainTextEdit*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);

        QCOMPARE(w->geometry(),
                 QRect(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height)));
        if (auto* picture = qobject_cast<ImageBox*>(w))
            QCOMPARE(picture->pixmap().size(), QSize(pixels(c.width), pixels(c.height)));
        if (c.text) QCOMPARE(shown(w), *c.text);
        QCOMPARE(w->isHidden(), is(Hidden));
        QCOMPARE(f.focusWidget() == w, is(Focus));
        if (button && button->isCheckable()) QCOMPARE(button->isChecked(), is(Selected));
        if (auto* push = qobject_cast<QPushButton*>(w))
            QCOMPARE(push->isDefault(), is(DefaultButton));
        if (is(CaptionFont)) {
            QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(w->font().pointSizeF(), 8.25);
            QVERIFY(w->font().bold());
        }
        if (line || multi) QCOMPARE(multi != nullptr, is(MultiLine));
        if (multi) {
            QCOMPARE(multi->verticalScrollBar()->isVisible(), is(ScrollBar));
            QVERIFY(!multi->horizontalScrollBar()->isVisible());
        }

        // Colours as painted. In a multi-line box, the part inside the frame
        // and left of the scroll bar; a text colour needs a text to show.
        const QRect area = multi ? multi->viewport()->geometry() : w->rect();
        if (c.fore != kDefault && shown(w).isEmpty() && (line || multi)) {
            if (line) line->setText("Horrorshow, my droogs");
            if (multi) multi->setPlainText("Horrorshow, my droogs");
            QCoreApplication::processEvents();
        }
        if (qobject_cast<Lamp*>(w)) {
            // Fill and a 2-pixel border, told apart once the lamp is lit.
            const int width = area.width(), height = area.height();
            const QRect inside = area.adjusted(2, 2, -2, -2);
            const QRect border[] = {{0, 0, width, 2}, {0, height - 2, width, 2},
                                    {0, 0, 2, height}, {width - 2, 0, 2, height}};
            const auto lamp_shows = [&](unsigned fill) {
                const QImage image = painted(f, w);
                return all_of(image, inside, colour(fill)) &&
                       std::all_of(std::begin(border), std::end(border), [&](QRect side) {
                           return all_of(image, side, colour(c.fore));
                       });
            };
            QVERIFY(lamp_shows(c.back));
            QTest::mouseClick(f.cmdChange, Qt::LeftButton);  // lights the lamps
            QVERIFY(lamp_shows(0x0080FF));
        } else {
            const QImage image = painted(f, w);
            if (c.back != kDefault) QCOMPARE(most_common(image, area), colour(c.back));
            if (c.fore != kDefault)
                QVERIFY2(pixels_of(image, area, colour(c.fore)) >= 3, "no text in its colour");
        }

        if (line || multi) {
            const QString before = shown(w);
            w->setFocus();
            if (line) line->end(false);
            if (multi) multi->moveCursor(QTextCursor::End);
            QTest::keyClick(w, Qt::Key_X);
            QCOMPARE(shown(w) == before, is(Locked));
        }

        if (c.max_length > 0) {
            // Typing stops at the limit.
            multi->setPlainText(QString(c.max_length - 1, 'a'));
            multi->setFocus();
            multi->moveCursor(QTextCursor::End);
            QTest::keyClicks(multi, "bc");
            QCOMPARE(multi->toPlainText(), QString(c.max_length - 1, 'a') + "b");
        }
        // The Tab order, walked where the control can take the focus: the
        // other direction chosen shows the check box, except for Option1,
        // which takes it while chosen.
        if (w != f.Option1) QTest::mouseClick(f.Option2, Qt::LeftButton);
        const QList<QWidget*> walk = tab_walk(f);
        QVERIFY2(walk.size() < 40, "Tab never comes back to the word box");
        const bool stop = c.tab != kNoTab && w->isVisible() && !qobject_cast<QLabel*>(w);
        QCOMPARE(walk.contains(w), stop);
        if (stop) {
            qsizetype before = 0;
            for (QWidget* walked : walk) {
                const std::optional<int> tab = tab_index(f, walked);
                QVERIFY2(tab, qPrintable(QString("Tab reaches a %1 not in the design")
                                             .arg(walked->metaObject()->className())));
                before += *tab < c.tab;
            }
            QCOMPARE(walk.indexOf(w), before);
        }
    }

    void window() {
        Form1& f = open();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.windowTitle(), QStringLiteral("Velkish Translator v.3.5"));
        QCOMPARE(f.size(), QSize(pixels(9495), pixels(6390)));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));

        // Black where no control is: corners and the gaps between the columns.
        const QImage image = f.grab().toImage();
        for (const QPoint at : {QPoint(2, 2), QPoint(4, 300), QPoint(356, 200), QPoint(630, 420)})
            QCOMPARE(QColor(image.pixel(at)), colour(0x000000));

        // On the screen it opens on, where placement() puts it on a screen of that size.
        const QSize screen = QGuiApplication::primaryScreen()->size() * 15;
        const auto* placed = std::find_if(std::begin(kPlacements), std::end(kPlacements),
                                          [&](const auto& p) { return p.screen == screen; });
        QVERIFY2(placed != std::end(kPlacements), "the screen's size is not among the placements");
        QCOMPARE(f.pos(), QPoint(pixels(placed->at.x()), pixels(placed->at.y())));
    }

    // The about box shows its five lines whole: five bands of text, one a
    // line, apart from one another and from the box's edges.
    void aboutBoxShowsItsFiveLines() {
        Form1& f = open();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QImage image = painted(f, f.Text1);
        const QRect box = f.Text1->rect();
        QList<std::pair<int, int>> bands;  // first and last row of each band
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const QRect row(box.left(), y, box.width(), 1);
            if (all_of(image, row, colour(0x404040))) continue;
            if (!bands.isEmpty() && bands.last().second == y - 1)
                bands.last().second = y;
            else
                bands.append({y, y});
        }
        QCOMPARE(bands.size(), 5);
        QVERIFY2(bands.first().first > box.top() && bands.last().second < box.bottom(),
                 "a line touches the box's edge");
    }

    void placement_data() {
        QTest::addColumn<QSize>("screen");  // twips
        QTest::addColumn<QPoint>("at");     // the outer frame's top-left, twips
        for (const auto& p : kPlacements) QTest::newRow(p.name) << p.screen << p.at;
    }

    void placement() {
        QFETCH(QSize, screen);
        QFETCH(QPoint, at);
        QCOMPARE(window_position(screen.width(), screen.height()), at);
    }

    // The colours of the direction options and the check box after each
    // click, and every click a change that makes "Translate" translate again.
    void optionsAndCheckBoxFollowTheirClicks() {
        const struct {
            const char* click;
            unsigned option1, option2, check;  // back colours
            bool velkish_to_english, shown, checked;
        } steps[] = {
            {"Option2", 0x000000, 0x404040, 0x000000, false, true, false},
            {"Check1", 0x000000, 0x404040, 0x404040, false, true, true},
            {"Check1", 0x000000, 0x404040, 0x000000, false, true, false},
            {"Option1", 0x404040, 0x000000, 0x000000, true, false, false},
            {"Option2", 0x000000, 0x404040, 0x000000, false, true, false},
            {"Check1", 0x000000, 0x404040, 0x404040, false, true, true},
            {"Option1", 0x404040, 0x000000, 0x404040, true, false, true},
            {"Option1", 0x404040, 0x000000, 0x404040, true, false, true},
            {"Option2", 0x000000, 0x404040, 0x404040, false, true, true},
        };
        Form1& f = open();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const auto back = [&](QWidget* w) { return most_common(painted(f, w), w->rect()); };
        int n = 0;
        for (const auto& step : steps) {
            const QByteArray at = QByteArray::number(++n) + ". " + step.click;
            QTest::mouseClick(f.cmdChange, Qt::LeftButton);
            QVERIFY2(f.textChanged == 0, at);
            QTest::mouseClick(control(f, step.click), Qt::LeftButton);
            QVERIFY2(f.textChanged == 1, at);
            QVERIFY2(back(f.Option1) == colour(step.option1), at);
            QVERIFY2(back(f.Option2) == colour(step.option2), at);
            QVERIFY2(back(f.Check1) == colour(step.check), at);
            QVERIFY2(f.Option1->isChecked() == step.velkish_to_english, at);
            QVERIFY2(f.Option2->isChecked() == !step.velkish_to_english, at);
            QVERIFY2(f.Check1->isVisible() == step.shown, at);
            QVERIFY2(f.Check1->isChecked() == step.checked, at);
        }
    }
};

QTEST_MAIN(DesignTest)
#include "design_test.moc"
