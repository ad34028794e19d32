// What one click that places a lesson costs in writes: the group's timetable and
// the teacher's week written as one batch, each flushed to the disk, then the
// lesson taken away again the same way. Run with the flushes and without them,
// the difference is what durability costs per click. Medians are the figures to read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/files.h"
#include "demo/demo.h"
#include "platform/clock.h"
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
    for (auto _ : state) {
        PlaceLesson(*c.model, c.place, entry, c.teacher);
        RemoveLesson(*c.model, c.place, c.teacher);
    }
    state.SetLabel("two clicks, four files");
}

void BM_PlaceAndRemoveFlushed(benchmark::State& state) { PlaceAndRemove(state); }

void BM_PlaceAndRemoveUnflushed(benchmark::State& state) {
    const UnflushedWrites unflushed;
    PlaceAndRemove(state);
}

BENCHMARK(BM_PlaceAndRemoveFlushed)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlaceAndRemoveUnflushed)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
