/*
 * Checks that a teacher cannot be removed while named in an extract line or a specialisation cell:
 * a small college gets one of each, and TeacherRemovalRefusalFor is asked about several surnames.
 */
#include <gtest/gtest.h>

#include "extracts/teacher_references.h"
#include "store/departments.h"
#include "timetable/model_fixture.h"

namespace {

TEST(TeacherReferences, ExtractAndSpecialisationTeachersBlockRemoval) {
    SmallCollege c;
    c.AddGroups({"101", "102"});
    c.AddTeachers({"Иванова", "Смит", "Сидоров", "Петров"});
    c.m().extracts[1].lines.push_back(ExtractLine{"Хор", 2, "Иванова"});
    c.m().extracts[2].lines.push_back(ExtractLine{"Язык", 0, "-", 2, "Петров", 2, "Смит"});
    Specialisation s;
    s.division = "Фортепиано";
    s.course = 2;
    s.variants = 2;
    s.cell(2, 1).teacher = "Сидоров";
    c.m().specialisations.push_back(s);

    // The extract and specialisation lists are rebuilt on every call, so each refusal reflects the
    // model as it is at that moment; a surname found in neither list gives a result that tests
    // false.
    auto refusal = [&](const std::string& surname) {
        return TeacherRemovalRefusalFor(surname, ExtractTeacherLists(c.m()), SpecialisationTeacherLists(c.m()));
    };
    ASSERT_TRUE(refusal("Смит"));
    EXPECT_EQ(refusal("Смит")->prompt, "У преподавателя нагрузка!");
    // Смит is only the second-subgroup teacher of group 102's line, so subgroup teachers count as
    // references too.
    EXPECT_EQ(refusal("Смит")->text, "Смит - 102 гр.");
    ASSERT_TRUE(refusal("Сидоров"));
    EXPECT_EQ(refusal("Сидоров")->text, "Сидоров - Фортепиано - 2 курс");
    EXPECT_FALSE(refusal("Кузнецова"));
}

}  // namespace
