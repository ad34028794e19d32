/*
 * Runs the timetable check screen. Showing it recomputes the findings into the session's
 * CheckScreenState, and the caption, grid and summary all read those stored findings. Repairing
 * occupancy codes records a message and then checks again. The entry has no apply function, so
 * requests follow the plain rule. OpenFinding turns a clicked row into the screen where that
 * finding can be dealt with.
 */
#include "composition/check_screen.h"

#include "college/college.h"
#include "college/session.h"

namespace {

constexpr Colour kHeader = 0xF0F0F0;

CheckScreenState& State(Session& session) { return session.Get<CheckScreenState>(); }
const CheckScreenState& State(const Session& session) { return session.Get<CheckScreenState>(); }

std::string CheckCaption(const Session& session) {
    const size_t n = State(session).findings.size();
    return "Проверка расписания - " + (n == 0 ? std::string("расхождений нет") : "расхождений: " + std::to_string(n));
}

// Reset clears only the repair message. The findings stay until the next show recomputes them.
const ScreenRegistration kCheckScreen({
    ScreenId::kCheck,
    [](const College&, const Session& session, const NowMoment&) { return CheckCaption(session); },
    [](Session& session) { State(session).repaired.clear(); },
    [](College& m, Session& session, const Clock&) { RefreshCheck(m, session); },
    nullptr,
    CheckView,
});

}  // namespace

void RefreshCheck(College& m, Session& session) { State(session).findings = FindDisagreements(m); }

void RepairCodesFromCheck(College& m, Session& session) {
    const std::vector<std::string> changed = RepairOccupancy(m);
    State(session).repaired =
        changed.empty() ? "Коды занятости не изменены" : "Исправлено кодов занятости: " + std::to_string(changed.size());
    // The check is redone after the repair so that the grid and the counts reflect the repaired
    // codes.
    RefreshCheck(m, session);
}

const Finding* FindingAt(const Session& session, int row) {
    const std::vector<Finding>& findings = State(session).findings;
    // Rows are 1-based below the header, so row 1 is findings[0]. Row 0 or a row past the end
    // gives nullptr.
    return row >= 1 && row <= static_cast<int>(findings.size()) ? &findings[row - 1] : nullptr;
}

Grid CheckGrid(const College&, const Session& session) {
    Grid g;
    g.name = "Расхождения";
    g.widths = {190, 120, 95, 40, 130, 200, 200};
    // There is always at least one data row, so an empty check can still show its message. Three
    // findings give 4 rows; none gives 2.
    g.rows = 1 + std::max<int>(1, State(session).findings.size());
    g.rowHeight = 18;
    g.fixedRows = 1;
    // The lambda holds the session by reference and reads the findings when each cell is drawn.
    g.cell = [&session](int row, int column) {
        Cell c;
        c.font = "Arial";
        c.size = 9;
        c.left = 3;
        if (row == 0) {
            static const char* const kHeads[kFindingColumns] = {"Расхождение", "Преподаватель", "День", "Урок",
                                                                "Группа", "Первое место", "Второе место"};
            c.text = column >= 0 && column < kFindingColumns ? kHeads[column] : "";
            c.bold = true;
            c.background = kHeader;
            return c;
        }
        const Finding* f = FindingAt(session, row);
        if (f == nullptr) {
            if (row == 1 && column == 0) c.text = "Расхождений нет";
            return c;
        }
        if (column >= 0 && column < kFindingColumns) c.text = FindingRow(*f)[column];
        if (f->kind == FindingKind::TeacherTwice || f->kind == FindingKind::RoomTwice) c.colour = kRed;
        return c;
    };
    return g;
}

std::string CheckSummary(const Session& session) {
    const size_t n = State(session).findings.size();
    return n == 0 ? "Расхождений нет" : "Найдено расхождений: " + std::to_string(n);
}

ScreenView CheckView(const College& m, const Session& session) {
    ScreenView view;
    view.grids.push_back(CheckGrid(m, session));
    view.Label("summary", CheckSummary(session));
    if (!State(session).repaired.empty()) view.Label("repaired", State(session).repaired);
    return view;
}

ScreenId OpenFinding(College& m, Session& session, int row) {
    const Finding* f = FindingAt(session, row);
    if (f == nullptr) return ScreenId::kNone;
    // A valid group opens group composition at the finding's day and lesson. Otherwise a valid
    // specialisation opens that screen, then a found teacher opens the teacher screen, and
    // anything else gives no screen.
    if (f->group >= 1 && f->group <= m.groups.size()) {
        session.sel.group = f->group;
        session.sel.day = f->day;
        session.sel.lesson = f->lesson;
        return ScreenId::kGroupComposition;
    }
    if (f->specialisation >= 1 && f->specialisation <= m.specialisations.size()) {
        session.sel.specialisation = f->specialisation;
        return ScreenId::kSpecialisation;
    }
    if (SelectTeacher(session, f->teacherAt)) return ScreenId::kTeacherComposition;
    return ScreenId::kNone;
}
