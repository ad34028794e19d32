// Departments and their teachers, absences and the teachers' week occupancy.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/table.h"
#include "base/text_index.h"

inline constexpr int kMaxDepartments = 20;
inline constexpr int kMaxTeachers = 30;      // per department
inline constexpr int kMaxAbsentTeachers = 50;
inline constexpr int kDays = 6;
inline constexpr int kLessons = 14;
// The teacher of a line nobody is assigned to, or who is in no department list.
inline constexpr const char* kUnknownTeacher = "Неизвестный";

struct Teacher {
    std::string surname;
    std::string initials;
    std::string displayName;  // surname + " " + initials
    std::string nameAndPatronymic;
    std::string fileKey;      // names the ".zan" file
    int kind = 1;             // 1 staff, 2 part-time ("совместитель")
    std::string room = "-";
    double practiceHoursBudget = 0;
    double practiceHoursContract = 0;
    std::string homePhone;
    std::string mobilePhone;
    int presence = 1;         // 1 present, 2 absent
    // Monday..Saturday at [1..6], 14 codes each: "0" free, "1" pedagogical practice,
    // "2" methodical day, "3" lesson placed, "4" better not, "5" specialisation.
    std::array<std::string, kDays + 1> occupancy{};
    int rowNo = 0;
};

struct Department {
    std::string title;
    std::string extraTitle;
    std::string shortTitle;
    std::string fileKey;
    Table<Teacher, kMaxTeachers> teachers;  // teachers.size() is teacherCount
    int firstRow = 0;
    int absentCount = 0;
};

struct AbsentTeacher {
    std::string surname;
    std::string displayName;  // with " - совм." for a part-time teacher
};

// ---------------------------------------------------------------- loading and saving

struct StoreData;
class Dialogs;

// "kafedry.set", every ".kaf", the ".ots" files (created when missing), the absent
// list, every ".zan" (created when missing), then the orders lists. Recounts the totals.
void LoadDepartments(StoreData& model);
void SaveDepartment(const StoreData& model, int d);        // the ".kaf" of department d
void SaveAbsences(const StoreData& model, int d);          // the ".ots" of department d
void SaveOccupancy(const StoreData& model, int d, int t);  // the ".zan" of teacher t of department d
void SaveDepartmentList(const StoreData& model);           // "kafedry.set" (written by the demo only)
// Re-reads every ".ots" into `presence` and rebuilds the absent list and `absentCount`.
// The groups the absent teachers teach are the absences' to recompute after it.
void RebuildAbsences(StoreData& model);

std::string DepartmentFilePath(const StoreData& model, int d);
std::string AbsenceFilePath(const StoreData& model, int d);
std::string OccupancyFilePath(const StoreData& model, const Teacher& teacher);
inline constexpr const char* kFreeWeekDay = "00000000000000";

// ---------------------------------------------------------------- lookups (last match wins)

// Where a teacher stands: department and position in its list; 0 / 0 for none.
struct TeacherPosition {
    int department = 0;
    int teacher = 0;
    explicit operator bool() const { return department != 0; }
};
// The last teacher of that surname in list order; nothing is selected by it.
TeacherPosition FindTeacher(const StoreData& model, const std::string& surname);
// The teacher an answer to "Введите фамилию преподавателя" names: a teacher of
// exactly that surname (the last), else within each department the first surname
// that begins with the answer, a later department winning; none for an empty answer.
TeacherPosition FindTeacherByPrefix(const StoreData& model, const std::string& answer);
// nameAndPatronymic of the match, else `previous` unchanged.
std::string NameAndPatronymicOf(const StoreData& model, const std::string& surname, const std::string& previous = "");
// Every teacher's surname, to tell the names of the department lists from others; the
// index is over the model's texts and serves while the teacher lists stay as they are.
TextIndex TeacherSurnames(const StoreData& model);

// ---------------------------------------------------------------- teacher list commands

// Teacher names that other tables hold, so that a teacher still named there is not removed.
// Per group in group order: its number and the teachers of every part of every extract line.
struct ExtractTeacherNames {
    std::string group;
    std::vector<std::string> teachers;
};
// Per specialisation in list order: its name, course and teachers.
struct SpecialisationTeacherNames {
    std::string name;
    int course = 0;
    std::vector<std::string> teachers;
};
// Both lists, as the extract and specialisation tables give them.
struct TeacherReferences {
    std::vector<ExtractTeacherNames> extracts;
    std::vector<SpecialisationTeacherNames> specialisations;
};

struct TeacherRemovalRefusal {
    std::string prompt;  // "У преподавателя нагрузка!" or "У преподавателя - специализация!"
    std::string text;    // the editable text of the refusal box
};
// Why `surname` may not be removed; nullopt when nothing names him.
std::optional<TeacherRemovalRefusal> TeacherRemovalRefusalFor(const std::string& surname,
                                                                const std::vector<ExtractTeacherNames>& extracts,
                                                                const std::vector<SpecialisationTeacherNames>& specialisations);

// The department screen's three commands on department `d`; each is confirmed first.
// Insert and remove take the selected position. True when the list changed. A teacher
// whom `references` still name is not removed.
bool AddTeacher(StoreData& model, Dialogs& dialogs, int d);
bool InsertTeacher(StoreData& model, Dialogs& dialogs, int d, int position);
bool RemoveTeacher(StoreData& model, Dialogs& dialogs, int d, int position, const TeacherReferences& references);

// Field edits of teacher t of department d.
void EditTeacherRoom(StoreData& model, Dialogs& dialogs, int d, int t);
void EditPracticeHours(StoreData& model, Dialogs& dialogs, int d, int t);
void EditHomePhone(StoreData& model, Dialogs& dialogs, int d, int t);
void EditMobilePhone(StoreData& model, Dialogs& dialogs, int d, int t);


// An answer that cannot be stored (Windows-1251 has no code for one of its characters)
// is refused with a message; true when the text is fine.
bool AcceptText(Dialogs& dialogs, const std::string& text);
