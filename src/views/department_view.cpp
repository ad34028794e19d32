/*
 * Builds the department screen and the subgroup matrix screen from the model and the session. The
 * teacher grid has a header row and one row per teacher of the department in `sel.department`; in
 * `sel.teacher` the session keeps the row last clicked. Columns 3..5 show, by sub-view, where the
 * teacher is during the running lesson, their practice hours, room and workload totals, or their
 * phones and tutored groups. Settings live in the `DepartmentViewState` reached through `State`,
 * and the grid copies them when it is built, so a click changes what is shown only after the grid
 * is built again. `ShowDepartmentView` must run first for "Сейчас", because it takes the present
 * moment that the grid reads.
 */
#include "views/department_view.h"

#include <set>
#include <utility>

#include "absences/absent_groups.h"
#include "absences/substitution.h"
#include "base/textutil.h"
#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "workload/workload.h"

namespace {

constexpr Colour kPaper = 0xFFFBF0;
constexpr Colour kHeader = 0xA6CAF0;
constexpr Colour kMatrixHeader = 0xC0DCC0;

// Both overloads reach the one `DepartmentViewState` in the session, so the click handlers and the
// grid builders share the same settings.
DepartmentViewState& State(Session& s) { return s.Get<DepartmentViewState>(); }
const DepartmentViewState& State(const Session& s) { return s.Get<DepartmentViewState>(); }

// Null when `sel.department` is not a valid index. Callers treat that as an empty department: no
// teacher rows, an empty title and no matrix.
const Department* CurrentDepartmentOrNull(const College& m, const Session& s) {
    return m.departments.valid(s.sel.department) ? &m.departments[s.sel.department] : nullptr;
}

int TeacherCount(const College& m, const Session& s) {
    const Department* d = CurrentDepartmentOrNull(m, s);
    return d ? d->teachers.size() : 0;
}

// Each list has six columns, and both add up to 833 pixels. The workload layout narrows the name
// column to widen the practice column, so switching sub-views keeps the grid's width.
const std::vector<int>& ColumnWidths(int subView) {
    static const std::vector<int> common{40, 345, 55, 88, 60, 245};
    static const std::vector<int> workload{40, 300, 43, 205, 55, 190};
    return subView == kSubViewWorkload ? workload : common;
}

// The first index is the sub-view, 1..3 from `kSubViewNow` to `kSubViewPhones`. Row 0 is a
// placeholder, so the index matches the sub-view number.
const char* HeaderText(int subView, int column) {
    static const char* const texts[4][6] = {
        {},
        {" №", "Преподаватель", "Совм.", " Группа", " Ауд.", "Дисциплина"},
        {" №", "Преподаватель", "Совм.", "Педпрактика", " Каб.", "Нагрузка"},
        {" №", "Преподаватель", "Совм.", "Дом.Тел.", "Кл.Р.", "Мобильный телефон"}};
    return texts[subView][column];
}

// Columns 3..5 of "Сейчас": where the teacher is during the running lesson.
struct NowColumns {
    std::string text[3];
    bool duty = false;
};

// Gives empty columns when no lesson is running, that is when the lesson is outside 1..kLessons or
// the day is outside 1..kDays. Otherwise the occupancy code fills column 5, and any timetable
// match then overwrites it. A later matching group overwrites an earlier one, so the last group
// found wins.
NowColumns TeacherNow(const College& m, const Teacher& t, const NowState& now) {
    NowColumns out;
    const int d = now.today, l = now.lesson;
    if (l < 1 || l > kLessons || d < 1 || d > kDays) return out;
    const std::string& occupancy = t.occupancy[d];
    // For example, occupancy "0012" at lesson 4 gives '2' and so "Метод.день". Lesson 5 is past
    // the string, which counts as '0'.
    const char code = static_cast<int>(occupancy.size()) >= l ? occupancy[l - 1] : '0';
    if (code == '1') out.text[2] = "Педпрактика";
    if (code == '2') out.text[2] = "Метод.день";
    // The bound is the smaller of the group count and the timetable count, so neither list is read
    // past its end.
    for (int g = 1; g <= m.groups.size() && g <= m.timetables.size(); ++g) {
        const LessonCell& cell = m.timetables[g].at(d, l);
        for (int p = 1; p <= 3; ++p) {
            const LessonEntry& e = cell.part(p);
            if (e.teacher != t.surname) continue;
            out.text[0] = " " + m.groups[g].number;
            out.text[1] = " " + e.room;
            out.text[2] = e.discipline;
            out.duty = g == m.dutyGroup;
        }
    }
    // Only for code '5' are the specialisation cells of this day searched. Their room and text
    // replace what the group scan set, while column 3 keeps any group number already found.
    if (code == '5') {
        for (const Specialisation& sp : m.specialisations) {
            if (sp.day != d) continue;
            for (int v = 1; v <= sp.variants && v <= kMaxSpecialisationVariants; ++v)
                for (int h = 1; h <= sp.hours && h <= kMaxSpecialisationHours; ++h) {
                    const SpecialisationCell& c = sp.cell(v, h);
                    if (c.teacher != t.surname || c.lesson != l) continue;
                    out.text[1] = " " + c.room;
                    out.text[2] = "Специализация - " + std::to_string(sp.course) + " курс " + sp.division;
                }
        }
    }
    return out;
}

std::string Hours(double v) { return FormatNumber(v, "#0.##"); }

// Gives nothing when both kinds of hours are zero, so teachers without practice get a blank cell
// instead of a row of zeros.
std::string PracticeText(const Teacher& t) {
    if (t.practiceHoursBudget == 0 && t.practiceHoursContract == 0) return "";
    return Hours(t.practiceHoursBudget) + " б + " + Hours(t.practiceHoursContract) + " д = " +
           Hours(t.practiceHoursBudget + t.practiceHoursContract) + " час.";
}

// A tutor is matched by surname or by display name. An empty `classTutor` is skipped, so a teacher
// with an empty surname does not match every group without a tutor.
std::string TutorGroups(const College& m, const Teacher& t) {
    std::string out;
    for (const Group& g : m.groups)
        if (!g.classTutor.empty() && (g.classTutor == t.surname || g.classTutor == t.displayName)) out += " " + g.number;
    return out;
}

}  // namespace

// Stores the present moment in the view state. Grids built afterwards copy it, so "Сейчас"
// reflects the moment the view was shown.
void ShowDepartmentView(College& m, Session& s, const Clock& clock) { State(s).now = ComputeNowState(m, clock); }

std::string DepartmentCaption(const College& m, int k) {
    return k >= 1 && k <= kDepartmentCaptions && m.departments.valid(k) ? m.departments[k].shortTitle : "";
}

// The current department's caption is red and every other caption is blue.
Colour DepartmentCaptionColour(const Session& s, int k) { return k == s.sel.department ? kRed : kBlue; }

std::string DepartmentTitle(const College& m, const Session& s) {
    const Department* d = CurrentDepartmentOrNull(m, s);
    return d ? d->title : "";
}

std::string DisciplinesModeCaption(const Session& s) {
    return State(s).disciplinesMode == 2 ? "Дисциплины/Группы/Часы" : "Дисциплины/Группы/Преп";
}

Colour SubViewCaptionColour(const Session& s, int v) { return State(s).subView == v ? kRed : kBlue; }
// The chosen sub-view caption is drawn at size 10 and the others at size 8.
int SubViewCaptionSize(const Session& s, int v) { return State(s).subView == v ? 10 : 8; }

Grid DepartmentTeacherGrid(const College& m, const Session& s) {
    const DepartmentViewState& st = State(s);
    const int subView = st.subView;
    const Department* dep = CurrentDepartmentOrNull(m, s);
    Grid grid;
    grid.name = "Преподаватели кафедры";
    grid.widths = ColumnWidths(subView);
    // One header row plus one row per teacher; with no valid department only the header remains.
    grid.rows = 1 + TeacherCount(m, s);
    grid.fixedRows = 1;
    // The workload totals take a walk over every extract per teacher: made once here,
    // not at every paint.
    std::vector<WorkloadTotals> totals;
    if (subView == kSubViewWorkload && dep)
        for (const Teacher& t : dep->teachers) totals.push_back(WorkloadTotalsOf(m, t.surname));
    // The model and the department are captured by pointer, so both must outlive the grid. The
    // settings and the moment are copied, so the grid keeps showing the state it was built with.
    const College* model = &m;
    const int nameMode = st.nameMode;
    const NowState now = st.now;
    grid.cell = [model, dep, subView, nameMode, now, totals = std::move(totals)](int row, int column) {
        Cell c;
        c.font = "Arial";
        c.size = 10;
        c.bold = true;
        c.left = 5;
        c.top = 5;
        if (row == 0) {
            c.background = kHeader;
            c.text = HeaderText(subView, column);
            return c;
        }
        // Rows past the teacher list, or any row when there is no department, get a blank default
        // cell.
        if (!dep || !dep->teachers.valid(row)) return c;
        const Teacher& t = dep->teachers[row];
        // Columns 0..2 and the whole phones sub-view use paper. Columns 3..5 use `config.colourB`
        // in "Сейчас" and `config.colourC` in "Нагрузка".
        c.background = column <= 2 || subView == kSubViewPhones ? kPaper
                       : subView == kSubViewNow                 ? model->config.colourB
                                                                : model->config.colourC;
        switch (column) {
            case 0: c.text = RightAligned(row, 3); break;
            case 1: c.text = nameMode == 2 ? t.surname + " " + t.nameAndPatronymic : t.displayName; break;
            case 2:
                if (t.kind == 2) c.text = subView == kSubViewWorkload ? "сов." : "совм.";
                // An absent teacher (`presence` 2) turns the cell red in every sub-view.
                if (t.presence == 2) c.background = kRed;
                break;
            default:
                if (subView == kSubViewNow) {
                    // `TeacherNow` runs again for each of the three columns at every paint, unlike
                    // the workload totals.
                    const NowColumns nc = TeacherNow(*model, t, now);
                    c.text = nc.text[column - 3];
                    if (nc.duty) c.background = kAqua;
                } else if (subView == kSubViewWorkload) {
                    if (column == 3) c.text = PracticeText(t);
                    if (column == 4) c.text = t.room.empty() ? "-" : t.room;
                    // `totals` is zero-based while teacher rows start at 1, so row 1 reads
                    // `totals[0]`. The bound keeps a row without a total blank.
                    if (column == 5 && row <= static_cast<int>(totals.size())) {
                        const WorkloadTotals& w = totals[row - 1];
                        c.text = std::to_string(w.budgetTotal) + " б + " + std::to_string(w.contractTotal) + " д = " +
                                 std::to_string(w.budgetTotal + w.contractTotal) + " час.";
                    }
                } else {
                    if (column == 3) c.text = " " + t.homePhone;
                    if (column == 4) c.text = TutorGroups(*model, t);
                    if (column == 5) c.text = " " + t.mobilePhone;
                }
        }
        return c;
    };
    return grid;
}

ScreenView DepartmentScreenView(const College& m, const Session& s) {
    ScreenView v;
    v.grids.push_back(DepartmentTeacherGrid(m, s));
    v.Label("title", DepartmentTitle(m, s));
    // Empty captions are skipped, so departments past the model's list get no label.
    for (int k = 1; k <= kDepartmentCaptions; ++k)
        if (!DepartmentCaption(m, k).empty())
            v.Label("department " + std::to_string(k) + (k == s.sel.department ? " (current)" : ""),
                    DepartmentCaption(m, k));
    v.Label("sub-view", kSubViewCaptions[State(s).subView]);
    v.Label("disciplines", DisciplinesModeCaption(s));
    v.Label("absences", AbsenceLabelCell(m).text);
    for (int k = 1; k <= kDepartmentCaptions && k <= m.departments.size(); ++k)
        if (const std::string text = DepartmentAbsenceCell(m, k).text; !text.empty())
            v.Label("absent in " + std::to_string(k), text);
    return v;
}

void DepartmentCaptionClick(const College& m, Session& s, int k) {
    if (k < 1 || k > kDepartmentCaptions || !m.departments.valid(k)) return;
    // For example, when teacher 15 is current and the new department has 9 teachers, teacher 1
    // becomes current.
    s.sel.department = k;
    // A row past the new list would leave no current teacher for the other screens.
    if (s.sel.teacher > m.departments[k].teachers.size()) s.sel.teacher = 1;
}

void DepartmentTitleClick(Session& s) { State(s).nameMode = Toggled(State(s).nameMode); }

void SubViewClick(Session& s, int v) {
    // Values outside 1..3 are ignored, so `subView` always stays a valid index for the header and
    // caption tables.
    if (v >= kSubViewNow && v <= kSubViewPhones) State(s).subView = v;
}

void DisciplinesModeClick(Session& s) { State(s).disciplinesMode = Toggled(State(s).disciplinesMode); }

bool DepartmentRowClick(const College& m, Session& s, int row) {
    // The header row 0 and rows past the list are rejected, and the current teacher is left
    // unchanged.
    if (row < 1 || row > TeacherCount(m, s)) return false;
    s.sel.teacher = row;
    return true;
}

// Selects the row first and returns an empty action for the header or past the list. Column 0
// opens tarification, column 1 the teacher's week and column 2 toggles presence. In "Сейчас"
// column 3 does nothing and column 4 acts only in "Нагрузка". After an edit, `kDepartment` is
// returned so the view is shown again.
DepartmentAction DepartmentDoubleClick(College& m, Session& s, Dialogs& dialogs, int row, int column) {
    DepartmentAction a;
    if (!DepartmentRowClick(m, s, row)) return a;
    const int d = s.sel.department, t = row;
    const int subView = State(s).subView;
    switch (column) {
        case 0: a.screen = ScreenId::kTarification; break;
        case 1: a.screen = ScreenId::kWeekTeacher; break;
        case 2:
            TogglePresence(m, d, t);
            a.screen = ScreenId::kDepartment;
            break;
        case 3:
            if (subView == kSubViewWorkload) EditPracticeHours(m, dialogs, d, t);
            if (subView == kSubViewPhones) EditHomePhone(m, dialogs, d, t);
            if (subView != kSubViewNow) a.screen = ScreenId::kDepartment;
            break;
        case 4:
            if (subView == kSubViewWorkload) {
                EditTeacherRoom(m, dialogs, d, t);
                a.screen = ScreenId::kDepartment;
            }
            break;
        case 5:
            if (subView == kSubViewPhones) {
                EditMobilePhone(m, dialogs, d, t);
                a.screen = ScreenId::kDepartment;
            } else {
                // Outside "Телефоны", column 5 asks for the report whose template name is "paral".
                a.report = "paral";
            }
            break;
    }
    return a;
}

// ---------------------------------------------------------------- the subgroup matrix

SubgroupMatrix BuildSubgroupMatrix(const College& m, int department) {
    // Only the first `kMatrixTeachers` (20) teachers of the department take part. For each group,
    // an extract line whose first-subgroup teacher is `a` and whose second-subgroup teacher is `b`
    // marks the pair. For example, group "21" with teacher 3 on subgroup 1 and teacher 5 on
    // subgroup 2 puts ("21", 1) in cell (3,5) and ("21", 2) in cell (5,3). A teacher who has both
    // subgroups gets the group on the diagonal with mark 0.
    SubgroupMatrix mx;
    if (!m.departments.valid(department)) return mx;
    const Department& dep = m.departments[department];
    mx.teachers = std::min(dep.teachers.size(), kMatrixTeachers);
    mx.cells.resize(mx.teachers * mx.teachers);
    auto add = [&](int a, int b, const std::string& group, int mark) {
        std::vector<MatrixEntry>& entries = mx.at(a, b).entries;
        // A cell stops growing at `kMatrixGroupsPerCell` (40) entries, and later groups are
        // dropped.
        if (static_cast<int>(entries.size()) < kMatrixGroupsPerCell) entries.push_back({group, mark});
    };
    for (int g = 1; g <= m.groups.size() && g <= m.extracts.size(); ++g) {
        std::set<std::pair<int, int>> seen;  // only the first line of each pair of teachers counts
        for (const ExtractLine& line : m.extracts[g].lines) {
            for (int a = 1; a <= mx.teachers; ++a) {
                // Matching is by surname, so two teachers with the same surname both pick up the
                // line.
                if (line.teacherSub1 != dep.teachers[a].surname) continue;
                for (int b = 1; b <= mx.teachers; ++b) {
                    if (line.teacherSub2 != dep.teachers[b].surname || !seen.insert({a, b}).second) continue;
                    const std::string& number = m.groups[g].number;
                    if (a == b) {
                        add(a, a, number, 0);
                    } else {
                        add(a, b, number, 1);
                        add(b, a, number, 2);
                    }
                }
            }
        }
    }
    return mx;
}

int SubgroupMatrixSide(const College& m, const Session& s) {
    // The width of the matrix is the surname column plus one column per teacher, with at most 20
    // teachers. For example, 7 teachers give (1 + 7) × 100 = 800 pixels.
    return (1 + std::min(TeacherCount(m, s), kMatrixTeachers)) * kMatrixCellWidth;
}

// The matrix is rebuilt from the extracts at every draw. Header cells are tinted, the diagonal
// uses `config.colourC`, and each cell gets grey lines on its right and bottom edges.
void DrawSubgroupMatrix(const College& m, const Session& s, Canvas& canvas) {
    const Department* dep = CurrentDepartmentOrNull(m, s);
    if (!dep) return;
    const SubgroupMatrix mx = BuildSubgroupMatrix(m, s.sel.department);
    const bool coloured = State(s).matrixColouring == 1;
    const int n = mx.teachers, w = kMatrixCellWidth, h = kMatrixCellHeight;
    const CanvasFont header{"Arial", 10, true}, numbers{"Arial", 8, false}, legend{"Arial", 7, false};
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= n; ++c) {
            const int x = c * w, y = r * h;
            const Colour back = r == 0 || c == 0 ? kMatrixHeader : r == c ? m.config.colourC : kPaper;
            canvas.FillRect(x, y, x + w - 1, y + h - 1, back);
            canvas.Line(x + w - 1, y, x + w - 1, y + h - 1, 0x808080);
            canvas.Line(x, y + h - 1, x + w - 1, y + h - 1, 0x808080);
        }
    for (int c = 1; c <= n; ++c) canvas.Text(c * w + 3, 10, dep->teachers[c].surname, header, 0x000000);
    for (int r = 1; r <= n; ++r) {
        const int y = r * h;
        // A row's surname sits lower (y+14) without the legend. With colouring it moves up to y+8,
        // leaving room for the legend at y+28.
        canvas.Text(3, y + (coloured ? 8 : 14), dep->teachers[r].surname, header, 0x000000);
        if (coloured) {
            canvas.Text(3, y + 28, "1 подгр", legend, kBlue);
            canvas.Text(55, y + 28, "2 подгр", legend, kRed);
        }
        for (int c = 1; c <= n; ++c) {
            const std::vector<MatrixEntry>& entries = mx.at(r, c).entries;
            for (int i = 0; i < static_cast<int>(entries.size()) && i < 12; ++i) {
                const MatrixEntry& e = entries[i];
                // Black when plain or for mark 0. Otherwise mark 1 is blue and mark 2 is red,
                // matching the "1 подгр" and "2 подгр" legend.
                const Colour colour = !coloured || e.mark == 0 ? 0x000000 : e.mark == 1 ? kBlue : kRed;
                canvas.Text(c * w + (i % 4) * 26, y + 2 + (i / 4) * 16, e.group, numbers, colour);
            }
        }
    }
}

void MatrixTitleClick(Session& s) { State(s).matrixColouring = Toggled(State(s).matrixColouring); }

ScreenView SubgroupMatrixView(const College& m, const Session& s) {
    ScreenView v;
    v.Label("title", DepartmentTitle(m, s));
    v.pictures = PictureTexts([&](Canvas& c) { DrawSubgroupMatrix(m, s, c); });
    return v;
}

// ---------------------------------------------------------------- registration

namespace {

// Turns a request into the same clicks the operator would make, and returns "" on success or a
// message otherwise. A mode above 3 is refused. An unknown option stops the loop, but options
// before it have already been applied.
std::string ApplyDepartment(Session& s, const ViewRequest& r) {
    if (r.day != 0 || r.lesson != 0) return "the view has no day or lesson to choose";
    if (r.mode != 0) {
        if (r.mode > kSubViewPhones) return "нет режима " + std::to_string(r.mode);
        SubViewClick(s, r.mode);
    }
    for (const std::string& o : r.options) {
        bool known = false;
        for (int v = kSubViewNow; v <= kSubViewPhones; ++v)
            if (o == kSubViewCaptions[v]) {
                SubViewClick(s, v);
                known = true;
            }
        if (o == kNameModeOption) {
            State(s).nameMode = 2;
            known = true;
        }
        if (o == "Дисциплины/Группы/Часы") {
            State(s).disciplinesMode = 2;
            known = true;
        }
        if (!known) return "нет переключателя \"" + o + "\"";
    }
    return "";
}

// The matrix accepts only the option "Цвет", which switches colouring on; any other option is
// refused.
std::string ApplyMatrix(Session& s, const ViewRequest& r) {
    if (r.day != 0 || r.lesson != 0 || r.mode != 0) return "the matrix has no day, lesson or mode to choose";
    for (const std::string& o : r.options) {
        if (o != "Цвет") return "нет переключателя \"" + o + "\"";
        State(s).matrixColouring = 1;
    }
    return "";
}

// Both screens get their apply and view functions. Only the department screen has a show hook,
// which takes the present moment for "Сейчас".
const ScreenRegistration kDepartmentScreen({
    ScreenId::kDepartment, nullptr, nullptr, ShowDepartmentView, ApplyDepartment, DepartmentScreenView,
});
const ScreenRegistration kMatrixScreen({
    ScreenId::kDepartmentPairs, nullptr, nullptr, nullptr, ApplyMatrix, SubgroupMatrixView,
});

}  // namespace
