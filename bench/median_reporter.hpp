#pragma once
// The benchmarks' reporter: the console output, and each benchmark's median
// run (or its single run where it was not repeated) kept for the table that a
// benchmark binary prints at the end.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace velkish::bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            const auto [kept, added] = kept_.try_emplace(run.run_name.function_name, Kept{run, median});
            if (!added && (median || !kept->second.median)) kept->second = {run, median};
        }
    }

protected:
    // The run kept for the benchmark of that name; none where it did not run.
    const Run* kept(const std::string& name) const {
        const auto it = kept_.find(name);
        return it == kept_.end() ? nullptr : &it->second.run;
    }

    // Its time per iteration in seconds; NaN where it did not run.
    double seconds(const std::string& name) const {
        const Run* run = kept(name);
        return run ? run->GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run->time_unit)
                   : __builtin_nan("");
    }

private:
    struct Kept {
        Run run;
        bool median;
    };
    std::map<std::string, Kept> kept_;
};

}  // namespace velkish::bench
