// What one click that places a lesson costs in writes: the group's timetable and
// the teacher's week written as one batch, each flushed to the disk, then the
// lesson taken away again the same way. Run with the change journal (as the
// program runs), without it, and without flushes; the counter "fsync/click" is
// the number of fsync calls one click makes. The undo of a placement is measured
// alone (the files) and with the model loaded again, as the menu item does it.
// Medians are the figures to read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/files.h"
#include "base/journal.h"
#include "demo/demo.h"
#include "platform/clock.h"
#include "shell/history.h"
#include "shell/startup.h"
#include "timetable/placement.h"

namespace {

struct DemoCollege {
    std::string dir;
    std::unique_ptr<College> model = std::make_unique<College>();
    Session session;
    LessonPlace place;
    TeacherPosition teacher{1, 1};

    DemoCollege() {
        dir = (std::filesystem::temp_directory_path() / ("urokoset-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        WriteDemoCollege(dir, DemoOptions{});
        RunStartup(*model, session, dir, FixedClock(DateTime{2024, 9, 2, 1, 10, 0, 0}));
        // An empty lesson of the first group at which the first teacher is free.
        for (int d = 1; d <= kDays && place.group == 0; ++d)
            for (int l = 1; l <= kLessons && place.group == 0; ++l)
                if (model->timetables[1].at(d, l).group.empty() && model->timetables[1].at(d, l).sub1.empty() &&
                    model->timetables[1].at(d, l).sub2.empty() &&
                    OccupancyAt(model->departments[1].teachers[1], d, l) == Occupancy::Free)
                    place = {1, d, l, 1};
    }
    ~DemoCollege() { std::filesystem::remove_all(dir); }
};

DemoCollege& Demo() {
    static DemoCollege college;
    return college;
}

void PlaceAndRemove(benchmark::State& state) {
    DemoCollege& c = Demo();
    const LessonEntry entry{"Сольфеджио", c.model->departments[1].teachers[1].surname, "-"};
    const long fsyncs = FsyncCount();
    for (auto _ : state) {
        PlaceLesson(*c.model, c.place, entry, c.teacher);
        RemoveLesson(*c.model, c.place, c.teacher);
    }
    state.counters["fsync/click"] = static_cast<double>(FsyncCount() - fsyncs) / (2.0 * state.iterations());
    state.SetLabel("two clicks, four files");
}

// The program's click: journaled, flushed.
void BM_PlaceAndRemoveFlushed(benchmark::State& state) { PlaceAndRemove(state); }

// The click as it was before the journal: the same batch, renamed file by file.
void BM_PlaceAndRemoveFlushedWithoutJournal(benchmark::State& state) {
    DemoCollege& c = Demo();
    StopJournal();
    PlaceAndRemove(state);
    StartJournal(ProgramFolder(c.model->config), {c.model->config.dataFolder, c.model->config.listsFolder});
}

void BM_PlaceAndRemoveUnflushed(benchmark::State& state) {
    const UnflushedWrites unflushed;
    PlaceAndRemove(state);
}

// One click placed (not timed), then its undo: the old bytes written back as one journaled batch.
void Undo(benchmark::State& state, bool reload) {
    DemoCollege& c = Demo();
    const LessonEntry entry{"Сольфеджио", c.model->departments[1].teachers[1].surname, "-"};
    const FixedClock clock(DateTime{2024, 9, 2, 1, 10, 0, 0});
    long fsyncs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlaceLesson(*c.model, c.place, entry, c.teacher);
        const long before = FsyncCount();
        state.ResumeTiming();
        const std::string refusal = reload ? UndoAndReload(*c.model, clock, 1) : UndoChanges(1);
        fsyncs += FsyncCount() - before;
        if (!refusal.empty()) {
            state.SkipWithError(refusal.c_str());
            return;
        }
    }
    if (!reload) {  // the model still holds the lesson: read it again as the files are (after timing)
        auto fresh = std::make_unique<College>();
        Session scratch;
        RunStartup(*fresh, scratch, c.dir, clock);
        *c.model = std::move(*fresh);
    }
    state.counters["fsync/undo"] = static_cast<double>(fsyncs) / static_cast<double>(state.iterations());
}

void BM_UndoPlacementFiles(benchmark::State& state) { Undo(state, false); }
void BM_UndoPlacementAndReload(benchmark::State& state) { Undo(state, true); }

BENCHMARK(BM_PlaceAndRemoveFlushed)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlaceAndRemoveFlushedWithoutJournal)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlaceAndRemoveUnflushed)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_UndoPlacementFiles)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_UndoPlacementAndReload)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
