/*
 * Runs the tarification screen of the current teacher: the budget and contract load grids, the
 * header totals and the notes under each grid. RebuildTarification stores a BuildWorkload result
 * in TarificationState, and every cell, header and note reads that stored workload. It must
 * therefore run after the teacher changes and before the view is built; the screen registration's
 * hook calls it. Clicks on grid cells return a TarificationJump and may change the selected group.
 * PreselectCompositionLine carries a jump's extract line into the composition screen's state.
 */
#include "workload/tarification.h"

#include "base/textutil.h"
#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "composition/composition.h"
#include "platform/dialogs.h"
#include "store/groups.h"

namespace {

const TeacherWorkload& Workload(const Session& s) { return s.Get<TarificationState>().workload; }

// Any value other than kBudgetGrid selects the contract lines.
const Table<TeacherLoadLine, kMaxLoadLines>& Lines(const TeacherWorkload& w, int which) {
    return which == kBudgetGrid ? w.budgetLines : w.contractLines;
}

// The workload line a grid row shows, nullptr for the header, a specialisation row or an empty row.
const TeacherLoadLine* LineAt(const Session& s, int which, int row) {
    const auto& lines = Lines(Workload(s), which);
    // Rows are 1-based; the header row 0 and rows past the load lines give nullptr.
    return lines.valid(row) ? &lines[row] : nullptr;
}

Cell GridCell(std::string text) {
    Cell c;
    c.text = std::move(text);
    c.bold = true;
    c.background = kCream;
    c.left = 3;
    return c;
}

Cell TarificationCell(const Session& s, int which, int row, int column) {
    const TeacherWorkload& w = Workload(s);
    if (row == 0) {
        static const char* const kHeads[5] = {"№", "Группа", "", "Часы", "Остаток"};
        // kHeads has five entries, so column must be 0..4.
        Cell c = GridCell(kHeads[column]);
        if (column == 2)
            c.text = which == kBudgetGrid ? "Всего часов (бюджетные группы) - " + std::to_string(w.budgetTotal)
                                          : "Всего часов (договорные группы) - " + std::to_string(w.contractTotal);
        c.background = kSkyBlue;
        return c;
    }
    const auto& lines = Lines(w, which);
    if (lines.valid(row)) {
        const TeacherLoadLine& l = lines[row];
        switch (column) {
            case 0: return GridCell(RightAligned(row, 2));
            case 1: return GridCell(l.group);
            case 2: return GridCell(l.discipline);
            case 3: return GridCell(RightAligned(l.hoursText, 4));
            default: return GridCell(RemainingText(l));
        }
    }
    // The budget grid shows its specialisation rows after the load lines, numbered on from them.
    // With 5 lines, row 7 gives special 2.
    const int special = row - lines.size();
    // Only the budget grid has specialisation rows; in the contract grid, rows past the lines are
    // blank.
    if (which == kBudgetGrid && w.specialisationRows.valid(special)) {
        const SpecialisationLoadRow& r = w.specialisationRows[special];
        Cell c = GridCell("");
        c.colour = kBlue;
        switch (column) {
            case 0: c.text = RightAligned(row, 2); break;
            case 2: c.text = r.label; break;
            case 3: c.text = RightAligned(r.hours, 4); break;
            // A zero remainder shows as an empty cell.
            case 4: c.text = r.remaining != 0 ? RightAligned(r.remaining, 3) : ""; break;
            default: break;
        }
        return c;
    }
    return GridCell("");
}

std::string Hours(int n) { return std::to_string(n); }

}  // namespace

void RebuildTarification(const College& m, Session& s) {
    // Replaces the cached workload entirely. Until this runs, the screen shows the previous
    // teacher's figures.
    s.Get<TarificationState>().workload = BuildWorkload(m, CurrentTeacher(m, s).surname);
}

std::string TarificationHeader(const College& m, const Session& s) {
    const Teacher& t = CurrentTeacher(m, s);
    const TeacherWorkload& w = Workload(s);
    std::string text = t.surname + " " + t.nameAndPatronymic + " : " + Hours(w.budgetTotal) + " + " +
                       Hours(w.contractTotal) + " дог. = " + Hours(w.budgetTotal + w.contractTotal) + " час.";
    // Practice hours are appended only when either of them is nonzero.
    if (t.practiceHoursBudget != 0 || t.practiceHoursContract != 0)
        text += " + " + FormatNumber(t.practiceHoursBudget, "#0.00") + " бюд.педпр. + " +
                FormatNumber(t.practiceHoursContract, "#0.00") + " дог.педпр.";
    return text;
}

Grid TarificationGrid(const College& m, const Session& s, int which) {
    const TeacherWorkload& w = Workload(s);
    // Only the budget grid adds specialisation rows. At least one data row is kept, plus the
    // header.
    int rows = Lines(w, which).size() + (which == kBudgetGrid ? w.specialisationRows.size() : 0);
    if (rows < 1) rows = 1;
    return {which == kBudgetGrid ? "Бюджетные группы" : "Договорные группы",
            {30, 70, 740, 60, 80},
            rows + 1,
            20,
            1,
            [&s, which](int r, int c) { return TarificationCell(s, which, r, c); }};
}

std::vector<std::string> TarificationNotes(const College& m, const Session& s, int which) {
    const TeacherWorkload& w = Workload(s);
    std::vector<std::string> notes;
    static const char* const kPercents[3] = {"10", "15", "20"};
    // writtenWork holds six sums: indices 0..2 for the budget grid and 3..5 for the contract grid,
    // each in the order 10%, 15%, 20%.
    const int from = which == kBudgetGrid ? 0 : 3;
    for (int k = 0; k < 3; ++k)
        if (w.writtenWork[from + k] != 0)
            notes.push_back(std::string(" Проверка письменных работ ") + kPercents[k] + " % - " +
                            Hours(w.writtenWork[from + k]) + " час.");
    const Teacher& t = CurrentTeacher(m, s);
    const double practice = which == kBudgetGrid ? t.practiceHoursBudget : t.practiceHoursContract;
    if (practice != 0) notes.push_back(" Педпрактика - " + FormatNumber(practice, "##.##"));
    // More lines than a list holds are not listed; the totals still count them.
    const int refused = which == kBudgetGrid ? w.budgetRefused : w.contractRefused;
    if (refused != 0)
        notes.push_back(" Не показано строк: " + Hours(refused) + " (в списке не более " + Hours(kMaxLoadLines) +
                        "), их часы в итоге учтены");
    return notes;
}

ScreenView TarificationView(const College& m, const Session& s) {
    ScreenView v;
    v.Label("header", TarificationHeader(m, s));
    for (int which : {kBudgetGrid, kContractGrid}) {
        v.grids.push_back(TarificationGrid(m, s, which));
        for (const std::string& note : TarificationNotes(m, s, which))
            v.Label(which == kBudgetGrid ? "budget" : "contract", note);
    }
    return v;
}

TarificationJump TarificationClick(const College& m, Session& s, int which, int row, int column) {
    // Only the remaining column jumps to the composition screen; clicks on other columns, the
    // header or a row with no load line return an empty jump.
    const TeacherLoadLine* l = column == kRemainingColumn ? LineAt(s, which, row) : nullptr;
    if (!l) return {};
    const int g = GroupPosition(m, l->group);
    // An unknown group gives no jump and keeps the selected group.
    if (g == 0) return {};
    int last = 0;
    if (m.extracts.valid(g))
        for (int j = 1; j <= m.extracts[g].lines.size(); ++j)
            if (m.extracts[g].lines[j].discipline == l->discipline) last = j;
    // The group is selected before returning, so the composition screen opens on it.
    s.sel.group = g;
    return {ScreenId::kGroupComposition, last};
}

void PreselectCompositionLine(Session& s, const TarificationJump& jump) {
    if (jump.screen != ScreenId::kGroupComposition || jump.extractLine == 0) return;
    CompositionState& st = s.Get<CompositionState>();
    st.line = jump.extractLine;
    st.status = kStatusLineInfo;
}

TarificationJump TarificationDoubleClick(const College& m, Session& s, int which, int row, int column) {
    // The header row and the remaining column give no jump. Every other cell jumps to the extract
    // screen.
    if (row < 1 || column == kRemainingColumn) return {};
    if (const TeacherLoadLine* l = LineAt(s, which, row))
        if (const int g = GroupPosition(m, l->group)) s.sel.group = g;
    return {ScreenId::kExtract, 0};
}

void ChooseTarificationTeacher(College& m, Session& s, Dialogs& dialogs) {
    const std::optional<std::string> answer =
        dialogs.Ask("Переход к другому преподавателю", "Введите фамилию преподавателя", CurrentTeacher(m, s).surname);
    // Only a cancel skips the search; the answer as typed is passed to FindTeacherByPrefix.
    if (answer) SelectTeacher(s, FindTeacherByPrefix(m, *answer));
}

void EditCurrentPracticeHours(College& m, Session& s, Dialogs& dialogs) {
    // Both the selected department and the selected teacher must be valid before the dialog is
    // shown.
    if (!m.departments.valid(s.sel.department) || !m.departments[s.sel.department].teachers.valid(s.sel.teacher)) return;
    EditPracticeHours(m, dialogs, s.sel.department, s.sel.teacher);
}

namespace {

const ScreenRegistration kTarificationScreen({
    ScreenId::kTarification,
    [](const College& m, const Session& s, const NowMoment&) {
        const Teacher& t = CurrentTeacher(m, s);
        return "Тарификация преподавателя - " + t.surname + " " + t.nameAndPatronymic +
               (t.kind == 2 ? " (совместитель - " : " (") + CurrentDepartment(m, s).shortTitle + ")";
    },
    nullptr,
    [](College& m, Session& s, const Clock&) { RebuildTarification(m, s); },
    nullptr,
    TarificationView,
});

}  // namespace
