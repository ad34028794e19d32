// Publishing the full college: every group, teacher and room page and every
// calendar, built in memory alone and written to disk with its flush and swap.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "full_college.h"
#include "publish/publish.h"
#include "publish/site.h"

namespace {

const College& Full() {
    static std::unique_ptr<LoadedCollege> loaded = LoadFullCollege();
    return *loaded->college;
}

const DateTime kAt{2024, 9, 3, 2, 10, 0, 0};
const CalendarDate kFrom{2024, 9, 2};

// The pages and calendars made in memory.
void BuildFullSite(benchmark::State& state) {
    const College& m = Full();
    SiteContents site;
    for (auto _ : state) {
        site = BuildSite(m, kAt, kFrom, DefaultPublishEnd(kFrom));
        benchmark::DoNotOptimize(site.files.data());
    }
    std::size_t bytes = 0;
    for (const SiteFile& f : site.files) bytes += f.bytes.size();
    state.counters["files"] = static_cast<double>(site.files.size());
    state.counters["events"] = site.events;
    state.counters["site_kb"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BuildFullSite)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The whole publication as the menu and the companion run it: built, written into
// the temporary folder, flushed, swapped in, the previous site removed.
void PublishFullSite(benchmark::State& state) {
    const College& m = Full();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("urokoset-publish-bench-" + std::to_string(getpid()));
    PublishSummary s;
    for (auto _ : state) s = PublishSite(m, (dir / "site").string(), kAt, kFrom, DefaultPublishEnd(kFrom));
    std::filesystem::remove_all(dir);
    state.counters["pages"] = s.pages;
    state.counters["calendars"] = s.calendars;
    state.counters["site_kb"] = static_cast<double>(s.bytes) / 1024;
}
BENCHMARK(PublishFullSite)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
