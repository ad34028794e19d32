/*
 * Checks the "now" screen: clock messages, the bell table, free rooms, the room grid and the duty
 * and state practice questions. ShowNowView stores a fixed clock time in the session.
 * NowScreenView, BellGrid, FreeRooms and NowRoomGrid then read it, so At must run before the grids
 * that depend on its time. The fixture writes two identical bell sets of fourteen lessons and
 * points the groups folder at a scratch directory, so saved answers can be read back from disk.
 */
#include "views/now_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/dialogs.h"
#include "store/groups.h"
#include "timetable/model_fixture.h"

namespace {

struct NowView : ::testing::Test, SmallCollege {
    NowView() {
        m().config.groupsFolder = dir.path() + "/";
        // Weekdays: 40-minute lesson 1, a break, 45-minute lesson 2, lessons 3 and 4 touching.
        const std::array<int, 5> week[] = {
            {8, 30, 9, 10, 10}, {9, 20, 10, 5, 10}, {10, 15, 10, 55, 0}, {10, 55, 11, 35, 10}};
        // Lessons 5..14 follow one pattern: lesson k runs (k+7).45 to (k+8).25 with a 20-minute
        // break, so lesson 5 is 12.45–13.25.
        for (int k = 1; k <= 14; ++k) {
            const std::array<int, 5> b = k <= 4 ? week[k - 1] : std::array<int, 5>{11 + k - 4, 45, 12 + k - 4, 25, 20};
            // Each lesson keeps its printed start and end plus both times in minutes: 8.30 is
            // 8*60+30 = 510.
            m().bells.sets[1].lessons[k] = {std::to_string(b[0]) + "." + std::to_string(b[1]),
                                            std::to_string(b[2]) + "." + std::to_string(b[3]), b[0] * 60 + b[1],
                                            b[2] * 60 + b[3], b[4]};
            m().bells.sets[2].lessons[k] = m().bells.sets[1].lessons[k];
        }
        m().bells.sets[1].count = 14;
        m().bells.sets[2].count = 14;
    }
    // Fixes the weekday and time, shows the view, then assembles the screen from the updated
    // session.
    ScreenView At(int weekday, int hour, int minute) {
        DateTime t;
        t.weekday = weekday;
        t.hour = hour;
        t.minute = minute;
        ShowNowView(m(), session, FixedClock(t));
        return NowScreenView(m(), session);
    }
    static std::string Texts(const ScreenView& v) {
        std::string all;
        for (const PictureText& t : v.pictures) all += std::to_string(t.x) + "," + std::to_string(t.y) + ": " + t.text + "\n";
        return all;
    }
};

// Lesson 1 runs 8.30–9.10, 40 minutes: at 8.50 20 remain, and at 9.15, 5 of the 10-minute break
// remain. Lesson 2 runs 9.20–10.05, 45 minutes, so at 9.25 its 40 minutes left are reported as
// "Начался".
TEST_F(NowView, ClockPictureFollowsTheBells) {
    struct Case {
        int weekday, hour, minute;
        std::string texts;
    } cases[] = {
        {1, 8, 5, "10,10: 8.05\n"},  // before the first lesson
        {1, 8, 30, "10,10: 8.30\n10,40: Начался 1 урок\n10,70: До конца урока - 40 мин.\n"},
        {1, 8, 50, "10,10: 8.50\n10,40: Сейчас идёт 1 урок\n10,70: До конца урока - 20 мин.\n"},
        {1, 9, 10, "10,10: 9.10\n10,40: Закончился 1 урок\n10,70: Продолжительность перемены - 10 мин.\n"},
        {1, 9, 15, "10,10: 9.15\n10,40: Перемена между 1 и 2 уроками\n10,70: До конца перемены - 5 мин.\n"},
        {1, 9, 20, "10,10: 9.20\n"},  // a 45-minute lesson: its first five minutes show the time alone
        {1, 9, 25, "10,10: 9.25\n10,40: Начался 2 урок\n10,70: До конца урока - 40 мин.\n"},
        {1, 10, 55, "10,10: 10.55\n10,40: Начался 4 урок\n10,70: До конца урока - 40 мин.\n"},  // touching lessons
        {1, 23, 0, "10,10: 23.00\n"},  // after the last lesson
        {6, 22, 0, "10,10: 22.00\n"},  // Saturday's lessons stop at 12
        {7, 8, 50, "10,10: 8.50\n10,40: Сейчас идёт 1 урок\n10,70: До конца урока - 20 мин.\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(At(c.weekday, c.hour, c.minute)), c.texts) << c.weekday << " " << c.hour << "." << c.minute;

    EXPECT_EQ(At(7, 9, 0).labels.front().second, "Понедельник");  // Sunday is taken as Monday
    // In mode 2 the picture shows the selected lesson instead of the clock.
    session.Get<NowViewState>().mode = 2;
    session.sel.day = 3;
    session.sel.lesson = 5;
    EXPECT_EQ(Texts(At(1, 8, 50)), "10,40: 5 урок\n");
}

TEST_F(NowView, BellTableRowsAndTheFourthColumn) {
    AddGroups({"101", "102"});
    AddRooms({"12", "14"});
    m().groups[2].classTutor = "Петрова";
    Put(2, 1, 1, 2, "Хор", "Иванова", "12");
    Put(2, 1, 1, 3, "Хор", "Сидоров", "14");
    Put(1, 1, 2, 1, "Хор", "Петров", "12");
    m().rooms[1].notes.note1[1][3] = "ремонт";
    m().dutyGroup = 2;

    // The comma operator runs At for its effect on the session, then passes the session. The 15
    // rows are the header plus 14 lessons; the last lesson has no break.
    Grid bells = BellGrid(m(), (At(1, 8, 50), session));
    ASSERT_EQ(bells.rows, 15);
    EXPECT_EQ(bells.cell(0, 3).text, "Дежурн.Ауд.");
    EXPECT_EQ(bells.cell(1, 1).text, " 8.30 - 9.10");
    EXPECT_EQ(bells.cell(1, 2).text, " 10");
    EXPECT_EQ(bells.cell(14, 2).text, "");
    // At 8.50 column 3 lists the rooms of duty group 102's lesson 1, both subgroups' rooms.
    EXPECT_EQ(bells.cell(1, 3).text, " 12 , 14");
    EXPECT_EQ(bells.cell(1, 0).background, m().config.colourB);
    EXPECT_EQ(DutyGroupText(m()), "Дежурная группа - 102 ,  Петрова");

    // With a room selected, column 3 lists that room's day lesson by lesson as group and teacher;
    // a note fills a free lesson and takes colourA.
    SelectNowRoom(m(), session, 1);
    bells = BellGrid(m(), session);
    EXPECT_EQ(bells.cell(0, 3).text, "12 - Пн.");
    EXPECT_EQ(bells.cell(1, 3).text, "102 - Иванова");
    EXPECT_EQ(bells.cell(2, 3).text, "101 - Петров");
    EXPECT_EQ(bells.cell(3, 3).text, "ремонт");
    EXPECT_EQ(bells.cell(3, 3).background, m().config.colourA);

    bells = BellGrid(m(), (At(6, 8, 50), session));
    // Saturday: 12 lessons plus the header.
    EXPECT_EQ(bells.rows, 13);
    EXPECT_EQ(bells.cell(12, 2).text, "");  // no break after Saturday's last lesson
    EXPECT_EQ(bells.cell(11, 2).text, " 20");
}

TEST_F(NowView, FreeRoomsAndASpecialisationInARoom) {
    AddGroups({"101"});
    AddRooms({"12", "14", "16"});
    Put(1, 1, 1, 1, "Хор", "Петров", "12");
    Specialisation s;
    s.day = 1;
    s.cell(1, 1) = {"Сидоров", "12", 1};
    m().specialisations.push_back(s);
    m().config.colourB = 0x00FF00;

    // At Monday 8.50 room 12 is taken, so rooms 2 and 3 are free.
    At(1, 8, 50);
    std::vector<int> free = FreeRooms(m(), session);
    EXPECT_EQ(free, (std::vector<int>{2, 3}));
    RoomLayoutPart part;
    part.roomCount = 3;
    // The room grid reads its room count from the layout part, which must be set before
    // NowRoomGrid is called.
    session.Get<NowViewState>().layout.parts = {part};
    const Grid rooms = NowRoomGrid(m(), session, 0);
    EXPECT_EQ(rooms.cell(1, 0).text, "Спец");  // the specialisation wins over the group
    EXPECT_EQ(rooms.cell(2, 0).text, "Сидоров");
    EXPECT_EQ(rooms.cell(0, 0).background, 0x00FF00);

    At(1, 23, 0);  // no lesson running: every room is free
    EXPECT_EQ(FreeRooms(m(), session).size(), 3u);
    // The free-room list appears as its own grid: the header plus three rooms.
    ToggleFreeRooms(session);
    const ScreenView view = NowScreenView(m(), session);
    auto list = std::find_if(view.grids.begin(), view.grids.end(), [](const Grid& g) { return g.name == "Своб.Ауд."; });
    ASSERT_NE(list, view.grids.end());
    EXPECT_EQ(list->rows, 4);
    EXPECT_EQ(list->cell(3, 0).text, " 16");
}

TEST_F(NowView, DutyAndStatePracticeAnswers) {
    // Two groups share the number 102. The answers check that " 102" with a space and "999" are
    // refused with no write, "102" picks index 3 (the later of the two), and an empty answer
    // clears the duty group to 0 and writes.
    AddGroups({"101", "102", "102"});
    m().dutyGroup = 1;
    SaveDutyGroup(m());
    const std::string file = m().config.groupsFolder + "dezur.gr";
    struct Case {
        std::string answer;
        int duty;
        bool written;
    } cases[] = {{" 102", 1, false}, {"999", 1, false}, {"102", 3, true}, {"", 0, true}};
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.Answer(c.answer);
        // The file's bytes before and after each answer show whether it was rewritten, which must
        // agree with the return value.
        const std::string was = ReadFileBytes(file);
        EXPECT_EQ(AskDutyGroup(m(), dialogs), c.written) << c.answer;
        EXPECT_EQ(m().dutyGroup, c.duty) << c.answer;
        EXPECT_EQ(ReadFileBytes(file) != was, c.written) << c.answer;
    }
    ScriptedDialogs dialogs;
    // "101" stores group 1 in state practice slot 4, selects it and writes "1" on the file's
    // fourth line; "нет" returns false.
    dialogs.Answer("101").Answer("нет");
    EXPECT_TRUE(AskStatePracticeGroup(m(), session, dialogs, 4));
    EXPECT_EQ(m().statePracticeGroups[4], 1);
    EXPECT_EQ(session.sel.group, 1);
    EXPECT_FALSE(AskStatePracticeGroup(m(), session, dialogs, 4));
    EXPECT_EQ(StatePracticeText(m(), 4), "101");
    EXPECT_EQ(ReadLines(m().config.groupsFolder + "gosprakt.gr")[3], "1");
}

}  // namespace
