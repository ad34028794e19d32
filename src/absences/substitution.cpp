/*
 * Builds the substitution screen: a grid of absent teachers, a department's teachers, one group's
 * teachers, or the groups with absent teachers, over the lessons of one day. Per-session state
 * (SubstitutionState) holds the mode, selected row, chosen absent-teacher row, chosen group, the
 * group's teacher list and an info line. SubstitutionCell builds the header row from kLooks and
 * sends every other row to the cell builder for the current mode; most of those build on
 * TeacherLessonCell. Caption, day and row clicks change that state. Apply only sets flags, and
 * Show resolves them against the college before the view is built.
 */
#include "absences/substitution.h"

#include "absences/absent_groups.h"
#include "base/textutil.h"
#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "store/groups.h"

namespace {

// Mode, rows, group and info are all read from and written to this one per-session object.
SubstitutionState& State(Session& s) { return s.Get<SubstitutionState>(); }
const SubstitutionState& State(const Session& s) { return s.Get<SubstitutionState>(); }

// A day outside 1..kDays falls back to 1. For example, day 0 gives Monday's column and the first
// entry of kDayNames, so every lookup by day has a usable index.
int Day(const Session& s) { return s.sel.day >= 1 && s.sel.day <= kDays ? s.sel.day : 1; }

bool IsAbsent(const College& m, const std::string& surname) {
    for (const AbsentTeacher& a : m.absentTeachers)
        if (a.surname == surname) return true;
    return false;
}

// An absentRow outside the current absent list gives nullptr. Callers then show an empty name, and
// mode 2 searches no department.
const AbsentTeacher* ChosenAbsent(const College& m, const Session& s) {
    const int row = State(s).absentRow;
    return m.absentTeachers.valid(row) ? &m.absentTeachers[row] : nullptr;
}

// The department searched in mode 2: the chosen absent teacher's; 0 when there is none.
int SearchedDepartment(const College& m, const Session& s) {
    const AbsentTeacher* a = ChosenAbsent(m, s);
    return a ? FindTeacher(m, a->surname).department : 0;
}

const Teacher* DepartmentTeacher(const College& m, int d, int row) {
    if (!m.departments.valid(d) || !m.departments[d].teachers.valid(row)) return nullptr;
    return &m.departments[d].teachers[row];
}

// Mode 2 always lists this many rows. Rows past the department's teachers come out as blank white
// cells.
constexpr int kModeTwoRows = 24;

Cell Plain(std::string text, Colour background, Colour colour = kBlack) {
    Cell c;  // Arial
    c.text = std::move(text);
    c.size = 9;
    c.bold = true;
    c.background = background;
    c.colour = colour;
    c.left = 3;
    return c;
}

// The lesson cell of teacher `surname` at the current day and `lesson`, started on
// `background`: practice and methodical marks, the groups of all three entries, the
// specialisation.
// The teacher's practice ("Педпр.") or methodical ("Метод.") mark at a lesson.
void MarkOccupancy(Cell& c, const Teacher& t, int day, int lesson) {
    const std::string& codes = t.occupancy[day];
    // Occupancy holds one code character per lesson for each day. A lesson past the string's end
    // reads as '0', which means no mark. For example, with codes "0120", lesson 2 is '1'
    // (practice), lesson 3 is '2' (methodical), and lesson 6 is unmarked.
    const char code = lesson <= static_cast<int>(codes.size()) ? codes[lesson - 1] : '0';
    if (code == '1') {
        c.text = "Педпр.";
        c.colour = kYellow;
        c.background = kBlue;
    } else if (code == '2') {
        c.text = "Метод.";
        c.colour = kBlack;
        c.background = kLime;
    }
}

// Text and colours are written in layers, each able to overwrite the one before: first the
// occupancy mark, then every group lesson found (the last match wins), then any specialisation
// hour at this lesson. marks = false skips the first layer.
Cell TeacherLessonCell(const College& m, const Session& s, const std::string& surname, int lesson, Colour background,
                bool marks = true) {
    const int day = Day(s);
    const SubstitutionState& st = State(s);
    Cell c = Plain("", background);
    if (marks)
        if (const TeacherPosition p = FindTeacher(m, surname)) {
            MarkOccupancy(c, m.departments[p.department].teachers[p.teacher], day, lesson);
        }
    const bool absent = st.mode == kByGroup && IsAbsent(m, surname);
    // The smaller of the two sizes is used, so both m.groups[g] and m.timetables[g] exist for
    // every g visited.
    const int groups = m.groups.size() < m.timetables.size() ? m.groups.size() : m.timetables.size();
    for (int part = 1; part <= 3; ++part)
        for (int g = 1; g <= groups; ++g) {
            if (m.timetables[g].at(day, lesson).part(part).teacher != surname) continue;
            const std::string& number = m.groups[g].number;
            // For group "101", part 1 shows "101", part 2 shows "101 /" and part 3 shows "/ 101".
            c.text = part == 1 ? number : part == 2 ? number + " /" : "/ " + number;
            if (g == m.dutyGroup) c.background = kAqua;
            // This check comes after the duty colour, so the selected group in group mode shows
            // red (teacher absent) or yellow over aqua.
            if (st.mode == kByGroup && g == st.group) c.background = absent ? kRed : kYellow;
        }
    for (const Specialisation& sp : m.specialisations) {
        if (sp.day != day) continue;
        for (int v = 1; v <= sp.variants; ++v)
            for (int h = 1; h <= sp.hours; ++h) {
                const SpecialisationCell& cell = sp.cell(v, h);
                if (cell.teacher == surname && cell.lesson == lesson) c.text = "Сп-" + std::to_string(sp.course);
            }
    }
    return c;
}

// Checks all three entries of the duty group's lesson on the current day. The result is false when
// the duty group index is not valid.
bool DutyLessonOf(const College& m, const Session& s, const std::string& surname, int lesson) {
    const int g = m.dutyGroup;
    if (!m.timetables.valid(g)) return false;
    const LessonCell& cell = m.timetables[g].at(Day(s), lesson);
    return cell.group.teacher == surname || cell.sub1.teacher == surname || cell.sub2.teacher == surname;
}

// ---------------------------------------------------------------- the four modes

Cell AbsentTeacherCell(const College& m, const Session& s, int row, int column) {
    // Rows past the absent list are blank cream. Column 0 is the display name, and each lesson
    // column is the full lesson cell, marks included.
    if (!m.absentTeachers.valid(row)) return Plain("", kCream);
    const AbsentTeacher& a = m.absentTeachers[row];
    if (column == 0) return Plain(a.displayName, kCream);
    return TeacherLessonCell(m, s, a.surname, column, kCream);
}

// Mode 2 colours a whole row, in this order: black on white (yellow on red for the
// chosen teacher's own row), the practice and methodical marks, white on red for
// another absent teacher, aqua for the duty group's lessons.
Cell DepartmentCell(const College& m, const Session& s, int row, int column) {
    const Teacher* t = DepartmentTeacher(m, SearchedDepartment(m, s), row);
    if (!t) return Plain("", kWhite);
    const AbsentTeacher* chosen = ChosenAbsent(m, s);
    const bool own = chosen && chosen->surname == t->surname;
    Cell c = own ? Plain("", kRed, kYellow) : Plain("", kWhite);
    if (column == 0) {
        c.text = t->displayName;
    } else {
        MarkOccupancy(c, *t, Day(s), column);
        // Lessons and specialisation stand over the marks' texts, as in every lesson cell.
        const std::string lessons = TeacherLessonCell(m, s, t->surname, column, kWhite, false).text;
        if (!lessons.empty()) c.text = lessons;
    }
    // The chosen teacher's own row keeps yellow on red. Any other absent colleague turns white on
    // red, which replaces the mark colours as well.
    if (!own && IsAbsent(m, t->surname)) {
        c.colour = kWhite;
        c.background = kRed;
    }
    // The duty check comes last, so aqua wins even on an absent teacher's row.
    if (column > 0 && DutyLessonOf(m, s, t->surname, column)) c.background = kAqua;
    return c;
}

Cell GroupTeacherCell(const College& m, const Session& s, int row, int column) {
    const GroupTeacherList& list = State(s).teachers;
    if (!list.valid(row)) return Plain("", kCream);
    const GroupTeacherEntry& e = list[row];
    // Column 0 turns red when the group's teacher is absent. The lesson columns follow
    // TeacherLessonCell, which marks this group's lessons in red or yellow.
    if (column == 0) return Plain(e.name, IsAbsent(m, e.name) ? kRed : kCream);
    return TeacherLessonCell(m, s, e.name, column, kCream);
}

// Column 0 is the group number, in aqua for the duty group. Lesson columns use Times and show the
// whole-group teacher in full. A first-subgroup teacher replaces that with FirstChars(…, 3), and
// the colour follows whichever of the two was shown last. A second-subgroup teacher goes into the
// second text at offset 33 with its own colour.
Cell AbsentGroupCell(const College& m, const Session& s, int row, int column) {
    Cell c = Plain("", kCream);
    if (!m.absentTeacherGroups.valid(row)) return c;
    const int g = m.absentTeacherGroups[row];
    if (!m.groups.valid(g)) return c;
    if (column == 0) {
        c.text = m.groups[g].number;
        if (g == m.dutyGroup) c.background = kAqua;
        return c;
    }
    c.font = "Times";
    c.left = 2;
    if (!m.timetables.valid(g)) return c;
    const LessonCell& lesson = m.timetables[g].at(Day(s), column);
    const std::string* first = nullptr;
    if (lesson.group.teacher != "-") {
        first = &lesson.group.teacher;
        c.text = lesson.group.teacher;
    }
    if (lesson.sub1.teacher != "-") {
        first = &lesson.sub1.teacher;
        c.text = FirstChars(lesson.sub1.teacher, 3);
    }
    c.colour = first && IsAbsent(m, *first) ? kRed : kBlack;
    if (lesson.sub2.teacher != "-") {
        c.text2 = FirstChars(lesson.sub2.teacher, 3);
        c.left2 = 33;
        c.colour2 = IsAbsent(m, lesson.sub2.teacher) ? kRed : kBlack;
    }
    return c;
}

// One entry per mode gives the header's heading, background and text colour. Entry 0 is never read
// because Mode returns 1 to 4 only.
struct ModeLook {
    const char* head;
    Colour background, colour;
};
const ModeLook kLooks[5] = {{"", 0, 0},
                            {" Отсутств.преподаватели", kRed, kYellow},
                            {" Замещение по кафедре", kYellow, kBlack},
                            {" Замещение по группе", kYellow, kBlack},
                            {" Группы с отсутв.преп.", kFuchsia, kBlack}};

int Mode(const Session& s) {
    const int mode = State(s).mode;
    // Any stored mode outside 1..4 is shown as mode 1.
    return mode >= 1 && mode <= 4 ? mode : 1;
}

Cell SubstitutionCell(const College& m, const Session& s, int row, int column) {
    const int mode = Mode(s);
    if (row == 0) {
        // Column 0 gets the mode's heading. Lesson columns get RightAligned(column, 6) in the
        // absent-groups mode, whose lesson columns are also wider (62 against 50), and
        // RightAligned(column, 4) otherwise.
        Cell c = Plain(column == 0 ? kLooks[mode].head : RightAligned(column, mode == kAbsentGroups ? 6 : 4),
                       kLooks[mode].background, kLooks[mode].colour);
        return c;
    }
    switch (mode) {
        case kAbsentTeachers: return AbsentTeacherCell(m, s, row, column);
        case kByDepartment: return DepartmentCell(m, s, row, column);
        case kByGroup: return GroupTeacherCell(m, s, row, column);
        default: return AbsentGroupCell(m, s, row, column);
    }
}

int DataRows(const College& m, const Session& s) {
    switch (Mode(s)) {
        case kAbsentTeachers: return m.absentTeachers.size();
        case kByDepartment: return kModeTwoRows;
        case kByGroup: return State(s).teachers.size();
        // The absent-groups mode shows at least one data row. With no such groups, that row is
        // blank cream.
        default: return m.absentTeacherGroups.size() < 1 ? 1 : m.absentTeacherGroups.size();
    }
}

// Clearing info means the previous teacher's details never show beside a new group. Row 1 becomes
// selected, and the teacher list is rebuilt from the group's extract.
void EnterGroupMode(const College& m, Session& s, int group) {
    SubstitutionState& st = State(s);
    st.group = group;
    st.teachers = BuildGroupTeacherList(m, group);
    st.info.clear();
    st.selectedRow = 1;
    st.mode = kByGroup;
}

}  // namespace

// Each teacher named in the extract appears once. Every later line adds its discipline after " +
// ", so lines "Math" and "Physics" give "Math + Physics". "-" entries are skipped. Once the list
// is full, new names are dropped, but names already listed still collect their disciplines.
GroupTeacherList BuildGroupTeacherList(const College& m, int group) {
    GroupTeacherList list;
    if (!m.extracts.valid(group)) return list;
    for (const ExtractLine& line : m.extracts[group].lines)
        for (const std::string* name : {&line.teacherGroup, &line.teacherSub1, &line.teacherSub2}) {
            if (*name == "-") continue;
            GroupTeacherEntry* found = nullptr;
            for (GroupTeacherEntry& e : list)
                if (e.name == *name) found = &e;
            if (found) {
                found->disciplines += " + " + line.discipline;
            } else if (!list.full()) {
                list.push_back({*name, *name + " " + NameAndPatronymicOf(m, *name, ""), line.discipline});
            }
        }
    return list;
}

// ---------------------------------------------------------------- captions, title, grid

Colour SubstitutionCaptionColour(const Session& s, int caption) {
    // Caption order differs from mode order: caption 3 is the absent-groups mode and caption 4 is
    // group mode. The current mode's caption turns red.
    static const int kModeOf[5] = {0, kAbsentTeachers, kByDepartment, kAbsentGroups, kByGroup};
    return caption >= 1 && caption <= 4 && kModeOf[caption] == Mode(s) ? kRed : kBlue;
}
Colour SubstitutionDayColour(const Session& s, int day) { return day == Day(s) ? kRed : kBlue; }

std::string SubstitutionTitle(const College& m, const Session& s) {
    const std::string day = kDayNames[Day(s)];
    const SubstitutionState& st = State(s);
    switch (Mode(s)) {
        case kAbsentTeachers:
            return day + " - " + std::to_string(m.absentTeachers.size()) + " чел.";
        case kByDepartment: {
            const AbsentTeacher* a = ChosenAbsent(m, s);
            return day + " - " + (a ? a->displayName : "") + " (поиск заместителей по кафедре)";
        }
        case kByGroup: {
            const std::string number = m.groups.valid(st.group) ? m.groups[st.group].number : "";
            return day + " - " + number +
                   (st.group == m.dutyGroup ? " группа (поиск заместителей по ДЕЖУРНОЙ группе)"
                                            : " группа (поиск заместителей по группе)");
        }
        default:
            return day + " - Группы, в которых отсутствуют преподаватели";
    }
}

Colour SubstitutionTitleColour(const College& m, const Session& s) {
    // Group 0 never gets aqua, even when the duty group is 0.
    return Mode(s) == kByGroup && State(s).group != 0 && State(s).group == m.dutyGroup ? kAqua : kRed;
}

bool SubstitutionInfoShown(const Session& s) { return Mode(s) == kByGroup; }

int SubstitutionTableShortening(const Session& s) { return Mode(s) == kByGroup ? 80 : 50; }

Grid SubstitutionGrid(const College& m, const Session& s) {
    const bool groups = Mode(s) == kAbsentGroups;
    std::vector<int> widths(1, groups ? 32 : 200);
    widths.insert(widths.end(), kLessons, groups ? 62 : 50);
    // The heading is passed from its second character, skipping the leading space. The row count
    // adds the header row. The cell function captures m and s by reference, so the grid is used
    // only while both live.
    return {kLooks[Mode(s)].head + 1, widths, DataRows(m, s) + 1, 20, 1,
            [&m, &s](int r, int c) { return SubstitutionCell(m, s, r, c); }};
}

ScreenView SubstitutionView(const College& m, const Session& s) {
    ScreenView v{{SubstitutionGrid(m, s)}, {}, {}};
    v.Label("title", SubstitutionTitle(m, s));
    // This maps modes back to caption indexes, the reverse of kModeOf.
    v.Label("mode", kSubstitutionCaptions[Mode(s) == kAbsentTeachers ? 0
                                          : Mode(s) == kByDepartment ? 1
                                          : Mode(s) == kAbsentGroups ? 2
                                                                      : 3]);
    v.Label("day", kSubstitutionDays[Day(s)]);
    if (SubstitutionInfoShown(s) && !State(s).info.empty()) v.Label("info", State(s).info);
    return v;
}

// ---------------------------------------------------------------- clicks

void SubstitutionCaptionClick(const College& m, Session& s, int caption) {
    // Caption 2 takes the selected row as the chosen absent teacher only when leaving mode 1; from
    // other modes, the earlier choice stays. Caption 4 works only from the absent-groups mode and
    // returns early, because EnterGroupMode sets the selected row itself. Caption 4 from any other
    // mode changes nothing.
    SubstitutionState& st = State(s);
    switch (caption) {
        case 1:
            st.mode = kAbsentTeachers;
            break;
        case 2:
            if (st.mode == kAbsentTeachers) st.absentRow = st.selectedRow;
            st.mode = kByDepartment;
            break;
        case 3:
            st.mode = kAbsentGroups;
            break;
        case 4:
            if (st.mode != kAbsentGroups) return;
            if (m.absentTeacherGroups.valid(st.selectedRow)) EnterGroupMode(m, s, m.absentTeacherGroups[st.selectedRow]);
            return;
        default:
            return;
    }
    st.selectedRow = 1;
}

void SubstitutionDayClick(Session& s, int day) {
    if (day >= 1 && day <= kDays) s.sel.day = day;
}

void SubstitutionRowClick(const College& m, Session& s, int row) {
    SubstitutionState& st = State(s);
    // Row 0 is the header and is never selected. In group mode, the click also fills the info line
    // with the teacher's full name and disciplines.
    if (row < 1) return;
    st.selectedRow = row;
    if (st.mode == kByGroup && st.teachers.valid(row))
        st.info = " " + st.teachers[row].full + " : " + st.teachers[row].disciplines;
}

ScreenId SubstitutionRowDoubleClick(const College& m, Session& s, int row) {
    const int mode = Mode(s);
    // In mode 1, a double click opens the teacher's week only if SelectTeacher succeeds. In the
    // absent-groups mode, it selects the group and opens its week. Anything else stays on this
    // screen.
    if (mode == kAbsentTeachers && m.absentTeachers.valid(row)) {
        if (!SelectTeacher(s, FindTeacher(m, m.absentTeachers[row].surname))) return ScreenId::kNone;
        return ScreenId::kWeekTeacher;
    }
    if (mode == kAbsentGroups && m.absentTeacherGroups.valid(row)) {
        s.sel.group = m.absentTeacherGroups[row];
        return ScreenId::kWeekGroup;
    }
    return ScreenId::kNone;
}

// ---------------------------------------------------------------- the department view's parts

Cell AbsenceLabelCell(const College& m) {
    // The label shows the total across all departments in yellow on red. With no absences, it
    // shows black on the configured colour.
    const int total = AbsentTotal(m);
    Cell c;
    c.bold = true;
    if (total > 0) {
        c.text = "Отсутствует - " + std::to_string(total);
        c.background = kRed;
        c.colour = kYellow;
    } else {
        c.text = "Отсутствующих нет";
        c.background = m.config.colourC;
        c.colour = kBlack;
    }
    return c;
}

Cell DepartmentAbsenceCell(const College& m, int d) {
    Cell c;
    c.bold = true;
    c.background = kSilver;
    // An invalid department, or one with no absences, gives a blank silver cell.
    if (!m.departments.valid(d) || m.departments[d].absentCount == 0) return c;
    c.text = std::to_string(m.departments[d].absentCount);
    c.background = kRed;
    c.colour = kYellow;
    return c;
}

// Any failure from MarkEverybodyPresent reaches the caller with every mark restored.
void AbsenceLabelClick(College& m) { MarkEverybodyPresent(m); }

bool DepartmentAbsenceClick(const College& m, Session& s, int d) {
    // The department is stored only for a valid index, and the result tells the caller whether it
    // was.
    if (!m.departments.valid(d)) return false;
    s.sel.department = d;
    return true;
}

// ---------------------------------------------------------------- registration

namespace {

std::string Apply(Session& s, const ViewRequest& r) {
    SubstitutionState& st = State(s);
    // The day is applied before any check, so it stays set even when an error text is returned.
    if (r.day != 0) SubstitutionDayClick(s, r.day);
    if (r.lesson != 0) return "the screen has no lessons to choose";
    if (!r.options.empty()) return "нет переключателя \"" + r.options.front() + "\"";
    if (r.mode > 4) return "нет режима " + std::to_string(r.mode);
    // Mode 0 keeps the current mode. The two flags are recomputed on every request from the
    // resulting mode.
    if (r.mode != 0) st.mode = r.mode;
    // The chosen absent teacher (mode 2) and group (mode 3) come from the current
    // teacher and group, resolved with the college when the screen is shown.
    st.absentFromTeacher = st.mode == kByDepartment;
    st.groupFromSelection = st.mode == kByGroup;
    return "";
}

void Show(College& m, Session& s, const Clock&) {
    SubstitutionState& st = State(s);
    // Each flag is consumed once. The chosen row becomes the last absent row with the current
    // teacher's surname. If the teacher is not absent, the previous choice stays.
    if (st.absentFromTeacher) {
        st.absentFromTeacher = false;
        const std::string& surname = CurrentTeacher(m, s).surname;
        for (int r = 1; r <= m.absentTeachers.size(); ++r)
            if (m.absentTeachers[r].surname == surname) st.absentRow = r;
    }
    if (st.groupFromSelection) {
        st.groupFromSelection = false;
        EnterGroupMode(m, s, s.sel.group);
    }
}

// Registers the screen with a title carrying the absent total, a hook that clears the info line,
// and Show, Apply and the view builder.
const ScreenRegistration kSubstitutionScreen({
    ScreenId::kSubstitution,
    [](const College& m, const Session&, const NowMoment&) {
        return "Замещение отсутствующих преподавателей - " + std::to_string(AbsentTotal(m));
    },
    [](Session& s) { State(s).info.clear(); },
    Show,
    Apply,
    SubstitutionView,
});

}  // namespace
