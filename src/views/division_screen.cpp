/*
 * Draws and drives the division screen: the groups of one division as a grid of four course rows,
 * with switches kept in the session's DivisionScreenState that choose what each cell shows and
 * what a click on it does. ShowDivisionScreen has to run before the grid is drawn, because it
 * stores the present day and lesson that the cells' now lines and the today click read. The view
 * and the grid only read the model and the state. The click handlers change only session state,
 * except a cell click in mode 3, which edits the model. Apply replays a request as clicks on the
 * labels it names.
 */
#include "views/division_screen.h"

#include "base/textutil.h"
#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "composition/composition.h"
#include "platform/dialogs.h"
#include "store/groups.h"

namespace {

// The session keeps one DivisionScreenState, and both overloads return that same object, so every
// function here shares the same switches.
DivisionScreenState& State(Session& s) { return s.Get<DivisionScreenState>(); }
const DivisionScreenState& State(const Session& s) { return s.Get<DivisionScreenState>(); }

// Switches hold 1 for on, so any other value counts as off, whether it is 2 or an unset 0.
bool On(int value) { return value == 1; }

// Returns null when currentDivision is not a valid index into the divisions, so callers then draw
// and report nothing.
const Division* ShownDivision(const College& m, const Session& s) {
    const int d = State(s).currentDivision;
    return m.divisions.valid(d) ? &m.divisions[d] : nullptr;
}

// The cell of the grid at (row, column): row 0 is the 4th course.
const DivisionCell* CellAt(const College& m, const Session& s, int row, int column) {
    // Row r reads courses[kCourses - r], so higher rows come first. Column c reads cell c + 1
    // because cells are counted from 1. Indices outside four rows or the division's column count
    // give null before any container is touched.
    const Division* d = ShownDivision(m, s);
    if (!d || row < 0 || row > 3 || column < 0 || column >= d->columns) return nullptr;
    const auto& cells = d->courses[kCourses - row];
    return cells.valid(column + 1) ? &cells[column + 1] : nullptr;
}

// True when the surname matches the whole-group teacher or either subgroup teacher on any line of
// group g's extract. An invalid g, including 0 for an unknown group, gives false.
bool TeachesGroup(const College& m, int g, const std::string& surname) {
    if (!m.extracts.valid(g)) return false;
    for (const ExtractLine& line : m.extracts[g].lines)
        if (line.teacherGroup == surname || line.teacherSub1 == surname || line.teacherSub2 == surname) return true;
    return false;
}

// Returns the teachers of the first line whose discipline starts with prefix. A whole-group
// teacher wins. A split line counts only when both subgroup teachers are set; otherwise the search
// moves on to the next line.
std::string DisciplineTeachers(const College& m, int g, const std::string& prefix) {
    if (!m.extracts.valid(g)) return "";
    for (const ExtractLine& line : m.extracts[g].lines) {
        // With std::string::compare, a discipline shorter than the prefix never matches. An empty
        // prefix matches every line.
        if (line.discipline.compare(0, prefix.size(), prefix) != 0) continue;
        if (line.teacherGroup != "-") return line.teacherGroup;
        if (line.teacherSub1 != "-" && line.teacherSub2 != "-") return line.teacherSub1 + " / " + line.teacherSub2;
    }
    return "";
}

// The whole-group value, or the subgroups' values with "-" for the one without.
std::string NowLine(const LessonCell& cell, std::string LessonEntry::*field) {
    // The member pointer picks the room or the teacher field. For example, group "-", sub1 "12"
    // and sub2 "-" gives "12 / -".
    const std::string& whole = cell.group.*field;
    if (whole != "-") return whole;
    const std::string& a = cell.sub1.*field;
    const std::string& b = cell.sub2.*field;
    if (a == "-" && b == "-") return "";
    return a + " / " + b;
}

SwitchLook Look(int value) { return On(value) ? SwitchLook{kBlack, true} : SwitchLook{kGrey, false}; }

// Any which outside kShowTutor..kShowCode, including out-of-range values, falls to showNow. That
// is why the toggling handler checks the range first.
int& SwitchOf(DivisionScreenState& st, int which) {
    switch (which) {
        case kShowTutor: return st.showTutor;
        case kShowStudents: return st.showStudents;
        case kShowBase: return st.showBase;
        case kShowCode: return st.showCode;
        default: return st.showNow;
    }
}

}  // namespace

// The present moment is stored once, when the screen is shown, so the grid shows that lesson until
// the screen is shown again. The searched surname starts as the current teacher's.
void ShowDivisionScreen(College& m, Session& s, const Clock& clock) {
    State(s).now = ComputeNowState(m, clock);
    State(s).searchedSurname = CurrentTeacher(m, s).surname;
}

std::string DivisionTitle(const College& m, const Session& s) {
    const Division* d = ShownDivision(m, s);
    return d ? d->name : "";
}

std::string DivisionCaption(const College& m, int k) {
    // k must lie in 1..kDivisionCaptions and name a valid division; any other k gives an empty
    // caption.
    return k >= 1 && k <= kDivisionCaptions && m.divisions.valid(k) ? m.divisions[k].name : "";
}

Colour DivisionCaptionColour(const Session& s, int k) { return k == State(s).currentDivision ? kRed : kBlue; }

int DivisionColumns(const College& m, const Session& s) {
    const Division* d = ShownDivision(m, s);
    // A negative column count becomes 0, so the drawing loops and hit tests see no columns.
    return d ? std::max(0, d->columns) : 0;
}

// More than five columns of 160 pixels do not fit beside the left margin. For example, six columns
// are 960 wide, so the grid moves left from 100 to 30.
int DivisionGridLeft(const College& m, const Session& s) { return DivisionColumns(m, s) > 5 ? 30 : 100; }

SwitchLook DisplaySwitchLook(const Session& s, int which) {
    // The const_cast exists only because SwitchOf returns a mutable reference; here the value is
    // just read.
    return Look(SwitchOf(const_cast<DivisionScreenState&>(State(s)), which));
}
SwitchLook TeacherSearchLook(const Session& s) { return Look(State(s).teacherSearch); }
SwitchLook DisciplineSearchLook(const Session& s) { return Look(State(s).disciplineSearch); }

std::string SearchedSurnameText(const Session& s) {
    // The leading blank separates the surname from the switch caption it follows.
    return On(State(s).teacherSearch) ? " " + State(s).searchedSurname : "";
}
std::string DisciplinePrefixText(const Session& s) {
    return On(State(s).disciplineSearch) ? " " + State(s).disciplinePrefix : "";
}

Colour ClickModeColour(const Session& s, int mode) { return mode == State(s).clickMode ? kRed : kBlue; }
// Edit-field labels appear only in click mode 3, the mode in which a cell click opens an edit.
bool EditLabelsShown(const Session& s) { return State(s).clickMode == 3; }
Colour EditFieldColour(const Session& s, int field) { return field == State(s).editField ? kRed : kBlue; }

// Cell (row, column) covers column*160, row*120 at the grid's origin. Each position gets a
// background and grey right and bottom edges even without a cell, so empty slots still show as a
// grid.
void DrawDivisionGrid(const College& m, const Session& s, Canvas& canvas) {
    const DivisionScreenState& st = State(s);
    const int columns = DivisionColumns(m, s);
    const int w = kDivisionCellWidth, h = kDivisionCellHeight;
    const NowState& now = st.now;
    // The now lines need a day in 1..kDays and a lesson in 1..kLessons; outside lesson time they
    // are not drawn.
    const bool lessonRunning = now.lesson >= 1 && now.lesson <= kLessons && now.today >= 1 && now.today <= kDays;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < columns; ++column) {
            const int x = column * w, y = row * h;
            const DivisionCell* cell = CellAt(m, s, row, column);
            // A g of 0 means no group was found for the cell's number. group then stays null, and
            // the tutor, base, code and now lines are skipped.
            const int g = cell ? GroupPosition(m, cell->group) : 0;
            const Group* group = g ? &m.groups[g] : nullptr;
            // Marked cells take colourC instead of colourA, but only while the teacher search is
            // on.
            const bool marked = cell && On(st.teacherSearch) && TeachesGroup(m, g, st.searchedSurname);
            canvas.FillRect(x, y, x + w - 1, y + h - 1, marked ? m.config.colourC : m.config.colourA);
            canvas.Line(x + w - 1, y, x + w - 1, y + h - 1, kGrey);
            canvas.Line(x, y + h - 1, x + w - 1, y + h - 1, kGrey);
            if (!cell) continue;
            canvas.Text(x + 50, y, cell->group, {"Arial", 14, true}, kBlack);
            // With codes shown, the caption moves from x+10 to x+60 to clear the code drawn at x+5
            // on the same line.
            canvas.Text(x + (On(st.showCode) ? 60 : 10), y + 25, cell->caption, {"Arial", 12, false}, kBlack);
            if (cell->financingMark == "дог") canvas.Text(x + 120, y + 5, "дог.", {"Arial", 11, false}, kNavy);
            if (On(st.showTutor) && group && !group->classTutor.empty()) canvas.Text(x + 10, y + 50, group->classTutor, {"Arial", 9, false}, kBlack);
            // The discipline search's teachers and the student count share the y+65 slot, and the
            // search takes it when on.
            if (On(st.disciplineSearch)) {
                const std::string found = DisciplineTeachers(m, g, st.disciplinePrefix);
                if (!found.empty()) canvas.Text(x + 3, y + 65, found, {"Arial", 9, true}, kRed);
            } else if (On(st.showStudents) && cell->students != 0) {
                canvas.Text(x + 10, y + 65, std::to_string(cell->students) + " студ.", {"Arial", 9, false}, kBlack);
            }
            if (On(st.showBase) && group)
                canvas.Text(x + 5, y + 5, std::to_string(group->base) + " кл.", {"Arial", 8, false}, kBlack);
            if (On(st.showCode) && group && !group->code.empty()) canvas.Text(x + 5, y + 25, group->code, {"Arial", 10, false}, kBlack);
            // Now lines need the switch on, a lesson running, a known group and a valid timetable
            // for that group.
            if (On(st.showNow) && lessonRunning && g && m.timetables.valid(g)) {
                const LessonCell& lesson = m.timetables[g].at(now.today, now.lesson);
                const std::string rooms = NowLine(lesson, &LessonEntry::room);
                const std::string teachers = NowLine(lesson, &LessonEntry::teacher);
                if (!rooms.empty()) canvas.Text(x + 10, y + 84, rooms, {"Arial", 10, false}, kBlue);
                if (!teachers.empty()) canvas.Text(x + 10, y + 100, teachers, {"Arial", 10, false}, kBlue);
            }
        }
}

// Labels come in a fixed order: title, the two searches with their texts, the five display
// switches, click mode, edit field, six division captions, grid left. Then the grid's picture
// texts follow.
ScreenView DivisionScreenView(const College& m, const Session& s) {
    const DivisionScreenState& st = State(s);
    ScreenView v;
    v.Label("title", DivisionTitle(m, s));
    auto onOff = [](int value) { return std::string(On(value) ? " (вкл.)" : " (выкл.)"); };
    v.Label("switch", kDisciplineSearchCaption + onOff(st.disciplineSearch));
    if (On(st.disciplineSearch)) v.Label("prefix", DisciplinePrefixText(s));
    v.Label("switch", kTeacherSearchCaption + onOff(st.teacherSearch));
    if (On(st.teacherSearch)) v.Label("surname", SearchedSurnameText(s));
    // Walks the five display switches in DisplaySwitch order.
    for (int i = kShowTutor; i <= kShowNow; ++i)
        v.Label("switch", kDisplaySwitchCaptions[i] + onOff(SwitchOf(const_cast<DivisionScreenState&>(st), i)));
    // clickMode indexes the captions directly; ClickModeClick only stores 1..3.
    v.Label("mode", kClickModeCaptions[st.clickMode]);
    if (EditLabelsShown(s)) v.Label("edit", kEditFieldCaptions[st.editField]);
    for (int k = 1; k <= kDivisionCaptions; ++k)
        v.Label("division " + std::to_string(k) + (k == st.currentDivision ? " (current)" : ""), DivisionCaption(m, k));
    v.Label("grid left", std::to_string(DivisionGridLeft(m, s)));
    v.pictures = PictureTexts([&](Canvas& c) { DrawDivisionGrid(m, s, c); });
    return v;
}

// Values outside 1..kDivisionCaptions are ignored, and the current division stays.
void DivisionCaptionClick(Session& s, int k) {
    if (k >= 1 && k <= kDivisionCaptions) State(s).currentDivision = k;
}

void DisplaySwitchClick(Session& s, int which) {
    // The range check keeps SwitchOf's default from toggling showNow for an unknown switch.
    if (which < kShowTutor || which > kShowNow) return;
    int& sw = SwitchOf(State(s), which);
    sw = Toggled(sw);
}

void ClickModeClick(Session& s, int mode) {
    if (mode >= 1 && mode <= 3) State(s).clickMode = mode;
}

// Fields 1..4 share their numbers with the display switches kShowTutor..kShowCode. Field 5 has no
// switch and is only stored.
void EditFieldClick(Session& s, int field) {
    if (field < 1 || field > 5) return;
    DivisionScreenState& st = State(s);
    st.editField = field;
    if (field <= kShowCode) SwitchOf(st, field) = 1;  // the field edited is shown
}

void TeacherSearchClick(Session& s) { State(s).teacherSearch = Toggled(State(s).teacherSearch); }
void DisciplineSearchClick(Session& s) { State(s).disciplineSearch = Toggled(State(s).disciplineSearch); }

void SearchedSurnameClick(const College& m, Session& s, Dialogs& dialogs) {
    // The dialog opens with the present surname as its default answer.
    const std::string answer = dialogs.Input("Преподаватель?", "Фамилия?", State(s).searchedSurname);
    SelectTeacher(s, FindTeacher(m, answer));
    // The shown surname is read back from whichever teacher is current after SelectTeacher, not
    // copied from the answer.
    State(s).searchedSurname = CurrentTeacher(m, s).surname;
}

void DisciplinePrefixClick(Session& s, Dialogs& dialogs) {
    // The dialog opens with the present prefix. An empty answer also has no non-blank character,
    // so the prefix stays.
    const std::string answer = dialogs.Input("Дисциплина?", "Дисциплина?", State(s).disciplinePrefix);
    // A prefix of blanks alone would match nothing useful: the old one stays.
    if (answer.find_first_not_of(' ') != std::string::npos) State(s).disciplinePrefix = answer;
}

ScreenId DivisionTitleClick(Session& s) {
    // The composition screen is reached with its status set to idle.
    s.Get<CompositionState>().status = kStatusIdle;
    return ScreenId::kGroupComposition;
}

// A missing cell or an unknown group returns kNone and leaves the selection alone. Otherwise the
// group is selected before the mode decides the next screen.
ScreenId DivisionCellClick(College& m, Session& s, Dialogs& dialogs, int row, int column) {
    const DivisionCell* cell = CellAt(m, s, row, column);
    if (!cell) return ScreenId::kNone;
    const int g = GroupPosition(m, cell->group);
    if (g == 0) return ScreenId::kNone;
    s.sel.group = g;
    const DivisionScreenState& st = State(s);
    switch (st.clickMode) {
        case 1: return ScreenId::kGroupComposition;
        case 2:
            // Mode 2 opens the large group view on the stored day, not the live clock's.
            s.sel.day = st.now.today;
            return ScreenId::kLargeGroup;
        default:
            // The course and cell indices use the same mapping as CellAt: course kCourses - row,
            // cell column + 1.
            EditDivisionCell(m, dialogs, st.currentDivision, kCourses - row, column + 1, st.editField);
            return ScreenId::kDivision;
    }
}

// For example, x = 350 and y = 130 give column 2 and row 1.
bool DivisionCellAt(const College& m, const Session& s, int x, int y, int& row, int& column) {
    // Negative points are rejected first, because integer division truncates toward zero, and x =
    // -50 would otherwise give column 0.
    if (x < 0 || y < 0) return false;
    row = y / kDivisionCellHeight;
    column = x / kDivisionCellWidth;
    return row < 4 && column < DivisionColumns(m, s);
}

// ---------------------------------------------------------------- registration

namespace {

// Options name the labels the operator clicks, in the order given.
std::string Apply(Session& s, const ViewRequest& r) {
    // Returns an empty string on success, or an error text. Options are applied as they come, so
    // an unknown option stops the loop after the earlier ones have taken effect.
    if (r.day != 0 || r.lesson != 0) return "the screen has no day or lesson to choose";
    if (r.mode != 0) {
        // Modes above the caption count are errors; a negative mode reaches DivisionCaptionClick,
        // which ignores it.
        if (r.mode > kDivisionCaptions) return "no division " + std::to_string(r.mode);
        DivisionCaptionClick(s, r.mode);
    }
    for (const std::string& o : r.options) {
        bool known = false;
        for (int i = kShowTutor; i <= kShowNow && !known; ++i)
            if (o == kDisplaySwitchCaptions[i]) {
                DisplaySwitchClick(s, i);
                known = true;
            }
        for (int i = 1; i <= 3 && !known; ++i)
            if (o == kClickModeCaptions[i]) {
                ClickModeClick(s, i);
                known = true;
            }
        if (o == kTeacherSearchCaption) TeacherSearchClick(s), known = true;
        if (o == kDisciplineSearchCaption) DisciplineSearchClick(s), known = true;
        // "Бюдж/Дог" selects edit field 5, which has no display switch and no click-mode caption.
        if (o == "Бюдж/Дог") EditFieldClick(s, 5), known = true;
        if (!known) return "нет переключателя \"" + o + "\"";
    }
    return "";
}

// The slot after the title is empty here; the extract view uses that slot to reset its row, column
// and info.
const ScreenRegistration kDivisionScreen({
    ScreenId::kDivision,
    [](const College& m, const Session& s, const NowMoment& now) {
        return m.config.titlePrefix + " : Отделение : " + DivisionTitle(m, s) + " (курсы и группы) " + NowSuffix(now);
    },
    nullptr, ShowDivisionScreen, Apply, DivisionScreenView,
});

}  // namespace
