#include "timetable/consistency.h"

#include <gtest/gtest.h>

#include "store/occupancy.h"
#include "teacher/teacher_fixture.h"

namespace {

using Lines = std::vector<std::string>;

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

TEST(SemesterCheck, EveryKindOfDisagreementIsNamed) {
    CheckedCollege c;
    SetOccupancy(c.T("Иванова"), 1, 1, Occupancy::Free);         // lesson without its code
    SetOccupancy(c.T("Петров"), 2, 3, Occupancy::Lesson);        // code without a lesson
    c.Put(2, 4, 2, 2, "Сольфеджио", "Петров", "12");             // a lesson on a day marked "better not"
    c.Put(2, 4, 2, 3, "Сольфеджио", "Петров", "12");             // ... and in two places, room twice
    SetOccupancy(c.T("Петров"), 4, 2, Occupancy::Avoid);
    c.Put(2, 5, 1, 1, "Ритмика", "Сидоров", "-");                // in no department list: not checked
    EXPECT_EQ(CheckSemester(c.m()),
              (Lines{"Иванова А.А.: Понедельник, 1 урок — группа 101 (Хор), а в занятости код 0",
                     "Петров А.А.: Вторник, 3 урок — в занятости код 3, а урока в расписании нет",
                     "Петров А.А.: Четверг, 2 урок — группа 102 (Сольфеджио), группа 102 (Сольфеджио), а в занятости код 4",
                     "Петров А.А.: Четверг, 2 урок — в двух местах сразу: группа 102 (Сольфеджио), группа 102 (Сольфеджио)",
                     "Аудитория 12: Четверг, 2 урок — занята дважды: группа 102, группа 102"}));
}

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
              (Lines{"Иванова А.А.: Среда, 5 урок — в занятости код 5, а урока специализации нет",
                     "Петров А.А.: Среда, 4 урок — специализация Фортепиано 2 курс, а в занятости код 0"}));
}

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
