/*
 * Checks the automatic placement of a group's whole-group lessons and the other automat menu
 * items, using a fixture with groups "101" and "102" and teachers Иванова and Петров. Composing
 * places each line's hours around lessons already standing, teachers' week marks, practice and
 * specialisation days and per-day lesson limits. It picks a room kept by the teacher, then writes
 * the group's timetable and the teachers' week files. The limit items ask once for a value applied
 * to all six days. The clearing items ask for confirmation, then remove one kind of lesson and
 * free its teachers.
 */
#include "composition/auto_composition.h"
#include "composition/teacher_composition.h"

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "shell/navigation.h"
#include "base/file_error.h"
#include "base/files.h"
#include "teacher/teacher_fixture.h"

namespace {

using Lessons = std::vector<std::string>;

// Group "101" with one teacher; the group composition screen is shown.
struct AutoCollege : TeacherWeekCollege {
    AutoCollege() {
        AddGroups({"101", "102"});
        Teachers({"Иванова", "Петров"});
        // Group 1 is selected on the group composition screen, which the limit and clearing items
        // require.
        session.sel.group = 1;
        session.sel.screen = ScreenId::kGroupComposition;
    }
    // Runs the composition and collects each caption it reports: the general caption first, then
    // one for each line that gets lessons.
    std::vector<PlacedLesson> Compose(std::vector<std::string>* captions = nullptr) {
        return ComposeWholeGroupLines(m(), session, [captions](const std::string& c) {
            if (captions) captions->push_back(c);
        });
    }
};

TEST(AutoComposition, FiveHoursOnAnEmptyWeekComeInPairsOnAlternateDays) {
    AutoCollege c;
    c.Line(1, "Сольфеджио", 5, "Иванова");
    std::vector<std::string> captions;
    std::vector<PlacedLesson> placed = c.Compose(&captions);

    // Lessons are written as day.lesson. Pairs go on alternate days, 1.1 and 1.2, then 3.1 and
    // 3.2, and the odd fifth hour lands on Friday.
    EXPECT_EQ(c.RasLessons("101", "Сольфеджио"), (Lessons{"1.1", "1.2", "3.1", "3.2", "5.1"}));
    EXPECT_EQ(c.RasEntry("101", 1, 1, 1), "Сольфеджио|Иванова|-");
    // Each week string has 14 lesson slots. "3" marks a placed lesson, and a day without lessons
    // stays all zeros.
    EXPECT_EQ(c.Zan("Иванова", 1), "33000000000000");
    EXPECT_EQ(c.Zan("Иванова", 2), "00000000000000");
    EXPECT_EQ(c.Zan("Иванова", 3), "33000000000000");
    EXPECT_EQ(c.Zan("Иванова", 5), "30000000000000");
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_EQ(placed[4].day, 5);
    EXPECT_EQ(placed[4].lesson, 1);
    EXPECT_EQ(captions, (std::vector<std::string>{kAutoCompositionCaption, "Сольфеджио"}));
    EXPECT_FALSE(c.session.Get<AutoCompositionState>().running);
    // The line records that all 5 of its hours are placed.
    EXPECT_EQ(c.m().extracts[1].lines[1].placed[1], 5);
}

TEST(AutoComposition, LessonsOfEarlierLinesAndTheTeachersWeekAreRespected) {
    AutoCollege c;
    c.Line(1, "Сольфеджио", 2, "Иванова");
    c.Line(1, "Гармония", 3, "Петров");
    // Petrov cannot teach at Monday 3 ("better not") nor on Tuesday 1 (methodical day mark).
    c.T("Петров").occupancy[1] = "00400000000000";
    c.T("Петров").occupancy[2] = "20000000000000";
    // A subgroup lesson of the group blocks the whole group.
    c.Put(1, 1, 5, 3, "Английский язык", "Смит");
    c.Compose();

    EXPECT_EQ(c.RasLessons("101", "Сольфеджио"), (Lessons{"1.1", "1.2"}));
    // Сольфеджио, the earlier line, takes 1.1 and 1.2. Гармония passes over 1.3 (mark 4) and 1.5
    // (the subgroup lesson), takes 1.4 and 1.6, and its third hour lands on 3.1.
    EXPECT_EQ(c.RasLessons("101", "Гармония"), (Lessons{"1.4", "1.6", "3.1"}));
    // Slot 3 keeps its mark 4, while slots 4 and 6 become 3.
    EXPECT_EQ(c.Zan("Петров", 1), "00430300000000");
    EXPECT_EQ(c.RasEntry("101", 1, 5, 3), "Английский язык|Смит|-");
}

TEST(AutoComposition, LinesAlreadyPlacedAreCompletedNotRepeated) {
    AutoCollege c;
    c.Line(1, "Сольфеджио", 3, "Иванова");
    c.Put(1, 2, 4, 1, "Сольфеджио", "Иванова");
    c.T("Иванова").occupancy[2] = "00030000000000";
    std::vector<PlacedLesson> placed = c.Compose();
    // The lesson already standing on Tuesday counts: two more are placed, on Monday.
    EXPECT_EQ(c.RasLessons("101", "Сольфеджио"), (Lessons{"1.1", "1.2", "2.4"}));
    EXPECT_EQ(placed.size(), 2u);
    // A second run finds the line complete and places nothing.
    EXPECT_TRUE(c.Compose().empty());
}

TEST(AutoComposition, PracticeSpecialisationAndEmptyLimitDaysGetNoLessons) {
    enum Blocked { PracticeDay, SpecialisationDay, LastBeforeFirst };
    // Each variant blocks Monday in a different way, so the same pattern shifts to start on
    // Tuesday.
    for (Blocked blocked : {PracticeDay, SpecialisationDay, LastBeforeFirst}) {
        SCOPED_TRACE(blocked);
        AutoCollege c;
        c.Line(1, "Сольфеджио", 5, "Иванова");
        if (blocked == PracticeDay) c.m().groups[1].practiceDay = 1;
        if (blocked == SpecialisationDay) {
            Specialisation s;
            s.key = "ФО-1";
            s.day = 1;
            s.groups.push_back("101");
            c.m().specialisations.push_back(s);
            // Specialisation days are computed again after the entry is added, so the entry takes
            // effect before composing.
            ComputeSpecialisationDays(c.m());
        }
        if (blocked == LastBeforeFirst) {
            // A last lesson before the first leaves Monday with no usable lesson.
            c.m().lessonLimits[1].first[1] = 5;
            c.m().lessonLimits[1].last[1] = 4;
        }
        c.Compose();
        EXPECT_EQ(c.RasLessons("101", "Сольфеджио"), (Lessons{"2.1", "2.2", "4.1", "4.2", "6.1"}));
    }
}

TEST(AutoComposition, LessonsStayWithinTheDayLimits) {
    AutoCollege c;
    c.Line(1, "Сольфеджио", 6, "Иванова");
    // First and last lesson are both 3 on all six days, while the line wants six hours.
    for (int d = 1; d <= 6; ++d) c.m().lessonLimits[1].first[d] = 3, c.m().lessonLimits[1].last[d] = 3;
    c.Compose();
    // One lesson a day fits; days after a day holding it are skipped, and the line stays short.
    EXPECT_EQ(c.RasLessons("101", "Сольфеджио"), (Lessons{"1.3", "3.3", "5.3"}));
}

// A room matches when its keeper is the surname alone or the surname followed by initials; "Иван"
// does not match. The last free match is taken, and with no match the room stays "-".
TEST(AutoComposition, KeeperRoomRules) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> rooms;  // number, keeper
        bool takeRoom14;  // another group sits in room "14" at Monday 1
        const char* room;
    } cases[] = {
        {"keeper with initials", {{"12", "Иванова А.А."}}, false, "12"},
        {"exact keeper", {{"12", "Иванова"}}, false, "12"},
        {"shorter keeper never matches", {{"12", "Иван"}}, false, "-"},
        {"other keeper", {{"12", "Петров П.П."}}, false, "-"},
        {"no keeper", {{"12", ""}}, false, "-"},
        {"last free match wins", {{"12", "Иванова"}, {"13", "Петров"}, {"14", "Иванова А."}}, false, "14"},
        {"occupied match is passed over", {{"12", "Иванова"}, {"14", "Иванова А."}}, true, "12"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AutoCollege c;
        for (auto& [number, keeper] : k.rooms) c.RoomKeptBy(number, keeper);
        // Group "102" holds room "14" at Monday 1, so the composition falls back to the earlier
        // match, "12".
        if (k.takeRoom14) c.Put(2, 1, 1, 1, "Хор", "Петров", "14");
        c.Line(1, "Сольфеджио", 1, "Иванова");
        c.Compose();
        EXPECT_EQ(c.RasEntry("101", 1, 1, 1), std::string("Сольфеджио|Иванова|") + k.room);
    }
}

TEST(AutoComposition, LinesWithoutATeacherOrWholeGroupHoursAreSkipped) {
    AutoCollege c;
    c.Line(1, "Сольфеджио", 2, kUnknownTeacher);
    c.Line(1, "Гармония", 2, "-");
    c.Line(1, "Фортепиано", 0, "Иванова", 1, "Иванова", 1, "Петров");
    // The unknown-teacher marker, a "-" teacher and zero whole-group hours each make a line be
    // skipped. Only Литература is placed, at the first free lesson.
    c.Line(1, "Литература", 1, "Петров");
    std::vector<std::string> captions;
    std::vector<PlacedLesson> placed = c.Compose(&captions);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].discipline, "Литература");
    EXPECT_EQ(c.RasEntry("101", 1, 1, 1), "Литература|Петров|-");
    EXPECT_EQ(captions, (std::vector<std::string>{kAutoCompositionCaption, "Литература"}));
    EXPECT_FALSE(c.ZanExists("Иванова")) << "no file is written for a skipped line";
}

TEST(AutoComposition, ATeacherInNoDepartmentListIsPlacedAsFreeWithoutAWeekFile) {
    AutoCollege c;
    c.Line(1, "Хор", 2, "Сидоров");  // in no department list
    c.Line(1, "Литература", 1, "Петров");
    std::vector<std::string> captions;
    std::vector<PlacedLesson> placed = c.Compose(&captions);
    // Сидоров's two hours go to 1.1 and 1.2, and Литература's single hour follows them.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(c.RasEntry("101", 1, 1, 1), "Хор|Сидоров|-");
    EXPECT_EQ(c.RasEntry("101", 1, 2, 1), "Хор|Сидоров|-");
    EXPECT_EQ(c.RasEntry("101", 1, 3, 1), "Литература|Петров|-") << "the group's lessons of the first line are respected";
    EXPECT_EQ(captions, (std::vector<std::string>{kAutoCompositionCaption, "Хор", "Литература"}));
    EXPECT_FALSE(c.ZanExists("Сидоров"));
    // Петров's week file marks Monday's lesson 3 only.
    EXPECT_EQ(c.Zan("Петров", 1), "00300000000000");
}

TEST(AutoComposition, OnlyTheComposedGroupsFileChanges) {
    AutoCollege c;
    LoadAllTimetables(c.m());
    // The other group's timetable must be unchanged byte for byte after composing. Петров teaches
    // no line, so he gets no week file.
    const std::string before = ReadFileBytes(c.m().config.timetableFolder + "102.ras");
    c.Line(1, "Сольфеджио", 2, "Иванова");
    c.Compose();
    EXPECT_EQ(ReadFileBytes(c.m().config.timetableFolder + "102.ras"), before);
    EXPECT_FALSE(c.ZanExists("Петров"));
}

// ---------------------------------------------------------------- the other menu items

TEST(AutomatMenu, FirstAndLastLessonForAllDays) {
    // For the first lesson, 3, 14 and 1 are accepted, while an empty answer, 0, 15 and Cancel are
    // refused. For the last lesson, 10 is accepted and -2 refused. The default offered is Monday's
    // value: 1 for the first lesson, 8 for the last.
    struct Case {
        bool first;
        std::optional<std::string> answer;
        bool changes;
        int value;
    } cases[] = {
        {true, "3", true, 3},   {true, "14", true, 14}, {true, "1", true, 1},  // OK on Monday's own value
        {true, "", false, 1},   {true, "0", false, 1},  {true, "15", false, 1}, {true, std::nullopt, false, 1},
        {false, "10", true, 10}, {false, "-2", false, 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.answer.value_or("<cancel>"));
        AutoCollege c;
        c.m().lessonLimits[1].first[4] = 2;  // a day that differs from Monday
        ScriptedDialogs dialogs;
        dialogs.Answer(k.answer);
        bool changed = k.first ? FirstLessonAllDays(c.m(), c.session, dialogs) : LastLessonAllDays(c.m(), c.session, dialogs);
        EXPECT_EQ(changed, k.changes);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption,
                  k.first ? "Начало уроков на все дни недели" : "Конец уроков на все дни недели");
        EXPECT_EQ(dialogs.shown[0].text, k.first ? "1-й урок?" : "Последний урок?");
        EXPECT_EQ(dialogs.shown[0].def, k.first ? "1" : "8");
        // The group's limits file keeps Monday to Saturday at indices 2 to 7, after two leading
        // lines.
        const std::string ogr = c.m().config.autoFolder + "101.ogr";
        if (k.changes) {
            // For a last-lesson change Monday keeps first lesson 1 and Thursday keeps its first
            // lesson 2.
            std::string line = LimitsDayLine(k.first ? k.value : 1, k.first ? 8 : k.value);
            // Thursday differed from Monday and now follows the answer too.
            EXPECT_EQ(ReadLines(ogr)[2 + 4 - 1], k.first ? line : LimitsDayLine(2, k.value));
            EXPECT_EQ(ReadLines(ogr)[2], line);
            EXPECT_EQ(ReadLines(ogr)[7], line);
        } else {
            // A refused answer writes no file and leaves Thursday's first lesson at 2.
            EXPECT_FALSE(FileExists(ogr));
            EXPECT_EQ(c.m().lessonLimits[1].first[4], 2);
        }
    }
}

TEST(AutomatMenu, NonNumericLimitIsReportedAndChangesNothing) {
    AutoCollege c;
    ScriptedDialogs dialogs;
    dialogs.Answer("три");
    try {
        FirstLessonAllDays(c.m(), c.session, dialogs);
        FAIL() << "no error";
    } catch (const FileError& e) {
        // The non-numeric answer raises FileError, so Monday's first lesson stays 1 and no file is
        // written.
        EXPECT_STREQ(e.what(), "'три' is not a valid integer value");
    }
    EXPECT_EQ(c.m().lessonLimits[1].first[1], 1);
    EXPECT_FALSE(FileExists(c.m().config.autoFolder + "101.ogr"));
}

TEST(AutomatMenu, LimitsItemsNeedTheGroupCompositionScreen) {
    AutoCollege c;
    // Off the group composition screen, both items return false without asking anything.
    c.session.sel.screen = ScreenId::kMainMenu;
    ScriptedDialogs dialogs;
    EXPECT_FALSE(FirstLessonAllDays(c.m(), c.session, dialogs));
    EXPECT_FALSE(LastLessonAllDays(c.m(), c.session, dialogs));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(AutomatMenu, ClearingByKindFreesTheTeachersAndKeepsTheOtherKind) {
    for (bool whole : {true, false}) {
        for (bool ok : {true, false}) {
            SCOPED_TRACE(std::string(whole ? "whole group" : "subgroups") + (ok ? " OK" : " Cancel"));
            AutoCollege c;
            c.Put(1, 1, 1, 1, "Сольфеджио", "Иванова", "12");
            c.Put(1, 2, 3, 2, "Фортепиано", "Петров");
            c.Put(1, 2, 3, 3, "Фортепиано", "Иванова");
            c.Put(1, 4, 1, 1, "Хор", "Сидоров");  // in no list: cleared, no file
            c.T("Иванова").occupancy[1] = "30000000000000";
            c.T("Иванова").occupancy[2] = "00300000000000";
            // Monday 1 and Thursday 1 hold whole-group lessons, and Tuesday 3 holds two subgroup
            // lessons. The week strings mark Иванова at Monday 1 and Tuesday 3, and Петров at
            // Tuesday 3.
            c.T("Петров").occupancy[2] = "00300000000000";
            ScriptedDialogs dialogs;
            dialogs.ConfirmWith(ok);
            bool changed = whole ? ClearWholeGroupLessons(c.m(), c.session, dialogs) : ClearSubgroupLessons(c.m(), c.session, dialogs);
            EXPECT_EQ(changed, ok);
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].kind, "confirm");
            EXPECT_EQ(dialogs.shown[0].caption, whole ? "Очистка расписания от дисциплин \"по групе\""
                                                      : "Очистка расписания от дисциплин \"по подгруппам\"");
            EXPECT_EQ(dialogs.shown[0].text, "Уверены, что хотите очистить расписание?");
            // Cancel leaves the timetable file unwritten.
            if (!ok) {
                EXPECT_FALSE(FileExists(c.m().config.timetableFolder + "101.ras"));
                continue;
            }
            // Clearing whole-group lessons frees Иванова's Monday slot. Петров's subgroup lesson
            // stays, so no week file is written for him.
            if (whole) {
                EXPECT_EQ(c.RasEntry("101", 1, 1, 1), "-|-|-");
                EXPECT_EQ(c.RasEntry("101", 4, 1, 1), "-|-|-");
                EXPECT_EQ(c.RasEntry("101", 2, 3, 2), "Фортепиано|Петров|-");
                EXPECT_EQ(c.Zan("Иванова", 1), "00000000000000");
                EXPECT_FALSE(c.ZanExists("Петров"));
            } else {
                EXPECT_EQ(c.RasEntry("101", 1, 1, 1), "Сольфеджио|Иванова|12");
                EXPECT_EQ(c.RasEntry("101", 2, 3, 2), "-|-|-");
                EXPECT_EQ(c.RasEntry("101", 2, 3, 3), "-|-|-");
                EXPECT_EQ(c.Zan("Иванова", 2), "00000000000000");
                EXPECT_EQ(c.Zan("Иванова", 1), "30000000000000");
                EXPECT_EQ(c.Zan("Петров", 2), "00000000000000");
            }
        }
    }
}

}  // namespace

namespace {

TEST(TrainingCatalog, ComposingCaptionsCarryThePrefix) {
    AutoCollege c;
    // With current catalog 4, every composing caption and the teacher-line text start with
    // "ТРЕНИРОВКА : ".
    c.m().config.currentCatalog = 4;
    c.Line(1, "Литература", 1, "Петров");
    std::vector<std::string> captions;
    c.Compose(&captions);
    EXPECT_EQ(captions, (std::vector<std::string>{std::string("ТРЕНИРОВКА : ") + kAutoCompositionCaption,
                                                  "ТРЕНИРОВКА : Литература"}));
    c.Select("Петров");
    ScriptedDialogs dialogs;
    ASSERT_TRUE(OpenTeacherComposition(c.m(), c.session, dialogs));
    // The teacher composition screen must be open before a line is clicked. The clicked line joins
    // group "101" and the discipline after the prefix.
    EXPECT_EQ(ClickTeacherLine(c.m(), c.session, 1, 2), "ТРЕНИРОВКА : 101 - Литература");
}

}  // namespace
