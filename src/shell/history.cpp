/*
 * Formats the change history for the companion's list and the history screen, and runs undo and
 * redo. UndoChanges and RedoChange return a refusal text, empty on success, and only then is the
 * model rebuilt. The rebuild runs the start-up into a fresh College with a throw-away session and
 * moves the result over the caller's model. The history screen keeps its own copy of the history,
 * read on each showing and after each undo, and a 1-based selected row into it.
 */
#include "shell/history.h"

#include <memory>

#include "base/textutil.h"
#include "college/screens.h"
#include "shell/startup.h"

namespace {

std::string ReloadAfter(const std::string& refusal, College& model, const Clock& clock) {
    // A refusal is passed back as it is, and the model is left untouched.
    if (!refusal.empty()) return refusal;
    // The data comes back from the files as a start would read it; the operator's
    // selections and modes (the session) stay as they were.
    auto fresh = std::make_unique<College>();
    // This session receives whatever the start-up sets and is dropped, so the operator's
    // selections survive the reload.
    Session scratch;
    RunStartup(*fresh, scratch, model.config.workFolder, clock);
    // The model is replaced only after RunStartup returns; if it throws, the caller's model stays
    // as it was.
    model = std::move(*fresh);
    return "";
}

}  // namespace

std::string HistoryFileNames(const HistoryChange& change) {
    std::string names;
    for (const std::string& path : change.files) {
        // Only the text after the last '/' is kept, so "data/201.ras" gives "201.ras"; a path
        // without a slash is kept whole.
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

void RefreshHistoryScreen(Session& session) {
    HistoryScreenState& st = session.Get<HistoryScreenState>();
    st.changes = ReadHistory();
    // Clamps the selection to the new count: if the history shrinks from 5 to 3 changes with row 5
    // selected, the row becomes 3. Row 0, meaning no selection, stays 0.
    if (st.row > static_cast<int>(st.changes.size())) st.row = static_cast<int>(st.changes.size());
}

Grid HistoryGrid(const Session& session) {
    const HistoryScreenState& st = session.Get<HistoryScreenState>();
    static const char* const kHeads[] = {" №", " Время", " Изменение", " Файлы"};
    // The row count includes the heading row 0, which is why change rows index `changes` at row -
    // 1.
    return {"История изменений", {40, 130, 480, 345}, static_cast<int>(st.changes.size()) + 1, 22, 1,
            [&st](int row, int column) {
                Cell c;
                c.font = "Arial";
                c.size = 10;
                if (row == 0) {
                    c.bold = true;
                    c.background = 0xD4D0C8;
                    c.text = kHeads[column];
                    return c;
                }
                const HistoryChange& h = st.changes[static_cast<size_t>(row - 1)];
                // With row 0 no change is highlighted, because changes start at row 1.
                c.background = row == st.row ? 0xFFFF80 : kCream;
                if (h.undone) c.colour = 0x808080;
                switch (column) {
                    case 0: c.text = h.undone ? " -" : " " + std::to_string(h.number); break;
                    case 1: c.text = " " + HistoryTime(h.time); break;
                    case 2: c.text = std::string(h.undone ? " (отменено) " : " ") + h.description; break;
                    default: c.text = " " + HistoryFileNames(h); break;
                }
                return c;
            }};
}

void SelectHistoryRow(Session& session, int row) {
    HistoryScreenState& st = session.Get<HistoryScreenState>();
    // A row outside 1..size is ignored, and the previous selection stays.
    if (row >= 1 && row <= static_cast<int>(st.changes.size())) st.row = row;
}

bool UndoToSelected(College& model, Session& session, const Clock& clock, Dialogs& dialogs) {
    HistoryScreenState& st = session.Get<HistoryScreenState>();
    if (st.row < 1 || st.row > static_cast<int>(st.changes.size())) {
        dialogs.Message("Выберите изменение, до которого отменить");
        return false;
    }
    const HistoryChange& chosen = st.changes[static_cast<size_t>(st.row - 1)];
    if (chosen.undone) {
        dialogs.Message("Это изменение уже отменено");
        return false;
    }
    // The chosen change's number is passed as the count: for example, choosing change number 3
    // calls UndoChanges(3), which undoes the three newest changes.
    const int count = chosen.number;
    if (!dialogs.Confirm("Отмена изменений", "Отменить " + std::to_string(count) + " изм. — до «" +
                                                 chosen.description + "» включительно?"))
        return false;
    const std::string refusal = UndoAndReload(model, clock, count);
    // The screen re-reads the history whether the undo was refused or done, so the list matches
    // the history as it now stands.
    RefreshHistoryScreen(session);
    if (refusal.empty()) return true;
    dialogs.Message(refusal);
    return false;
}

bool UndoCommand(College& model, const Clock& clock, Dialogs& dialogs) {
    const std::string refusal = UndoAndReload(model, clock, 1);
    if (!refusal.empty()) dialogs.Message(refusal);
    return refusal.empty();
}

bool RedoCommand(College& model, const Clock& clock, Dialogs& dialogs) {
    const std::string refusal = RedoAndReload(model, clock);
    if (!refusal.empty()) dialogs.Message(refusal);
    return refusal.empty();
}

namespace {

// One lambda clears the selection and another reads the history again through
// RefreshHistoryScreen; the view shows the grid and a hint about undoing up to the selected
// change.
const ScreenRegistration kHistoryScreen({
    ScreenId::kHistory,
    [](const College&, const Session&, const NowMoment&) { return std::string("История изменений"); },
    [](Session& session) { session.Get<HistoryScreenState>().row = 0; },
    [](College&, Session& session, const Clock&) { RefreshHistoryScreen(session); },
    nullptr,
    [](const College&, const Session& s) {
        ScreenView view{{HistoryGrid(s)}, {}, {}};
        view.Label("hint", "Выберите изменение: «Отменить до выбранного» отменяет его и все более новые за один раз");
        return view;
    },
});

}  // namespace
