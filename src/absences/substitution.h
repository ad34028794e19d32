// The substitution screen (801): for one day, what the absent teachers would have
// taught, the groups they leave, and who is free to stand in, in four modes.
// Also the department view's absence label and per-department cells.
#pragma once
#include <string>

#include "base/table.h"
#include "college/screens.h"
#include "platform/cell.h"
#include "platform/grid.h"

struct College;
class Session;

inline constexpr int kMaxGroupTeachers = 50;

// One teacher of a group's extract.
struct GroupTeacherEntry {
    std::string name;         // as written in the extract
    std::string full;         // name + " " + name and patronymic
    std::string disciplines;  // joined by " + ", in the order met
};
using GroupTeacherList = Table<GroupTeacherEntry, kMaxGroupTeachers>;

// The distinct teachers of group g's extract, line by line, each line's whole-group,
// subgroup-1 and subgroup-2 teacher in turn; "-" is no teacher.
GroupTeacherList BuildGroupTeacherList(const College& model, int group);

enum SubstitutionMode : int {
    kAbsentTeachers = 1,
    kByDepartment = 2,
    kByGroup = 3,
    kAbsentGroups = 4,
};

// Kept while the program runs.
struct SubstitutionState {
    int mode = kAbsentTeachers;
    int absentRow = 1;    // the chosen absent teacher: a row of the absent list
    int group = 0;        // the chosen group's position
    int selectedRow = 1;  // the operator's row of the table
    std::string info;     // the information line of mode 3
    GroupTeacherList teachers;  // of the chosen group, built when mode 3 is entered
    // Set by a shown request (the companion's): resolved with the college at the next show.
    bool absentFromTeacher = false;
    bool groupFromSelection = false;
};

// The captions: modes in their screen order ("Отс.Пр.", "Зам.Каф.", "Группы", "Зам.Гр.")
// and days; their colours (the chosen one red, the others blue).
inline constexpr const char* kSubstitutionCaptions[4] = {"Отс.Пр.", "Зам.Каф.", "Группы", "Зам.Гр."};
inline constexpr const char* kSubstitutionCaptionHints[4] = {
    "Список отсутствующих преподавателей", "Поиск заместителей по кафедре",
    "Список групп, в которых отсутствуют преподаватели", "Поиск заместителей по группе"};
inline constexpr const char* kSubstitutionDays[7] = {"", "ПН", "ВТ", "СР", "ЧТ", "ПТ", "СБ"};
Colour SubstitutionCaptionColour(const Session& session, int caption);  // 1..4 in screen order
Colour SubstitutionDayColour(const Session& session, int day);

std::string SubstitutionTitle(const College& model, const Session& session);
Colour SubstitutionTitleColour(const College& model, const Session& session);
// The information line; shown only in mode 3.
bool SubstitutionInfoShown(const Session& session);
Grid SubstitutionGrid(const College& model, const Session& session);
// How much shorter than the panel the table is.
int SubstitutionTableShortening(const Session& session);
ScreenView SubstitutionView(const College& model, const Session& session);

// Clicks. A caption (1..4 in screen order) sets its mode as the screen's rules say.
void SubstitutionCaptionClick(const College& model, Session& session, int caption);
void SubstitutionDayClick(Session& session, int day);
// A row of the table: selected; in mode 3 the information line names the teacher.
void SubstitutionRowClick(const College& model, Session& session, int row);
// A double click: mode 1 the teacher's week, mode 4 the group's week (the teacher or
// the group made current); kNone otherwise.
ScreenId SubstitutionRowDoubleClick(const College& model, Session& session, int row);

// The department view's label of absences and its twelve cells, one per department,
// and what their clicks do: the label marks everybody present, a cell makes its
// department current.
inline constexpr const char* kAbsenceLabelHint = "Отмена отсутствующих";
inline constexpr const char* kDepartmentAbsenceHint =
    "Здесь показано количество отсутствующих преподавателей по кафедрам (болезни и командировки)";
Cell AbsenceLabelCell(const College& model);
Cell DepartmentAbsenceCell(const College& model, int department);
void AbsenceLabelClick(College& model);
bool DepartmentAbsenceClick(const College& model, Session& session, int department);
