/*
 * Tests how department lists, teacher records, absence lists (.ots) and week occupancy files
 * (.zan) are loaded into College and written back. The tests also cover the commands that add,
 * insert, remove and edit teachers. The Departments fixture writes two departments, fort and sovm,
 * before each test. TeacherCommands also writes fort.ots and loads everything. Dialog answers are
 * queued on ScriptedDialogs before a command runs, and its shown list records every box for
 * checking. Commands write their files at once, so tests read the files back or reload them to
 * check what was kept.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "absences/absent_groups.h"
#include "extracts/teacher_references.h"
#include "platform/dialogs.h"
#include "store/departments.h"
#include "store/store_fixture.h"

namespace {

// T(d, t) is 1-based on both indices.
struct Departments : StoreFixture {
    Departments() { WriteTwoDepartments(); }
    Teacher& T(int d, int t) { return model->departments[d].teachers[t]; }
};

TEST_F(Departments, LoadDerivesRowsTotalsAndCreatesMissingFiles) {
    // Presence 2 marks Белов absent; everyone else is 1.
    Write("fort.ots", {"Абрамова", "1", "Белов", "2", "Волков", "1"});
    LoadDepartments(*model);
    College& m = *model;
    ASSERT_EQ(m.departments.size(), 2);
    EXPECT_EQ(m.lastDepartmentPrefix, "Сов");
    EXPECT_EQ(T(1, 2).displayName, "Белов Б.Б.");
    EXPECT_EQ(T(1, 1).room, "12");
    EXPECT_DOUBLE_EQ(T(1, 1).practiceHoursBudget, 1.5);
    // heading 1, teachers 2..4, heading 5, teacher 6
    EXPECT_EQ(T(1, 1).rowNo, 2);
    EXPECT_EQ(T(1, 3).rowNo, 4);
    EXPECT_EQ(T(2, 1).rowNo, 6);
    EXPECT_EQ(m.departments[2].firstRow, 6);
    // 4 is the three fort teachers plus Гусев; staff and part-time split them 2 and 2.
    EXPECT_EQ(m.allTeachers, 4);
    EXPECT_EQ(m.staffTeachers, 2);
    EXPECT_EQ(m.partTimeTeachers, 2);
    // absences: the existing file is read, the missing one is created with everybody present
    EXPECT_EQ(m.departments[1].absentCount, 1);
    ASSERT_EQ(m.absentTeachers.size(), 1);
    EXPECT_EQ(m.absentTeachers[1].surname, "Белов");
    // The absent list's display name adds a suffix after the teacher's display name.
    EXPECT_EQ(m.absentTeachers[1].displayName, "Белов Б.Б. - совм.");
    EXPECT_EQ(Read("sovm.ots"), (std::vector<std::string>{"Гусев", "1"}));
    // A missing occupancy file is created with the display name and six lines of fourteen '0'
    // characters, one line per day.
    EXPECT_EQ(Read("Волков.zan"), (std::vector<std::string>{"Волков В.В.", "00000000000000", "00000000000000",
                                                             "00000000000000", "00000000000000", "00000000000000",
                                                             "00000000000000"}));
}

TEST_F(Departments, OccupancyIsReadAndSavedBack) {
    // The line for day 2 is "0", and days 4 to 6 are empty.
    Write("Белов.zan", {"Белов Б.Б.", "30000000000000", "0", "00000000000005", "", "", ""});
    LoadDepartments(*model);
    EXPECT_EQ(T(1, 2).occupancy[1], "30000000000000");
    // short lines are completed with free lessons, so every lesson can be looked at
    EXPECT_EQ(T(1, 2).occupancy[2], "00000000000000");
    T(1, 2).occupancy[4][0] = '2';
    SaveOccupancy(*model, 1, 2);
    EXPECT_EQ(Read("Белов.zan")[4], "20000000000000");
}

// Loading then saving fort.kaf must leave its bytes unchanged.
TEST_F(Departments, DepartmentFileRoundTripsByteForByte) {
    std::string before = ReadFileBytes(File("fort.kaf"));
    LoadDepartments(*model);
    SaveDepartment(*model, 1);
    EXPECT_EQ(ReadFileBytes(File("fort.kaf")), before);
}

// A separator in the contract hours line reads as 0. The fields after it still line up, as the
// home phone shows.
TEST_F(Departments, ContractHoursLineThatIsASeparatorMeansZero) {
    auto t = TeacherLines("Дьяков", "Д.Д.", 1);
    t[7] = "-------";
    std::vector<std::string> kaf = {"sovm", "x", "1", "-------"};
    kaf.insert(kaf.end(), t.begin(), t.end());
    Write("sovm.kaf", kaf);
    LoadDepartments(*model);
    EXPECT_EQ(T(2, 1).practiceHoursContract, 0);
    EXPECT_EQ(T(2, 1).homePhone, "111-11-11");
}

// The same surname is added in sovm, after the fort Абрамова.
TEST_F(Departments, LookupsTakeTheLastMatch) {
    auto t = TeacherLines("Абрамова", "Я.Я.", 1);
    t[2] = "Яна Яковлевна";
    std::vector<std::string> kaf = {"sovm", "x", "1", "-------"};
    kaf.insert(kaf.end(), t.begin(), t.end());
    Write("sovm.kaf", kaf);
    LoadDepartments(*model);
    College& m = *model;
    const TeacherPosition found = FindTeacher(m, "Абрамова");
    EXPECT_EQ(found.department, 2);
    EXPECT_EQ(found.teacher, 1);
    // Lookups compare exactly, so a lowercase surname finds nobody.
    EXPECT_FALSE(FindTeacher(m, "абрамова"));  // exact comparison
    EXPECT_EQ(NameAndPatronymicOf(m, "Абрамова", "прежнее"), "Яна Яковлевна");
    // When no teacher matches, the given fallback is returned.
    EXPECT_EQ(NameAndPatronymicOf(m, "Никто", "прежнее"), "прежнее");
}

TEST_F(Departments, UnsafeTeacherFileKeyIsRefusedAtLoad) {
    auto t = TeacherLines("Гусев", "Г.Г.", 2);
    t[3] = "../Гусев";
    std::vector<std::string> kaf = {"sovm", "x", "1", "-------"};
    kaf.insert(kaf.end(), t.begin(), t.end());
    Write("sovm.kaf", kaf);
    try {
        LoadDepartments(*model);
        FAIL() << "loaded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), File("sovm.kaf"));
        EXPECT_NE(std::string(e.what()).find("../Гусев"), std::string::npos);
    }
    // No occupancy file was created outside the folder.
    EXPECT_FALSE(FileExists(dir.path() + "/../Гусев.zan"));
}

// ---------------------------------------------------------------- adding and inserting

struct TeacherCommands : Departments {
    ScriptedDialogs dialogs;
    TeacherCommands() {
        Write("fort.ots", {"Абрамова", "1", "Белов", "2", "Волков", "1"});
        LoadDepartments(*model);
    }
    void AnswerNewTeacher(const std::string& surname) {
        // The queue is: confirm yes, surname, initials, name and patronymic, and "0" for kind. The
        // tests show "0" gives kind 2 and an empty answer gives kind 1.
        dialogs.ConfirmWith(true).Answer(surname).Answer("Е.Е.").Answer("Елена Евгеньевна").Answer("0");
    }
};

// Белов and Волков move down one place from position 2 and must keep every field.
TEST_F(TeacherCommands, InsertMovesEveryFieldOfTheLaterTeachers) {
    T(1, 2).room = "7";
    T(1, 2).mobilePhone = "мобильный";
    T(1, 3).practiceHoursContract = 2.25;
    // Saved first, since the command reads the departments back from the files, as the row count
    // check shows.
    SaveDepartment(*model, 1);
    AnswerNewTeacher("Ежова");
    ASSERT_TRUE(InsertTeacher(*model, dialogs, 1, 2));
    // Zero pending means every queued answer was used.
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(dialogs.shown[0].caption, "Вставка нового преподавателя в список кафедры");
    EXPECT_EQ(dialogs.shown[0].text, "Включаем в список нового преподавателя?");
    // The initials box offers "А.А." as its default.
    EXPECT_EQ(dialogs.shown[2].def, "А.А.");
    ASSERT_EQ(model->departments[1].teachers.size(), 4);
    const Teacher& added = T(1, 2);
    EXPECT_EQ(added.displayName, "Ежова Е.Е.");
    EXPECT_EQ(added.nameAndPatronymic, "Елена Евгеньевна");
    EXPECT_EQ(added.fileKey, "Ежова");
    EXPECT_EQ(added.kind, 2);
    EXPECT_EQ(added.room, "-");
    EXPECT_EQ(added.presence, 1);
    // the moved teachers keep room, phones, hours, kind and absence mark
    EXPECT_EQ(T(1, 3).surname, "Белов");
    EXPECT_EQ(T(1, 3).room, "7");
    EXPECT_EQ(T(1, 3).mobilePhone, "мобильный");
    EXPECT_EQ(T(1, 3).kind, 2);
    EXPECT_EQ(T(1, 3).presence, 2);
    EXPECT_EQ(T(1, 4).surname, "Волков");
    EXPECT_DOUBLE_EQ(T(1, 4).practiceHoursContract, 2.25);
    // Ежова enters fort.ots at her position with presence 1, and Белов keeps his 2.
    EXPECT_EQ(Read("fort.ots"), (std::vector<std::string>{"Абрамова", "1", "Ежова", "1", "Белов", "2", "Волков", "1"}));
    EXPECT_EQ(Read("Ежова.zan").size(), 7u);
    // Гусев's row moves from 6 to 7 because fort now has four teachers.
    EXPECT_EQ(T(2, 1).rowNo, 7);  // reloaded: rows counted again
}

TEST_F(TeacherCommands, AddAppendsAStaffTeacherUnlessTheAnswerIsZero) {
    // Cancelling the initials box keeps its default "А.А.". The empty kind answer gives staff, so
    // staff goes from 2 to 3.
    dialogs.ConfirmWith(true).Answer("Жуков").Cancel().Answer("").Answer("");
    ASSERT_TRUE(AddTeacher(*model, dialogs, 1));
    EXPECT_EQ(dialogs.shown[0].caption, "Добавление нового преподавателя в конец списка кафедры");
    EXPECT_EQ(T(1, 4).surname, "Жуков");
    EXPECT_EQ(T(1, 4).initials, "А.А.");
    EXPECT_EQ(T(1, 4).kind, 1);
    EXPECT_EQ(model->staffTeachers, 3);
}

// Each refusal must leave the teacher count at 3. The last box is either the surname prompt shown
// again, the duplicate warning, or a box of kind message.
TEST_F(TeacherCommands, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        std::string surname;
        std::string lastBox;  // text of the last box shown, "" when none after the prompt
    };
    const std::string kaf = ReadFileBytes(File("fort.kaf"));
    for (const Case& c : {Case{"empty answer", "", "Фамилия нового преподавателя?"},
                          Case{"same surname in another department", "Гусев", "Уже есть такой преподаватель!"},
                          Case{"path in the surname", "../x", ""}, Case{"slash", "Иванов/Петров", ""},
                          Case{"not Windows-1251", "Ли\u4e00", ""}}) {
        ScriptedDialogs d;
        // A second confirmation is queued in case the command asks again; it may stay unused.
        d.ConfirmWith(true).Answer(c.surname).ConfirmWith(true);
        EXPECT_FALSE(AddTeacher(*model, d, 1)) << c.what;
        EXPECT_EQ(model->departments[1].teachers.size(), 3) << c.what;
        if (!c.lastBox.empty()) EXPECT_EQ(d.shown.back().text, c.lastBox) << c.what;
        else EXPECT_EQ(d.shown.back().kind, "message") << c.what;
    }
    // Neither fort.kaf nor a stray occupancy file changes after all the refusals.
    EXPECT_EQ(ReadFileBytes(File("fort.kaf")), kaf);
    EXPECT_FALSE(FileExists(dir.path() + "/x.zan"));
}

TEST_F(TeacherCommands, SurnameDifferingOnlyInCaseIsNew) {
    // Only an exact match counts as a duplicate, so lowercase "абрамова" is accepted as a new
    // surname.
    AnswerNewTeacher("абрамова");
    EXPECT_TRUE(AddTeacher(*model, dialogs, 1));
    EXPECT_EQ(model->departments[1].teachers.size(), 4);
}

// Thirty teachers fill fort; inserting a thirty-first must show a message and keep the list and
// its first teacher.
TEST_F(TeacherCommands, ThirtyFirstTeacherIsRefused) {
    std::vector<std::string> kaf = {"fort", "x", "30", "-------"};
    for (int i = 1; i <= 30; ++i) {
        auto t = TeacherLines("П" + std::to_string(i), "П.П.", 1);
        kaf.insert(kaf.end(), t.begin(), t.end());
    }
    Write("fort.kaf", kaf);
    // Removed so the load creates fort.ots for the thirty teachers, as it does for any missing
    // absence file.
    RemoveFile(File("fort.ots"));
    LoadDepartments(*model);
    AnswerNewTeacher("Новый");
    EXPECT_FALSE(InsertTeacher(*model, dialogs, 1, 1));
    EXPECT_EQ(dialogs.shown.back().kind, "message");
    EXPECT_EQ(model->departments[1].teachers.size(), 30);
    EXPECT_EQ(T(1, 1).surname, "П1");
}

// ---------------------------------------------------------------- removing

TEST(TeacherRemovalRefusal, NamesTheLastGroupThenTheLastSpecialisation) {
    // Белов is in groups "11" and "21", so the refusal names the last one, "21". Гусев is only in
    // specialisations, so the last one named is Оркестр, course 2.
    std::vector<ExtractTeacherNames> extracts = {{"11", {"Белов"}}, {"21", {"-", "Белов"}}, {"31", {"Волков"}}};
    std::vector<SpecialisationTeacherNames> specialisations = {{"Хор", 1, {"Белов", "Гусев"}}, {"Оркестр", 2, {"Гусев"}}};
    auto load = TeacherRemovalRefusalFor("Белов", extracts, specialisations);
    ASSERT_TRUE(load);
    EXPECT_EQ(load->prompt, "У преподавателя нагрузка!");
    EXPECT_EQ(load->text, "Белов - 21 гр.");
    auto special = TeacherRemovalRefusalFor("Гусев", extracts, specialisations);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->prompt, "У преподавателя - специализация!");
    EXPECT_EQ(special->text, "Гусев - Оркестр - 2 курс");
    // The surname match is exact, so lowercase finds no load.
    EXPECT_FALSE(TeacherRemovalRefusalFor("белов", extracts, specialisations));
}

TEST_F(TeacherCommands, RemoveShiftsTheLaterTeachersAndDeletesTheOccupancyFile) {
    // Saved so Волков's room can be checked after he moves to position 2.
    T(1, 3).room = "44";
    SaveDepartment(*model, 1);
    ASSERT_TRUE(FileExists(File("Белов.zan")));
    dialogs.ConfirmWith(true);
    ASSERT_TRUE(RemoveTeacher(*model, dialogs, 1, 2, TeacherReferencesOf(*model)));
    EXPECT_EQ(dialogs.shown[0].caption, "Исключение преподавателя из списка кафедры");
    EXPECT_EQ(dialogs.shown[0].text, "Исключаем из списка преподавателя?");
    EXPECT_FALSE(FileExists(File("Белов.zan")));
    ASSERT_EQ(model->departments[1].teachers.size(), 2);
    EXPECT_EQ(T(1, 2).surname, "Волков");
    EXPECT_EQ(T(1, 2).room, "44");
    EXPECT_EQ(T(1, 2).presence, 1);
    EXPECT_EQ(Read("fort.ots"), (std::vector<std::string>{"Абрамова", "1", "Волков", "1"}));
    // Белов was the only absent teacher, so the absent list empties.
    EXPECT_EQ(model->absentTeachers.size(), 0);
}

TEST_F(TeacherCommands, AFailedWriteAddsOrRemovesNobody) {
    // Adding writes the list, the absences and the new week; removing the list and
    // the absences and deletes the week. Any write failing changes no file and no teacher.
    const std::string kaf = ReadFileBytes(File("fort.kaf")), ots = ReadFileBytes(File("fort.ots"));
    // Each pass makes writes to paths with one suffix fail with ENOSPC. Adding is tried with every
    // suffix and removing with all but .zan.
    for (const char* failing : {".kaf", ".ots", ".zan"}) {
        WriteFaults faults([&](const std::string& path) { return path.ends_with(failing) ? ENOSPC : 0; });
        AnswerNewTeacher("Жуков");
        EXPECT_THROW(AddTeacher(*model, dialogs, 1), FileError) << failing;
        EXPECT_EQ(model->departments[1].teachers.size(), 3) << failing;
        EXPECT_FALSE(FileExists(File("Жуков.zan"))) << failing;
        if (std::string(failing) == ".zan") continue;  // removing writes no week
        dialogs.ConfirmWith(true);
        EXPECT_THROW(RemoveTeacher(*model, dialogs, 1, 2, TeacherReferencesOf(*model)), FileError) << failing;
        EXPECT_EQ(T(1, 2).surname, "Белов") << failing;
        EXPECT_TRUE(FileExists(File("Белов.zan"))) << failing;
    }
    EXPECT_EQ(ReadFileBytes(File("fort.kaf")), kaf);
    EXPECT_EQ(ReadFileBytes(File("fort.ots")), ots);
    // No temporary file is left behind by any failed write.
    EXPECT_TRUE(TemporariesIn(dir.path()).empty());
}

// sovm has only Гусев. The command stops after one box, and his week file stays.
TEST_F(TeacherCommands, TheOnlyTeacherIsNotRemoved) {
    dialogs.ConfirmWith(true);
    EXPECT_FALSE(RemoveTeacher(*model, dialogs, 2, 1, TeacherReferencesOf(*model)));
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(FileExists(File("Гусев.zan")));
}

// ---------------------------------------------------------------- field edits and presence

TEST_F(TeacherCommands, FieldEdits) {
    // An empty room answer stores "-".
    dialogs.Answer("");
    EditTeacherRoom(*model, dialogs, 1, 1);
    EXPECT_EQ(dialogs.shown[0].caption, "Абрамова");
    EXPECT_EQ(dialogs.shown[0].def, "12");
    EXPECT_EQ(T(1, 1).room, "-");
    // The budget becomes 3.5 and the empty contract answer becomes 0. The budget box shows the old
    // value with two decimals and a comma.
    dialogs.Answer("3,5").Answer("");
    EditPracticeHours(*model, dialogs, 1, 1);
    EXPECT_EQ(dialogs.shown[1].def, "1,50");
    EXPECT_DOUBLE_EQ(T(1, 1).practiceHoursBudget, 3.5);
    EXPECT_DOUBLE_EQ(T(1, 1).practiceHoursContract, 0);
    // A cancelled phone box leaves the phone as it was.
    dialogs.Cancel();
    EditHomePhone(*model, dialogs, 1, 1);
    EXPECT_EQ(T(1, 1).homePhone, "111-11-11");
    LoadDepartments(*model);  // every edit was written at once
    EXPECT_EQ(T(1, 1).room, "-");
    EXPECT_DOUBLE_EQ(T(1, 1).practiceHoursBudget, 3.5);
}

// A bad second answer keeps the first, accepted one, in memory and in the file alike;
// a bad first answer changes nothing. Only the user's separator (here ",") is a separator.
TEST_F(TeacherCommands, BadPracticeAnswers) {
    struct Case {
        const char* budget;
        const char* contract;  // nullptr: the second prompt is never shown
        const char* error;
        double budgetAfter;
    } cases[] = {
        {"4", "много", "'много' is not a valid floating point value", 4},
        {"1.5", nullptr, "'1.5' is not a valid floating point value", 1.5},
        {"abc", nullptr, "'abc' is not a valid floating point value", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budget);
        // Reset and saved on each pass so every case starts from the same fort.kaf.
        T(1, 1).practiceHoursBudget = 1.5;
        SaveDepartment(*model, 1);
        const std::string kaf = ReadFileBytes(File("fort.kaf"));
        dialogs.Answer(c.budget);
        if (c.contract) dialogs.Answer(c.contract);
        try {
            EditPracticeHours(*model, dialogs, 1, 1);
            ADD_FAILURE() << "accepted";
        } catch (const FileError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(dialogs.Pending(), 0u);
        EXPECT_DOUBLE_EQ(T(1, 1).practiceHoursBudget, c.budgetAfter);
        // Only when the first answer fails is fort.kaf known to keep the saved bytes.
        if (c.budgetAfter == 1.5) EXPECT_EQ(ReadFileBytes(File("fort.kaf")), kaf);
        // Reloading shows that the file holds the same budget as memory.
        LoadDepartments(*model);
        EXPECT_DOUBLE_EQ(T(1, 1).practiceHoursBudget, c.budgetAfter);
    }
}

TEST_F(TeacherCommands, PresenceToggleAndEverybodyPresent) {
    // Гусев goes from 1 to 2 and becomes the second absent teacher, and sovm.ots is written at
    // once.
    TogglePresence(*model, 2, 1);
    EXPECT_EQ(model->absentTeachers.size(), 2);
    EXPECT_EQ(model->absentTeachers[2].displayName, "Гусев Г.Г. - совм.");
    EXPECT_EQ(Read("sovm.ots"), (std::vector<std::string>{"Гусев", "2"}));
    // Every presence returns to 1 in the counts, the list and the files.
    MarkEverybodyPresent(*model);
    EXPECT_EQ(model->absentTeachers.size(), 0);
    EXPECT_EQ(model->departments[1].absentCount, 0);
    EXPECT_EQ(Read("fort.ots"), (std::vector<std::string>{"Абрамова", "1", "Белов", "1", "Волков", "1"}));
}

}  // namespace
