// The window's Translate click at 30,000 characters, painted, against its
// floor: the core's translate() of the same text plus one setPlainText of the
// translation into a plain QPlainTextEdit of the output box's size, painted.
// Each iteration runs a click, then the floor, and times both, so that the
// two meet the same machine and the same caches; the benchmark's time is the
// click's, its counters the floor's time and the ratio. Both are painted as
// the event loop paints after a change: the events that the change posted
// (layout, then the paint of what changed) are sent at once. The narrator
// question is the program's own dialog, inside the timed click: the window is
// painted with the spaced buffer, as it is while the question is up, and the
// dialog is built, shown and painted, then answered and closed; the dialog's
// time is also a counter of its own. The click is also timed with a repaint() of the
// whole window, every control painted afresh. Qt runs offscreen unless
// QT_QPA_PLATFORM says otherwise. The binary ends with a table of the medians.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "median_reporter.hpp"
#include "sample_texts.hpp"
#include "translation/translate.hpp"
#include "window/form1.hpp"

using namespace velkish;
using namespace velkish::bench;

namespace {

constexpr std::size_t kSize = 30000;
constexpr int kBoxWidth = 5175 / 15, kBoxHeight = 1575 / 15;  // the output box, in pixels
const QString kName = QStringLiteral("Pete");                  // the narrator question's answer

struct Case {
    const char* name;
    Direction direction;
    bool alex;
    std::string text;  // line breaks CR LF, as the window hands the core its input box
};

// The text with every LF as CR LF.
std::string crlf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::vector<Case> cases() {
    const std::string english = sized(english_prose(), kSize);
    const std::string velkish = sized(translate(english, Direction::EnglishToVelkish), kSize);
    // The narrator question comes when the text opens with "I".
    const std::string narrated = sized("I saw it all. " + std::string(english_prose()), kSize);
    return {
        {"velkish_to_english", Direction::VelkishToEnglish, false, crlf(velkish)},
        {"english_to_velkish", Direction::EnglishToVelkish, false, crlf(english)},
        {"english_to_velkish_alex", Direction::EnglishToVelkish, true, crlf(narrated)},
    };
}

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string answer(std::string_view, std::string_view) { return kName.toStdString(); }

// Lays out and paints what changed, as the event loop does next.
void paint_pending() { QCoreApplication::sendPostedEvents(); }

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Answers a question's dialog as a user would once it has come up: when the
// dialog has been painted, the answer is put in and the dialog accepted, from
// its own event loop.
class Answerer : public QObject {
public:
    Answerer() { QCoreApplication::instance()->installEventFilter(this); }
    int answered = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QInputDialog*>(watched);
        if (event->type() != QEvent::Paint || !dialog || answering_) return false;
        answering_ = true;
        QMetaObject::invokeMethod(
            dialog,
            [this, dialog] {
                dialog->setTextValue(kName);
                dialog->accept();
                answering_ = false;
                ++answered;
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool answering_ = false;
};

// A desktop that asks the narrator question with the program's own dialog
// and adds the dialog's time to `seconds`. The window behind it is painted
// with the spaced buffer first, as the dialog's event loop would paint it.
Desktop quiet_desktop(double& seconds) {
    return {[](const QUrl&) { return true; }, [](QWidget*, const QString&) {},
            [&seconds](QWidget* parent, const QString& title, const QString& prompt) {
                paint_pending();
                const Clock::time_point asked = Clock::now();
                const QString name = Desktop::system().ask_text(parent, title, prompt);
                seconds += seconds_since(asked);
                return name;
            },
            [] {}};
}

// A click of "Translate" on the text in the input box, each time with the
// input counted as changed, as after a paste; then the window is painted, as
// far as it changed or whole. Then the floor: translate() of the same text,
// one setPlainText of its translation, its paint.
void click(benchmark::State& state, const Case& c, bool whole) {
    Answerer answerer;
    double question_seconds = 0;
    Form1 form(quiet_desktop(question_seconds));
    form.show();
    if (c.direction == Direction::EnglishToVelkish) form.Option2->click();
    if (c.alex) form.Check1->click();
    form.TxtString[2]->setText(qt(c.text));
    form.cmdChange->click();
    QPlainTextEdit box;
    box.resize(kBoxWidth, kBoxHeight);
    box.show();
    QApplication::processEvents();  // the windows exposed: from here on, they paint
    if (!form.windowHandle()->isExposed() || !box.windowHandle()->isExposed())
        state.SkipWithError("a window is not exposed, so it would not paint");
    if (form.TxtString[1]->text() != qt(translate(c.text, c.direction, c.alex, answer)))
        state.SkipWithError("the output box does not hold translate()'s text");
    if (answerer.answered != (c.alex ? 1 : 0))
        state.SkipWithError("the narrator question's dialog was not painted and answered");

    question_seconds = 0;
    double click_seconds = 0, floor_seconds = 0;
    for (auto _ : state) {
        const Clock::time_point clicked = Clock::now();
        form.textChanged = 1;
        form.cmdChange->click();
        if (whole)
            form.repaint();
        else
            paint_pending();
        const double click_time = seconds_since(clicked);

        const Clock::time_point floored = Clock::now();
        box.setPlainText(qt(translate(c.text, c.direction, c.alex, answer)));
        paint_pending();
        floor_seconds += seconds_since(floored);
        click_seconds += click_time;
        state.SetIterationTime(click_time);
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floor_seconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["x_floor"] = click_seconds / floor_seconds;
    state.counters["question_ms"] =
        benchmark::Counter(question_seconds * 1e3, benchmark::Counter::kAvgIterations);
}

// The console output, then the medians (or single runs) in a table.
class Summary : public MedianReporter {
public:
    explicit Summary(std::vector<std::string> names) : names_(std::move(names)) {}

    void Finalize() override {
        auto& out = GetOutputStream();
        char line[160];
        std::snprintf(line, sizeof line, "\n%-24s %9s %9s %8s   %15s %9s %8s\n",
                      "30,000 characters", "click ms", "floor ms", "x floor", "whole window ms",
                      "floor ms", "x floor");
        out << line;
        for (const std::string& name : names_) {
            const Figures click = figures("click/" + name);
            const Figures whole = figures("click_whole_window/" + name);
            std::snprintf(line, sizeof line, "%-24s %9.2f %9.2f %7.2fx   %15.2f %9.2f %7.2fx\n",
                          name.c_str(), click.click_ms, click.floor_ms, click.ratio,
                          whole.click_ms, whole.floor_ms, whole.ratio);
            out << line;
        }
        // The narrator question's dialog, where it comes: its part of the click's time.
        std::snprintf(line, sizeof line, "\n%-24s %9s   %15s\n", "narrator question",
                      "click ms", "whole window ms");
        out << line;
        for (const std::string& name : names_) {
            const Figures click = figures("click/" + name);
            const Figures whole = figures("click_whole_window/" + name);
            if (!(click.question_ms > 0) && !(whole.question_ms > 0)) continue;
            std::snprintf(line, sizeof line, "%-24s %9.2f   %15.2f\n", name.c_str(),
                          click.question_ms, whole.question_ms);
            out << line;
        }
    }

private:
    struct Figures {
        double click_ms = __builtin_nan(""), floor_ms = __builtin_nan(""),
               ratio = __builtin_nan(""),  // NaN: the benchmark did not run
            question_ms = __builtin_nan("");
    };

    Figures figures(const std::string& name) const {
        const Run* run = kept(name);
        if (!run) return {};
        return {seconds(name) * 1e3, run->counters.at("floor_ms"), run->counters.at("x_floor"),
                run->counters.at("question_ms")};
    }

    std::vector<std::string> names_;
};

// The offscreen platform warns at every dialog shown that it passes no size
// hints on, which says nothing of the click; every other message is shown.
QtMessageHandler shown_messages = nullptr;
void without_size_hint_warnings(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    if (message == QStringLiteral("This plugin does not support propagateSizeHints()")) return;
    shown_messages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    shown_messages = qInstallMessageHandler(without_size_hint_warnings);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The window writes readme.txt where it starts: an empty folder of its own.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) return 1;

    std::vector<std::string> names;
    for (const Case& c : cases()) {
        names.push_back(c.name);
        for (const bool whole : {false, true}) {
            const std::string kind = whole ? "click_whole_window/" : "click/";
            benchmark::RegisterBenchmark((kind + c.name).c_str(),
                                         [c, whole](benchmark::State& state) {
                                             click(state, c, whole);
                                         })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    Summary summary(names);
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
}
