/*
 * Exercises the specialisation screen: placing a block's variant hours on lessons, taking them off
 * again, setting rooms, and the editing commands that change the block's day, groups, variants,
 * hours and teachers. Each test builds a SpecScreen, which writes the block list and every block
 * file to disk. It then drives the screen through its click, menu and command functions, with
 * ScriptedDialogs supplying queued answers and confirmations. Results are checked in three places:
 * the in-memory model, the session's SpecialisationScreenState, and the spec.set, .spe and .zan
 * files read back from disk. Placing takes a cell click followed by a lesson click, and the
 * editing commands need SwitchSpecialisationEditing first.
 */
#include "composition/specialisation_edit.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "base/files.h"
#include "timetable/model_fixture.h"
#include "timetable/specialisation.h"

namespace {

// Two groups, two teachers, two rooms and one block "Ф-1" on Tuesday: 2 hours x 2
// variants, variant 1 taught by Сидоров in room 12, variant 2 by nobody yet.
struct SpecScreen : SmallCollege {
    // Answers and confirmations are queued before the call that asks for them and are consumed in
    // order; shown records every box that was displayed, so tests can check captions, texts and
    // defaults afterwards.
    ScriptedDialogs dialogs;

    SpecScreen() {
        AddGroups({"101", "102"});
        AddTeachers({"Сидоров", "Кузнецова"});
        AddRooms({"12", "14"});
        // The occupancy folder sits inside the fixture's temporary directory, so every .zan write
        // lands there; MakeFolders must run before anything is saved into it.
        m().config.occupancyFolder = dir.path() + "/zan/";
        MakeFolders(m().config.occupancyFolder);
        // With fileKey equal to the surname, a teacher's week file is "<surname>.zan", which is
        // why the tests read "Сидоров.zan" directly.
        for (Teacher& t : m().departments[1].teachers) t.fileKey = t.surname;
        Specialisation s;
        s.key = "Ф-1";
        s.division = "Ф";
        s.course = 1;
        s.day = 2;
        s.hours = 2;
        s.variants = 2;
        s.groups.push_back("101");
        s.groups.push_back("102");
        // A cell holds teacher, room and lesson; lesson 0 means not placed. Only variant 1 gets a
        // teacher, so variant 2 keeps the default that the status later shows as "Неиз : -".
        s.cell(1, 1) = {"Сидоров", "12", 0};
        s.cell(1, 2) = {"Сидоров", "12", 0};
        m().specialisations.push_back(s);
        // Block numbers are 1-based: the block just pushed is number 1, and both SaveAll's loop
        // and Spec() rely on that.
        session.sel.specialisation = 1;
        // Saving here gives the byte-for-byte comparisons a baseline, and gives a failed write
        // existing files that it must leave unchanged.
        SaveAll();
    }
    void SaveAll() {
        SaveSpecialisationList(m());
        for (int i = 1; i <= m().specialisations.size(); ++i) SaveSpecialisation(m(), i);
    }
    Specialisation& Spec() { return m().specialisations[session.sel.specialisation]; }
    // The returned reference is the teacher's occupancy string for that day in department 1, one
    // character per lesson; tests write to it directly to make the teacher busy.
    std::string& Code(int teacher, int day) { return m().departments[1].teachers[teacher].occupancy[day]; }
    std::string SpeFile(const std::string& key) { return m().config.specialisationFolder + key + ".spe"; }

    // Hour mode: choose cell (v, h), then lesson l in its column.
    void Place(int v, int h, int l) {
        // If the cell click refuses, for example because the cell is already placed, the state
        // stays idle and the following lesson click places nothing.
        SpecialisationCellClick(m(), session, dialogs, v, h);
        SpecialisationLessonClick(m(), session, v, l);
    }
};

TEST(SpecialisationPlacing, PlacesMarksTheTeacherAndWritesBothFiles) {
    SpecScreen c;
    c.Place(1, 1, 3);
    EXPECT_EQ(c.Spec().cell(1, 1).lesson, 3);
    EXPECT_EQ(c.session.Get<SpecialisationScreenState>().state, kSpecIdle);
    EXPECT_EQ(c.session.Get<SpecialisationScreenState>().warning, "");
    // Placing lesson 3 on Tuesday (day 2) changes only the third character of Сидоров's day-2
    // string.
    EXPECT_EQ(c.Code(1, 2), "00500000000000");
    // The teacher's file and the block's file hold the lesson; reading them back agrees.
    EXPECT_EQ(ReadLines(c.m().config.occupancyFolder + "Сидоров.zan")[2], "00500000000000");
    auto spe = ReadLines(c.SpeFile("Ф-1"));
    EXPECT_EQ(spe[8], "3");  // variant 1, hour 1: teacher, room, lesson
    // The room is now taken by the block.
    ComputeRoomOccupancy(c.m());
    // Room 1 ("12") on day 2 at lesson 3 is counted once, for the block's placed cell.
    EXPECT_EQ(c.m().roomOccupancy.at(1, 2, 3), 1);

    // Another hour of the same variant at the same lesson: back to idle, nothing placed.
    c.Place(1, 2, 3);
    EXPECT_EQ(c.Spec().cell(1, 2).lesson, 0);
    EXPECT_EQ(c.session.Get<SpecialisationScreenState>().state, kSpecIdle);
    // A placed cell cannot be chosen.
    SpecialisationCellClick(c.m(), c.session, c.dialogs, 1, 1);
    EXPECT_EQ(c.session.Get<SpecialisationScreenState>().state, kSpecIdle);
}

TEST(SpecialisationPlacing, AFailedWriteLeavesFilesAndModelAsTheyWere) {
    // The block's file, the list or the teacher's week failing: none of them changes.
    for (const char* failing : {".spe", "spec.set", ".zan"}) {
        SpecScreen c;
        // Writing the teacher's .zan first gives that file bytes to compare; without it there
        // would be no earlier state to check.
        SaveOccupancy(c.m(), 1, 1);
        const std::string zanPath = c.m().config.occupancyFolder + "Сидоров.zan";
        const std::string spe = ReadFileBytes(c.SpeFile("Ф-1")), zan = ReadFileBytes(zanPath);
        {
            // The fault hook returns ENOSPC for any path ending in the current suffix. Scoping it
            // in a block lifts the fault before the files are read back.
            WriteFaults faults([&](const std::string& path) { return path.ends_with(failing) ? ENOSPC : 0; });
            EXPECT_THROW(c.Place(1, 1, 3), FileError) << failing;
        }
        EXPECT_EQ(ReadFileBytes(c.SpeFile("Ф-1")), spe) << failing;
        EXPECT_EQ(ReadFileBytes(zanPath), zan) << failing;
        EXPECT_EQ(c.Spec().cell(1, 1).lesson, 0) << failing;
        EXPECT_EQ(c.Code(1, 2), "00000000000000") << failing;
        // No temporary file may remain in the directory after the failed write.
        EXPECT_TRUE(TemporariesIn(c.dir.path()).empty()) << failing;
    }
}

TEST(SpecialisationPlacing, EachRefusalPlacesNothing) {
    struct Case {
        const char* what;
        std::function<void(SpecScreen&)> setUp;
        int variant;
        std::string warning;
    } cases[] = {
        {"group lesson taken", [](SpecScreen& c) { c.Put(2, 2, 4, 3, "Хор", "Кузнецова", "14"); }, 1,
         "У 102 группы 4 урок уже занят: Хор"},
        {"busy teacher", [](SpecScreen& c) { c.Code(1, 2) = "00020000000000"; }, 1,
         "Преподаватель Сидоров занят(а) на 4 уроке!"},
        {"occupied room",
         [](SpecScreen& c) {
             // The new group is number 3, so Put(3, ...) gives it room 12 on day 2 at lesson 4
             // without touching the block's own groups.
             c.AddGroups({"201"});  // a group outside the block
             c.Put(3, 2, 4, 1, "Хор", "Кузнецова", "12");
         },
         1,
         "Аудитория 12 занята на 4 уроке!"},
        {"unknown teacher", [](SpecScreen&) {}, 2, ""},
    };
    for (const Case& k : cases) {
        SpecScreen c;
        k.setUp(c);
        const auto speBefore = ReadLines(c.SpeFile("Ф-1"));
        const std::string codeBefore = c.Code(1, 2);
        c.Place(k.variant, 1, 4);
        EXPECT_EQ(c.Spec().cell(k.variant, 1).lesson, 0) << k.what;
        EXPECT_EQ(c.session.Get<SpecialisationScreenState>().warning, k.warning) << k.what;
        EXPECT_EQ(c.session.Get<SpecialisationScreenState>().state, kSpecIdle) << k.what;
        EXPECT_EQ(c.Code(1, 2), codeBefore) << k.what;
        EXPECT_EQ(ReadLines(c.SpeFile("Ф-1")), speBefore) << k.what;
        // The fixture never writes the teacher's .zan, so any write during a refused placement
        // would have created the file.
        EXPECT_FALSE(FileExists(c.m().config.occupancyFolder + "Сидоров.zan")) << k.what;
    }
}

TEST(SpecialisationPlacing, DoubleClickRemovesTheVariantsLessonAndFreesTheTeacher) {
    SpecScreen c;
    c.Place(1, 1, 3);
    c.Place(1, 2, 5);
    // The arguments are a variant and a lesson. Variant 2 has nothing on lesson 3, so variant 1's
    // cell there must stay placed.
    SpecialisationLessonDoubleClick(c.m(), c.session, 2, 3);  // nothing of variant 2 there
    EXPECT_EQ(c.Spec().cell(1, 1).lesson, 3);
    SpecialisationLessonDoubleClick(c.m(), c.session, 1, 3);
    EXPECT_EQ(c.Spec().cell(1, 1).lesson, 0);
    EXPECT_EQ(c.Spec().cell(1, 2).lesson, 5);
    // Only hour 2's lesson 5 is still marked in the teacher's string once hour 1 is taken off
    // lesson 3.
    EXPECT_EQ(c.Code(1, 2), "00005000000000");
    EXPECT_EQ(ReadLines(c.m().config.occupancyFolder + "Сидоров.zan")[2], "00005000000000");
    EXPECT_EQ(ReadLines(c.SpeFile("Ф-1"))[8], "0");
}

TEST(SpecialisationPlacing, RoomModeSetsRemovesAndTypesRooms) {
    SpecScreen c;
    College& m = c.m();
    Session& session = c.session;
    c.Place(1, 1, 3);
    c.AddGroups({"201"});  // a group outside the block holds room 14 at that lesson
    c.Put(3, 2, 3, 1, "Хор", "Кузнецова", "14");
    // In room mode a lesson click selects the variant's placed cell on that lesson instead of
    // placing anything.
    SwitchSpecialisationRoomMode(m, session);
    SpecialisationLessonClick(m, session, 1, 4);  // no lesson of the variant there
    EXPECT_EQ(session.Get<SpecialisationScreenState>().state, kSpecIdle);
    SpecialisationLessonClick(m, session, 1, 3);
    EXPECT_EQ(session.Get<SpecialisationScreenState>().state, kSpecRoomLesson);
    EXPECT_EQ(SpecialisationStatusTexts(m, session).mode, "   Аудитория!");
    // Room 2 is "14", which group 201 holds on that lesson, so the click leaves the room and the
    // state unchanged.
    SpecialisationRoomClick(m, session, 2);  // occupied: nothing
    EXPECT_EQ(c.Spec().cell(1, 1).room, "12");
    EXPECT_EQ(session.Get<SpecialisationScreenState>().state, kSpecRoomLesson);
    RemoveSpecialisationRoom(m, session);
    EXPECT_EQ(c.Spec().cell(1, 1).room, "-");
    EXPECT_EQ(session.Get<SpecialisationScreenState>().state, kSpecIdle);

    // "Другая...": a listed room name changes nothing, another text becomes the room.
    SpecialisationLessonClick(m, session, 1, 3);
    c.dialogs.Answer("12");
    // The answer "12" names a listed room, so the cell keeps "-" and the state returns to idle.
    OtherSpecialisationRoom(m, session, c.dialogs);
    EXPECT_EQ(c.Spec().cell(1, 1).room, "-");
    EXPECT_EQ(session.Get<SpecialisationScreenState>().state, kSpecIdle);
    SpecialisationLessonClick(m, session, 1, 3);
    c.dialogs.Answer("Актовый зал");
    OtherSpecialisationRoom(m, session, c.dialogs);
    EXPECT_EQ(c.Spec().cell(1, 1).room, "Актовый зал");
    EXPECT_EQ(c.dialogs.shown.back().caption, "За пределами аудиторного фонда");
    EXPECT_EQ(c.dialogs.shown.back().text, "Для группы");

    // An unplaced cell's room is typed; an empty answer is "-".
    c.dialogs.Answer("");
    // Clicking an unplaced cell in room mode asks for its room directly; the empty queued answer
    // becomes "-".
    SpecialisationCellClick(m, session, c.dialogs, 1, 2);
    EXPECT_EQ(c.Spec().cell(1, 2).room, "-");
    EXPECT_EQ(c.dialogs.shown.back().caption, "Изменение аудитории");
    // The .spe file keeps three lines per cell from index 6, so index 10 is variant 1, hour 2's
    // room; index 8 holds hour 1's lesson.
    EXPECT_EQ(ReadLines(c.SpeFile("Ф-1"))[10], "-");
}

// A teacher that no department contains is replaced by "Неизвестный" when the file is loaded, and
// that cell's room is reset to "-".
TEST(SpecialisationPlacing, AfterReloadACellOfAVanishedTeacherIsUnknown) {
    SpecScreen c;
    c.Spec().cell(2, 1) = {"Уволенный", "14", 0};
    c.SaveAll();
    LoadSpecialisations(c.m());
    EXPECT_EQ(c.Spec().cell(2, 1).teacher, "Неизвестный");
    EXPECT_EQ(c.Spec().cell(2, 1).room, "-");
}

// ---------------------------------------------------------------- editing

struct Editing : SpecScreen {
    // Editing mode is switched on at construction. Run returns the command's result, which the
    // tests treat as true when the change was made.
    Editing() { SwitchSpecialisationEditing(m(), session); }
    bool Run(SpecialisationCommand cmd) { return RunSpecialisationCommand(m(), session, dialogs, cmd); }
    void Choose(int v, int h) { SpecialisationCellClick(m(), session, dialogs, v, h); }
};

// Placing is done with editing off, because the flag is toggled directly around Place, and the
// placed cell then blocks every command in the list.
TEST(SpecialisationEditing, PlacedCellsBlockDayGroupsRemovalAndTheirColumnAndRow) {
    Editing c;
    c.session.Get<SpecialisationScreenState>().editing = false;
    c.Place(1, 1, 3);
    c.session.Get<SpecialisationScreenState>().editing = true;
    c.Choose(1, 1);
    EXPECT_EQ(c.session.Get<SpecialisationScreenState>().state, kSpecIdle);  // a placed cell is chosen but not for editing
    using C = SpecialisationCommand;
    for (C cmd : {C::ChangeDay, C::AddGroup, C::RemoveGroup, C::DeleteSpecialisation, C::RemoveVariant,
                  C::RemoveHour, C::TeacherForCell, C::TeacherForVariant})
        EXPECT_FALSE(c.Run(cmd)) << SpecialisationCommandText(cmd);
    // Refusals must come before any dialog; an empty shown list proves that no box was opened.
    EXPECT_TRUE(c.dialogs.shown.empty());  // failed conditions ask nothing
    EXPECT_EQ(c.Spec().day, 2);
    EXPECT_EQ(c.Spec().groups.size(), 2);

    // Taken off again, the day can change and the groups' specialisation day follows.
    c.session.Get<SpecialisationScreenState>().editing = false;
    SpecialisationLessonDoubleClick(c.m(), c.session, 1, 3);
    c.session.Get<SpecialisationScreenState>().editing = true;
    c.dialogs.ConfirmWith(true).Answer("5");
    EXPECT_TRUE(c.Run(C::ChangeDay));
    EXPECT_EQ(c.Spec().day, 5);
    EXPECT_EQ(c.m().specialisationDay[1], 5);
    EXPECT_EQ(ReadLines(c.SpeFile("Ф-1"))[1], "5");
    c.dialogs.ConfirmWith(true).Answer("7");
    // Day 7 is rejected and the day stays 5.
    EXPECT_FALSE(c.Run(C::ChangeDay));
    EXPECT_EQ(c.Spec().day, 5);
}

TEST(SpecialisationEditing, VariantsHoursAndTeachers) {
    Editing c;
    using C = SpecialisationCommand;
    EXPECT_TRUE(c.Run(C::AddHour));
    EXPECT_EQ(c.Spec().hours, 3);
    // Index 5 of spec.set holds the block's hour count, so it reads 3 after AddHour.
    EXPECT_EQ(ReadLines(c.m().config.specialisationFolder + "spec.set")[5], "3");
    // Remove hour 1: hour 2 moves up; Cancel on the confirmation keeps it.
    c.Choose(2, 1);
    c.Spec().cell(1, 2).room = "14";
    // Declining the confirmation makes RemoveHour return false with the hours unchanged.
    c.dialogs.ConfirmWith(false);
    EXPECT_FALSE(c.Run(C::RemoveHour));
    c.dialogs.ConfirmWith(true);
    EXPECT_TRUE(c.Run(C::RemoveHour));
    EXPECT_EQ(c.Spec().hours, 2);
    // Removing hour 1 shifts hour 2 up, so the room "14" set on (1, 2) is now at (1, 1).
    EXPECT_EQ(c.Spec().cell(1, 1).room, "14");

    // One cell: a department's teacher, "Н" for nobody, anything else changes nothing.
    c.Choose(2, 1);
    c.dialogs.Answer("Кузнецова");
    EXPECT_TRUE(c.Run(C::TeacherForCell));
    EXPECT_EQ(c.Spec().cell(2, 1).teacher, "Кузнецова");
    c.Choose(2, 1);
    // Only a full surname from the department matches; the prefix "Кузнец" changes nothing.
    c.dialogs.Answer("Кузнец");
    EXPECT_FALSE(c.Run(C::TeacherForCell));
    EXPECT_EQ(c.Spec().cell(2, 1).teacher, "Кузнецова");
    c.Choose(1, 1);
    // "Н" stands for nobody: the cell gets "Неизвестный" and loses its room.
    c.dialogs.Answer("Н");
    EXPECT_TRUE(c.Run(C::TeacherForCell));
    EXPECT_EQ(c.Spec().cell(1, 1).teacher, "Неизвестный");
    EXPECT_EQ(c.Spec().cell(1, 1).room, "-");

    // The whole variant 2, offered its named teacher.
    c.Choose(2, 2);
    c.dialogs.ConfirmWith(true).Answer("Сидоров");
    EXPECT_TRUE(c.Run(C::TeacherForVariant));
    // The variant-wide box offers the variant's current teacher, taken from its hour 1 cell, as
    // the default.
    EXPECT_EQ(c.dialogs.shown.back().def, "Кузнецова");
    EXPECT_EQ(c.Spec().cell(2, 1).teacher, "Сидоров");
    EXPECT_EQ(c.Spec().cell(2, 2).teacher, "Сидоров");

    // Variants: add a third, remove the first; later ones move left.
    EXPECT_TRUE(c.Run(C::AddVariant));
    EXPECT_EQ(c.Spec().variants, 3);
    // A new variant starts with an unknown teacher in its cells.
    EXPECT_EQ(c.Spec().cell(3, 1).teacher, "Неизвестный");
    c.Choose(1, 1);
    c.dialogs.ConfirmWith(true);
    EXPECT_TRUE(c.Run(C::RemoveVariant));
    EXPECT_EQ(c.Spec().variants, 2);
    EXPECT_EQ(c.Spec().cell(1, 1).teacher, "Сидоров");
    // After variant 1 is removed, variant 2 becomes variant 1, and the .spe file's index 3 holds
    // the new count of 2.
    EXPECT_EQ(ReadLines(c.SpeFile("Ф-1"))[3], "2");
}

TEST(SpecialisationEditing, GroupsAddOnlyExistingAndRemoveTheChosen) {
    Editing c;
    using C = SpecialisationCommand;
    c.dialogs.Answer("999");
    EXPECT_FALSE(c.Run(C::AddGroup));
    c.AddGroups({"103"});
    c.dialogs.Answer("103");
    EXPECT_TRUE(c.Run(C::AddGroup));
    // The added group is college group 3, and it takes the block's day 2 as its specialisation
    // day.
    EXPECT_EQ(c.m().specialisationDay[3], 2);
    // Row r of the group list chooses group r + 1, so row 0 is "101".
    SpecialisationGroupClick(c.m(), c.session, 0);
    c.dialogs.ConfirmWith(true);
    EXPECT_TRUE(c.Run(C::RemoveGroup));
    ASSERT_EQ(c.Spec().groups.size(), 2);
    EXPECT_EQ(c.Spec().groups[1], "102");
    // Removing "101" clears that group's specialisation day to 0 and leaves "102" as the block's
    // first group.
    EXPECT_EQ(c.m().specialisationDay[1], 0);
}

TEST(SpecialisationEditing, AddingRefusesDuplicatesAndBadAnswers) {
    Editing c;
    using C = SpecialisationCommand;
    struct Case {
        // Each answer is queued in turn for the division, course and group boxes.
        std::vector<std::optional<std::string>> answers;  // division, course, group; nullopt: Cancel
        bool added;
    } cases[] = {
        {{"Ф", "1", "101"}, false},   // the key exists already
        {{"Ф", "2", std::nullopt}, false},  // Cancel on any box adds nothing
        {{std::nullopt, "2", "102"}, false},
        {{"", "1", "101"}, false},
        {{"Ф", "6", "101"}, false},
        {{"Ф", "2", ""}, false},
        {{"Ф/../x", "2", "101"}, false},  // no plain file name
        {{"Ф", "2", "102"}, true},
    };
    for (const Case& k : cases) {
        c.dialogs.ConfirmWith(true);
        for (const std::optional<std::string>& a : k.answers) c.dialogs.Answer(a);
        EXPECT_EQ(c.Run(C::AddSpecialisation), k.added)
            << k.answers[0].value_or("<cancel>") << k.answers[1].value_or("<cancel>")
            << k.answers[2].value_or("<cancel>");
    }
    ASSERT_EQ(c.m().specialisations.size(), 2);
    // Only the last case adds a block; it becomes number 2, is selected, and gets the defaults of
    // 2 hours and day 1.
    EXPECT_EQ(c.session.sel.specialisation, 2);
    EXPECT_EQ(c.Spec().key, "Ф-2");
    EXPECT_EQ(c.Spec().hours, 2);
    EXPECT_EQ(c.Spec().day, 1);
    EXPECT_TRUE(FileExists(c.SpeFile("Ф-2")));
}

TEST(SpecialisationEditing, RemovingTheSecondOfThreeKeepsTheThird) {
    Editing c;
    for (const char* key : {"С-2", "Д-3"}) {
        Specialisation s = c.m().specialisations[1];
        s.key = key;
        // Cyrillic letters take two bytes in UTF-8, so substr(0, 2) is the first letter and key[3]
        // is the digit after the dash.
        s.division = std::string(key).substr(0, 2);
        s.course = key[3] - '0';
        c.m().specialisations.push_back(s);
    }
    c.m().specialisations[3].day = 4;
    // A placed lesson on the third block makes it undeletable; the last check uses this block
    // after it has moved to number 2.
    c.m().specialisations[3].cell(1, 1) = {"Кузнецова", "14", 6};
    c.SaveAll();
    const auto third = ReadLines(c.SpeFile("Д-3"));

    SelectSpecialisation(c.m(), c.session, 2);
    c.dialogs.ConfirmWith(true);
    EXPECT_TRUE(RunSpecialisationCommand(c.m(), c.session, c.dialogs, SpecialisationCommand::DeleteSpecialisation));
    EXPECT_FALSE(FileExists(c.SpeFile("С-2")));
    ASSERT_EQ(c.m().specialisations.size(), 2);
    EXPECT_EQ(c.session.sel.specialisation, 1);
    // Deleting block 2 shifts the third block down to number 2 unchanged, and its file keeps the
    // same lines.
    EXPECT_EQ(c.m().specialisations[2].key, "Д-3");
    EXPECT_EQ(c.m().specialisations[2].day, 4);
    EXPECT_EQ(c.m().specialisations[2].cell(1, 1).lesson, 6);
    EXPECT_EQ(ReadLines(c.SpeFile("Д-3")), third);
    // The block with a placed lesson cannot be removed.
    SelectSpecialisation(c.m(), c.session, 2);
    EXPECT_FALSE(RunSpecialisationCommand(c.m(), c.session, c.dialogs, SpecialisationCommand::DeleteSpecialisation));
}

TEST(SpecialisationEditing, AnEmptyListGetsItsFirstSpecialisation) {
    Editing c;
    const std::string list = c.m().config.specialisationFolder + "spec.set";
    // The list holds a count of 0 and the separator, so the reload leaves no blocks at all.
    WriteLines(list, {"0", "---"});
    RemoveFile(c.SpeFile("Ф-1"));
    LoadSpecialisations(c.m());
    ASSERT_EQ(c.m().specialisations.size(), 0);
    using C = SpecialisationCommand;
    // Every other item needs a current specialisation and asks nothing.
    for (C cmd : {C::AddVariant, C::ChangeDay, C::AddGroup, C::TeacherForCell, C::DeleteSpecialisation})
        EXPECT_FALSE(c.Run(cmd)) << SpecialisationCommandText(cmd);
    EXPECT_TRUE(c.dialogs.shown.empty());

    c.dialogs.ConfirmWith(true).Answer("Ф").Answer("3").Answer("101");
    ASSERT_TRUE(c.Run(C::AddSpecialisation));
    ASSERT_EQ(c.m().specialisations.size(), 1);
    EXPECT_EQ(c.session.sel.specialisation, 1);
    EXPECT_EQ(c.Spec().key, "Ф-3");
    EXPECT_EQ(ReadLines(list),
              (std::vector<std::string>{"1", "---", "Ф-3", "Ф", "3", "2", "1", "101", "---"}));
    EXPECT_EQ(ReadLines(c.SpeFile("Ф-3"))[0], "Ф-3");
    EXPECT_EQ(c.m().specialisationDay[1], 1);
}

TEST(SpecialisationEditing, AddingStopsAtTwelve) {
    Editing c;
    // Copies of block 1 with distinct keys fill the list up to kMaxSpecialisations.
    for (int course = 2; c.m().specialisations.size() < kMaxSpecialisations; ++course) {
        Specialisation s = c.m().specialisations[1];
        s.key = "Д" + std::to_string(course) + "-1";
        s.division = "Д" + std::to_string(course);
        c.m().specialisations.push_back(s);
    }
    c.SaveAll();
    EXPECT_FALSE(c.Run(SpecialisationCommand::AddSpecialisation));
    // At the limit the command is refused before any box is shown.
    EXPECT_TRUE(c.dialogs.shown.empty());
}

// The cell table's right-click: outside editing mode nothing, in any placing state.
TEST(SpecialisationEditing, RightClickOutsideEditingDoesNothing) {
    SpecScreen c;
    College& m = c.m();
    Session& session = c.session;
    SpecialisationScreenState& st = session.Get<SpecialisationScreenState>();
    const std::string spe = ReadFileBytes(c.SpeFile("Ф-1"));
    for (bool roomMode : {false, true}) {
        st.roomMode = roomMode;
        // Arguments are variant then hour; outside editing, the cell menu neither chooses a cell
        // nor changes state.
        EXPECT_FALSE(SpecialisationCellMenu(m, session, 1, 2));
        EXPECT_EQ(st.state, kSpecIdle);
        EXPECT_EQ(st.variant, 0);
        EXPECT_FALSE(SpecialisationGroupMenu(m, session, 1));
        EXPECT_EQ(st.group, 1);
        EXPECT_FALSE(SpecialisationListMenu(session));
    }
    EXPECT_TRUE(c.dialogs.shown.empty());
    EXPECT_EQ(ReadFileBytes(c.SpeFile("Ф-1")), spe);

    // In editing mode it chooses the cell or the group, and the menu opens.
    SwitchSpecialisationEditing(m, session);
    EXPECT_TRUE(SpecialisationCellMenu(m, session, 2, 1));
    EXPECT_EQ(st.state, kSpecEditCell);
    EXPECT_EQ(st.variant, 2);
    EXPECT_EQ(st.hour, 1);
    EXPECT_TRUE(SpecialisationGroupMenu(m, session, 1));
    // The group menu maps row 1 to group 2, as the group click does.
    EXPECT_EQ(st.group, 2);
    EXPECT_TRUE(SpecialisationListMenu(session));
    EXPECT_TRUE(c.dialogs.shown.empty());
}

TEST(SpecialisationEditing, CancelOnATeacherBoxChangesNothing) {
    Editing c;
    using C = SpecialisationCommand;
    const std::string list = ReadFileBytes(c.m().config.specialisationFolder + "spec.set");
    const std::string spe = ReadFileBytes(c.SpeFile("Ф-1"));
    c.Choose(1, 1);
    c.dialogs.Cancel();
    EXPECT_FALSE(c.Run(C::TeacherForCell));
    EXPECT_EQ(c.dialogs.shown.back().caption, "Замена преподавателя");
    c.Choose(1, 2);
    // Confirming and then cancelling the teacher box must leave both cells and both files
    // byte-identical.
    c.dialogs.ConfirmWith(true).Cancel();
    EXPECT_FALSE(c.Run(C::TeacherForVariant));
    EXPECT_EQ(c.dialogs.shown.back().caption, "Преподаватель на весь столбец");
    // Zero pending answers shows that every queued response was consumed and no box was skipped.
    EXPECT_EQ(c.dialogs.Pending(), 0u);
    for (int h = 1; h <= 2; ++h) {
        EXPECT_EQ(c.Spec().cell(1, h).teacher, "Сидоров");
        EXPECT_EQ(c.Spec().cell(1, h).room, "12");
    }
    EXPECT_EQ(ReadFileBytes(c.m().config.specialisationFolder + "spec.set"), list);
    EXPECT_EQ(ReadFileBytes(c.SpeFile("Ф-1")), spe);

    // OK with the offered teacher still assigns it again, without its room.
    c.Choose(1, 1);
    c.dialogs.Answer("Сидоров");
    EXPECT_TRUE(c.Run(C::TeacherForCell));
    // Re-entering the same teacher is still a change, so the cell's room is reset.
    EXPECT_EQ(c.Spec().cell(1, 1).room, "-");
}

TEST(SpecialisationEditing, DayAndCourseAnswersAreNumbers) {
    Editing c;
    using C = SpecialisationCommand;
    const std::string spe = ReadFileBytes(c.SpeFile("Ф-1"));
    // "x" is no number: the conversion message in the error box, nothing changed.
    c.dialogs.ConfirmWith(true).Answer("x");
    // RunReported runs the call, shows any exception in an error box and returns false; the
    // message is the integer conversion's text.
    EXPECT_FALSE(RunReported(c.dialogs, [&] { c.Run(C::ChangeDay); }));
    EXPECT_EQ(c.dialogs.shown.back().kind, "error");
    EXPECT_EQ(c.dialogs.shown.back().text, "'x' is not a valid integer value");
    EXPECT_EQ(c.Spec().day, 2);
    EXPECT_EQ(ReadFileBytes(c.SpeFile("Ф-1")), spe);
    // Cancel and an empty answer change nothing.
    c.dialogs.ConfirmWith(true).Cancel();
    EXPECT_FALSE(c.Run(C::ChangeDay));
    c.dialogs.ConfirmWith(true).Answer("");
    EXPECT_FALSE(c.Run(C::ChangeDay));
    EXPECT_EQ(ReadFileBytes(c.SpeFile("Ф-1")), spe);
    // "03" is day 3.
    c.dialogs.ConfirmWith(true).Answer("03");
    EXPECT_TRUE(c.Run(C::ChangeDay));
    EXPECT_EQ(c.Spec().day, 3);
    EXPECT_EQ(ReadLines(c.SpeFile("Ф-1"))[1], "3");

    // The course alike: "x" is reported as soon as it is typed, "03" is course 3.
    c.dialogs.ConfirmWith(true).Answer("Ф").Answer("x");
    // The course is parsed right after it is typed, so the group box is never reached and no third
    // answer is needed.
    EXPECT_FALSE(RunReported(c.dialogs, [&] { c.Run(C::AddSpecialisation); }));
    EXPECT_EQ(c.dialogs.shown.back().text, "'x' is not a valid integer value");
    EXPECT_EQ(c.m().specialisations.size(), 1);
    c.dialogs.ConfirmWith(true).Answer("Ф").Answer("03").Answer("101");
    EXPECT_TRUE(c.Run(C::AddSpecialisation));
    EXPECT_EQ(c.Spec().key, "Ф-3");
    EXPECT_EQ(c.Spec().course, 3);
    EXPECT_TRUE(FileExists(c.SpeFile("Ф-3")));
    EXPECT_EQ(c.dialogs.Pending(), 0u);
}

TEST(SpecialisationScreenCells, TitleListAndTablesShowTheBlock) {
    SpecScreen c;
    College& m = c.m();
    Session& session = c.session;
    // colourC is the background that placed cells are expected to show.
    m.config.colourC = 0x00FF00;
    c.Place(1, 2, 7);
    EXPECT_EQ(SpecialisationTitle(m, session), "Специализация : 1  курс - Ф : Группы 101 - 102 : Вторник");
    EXPECT_EQ(SpecialisationListCell(m, session, 1, 0).text, "   1");
    EXPECT_EQ(SpecialisationListCell(m, session, 1, 2).text, " 2");
    EXPECT_EQ(SpecialisationListCell(m, session, 1, 3).text, "Вт.");
    // Cell table arguments are row then column: row 0 holds the variant headers, and row h, column
    // v is hour h of variant v.
    EXPECT_EQ(SpecialisationCellTableCell(m, session, 0, 2).text, " 2 вариант");
    // A placed cell shows the first four letters of the surname, then the room.
    EXPECT_EQ(SpecialisationCellTableCell(m, session, 2, 1).text, "Сидо : 12");
    EXPECT_EQ(SpecialisationCellTableCell(m, session, 2, 1).background, Colour(0x00FF00));
    EXPECT_EQ(SpecialisationCellTableCell(m, session, 1, 1).background, Colour(0xFFFFFF));
    // Each switch changes the text: the first shows only the teacher, the second only the room.
    SwitchSpecialisationDisplay(m, session);
    EXPECT_EQ(SpecialisationCellTableCell(m, session, 2, 1).text, "Сидоров");
    SwitchSpecialisationDisplay(m, session);
    EXPECT_EQ(SpecialisationCellTableCell(m, session, 2, 1).text, "12");
    // The lesson table shows variant 1's cell on lesson 7, where it was placed, and nothing on
    // lesson 6.
    EXPECT_EQ(SpecialisationLessonTableCell(m, session, 7, 1).text, "Сидо : 12");
    EXPECT_EQ(SpecialisationLessonTableCell(m, session, 6, 1).text, "");
    EXPECT_EQ(SpecialisationGroupCell(m, session, 1).text, "102 группа");
    SpecialisationCellClick(m, session, c.dialogs, 2, 1);
    const SpecialisationStatus st = SpecialisationStatusTexts(m, session);
    EXPECT_EQ(st.mode, "   Постановка!");
    EXPECT_EQ(st.variant, " 2 вариант");
    EXPECT_EQ(st.hour, " 1 час");
    EXPECT_EQ(st.cell, "Неиз : -");
    // The chosen cell (row 1, column 2: variant 2, hour 1) gets a background different from the
    // white of an unplaced cell.
    EXPECT_EQ(SpecialisationCellTableCell(m, session, 1, 2).background, Colour(0x00FFFF));
}

}  // namespace
