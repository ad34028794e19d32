// One full redraw of the group composition screen on the full college: the derived
// tables and every cell function of the extract grid, the six day tables, the room
// tables and the group choosers.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "full_college.h"
#include "platform/clock.h"
#include "shell/startup.h"
#include "composition/composition.h"
#include "extracts/extracts.h"

namespace {

using Loaded = LoadedCollege;

Loaded& FullCollege() {
    static std::unique_ptr<Loaded> loaded = [] {
        auto l = LoadFullCollege();
        // The busiest group, in the placing mode of its first line, so every colour rule runs.
        l->session.sel.group = 1;
        SelectExtractLine(*l->college, l->session, 1, 2);
        return l;
    }();
    return *loaded;
}

void RedrawScreen(benchmark::State& state) {
    College& m = *FullCollege().college;
    Session& session = FullCollege().session;
    size_t sink = 0;
    for (auto _ : state) {
        const CompositionStatus keep = session.Get<CompositionState>().status;
        RedrawGroupComposition(m, session);  // placed counts and room occupancy
        session.Get<CompositionState>().status = keep;
        for (int r = 0; r < ExtractGridRows(m, session); ++r)
            for (int c = 0; c < 4; ++c) sink += ExtractGridCell(m, session, r, c).text.size();
        for (int d = 1; d <= kDays; ++d)
            for (int r = 0; r <= kLessons; ++r)
                for (int c = 0; c < 5; ++c) sink += DayTableCell(m, session, d, r, c).text.size();
        for (int room = 1; room <= m.rooms.size(); ++room) sink += RoomTableCell(m, session, room).text.size();
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 13; ++c) sink += CompactChooserCell(m, session, r, c).text.size();
        for (int d = 1; d <= kPlanDivisions && d <= m.divisions.size(); ++d)
            for (int r = 0; r < kCourses; ++r)
                for (int c = 0; c < m.divisions[d].columns; ++c) sink += DivisionTableCell(m, session, d, r, c).text.size();
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(RedrawScreen)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

void DerivedTablesOnly(benchmark::State& state) {
    College& m = *FullCollege().college;
    for (auto _ : state) {
        ComputePlacedCounts(m);
        ComputeRoomOccupancy(m);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DerivedTablesOnly)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
