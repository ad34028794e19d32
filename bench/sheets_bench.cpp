// Drawing the teachers' main sheet 1 and the room occupancy sheet 1 of the full
// college onto the recording canvas: every line and text of the page.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "demo/demo.h"
#include "platform/clock.h"
#include "platform/recording_canvas.h"
#include "printing/sheets.h"
#include "shell/startup.h"

namespace {

// The college on the heap and the session that RunStartup fills beside it; the benchmarks below
// read only the college.
struct Loaded {
    std::unique_ptr<College> college = std::make_unique<College>();
    Session session;
};

Loaded& FullCollege() {
    // A function-local static, so the demo college is written and loaded once, on the first call,
    // which each benchmark makes before its timed loop.
    static std::unique_ptr<Loaded> loaded = [] {
        const std::string dir =
            (std::filesystem::temp_directory_path() / ("urokoset-bench-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(dir);
        WriteDemoCollege(dir, DemoOptions{.full = true});
        auto l = std::make_unique<Loaded>();
        RunStartup(*l->college, l->session, dir, FixedClock(DateTime{}));
        // The folder goes as soon as the model is loaded; later calls reuse the loaded model.
        std::filesystem::remove_all(dir);
        return l;
    }();
    return *loaded;
}

void TeachersSheet1(benchmark::State& state) {
    const College& m = *FullCollege().college;
    size_t calls = 0;
    for (auto _ : state) {
        // A new canvas each iteration, so its call count is this drawing's alone rather than a sum
        // over iterations.
        RecordingCanvas canvas;
        DrawTeachersSheet(m, 1, true, canvas);
        calls = canvas.calls.size();
        benchmark::DoNotOptimize(calls);
    }
    // The count from the last iteration, reported once per run.
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(TeachersSheet1)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void RoomSheet1(benchmark::State& state) {
    const College& m = *FullCollege().college;
    size_t calls = 0;
    for (auto _ : state) {
        RecordingCanvas canvas;
        DrawRoomSheet(m, 1, canvas);
        calls = canvas.calls.size();
        benchmark::DoNotOptimize(calls);
    }
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(RoomSheet1)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
