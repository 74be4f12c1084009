// Whole translations of ordinary and table-dense texts in both directions,
// timed against the straightforward reference and against the floor of one
// memchr scan of the buffer per pass that the translation runs, at 1,000 to
// 300,000 characters. A summary of the medians, with the ratios, is printed at
// the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "alex/narrator_pairs.hpp"
#include "median_reporter.hpp"
#include "phrases/articles.hpp"
#include "phrases/punct.hpp"
#include "reference.hpp"
#include "sample_texts.hpp"
#include "text/replace.hpp"
#include "translation/translate.hpp"

using namespace velkish;
using namespace velkish::bench;

namespace {

std::string english(std::size_t size) { return sized(english_prose(), size); }
std::string english_dense(std::size_t size) {
    return table_text(Direction::EnglishToVelkish, size);
}
// The translation of `size` English characters has a length of its own, so it is repeated or cut
// once more to give exactly `size` characters of Velkish.
std::string velkish(std::size_t size) {
    return sized(translate(english(size), Direction::EnglishToVelkish), size);
}
std::string velkish_dense(std::size_t size) {
    return sized(translate(english_dense(size), Direction::EnglishToVelkish), size);
}

// `text` is a function, not a string, because the same sample is built anew at each size.
struct Sample {
    const char* name;
    Direction direction;
    bool alex;
    std::string (*text)(std::size_t size);
};

// The names become part of the benchmark names under which the medians are kept, so each must be
// unique: of two samples sharing a name, one would overwrite the other's figures.
const Sample samples[] = {
    {"english_prose", Direction::EnglishToVelkish, false, english},
    {"english_prose_alex", Direction::EnglishToVelkish, true, english},
    {"english_dense", Direction::EnglishToVelkish, false, english_dense},
    {"english_dense_alex", Direction::EnglishToVelkish, true, english_dense},
    {"velkish_prose", Direction::VelkishToEnglish, false, velkish},
    {"velkish_dense", Direction::VelkishToEnglish, false, velkish_dense},
};

// The summary's column headings spell these sizes out, so a change of value or order here needs
// the same change there. kCompared must stay among them, or the ratio table finds no runs and
// prints NaN.
constexpr std::size_t kSizes[] = {1000, 30000, 300000};
constexpr std::size_t kCompared = 30000;  // the size at which the ratios are reported

// The passes that one translation of the sample runs: pass_punct (inside Alex
// emulation when that runs), the direction's phrase passes, pass_ditch_literal
// and the article passes; Alex emulation adds its groups of narrator pairs.
std::size_t passes_run(const Sample& sample) {
    // Only the length of this array is used: five passes that run in addition to those in
    // pass_order().
    const PhrasePass* const around[] = {&pass_punct, &pass_ditch_literal, &Pass_a_an_low,
                                        &Pass_a_an_mid, &Pass_a_an_cap};
    // The narrator groups count only towards Velkish, even if a sample sets `alex` for the other
    // direction.
    const bool alex = sample.alex && sample.direction == Direction::EnglishToVelkish;
    return pass_order(sample.direction).size() + std::size(around) +
           (alex ? narrator_groups.size() : 0);
}

std::string floor_kind(std::size_t scans) { return std::to_string(scans) + "_scans"; }

// Builds the key that ties registration to the summary, such as "translate/english_prose/30000".
// Both sides must use it, since a name that differs in one character is looked up in vain.
std::string name(const char* kind, const char* text, std::size_t size) {
    return std::string(kind) + "/" + text + "/" + std::to_string(size);
}

void per_character(benchmark::State& state, std::size_t size) {
    // The rate is characters times iterations over time, and kInvert turns it into seconds per
    // character: 30,000 characters at 3 ms an iteration give 1e-7 s, or 100 ns.
    state.counters["per_char"] = benchmark::Counter(
        static_cast<double>(size),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void register_sample(const Sample& sample, std::size_t size) {
    // Built at registration, outside any timing; the lambdas below capture copies of it and of the
    // sample, so they stay valid after this function returns.
    const std::string text = sample.text(size);
    benchmark::RegisterBenchmark(name("translate", sample.name, size).c_str(),
                                 [=](benchmark::State& state) {
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(
                                             translate(text, sample.direction, sample.alex));
                                     per_character(state, size);
                                 })
        ->Unit(benchmark::kMillisecond);
    // The reference, and the check against it, are left out above 30,000 characters; the summary
    // asks for reference times at kCompared only.
    if (size > kCompared) return;
    // Compared once here, so the check costs the timed loops nothing.
    const bool same = translate(text, sample.direction, sample.alex) ==
                      reference::translate(text, sample.direction, sample.alex);
    benchmark::RegisterBenchmark(name("reference", sample.name, size).c_str(),
                                 [=](benchmark::State& state) {
                                     // An error set before the loop keeps its body from running.
                                     // The reporter skips failed runs, so the reference time and
                                     // the ratio then show as NaN.
                                     if (!same) state.SkipWithError("differs from translate()");
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(reference::translate(
                                             text, sample.direction, sample.alex));
                                     per_character(state, size);
                                 })
        ->Unit(benchmark::kMillisecond);
}

// Reading the buffer once per pass: memchr for a byte that is not there.
void register_floor(std::size_t scans, std::size_t size) {
    benchmark::RegisterBenchmark(name("floor", floor_kind(scans).c_str(), size).c_str(),
                                 [=](benchmark::State& state) {
                                     // With no '.' in the text, memchr has to read to the end on
                                     // every scan.
                                     const std::string text(size, 'x');
                                     for (auto _ : state) {
                                         for (std::size_t scan = 0; scan < scans; ++scan) {
                                             benchmark::DoNotOptimize(
                                                 std::memchr(text.data(), '.', text.size()));
                                             // Makes the compiler assume that memory has changed,
                                             // so that it cannot do one scan and reuse its result
                                             // for the others.
                                             benchmark::ClobberMemory();
                                         }
                                     }
                                     per_character(state, size);
                                 })
        ->Unit(benchmark::kMillisecond);
}

// One replace-all over 30,000 characters, with the copy of the text it works on.
void BM_ReplaceAll(benchmark::State& state) {
    // The piece is 27 characters long with two finds, so 1,112 pieces make 30,024 characters and
    // 2,224 finds.
    std::string text;
    while (text.size() < 30000) text += " horn and more words, horn ";
    std::string work;
    for (auto _ : state) {
        // Each iteration needs a fresh copy, because the replacement before it used up every "
        // horn ".
        work = text;
        replace_all(work, " horn ", " cry ");
        benchmark::DoNotOptimize(work.data());
    }
}

// The console output, then a table of the medians (or of the single runs).
class Summary : public MedianReporter {
public:
    // The library calls this once all benchmarks have run, when the medians are in. A benchmark
    // left out by a filter yields NaN, which passes through the divisions and is printed as such.
    void Finalize() override {
        auto& out = GetOutputStream();
        char line[160];
        std::snprintf(line, sizeof line, "\n%-20s %12s %14s %9s %7s %9s %9s\n",
                      "30,000 characters", "translate ms", "reference ms", "ratio", "passes",
                      "floor ms", "x floor");
        out << line;
        for (const Sample& sample : samples) {
            const double fast = time("translate", sample.name, kCompared);
            const double slow = time("reference", sample.name, kCompared);
            const std::size_t passes = passes_run(sample);
            const double floor = time("floor", floor_kind(passes).c_str(), kCompared);
            // Times come in seconds, hence the factor 1e3 for milliseconds. With 0.002 s against
            // 0.1 s for the reference, the ratio reads 50x.
            std::snprintf(line, sizeof line, "%-20s %12.3f %14.2f %8.0fx %7zu %9.4f %8.1fx\n",
                          sample.name, fast * 1e3, slow * 1e3, slow / fast, passes, floor * 1e3,
                          fast / floor);
            out << line;
        }
        std::snprintf(line, sizeof line, "\n%-20s %12s %14s %14s\n", "ns per character",
                      "1,000", "30,000", "300,000");
        out << line;
        for (const Sample& sample : samples) {
            std::snprintf(line, sizeof line, "%-20s", sample.name);
            out << line;
            for (const std::size_t size : kSizes) {
                // Seconds for the whole text become nanoseconds per character: 0.003 s over 30,000
                // characters prints 100.0.
                std::snprintf(line, sizeof line, " %14.1f",
                              time("translate", sample.name, size) * 1e9 / static_cast<double>(size));
                out << line;
            }
            out << '\n';
        }
    }

private:
    // Seconds, or NaN when the benchmark did not run.
    double time(const char* kind, const char* text, std::size_t size) const {
        return seconds(name(kind, text, size));
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark("BM_ReplaceAll", BM_ReplaceAll);
    // Samples that run equally many passes share one floor, and the set keeps each count once, so
    // no floor is registered twice under the same name.
    std::set<std::size_t> scans;
    for (const Sample& sample : samples) scans.insert(passes_run(sample));
    for (const std::size_t size : kSizes) {
        for (const Sample& sample : samples) register_sample(sample, size);
        for (const std::size_t n : scans) register_floor(n, size);
    }
    // The reporter must outlive the run, as it collects the results and prints the tables from
    // them. BM_ReplaceAll appears in the console output only, since the tables look up no such
    // name.
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
}
