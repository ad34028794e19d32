#include "shell/history.h"

#include <memory>

#include "shell/startup.h"

namespace {

std::string ReloadAfter(const std::string& refusal, College& model, const Clock& clock) {
    if (!refusal.empty()) return refusal;
    // The data comes back from the files as a start would read it; the operator's
    // selections and modes (the session) stay as they were.
    auto fresh = std::make_unique<College>();
    Session scratch;
    RunStartup(*fresh, scratch, model.config.workFolder, clock);
    model = std::move(*fresh);
    return "";
}

}  // namespace

std::string HistoryFileNames(const HistoryChange& change) {
    std::string names;
    for (const std::string& path : change.files) {
        const size_t slash = path.rfind('/');
        names += (names.empty() ? "" : ", ") + (slash == std::string::npos ? path : path.substr(slash + 1));
    }
    return names;
}

std::vector<std::string> HistoryLines() {
    std::vector<std::string> lines;
    for (const HistoryChange& c : ReadHistory())
        lines.push_back((c.undone ? std::string("-") : std::to_string(c.number)) + "\t" + HistoryTime(c.time) + "\t" +
                        (c.undone ? "(отменено) " : "") + c.description + "\t" + HistoryFileNames(c));
    return lines;
}

std::string UndoAndReload(College& model, const Clock& clock, int count) {
    return ReloadAfter(UndoChanges(count), model, clock);
}

std::string RedoAndReload(College& model, const Clock& clock) {
    return ReloadAfter(RedoChange(), model, clock);
}
