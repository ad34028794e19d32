// The duty group's lessons stand out in aqua on the substitution screen, whichever
// part of the group (whole, first or second subgroup) the teacher gives.
#include <gtest/gtest.h>

#include "absences/absent_groups.h"
#include "absences/substitution.h"
#include "base/textutil.h"
#include "timetable/model_fixture.h"

namespace {

TEST(Substitution, DutyGroupLessonsOfEveryPartAreAqua) {
    struct Case {
        int part;
        std::string text;
    } cases[] = {{1, "102"}, {2, "102 /"}, {3, "/ 102"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        SmallCollege s;
        s.m().config.absenceFolder = s.dir.path() + "/ots/";
        MakeFolders(s.m().config.absenceFolder);
        s.AddGroups({"101", "102"});
        s.AddTeachers({"Петров", "Сидоров"});
        s.m().dutyGroup = 2;
        SaveAbsences(s.m(), 1);
        // Monday: the absent Петров at lesson 4, his colleague Сидоров at lesson 3, both in the duty group.
        s.Put(2, 1, 4, c.part, "Хор", "Петров");
        s.Put(2, 1, 3, c.part, "Хор", "Сидоров");
        s.Put(1, 1, 5, c.part, "Хор", "Сидоров");  // not the duty group
        ASSERT_TRUE(SetPresence(s.m(), 1, 1, false));
        s.session.sel.day = 1;

        const Grid absent = SubstitutionGrid(s.m(), s.session);  // mode 1
        EXPECT_EQ(absent.cell(1, 4).text, c.text);
        EXPECT_EQ(absent.cell(1, 4).background, kAqua);

        SubstitutionCaptionClick(s.m(), s.session, 2);  // by department
        const Grid department = SubstitutionGrid(s.m(), s.session);
        EXPECT_EQ(department.cell(2, 3).text, c.text);
        EXPECT_EQ(department.cell(2, 3).background, kAqua);
        EXPECT_NE(department.cell(2, 5).background, kAqua);
    }
}

}  // namespace
