// Entering each analysis mode on the full college (the counts and the whole
// picture onto a recording canvas), and one redraw of the department view in
// "Нагрузка" (the grid made with every row's workload totals, every cell painted).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "full_college.h"
#include "platform/clock.h"
#include "platform/recording_canvas.h"
#include "shell/startup.h"
#include "views/analysis.h"
#include "views/department_view.h"

namespace {

using Loaded = LoadedCollege;

Loaded& FullCollege() {
    static std::unique_ptr<Loaded> loaded = LoadFullCollege();
    return *loaded;
}

// The teacher and the room of the first lesson of the first group: subjects with lessons to draw.
void ChooseBusySubjects(Loaded& l) {
    const College& m = *l.college;
    for (int d = 1; d <= kDays; ++d)
        for (int lesson = 1; lesson <= kLessons; ++lesson) {
            const LessonEntry& e = m.timetables[1].at(d, lesson).group;
            if (e.teacher == "-" || e.room == "-") continue;
            SelectTeacher(l.session, FindTeacher(m, e.teacher));
            SelectRoom(l.session, RoomPosition(m, e.room));
            return;
        }
}

void EnterAnalysisMode(benchmark::State& state) {
    Loaded& l = FullCollege();
    ChooseBusySubjects(l);
    const ScreenId id = static_cast<ScreenId>(state.range(0));
    size_t calls = 0;
    for (auto _ : state) {
        RecordingCanvas canvas;
        const std::string title = DrawAnalysis(*l.college, l.session, id, canvas);
        if (id == ScreenId::kAnalysisRoom) benchmark::DoNotOptimize(WeeklyRoomUse(*l.college));
        calls = canvas.calls.size();
        benchmark::DoNotOptimize(title);
    }
    state.counters["canvas_calls"] = static_cast<double>(calls);
}
BENCHMARK(EnterAnalysisMode)->DenseRange(30, 35)->Unit(benchmark::kMillisecond);

void DepartmentWorkloadRedraw(benchmark::State& state) {
    Loaded& l = FullCollege();
    l.session.Get<DepartmentViewState>().subView = kSubViewWorkload;
    int rows = 0;
    for (auto _ : state) {
        const Grid grid = DepartmentTeacherGrid(*l.college, l.session);
        size_t length = 0;
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c < grid.columns(); ++c) length += grid.cell(r, c).text.size();
        rows = grid.rows;
        benchmark::DoNotOptimize(length);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(DepartmentWorkloadRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
