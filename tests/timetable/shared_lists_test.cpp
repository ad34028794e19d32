/*
 * Tests for the pseudonym list, the written-work rules and the groups of absent teachers, each on
 * a SmallCollege over its own temporary folder. The pseudonym tests write "psevdon.set", then
 * load, look up, save and reload it, checking both the file and the model. The rule tests load
 * "pismen.set", match names against the rules, and expect malformed files to throw FileError
 * naming the file. The absence test places entries straight into the timetables and recomputes the
 * list of groups.
 */
#include <gtest/gtest.h>

#include "absences/absent_groups.h"
#include "store/pseudonyms.h"
#include "timetable/model_fixture.h"
#include "store/written_work.h"

namespace {

// Adds the path of the pseudonym file inside the lists folder.
struct Lists : SmallCollege {
    std::string PseudonymPath() { return m().config.listsFolder + "psevdon.set"; }
};

TEST(Pseudonyms, PrintFormWithAndWithoutMarkerPrefix) {
    Lists c;
    // Each pseudonym takes three lines, the full name and two forms, closed by "-------".
    WriteLines(c.PseudonymPath(), {"Физическая культура", "Физ. культура", "Физ-ра", "-------",
                                   "Английский язык", "Англ. язык", "Англ.", "-------"});
    LoadPseudonyms(c.m());
    ASSERT_EQ(c.m().pseudonyms.size(), 2);
    // The file has them in another order, so load sorts by full name.
    EXPECT_EQ(c.m().pseudonyms[1].fullName, "Английский язык");  // kept in order of full names

    struct Case {
        std::string name;
        int kind;
        std::string form;
    } cases[] = {
        {"Физическая культура", 1, "Физ. культура"},
        {"Ф. Физическая культура", 1, "Физ. культура"},
        {"Ф.Физическая культура", 2, "Физ-ра"},
        {"Ф.  Физическая культура", 1, " Физическая культура"},  // only "Ф. " is removed
        {"Ф. Хоровой класс", 1, "Хоровой класс"},                 // no pseudonym: the name without prefix
        {"Фортепиано", 2, "Фортепиано"},
        {"Физическая культура ", 1, "Физическая культура "},
    };
    // As the cases show, "Ф. " is tried before "Ф." as a prefix to drop; a name still unmatched
    // comes back without the prefix, and a trailing space keeps a name from matching.
    for (const Case& k : cases) EXPECT_EQ(PrintForm(c.m(), k.name, k.kind), k.form) << k.name;
}

TEST(Pseudonyms, SavingKeepsTheListSortedAndReplacesExisting) {
    Lists c;
    WriteLines(c.PseudonymPath(), {});
    LoadPseudonyms(c.m());
    // Each save rewrites the file and keeps the model list in step.
    EXPECT_TRUE(SavePseudonym(c.m(), "Сольфеджио", "Сольф.", "Сол."));  // empty list: position 1
    EXPECT_TRUE(SavePseudonym(c.m(), "Ф. Ёлочные игрушки", "Ёлки", "Ёл."));
    EXPECT_TRUE(SavePseudonym(c.m(), "Хоровой класс", "Хор. кл.", "Хор"));
    EXPECT_TRUE(SavePseudonym(c.m(), "Анализ", "Ан.", "Ан."));
    EXPECT_TRUE(SavePseudonym(c.m(), "Хоровой класс", "Хор", ""));  // an empty form changes nothing
    EXPECT_TRUE(SavePseudonym(c.m(), "Сольфеджио", "Сольфедж.", "С-о"));

    // Windows-1251 order: "Ё" (0xA8) before "А" (0xC0).
    EXPECT_EQ(ReadLines(c.PseudonymPath()),
              (std::vector<std::string>{"Ёлочные игрушки", "Ёлки", "Ёл.", "-------", "Анализ", "Ан.", "Ан.",
                                        "-------", "Сольфеджио", "Сольфедж.", "С-о", "-------", "Хоровой класс",
                                        "Хор. кл.", "Хор", "-------"}));
    EXPECT_EQ(c.m().pseudonyms.size(), 4);
    LoadPseudonyms(c.m());
    // Lookup wants the exact full name and gives its position from 1, or 0 when absent.
    EXPECT_EQ(FindPseudonym(c.m(), "Хоровой класс"), 4);
    EXPECT_EQ(FindPseudonym(c.m(), "Хоровой"), 0);

    // With the list at its maximum size, a new name is refused.
    c.m().pseudonyms.resize(kMaxPseudonyms);
    EXPECT_FALSE(SavePseudonym(c.m(), "Новая дисциплина", "Н.", "Н."));
}

TEST(WrittenWorkRules, LoadAndMatch) {
    Lists c;
    // A title, the count of rules, then three lines per rule: its text and two numbers.
    WriteLines(c.m().config.listsFolder + "pismen.set",
               {"Проверка письменных работ", "3", "Русский язык", "1", "15", "Математ", "2", "10", "Литература", "1",
                "25"});
    LoadWrittenWorkRules(c.m());
    ASSERT_EQ(c.m().writtenWorkRules.size(), 3);
    const auto& r = c.m().writtenWorkRules;
    // As the cases show, rule 1 matches only its exact text and rule 2 any name that begins with
    // its text.
    EXPECT_TRUE(RuleMatches(r[1], "Русский язык"));
    EXPECT_FALSE(RuleMatches(r[1], "Русский язык и культура речи"));
    EXPECT_TRUE(RuleMatches(r[2], "Математика"));
    EXPECT_TRUE(RuleMatches(r[2], "Математ"));
    EXPECT_FALSE(RuleMatches(r[2], "Матем"));
    EXPECT_FALSE(RuleMatches(r[3], "Литература"));  // 25 % never counts

    // A count of 51 is refused.
    WriteLines(c.m().config.listsFolder + "pismen.set", {"x", "51"});
    EXPECT_THROW(LoadWrittenWorkRules(c.m()), FileError);
    // A line that is no number is named with the file.
    WriteLines(c.m().config.listsFolder + "pismen.set", {"x", "2", "Хор", "1", "10", "Сольфеджио", "два", "10"});
    try {
        LoadWrittenWorkRules(c.m());
        ADD_FAILURE() << "accepted";
    } catch (const FileError& e) {
        // The message gives the line of the file, counted from 1: "два" is the seventh line.
        EXPECT_STREQ(e.what(), "Строка 7: 'два' is not a valid integer value");
        EXPECT_EQ(e.path(), c.m().config.listsFolder + "pismen.set");
    }
}

TEST(AbsentTeacherGroups, GroupsWithAnyEntryOfAnAbsentTeacher) {
    SmallCollege c;
    c.AddGroups({"101", "102", "103", "104"});
    // Group 2's only entry is in subgroup 2 on the last lesson of the last day, yet the group is
    // still found.
    c.Put(1, 1, 1, 1, "Хор", "Петров");
    c.Put(2, 6, 14, 3, "Немецкий язык", "Шульц");  // only a subgroup-2 lesson
    c.Put(3, 3, 3, 1, "Ритмика", "Иванова");
    c.Put(4, 2, 2, 2, "Хор", "Шульц");
    c.m().absentTeachers.push_back(AbsentTeacher{"Шульц", "Шульц Г.Г."});
    c.m().absentTeachers.push_back(AbsentTeacher{"Петров", "Петров П.П."});
    ComputeAbsentTeacherGroups(c.m());
    // The groups are listed in ascending order, 1, 2 and 4; group 3's teacher is not absent.
    ASSERT_EQ(c.m().absentTeacherGroups.size(), 3);
    EXPECT_EQ(c.m().absentTeacherGroups[1], 1);
    EXPECT_EQ(c.m().absentTeacherGroups[2], 2);
    EXPECT_EQ(c.m().absentTeacherGroups[3], 4);
    // A surname written like an empty entry matches the empty entries of every group.
    c.m().absentTeachers.push_back(AbsentTeacher{"-", "-"});
    ComputeAbsentTeacherGroups(c.m());
    // Every group has empty entries, so all four are now listed.
    EXPECT_EQ(c.m().absentTeacherGroups.size(), 4);
    c.m().absentTeachers.clear();
    ComputeAbsentTeacherGroups(c.m());
    // No absent teacher gives an empty list.
    EXPECT_TRUE(c.m().absentTeacherGroups.empty());
}

}  // namespace
