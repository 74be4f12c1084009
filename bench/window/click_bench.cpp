// The window's Translate click at 30,000 characters, painted, against its
// floor: the core's translate() of the same text plus one setPlainText of the
// translation into a plain QPlainTextEdit of the output box's size, painted.
// Each iteration runs a click, then the floor, and times both, so that the
// two meet the same machine and the same caches; the benchmark's time is the
// click's, its counters the floor's time and the ratio. Both are painted as
// the event loop paints after a change: the events that the change posted
// (layout, then the paint of what changed) are sent at once. The narrator
// question is answered at once, after the window has been painted with the
// spaced buffer, as it is while the question is up. The click is also timed
// with a repaint() of the whole window, every control painted afresh. Qt runs
// offscreen unless QT_QPA_PLATFORM says otherwise. The binary ends with a
// table of the medians.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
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

// A desktop whose question paints the window, as its dialog's event loop
// does, and is answered at once.
Desktop quiet_desktop() {
    return {[](const QUrl&) { return true; }, [](QWidget*, const QString&) {},
            [](QWidget*, const QString&, const QString&) {
                paint_pending();
                return kName;
            },
            [] {}};
}

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A click of "Translate" on the text in the input box, each time with the
// input counted as changed, as after a paste; then the window is painted, as
// far as it changed or whole. Then the floor: translate() of the same text,
// one setPlainText of its translation, its paint.
void click(benchmark::State& state, const Case& c, bool whole) {
    Form1 form(quiet_desktop());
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
    }

private:
    struct Figures {
        double click_ms = __builtin_nan(""), floor_ms = __builtin_nan(""),
               ratio = __builtin_nan("");  // NaN: the benchmark did not run
    };

    Figures figures(const std::string& name) const {
        const Run* run = kept(name);
        if (!run) return {};
        return {seconds(name) * 1e3, run->counters.at("floor_ms"), run->counters.at("x_floor")};
    }

    std::vector<std::string> names_;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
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
