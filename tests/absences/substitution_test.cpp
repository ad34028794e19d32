// The substitution screen's cells and the presence marks behind it.
#include <gtest/gtest.h>

#include "absences/absent_groups.h"
#include "absences/substitution.h"
#include "timetable/model_fixture.h"

namespace {

// Two departments: the first with Петров, Сидоров, Орлов; the second with Зайцев.
struct Absences : SmallCollege {
    // The absence folder lies under the fixture's directory and is created before SaveAbsences
    // writes each department's file into it.
    Absences() {
        model->config.absenceFolder = dir.path() + "/ots/";
        MakeFolders(model->config.absenceFolder);
        AddGroups({"101", "102", "103"});
        AddTeachers({"Петров", "Сидоров", "Орлов"});
        // The second call fills the second department, so Зайцев is teacher 1 of department 2.
        AddTeachers({"Зайцев"});
        for (Department& d : model->departments)
            for (Teacher& t : d.teachers) t.displayName = t.surname + " А.А.";
        // Writes one file per department, so the kaf files exist before any presence changes.
        for (int d = 1; d <= model->departments.size(); ++d) SaveAbsences(m(), d);
    }
    void Absent(const std::string& surname) {
        const TeacherPosition p = FindTeacher(m(), surname);
        // Asserts true, so each call must really change the teacher's presence.
        ASSERT_TRUE(SetPresence(m(), p.department, p.teacher, false));
    }
    SubstitutionState& st() { return session.Get<SubstitutionState>(); }
    // Rebuilds the whole grid on each call, so it reflects the state at that moment.
    Cell At(int row, int column) { return SubstitutionGrid(m(), session).cell(row, column); }
};

TEST(Substitution, PresenceIsWrittenAndTheAbsencesRebuilt) {
    Absences a;
    a.Put(2, 3, 4, 3, "Хор", "Зайцев");
    a.Absent("Зайцев");
    // The department 2 file holds the surname and presence 2 of the absent Зайцев.
    EXPECT_EQ(ReadLines(a.m().config.absenceFolder + "kaf2.ots"), (std::vector<std::string>{"Зайцев", "2"}));
    EXPECT_EQ(AbsentTotal(a.m()), 1);
    ASSERT_EQ(a.m().absentTeacherGroups.size(), 1);
    // Group 2 is listed because the absent Зайцев has a lesson in it.
    EXPECT_EQ(a.m().absentTeacherGroups[1], 2);
    // Marking an absent teacher absent again writes nothing.
    EXPECT_FALSE(SetPresence(a.m(), 2, 1, false));
    a.Absent("Сидоров");
    {
        // Writes to any path containing "kaf2" fail with 28 and all other writes succeed, so
        // MarkEverybodyPresent throws FileError.
        WriteFaults faults([](const std::string& path) { return path.find("kaf2") != std::string::npos ? 28 : 0; });
        EXPECT_THROW(MarkEverybodyPresent(a.m()), FileError);
    }
    // After the failed call Сидоров stays absent both in memory and in kaf1.ots, whose line at
    // index 3 still reads "2".
    EXPECT_EQ(a.m().departments[1].teachers[2].presence, 2);
    EXPECT_EQ(ReadLines(a.m().config.absenceFolder + "kaf1.ots")[3], "2");
    // With no faults set, everyone becomes present and the group list is emptied.
    MarkEverybodyPresent(a.m());
    EXPECT_EQ(AbsentTotal(a.m()), 0);
    EXPECT_TRUE(a.m().absentTeacherGroups.empty());
}

// A group whose only absent teacher gives a subgroup-2 lesson is listed, with the
// teacher's first three letters in red at 33 pixels; the present teacher stays black.
TEST(Substitution, GroupsOfAbsentTeachers) {
    Absences a;
    a.Put(1, 1, 2, 1, "Хор", "Петров");
    a.Put(3, 1, 5, 2, "Фортепиано", "Петров");
    a.Put(3, 1, 5, 3, "Фортепиано", "Зайцев");
    a.Absent("Зайцев");
    a.st().mode = kAbsentGroups;
    a.session.sel.day = 1;
    // The header plus one row: only group 103 has an absent teacher, and group 101's teacher
    // Петров is present.
    EXPECT_EQ(SubstitutionGrid(a.m(), a.session).rows, 2);
    EXPECT_EQ(a.At(1, 0).text, "103");
    const Cell c = a.At(1, 5);
    EXPECT_EQ(c.font, "Times");
    EXPECT_EQ(c.text, "Пет");
    EXPECT_EQ(c.colour, kBlack);
    EXPECT_EQ(c.text2, "Зай");
    // The second name starts 33 pixels in, after the first.
    EXPECT_EQ(c.left2, 33);
    EXPECT_EQ(c.colour2, kRed);
    EXPECT_EQ(a.At(0, 0).background, kFuchsia);
    // A double click opens the group's week.
    EXPECT_EQ(SubstitutionRowDoubleClick(a.m(), a.session, 1), ScreenId::kWeekGroup);
    // The double click also makes the row's group, 103 at position 3, the current group.
    EXPECT_EQ(a.session.sel.group, 3);
}

// The rule of a teacher's lesson cell: marks, the three passes, the duty group, the specialisation.
TEST(Substitution, LessonCellsOfAnAbsentTeacher) {
    Absences a;
    Teacher& petrov = a.m().departments[1].teachers[1];
    // The cases for lessons 1 and 2 below expect "Педпр." and "Метод." from this day's string.
    petrov.occupancy[2] = "12000000000000";
    a.Put(1, 2, 3, 1, "Хор", "Петров");
    a.Put(2, 2, 4, 2, "Фортепиано", "Петров");
    a.Put(3, 2, 5, 3, "Фортепиано", "Петров");
    a.Put(1, 2, 6, 1, "Хор", "Петров");
    // Two entries at lesson 6; the cell text comes from the group 2 entry, as the lesson 6 case
    // expects "/ 102".
    a.Put(2, 2, 6, 3, "Хор", "Петров");  // a later pass wins
    a.m().dutyGroup = 1;
    Specialisation sp;
    sp.day = 2;
    sp.course = 3;
    // Day 2, course 3, lesson 7, so the lesson 7 case expects "Сп-3".
    sp.cell(1, 1) = {"Петров", "-", 7};
    a.m().specialisations.push_back(sp);
    a.Absent("Петров");
    a.session.sel.day = 2;
    struct Case {
        int lesson;
        const char* text;
        Colour background, colour;
    } cases[] = {
        {1, "Педпр.", kBlue, kYellow}, {2, "Метод.", kLime, kBlack}, {3, "101", kAqua, kBlack},
        {4, "102 /", kCream, kBlack},  {5, "/ 103", kCream, kBlack},  {6, "/ 102", kAqua, kBlack},
        {7, "Сп-3", kCream, kBlack},   {8, "", kCream, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lesson);
        const Cell cell = a.At(1, c.lesson);
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.background, c.background);
        EXPECT_EQ(cell.colour, c.colour);
    }
    // The header cell turns red while a teacher is absent.
    EXPECT_EQ(a.At(0, 0).background, kRed);
    EXPECT_EQ(SubstitutionTitle(a.m(), a.session), "Вторник - 1 чел.");
}

// Mode 2: the chosen teacher's row yellow on red, an absent colleague white on red,
// the department's first 24 teachers only.
TEST(Substitution, ByDepartment) {
    Absences a;
    // Twenty-seven copies of Орлов make 30 teachers in department 1, while the grid keeps a header
    // plus the first 24.
    for (int i = 4; i <= 30; ++i) {
        Teacher t = a.m().departments[1].teachers[3];
        t.surname = "Учитель" + std::to_string(i);
        t.displayName = t.surname;
        a.m().departments[1].teachers.push_back(t);
    }
    // Saved again so the department file lists the new teachers before Absent writes to it.
    SaveAbsences(a.m(), 1);
    a.Put(1, 1, 2, 1, "Хор", "Петров");
    a.Absent("Петров");
    a.Absent("Орлов");
    // Row 1 picks Петров as the chosen teacher when mode 2 opens.
    a.st().selectedRow = 1;
    SubstitutionCaptionClick(a.m(), a.session, 2);
    EXPECT_EQ(a.st().mode, kByDepartment);
    const Grid g = SubstitutionGrid(a.m(), a.session);
    EXPECT_EQ(g.rows, 25);
    EXPECT_EQ(g.cell(24, 0).text, "Учитель24");
    for (int column : {0, 2, 3}) {
        EXPECT_EQ(g.cell(1, column).background, kRed);
        EXPECT_EQ(g.cell(1, column).colour, kYellow);
        // Row 3 is Орлов, absent but not chosen; row 2 is the present Сидоров, left white.
        EXPECT_EQ(g.cell(3, column).background, kRed);
        EXPECT_EQ(g.cell(3, column).colour, kWhite);
        EXPECT_EQ(g.cell(2, column).background, kWhite);
    }
    EXPECT_EQ(g.cell(1, 2).text, "101");
    EXPECT_EQ(SubstitutionTitle(a.m(), a.session), "Понедельник - Петров А.А. (поиск заместителей по кафедре)");
    // A chosen row that no longer exists searches nothing.
    a.st().absentRow = 5;
    EXPECT_EQ(SubstitutionGrid(a.m(), a.session).cell(1, 0).text, "");
}

// Mode 3: a teacher of three extract lines once, the disciplines joined; the chosen
// group's lesson yellow, red where its teacher is absent.
TEST(Substitution, ByGroup) {
    Absences a;
    a.m().departments[1].teachers[2].nameAndPatronymic = "Иван Петрович";
    auto& lines = a.m().extracts[2].lines;
    // Сидоров is named in three of these lines, for the whole group, a subgroup and a subgroup,
    // and should still be listed once.
    lines.push_back({"Хор", 2, "Сидоров", 0, "-", 0, "-"});
    lines.push_back({"Фортепиано", 0, "-", 1, "Петров", 1, "Сидоров"});
    lines.push_back({"Сольфеджио", 1, "Неизвестный", 0, "-", 0, "-"});
    lines.push_back({"Ансамбль", 0, "-", 1, "Сидоров", 1, "Петров"});
    a.Put(2, 1, 1, 1, "Хор", "Сидоров");
    a.Put(2, 1, 2, 2, "Фортепиано", "Петров");
    a.Put(1, 1, 3, 1, "Хор", "Сидоров");
    a.Absent("Петров");
    a.st().mode = kAbsentGroups;
    // Group 2 alone is put in the list, so caption click 4 searches by group 102.
    a.m().absentTeacherGroups.clear();
    a.m().absentTeacherGroups.push_back(2);
    SubstitutionCaptionClick(a.m(), a.session, 4);
    ASSERT_EQ(a.st().mode, kByGroup);
    const GroupTeacherList& list = a.st().teachers;
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1].name, "Сидоров");
    EXPECT_EQ(list[2].name, "Петров");
    // No department has this surname, so its full text is the surname followed by a single space.
    EXPECT_EQ(list[3].full, "Неизвестный ");
    SubstitutionRowClick(a.m(), a.session, 1);
    // The disciplines are joined with " + " in the order of the extract lines.
    EXPECT_EQ(a.st().info, " Сидоров Иван Петрович : Хор + Фортепиано + Ансамбль");
    EXPECT_EQ(a.At(1, 1).background, kYellow);
    EXPECT_EQ(a.At(1, 3).background, kCream);  // another group's lesson
    // Row 2 is the absent Петров, so his lesson with the chosen group is red.
    EXPECT_EQ(a.At(2, 2).background, kRed);
    EXPECT_EQ(a.At(2, 0).background, kRed);
    EXPECT_EQ(SubstitutionTitle(a.m(), a.session), "Понедельник - 102 группа (поиск заместителей по группе)");
}

TEST(Substitution, DepartmentViewAbsenceParts) {
    Absences a;
    // The background the absence label uses while nobody is absent.
    a.m().config.colourC = 0x123456;
    EXPECT_EQ(AbsenceLabelCell(a.m()).text, "Отсутствующих нет");
    EXPECT_EQ(AbsenceLabelCell(a.m()).background, 0x123456u);
    EXPECT_EQ(DepartmentAbsenceCell(a.m(), 2).background, kSilver);
    EXPECT_EQ(DepartmentAbsenceCell(a.m(), 2).text, "");
    a.Absent("Зайцев");
    EXPECT_EQ(AbsenceLabelCell(a.m()).text, "Отсутствует - 1");
    EXPECT_EQ(AbsenceLabelCell(a.m()).background, kRed);
    EXPECT_EQ(AbsenceLabelCell(a.m()).colour, kYellow);
    EXPECT_EQ(DepartmentAbsenceCell(a.m(), 2).text, "1");
    EXPECT_EQ(DepartmentAbsenceCell(a.m(), 2).background, kRed);
    // A department number beyond the list gives silver without failing.
    EXPECT_EQ(DepartmentAbsenceCell(a.m(), 12).background, kSilver);  // no such department
    EXPECT_TRUE(DepartmentAbsenceClick(a.m(), a.session, 2));
    EXPECT_EQ(a.session.sel.department, 2);
    // After the click the label reads as having no absences again.
    AbsenceLabelClick(a.m());
    EXPECT_EQ(AbsenceLabelCell(a.m()).text, "Отсутствующих нет");
}

}  // namespace
