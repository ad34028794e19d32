/*
 * Checks that group timetables and specialisations agree with teachers' occupancy codes, and that
 * codes are repaired. CheckSemester gives tab-separated text lines, FindDisagreements gives the
 * same findings as records naming where each is mended, and RepairOccupancy returns one line per
 * rewritten code and writes the changed week files.
 */
#include "timetable/consistency.h"

#include <gtest/gtest.h>

#include "store/occupancy.h"
#include "teacher/teacher_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Starts in agreement: Иванова's Хор lesson at Monday lesson 1 carries its Lesson code.
struct CheckedCollege : TeacherWeekCollege {
    CheckedCollege() {
        AddGroups({"101", "102"});
        Teachers({"Иванова", "Петров"});
        Put(1, 1, 1, 1, "Хор", "Иванова", "12");
        SetOccupancy(T("Иванова"), 1, 1, Occupancy::Lesson);
    }
};

TEST(SemesterCheck, AgreeingSemesterHasNoFindings) {
    CheckedCollege c;
    EXPECT_EQ(CheckSemester(c.m()), Lines{});
    EXPECT_EQ(RepairOccupancy(c.m()), Lines{});
}

// Сидоров is in no department, so his lesson yields nothing. Петров's two Thursday lessons in 102,
// both with room 12 and an Avoid code, yield three findings: a missing code, the teacher twice and
// the room twice.
TEST(SemesterCheck, EveryKindOfDisagreementIsNamed) {
    CheckedCollege c;
    SetOccupancy(c.T("Иванова"), 1, 1, Occupancy::Free);         // lesson without its code
    SetOccupancy(c.T("Петров"), 2, 3, Occupancy::Lesson);        // code without a lesson
    c.Put(2, 4, 2, 2, "Сольфеджио", "Петров", "12");             // a lesson on a day marked "better not"
    c.Put(2, 4, 2, 3, "Сольфеджио", "Петров", "12");             // ... and in two places, room twice
    SetOccupancy(c.T("Петров"), 4, 2, Occupancy::Avoid);
    c.Put(2, 5, 1, 1, "Ритмика", "Сидоров", "-");                // in no department list: not checked
    EXPECT_EQ(CheckSemester(c.m()),
              (Lines{"урок без кода занятости\tИванова А.А.\tПонедельник\t1\t101\tгруппа 101 (Хор)\tзанятость: код 0",
                     "код занятости без урока\tПетров А.А.\tВторник\t3\t\tзанятость: код 3\tрасписание: урока нет",
                     "урок без кода занятости\tПетров А.А.\tЧетверг\t2\t102\tгруппа 102 (Сольфеджио)\tзанятость: код 4",
                     "преподаватель в двух местах\tПетров А.А.\tЧетверг\t2\t102\tгруппа 102 (Сольфеджио)\tгруппа 102 (Сольфеджио)",
                     "аудитория 12 в двух местах\tПетров А.А.\tЧетверг\t2\t102\tгруппа 102 (Сольфеджио)\tгруппа 102 (Сольфеджио)"}));
    // Where each is mended: the lesson's group, else the teacher's week.
    const std::vector<Finding> found = FindDisagreements(c.m());
    ASSERT_EQ(found.size(), 5u);
    // A code without a lesson has no group (0) and is mended in Петров's week, teacherAt.teacher
    // 2; the others point at 101 or 102.
    EXPECT_EQ(found[1].group, 0);
    EXPECT_EQ(found[1].teacherAt.teacher, 2);
    for (int i : {0, 2, 3, 4}) EXPECT_EQ(found[i].group, i == 0 ? 1 : 2) << i;
    EXPECT_EQ(found[4].kind, FindingKind::RoomTwice);
}

// Иванова has code 5 with no specialisation lesson, and Петров has a specialisation lesson (lesson
// 4 in the text) without code 5.
TEST(SemesterCheck, SpecialisationLessonsWantCodeFive) {
    CheckedCollege c;
    Specialisation s;
    s.division = "Фортепиано";
    s.course = 2;
    s.day = 3;
    s.cell(1, 1) = SpecialisationCell{"Петров", "Зал", 4};
    c.m().specialisations.push_back(s);
    SetOccupancy(c.T("Иванова"), 3, 5, Occupancy::Specialisation);
    EXPECT_EQ(CheckSemester(c.m()),
              (Lines{"код занятости без урока\tИванова А.А.\tСреда\t5\t\tзанятость: код 5\tспециализация: урока нет",
                     "урок без кода занятости\tПетров А.А.\tСреда\t4\tФортепиано 2 курс\tспециализация Фортепиано 2 курс\tзанятость: код 0"}));
    EXPECT_EQ(FindDisagreements(c.m())[1].specialisation, 1);
}

// Only missing code 3 and stray code 5 are rewritten, so Петров's Avoid code stays. No file is
// written for him, and the check still reports his lesson.
TEST(SemesterCheck, RepairRewritesOnlyCodesThreeAndFiveAndWritesTheWeekFiles) {
    CheckedCollege c;
    SetOccupancy(c.T("Иванова"), 1, 1, Occupancy::Free);
    SetOccupancy(c.T("Иванова"), 2, 2, Occupancy::Specialisation);
    c.Put(2, 4, 2, 1, "Сольфеджио", "Петров");
    SetOccupancy(c.T("Петров"), 4, 2, Occupancy::Avoid);  // left as it is
    EXPECT_EQ(RepairOccupancy(c.m()), (Lines{"Иванова А.А.: Понедельник, 1 урок: код 0 → 3",
                                             "Иванова А.А.: Вторник, 2 урок: код 5 → 0"}));
    EXPECT_EQ(c.Zan("Иванова", 1), "30000000000000");
    EXPECT_EQ(c.Zan("Иванова", 2), "00000000000000");
    EXPECT_FALSE(c.ZanExists("Петров")) << "nothing changed for him";
    EXPECT_EQ(CheckSemester(c.m()).size(), 1u) << "the lesson at a \"better not\" code stays reported";
}

}  // namespace
