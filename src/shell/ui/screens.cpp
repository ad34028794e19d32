/*
 * Gathers the entries that registration objects push during static initialization. AddAllScreens
 * builds each screen's widget in order of its first ScreenId, then runs every entry's command
 * registration.
 */
#include "shell/ui/screens.h"

#include <algorithm>

#include "shell/ui/main_window.h"

namespace {

// A function-local static exists before the first registration uses it, whatever the order of
// static initialization across files.
std::vector<ScreenWidgetEntry>& Entries() {
    static std::vector<ScreenWidgetEntry> entries;
    return entries;
}

}  // namespace

ScreenWidgetRegistration::ScreenWidgetRegistration(ScreenWidgetEntry entry) { Entries().push_back(std::move(entry)); }

void AddAllScreens(MainWindow& window) {
    std::vector<const ScreenWidgetEntry*> entries;
    for (const ScreenWidgetEntry& e : Entries()) entries.push_back(&e);
    // Entries without ids sort as 0; stable_sort keeps registration order among equal keys.
    auto first = [](const ScreenWidgetEntry* e) { return e->ids.empty() ? 0 : Number(e->ids.front()); };
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const ScreenWidgetEntry* a, const ScreenWidgetEntry* b) { return first(a) < first(b); });
    for (const ScreenWidgetEntry* e : entries)
        if (e->make) window.AddScreen(e->ids, e->make(window.app()));
    for (const ScreenWidgetEntry* e : entries)
        if (e->commands) e->commands(window);
}
