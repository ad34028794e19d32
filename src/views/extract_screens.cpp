/*
 * Builds the extract view and extract editor screens for the group in session.sel.group: its
 * extract lines as grids of hours, teachers and per-weekday lesson counts, a table of daily loads,
 * and a group list for switching groups. Grids hold lambdas that capture the model and session by
 * reference and call the cell functions per row and column, so a grid must not outlive them.
 * Clicks change ExtractViewState, ExtractEditorState or the selected group. Editor buttons pass
 * the selected line to the extract edit operations. Both screens recompute placed counts each time
 * they are shown.
 */
#include "views/extract_screens.h"
#include "base/files.h"

#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "composition/composition.h"
#include "platform/dialogs.h"
#include "store/groups.h"

namespace {

// Eleven columns: number, discipline, hours, teacher, six weekdays at columns 4..9, and the
// remainder at 10.
const int kViewWidths[11] = {30, 310, 60, 200, 30, 30, 30, 30, 30, 30, 60};

// Needs sel.group to be valid in both groups and extracts before the extract is read.
bool HasGroup(const College& m, const Session& session) {
    return m.groups.valid(session.sel.group) && m.extracts.valid(session.sel.group);
}

// Null for an invalid group or line index, which lets callers pass any grid row.
const ExtractLine* LineOf(const College& m, int group, int line) {
    if (!m.extracts.valid(group) || !m.extracts[group].lines.valid(line)) return nullptr;
    return &m.extracts[group].lines[line];
}

// A line with hours for one subgroup only is neither shape, so its hours and teacher texts stay
// empty.
bool GroupShaped(const ExtractLine& x) { return x.hoursSub1 == 0 && x.hoursSub2 == 0; }
bool SplitShaped(const ExtractLine& x) { return x.hoursSub1 != 0 && x.hoursSub2 != 0; }

std::string ShownTeacher(const Session& session, const std::string& teacher) {
    // The unknown-teacher placeholder is blanked unless the showUnknownTeacher option is 1.
    return session.options.showUnknownTeacher != 1 && teacher == kUnknownTeacher ? std::string() : teacher;
}

// Hours and teachers of a line as both screens show them; "" for a line of neither shape.
std::string HoursText(const ExtractLine& x) {
    if (GroupShaped(x)) return RightAligned(x.hoursGroup, 3);
    // For example, 2 and 1 subgroup hours give "2 / 1".
    if (SplitShaped(x)) return std::to_string(x.hoursSub1) + " / " + std::to_string(x.hoursSub2);
    return "";
}
std::string TeacherText(const Session& session, const ExtractLine& x) {
    if (GroupShaped(x)) return ShownTeacher(session, x.teacherGroup);
    if (SplitShaped(x)) return ShownTeacher(session, x.teacherSub1) + " / " + ShownTeacher(session, x.teacherSub2);
    return "";
}

// Lessons of day `day` whose part `part` holds the discipline.
int DayCount(const College& m, int group, const std::string& discipline, int day, int part) {
    if (!m.timetables.valid(group)) return 0;
    int n = 0;
    for (int l = 1; l <= kLessons; ++l)
        if (m.timetables[group].at(day, l).part(part).discipline == discipline) ++n;
    return n;
}

// The last specialisation, in list order, that the group attends; 0 for none.
int GroupSpecialisation(const College& m, int group) {
    // Later matches overwrite found, so the last specialisation in list order wins. The caller
    // must pass a valid group.
    int found = 0;
    for (int s = 1; s <= m.specialisations.size(); ++s)
        for (const std::string& number : m.specialisations[s].groups)
            if (number == m.groups[group].number) found = s;
    return found;
}

// The common look of every cell in these grids; callers override text, colours or size.
Cell ViewCell(std::string text = "") {
    Cell c;
    c.text = std::move(text);
    c.font = "Arial";
    c.size = 10;
    c.bold = true;
    c.background = kExtractCellColour;
    return c;
}

// Days 1..6 each get their own background; any other value keeps the plain cell colour.
Colour DayColour(const College& m, int day) {
    switch (day) {
        case 1: return m.config.colourC;
        case 2: return kSkyBlue;
        case 3: return kYellow;
        case 4: return kLime;
        case 5: return m.config.colourA;
        case 6: return kAqua;
        default: return kExtractCellColour;
    }
}

// Base 9 shows the course as stored. Base 11 shows course + 1 with the study year, so course 2
// gives "3 курс (2 год обучения) : ". Any other base adds nothing.
std::string CourseText(const Group& g) {
    if (g.base == 9) return std::to_string(g.course) + " курс : ";
    if (g.base == 11) return std::to_string(g.course + 1) + " курс (" + std::to_string(g.course) + " год обучения) : ";
    return "";
}

ExtractViewState& ViewState(Session& session) { return session.Get<ExtractViewState>(); }

}  // namespace

std::string ExtractHeading(const College& m, int group) {
    // An invalid group gives an empty heading; financing 2 adds the " (дог.) " mark.
    if (!m.groups.valid(group)) return "";
    const Group& g = m.groups[group];
    return "Группа " + g.number + (g.financing == 2 ? " (дог.) " : "") + " - " + g.division + " - " + CourseText(g) +
           g.specialty;
}

std::string ExtractViewHeading(const College& m, const Session& session) { return ExtractHeading(m, session.sel.group); }

std::string ExtractEditorHeading(const College& m, const Session& session) {
    // Without a valid group, the editor shows a generic heading instead of the group's.
    if (!m.groups.valid(session.sel.group)) return " Изменение выписки по группе";
    return "!!! Изменение выписки - " + ExtractHeading(m, session.sel.group);
}

// ---------------------------------------------------------------- extract view

std::array<double, 7> ExtractDayLoads(const College& m, int group, bool withSpecialisation) {
    // Index d holds day d's load, and index 0 stays unused. A whole-group lesson whose discipline
    // and teacher match a line adds 1, and each matching subgroup adds 0.5, so a lesson split
    // between both subgroups adds 1. Practice lines add their group hours on the group's practice
    // day. Invalid groups give all zeros.
    std::array<double, 7> load{};
    if (!m.groups.valid(group) || !m.extracts.valid(group)) return load;
    const Group& g = m.groups[group];
    const bool timetable = m.timetables.valid(group);
    for (const ExtractLine& x : m.extracts[group].lines) {
        for (int d = 1; d <= kDays; ++d) {
            // The timetable test sits in the loop condition, so a group without a timetable still
            // gets its practice hours.
            for (int l = 1; timetable && l <= kLessons; ++l) {
                const LessonCell& cell = m.timetables[group].at(d, l);
                if (cell.group.discipline == x.discipline && cell.group.teacher == x.teacherGroup) load[d] += 1;
                if (cell.sub1.discipline == x.discipline && cell.sub1.teacher == x.teacherSub1) load[d] += 0.5;
                if (cell.sub2.discipline == x.discipline && cell.sub2.teacher == x.teacherSub2) load[d] += 0.5;
            }
            if (CountsAsPracticeLoad(x.discipline) && d == g.practiceDay) load[d] += x.hoursGroup;
        }
    }
    // s is 0 when the specialisation is not wanted or none is found, and that skips this step.
    if (const int s = withSpecialisation ? GroupSpecialisation(m, group) : 0) {
        const Specialisation& sp = m.specialisations[s];
        // A specialisation day outside 1..kDays adds nothing.
        if (sp.day >= 1 && sp.day <= kDays) load[sp.day] += sp.hours;
    }
    return load;
}

int ExtractViewRows(const College& m, const Session& session) {
    const int lines = HasGroup(m, session) ? m.extracts[session.sel.group].lines.size() : 0;
    // One header row plus the lines, with at least one body row, so an empty extract still gives 2
    // rows.
    return 1 + std::max(1, lines);
}

Cell ExtractViewCell(const College& m, const Session& session, int row, int column) {
    Cell c = ViewCell();
    const bool weekday = column >= 4 && column <= 9;
    // Column 4 is day 1, up to column 9 for day 6.
    const int day = column - 3;
    if (weekday && session.Get<ExtractViewState>().dayColouring == 1) c.background = DayColour(m, day);
    const int group = session.sel.group;
    if (row == 0) {
        static const char* const kHeads[11] = {" №", " Дисциплина", "", " Преподаватель", "П", "В",
                                               "С",  "Ч",           "П", "С",              "Остат."};
        // The header's hours column shows the extract's total hours, or 0 without a group.
        c.text = column == 2 ? (HasGroup(m, session) ? std::to_string(m.extracts[group].totalHours) : "0") + " ч."
                             : kHeads[column];
        return c;
    }
    const ExtractLine* x = LineOf(m, group, row);
    if (x == nullptr) return c;
    const bool shaped = GroupShaped(*x) || SplitShaped(*x);
    switch (column) {
        case 0: c.text = RightAligned(row, 2); break;
        case 1: c.text = x->discipline; break;
        case 2: c.text = HoursText(*x); break;
        case 3: c.text = TeacherText(session, *x); break;
        case 10: c.text = RemainingText(*x); break;
        default: break;
    }
    if (!weekday) return c;
    // Group-shaped lines show the day's lesson count in the whole-group part, left blank when it
    // is zero.
    if (shaped && GroupShaped(*x)) {
        if (const int n = DayCount(m, group, x->discipline, day, 1)) c.text = std::to_string(n);
    } else if (shaped) {
        // For example, a = 2 and b = 1 draw "2/" at the top and "1" offset down and right.
        const int a = DayCount(m, group, x->discipline, day, 2), b = DayCount(m, group, x->discipline, day, 3);
        if (a != 0 || b != 0) {
            // Small type: subgroup 1 at the top left, subgroup 2 at the bottom right.
            c.size = 8;
            c.text = std::to_string(a) + "/";
            c.top = 0;
            c.text2 = std::to_string(b);
            c.left2 = 17;
            c.top2 = 10;
        }
    }
    // On a day with no counted lessons, "+" marks the group's practice day for teaching-practice
    // lines, or its specialisation day for additional-training lines.
    if (c.text.empty()) {
        const bool practiceDay = IsTeachingPractice(x->discipline) && m.groups.valid(group) &&
                                 m.groups[group].practiceDay == day;
        // The kMaxGroups check keeps group within specialisationDay before it is indexed.
        const bool trainingDay = IsAdditionalTraining(x->discipline) && group <= kMaxGroups &&
                                 m.specialisationDay[group] == day;
        if (practiceDay || trainingDay) c.text = "+";
    }
    return c;
}

Cell ExtractGroupListCell(const College& m, const Session& session, int row, int column) {
    Cell c = ViewCell();
    if (row == 0) {
        c.text = column == 0 ? "Группа" : " Отделение";
        return c;
    }
    // Row r shows group r; the selected group is drawn white on blue.
    if (!m.groups.valid(row)) return c;
    c.text = column == 0 ? m.groups[row].number : m.groups[row].division;
    if (row == session.sel.group) {
        c.colour = kWhite;
        c.background = kBlue;
    }
    return c;
}

Cell ExtractDayLoadCell(const College& m, const Session& session, int row, int column) {
    Cell c = ViewCell();
    // This grid has no header row: rows 0..kDays-1 show days 1..kDays.
    if (row < 0 || row >= kDays) return c;
    if (column == 0) {
        c.text = std::string(" ") + kDayNames[row + 1];
    } else {
        // Every load cell recomputes all day loads and keeps one, and a zero load stays blank.
        const double load = ExtractDayLoads(m, session.sel.group)[row + 1];
        if (load != 0) c.text = FormatNumber(load, "##.#");
    }
    return c;
}

Grid ExtractViewGrid(const College& m, const Session& session) {
    // The cell lambda reads the session on every call, so the grid shows later changes to the
    // selection.
    return {"Выписка", std::vector<int>(std::begin(kViewWidths), std::end(kViewWidths)), ExtractViewRows(m, session),
            24, 1, [&m, &session](int r, int c) { return ExtractViewCell(m, session, r, c); }};
}

Grid ExtractGroupListGrid(const College& m, const Session& session) {
    return {"Группы", {52, 76}, m.groups.size() + 1, 20, 1,
            [&m, &session](int r, int c) { return ExtractGroupListCell(m, session, r, c); }};
}

Grid ExtractDayLoadGrid(const College& m, const Session& session) {
    return {"Нагрузка по дням", {130, 60}, kDays, 22, 0,
            [&m, &session](int r, int c) { return ExtractDayLoadCell(m, session, r, c); }};
}

ScreenView ExtractView(const College& m, const Session& session) {
    ScreenView v;
    // Grids come in order: extract, daily loads, group list.
    v.grids = {ExtractViewGrid(m, session), ExtractDayLoadGrid(m, session), ExtractGroupListGrid(m, session)};
    v.Label("heading", ExtractViewHeading(m, session));
    v.Label("info", session.Get<ExtractViewState>().info);
    return v;
}

ScreenId ExtractViewClick(College& m, Session& session, int row, int column) {
    ExtractViewState& st = ViewState(session);
    const ExtractLine* x = LineOf(m, session.sel.group, row);
    // Header clicks and columns outside 0..10 do nothing. Every other click stores its row and
    // column first.
    if (row < 1 || column < 0 || column > 10) return ScreenId::kNone;
    st.row = row;
    st.column = column;
    if (column <= 3) {
        if (x) st.info = x->discipline;
    } else if (column <= 9) {
        // A weekday click toggles day colouring and stores column 0 instead of the weekday.
        st.dayColouring = Toggled(st.dayColouring);
        if (x) st.info = x->discipline;
        st.column = 0;
    } else if (x) {
        // The remainder column opens the group composition, but only for a row holding a line.
        return ScreenId::kGroupComposition;
    }
    return ScreenId::kNone;
}

ScreenId ExtractViewDoubleClick(College& m, Session& session, int row, int column) {
    const ExtractLine* x = LineOf(m, session.sel.group, row);
    // Does nothing unless the row holds a line and the tarification screen is registered.
    if (x == nullptr || RegisteredScreen(ScreenId::kTarification) == nullptr) return ScreenId::kNone;
    // Column 3 picks the whole-group teacher, column 2 subgroup 1, column 4 subgroup 2. Any other
    // column does nothing.
    const std::string* teacher = column == 3 ? &x->teacherGroup
                                 : column == 2 ? &x->teacherSub1
                                 : column == 4 ? &x->teacherSub2
                                               : nullptr;
    // "-" stands for no teacher, so there is nobody to open.
    if (teacher == nullptr || *teacher == "-") return ScreenId::kNone;
    // If the found teacher cannot be made current, the screen stays.
    if (!SelectTeacher(session, FindTeacher(m, *teacher))) return ScreenId::kNone;
    return ScreenId::kTarification;
}

void PreselectCompositionLine(College& m, Session& session, int line) {
    if (LineOf(m, session.sel.group, line) == nullptr) return;
    CompositionState& st = session.Get<CompositionState>();
    // The composition screen then opens on this line with its status set to show the line's info.
    st.line = line;
    st.status = kStatusLineInfo;
}

void ChooseExtractViewGroup(College& m, Session& session, int row) {
    if (!m.groups.valid(row)) return;
    session.sel.group = row;
    ExtractViewState& st = ViewState(session);
    st.row = 1;
    st.column = 0;
    st.info.clear();
}

// ---------------------------------------------------------------- extract editor

int ExtractEditorRows(const College& m, const Session& session) { return ExtractViewRows(m, session); }

int ExtractEditorLine(const College& m, const Session& session) {
    const int row = session.Get<ExtractEditorState>().row;
    const int lines = HasGroup(m, session) ? m.extracts[session.sel.group].lines.size() : 0;
    return row >= 1 && row <= lines ? row : 1;
}

Cell ExtractEditorCell(const College& m, const Session& session, int row, int column) {
    Cell c = ViewCell();
    const int group = session.sel.group;
    if (row == 0) {
        static const char* const kHeads[4] = {" №", " Дисциплина", "", " Преподаватель"};
        c.text = column == 2 ? (HasGroup(m, session) ? std::to_string(m.extracts[group].totalHours) : "0") + " час."
                             : kHeads[column];
        return c;
    }
    const ExtractLine* x = LineOf(m, group, row);
    if (x == nullptr) return c;
    switch (column) {
        case 0:
            c.text = RightAligned(row, 2);
            // The number is drawn on red when the line is used in the group's timetable.
            if (LineUsedInTimetable(m, group, row)) c.background = kRed;
            break;
        case 1: c.text = " " + x->discipline; break;
        case 2:
            if (GroupShaped(*x))
                c.text = " " + std::to_string(x->hoursGroup);
            else if (SplitShaped(*x))
                c.text = " " + HoursText(*x);
            break;
        case 3:
            if (GroupShaped(*x) || SplitShaped(*x)) c.text = " " + TeacherText(session, *x);
            break;
        default: break;
    }
    return c;
}

Cell ExtractEditorGroupCell(const College& m, const Session& session, int row, int column) {
    Cell c = ViewCell();
    if (row == 0) {
        c.text = "Группа";
        return c;
    }
    if (!m.groups.valid(row)) return c;
    c.text = m.groups[row].number;
    if (row == session.sel.group) {
        c.colour = kWhite;
        c.background = kBlue;
    }
    return c;
}

Grid ExtractEditorGrid(const College& m, const Session& session) {
    return {"Выписка", {30, 350, 70, 245}, ExtractEditorRows(m, session), 24, 1,
            [&m, &session](int r, int c) { return ExtractEditorCell(m, session, r, c); }};
}

Grid ExtractEditorGroupGrid(const College& m, const Session& session) {
    return {"Группы", {70}, m.groups.size() + 1, 20, 1,
            [&m, &session](int r, int c) { return ExtractEditorGroupCell(m, session, r, c); }};
}

ExtractEditorButtons ExtractEditorButtonStates(const College& m, const Session& session) {
    // Button states follow the clamped line, not the raw stored row.
    return EditorButtons(m, session.sel.group, ExtractEditorLine(m, session));
}

ScreenView ExtractEditorView(const College& m, const Session& session) {
    ScreenView v;
    v.grids = {ExtractEditorGrid(m, session), ExtractEditorGroupGrid(m, session)};
    v.Label("heading", ExtractEditorHeading(m, session));
    // Shows the clamped line the buttons act on.
    v.Label("selected", std::to_string(ExtractEditorLine(m, session)));
    const ExtractEditorButtons b = ExtractEditorButtonStates(m, session);
    for (int k = 0; k < kEditButtonCount; ++k)
        v.Label("button", b.captions[k] + (b.enabled[k] ? "" : " (недоступна)"));
    return v;
}

void SelectExtractEditorRow(College& m, Session& session, int row) {
    // The row is stored as given; ExtractEditorLine clamps it when it is read.
    session.Get<ExtractEditorState>().row = row;
}

void ChooseExtractEditorGroup(College& m, Session& session, int row) {
    if (!m.groups.valid(row)) return;
    session.sel.group = row;
    session.Get<ExtractEditorState>().row = 1;
}

void RunExtractEditorButton(College& m, Session& session, Dialogs& dialogs, ExtractEditButton button) {
    // The writer check comes before any edit.
    RequireWriter();
    const int group = session.sel.group;
    // The clamped line is stored back, so the state names the line that was edited.
    int line = ExtractEditorLine(m, session);
    ExtractEditorState& st = session.Get<ExtractEditorState>();
    st.row = line;
    switch (button) {
        case kEditName: RenameExtractLine(m, dialogs, group, line); break;
        case kEditHours: ChangeExtractHours(m, dialogs, group, line); break;
        case kEditGroupTeacher: ChangeExtractTeacher(m, dialogs, group, line, 1); break;
        case kEditSub1Teacher: ChangeExtractTeacher(m, dialogs, group, line, 2); break;
        case kEditSub2Teacher: ChangeExtractTeacher(m, dialogs, group, line, 3); break;
        case kEditSplitMerge: SplitOrMergeExtractLine(m, group, line); break;
        case kEditAdd:
        case kEditInsert:
            AddExtractLine(m, dialogs, group, line, button == kEditInsert);
            st.row = line;
            break;
        case kEditRemove: RemoveExtractLine(m, dialogs, group, line); break;
        case kEditSaveAs:
            // After a save under another number, that group becomes current if it is found.
            if (const std::string number = SaveExtractUnderNumber(m, dialogs, group); !number.empty())
                if (const int g = GroupPosition(m, number)) session.sel.group = g;
            break;
        case kEditOther: {
            const std::string answer = dialogs.Input("Переход к изменению выписки другой группы", "Номер группы?", "");
            // An empty answer or an unknown number leaves the group and row unchanged.
            if (const int g = answer.empty() ? 0 : GroupPosition(m, answer)) {
                session.sel.group = g;
                st.row = 1;
            }
            break;
        }
        default: break;
    }
}

// ---------------------------------------------------------------- registration

namespace {

// The reset hook starts the view at row 1, column 0, with no info.
const ScreenRegistration kExtractViewScreen({
    ScreenId::kExtract,
    [](const College& m, const Session& session, const NowMoment&) {
        return "Выписка из учебного плана - " + ExtractViewHeading(m, session);
    },
    [](Session& session) {
        ExtractViewState& st = session.Get<ExtractViewState>();
        st.row = 1;
        st.column = 0;
        st.info.clear();
    },
    [](College& m, Session&, const Clock&) { ComputePlacedCounts(m); },
    nullptr,
    ExtractView,
});

// The editor has no reset or apply step, so its stored row carries over between showings.
const ScreenRegistration kExtractEditorScreen({
    ScreenId::kExtractEdit,
    [](const College& m, const Session& session, const NowMoment&) { return ExtractEditorHeading(m, session); },
    nullptr,
    [](College& m, Session&, const Clock&) { ComputePlacedCounts(m); },
    nullptr,
    ExtractEditorView,
});

}  // namespace
