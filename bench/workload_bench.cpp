// The workload totals of every teacher of the full college, as the department
// view's "Нагрузка" needs them, and one teacher's whole tarification.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "full_college.h"
#include "platform/clock.h"
#include "shell/startup.h"
#include "workload/workload.h"

namespace {

using Loaded = LoadedCollege;

Loaded& FullCollege() {
    // Loaded once, on the first call, outside the timed loops.
    static std::unique_ptr<Loaded> loaded = LoadFullCollege();
    return *loaded;
}

void TotalsOfEveryTeacher(benchmark::State& state) {
    const College& m = *FullCollege().college;
    int teachers = 0;
    for (auto _ : state) {
        long sum = 0;
        // Reset each pass, so the counter holds the teachers of one pass, not a sum over
        // iterations.
        teachers = 0;
        for (const Department& d : m.departments)
            for (const Teacher& t : d.teachers) {
                const WorkloadTotals totals = WorkloadTotalsOf(m, t.surname);
                // Both totals feed the sum that DoNotOptimize keeps, so neither result can be
                // dropped.
                sum += totals.budgetTotal + totals.contractTotal;
                ++teachers;
            }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["teachers"] = teachers;
}

void WorkloadOfOneTeacher(benchmark::State& state) {
    const College& m = *FullCollege().college;
    // The surname is taken once, outside the timed loop.
    const std::string& surname = m.departments[1].teachers[1].surname;
    for (auto _ : state) benchmark::DoNotOptimize(BuildWorkload(m, surname).budgetTotal);
}

// Milliseconds for the totals of every teacher, microseconds for one teacher's tarification.
BENCHMARK(TotalsOfEveryTeacher)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(WorkloadOfOneTeacher)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
