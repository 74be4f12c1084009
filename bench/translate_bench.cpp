#include <benchmark/benchmark.h>

#include <string>

#include "pipeline/pass_order.hpp"
#include "pipeline/replace.hpp"
#include "pipeline/translate.hpp"

using namespace velkish;

namespace {

// A text of about `size` characters made of the finds of a direction's own
// tables, with plain words and punctuation between them.
std::string table_text(Direction direction, std::size_t size) {
    std::string text;
    const char* fillers[] = {"the ", "and ", "then, ", "he said. ", "of it; ", "(so) "};
    std::size_t filler = 0;
    while (text.size() < size) {
        for (const PassStep& step : pass_order(direction)) {
            for (std::size_t i = 0; i < step.pass->pairs.size() && text.size() < size; i += 7) {
                std::string_view find = step.pass->pairs[i].find;
                while (!find.empty() && find.front() == ' ') find.remove_prefix(1);
                text += find;
                text += fillers[filler++ % std::size(fillers)];
            }
        }
        if (text.empty()) text = "no tables yet ";
    }
    text.resize(size);
    return text;
}

void BM_ReplaceString(benchmark::State& state) {
    std::string text;
    while (text.size() < 30000) text += " horn and more words, horn ";
    for (auto _ : state) benchmark::DoNotOptimize(ReplaceString(text, " horn ", " cry "));
}
BENCHMARK(BM_ReplaceString);

void BM_Translate(benchmark::State& state, Direction direction, bool alex) {
    const std::string text = table_text(direction, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(translate(text, direction, alex));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_Translate, velkish_english, Direction::VelkishToEnglish, false)
    ->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Translate, english_velkish, Direction::EnglishToVelkish, false)
    ->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Translate, english_velkish_alex, Direction::EnglishToVelkish, true)
    ->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
