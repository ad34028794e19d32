/*
 * Checks the group store against small files written to a temporary folder. Loading turns stored
 * admission years into courses, counts budget and contract groups, resolves schedule sheet entries
 * to group positions and reads practice days by record order. Saving writes courses back, so a
 * second save matches the first byte for byte. Lookups by group number take the last match, and
 * stored positions that name no group become 0. Cell edits of the division table go through
 * scripted dialogs, and each case relies on the state the case before it left behind.
 */
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "store/groups.h"
#include "store/store_fixture.h"

namespace {

// Builds one nine-line record of "gruppy.set", ending in the separator. The number is field 0,
// base field 2, course field 3, financing field 6 and tutor field 7, so field f of record k sits
// at index 2 + 9 * (k - 1) + f, after the count and the separator.
std::vector<std::string> GroupLines(const std::string& number, int base, int course, int financing) {
    return {number, "ФО", std::to_string(base), std::to_string(course), "Фортепиано", "53.02.03",
            std::to_string(financing), "Иванова И.И.", "-------"};
}

struct Groups : StoreFixture {
    Groups() {
        Write("kody.set", {"1", "53.02.03", "Инструментальное исполнительство"});
        // Division 1, course 1 lists "11" (mark "б", 12 students) and "99", which is absent from
        // "gruppy.set". Two empty courses follow, then course 4 with "41". Each entry is group,
        // name, mark and students.
        Write("otdel.set", {"1", "Фортепианное отделение", "3", "2", "11", "Фортепиано", "б", "12", "99", "Чужая",
                            "дог", "3", "0", "0", "1", "41", "Выпуск", "б", "0", "-------"});
        std::vector<std::string> g = {"3", "-------"};
        // Group 11 stores a course and the other two store the admission year 2005. Financing 2
        // makes group 21 the only contract group.
        for (auto& x : {GroupLines("11", 9, 1, 1), GroupLines("21", 9, 2005, 2), GroupLines("41", 11, 2005, 1)})
            g.insert(g.end(), x.begin(), x.end());
        Write("gruppy.set", g);
        // Plan value 7 and one sheet of four entries. "нет" names no group, so it resolves to
        // position 0.
        Write("gruprasp.set", {"7", "1", "-------", "11", "21", "нет", "41", "-------"});
        // Each practice record is number, day and separator. The numbers do not follow the list
        // order, so the test shows that the record's position, not its number, picks the group.
        Write("praktika.gru", {"3", "-------", "41", "3", "-------", "11", "0", "-------", "21", "5", "-------"});
        Write("gruppoi.set", {"Хор", "Оркестр"});
    }
    // Group positions start at 1, so G(1) is the first group of the list.
    Group& G(int i) { return model->groups[i]; }
};

TEST_F(Groups, LoadConvertsYearsResolvesSheetsAndReadsPracticeDaysByPosition) {
    LoadGroups(*model);
    College& m = *model;
    ASSERT_EQ(m.groups.size(), 3);
    EXPECT_EQ(G(2).course, 2);  // admitted 2005 after 9 classes
    EXPECT_EQ(G(3).course, 3);  // admitted 2005 after 11 classes
    EXPECT_EQ(m.budgetGroups, 2);
    EXPECT_EQ(m.contractGroups, 1);
    ASSERT_EQ(m.divisions.size(), 1);
    // Course 1 counts both entries, including "99", which has no group record.
    EXPECT_EQ(m.divisions[1].courses[1].size(), 2);
    EXPECT_EQ(m.divisions[1].courses[1][2].financingMark, "дог");
    EXPECT_EQ(m.divisions[1].courses[4][1].group, "41");
    EXPECT_EQ(m.sheetPlanValue, 7);
    // Index 0 is unused. Entries 1 to 4 give 1 and 2 for "11" and "21", 0 for "нет" and 3 for
    // "41".
    EXPECT_EQ(m.sheets[1].positions, (std::array<int, 5>{0, 1, 2, 0, 3}));
    // the first record names group 41 but belongs to the first group of the list
    EXPECT_EQ(G(1).practiceDay, 3);
    EXPECT_EQ(G(3).practiceDay, 5);
    EXPECT_EQ(m.dutyGroup, 0);  // "dezur.gr" and "gosprakt.gr" are optional
    LoadSpecialGroupLines(m);
    EXPECT_EQ(m.specialGroupLines.size(), 2);
}

TEST(CourseFromStored, YearOfAdmissionBecomesACourse) {
    struct Case {
        int stored, base, course;
    };
    // Small stored values such as 3 are kept as the course. For years, 2006 gives 1 and 2005 gives
    // 2, so one year earlier adds a course. Base 11 adds one more course than base 9, and base 2
    // gives the same course as base 9.
    for (const Case& c : {Case{3, 9, 3}, Case{2005, 9, 2}, Case{2005, 11, 3}, Case{2006, 9, 1}, Case{2005, 2, 2}})
        EXPECT_EQ(CourseFromStored(c.stored, c.base), c.course) << c.stored << " " << c.base;
}

TEST_F(Groups, SavedFilesReadBackUnchangedAndYearsBecomeCourses) {
    LoadGroups(*model);
    // Changes the saves must carry: a practice day for the first group, duty group position 2 and
    // state practice position 1 in slot 6.
    G(1).practiceDay = 6;
    model->dutyGroup = 2;
    model->statePracticeGroups = {0, 3, 0, 0, 0, 0, 1};
    SaveGroups(*model);
    SaveSheets(*model);
    SavePracticeDays(*model);
    SaveDutyGroup(*model);
    SaveStatePractice(*model);
    // Group 21 was loaded from year 2005, and the save writes its course, 2, into field 3 of the
    // second record.
    EXPECT_EQ(Read("gruppy.set")[2 + 9 + 3], "2");
    // The first practice record is now written with the first group's own number, not the "41" it
    // was read with.
    EXPECT_EQ(Read("praktika.gru")[2], "11");
    EXPECT_EQ(Read("gruprasp.set"), (std::vector<std::string>{"7", "1", "-------", "11", "21", "нет", "41", "-------"}));
    std::vector<std::string> names = {"otdel.set", "gruppy.set", "gruprasp.set", "praktika.gru", "dezur.gr", "gosprakt.gr"};
    std::vector<std::string> before;
    // Snapshot of the six files after the first save. Reloading and saving again must reproduce
    // every byte.
    for (auto& n : names) before.push_back(ReadFileBytes(File(n)));
    LoadGroups(*model);
    EXPECT_EQ(G(1).practiceDay, 6);
    EXPECT_EQ(model->dutyGroup, 2);
    EXPECT_EQ(model->statePracticeGroups[6], 1);
    SaveGroups(*model);
    SaveSheets(*model);
    SavePracticeDays(*model);
    SaveDutyGroup(*model);
    SaveStatePractice(*model);
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ReadFileBytes(File(names[i])), before[i]) << names[i];
}

TEST_F(Groups, StoredPositionsThatNameNoGroupCountAsNone) {
    Write("dezur.gr", {"61"});
    // Duty group "61" names no group. Slots 1 to 6 read 1, -4, 3, 4, empty and 2. With three
    // groups loaded, -4, 4 and the empty line fall outside 1..3 and become 0, which gives
    // {0,1,0,3,0,2,0}, with slot 0 unused.
    Write("gosprakt.gr", {"1", "-4", "3", "4", "", "2"});
    LoadGroups(*model);
    EXPECT_EQ(model->dutyGroup, 0);
    EXPECT_EQ(model->statePracticeGroups, (std::array<int, 7>{0, 1, 0, 3, 0, 2, 0}));
}

TEST_F(Groups, GroupPositionTakesTheLastMatch) {
    std::vector<std::string> g = {"2", "-------"};
    // Two records share the number "11", so the lookup returns the second; an absent number gives
    // 0.
    for (auto& x : {GroupLines("11", 9, 1, 1), GroupLines("11", 9, 2, 1)}) g.insert(g.end(), x.begin(), x.end());
    Write("gruppy.set", g);
    LoadGroups(*model);
    EXPECT_EQ(GroupPosition(*model, "11"), 2);
    EXPECT_EQ(GroupPosition(*model, "12"), 0);
}

// ---------------------------------------------------------------- division cell edits

TEST_F(Groups, DivisionCellEdits) {
    LoadGroups(*model);
    struct Case {
        int field;
        std::optional<std::string> answer;
        bool saved;
        std::string caption, prompt, def;
    };
    // The cases run in order on one model, so each accepted answer becomes the default of later
    // prompts. Empty answers, a student count of 0 and a base with a trailing space are refused.
    // Cancel on the mark still counts as saved.
    const std::vector<Case> cases = {
        {1, "Петров П.П.", true, "Смена классного руководителя!",
         "Введите ФИО нового классного руководителя для группы 11", "Иванова И.И."},
        {1, "", false, "", "", ""},
        {2, "0", false, "Смена количества студентов!", "Введите количество студентов для группы 11", "12"},
        {2, "", false, "", "", ""},
        {2, "14", true, "", "", ""},
        {3, "11 ", false, "Смена базы!", "Введите новую базу для группы 11", "9"},
        {3, "11", true, "", "", ""},
        {4, "53.02.04", true, "Смена кода специальности!", "Введите новый код для группы 11", "53.02.03"},
        {5, std::nullopt, true, "Смена Бюдж/Дог!", "Если группа 11 договорная, введите дог", "б"},
        {5, "дог", true, "", "", ""},
    };
    for (const Case& c : cases) {
        ScriptedDialogs d;
        d.Answer(c.answer);
        // After the dialogs come division 1, course 1 and row 1 (group "11"), then the field: 1
        // tutor, 2 students, 3 base, 4 specialty code, 5 budget or contract mark.
        EXPECT_EQ(EditDivisionCell(*model, d, 1, 1, 1, c.field), c.saved) << c.field << " " << c.answer.value_or("-");
        ASSERT_EQ(d.shown.size(), 1u);
        if (!c.caption.empty()) {
            EXPECT_EQ(d.shown[0].caption, c.caption);
            EXPECT_EQ(d.shown[0].text, c.prompt);
            EXPECT_EQ(d.shown[0].def, c.def);
        }
    }
    // every accepted change was saved and read back
    EXPECT_EQ(G(1).classTutor, "Петров П.П.");
    EXPECT_EQ(model->divisions[1].courses[1][1].students, 14);
    EXPECT_EQ(G(1).base, 11);
    EXPECT_EQ(G(1).code, "53.02.04");
    EXPECT_EQ(G(1).financing, 2);
    EXPECT_EQ(model->divisions[1].courses[1][1].financingMark, "дог");
    // Group 11 turning contract joins group 21, so the contract count rises from 1 to 2.
    EXPECT_EQ(model->contractGroups, 2);
    EXPECT_EQ(Read("gruppy.set")[2 + 7], "Петров П.П.");
}

TEST_F(Groups, CancelKeepsTheContractMarkAndABadStudentNumberChangesNothing) {
    LoadGroups(*model);
    model->divisions[1].courses[1][1].financingMark = "дог";
    G(1).financing = 2;
    ScriptedDialogs d;
    // Cancel answers the mark prompt, then the non-numeric answer reaches the student-count
    // prompt.
    d.Cancel().Answer("двенадцать");
    // With the mark already "дог", Cancel returns true and financing stays 2.
    EXPECT_TRUE(EditDivisionCell(*model, d, 1, 1, 1, 5));
    EXPECT_EQ(G(1).financing, 2);
    try {
        EditDivisionCell(*model, d, 1, 1, 1, 2);
        FAIL() << "accepted";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "'двенадцать' is not a valid integer value");
    }
    // The failed parse leaves the student count at its loaded 12.
    EXPECT_EQ(model->divisions[1].courses[1][1].students, 12);
}

TEST_F(Groups, CellOfAnUnknownGroupAsksNothing) {
    LoadGroups(*model);
    session.sel.group = 3;
    ScriptedDialogs d;
    // Row 2 of course 1 is "99", which has no group record, so no prompt is shown and the selected
    // group stays 3.
    EXPECT_FALSE(EditDivisionCell(*model, d, 1, 1, 2, 1));  // cell "99"
    EXPECT_TRUE(d.shown.empty());
    EXPECT_EQ(session.sel.group, 3);
}

TEST_F(Groups, SheetCellKeepsTheAnswerAsTyped) {
    LoadGroups(*model);
    ScriptedDialogs d;
    // The first answer puts "41" in sheet slot 3, whose default showed "нет"; the empty second
    // answer clears slot 1.
    d.Answer("41").Answer("");
    EXPECT_TRUE(EditSheetCell(*model, d, 1, 3));
    EXPECT_EQ(d.shown[0].caption, "Изменение листа расписания");
    EXPECT_EQ(d.shown[0].text, "Номер группы?");
    EXPECT_EQ(d.shown[0].def, "нет");
    // "41" is the third group, so slot 3 resolves to position 3.
    EXPECT_EQ(model->sheets[1].positions[3], 3);
    EXPECT_TRUE(EditSheetCell(*model, d, 1, 1));
    EXPECT_EQ(model->sheets[1].groups[1], "");
    // The file keeps the typed text, including the empty slot, rather than the resolved positions.
    EXPECT_EQ(Read("gruprasp.set"), (std::vector<std::string>{"7", "1", "-------", "", "21", "41", "41", "-------"}));
}

}  // namespace
