/*
 * Checks the placement commands of the composition screen on CompositionCollege. Selecting an
 * extract line sets a status. Placing, moving, removing, rooming and clearing lessons change the
 * model and write the group's ".ras" file and the teachers' ".zan" files. Most cases build a fresh
 * college, so no status or file carries over between them. shown() reads the status as the last
 * redraw displayed it, while state().status is the live one, which is already idle again after a
 * placement. WriteFaults blocks make chosen writes fail, to prove that a failed command leaves the
 * files, the model and the folder as they were.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <tuple>

#include "composition/composition_fixture.h"
#include "base/files.h"
#include "store/occupancy.h"

namespace {

using C = CompositionCollege;

// Columns of the extract grid: 0 is the name, 2 the whole group, 1 subgroup 1 and 3 subgroup 2.
// Each case builds its own college because a selection changes the state the next case would start
// from.
TEST(SelectExtractLine, StatusByLineAndColumn) {
    struct Case {
        int line, column, status;
        const char* why;
    } cases[] = {
        {C::kWhole, 2, kStatusPlaceGroup, "hours left for the whole group"},
        {C::kWhole, 1, kStatusOnlyWholeGroup, "no subgroup hours"},
        {C::kWhole, 3, kStatusOnlyWholeGroup, "no subgroup hours"},
        {C::kWhole, 0, kStatusLineInfo, "name column"},
        {C::kSplit, 2, kStatusOnlySubgroups, "no whole-group hours, whatever the subgroup hours"},
        {C::kSplit, 1, kStatusPlaceSub1, "subgroup 1"},
        {C::kSplit, 3, kStatusPlaceSub2, "subgroup 2"},
        {C::kUnknownLine, 2, kStatusIdle, "a teacher is \"Неизвестный\""},
        {C::kUnknownLine, 0, kStatusLineInfo, "information is still shown"},
        {C::kPractice, 2, kStatusIdle, "teaching practice is not placed"},
        {C::kDone, 2, kStatusGroupComplete, "placed equals hours"},
        {C::kSubOnly, 3, kStatusOnlyWholeGroup, "subgroup 2 has no hours"},
    };
    for (const Case& k : cases) {
        C c;
        SelectExtractLine(c.m(), c.session, k.line, k.column);
        EXPECT_EQ(c.state().status, k.status) << k.why << " (line " << k.line << ", column " << k.column << ")";
    }
}

TEST(SelectExtractLine, CompleteSubgroupsAndOverplacedParts) {
    C c;
    // The split line has one hour per subgroup, so one lesson in part 2 (subgroup 1) and one in
    // part 3 (subgroup 2) complete both.
    c.Put(1, 1, 1, 2, "Фортепиано", "Петров");
    c.Put(1, 1, 1, 3, "Фортепиано", "Сидоров");
    RedrawGroupComposition(c.m(), c.session);
    SelectExtractLine(c.m(), c.session, C::kSplit, 1);
    EXPECT_EQ(c.state().status, kStatusSub1Complete);
    SelectExtractLine(c.m(), c.session, C::kSplit, 3);
    EXPECT_EQ(c.state().status, kStatusSub2Complete);
    // More lessons placed than the line has: nothing happens.
    c.Put(1, 2, 1, 1, "Хор", "Иванова");
    RedrawGroupComposition(c.m(), c.session);
    SelectExtractLine(c.m(), c.session, C::kDone, 2);
    EXPECT_EQ(c.state().status, kStatusIdle);
}

TEST(SelectExtractLine, TeacherMissingFromEveryListReturnsToIdle) {
    C c;
    // Only the line's teacher changes, so the idle status comes from that name being found
    // nowhere.
    c.m().extracts[1].lines[C::kWhole].teacherGroup = "Ушедший";
    SelectExtractLine(c.m(), c.session, C::kWhole, 2);
    EXPECT_EQ(c.state().status, kStatusIdle);
}

TEST(SelectExtractLine, AdditionalTrainingOpensTheGroupsSpecialisation) {
    C c;
    c.m().extracts[1].lines.push_back({"Дисциплины допподготовки", 4, "-", 0, "-", 0, "-"});
    // Lines are indexed from 1, since kWhole = 1 reaches the first pushed line. The size after
    // push_back is therefore the appended line's number.
    const int line = c.m().extracts[1].lines.size();
    EXPECT_EQ(SelectExtractLine(c.m(), c.session, line, 2), ScreenId::kNone) << "no specialisation names the group yet";
    EXPECT_EQ(c.state().status, kStatusIdle) << "its teachers are \"-\": no teacher to place";
    for (const char* groups : {"102", "101"}) {
        Specialisation s;
        s.key = std::string("Ф-") + groups;
        s.groups.push_back(groups);
        c.m().specialisations.push_back(s);
    }
    // Copying the entry at index 2 adds a later specialisation that also names group 101. The
    // expected index 2 shows that the first match is opened, not the last.
    c.m().specialisations.push_back(c.m().specialisations[2]);
    EXPECT_EQ(SelectExtractLine(c.m(), c.session, line, 2), ScreenId::kSpecialisation);
    EXPECT_EQ(c.session.sel.specialisation, 2) << "the first one naming the group";
}

TEST(PlaceAt, WholeGroupLessonWritesTimetableAndOccupancy) {
    C c;
    c.Select(C::kWhole, 2);
    ASSERT_EQ(c.shown(), kStatusPlaceGroup);
    EXPECT_EQ(c.m().extracts[1].lines[C::kWhole].placed[1], 0);
    c.Place(3, 2, 3);
    EXPECT_EQ(c.shown(), kStatusPlaced);
    EXPECT_EQ(c.state().status, kStatusIdle) << "every further lesson needs a new selection";

    std::vector<std::string> ras = ReadLines(c.ras());
    EXPECT_EQ(ras[RasLine(3, 2, 1, 0)], "Сольфеджио");
    EXPECT_EQ(ras[RasLine(3, 2, 1, 1)], "Иванова");
    EXPECT_EQ(ras[RasLine(3, 2, 1, 2)], "-") << "Иванова keeps no room";
    std::vector<std::string> zan = ReadLines(c.zan("Иванова"));
    ASSERT_EQ(zan.size(), 7u);
    EXPECT_EQ(zan[0], "Иванова А.Б.");
    EXPECT_EQ(zan[3], "03000000000000");
    EXPECT_EQ(c.m().extracts[1].lines[C::kWhole].placed[1], 1);
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kWhole, 3).text, "1");
}

TEST(PlaceAt, AFailedWriteLeavesFilesAndModelAsTheyWere) {
    // Either file may fail to be written: neither changes, nor the model, and the error is told.
    for (const char* failing : {".ras", ".zan"}) {
        C c;
        // Both files are saved first, so there are earlier bytes to compare against after the
        // failure.
        SaveGroupTimetable(c.m(), 1);
        SaveOccupancy(c.m(), 1, 1);
        const std::string ras = ReadFileBytes(c.ras()), zan = ReadFileBytes(c.zan("Иванова"));
        const std::string week = c.teacher(1).occupancy[3];
        c.Select(C::kWhole, 2);
        {
            // The fault lives only in this block, so it is gone before the checks below read the
            // files.
            WriteFaults faults([&](const std::string& path) { return path.ends_with(failing) ? ENOSPC : 0; });
            try {
                c.Place(3, 2, 3);
                ADD_FAILURE() << failing;
            } catch (const FileError& e) {
                // ENOSPC reaches the caller as a FileError whose text is "Disk full".
                EXPECT_STREQ(e.what(), "Disk full");
            }
        }
        EXPECT_EQ(ReadFileBytes(c.ras()), ras) << failing;
        EXPECT_EQ(ReadFileBytes(c.zan("Иванова")), zan) << failing;
        EXPECT_TRUE(c.Entry(1, 3, 2, 1).empty()) << failing;
        EXPECT_EQ(c.teacher(1).occupancy[3], week) << failing;
        // The aborted write must leave no ".~" temporary anywhere in the college folder.
        EXPECT_TRUE(TemporariesIn(c.dir.path()).empty()) << failing;
    }
}

// A placed lesson dragged elsewhere: removed and placed as one change, its room
// along where free, the teacher's codes following; a refused or failed move
// leaves the files and the model as they were.
TEST(MoveLessonTo, MovesAsOneChangeOrNotAtAll) {
    C c;
    SetOccupancy(c.teacher(1), 6, 1, Occupancy::Lesson);  // the fixture's "Хор" of Иванова, room 10
    // Subgroup 1 in Thursday lesson 1 makes that lesson taken for a whole-group move.
    c.Put(1, 4, 1, 2, "Фортепиано", "Петров", "11");
    // An Avoid code on day 5, lesson 2 makes the teacher busy there.
    SetOccupancy(c.teacher(1), 5, 2, Occupancy::Avoid);
    SaveGroupTimetable(c.m(), 1);
    SaveOccupancy(c.m(), 1, 1);
    RedrawGroupComposition(c.m(), c.session);
    auto files = [&] { return ReadFileBytes(c.ras()) + ReadFileBytes(c.zan("Иванова")); };
    const std::string before = files();

    struct Refusal {
        int day, lesson;
        CompositionStatus status;
        const char* text;
    } refusals[] = {{4, 1, kStatusMoveTaken, "Этот урок уже занят!"},
                    {5, 2, kStatusMoveTeacherBusy, "Преподаватель в это время занят!"}};
    for (const Refusal& r : refusals) {
        EXPECT_EQ(DropRefusal(c.m(), c.session, 6, 1, kPartGroup, r.day, r.lesson), r.text);
        MoveLessonTo(c.m(), c.session, 6, 1, kPartGroup, r.day, r.lesson);
        EXPECT_EQ(c.state().status, r.status);
        RedrawGroupComposition(c.m(), c.session);
        EXPECT_EQ(c.state().lines[1], "Перенос урока");
        EXPECT_EQ(c.state().lines[2], r.text);
        EXPECT_EQ(files(), before) << r.text;
        EXPECT_EQ(c.Entry(1, 6, 1, 1).discipline, "Хор");
    }
    // The second subgroup may go beside the first.
    EXPECT_EQ(DraggedLessonPart(c.m(), c.session, 4, 1, 1, true), kPartSub1) << "only subgroup 1 is there";
    // DraggedLessonPart names the part dragged from day 4, lesson 1; only subgroup 1 stands there,
    // so it is kPartSub1. Day 2, lesson 3 is empty and free for Иванова, so the drop gives no
    // refusal.
    EXPECT_EQ(DropRefusal(c.m(), c.session, 6, 1, kPartGroup, 2, 3), "");

    // The removal's week written and the placing's failing, or the removal's own.
    for (int failing : {1, 2}) {
        {
            int zans = 0;
            WriteFaults faults([&](const std::string& path) {
                // Counts ".zan" writes so that only the n-th one fails. With 1 the first write
                // fails; with 2 the second fails after the first has succeeded, and the move still
                // has to leave the files as before.
                return path.ends_with(".zan") && ++zans == failing ? ENOSPC : 0;
            });
            EXPECT_THROW(MoveLessonTo(c.m(), c.session, 6, 1, kPartGroup, 2, 3), FileError) << failing;
        }
        EXPECT_EQ(files(), before) << failing;
        EXPECT_EQ(c.Entry(1, 6, 1, 1).discipline, "Хор") << failing;
        EXPECT_TRUE(c.Entry(1, 2, 3, 1).empty()) << failing;
        EXPECT_EQ(OccupancyAt(c.teacher(1), 6, 1), Occupancy::Lesson) << failing;
        EXPECT_EQ(OccupancyAt(c.teacher(1), 2, 3), Occupancy::Free) << failing;
        EXPECT_TRUE(TemporariesIn(c.dir.path()).empty()) << failing;
    }

    // With writes working again, the same move succeeds, so the failed attempts left it in a
    // movable state.
    MoveLessonTo(c.m(), c.session, 6, 1, kPartGroup, 2, 3);
    EXPECT_EQ(c.state().status, kStatusPlaced);
    const std::vector<std::string> ras = ReadLines(c.ras()), zan = ReadLines(c.zan("Иванова"));
    EXPECT_EQ(ras[RasLine(6, 1, 1, 0)], "-");
    EXPECT_EQ(ras[RasLine(2, 3, 1, 0)], "Хор");
    EXPECT_EQ(ras[RasLine(2, 3, 1, 2)], "10") << "the room goes along";
    // Day 6, lesson 1 is freed to '0', and day 2, lesson 3 (character 2) is set to '3'.
    EXPECT_EQ(zan[6][0], '0');
    EXPECT_EQ(zan[2][2], '3');
}

TEST(ClearDay, AFailedWriteOfOneWeekKeepsTheDay) {
    C c;
    c.Put(1, 4, 1, 1, "Сольфеджио", "Иванова");
    c.Put(1, 4, 2, 2, "Фортепиано", "Петров");
    for (int t = 1; t <= 2; ++t) {
        // Both teachers' Thursday codes mark lessons 1 and 2 and are saved, so any change would
        // show in the files.
        c.teacher(t).occupancy[4] = "33000000000000";
        SaveOccupancy(c.m(), 1, t);
    }
    SaveGroupTimetable(c.m(), 1);
    const std::string ras = ReadFileBytes(c.ras());
    // The scripted confirmation answers yes, so the throw comes from the write and not from a
    // refusal.
    c.dialogs.ConfirmWith(true);
    {
        // Only Петров's week fails, with EIO. The timetable and both teachers' weeks in the model
        // must still be unchanged.
        WriteFaults faults([](const std::string& path) { return path.ends_with("Петров.zan") ? EIO : 0; });
        EXPECT_THROW(ClearDay(c.m(), c.session, c.dialogs, 4), FileError);
    }
    EXPECT_EQ(ReadFileBytes(c.ras()), ras);
    EXPECT_EQ(c.Entry(1, 4, 1, 1).teacher, "Иванова");
    EXPECT_EQ(c.teacher(1).occupancy[4], "33000000000000");
    EXPECT_EQ(c.teacher(2).occupancy[4], "33000000000000");
}

TEST(PlaceAt, TakenLessons) {
    struct Case {
        int line, column, part;  // the selection
        int filledPart;          // what already stands in Monday's lesson 1
        int status;
    } cases[] = {
        {C::kWhole, 2, 1, 3, kStatusLessonTaken},   // only sub2 filled still takes the whole group's lesson
        {C::kWhole, 2, 1, 1, kStatusLessonTaken},
        {C::kSplit, 1, 2, 3, kStatusPlaced},        // the two subgroups in parallel
        {C::kSplit, 1, 2, 2, kStatusLessonTaken},
        {C::kSplit, 1, 2, 1, kStatusLessonTaken},
        {C::kSplit, 3, 3, 2, kStatusPlaced},
        {C::kSplit, 3, 3, 1, kStatusLessonTaken},
    };
    for (const Case& k : cases) {
        C c;
        // "Ритмика" stands in the given part of Monday's lesson 1, and the selection then targets
        // column 2 of that lesson. Put writes no file, so a missing ".ras" shows that the refusal
        // wrote nothing.
        c.Put(1, 1, 1, k.filledPart, "Ритмика", "Сидоров");
        c.Select(k.line, k.column);
        c.Place(1, 1, 2);
        EXPECT_EQ(c.shown(), k.status) << "part " << k.part << " over part " << k.filledPart;
        if (k.status == kStatusLessonTaken) {
            EXPECT_FALSE(FileExists(c.ras())) << "nothing is written on a refusal";
            EXPECT_EQ(c.state().lines[2], "Этот урок уже занят!");
        } else {
            EXPECT_EQ(c.Entry(1, 1, 1, k.part).discipline, "Фортепиано");
        }
    }
}

TEST(PlaceAt, TeacherBusyUnlessTheCodeIsFree) {
    for (char code : {'1', '2', '3', '4', '5'}) {
        C c;
        // occupancy[2] holds Tuesday's codes, and character 4 is lesson 5; each code from '1' to
        // '5' counts as busy.
        c.teacher(1).occupancy[2][4] = code;  // Tuesday, lesson 5
        c.Select(C::kWhole, 2);
        c.Place(2, 5, 1);
        EXPECT_EQ(c.shown(), kStatusTeacherBusy) << code;
        EXPECT_EQ(c.state().lines[2], "Преподаватель в это время занят!");
        EXPECT_EQ(c.state().caption, "Сольфеджио - Иванова");
        EXPECT_TRUE(c.Entry(1, 2, 5, 1).empty());
        EXPECT_FALSE(FileExists(c.zan("Иванова")));
    }
}

TEST(PlaceAt, AutomaticRoomOfTheTeacher) {
    struct Case {
        int option;
        bool roomTaken;
        const char* room;
    } cases[] = {{1, false, "12"}, {2, false, "-"}, {1, true, "-"}};
    for (const Case& k : cases) {
        C c;
        // Option 1 takes Петров's own room 12 unless another group uses it in the same lesson, as
        // group 102 does in the third case. Option 2 leaves the room as "-".
        c.state().autoRoom = k.option;
        if (k.roomTaken) c.Put(2, 4, 6, 1, "Хор", "Сидоров", "12");
        c.Select(C::kSplit, 1);
        c.Place(4, 6, 4);
        EXPECT_EQ(c.Entry(1, 4, 6, 2).room, k.room) << "option " << k.option << " taken " << k.roomTaken;
    }
}

TEST(PlaceAt, SpecialisationLessonsAreProtected) {
    C c;
    Specialisation s;
    s.key = "Ф-1";
    s.day = 2;
    s.hours = 2;
    s.variants = 1;
    s.groups.push_back("101");
    // The specialisation holds lessons 3 and 4 of day 2. ComputeSpecialisationDays is called so
    // that the placements below see them.
    s.cell(1, 1).lesson = 3;
    s.cell(1, 2).lesson = 4;
    c.m().specialisations.push_back(s);
    ComputeSpecialisationDays(c.m());

    // With nothing selected, a protected lesson is not even chosen. Compare lesson 3 of day 3
    // further down, which gives kStatusLessonChosen.
    c.Place(2, 3, 1);
    EXPECT_EQ(c.shown(), kStatusIdle) << "choosing a specialisation lesson does nothing";
    c.Select(C::kWhole, 2);
    c.Place(2, 4, 2);
    EXPECT_EQ(c.shown(), kStatusIdle);
    EXPECT_TRUE(c.Entry(1, 2, 4, 1).empty());
    c.Select(C::kWhole, 2);
    c.Place(2, 5, 2);
    EXPECT_EQ(c.shown(), kStatusPlaced) << "other lessons of that day behave normally";
    c.Place(3, 3, 1);
    EXPECT_EQ(c.shown(), kStatusLessonChosen);
    EXPECT_EQ(DayTableCell(c.m(), c.session, 2, 1, 1).text, "  Специализация");
}

TEST(RemoveAt, ByColumn) {
    // Column 2 removes part 2, column 3 part 1 and column 4 part 3. Columns 0 and 1 remove nothing
    // and write no file.
    struct Case {
        int column;
        int removedPart;  // 0: nothing removed
    } cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 1}, {4, 3}};
    for (const Case& k : cases) {
        C c;
        c.Put(1, 5, 2, 1, "Сольфеджио", "Иванова", "10");
        c.Put(1, 5, 2, 2, "Фортепиано", "Петров");
        c.Put(1, 5, 2, 3, "Фортепиано", "Сидоров");
        // Each teacher's day 5, lesson 2 is marked '3', so the removed part's teacher shows a
        // cleared week afterwards.
        for (int t = 1; t <= 3; ++t) c.teacher(t).occupancy[5][1] = '3';
        RemoveAt(c.m(), c.session, 5, 2, k.column);
        RedrawGroupComposition(c.m(), c.session);
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(c.Entry(1, 5, 2, p).empty(), p == k.removedPart) << "column " << k.column << " part " << p;
        if (k.removedPart == 0) {
            EXPECT_FALSE(FileExists(c.ras()));
            continue;
        }
        EXPECT_EQ(c.shown(), kStatusRemoved);
        const std::string who = k.removedPart == 1 ? "Иванова" : k.removedPart == 2 ? "Петров" : "Сидоров";
        EXPECT_EQ(ReadLines(c.zan(who))[5], "00000000000000");
        EXPECT_EQ(ReadLines(c.ras())[RasLine(5, 2, k.removedPart, 0)], "-");
        EXPECT_EQ(ReadLines(c.ras())[RasLine(5, 2, k.removedPart, 2)], "-");
    }
}

TEST(RemoveAt, OnlyWhenIdleAndUnknownTeacherStillCleared) {
    C c;
    c.Put(1, 5, 2, 1, "Сольфеджио", "Ушедший");
    c.Select(C::kWhole, 2);
    // Column 3 reaches the whole-group part. While a line is selected the removal is ignored.
    // After CancelComposition it clears the lesson even though its teacher is in no list, and it
    // still writes the timetable.
    RemoveAt(c.m(), c.session, 5, 2, 3);
    EXPECT_FALSE(c.Entry(1, 5, 2, 1).empty()) << "not while placing";
    CancelComposition(c.m(), c.session);
    RemoveAt(c.m(), c.session, 5, 2, 3);
    EXPECT_TRUE(c.Entry(1, 5, 2, 1).empty());
    EXPECT_EQ(c.state().status, kStatusRemoved);
    EXPECT_TRUE(FileExists(c.ras()));
}

// Chooses Monday's lesson 1 (with a whole-group and a subgroup-2 lesson) and the part's room choice.
void ChooseRoomFor(C& c, int part) {
    c.Put(1, 1, 1, 2, "Фортепиано", "Петров");
    c.Put(1, 1, 1, 3, "Фортепиано", "Сидоров");
    // With no selection, placing only chooses the lesson, and BeginRoomChoice needs a chosen
    // lesson before it opens the room choice for the part.
    c.Place(1, 1, 1);
    BeginRoomChoice(c.m(), c.session, part);
    RedrawGroupComposition(c.m(), c.session);
}

TEST(AssignRoom, FreeOccupiedAndSmallRooms) {
    struct Case {
        int part;
        int room;
        int status;
        const char* stored;
    } cases[] = {
        {2, 2, kStatusIdle, "11"},          {3, 2, kStatusIdle, "11"},
        {2, 4, kStatusIdle, "Малый"},       // small rooms suit a subgroup
        {2, 1, kStatusRoomOccupied, "-"},   // room 10 holds group 102's lesson
        {3, 1, kStatusRoomOccupied, "-"},
    };
    for (const Case& k : cases) {
        C c;
        // Group 102 holds room 10 (index 1) in the same Monday lesson, which makes that room
        // occupied. Indices 1 to 4 are rooms 10, 11, 12 and Малый.
        c.Put(2, 1, 1, 1, "Хор", "Иванова", "10");
        ChooseRoomFor(c, k.part);
        // Part 2 is subgroup 1 and part 3 is subgroup 2, so each gets its own room-choice status.
        ASSERT_EQ(c.state().status, k.part == 2 ? kStatusRoomForSub1 : kStatusRoomForSub2);
        AssignRoom(c.m(), c.session, c.dialogs, k.room);
        RedrawGroupComposition(c.m(), c.session);
        EXPECT_EQ(c.shown(), k.status) << "part " << k.part << " room " << k.room;
        EXPECT_EQ(c.Entry(1, 1, 1, k.part).room, k.stored);
        if (k.status == kStatusIdle) {
            EXPECT_EQ(ReadLines(c.ras())[RasLine(1, 1, k.part, 2)], k.stored);
        }
    }
}

TEST(AssignRoom, WholeGroupRefusedInSmallOrOccupiedRoom) {
    C c;
    c.Put(1, 3, 2, 1, "Сольфеджио", "Иванова");
    // A subgroup lesson of group 102 in room 11 is enough to occupy that room for the whole group.
    c.Put(2, 3, 2, 2, "Хор", "Сидоров", "11");
    c.Place(3, 2, 1);
    for (auto [room, status, line3] : {std::tuple{4, kStatusRoomTooSmall, "Группа не поместится в эту аудиторию!"},
                                       std::tuple{2, kStatusRoomOccupied, "Аудитория занята!"}}) {
        c.Place(3, 2, 1);
        BeginRoomChoice(c.m(), c.session, 1);
        RedrawGroupComposition(c.m(), c.session);
        EXPECT_EQ(c.state().lines[1], "Постановка аудитории для группы");
        AssignRoom(c.m(), c.session, c.dialogs, room);
        RedrawGroupComposition(c.m(), c.session);
        EXPECT_EQ(c.shown(), status);
        EXPECT_EQ(c.state().lines[2], line3);
        EXPECT_EQ(StatusLineColour(c.shown(), 3), 0xFF0000u);
        EXPECT_EQ(c.Entry(1, 3, 2, 1).room, "-");
    }
    EXPECT_FALSE(FileExists(c.ras()));
}

TEST(AssignRoom, OccupiedRoomWhileALessonIsChosenTellsWhoUsesIt) {
    C c;
    c.Put(2, 4, 3, 3, "Хор", "Сидоров", "11");
    c.Place(4, 3, 1);
    // With the lesson only chosen, a free room changes nothing and shows no box. An occupied room
    // shows a box naming the group, teacher and discipline that use it, then returns to idle.
    AssignRoom(c.m(), c.session, c.dialogs, 1);  // free: nothing
    EXPECT_TRUE(c.dialogs.shown.empty());
    EXPECT_EQ(c.state().status, kStatusLessonChosen);
    AssignRoom(c.m(), c.session, c.dialogs, 2);
    ASSERT_EQ(c.dialogs.shown.size(), 1u);
    EXPECT_EQ(c.dialogs.shown[0].text, "Аудитория 11 занята на 3 уроке! - 102 группа : Сидоров : Хор");
    EXPECT_EQ(c.state().status, kStatusIdle);
}

TEST(AssignRoom, ASpecialisationLessonBlocksItsRoom) {
    C c;
    Specialisation s;
    s.key = "Ф-2";
    s.division = "Ф";
    s.course = 2;
    s.day = 3;
    s.groups.push_back("102");
    s.cell(1, 1).lesson = 2;
    s.cell(1, 1).teacher = "Сидоров";
    // rooms[2] is room 11, used by the specialisation in day 3, lesson 2, the very lesson being
    // given a room.
    s.cell(1, 1).room = c.m().rooms[2].number;
    c.m().specialisations.push_back(s);
    c.Put(1, 3, 2, 1, "Сольфеджио", "Иванова");
    c.Place(3, 2, 1);
    BeginRoomChoice(c.m(), c.session, 1);
    RedrawGroupComposition(c.m(), c.session);
    AssignRoom(c.m(), c.session, c.dialogs, 2);
    RedrawGroupComposition(c.m(), c.session);
    EXPECT_EQ(c.shown(), kStatusRoomOccupied);
    EXPECT_EQ(c.Entry(1, 3, 2, 1).room, "-");
    // With the lesson only chosen, the box names the specialisation.
    c.Place(3, 2, 1);
    AssignRoom(c.m(), c.session, c.dialogs, 2);
    ASSERT_EQ(c.dialogs.shown.size(), 1u);
    EXPECT_EQ(c.dialogs.shown[0].text, "Аудитория " + c.m().rooms[2].number +
                                           " занята на 2 уроке! - Специализация Ф-2 курс : Сидоров");
}

TEST(AssignOtherRoom, OnlyRoomsOutsideTheList) {
    // Only a name outside the room list is stored: "11" is in the list, and an empty answer, "-"
    // and cancelling all store nothing. The timetable file is written only when a room is stored.
    struct Case {
        std::optional<std::string> answer;
        const char* stored;
    } cases[] = {{"Актовый зал", "Актовый зал"}, {"11", "-"}, {"", "-"}, {"-", "-"}, {std::nullopt, "-"}};
    for (const Case& k : cases) {
        C c;
        ChooseRoomFor(c, 3);
        c.dialogs.Answer(k.answer);
        AssignOtherRoom(c.m(), c.session, c.dialogs);
        EXPECT_EQ(c.state().status, kStatusIdle);
        ASSERT_EQ(c.dialogs.shown.size(), 1u);
        EXPECT_EQ(c.dialogs.shown[0].caption, "За пределами аудиторного фонда");
        EXPECT_EQ(c.dialogs.shown[0].text, "Для 2 подгруппы");
        EXPECT_EQ(c.Entry(1, 1, 1, 3).room, k.stored) << k.answer.value_or("(cancel)");
        EXPECT_EQ(FileExists(c.ras()), std::string(k.stored) != "-");
        // Rooms 1 to 4 stay free in Monday lesson 1, because a room outside the list occupies none
        // of them.
        ComputeRoomOccupancy(c.m());
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(c.m().roomOccupancy.at(r, 1, 1), 0);
    }
}

TEST(AssignOtherRoom, TextWithoutWindows1251CodeIsRefused) {
    C c;
    ChooseRoomFor(c, 2);
    // The check mark has no Windows-1251 code, so the answer is refused before anything is stored
    // or written.
    c.dialogs.Answer("Зал ✓");
    AssignOtherRoom(c.m(), c.session, c.dialogs);
    EXPECT_EQ(c.Entry(1, 1, 1, 2).room, "-");
    EXPECT_FALSE(FileExists(c.ras()));
}

TEST(RoomCommands, RemoveRoomAndBeginOnlyOnFilledParts) {
    C c;
    c.Put(1, 2, 7, 1, "Сольфеджио", "Иванова", "10");
    // BeginRoomChoice needs a chosen lesson and a filled part: it stays idle with no lesson
    // chosen, and keeps kStatusLessonChosen for the empty part 2. RemoveRoom then clears only the
    // room and writes the timetable at once.
    BeginRoomChoice(c.m(), c.session, 1);
    EXPECT_EQ(c.state().status, kStatusIdle) << "no lesson chosen";
    c.Place(2, 7, 1);
    BeginRoomChoice(c.m(), c.session, 2);
    EXPECT_EQ(c.state().status, kStatusLessonChosen) << "subgroup 1 has no lesson there";
    RemoveRoom(c.m(), c.session, 1);
    EXPECT_EQ(c.state().status, kStatusLessonChosen);
    EXPECT_EQ(c.Entry(1, 2, 7, 1).room, "-");
    EXPECT_EQ(ReadLines(c.ras())[RasLine(2, 7, 1, 2)], "-");
    EXPECT_EQ(ReadLines(c.ras())[RasLine(2, 7, 1, 0)], "Сольфеджио");
}

TEST(ClearDay, AsksThenFreesEveryTeacher) {
    C c;
    c.Put(1, 4, 1, 1, "Сольфеджио", "Иванова", "10");
    c.Put(1, 4, 2, 2, "Фортепиано", "Петров");
    c.Put(1, 4, 2, 3, "Фортепиано", "Сидоров");
    c.Put(1, 5, 1, 1, "Сольфеджио", "Иванова");
    for (int t = 1; t <= 3; ++t) c.teacher(t).occupancy[4] = "33000000000000";
    // The first confirmation says no and changes nothing; the second says yes.
    c.dialogs.ConfirmWith(false).ConfirmWith(true);
    EXPECT_FALSE(ClearDay(c.m(), c.session, c.dialogs, 4));
    EXPECT_FALSE(c.Entry(1, 4, 1, 1).empty());
    EXPECT_TRUE(ClearDay(c.m(), c.session, c.dialogs, 4));
    EXPECT_EQ(c.dialogs.shown[0].caption, "Очистка расписания на четверг");
    EXPECT_EQ(c.dialogs.shown[0].text, "Снять все уроки с четверга?");
    for (int l : {1, 2})
        for (int p = 1; p <= 3; ++p) EXPECT_TRUE(c.Entry(1, 4, l, p).empty());
    EXPECT_FALSE(c.Entry(1, 5, 1, 1).empty()) << "other days stay";
    // Only codes of removed lessons are freed. Иванова loses lesson 1 but keeps the lesson 2 code
    // that no entry of this group holds. Петров keeps lesson 1 and loses lesson 2 in the same way.
    EXPECT_EQ(ReadLines(c.zan("Иванова"))[4], "03000000000000");
    EXPECT_EQ(ReadLines(c.zan("Петров"))[4], "30000000000000");
    EXPECT_EQ(ReadLines(c.ras())[RasLine(4, 1, 1, 0)], "-");
}

TEST(DayMenus, PracticeDayAndLimits) {
    C c;
    // Day 3 becomes the group's practice day. It is saved to praktika.gru and shown as "Среда" in
    // the practice line; day 0 removes it.
    SetPracticeDay(c.m(), c.session, 3);
    EXPECT_EQ(c.m().groups[1].practiceDay, 3);
    EXPECT_TRUE(FileExists(c.m().config.practiceFolder + "praktika.gru"));
    EXPECT_EQ(DayTableCell(c.m(), c.session, 3, 5, 1).text, "  Педпрактика");
    EXPECT_EQ(ExtractGridCell(c.m(), c.session, C::kPractice, 2).text, "Среда");
    SetPracticeDay(c.m(), c.session, 0);
    EXPECT_EQ(DayTableCell(c.m(), c.session, 3, 5, 1).text, "");

    // Each limit change rewrites the group's ".ogr" file, so the line read after each call shows
    // the limits set so far.
    SetFirstLesson(c.m(), c.session, 2, 3);
    EXPECT_EQ(ReadLines(c.m().config.autoFolder + "101.ogr")[3], "00100002000000") << "written without the last lesson";
    SetLastLesson(c.m(), c.session, 2, 6);
    EXPECT_EQ(ReadLines(c.m().config.autoFolder + "101.ogr")[3], "00100200000000");
}

}  // namespace
