/*
 * Builds a grid with one row per group that shows, from each group's extract lines, who teaches a
 * set of fixed disciplines. It also shows one column for a discipline chosen at run time and kept
 * in the session's MainDisciplinesState. AskMainDiscipline changes that choice through an input
 * dialog, and the grid's first column and heading follow it at the next paint.
 * ChooseMainDisciplinesGroup makes a clicked row's group the current one.
 */
#include "views/main_disciplines.h"

#include "college/college.h"
#include "college/session.h"
#include "platform/dialogs.h"

namespace {

// Column 1's heading is blank here because that column shows the chosen discipline instead.
const char* const kHeads[8] = {" Группа", "", " Английский", " Немецкий", " Физкультура", " Информатика",
                               " Русский язык", " Математика"};

// " teacher" of a group line, " first / second" of a split line.
std::string Teachers(const ExtractLine& x) {
    // A teacherGroup of "-" marks a line split into subgroups. For example, sub1 "A" and sub2 "B"
    // give " A / B".
    return x.teacherGroup != "-" ? " " + x.teacherGroup : " " + x.teacherSub1 + " / " + x.teacherSub2;
}

}  // namespace

Cell MainDisciplinesCell(const College& m, const Session& session, int row, int column) {
    Cell c;
    c.font = "Arial";
    c.size = 10;
    c.bold = true;
    c.background = kCream;
    const std::string& chosen = session.Get<MainDisciplinesState>().discipline;
    // The heading row is grey, and column 1 shows the chosen discipline's name.
    if (row == 0) {
        c.background = 0xD4D0C8;
        c.text = column == 1 ? chosen : kHeads[column];
        return c;
    }
    // Rows past the last group stay blank.
    if (!m.groups.valid(row)) return c;
    if (column == 0) {
        c.text = "   " + m.groups[row].number;
        return c;
    }
    // A group without an extract shows only its number.
    if (!m.extracts.valid(row)) return c;
    // A later line overwrites what an earlier one wrote in the same cell.
    for (const ExtractLine& x : m.extracts[row].lines) {
        const std::string& d = x.discipline;
        if (column == 1 && d == chosen) c.text = Teachers(x);
        // For the foreign language, the subgroup 1 teacher goes under English and the subgroup 2
        // teacher under German.
        if (d == "Иностранный язык") {
            if (column == 2) c.text = " " + x.teacherSub1;
            if (column == 3) c.text = " " + x.teacherSub2;
        }
        // Both spellings of physical education fill the same column.
        if (column == 4 && (d == "Физкультура" || d == "Физическая культура")) c.text = Teachers(x);
        if (column == 5 && d == "Информатика") c.text = Teachers(x);
        if (column == 6 && d == "Русский язык") c.text = Teachers(x);
        if (column == 7 && d == "Математика") c.text = Teachers(x);
    }
    return c;
}

Grid MainDisciplinesGrid(const College& m, const Session& session) {
    // The row count is groups plus the heading. The lambda holds m and session by reference.
    return {"Основные дисциплины", {65, 145, 115, 115, 130, 185, 110, 110}, m.groups.size() + 1, 22, 1,
            [&m, &session](int r, int c) { return MainDisciplinesCell(m, session, r, c); }};
}

void AskMainDiscipline(College& m, Session& session, Dialogs& dialogs) {
    std::string& discipline = session.Get<MainDisciplinesState>().discipline;
    const std::string answer = dialogs.Input("Изменение дисциплины по 1 столбцу?", "Дисциплина?", discipline);
    // An empty or dash answer keeps the current discipline.
    if (!answer.empty() && answer != "-") discipline = answer;
}

bool ChooseMainDisciplinesGroup(College& m, Session& session, int row) {
    // The heading row and rows past the last group return false and leave the current group
    // unchanged.
    if (!m.groups.valid(row)) return false;
    session.sel.group = row;
    return true;
}

namespace {

// Only the title and the view builder are set. Both the discipline change and the group choice
// come through the functions above.
const ScreenRegistration kMainDisciplinesScreen({
    ScreenId::kMainDisciplines,
    [](const College&, const Session&, const NowMoment&) { return std::string("Основные дисциплины"); },
    nullptr,
    nullptr,
    nullptr,
    [](const College& m, const Session& s) { return ScreenView{{MainDisciplinesGrid(m, s)}, {}, {}}; },
});

}  // namespace
