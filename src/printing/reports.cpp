/*
 * Fills word-processor templates for the college's named reports. ProduceReport opens
 * "<name>.docx" from the template folder; when only "<name>.doc" exists, it converts it with
 * LibreOffice in a temporary folder and keeps the result once a fill succeeds. It then runs the
 * report's fill function and saves under the name the report's output function gives. The fill
 * functions write into table cells by table, row and column: RowWriter grows a table from its
 * spare row, and CellLines stacks several texts in one cell. The current day, group, teacher, room
 * or department comes from the Session, and an unset one throws FileError, so nothing is saved.
 */
#include "printing/reports.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include "base/files.h"
#include "base/textutil.h"
#include "college/college.h"
#include "college/session.h"
#include "platform/word_processor.h"
#include "store/pseudonyms.h"
#include "store/rooms.h"
#include "store/written_work.h"
#include "views/extract_screens.h"
#include "workload/orders.h"
#include "workload/workload.h"

// posix_spawnp passes this to soffice, so it inherits this process's environment.
extern char** environ;

namespace {

// ---------------------------------------------------------------- what a report is about

int ShownDay(const Session& s) { return s.sel.day >= 1 && s.sel.day <= kDays ? s.sel.day : 1; }

// Both indexes are 1-based. Either one out of range throws FileError, which stops the report
// before it is saved.
const Teacher& CurrentTeacher(const College& c, const Session& s) {
    if (s.sel.department < 1 || s.sel.department > c.departments.size() || s.sel.teacher < 1 ||
        s.sel.teacher > c.departments[s.sel.department].teachers.size())
        throw FileError("Преподаватель не выбран");
    return c.departments[s.sel.department].teachers[s.sel.teacher];
}

// Returns the checked index, not the record, since callers also index timetables and extracts with
// it.
int CurrentGroup(const College& c, const Session& s) {
    if (s.sel.group < 1 || s.sel.group > c.groups.size()) throw FileError("Группа не выбрана");
    return s.sel.group;
}

const Room& CurrentRoom(const College& c, const Session& s) {
    if (s.sel.room < 1 || s.sel.room > c.rooms.size()) throw FileError("Аудитория не выбрана");
    return c.rooms[s.sel.room];
}

// "-" marks an empty field and prints as nothing.
std::string Shown(const std::string& text) { return text == "-" ? std::string() : text; }

// A room as printed: its print name where it has one; none for "-".
std::string PrintedRoom(const College& c, const std::string& room) { return room == "-" ? "" : PrintNameOf(c, room); }

// Every department but the last of the list: the last one holds no real teachers.
int ListedDepartments(const College& c) { return std::max(0, c.departments.size() - 1); }

// The last specialisation cell at (day, lesson) that `match` accepts, with its specialisation.
struct SpecialisationLesson {
    const Specialisation* specialisation = nullptr;
    const SpecialisationCell* cell = nullptr;
};
template <class Match>
SpecialisationLesson MatchingSpecialisationLesson(const College& c, int day, int lesson, Match match) {
    // Every match overwrites found, so the last match wins; both pointers stay null when none
    // matches.
    SpecialisationLesson found;
    ForEachSpecialisationCell(c.specialisations, day, lesson, [&](const Specialisation& s, const SpecialisationCell& x) {
        if (match(x)) found = {&s, &x};
    });
    return found;
}

// A group's part as the sheets mark it: "101" whole, "101/" subgroup 1, "/101" subgroup 2.
std::string GroupPartMark(const std::string& number, int part) {
    return part == 1 ? number : part == 2 ? number + "/" : "/" + number;
}

// Writes rows one after another into a table whose last row is a spare data row:
// the first item fills the spare, every further item adds a row first.
class RowWriter {
public:
    // row_ starts one above firstRow. With firstRow 3, the first Next returns 3 without adding a
    // row, and later calls add a row and return 4, 5 and so on.
    RowWriter(WordProcessor& word, int table, int firstRow) : word_(word), table_(table), row_(firstRow - 1) {}
    int Next() {
        // Adding only before the second and later items means n items use exactly n rows, the
        // spare included.
        if (used_) word_.AddRow(table_);
        used_ = true;
        return ++row_;
    }

private:
    WordProcessor& word_;
    int table_;
    int row_;
    bool used_ = false;
};

// Puts a text into a cell, or adds it as a further line when the cell holds one already.
class CellLines {
public:
    CellLines(WordProcessor& word, int table) : word_(word), table_(table) {}
    void Put(int row, int column, const std::string& text) {
        if (text.empty()) return;
        // Counts texts per (row, column): the first one sets the cell and later ones add lines.
        // Empty texts are skipped and not counted.
        if (filled_[{row, column}]++)
            word_.AddLine(table_, row, column, text);
        else
            word_.SetText(table_, row, column, text);
    }

private:
    WordProcessor& word_;
    int table_;
    std::map<std::pair<int, int>, int> filled_;
};

// ---------------------------------------------------------------- a teacher's day

// What a teacher does at one lesson for the day reports: each group part
// ("101-205"), a specialisation ("Сп-205") or the practice day ("пр").
std::vector<std::string> TeacherLessonTexts(const College& c, const Teacher& t, int day, int lesson, bool practice) {
    std::vector<std::string> texts;
    for (int g = 1; g <= c.groups.size(); ++g)
        for (int p = 1; p <= 3; ++p) {
            // Timetables are indexed like groups. A match yields its part mark and room: subgroup
            // 2 of group 101 in room 205 gives "/101-205".
            const LessonEntry& e = c.timetables[g].at(day, lesson).part(p);
            if (!e.empty() && e.teacher == t.surname)
                texts.push_back(GroupPartMark(c.groups[g].number, p) + (e.room == "-" ? "" : "-" + PrintedRoom(c, e.room)));
        }
    const std::string& codes = t.occupancy[day];
    // Lessons past the end of the day's code string count as code '0'.
    const char code = lesson <= static_cast<int>(codes.size()) ? codes[lesson - 1] : '0';
    if (code == '5') {
        const SpecialisationLesson s =
            MatchingSpecialisationLesson(c, day, lesson, [&](const SpecialisationCell& x) { return x.teacher == t.surname; });
        // "Сп" carries the room of the last matching specialisation cell, or stands alone when
        // there is none or its room is "-".
        texts.push_back(s.cell && s.cell->room != "-" ? "Сп-" + PrintedRoom(c, s.cell->room) : "Сп");
    }
    // The practice mark is added only when asked for; the department day asks, the college day
    // does not.
    if (practice && code == '1') texts.push_back("пр");
    return texts;
}

std::string Joined(const std::vector<std::string>& texts, const char* separator) {
    std::string out;
    // The separator goes only between items, so one item prints alone.
    for (const std::string& t : texts) out += (out.empty() ? "" : separator) + t;
    return out;
}

// ---------------------------------------------------------------- the college's day (allrasp)

void FillCollegeDay(WordProcessor& word, const College& c, const Session& s) {
    const int day = ShownDay(s);
    word.SetText(1, 1, 1, kDayNames[day]);
    // lessonNumbers adds a row of lesson numbers before every department but the first.
    const bool numbers = s.Get<ReportSettings>().lessonNumbers;
    // Table 1 takes data rows from row 3; row 1 holds the day name.
    RowWriter rows(word, 1, 3);
    // ListedDepartments leaves out the last department.
    for (int d = 1; d <= ListedDepartments(c); ++d) {
        if (d > 1 && numbers) {
            const int row = rows.Next();
            // Lesson l is in column l + 1, after the name column.
            for (int l = 1; l <= kLessons; ++l) word.SetText(1, row, l + 1, std::to_string(l));
        }
        for (const Teacher& t : c.departments[d].teachers) {
            const int row = rows.Next();
            word.SetText(1, row, 1, t.displayName);
            for (int l = 1; l <= kLessons; ++l) {
                const std::string text = Joined(TeacherLessonTexts(c, t, day, l, false), ", ");
                if (!text.empty()) word.SetText(1, row, l + 1, text);
            }
        }
    }
}

// ---------------------------------------------------------------- one department's day (kafrasp)

void FillDepartmentDay(WordProcessor& word, const College& c, const Session& s) {
    const int day = ShownDay(s);
    // An out-of-range department throws before anything is written.
    if (s.sel.department < 1 || s.sel.department > c.departments.size()) throw FileError("Кафедра не выбрана");
    const Department& dep = c.departments[s.sel.department];
    word.SetText(1, 1, 1, dep.title);
    word.SetText(1, 1, 2, kDayNames[day]);
    // Lessons 1..7 in table 2, 8..14 in table 3.
    for (int table = 2; table <= 3; ++table) {
        // Each table has its own RowWriter and CellLines, so a teacher's row has the same number
        // in both tables.
        RowWriter rows(word, table, 2);
        CellLines cells(word, table);
        for (const Teacher& t : dep.teachers) {
            const int row = rows.Next();
            word.SetText(table, row, 1, t.displayName);
            for (int k = 1; k <= 7; ++k)
                for (const std::string& text : TeacherLessonTexts(c, t, day, (table - 2) * 7 + k, true))
                    cells.Put(row, k + 1, text);
        }
    }
}

// ---------------------------------------------------------------- the teachers' week sheets (osnlist1, osnlist2)

void FillTeacherSheets(WordProcessor& word, const College& c, int firstDay) {
    // firstDay is 1 or 4, the first of the three days the sheet covers.
    word.SetText(1, 1, 1, firstDay == 1 ? "Расписание преподавателей: понедельник, вторник, среда"
                                        : "Расписание преподавателей: четверг, пятница, суббота");
    // Teachers go into table 2 from row 3.
    RowWriter rows(word, 2, 3);
    for (int d = 1; d <= ListedDepartments(c); ++d)
        for (const Teacher& t : c.departments[d].teachers) {
            const int row = rows.Next();
            word.SetText(2, row, 1, t.displayName);
            for (int k = 0; k < 3; ++k) {
                const int day = firstDay + k;
                for (int l = 1; l <= kLessons; ++l) {
                    std::vector<std::string> marks;
                    for (int g = 1; g <= c.groups.size(); ++g)
                        for (int p = 1; p <= 3; ++p) {
                            const LessonEntry& e = c.timetables[g].at(day, l).part(p);
                            // Unlike the day reports, these marks carry no room.
                            if (!e.empty() && e.teacher == t.surname) marks.push_back(GroupPartMark(c.groups[g].number, p));
                        }
                    const std::string& codes = t.occupancy[day];
                    const char code = l <= static_cast<int>(codes.size()) ? codes[l - 1] : '0';
                    // Specialisation and practice marks both come from the code string, without
                    // looking up the specialisation.
                    if (code == '5') marks.push_back("Сп");
                    if (code == '1') marks.push_back("пр");
                    // Each day is a block of kLessons columns after the name: lesson 1 of day
                    // firstDay + 1 is column 2 + kLessons.
                    if (!marks.empty()) word.SetText(2, row, 2 + k * kLessons + (l - 1), Joined(marks, " "));
                }
            }
        }
}

// ---------------------------------------------------------------- the weekly family (nedgrup, nedprep, nedaud)

// The row and the two columns of (day, lesson) in the weekly table.
struct WeekPlace {
    int row, text, second;
};
WeekPlace WeekCell(int day, int lesson) {
    const int half = day <= 3 ? 0 : 1;
    // Days 1–3 use columns 2 and 3 and days 4–6 use 6 and 7, while day d and d + 3 share rows:
    // Thursday lesson 2 is row 5, columns 6 and 7, and Wednesday lesson 1 is row 36, columns 2 and
    // 3.
    return {lesson + 3 + 16 * ((day - 1) % 3), half ? 6 : 2, half ? 7 : 3};
}

template <class Lesson>
void FillWeek(WordProcessor& word, const std::string& title, Lesson lesson) {
    // The title goes to table 1, row 1, column 2. Empty texts and rooms leave their cells as the
    // template has them.
    word.SetText(1, 1, 2, title);
    for (int d = 1; d <= kDays; ++d)
        for (int l = 1; l <= kLessons; ++l) {
            const PrintedLesson p = lesson(d, l);
            const WeekPlace at = WeekCell(d, l);
            if (!p.text.empty()) word.SetText(1, at.row, at.text, p.text);
            if (!p.room.empty()) word.SetText(1, at.row, at.second, p.room);
        }
}

void FillGroupWeek(WordProcessor& word, const College& c, const Session& s) {
    const int g = CurrentGroup(c, s);
    // CurrentGroup throws when no group is selected.
    FillWeek(word, c.groups[g].number + " группа", [&](int d, int l) { return GroupLessonPrint(c, g, d, l); });
}

void FillTeacherWeek(WordProcessor& word, const College& c, const Session& s) {
    const Teacher& t = CurrentTeacher(c, s);
    // The first column joins the part marks and a specialisation label; the second joins the rooms
    // of parts that have one.
    FillWeek(word, t.displayName, [&](int d, int l) {
        std::vector<std::string> groups, rooms;
        for (int g = 1; g <= c.groups.size(); ++g)
            for (int p = 1; p <= 3; ++p) {
                const LessonEntry& e = c.timetables[g].at(d, l).part(p);
                if (e.empty() || e.teacher != t.surname) continue;
                groups.push_back(GroupPartMark(c.groups[g].number, p));
                if (e.room != "-") rooms.push_back(PrintedRoom(c, e.room));
            }
        const SpecialisationLesson sp =
            MatchingSpecialisationLesson(c, d, l, [&](const SpecialisationCell& x) { return x.teacher == t.surname; });
        if (sp.cell) {
            // The specialisation label names only the course, with the text ending in "к. ".
            groups.push_back("Специализация - " + std::to_string(sp.specialisation->course) + " к. ");
            if (sp.cell->room != "-") rooms.push_back(PrintedRoom(c, sp.cell->room));
        }
        return PrintedLesson{Joined(groups, ", "), Joined(rooms, " ")};
    });
}

void FillRoomWeek(WordProcessor& word, const College& c, const Session& s) {
    const Room& r = CurrentRoom(c, s);
    // Parts are matched on the room number exactly as stored, and their teachers go to the second
    // column unless they are "-".
    FillWeek(word, "Аудитория " + r.number, [&](int d, int l) {
        std::vector<std::string> groups, teachers;
        for (int g = 1; g <= c.groups.size(); ++g)
            for (int p = 1; p <= 3; ++p) {
                const LessonEntry& e = c.timetables[g].at(d, l).part(p);
                if (e.empty() || e.room != r.number) continue;
                groups.push_back(GroupPartMark(c.groups[g].number, p));
                if (e.teacher != "-") teachers.push_back(e.teacher);
            }
        const SpecialisationLesson sp =
            MatchingSpecialisationLesson(c, d, l, [&](const SpecialisationCell& x) { return x.room == r.number; });
        if (sp.cell) {
            groups.push_back("Спец-я " + std::to_string(sp.specialisation->course) + " курс - " +
                             sp.specialisation->division);
            teachers.push_back(sp.cell->teacher);
        }
        return PrintedLesson{Joined(groups, ", "), Joined(teachers, ", ")};
    });
}

// ---------------------------------------------------------------- a teacher's lines (paral)

void FillTeacherLines(WordProcessor& word, const College& c, const Session& s) {
    const Teacher& t = CurrentTeacher(c, s);
    word.SetText(1, 1, 1, t.surname + " " + t.nameAndPatronymic);
    // Table 2 holds whole-group lines, table 3 lines where the teacher takes one subgroup, and
    // table 4 lines where they take both; each table fills from row 2 and is numbered from 1.
    RowWriter whole(word, 2, 2), one(word, 3, 2), both(word, 4, 2);
    int nWhole = 0, nOne = 0, nBoth = 0;
    for (int g = 1; g <= c.groups.size(); ++g)
        for (const ExtractLine& x : c.extracts[g].lines) {
            const std::string& number = c.groups[g].number;
            // A line whose group and subgroup fields both name the teacher appears in table 2 and
            // in table 3 or 4.
            if (x.teacherGroup == t.surname) {
                const int row = whole.Next();
                word.SetText(2, row, 1, std::to_string(++nWhole));
                word.SetText(2, row, 2, number);
                word.SetText(2, row, 3, x.discipline);
                word.SetText(2, row, 4, std::to_string(x.hoursGroup));
            }
            const bool first = x.teacherSub1 == t.surname, second = x.teacherSub2 == t.surname;
            if (first && second) {
                const int row = both.Next();
                word.SetText(4, row, 1, std::to_string(++nBoth));
                word.SetText(4, row, 2, number);
                word.SetText(4, row, 3, x.discipline);
                word.SetText(4, row, 4, std::to_string(x.hoursSub1) + " / " + std::to_string(x.hoursSub2));
            } else if (first || second) {
                const int row = one.Next();
                word.SetText(3, row, 1, std::to_string(++nOne));
                word.SetText(3, row, 2, number + (first ? " (1 подгр.)" : " (2 подгр.)"));
                word.SetText(3, row, 3, x.discipline);
                // Column 4 names the other subgroup's teacher, blank when that is "-".
                word.SetText(3, row, 4, Shown(first ? x.teacherSub2 : x.teacherSub1));
                word.SetText(3, row, 5, std::to_string(first ? x.hoursSub1 : x.hoursSub2));
            }
        }
}

// ---------------------------------------------------------------- department disciplines (tarifkaf)

void FillDepartmentDisciplines(WordProcessor& word, const College& c, const Session& s) {
    if (s.sel.department < 1 || s.sel.department > c.departments.size()) throw FileError("Кафедра не выбрана");
    const Department& dep = c.departments[s.sel.department];
    auto ofDepartment = [&](const std::string& surname) {
        for (const Teacher& t : dep.teachers)
            if (t.surname == surname) return true;
        return false;
    };
    std::vector<std::string> disciplines;
    // Collects each discipline from extract lines where any of the three teacher fields is a
    // department teacher, keeping at most 50 distinct ones, then sorts them by text.
    for (const Teacher& t : dep.teachers)
        for (int g = 1; g <= c.groups.size(); ++g)
            for (const ExtractLine& x : c.extracts[g].lines)
                for (const std::string* field : {&x.teacherGroup, &x.teacherSub1, &x.teacherSub2})
                    if (*field == t.surname && disciplines.size() < 50 &&
                        std::find(disciplines.begin(), disciplines.end(), x.discipline) == disciplines.end())
                        disciplines.push_back(x.discipline);
    SelectionSortByText(disciplines, [](const std::string& d) -> const std::string& { return d; });

    // One table per 16 groups, rounded up and capped at 3: 20 groups give 2 tables, 50 give 3.
    const int tables = std::min(3, (c.groups.size() + 15) / 16);
    // All three tables get the title and the group-number header in row 2, column k + 1. Only the
    // first `tables` get discipline rows.
    for (int table = 1; table <= 3; ++table) {
        word.SetText(table, 1, 1, dep.title);
        for (int k = 1; k <= 16; ++k) {
            const int g = (table - 1) * 16 + k;
            if (g <= c.groups.size()) word.SetText(table, 2, k + 1, c.groups[g].number);
        }
        if (table > tables) continue;
        for (size_t i = 0; i < disciplines.size(); ++i) {
            // Each discipline adds one row, and discipline i goes to row i + 3.
            word.AddRow(table);
            word.SetText(table, static_cast<int>(i) + 3, 1, disciplines[i]);
        }
    }
    const int mode = s.Get<ReportSettings>().disciplinesMode;
    // Groups beyond the 48th have no column in the template's tables.
    for (int g = 1; g <= std::min(c.groups.size(), 48); ++g) {
        const int table = (g - 1) / 16 + 1, column = (g - 1) % 16 + 2;
        for (size_t i = 0; i < disciplines.size(); ++i) {
            std::string text;
            bool written = false;
            // Every extract line with the discipline and a department teacher rewrites the text,
            // so the group's last such line decides it.
            for (const ExtractLine& x : c.extracts[g].lines) {
                if (x.discipline != disciplines[i]) continue;
                if (!ofDepartment(x.teacherGroup) && !ofDepartment(x.teacherSub1) && !ofDepartment(x.teacherSub2))
                    continue;
                written = true;
                // Mode 1 writes teacher names cut to four characters, and a subgroup pair replaces
                // the whole-group name when subgroup 1 has a teacher. Any other mode writes hours,
                // "h1/h2" when subgroup 1 hours are set.
                if (mode == 1) {
                    text = x.teacherGroup != "-" ? FirstChars(x.teacherGroup, 4) : "";
                    if (x.teacherSub1 != "-") text = FirstChars(x.teacherSub1, 4) + ",   " + FirstChars(x.teacherSub2, 4);
                } else {
                    text = x.hoursGroup != 0 ? std::to_string(x.hoursGroup) : "";
                    if (x.hoursSub1 != 0) text = std::to_string(x.hoursSub1) + "/" + std::to_string(x.hoursSub2);
                }
            }
            // A matching line that yields an empty text leaves the cell blank.
            if (written && !text.empty()) word.SetText(table, static_cast<int>(i) + 3, column, text);
        }
    }
}

// ---------------------------------------------------------------- the groups (spisgrup, otdel)

// A division's groups of one course, as its cells in the divisions file list them;
// `group` is null for a cell whose number is in no group record.
struct DivisionMember {
    const DivisionCell* cell;
    const Group* group;
};
std::vector<DivisionMember> CourseMembers(const College& c, const Division& d, int course) {
    std::vector<DivisionMember> members;
    for (const DivisionCell& cell : d.courses[course]) {
        // GroupPosition 0 means no group record, and the member then carries a null group.
        const int g = GroupPosition(c, cell.group);
        members.push_back({&cell, g ? &c.groups[g] : nullptr});
    }
    return members;
}

void FillGroupList(WordProcessor& word, const College& c, const Session&) {
    // Division d fills table d, and divisions beyond kMaxDivisions are left out.
    const int divisions = std::min(c.divisions.size(), kMaxDivisions);
    // Division and course indexes are 1-based, so element 0 of each is unused.
    std::vector<std::array<int, kCourses + 1>> groupCounts(divisions + 1), studentCounts(divisions + 1);
    for (int d = 1; d <= divisions; ++d) {
        const Division& division = c.divisions[d];
        word.SetText(d, 1, 1, division.name);
        RowWriter rows(word, d, 3);
        for (int course = 1; course <= kCourses; ++course)
            for (const auto& [cell, g] : CourseMembers(c, division, course)) {
                const int row = rows.Next();
                // A group's financing decides the contract mark; without a record, the cell's own
                // mark does.
                const bool contract = g ? g->financing == 2 : cell->financingMark == "дог";
                word.SetText(d, row, 1, cell->group);
                word.SetText(d, row, 2, contract ? "дог." : "");
                word.SetText(d, row, 3, std::to_string(course));
                word.SetText(d, row, 4, g ? std::to_string(g->base) : "");
                word.SetText(d, row, 5, g ? g->specialty : "");
                word.SetText(d, row, 6, g ? g->code : "");
                word.SetText(d, row, 7, g ? g->classTutor : "");
                word.SetText(d, row, 8, std::to_string(cell->students));
                ++groupCounts[d][course];
                studentCounts[d][course] += cell->students;
            }
    }
    // The two summary tables follow kMaxDivisions division tables at fixed numbers, however many
    // divisions are filled: first group counts, then student counts.
    const int summary = kMaxDivisions + 1;
    for (int k = 0; k < 2; ++k) {
        const auto& counts = k == 0 ? groupCounts : studentCounts;
        RowWriter rows(word, summary + k, 2);
        std::array<int, kCourses + 1> total{};
        // One row per name: course counts in columns 2..kCourses + 1, their sum in kCourses + 2.
        auto put = [&](const std::string& name, const std::array<int, kCourses + 1>& n) {
            const int row = rows.Next();
            word.SetText(summary + k, row, 1, name);
            int all = 0;
            for (int course = 1; course <= kCourses; ++course) {
                word.SetText(summary + k, row, course + 1, std::to_string(n[course]));
                all += n[course];
            }
            word.SetText(summary + k, row, kCourses + 2, std::to_string(all));
        };
        for (int d = 1; d <= divisions; ++d) {
            put(c.divisions[d].name, counts[d]);
            for (int course = 1; course <= kCourses; ++course) total[course] += counts[d][course];
        }
        // The "Всего" row sums every division per course.
        put("Всего", total);
    }
}

void FillDivisions(WordProcessor& word, const College& c, const Session&) {
    RowWriter rows(word, 1, 2);
    CellLines cells(word, 1);
    for (const Division& d : c.divisions) {
        bool named = false;
        for (int course = 1; course <= kCourses; ++course) {
            const std::vector<DivisionMember> members = CourseMembers(c, d, course);
            if (members.empty()) continue;
            // Each course that has groups gets one row, and the division's name goes only on its
            // first row.
            const int row = rows.Next();
            if (!named) word.SetText(1, row, 1, d.name);
            named = true;
            word.SetText(1, row, 2, std::to_string(course) + " к.");
            for (const auto& [cell, g] : members) {
                const bool contract = g ? g->financing == 2 : cell->financingMark == "дог";
                // Each group is a further line in column 3, e.g. "101 (9 кл.)  - дог." for a
                // contract group on base 9. Without a record only the number shows.
                cells.Put(row, 3, cell->group + (g ? " (" + std::to_string(g->base) + " кл.)" : "") + (contract ? "  - дог." : ""));
            }
        }
        // A division with no groups still gets a row with its name.
        if (!named) word.SetText(1, rows.Next(), 1, d.name);
    }
}

// ---------------------------------------------------------------- other room use (audkom)

void FillRoomOtherUse(WordProcessor& word, const College& c, const Session&) {
    // Day d fills table d from row 3, one row per room and lesson where either note is not "-".
    for (int d = 1; d <= kDays; ++d) {
        word.SetText(d, 1, 1, kDayNames[d]);
        RowWriter rows(word, d, 3);
        for (const Room& r : c.rooms)
            for (int l = 1; l <= kLessons; ++l) {
                const std::string& first = r.notes.note1[d][l];
                const std::string& second = r.notes.note2[d][l];
                if (first == "-" && second == "-") continue;
                const int row = rows.Next();
                word.SetText(d, row, 1, r.number);
                word.SetText(d, row, 2, std::to_string(l));
                word.SetText(d, row, 3, Shown(first));
                word.SetText(d, row, 4, Shown(second));
            }
    }
}

// ---------------------------------------------------------------- the group extract (vypgrup)

// The teacher text of an extract line; with "Неизвестный" hidden it is left out,
// a pair keeping its " / " on the side of the known name.
std::string ExtractTeacherText(const ExtractLine& x, bool showUnknown) {
    // Hides the unknown-teacher marker unless showUnknown is set.
    auto shown = [&](const std::string& t) { return !showUnknown && t == kUnknownTeacher ? std::string() : t; };
    // The whole-group teacher takes precedence over the subgroups.
    if (x.teacherGroup != "-") return shown(x.teacherGroup);
    // Equal subgroup teachers print once, and both "-" gives "".
    if (x.teacherSub1 == x.teacherSub2) return shown(Shown(x.teacherSub1));
    const std::string first = shown(Shown(x.teacherSub1)), second = shown(Shown(x.teacherSub2));
    if (first.empty() && second.empty()) return "";
    // With subgroup 1 "A" and subgroup 2 hidden as unknown, the result is "A / ".
    return first + " / " + second;
}

void FillGroupExtract(WordProcessor& word, const College& c, const Session& s) {
    const int g = CurrentGroup(c, s);
    const Group& group = c.groups[g];
    const GroupExtract& extract = c.extracts[g];
    // Only option value 1 shows unknown teachers.
    const bool showUnknown = s.options.showUnknownTeacher == 1;
    word.SetText(1, 1, 2, c.config.catalogCaption);
    word.SetText(1, 2, 2, group.division + "  " + std::to_string(group.course) + " курс");
    word.SetText(1, 2, 4, group.number + " группа");
    if (group.financing == 2) word.SetText(1, 2, 5, "дог.");
    const int n = extract.lines.size();
    int total = 0;
    for (int i = 1; i <= n; ++i) {
        const ExtractLine& x = extract.lines[i];
        // One row is added per line, and line i goes to row i + 5.
        word.AddRow(1);
        const int row = i + 5;
        word.SetText(1, row, 1, std::to_string(i));
        word.SetText(1, row, 2, x.discipline);
        // Whole-group hours when set, else "h1 / h2".
        word.SetText(1, row, 3, x.hoursGroup != 0 ? std::to_string(x.hoursGroup)
                                                  : std::to_string(x.hoursSub1) + " / " + std::to_string(x.hoursSub2));
        word.SetText(1, row, 4, ExtractTeacherText(x, showUnknown));
        std::string days;
        for (int d = 1; d <= kDays; ++d) {
            bool held = false;
            // A day is listed when the discipline appears in any part of any lesson, in short
            // names joined by ", ".
            for (int l = 1; l <= kLessons && !held; ++l)
                for (int p = 1; p <= 3; ++p) held = held || c.timetables[g].at(d, l).part(p).discipline == x.discipline;
            if (held) days += (days.empty() ? "" : ", ") + std::string(kShortDayNames[d]);
        }
        word.SetText(1, row, 5, days);
        // The total adds the whole-group hours, or subgroup 1's hours when there are none.
        total += x.hoursGroup != 0 ? x.hoursGroup : x.hoursSub1;
    }
    // After the lines come an added row, "Всего" in row n + 7, another row, and then one row per
    // day at n + 8 + d with its load to one decimal.
    word.AddRow(1);
    word.SetText(1, n + 7, 2, "Всего");
    word.SetText(1, n + 7, 3, std::to_string(total));
    word.AddRow(1);
    const std::array<double, 7> loads = ExtractDayLoads(c, g, false);
    for (int d = 1; d <= kDays; ++d) {
        word.AddRow(1);
        word.SetText(1, n + 8 + d, 2, kDayNames[d]);
        word.SetText(1, n + 8 + d, 3, FormatNumber(loads[d], "##.#"));
    }
}

// ---------------------------------------------------------------- a teacher's tarification (tarifprep)

// "10 %", "15 %" or "20 %" of the last written-work rule that matches; "" when none.
std::string WrittenWorkMark(const College& c, const std::string& discipline) {
    // Every matching rule overwrites the mark, so the last one wins.
    std::string mark;
    for (const WrittenWorkRule& rule : c.writtenWorkRules)
        if (RuleMatches(rule, discipline)) mark = std::to_string(rule.percent) + " %";
    return mark;
}

// Table 2 (budget) or 3 (contract): the lines, the specialisation rows, then the summary rows.
void FillTarificationTable(WordProcessor& word, const College& c, int table, const Table<TeacherLoadLine, kMaxLoadLines>& lines,
                           const Table<SpecialisationLoadRow, 12>* specialisation, int total, double practice,
                           const int* written) {
    // Row 2 is the header. Every item adds a row and writes the next one, from row 3 on.
    int row = 2;
    for (const TeacherLoadLine& line : lines) {
        word.AddRow(table);
        ++row;
        word.SetText(table, row, 1, " " + line.group);
        word.SetText(table, row, 2, line.discipline);
        word.SetText(table, row, 3, WrittenWorkMark(c, line.discipline));
        word.SetText(table, row, 4, line.hoursText);
    }
    // Only the budget table is given specialisation rows.
    if (specialisation)
        for (const SpecialisationLoadRow& s : *specialisation) {
            word.AddRow(table);
            ++row;
            word.SetText(table, row, 2, s.label);
            word.SetText(table, row, 4, std::to_string(s.hours));
        }
    auto add = [&](int n) {
        for (int k = 0; k < n; ++k) word.AddRow(table);
    };
    // The summary block sits below the last item row: theory at +2, practice at +3, the three
    // written-work rows at +5..+7 and the overall total at +9; nine rows are added in all.
    add(2);
    word.SetText(table, row + 2, 2, "Теория");
    word.SetText(table, row + 2, 4, FormatNumber(total, "##0"));
    add(1);
    word.SetText(table, row + 3, 2, "Практика");
    // Practice, each written-work count and the total print only when non-zero.
    if (practice != 0) word.SetText(table, row + 3, 4, FormatNumber(practice, "##0.##"));
    add(2);
    static const char* const kWritten[3] = {"Проверка письменных работ 10 %", "Проверка письменных работ 15 %",
                                            "Проверка письменных работ 20 %"};
    for (int k = 0; k < 3; ++k) {
        word.SetText(table, row + 5 + k, 2, kWritten[k]);
        if (written[k] != 0) word.SetText(table, row + 5 + k, 4, std::to_string(written[k]));
    }
    add(2);
    word.SetText(table, row + 9, 2, "ВСЕГО (теория + практика)");
    if (total + practice != 0) word.SetText(table, row + 9, 4, FormatNumber(total + practice, "##0.##"));
}

void FillTarification(WordProcessor& word, const College& c, const Session& s) {
    const Teacher& t = CurrentTeacher(c, s);
    const TeacherWorkload w = BuildWorkload(c, t.surname);
    word.SetText(1, 1, 1, t.surname + " " + t.nameAndPatronymic);
    // Budget takes written-work counts 0..2 and contract takes 3..5, three each.
    FillTarificationTable(word, c, 2, w.budgetLines, &w.specialisationRows, w.budgetTotal, t.practiceHoursBudget,
                          &w.writtenWork[0]);
    FillTarificationTable(word, c, 3, w.contractLines, nullptr, w.contractTotal, t.practiceHoursContract,
                          &w.writtenWork[3]);
}

// ---------------------------------------------------------------- the tarification orders

std::string OrderNumber(double value) { return value == 0 ? "" : FormatNumber(value, "##.##"); }

// The staff or part-time order: one row per person at its number + 2; the lists'
// values first, then a department teacher's workload with the list-5 additions.
void FillOrder(WordProcessor& word, const College& c, const std::vector<OrderPerson>& people) {
    // First pass: every person gets an added row at index + 3, with the hours and concert values
    // from the lists.
    for (size_t i = 0; i < people.size(); ++i) {
        const OrderPerson& p = people[i];
        word.AddRow(1);
        const int row = static_cast<int>(i) + 3;
        word.SetText(1, row, 1, p.surname + " " + p.initials);
        word.SetText(1, row, 2, OrderNumber(p.hours));
        word.SetText(1, row, 4, OrderNumber(p.concert));
    }
    // Second pass: for department teachers, computed figures replace the hours and concert, shares
    // stack in column 3, and patterns go as a further line under the name.
    for (size_t i = 0; i < people.size(); ++i) {
        const OrderFigures f = FiguresOf(c, people[i]);
        if (!f.teacher) continue;
        const int row = static_cast<int>(i) + 3;
        word.SetText(1, row, 2, OrderNumber(f.budgetHours));
        word.SetText(1, row, 4, OrderNumber(f.concert));
        CellLines cells(word, 1);
        for (const std::string& share : f.budgetShares) cells.Put(row, 3, share);
        if (!f.budgetPatterns.empty()) word.AddLine(1, row, 1, f.budgetPatterns);
    }
}

// The combined order: the staff order's persons with their budget and contract
// figures; an empty row after the list-1 block and one before the list-4 block.
void FillCombinedOrder(WordProcessor& word, const College& c, const Session&) {
    const std::vector<OrderPerson> people = StaffOrder(c);
    int row = 2;
    // Every call adds a row and returns it, so persons start at row 3.
    auto next = [&] {
        word.AddRow(1);
        return ++row;
    };
    bool afterFirst = false, beforeLast = false;
    for (const OrderPerson& p : people) {
        // A blank row goes before the first person of a block above 1, and another before the
        // first person of block 3.
        if (p.block > 1 && !afterFirst) next(), afterFirst = true;
        if (p.block == 3 && !beforeLast) next(), beforeLast = true;
        const int at = next();
        const OrderFigures f = FiguresOf(c, p);
        // A fresh CellLines per row stacks the name and the patterns in column 1. Empty values are
        // skipped.
        CellLines cells(word, 1);
        cells.Put(at, 1, p.surname + " " + p.initials);
        cells.Put(at, 1, f.budgetPatterns);
        cells.Put(at, 2, OrderNumber(f.budgetHours));
        for (const std::string& share : f.budgetShares) cells.Put(at, 3, share);
        cells.Put(at, 4, OrderNumber(f.concert));
        cells.Put(at, 5, OrderNumber(f.contractHours));
        for (const std::string& share : f.contractShares) cells.Put(at, 6, share);
        cells.Put(at, 7, f.contractPatterns);
    }
    // When those blocks are absent, the blank rows are added at the end, so the table always gains
    // both.
    if (!afterFirst) next();
    if (!beforeLast) next();
}

// Makes every output lambda return std::string, the same type as the "all-" one.
std::string Fixed(const char* name) { return name; }

// The name is both the lookup key and the template's base name. The second entry gives the output
// file name, e.g. "all-3.docx" for day 3, and the third fills the template.
const std::vector<ReportEntry> kReports = {
    {"vypgrup", [](const College&, const Session&) { return Fixed("vyp.docx"); }, FillGroupExtract},
    {"tarifprep", [](const College&, const Session&) { return Fixed("tarprep.docx"); }, FillTarification},
    {"paral", [](const College&, const Session&) { return Fixed("para-1.docx"); }, FillTeacherLines},
    {"tarifkaf", [](const College&, const Session&) { return Fixed("tarif.docx"); }, FillDepartmentDisciplines},
    {"allrasp",
     [](const College&, const Session& s) { return "all-" + std::to_string(ShownDay(s)) + ".docx"; },
     FillCollegeDay},
    {"kafrasp", [](const College&, const Session&) { return Fixed("kaf.docx"); }, FillDepartmentDay},
    {"osnlist1", [](const College&, const Session&) { return Fixed("rasplev.docx"); },
     [](WordProcessor& w, const College& c, const Session&) { FillTeacherSheets(w, c, 1); }},
    {"osnlist2", [](const College&, const Session&) { return Fixed("raspprav.docx"); },
     [](WordProcessor& w, const College& c, const Session&) { FillTeacherSheets(w, c, 4); }},
    {"spisgrup", [](const College&, const Session&) { return Fixed("spis.docx"); }, FillGroupList},
    {"otdel", [](const College&, const Session&) { return Fixed("kolledz.docx"); }, FillDivisions},
    {"audkom", [](const College&, const Session&) { return Fixed("arenda.docx"); }, FillRoomOtherUse},
    {"nedprep", [](const College&, const Session&) { return Fixed("prep.docx"); }, FillTeacherWeek},
    {"nedgrup", [](const College&, const Session&) { return Fixed("grup.docx"); }, FillGroupWeek},
    {"nedaud", [](const College&, const Session&) { return Fixed("aud.docx"); }, FillRoomWeek},
    {"priktar", [](const College&, const Session&) { return Fixed("budzstat.docx"); },
     [](WordProcessor& w, const College& c, const Session&) { FillOrder(w, c, StaffOrder(c)); }},
    {"priktar2", [](const College&, const Session&) { return Fixed("budzsovm.docx"); },
     [](WordProcessor& w, const College& c, const Session&) { FillOrder(w, c, PartTimeOrder(c)); }},
    {"budzdog", [](const College&, const Session&) { return Fixed("oplata.docx"); }, FillCombinedOrder},
};

// Seconds LibreOffice may take for one conversion; set by SetConversionTimeLimit.
int gConversionSeconds = 60;

// A folder of its own under the system's temporary folder, removed with what it holds.
struct ConversionFolder {
    std::string path;
    ConversionFolder() {
        // TMPDIR is used when set and non-empty, otherwise /tmp.
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/urokoset-convert-XXXXXX";
        // mkdtemp replaces the X's with a unique suffix and creates the folder; a failure throws
        // with its errno.
        if (::mkdtemp(pattern.data()) == nullptr) throw ErrnoError(errno, pattern);
        path = pattern;
    }
    // Removal errors are ignored, so cleanup never throws.
    ~ConversionFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Converts a ".doc" with LibreOffice into a ".docx" in `folder`, giving it the time
// limit; LibreOffice and what it started are stopped when the time runs out.
void ConvertWithLibreOffice(const std::string& doc, const std::string& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // soffice's standard output and error are discarded.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // a group of its own, stopped as one
    // Process group 0 makes the child lead a group whose id is its pid, so kill(-pid) reaches it
    // and anything it started in that group.
    posix_spawnattr_setpgroup(&attributes, 0);
    const char* argv[] = {"soffice", "--headless", "--convert-to", "docx", "--outdir", folder.c_str(), doc.c_str(), nullptr};
    pid_t pid;
    // soffice is looked up on PATH. A failure to start throws the message that LibreOffice was not
    // found.
    const int spawned = posix_spawnp(&pid, "soffice", &actions, &attributes, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) throw FileError("Шаблон есть только в формате .doc, а LibreOffice для его преобразования не найден", doc);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(gConversionSeconds);
    int status = 0;
    for (;;) {
        // Polls every 50 ms without blocking; 0 means still running, and EINTR is simply retried.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) throw ErrnoError(errno, doc);
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(-pid, SIGKILL);
            // Waits for the killed child so it leaves no zombie, then reports the timeout.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            throw FileError("LibreOffice не преобразовал шаблон за " + std::to_string(gConversionSeconds) +
                                " с и остановлен; шаблон не сохранён",
                            doc);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // An abnormal end or a non-zero exit status counts as a failed conversion.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw FileError("LibreOffice не смог преобразовать шаблон", doc);
}

}  // namespace

// ---------------------------------------------------------------- the weekly group cells

PrintedLesson GroupLessonPrint(const College& c, int group, int day, int lesson) {
    const LessonCell& cell = c.timetables[group].at(day, lesson);
    const bool one = !cell.sub1.empty(), two = !cell.sub2.empty();
    // A whole-group lesson wins and prints form 1 cut to kGroupCellChars.
    if (!cell.group.empty())
        return {FirstChars(PrintForm(c, cell.group.discipline, 1), kGroupCellChars), Shown(cell.group.room)};
    if (one && two) {
        const std::string r1 = Shown(cell.sub1.room), r2 = Shown(cell.sub2.room);
        // Two subgroups join their short forms with " / ". Rooms get two blanks between them when
        // together they have under six characters: "12" and "3" give "12  3", while "101" and
        // "205" give "101 205".
        return {PrintForm(c, cell.sub1.discipline, 2) + " / " + PrintForm(c, cell.sub2.discipline, 2),
                r1 + (CharCount(r1) + CharCount(r2) < 6 ? "  " : " ") + r2};
    }
    if (one) return {FirstChars(PrintForm(c, cell.sub1.discipline, 2), kGroupCellChars) + " / ", Shown(cell.sub1.room)};
    // With only subgroup 2, eight blanks pad the empty first half before the slash.
    if (two)
        return {"        / " + FirstChars(PrintForm(c, cell.sub2.discipline, 2), kGroupCellChars), Shown(cell.sub2.room)};
    return {};
}

const std::vector<ReportEntry>& Reports() { return kReports; }

// Linear search by name; nullptr when no report has it.
const ReportEntry* FindReport(const std::string& name) {
    for (const ReportEntry& r : kReports)
        if (name == r.name) return &r;
    return nullptr;
}

void SetConversionTimeLimit(int seconds) { gConversionSeconds = seconds; }

std::string ProduceReport(WordProcessor& word, const College& college, const Session& session,
                          const ReportEntry& report) {
    // The folder and name are joined directly, so the folder must end with a separator.
    const std::string folder = college.config.templateFolder;
    const std::string docx = folder + report.name + ".docx", doc = folder + report.name + ".doc";
    // The .docx wins whenever it exists; the .doc is used only without one, and with neither the
    // error names the .docx.
    if (FileExists(docx) || !FileExists(doc)) {
        if (!FileExists(docx)) throw FileError("Нет шаблона отчёта", docx);
        word.Open(docx);
        report.fill(word, college, session);
    } else {
        // Converted aside and filled there first: only a template the report can fill
        // takes its place in the folder.
        const ConversionFolder aside;
        // LibreOffice names its output after the input's base name, hence the path checked next.
        ConvertWithLibreOffice(doc, aside.path);
        const std::string converted = aside.path + "/" + report.name + ".docx";
        if (!FileExists(converted)) throw FileError("LibreOffice не смог преобразовать шаблон", doc);
        try {
            word.Open(converted);
            report.fill(word, college, session);
        } catch (const FileError& e) {
            throw FileError(std::string("Шаблон, преобразованный LibreOffice, не годится: ") + e.what() +
                                "; он не сохранён",
                            doc);
        }
        // Only after the fill succeeded do the converted bytes become the template's .docx, so
        // later runs skip the conversion.
        WriteFileAtomically(docx, ReadFileBytes(converted));
    }
    // The output folder is joined directly with the report's file name, and the saved path is
    // returned.
    const std::string output = college.config.outputFolder + report.output(college, session);
    word.SaveAs(output);
    return output;
}
