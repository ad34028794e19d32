// Automatic composition of one group of the full college, with every file it
// writes (the group's timetable after each lesson, each teacher's week file),
// each lesson one journaled batch and the run one change of the history; also
// without the journal and without flushes. "fsync/lesson" counts the fsync calls
// per lesson placed. The aggregate to read is the median.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/files.h"
#include "base/journal.h"
#include "demo/demo.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "shell/startup.h"
#include "composition/auto_composition.h"

namespace {

struct FullCollege {
    std::string dir;
    std::unique_ptr<College> loaded = std::make_unique<College>();
    Session session;
    int group = 0;

    FullCollege() {
        dir = (std::filesystem::temp_directory_path() / ("urokoset-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        WriteDemoCollege(dir, DemoOptions{.full = true});
        FixedClock clock(DateTime{2024, 9, 2, 1, 10, 0, 0});
        RunStartup(*loaded, session, dir, clock);
        // The group with the most whole-group hours, its whole-group lessons cleared
        // as the menu item does, so that every run composes a whole week.
        int most = -1;
        for (int g = 1; g <= loaded->groups.size(); ++g) {
            int hours = 0;
            for (const ExtractLine& x : loaded->extracts[g].lines)
                if (x.teacherGroup != "-" && x.teacherGroup != kUnknownTeacher) hours += x.hoursGroup;
            if (hours > most) most = hours, group = g;
        }
        session.sel.group = group;
        ScriptedDialogs ok;
        ok.ConfirmWith(true);
        ClearWholeGroupLessons(*loaded, session, ok);
    }
    ~FullCollege() { std::filesystem::remove_all(dir); }
};

void ComposeRuns(benchmark::State& state) {
    static FullCollege college;
    auto model = std::make_unique<College>();
    Session session;
    size_t lessons = 0, total = 0;
    const long fsyncs = FsyncCount();
    for (auto _ : state) {
        state.PauseTiming();
        *model = *college.loaded;  // the same starting week every run
        session = college.session;
        state.ResumeTiming();
        lessons = ComposeWholeGroupLines(*model, session).size();
        total += lessons;
    }
    if (total > 0) state.counters["fsync/lesson"] = static_cast<double>(FsyncCount() - fsyncs) / static_cast<double>(total);
    state.counters["lessons"] = static_cast<double>(lessons);
    state.counters["groups"] = college.loaded->groups.size();
    state.SetLabel("group " + college.loaded->groups[college.group].number);
}

void BM_ComposeOneGroupOfTheFullCollege(benchmark::State& state) { ComposeRuns(state); }

// As before the journal: each lesson's files flushed and renamed, nothing kept for undo.
void BM_ComposeOneGroupWithoutJournal(benchmark::State& state) {
    StopJournal();
    ComposeRuns(state);
}

// The same without waiting for the disk: what the flushing of each written file costs.
void BM_ComposeOneGroupUnflushed(benchmark::State& state) {
    const UnflushedWrites unflushed;
    ComposeRuns(state);
}

BENCHMARK(BM_ComposeOneGroupOfTheFullCollege)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ComposeOneGroupWithoutJournal)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ComposeOneGroupUnflushed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
