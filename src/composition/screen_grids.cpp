/*
 * Builds the grids of the group composition, teacher composition and specialisation screens as
 * Grid values. Each grid holds its caption, column widths and row count, plus a lambda that passes
 * every cell to the matching cell function with the model and session captured by reference. The
 * three View functions put a screen together from those grids and labels, reading the session's
 * screen state to choose which optional grids and labels appear. Because the lambdas hold
 * references, a returned Grid or ScreenView is only usable while the model and session outlive it.
 */
#include "composition/screen_grids.h"

#include <algorithm>

#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "composition/composition.h"
#include "composition/specialisation_edit.h"
#include "composition/teacher_composition.h"

namespace {

// A width list of `count` equal columns. A negative count is clamped to zero and gives no columns,
// so it is never turned into a huge unsigned size.
std::vector<int> Repeated(int count, int width) { return std::vector<int>(std::max(0, count), width); }

// A layout part's room table: one row as tall as the part, a column per room.
Grid RoomPartGrid(const RoomLayoutPart& part, int width, std::function<Cell(int, int)> cell) {
    // The grid has a single row, so the cell functions passed in ignore their row argument. Its
    // fourth value is never below 10: a gridHeight of 8 gives 10 and a gridHeight of 20 gives 17.
    return {part.caption, Repeated(part.roomCount, width), 1, std::max(10, part.gridHeight - 3), 0, std::move(cell)};
}

}  // namespace

// ---------------------------------------------------------------- group composition

Grid CompositionExtractGrid(const College& m, const Session& s) {
    // The four columns follow SelectExtractLine's numbering: name, subgroup 1, whole group,
    // subgroup 2.
    return {"Выписка", {60, 30, 60, 30}, ExtractGridRows(m, s), 16, 1,
            [&m, &s](int r, int c) { return ExtractGridCell(m, s, r, c); }};
}

Grid CompositionDayGrid(const College& m, const Session& s, int day) {
    // The kLessons + 1 rows are row 0 for the header and one row per lesson, as DayTableCell
    // expects. The five columns are the 0..4 that PlaceAt and RemoveAt receive.
    return {DayNameOf(day), {18, 112, 32, 90, 12}, kLessons + 1, 14, 1,
            [&m, &s, day](int r, int c) { return DayTableCell(m, s, day, r, c); }};
}

Grid CompositionRoomGrid(const College& m, const Session& s, const RoomLayoutPart& part) {
    // The part's first room is captured by value, so column c asks RoomTableCell for room first +
    // c. With firstRoom 12, column 0 shows room 12.
    const int first = part.firstRoom;
    return RoomPartGrid(part, part.columnWidth, [&m, &s, first](int, int c) { return RoomTableCell(m, s, first + c); });
}

Grid CompactChooserGrid(const College& m, const Session& s) {
    // Thirteen columns by four rows; CompactChooserCell and CompactChooserGroup map each position
    // to a group.
    return {"Группы", Repeated(13, 35), 4, 15, 0, [&m, &s](int r, int c) { return CompactChooserCell(m, s, r, c); }};
}

Grid CompositionDivisionGrid(const College& m, const Session& s, int d) {
    // A division number beyond the college's list still gets a grid, captioned "Отд-" plus the
    // number and with zero columns.
    const bool defined = d <= m.divisions.size();
    return {defined ? m.divisions[d].name : "Отд-" + std::to_string(d), Repeated(defined ? m.divisions[d].columns : 0, 25),
            kCourses, 15, 0, [&m, &s, d](int r, int c) { return DivisionTableCell(m, s, d, r, c); }};
}

ScreenView GroupCompositionView(const College& m, const Session& s) {
    ScreenView v;
    v.grids.push_back(CompositionExtractGrid(m, s));
    // The grids are pushed in a fixed order: extract, days 1..kDays, the shown room parts, then
    // the chooser or the division tables.
    for (int day = 1; day <= kDays; ++day) v.grids.push_back(CompositionDayGrid(m, s, day));
    // The layout is loaded again on every build, and only parts with gridShown 1 become room
    // grids.
    for (const RoomLayoutPart& part : LoadRoomLayout(m, kCompositionLayout).parts)
        if (part.gridShown == 1) v.grids.push_back(CompositionRoomGrid(m, s, part));
    const CompositionState& st = s.Get<CompositionState>();
    // Chooser mode 2 shows the compact chooser and the three status lines the last redraw took.
    // Mode 1 shows instead one table per division whose plan entry is marked shown, with no status
    // labels.
    if (st.chooserMode == 2) {
        v.grids.push_back(CompactChooserGrid(m, s));
        for (int i = 0; i < 3; ++i) v.Label("status " + std::to_string(i + 1), st.lines[i]);
    } else {
        for (int d = 1; d <= kPlanDivisions; ++d)
            if (m.divisionPlan.entries[d].shown == 1) v.grids.push_back(CompositionDivisionGrid(m, s, d));
    }
    return v;
}

// ---------------------------------------------------------------- teacher composition

Grid TeacherLinesGrid(const College& m, const Session& s) {
    // The teacher screen has no room tables or choosers. kTeacherCompositionRow takes the slot
    // that the group screen fills with a fixed number.
    return {"Выписки", {40, 30, 80, 30}, TeacherLineRows(m, s), kTeacherCompositionRow, 1,
            [&m, &s](int r, int c) { return TeacherLineCell(m, s, r, c); }};
}

Grid TeacherDayGrid(const College& m, const Session& s, int day) {
    return {DayNameOf(day), {18, 35, 163, 38, 10}, kLessons + 1, kTeacherCompositionRow, 1,
            [&m, &s, day](int r, int c) { return TeacherDayCell(m, s, day, r, c); }};
}

ScreenView TeacherCompositionView(const College& m, const Session& s) {
    ScreenView v;
    v.grids.push_back(TeacherLinesGrid(m, s));
    for (int day = 1; day <= kDays; ++day) v.grids.push_back(TeacherDayGrid(m, s, day));
    v.Label("title", TeacherCompositionTitle(m, s));
    return v;
}

// ---------------------------------------------------------------- specialisation

namespace {

bool HasSpecialisation(const College& m, const Session& s) { return m.specialisations.valid(s.sel.specialisation); }

// A 40-wide heading column comes first, then one 90-wide column per variant. With no valid
// specialisation one variant column is still shown. Three variants give {40, 90, 90, 90}.
std::vector<int> VariantWidths(const College& m, const Session& s) {
    const int variants = HasSpecialisation(m, s) ? m.specialisations[s.sel.specialisation].variants : 1;
    std::vector<int> widths{40};
    for (int v = 1; v <= variants; ++v) widths.push_back(90);
    return widths;
}

}  // namespace

Grid SpecialisationListGrid(const College& m, const Session& s) {
    // One row more than the list: row 0 is the header, and row r shows specialisation r.
    return {"Специализации", {40, 75, 36, 40}, m.specialisations.size() + 1, kSpecialisationRow, 1,
            [&m, &s](int r, int c) { return SpecialisationListCell(m, s, r, c); }};
}

Grid SpecialisationGroupsGrid(const College& m, const Session& s) {
    // Zero rows when no specialisation is selected. Grid row r shows the block's group r + 1.
    return {"Группы", {196}, HasSpecialisation(m, s) ? m.specialisations[s.sel.specialisation].groups.size() : 0,
            kSpecialisationRow, 0, [&m, &s](int r, int) { return SpecialisationGroupCell(m, s, r); }};
}

Grid SpecialisationCellsGrid(const College& m, const Session& s) {
    // With no current specialisation one hour is assumed, which gives a header row and one empty
    // data row.
    const int hours = HasSpecialisation(m, s) ? m.specialisations[s.sel.specialisation].hours : 1;
    return {"Часы", VariantWidths(m, s), hours + 1, kSpecialisationRow, 1,
            [&m, &s](int r, int c) { return SpecialisationCellTableCell(m, s, r, c); }};
}

Grid SpecialisationLessonsGrid(const College& m, const Session& s) {
    return {"Уроки", VariantWidths(m, s), kLessons + 1, kSpecialisationRow, 1,
            [&m, &s](int r, int c) { return SpecialisationLessonTableCell(m, s, r, c); }};
}

Grid SpecialisationRoomGrid(const College& m, const Session& s, const RoomLayoutPart& part) {
    // The column width falls back to 36 when the layout part gives none. The part is copied into
    // the lambda so its firstRoom and roomCount stay available to SpecialisationRoomCell.
    return RoomPartGrid(part, part.columnWidth > 0 ? part.columnWidth : 36,
                        [&m, &s, part](int, int c) { return SpecialisationRoomCell(m, s, part, c); });
}

ScreenView SpecialisationView(const College& m, const Session& s) {
    const SpecialisationScreenState& st = s.Get<SpecialisationScreenState>();
    ScreenView v;
    v.grids = {SpecialisationListGrid(m, s), SpecialisationGroupsGrid(m, s), SpecialisationCellsGrid(m, s),
               SpecialisationLessonsGrid(m, s)};
    // Room grids appear only outside editing, in room mode, and while a lesson waits for its room.
    // That is the state in which SpecialisationRoomCell colours them.
    if (!st.editing && st.roomMode && st.state == kSpecRoomLesson)
        for (const RoomLayoutPart& part : LoadRoomLayout(m, kSpecialisationLayout).parts)
            if (part.gridShown == 1) v.grids.push_back(SpecialisationRoomGrid(m, s, part));
    v.Label("title", SpecialisationTitle(m, s));
    if (!st.warning.empty()) v.Label("warning", " " + st.warning);
    const SpecialisationStatus status = SpecialisationStatusTexts(m, s);
    // Each status text becomes a label only when it is not empty, so outside placing only the mode
    // label can appear.
    for (const auto& [what, text] : {std::pair{"status", status.mode}, {"variant", status.variant},
                                     {"hour", status.hour}, {"cell", status.cell}})
        if (!text.empty()) v.Label(what, text);
    // The mode label names rooms or hours and is hidden while editing.
    if (!st.editing) v.Label("mode", st.roomMode ? "Аудитории" : "Часы");
    return v;
}
