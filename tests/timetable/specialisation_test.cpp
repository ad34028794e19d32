/*
 * Tests for loading and saving specialisations: the list "spec.set" and one ".spe" file per key in
 * the specialisation folder. Loading fills the model's entries, their cells and the specialisation
 * day of each group, and never writes to the folder. Saving writes the list and one ".spe" back in
 * the form they are read, taking the hours from the list. Lookups find a teacher's lesson and a
 * room's occupant, and a file beyond the table sizes is refused, leaving the model as it was.
 */
#include "timetable/specialisation.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "timetable/model_fixture.h"

namespace {

// Three groups, two teachers in one department, and two specialisations: "Ф-1" for groups 101 and
// 102, "Ф-2" for group 201. A list entry gives its key, two more fields, its hours, the count of
// its groups and their numbers; a ".spe" gives the key, the day, an hours line that is not read
// and the variants, then for each variant its number and a teacher, room and lesson per hour.
struct SpecialisationFiles : SmallCollege {
    SpecialisationFiles() {
        AddGroups({"101", "102", "201"});
        AddTeachers({"Сидоров", "Кузнецова"});
        const std::string f = m().config.specialisationFolder;
        WriteLines(f + "spec.set", {"2", "---", "Ф-1", "Ф", "1", "2", "2", "101", "102", "---", "Ф-2", "Ф", "2", "1",
                                    "1", "201", "---"});
        WriteLines(f + "Ф-1.spe", {"Ф-1", "3", "2", "2", "-------",
                                   "1", "Сидоров", "12", "4", "Уволенный", "14", "5", "-------",
                                   "2", "Кузнецова", "-", "4", "Неизвестный", "-", "0", "-------"});
        WriteLines(f + "Ф-2.spe", {"Ф-2", "3", "9", "1", "-------", "1", "Сидоров", "Зал", "4", "-------"});
    }
};

// Sorted file names of the folder, so that two listings compare whatever the directory order.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Specialisations, LoadReadsListAndCellsAndWritesNothing) {
    SpecialisationFiles c;
    const std::string f = c.m().config.specialisationFolder;
    const std::string before = ReadFileBytes(f + "Ф-1.spe");
    auto names = Listing(f);
    LoadSpecialisations(c.m());
    // Loading changes neither the names nor the bytes in the folder.
    EXPECT_EQ(Listing(f), names);
    EXPECT_EQ(ReadFileBytes(f + "Ф-1.spe"), before);

    ASSERT_EQ(c.m().specialisations.size(), 2);
    const Specialisation& s = c.m().specialisations[1];
    EXPECT_EQ(s.key, "Ф-1");
    EXPECT_EQ(s.day, 3);
    EXPECT_EQ(s.hours, 2);
    EXPECT_EQ(s.variants, 2);
    ASSERT_EQ(s.groups.size(), 2);
    EXPECT_EQ(s.cell(1, 1).teacher, "Сидоров");
    EXPECT_EQ(s.cell(1, 1).room, "12");
    EXPECT_EQ(s.cell(1, 1).lesson, 4);
    // A teacher in no department list: unknown, no room, not placed.
    EXPECT_EQ(s.cell(1, 2).teacher, "Неизвестный");
    EXPECT_EQ(s.cell(1, 2).room, "-");
    EXPECT_EQ(s.cell(1, 2).lesson, 0);
    // The hours of spec.set count, not those of the .spe file.
    EXPECT_EQ(c.m().specialisations[2].hours, 1);
    // Groups 101 and 201, indices 1 and 3, take day 3 from their specialisations.
    EXPECT_EQ(c.m().specialisationDay[1], 3);
    EXPECT_EQ(c.m().specialisationDay[3], 3);
}

TEST(Specialisations, SavedFilesReadBackTheSame) {
    SpecialisationFiles c;
    LoadSpecialisations(c.m());
    const std::string f = c.m().config.specialisationFolder;
    const std::string list = ReadFileBytes(f + "spec.set");
    SaveSpecialisationList(c.m());
    // Saving the list unchanged gives back the same bytes.
    EXPECT_EQ(ReadFileBytes(f + "spec.set"), list);
    c.m().specialisations[2].cell(1, 1).room = "Малый зал";
    SaveSpecialisation(c.m(), 2);
    // The saved ".spe" carries the hours from the list, 1, instead of the 9 it was read with.
    EXPECT_EQ(ReadLines(f + "Ф-2.spe"),
              (std::vector<std::string>{"Ф-2", "3", "1", "1", "-------", "1", "Сидоров", "Малый зал", "4", "-------"}));
    LoadSpecialisations(c.m());
    EXPECT_EQ(c.m().specialisations[2].cell(1, 1).room, "Малый зал");
}

TEST(Specialisations, TheHoursLineOfASpeFileIsNotRead) {
    SpecialisationFiles c;
    const std::string f = c.m().config.specialisationFolder;
    // An hours line of "x" loads without error.
    WriteLines(f + "Ф-2.spe", {"Ф-2", "3", "x", "1", "-------", "1", "Сидоров", "Зал", "4", "-------"});
    LoadSpecialisations(c.m());
    ASSERT_EQ(c.m().specialisations.size(), 2);
    EXPECT_EQ(c.m().specialisations[2].hours, 1);
    EXPECT_EQ(c.m().specialisations[2].variants, 1);
    EXPECT_EQ(c.m().specialisations[2].cell(1, 1).room, "Зал");
    // An empty line 3 is skipped as well, not read over into the variants.
    WriteLines(f + "Ф-2.spe", {"Ф-2", "3", "", "1", "-------", "1", "Сидоров", "Зал", "4", "-------"});
    LoadSpecialisations(c.m());
    EXPECT_EQ(c.m().specialisations[2].cell(1, 1).lesson, 4);
}

TEST(Specialisations, AnEmptyListLoads) {
    SpecialisationFiles c;
    // An empty list: no specialisations, and group day 0.
    WriteLines(c.m().config.specialisationFolder + "spec.set", {"0", "---"});
    LoadSpecialisations(c.m());
    EXPECT_EQ(c.m().specialisations.size(), 0);
    EXPECT_EQ(c.m().specialisationDay[1], 0);
}

TEST(Specialisations, FindLessonTakesTheLastMatchAndKeepsTheSelection) {
    SpecialisationFiles c;
    LoadSpecialisations(c.m());
    c.session.sel.specialisation = 1;
    // Сидоров has day 3, lesson 4 in both specialisations; the later one, index 2, is returned,
    // and the selected specialisation stays 1.
    EXPECT_EQ(FindSpecialisationLesson(c.m(), "Сидоров", 3, 4), 2);
    EXPECT_EQ(c.session.sel.specialisation, 1);
    EXPECT_EQ(SpecialisationLessonRoom(c.m(), 2, "Сидоров", 4), "Зал");
    EXPECT_EQ(FindSpecialisationLesson(c.m(), "Сидоров", 2, 4), 0);
    // The unknown cell's lesson 5 no longer counts.
    EXPECT_EQ(FindSpecialisationLesson(c.m(), "Уволенный", 3, 5), 0);
    // Room "14" belongs only to the unknown cell, so it has no occupant text; "Зал" gives the
    // specialisation and its teacher.
    EXPECT_EQ(SpecialisationOccupantText(c.m(), "14", 3, 5), "");
    EXPECT_EQ(SpecialisationOccupantText(c.m(), "Зал", 3, 4), "Специализация Ф-2 курс : Сидоров");
}

// The cases write 13 list entries, 11 hours, 9 variants, day 7, lesson 15, and a key holding
// "../".
TEST(Specialisations, FilesBeyondTheTablesAreRefused) {
    struct Case {
        std::vector<std::string> list, spe;
    } cases[] = {
        {{"13", "---"}, {}},
        {{"1", "---", "Ф-1", "Ф", "1", "11", "1", "101", "---"}, {"Ф-1", "3", "11", "1", "-------"}},
        {{"1", "---", "Ф-1", "Ф", "1", "1", "1", "101", "---"}, {"Ф-1", "3", "1", "9", "-------"}},
        {{"1", "---", "Ф-1", "Ф", "1", "1", "1", "101", "---"}, {"Ф-1", "7", "1", "1", "-------"}},
        {{"1", "---", "Ф-1", "Ф", "1", "1", "1", "101", "---"},
         {"Ф-1", "3", "1", "1", "-------", "1", "Сидоров", "-", "15", "-------"}},
        {{"1", "---", "../x", "Ф", "1", "1", "1", "101", "---"}, {}},
    };
    for (const Case& k : cases) {
        // Each case loads a good fixture first, so a refused load can be checked against an intact
        // model.
        SpecialisationFiles c;
        LoadSpecialisations(c.m());
        const std::string f = c.m().config.specialisationFolder;
        WriteLines(f + "spec.set", k.list);
        if (!k.spe.empty()) WriteLines(f + "Ф-1.spe", k.spe);
        EXPECT_THROW(LoadSpecialisations(c.m()), FileError) << k.list[0] << " " << (k.spe.empty() ? "" : k.spe[1]);
        ASSERT_EQ(c.m().specialisations.size(), 2);  // unchanged, entries and cells alike
        EXPECT_EQ(c.m().specialisations[2].key, "Ф-2");
        EXPECT_EQ(c.m().specialisations[1].cell(1, 1).teacher, "Сидоров");
        EXPECT_EQ(c.m().specialisations[1].cell(1, 2).teacher, "Неизвестный");
        EXPECT_EQ(c.m().specialisations[2].cell(1, 1).room, "Зал");
    }
}

}  // namespace
