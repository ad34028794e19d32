// One full `show` of the teacher day table (202) and of the room cross table
// (301, mode 3, both options on) on the full college: the screen's grid built and
// every cell printed, as the companion prints it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "full_college.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "shell/navigation.h"
#include "shell/startup.h"
#include "views/day_tables.h"

namespace {

using Loaded = LoadedCollege;

Loaded& FullCollege() {
    static std::unique_ptr<Loaded> loaded = LoadFullCollege();
    return *loaded;
}

void Show(benchmark::State& state, ScreenId id, const ViewRequest& request) {
    College& m = *FullCollege().college;
    Session& session = FullCollege().session;
    const ScreenEntry* entry = RegisteredScreen(id);
    ApplyViewRequest(*entry, session, request);
    size_t sink = 0;
    for (auto _ : state) {
        std::ostringstream out;
        PrintScreenView(out, entry->view(m, session));
        sink += static_cast<size_t>(out.tellp());
        benchmark::DoNotOptimize(sink);
    }
    state.counters["bytes"] = static_cast<double>(sink) / static_cast<double>(state.iterations());
}

void ShowTeacherDayTable(benchmark::State& state) { Show(state, ScreenId::kDayTeachers, {.day = 1, .mode = 3, .options = {}}); }
void ShowRoomCrossTable(benchmark::State& state) {
    Show(state, ScreenId::kTableRooms, {.mode = 3, .options = {"Зав.Каб.", "Другие"}});
}
BENCHMARK(ShowTeacherDayTable)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(ShowRoomCrossTable)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
