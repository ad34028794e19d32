// The group composition screen on the demo college, driven by mouse clicks.
#include <gtest/gtest.h>

#include <QToolTip>
#include <memory>

#include "base/files.h"
#include "common/fixtures.h"
#include "composition/ui/group_composition_screen.h"
#include "store/occupancy.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"

namespace {

// A group, a whole-group line with hours left, and a lesson where the group, the
// teacher and at least one room are free.
struct Opening {
    // All zeros means no opening was found; callers assert on group or line being non-zero.
    int group = 0, line = 0, day = 0, lesson = 0;
};

struct GroupComposition : ::testing::Test, DemoWindow {
    GroupCompositionScreen* screen = nullptr;

    // The demo is built with a default DateTime and the comma separator, and the composition
    // screen is shown. The screen pointer may be null, which is why every test asserts on it
    // first.
    GroupComposition() : DemoWindow({.at = DateTime{}, .separator = ','}) {
        window->ShowScreen(ScreenId::kGroupComposition);
        screen = dynamic_cast<GroupCompositionScreen*>(window->ScreenFor(ScreenId::kGroupComposition));
        // A tooltip left over from earlier would otherwise satisfy the QToolTip::isVisible checks.
        QToolTip::hideText();
    }
    ~GroupComposition() override { QToolTip::hideText(); }
    void Picture(const char* name) { SaveShot(screen, name); }
    // The composition screen's state, kept in the session. It is read after each click to see the
    // status it set.
    const CompositionState& state() { return session.Get<CompositionState>(); }

    // The group's cell in the division tables, clicked.
    void ChooseGroup(int group) {
        // Only division tables visible on the screen are searched, since a click on a hidden table
        // would not reach the widget. The first cell mapping to the group is clicked, and that
        // click must select it.
        for (int d = 1; d <= kPlanDivisions; ++d) {
            DrawnGrid* g = screen->divisionTable(d);
            if (!g->isVisibleTo(screen)) continue;
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    if (DivisionTableGroup(*model, session, d, r, c) == group) {
                        ClickCell(g, r, c);
                        ASSERT_EQ(session.sel.group, group);
                        return;
                    }
        }
        // Reached only when no visible table holds the group.
        FAIL() << "group " << group << " is in no division table shown";
    }

    // The first opening, of group `only` when given.
    Opening FindOpening(int only = 0) {
        College& m = *model;
        // The search selects and redraws each candidate group, so the shown group is saved here
        // and restored at the end.
        const int shown = session.sel.group;
        Opening found;
        // With `only` set the loop runs for that group alone, otherwise over groups 1 to size.
        // Each loop stops once found.group becomes non-zero.
        for (int g = only ? only : 1; g <= (only ? only : m.groups.size()) && !found.group; ++g) {
            session.sel.group = g;
            // The candidate is drawn as the selected group before its lines are examined.
            RedrawGroupComposition(m, session);
            for (int j = 1; j <= m.extracts[g].lines.size() && !found.group; ++j) {
                const ExtractLine& x = m.extracts[g].lines[j];
                // Only whole-group lines qualify: no hours for either sub-group, and placed[1]
                // still below hoursGroup.
                if (x.hoursSub1 != 0 || x.hoursSub2 != 0 || x.placed[1] >= x.hoursGroup) continue;
                if (IsTeachingPractice(x.discipline) || IsAdditionalTraining(x.discipline)) continue;
                const TeacherPosition t = FindTeacher(m, x.teacherGroup);
                if (!t) continue;
                const Teacher& teacher = m.departments[t.department].teachers[t.teacher];
                for (int d = 1; d <= kDays && !found.group; ++d) {
                    // The group's specialisation day and practice day are never used.
                    if (m.specialisationDay[g] == d || m.groups[g].practiceDay == d) continue;
                    for (int l = 1; l <= 8 && !found.group; ++l) {
                        const LessonCell& c = m.timetables[g].at(d, l);
                        // The lesson must be empty for the group and both sub-groups. The
                        // teacher's occupancy string for the day is indexed from 0, so lesson l
                        // reads character l - 1, where '0' means free.
                        if (c.group.empty() && c.sub1.empty() && c.sub2.empty() && teacher.occupancy[d][l - 1] == '0')
                            found = {g, j, d, l};
                    }
                }
            }
        }
        // The saved selection is restored and redrawn so the screen matches the session again.
        session.sel.group = shown;
        RedrawGroupComposition(m, session);
        return found;
    }

    // The first free room that takes a whole group at the chosen lesson: part and column.
    std::pair<int, int> FreeRoom(int day, int lesson) {
        // Column c of room table p is room roomTableFirstRoom(p) + c. A room qualifies when it
        // exists, has small other than 1, and has occupancy 0 at that day and lesson.
        for (int p = 1; p <= screen->roomTableCount(); ++p)
            for (int c = 0; c < screen->roomTable(p)->columnCount(); ++c) {
                const int r = screen->roomTableFirstRoom(p) + c;
                if (r <= model->rooms.size() && model->rooms[r].small != 1 && model->roomOccupancy.at(r, day, lesson) == 0)
                    return {p, c};
            }
        // {0, -1} means no room; the caller asserts that part is non-zero.
        return {0, -1};
    }

    std::string RasRoom(const Opening& o) {
        const std::vector<std::string> ras = ReadLines(model->config.timetableFolder + model->groups[o.group].number + ".ras");
        // .ras layout: two heading lines, then 11 lines for each of 14 lesson slots per day, with
        // the room at offset 3. Day 2, lesson 3 reads index 2 + (14 + 2) * 11 + 3 = 181.
        return ras.at(2 + ((o.day - 1) * 14 + (o.lesson - 1)) * 11 + 3);
    }
};

TEST_F(GroupComposition, PlacingRoomsAndRemovingByClicks) {
    ASSERT_NE(screen, nullptr);
    College& m = *model;
    const Opening o = FindOpening();
    ASSERT_NE(o.group, 0) << "the demo leaves hours to place";
    ChooseGroup(o.group);
    const ExtractLine line = m.extracts[o.group].lines[o.line];
    // The extract grid's column 3 shows exactly these hours left.
    const int left = line.hoursGroup - line.placed[1];
    ASSERT_EQ(screen->extractGrid()->CellContent(o.line, 3).text, std::to_string(left));
    Picture("composition");

    // Column 2 of a line starts placing its whole-group part; column 3 of a lesson then places it.
    ClickCell(screen->extractGrid(), o.line, 2);
    EXPECT_EQ(state().shownStatus, kStatusPlaceGroup);
    ClickCell(screen->dayTable(o.day), o.lesson, 3);
    EXPECT_EQ(state().shownStatus, kStatusPlaced);
    // When the last hour is placed the cell shows nothing rather than "0".
    EXPECT_EQ(screen->extractGrid()->CellContent(o.line, 3).text, left == 1 ? "" : std::to_string(left - 1));
    EXPECT_EQ(screen->dayTable(o.day)->CellContent(o.lesson, 1).text, line.discipline);
    const TeacherPosition t = FindTeacher(m, line.teacherGroup);
    ASSERT_TRUE(t);
    const std::string zan = OccupancyFilePath(m, m.departments[t.department].teachers[t.teacher]);
    // The teacher's occupancy file has one line per day, with the lesson at character lesson - 1;
    // placing writes '3' there.
    EXPECT_EQ(ReadLines(zan)[o.day][o.lesson - 1], '3');

    // "Другая...": a room outside the room list, typed in.
    ClickCell(screen->dayTable(o.day), o.lesson, 1);
    EXPECT_EQ(state().status, kStatusLessonChosen);
    Click(screen->placeRoomLabel(1));
    EXPECT_EQ(state().status, kStatusRoomForGroup);
    dialogs.Answer("Зал филармонии");
    // The typed name goes into the .ras file even though no room in the list has it, and a dialog
    // with this caption is shown.
    Click(screen->otherRoomLabel());
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().caption, "За пределами аудиторного фонда");
    EXPECT_EQ(RasRoom(o), "Зал филармонии");

    // A free room clicked in its room table replaces it.
    ClickCell(screen->dayTable(o.day), o.lesson, 1);
    Click(screen->placeRoomLabel(1));
    Picture("composition-rooms");
    const auto [part, column] = FreeRoom(o.day, o.lesson);
    ASSERT_NE(part, 0) << "no free room";
    const std::string room = m.rooms[screen->roomTableFirstRoom(part) + column].number;
    // Row 0 of the room table is clicked in the free room's column.
    ClickCell(screen->roomTable(part), 0, column);
    EXPECT_EQ(state().status, kStatusIdle);
    EXPECT_EQ(RasRoom(o), room);

    // A double click on the teacher's column takes the whole-group lesson away.
    DoubleClickCell(screen->dayTable(o.day), o.lesson, 3);
    EXPECT_TRUE(m.timetables[o.group].at(o.day, o.lesson).group.empty());
    EXPECT_EQ(RasRoom(o), "-");
    EXPECT_EQ(ReadLines(zan)[o.day][o.lesson - 1], '0');
    EXPECT_EQ(screen->extractGrid()->CellContent(o.line, 3).text, std::to_string(left));

    // "Отмена" ends the placing mode: the next click into a day table only chooses the lesson.
    ClickCell(screen->extractGrid(), o.line, 2);
    ASSERT_EQ(state().status, kStatusPlaceGroup);
    Click(screen->cancelButton());
    EXPECT_EQ(state().status, kStatusIdle);
    // With the mode ended, the same click that placed the lesson before now leaves the lesson
    // empty.
    ClickCell(screen->dayTable(o.day), o.lesson, 3);
    EXPECT_TRUE(m.timetables[o.group].at(o.day, o.lesson).group.empty());
}

TEST_F(GroupComposition, MusicBuildingLabelSwitchesBetweenDivisionTablesAndStatusLines) {
    ASSERT_NE(screen, nullptr);
    // The fifth room caption, "Музкорпус", also works as the switch between division tables and
    // status lines.
    ASSERT_GE(screen->roomTableCount(), 5);
    ASSERT_EQ(screen->roomCaption(5)->text().toStdString(), "Музкорпус");
    EXPECT_FALSE(screen->statusLine(1)->isVisibleTo(screen));
    EXPECT_TRUE(screen->divisionTable(1)->isVisibleTo(screen));

    Click(screen->roomCaption(5));
    EXPECT_TRUE(screen->statusLine(1)->isVisibleTo(screen));
    EXPECT_TRUE(screen->compactChooser()->isVisibleTo(screen));
    EXPECT_FALSE(screen->divisionTable(1)->isVisibleTo(screen));
    // In the compact chooser, cell (0, 1) selects group 2.
    ClickCell(screen->compactChooser(), 0, 1);
    EXPECT_EQ(session.sel.group, 2);
    ClickCell(screen->extractGrid(), 1, 0);
    EXPECT_EQ(state().shownStatus, kStatusLineInfo);
    EXPECT_EQ(screen->statusLine(1)->text().toStdString(), state().lines[0]);
    Picture("composition-mode2");

    // A click on a status line cancels a placing mode.
    const Opening o = FindOpening(2);
    // Restricted to group 2, the group just chosen, so only a line with hours left is needed.
    ASSERT_NE(o.line, 0);
    ClickCell(screen->extractGrid(), o.line, 2);
    ASSERT_EQ(state().status, kStatusPlaceGroup);
    Click(screen->statusLine(2));
    EXPECT_EQ(state().status, kStatusIdle);

    // A second click on the caption brings the division tables back.
    Click(screen->roomCaption(5));
    EXPECT_FALSE(screen->statusLine(1)->isVisibleTo(screen));
    EXPECT_TRUE(screen->divisionTable(1)->isVisibleTo(screen));
}

// While the division tables hide the status lines, a refused placement shows its
// status texts as a tooltip at the clicked cell; with the status lines shown, there.
TEST_F(GroupComposition, ARefusalShowsAtTheClickedCellWhileTheStatusLinesAreHidden) {
    ASSERT_NE(screen, nullptr);
    College& m = *model;
    const Opening o = FindOpening();
    ASSERT_NE(o.group, 0);
    ChooseGroup(o.group);
    // A lesson of the group that is already taken.
    int day = 0, lesson = 0;
    // The first taken whole-group lesson outside the specialisation day is found by scanning all
    // kLessons lessons.
    for (int d = 1; d <= kDays && !day; ++d)
        for (int l = 1; l <= kLessons && !day; ++l)
            if (d != m.specialisationDay[o.group] && !m.timetables[o.group].at(d, l).group.empty()) day = d, lesson = l;
    ASSERT_NE(day, 0);
    const std::string ras = m.config.timetableFolder + m.groups[o.group].number + ".ras";
    // The file bytes before the attempt, so it can be shown that the refusal wrote nothing.
    const std::string before = ReadFileBytes(ras);
    const ExtractLine& x = m.extracts[o.group].lines[o.line];

    ClickCell(screen->extractGrid(), o.line, 2);
    ClickCell(screen->dayTable(day), lesson, 3);
    EXPECT_EQ(state().shownStatus, kStatusLessonTaken);
    ASSERT_TRUE(QToolTip::isVisible());
    // The tooltip joins "discipline - teacher", the action being attempted and the reason, one per
    // line.
    EXPECT_EQ(QToolTip::text().toStdString(), x.discipline + " - " + x.teacherGroup +
                                                  "\nПопытка постановки дисциплины в расписание\nЭтот урок уже занят!");
    EXPECT_EQ(ReadFileBytes(ras), before) << "a refusal writes nothing";

    QToolTip::hideText();
    Click(screen->roomCaption(5));
    ClickCell(screen->extractGrid(), o.line, 2);
    ClickCell(screen->dayTable(day), lesson, 3);
    EXPECT_EQ(state().shownStatus, kStatusLessonTaken);
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(screen->statusLine(3)->text().toStdString(), "Этот урок уже занят!");
}

// Dragging does what the clicks do: a line dragged onto a lesson is placed, a
// placed lesson dragged onto another is moved as one change, a drop where the
// placing is refused changes no file, and Esc or a drop outside changes nothing.
TEST_F(GroupComposition, DraggingPlacesAndMovesLessonsByTheRulesOfClicking) {
    ASSERT_NE(screen, nullptr);
    College& m = *model;
    const Opening o = FindOpening();
    ASSERT_NE(o.group, 0);
    ChooseGroup(o.group);
    const ExtractLine line = m.extracts[o.group].lines[o.line];
    const TeacherPosition t = FindTeacher(m, line.teacherGroup);
    ASSERT_TRUE(t);
    const std::string ras = m.config.timetableFolder + m.groups[o.group].number + ".ras";
    const std::string zan = OccupancyFilePath(m, m.departments[t.department].teachers[t.teacher]);
    // In a lesson's .ras record the discipline is at offset 1, using the same indexing as RasRoom.
    auto discipline = [&](int day, int lesson) { return ReadLines(ras).at(2 + ((day - 1) * 14 + (lesson - 1)) * 11 + 1); };
    auto code = [&](int day, int lesson) { return ReadLines(zan).at(day)[lesson - 1]; };
    // Both files joined, so a single comparison shows that neither changed.
    auto files = [&] { return ReadFileBytes(ras) + ReadFileBytes(zan); };

    // The whole-group part of the line onto a free lesson.
    DragCell(screen->extractGrid(), o.line, 2, screen->dayTable(o.day), o.lesson, 3);
    EXPECT_EQ(state().shownStatus, kStatusPlaced);
    EXPECT_EQ(discipline(o.day, o.lesson), line.discipline);
    EXPECT_EQ(code(o.day, o.lesson), '3');

    // Another lesson free for the group and the teacher, and one the group has taken.
    int day = 0, lesson = 0, takenDay = 0, takenLesson = 0;
    const Teacher& teacher = m.departments[t.department].teachers[t.teacher];
    // The just-placed lesson is no longer empty, so it cannot be picked as the free target, and it
    // is excluded from the taken ones by name.
    for (int d = 1; d <= kDays; ++d)
        for (int l = 1; l <= 8; ++l) {
            if (m.specialisationDay[o.group] == d || m.groups[o.group].practiceDay == d) continue;
            const LessonCell& c = m.timetables[o.group].at(d, l);
            const bool empty = c.group.empty() && c.sub1.empty() && c.sub2.empty();
            if (empty && !day && OccupancyAt(teacher, d, l) == Occupancy::Free) day = d, lesson = l;
            if (!c.group.empty() && !takenDay && !(d == o.day && l == o.lesson)) takenDay = d, takenLesson = l;
        }
    ASSERT_NE(day, 0);
    ASSERT_NE(takenDay, 0);

    // Moved: out of its lesson and into the other, the teacher's codes with it.
    DragCell(screen->dayTable(o.day), o.lesson, 1, screen->dayTable(day), lesson, 1);
    EXPECT_EQ(state().shownStatus, kStatusPlaced);
    EXPECT_EQ(discipline(o.day, o.lesson), "-");
    EXPECT_EQ(discipline(day, lesson), line.discipline);
    EXPECT_EQ(code(o.day, o.lesson), '0');
    EXPECT_EQ(code(day, lesson), '3');
    Picture("composition_dragged");

    // Onto a taken lesson: refused at the cursor while over it, and nothing written.
    const std::string before = files();
    const QPoint taken = CellCentre(screen->dayTable(takenDay), takenLesson, 1);
    // No release yet: while hovering, the refusal shows at the cursor and dropRow marks the
    // hovered lesson.
    PressAndMove(screen->dayTable(day), lesson, 1, screen->dayTable(takenDay), taken);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), "Этот урок уже занят!");
    EXPECT_EQ(screen->dayTable(takenDay)->dropRow(), takenLesson);
    Picture("composition_dragging");
    // After the release the full move message shows, neither file nor the model changes, and
    // dropRow is reset to -1.
    Release(screen->dayTable(takenDay), taken);
    EXPECT_EQ(state().shownStatus, kStatusMoveTaken);
    EXPECT_EQ(QToolTip::text().toStdString(),
              line.discipline + " - " + line.teacherGroup + "\nПеренос урока\nЭтот урок уже занят!");
    EXPECT_EQ(files(), before);
    EXPECT_EQ(m.timetables[o.group].at(day, lesson).group.discipline, line.discipline) << "the model as it was";
    EXPECT_EQ(screen->dayTable(takenDay)->dropRow(), -1);
    QToolTip::hideText();

    // Esc, and a drop outside the day tables, cancel.
    const QPoint free = CellCentre(screen->dayTable(o.day), o.lesson, 1);
    PressAndMove(screen->dayTable(day), lesson, 1, screen->dayTable(o.day), free);
    // Esc ends the drag before the release, so the later release over a free lesson moves nothing.
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_FALSE(screen->dayTable(day)->dragging());
    Release(screen->dayTable(o.day), free);
    const QPoint outside = CellCentre(screen->extractGrid(), 1, 0);
    PressAndMove(screen->dayTable(day), lesson, 1, screen->extractGrid(), outside);
    Release(screen->extractGrid(), outside);
    // A line dragged and dropped outside the day tables leaves no placing mode behind.
    PressAndMove(screen->extractGrid(), o.line, 2, screen->extractGrid(), outside);
    Release(screen->extractGrid(), outside);
    EXPECT_EQ(state().status, kStatusIdle) << "the dragged line is no longer being placed";
    EXPECT_EQ(files(), before);

    // A double click on a table that drags still removes.
    DoubleClickCell(screen->dayTable(day), lesson, 3);
    EXPECT_EQ(discipline(day, lesson), "-");
    EXPECT_EQ(code(day, lesson), '0');
}

TEST_F(GroupComposition, ContextMenusOfTheDayTablesAndTheExtract) {
    ASSERT_NE(screen, nullptr);
    College& m = *model;
    const int g = session.sel.group;
    const std::string practice = m.config.practiceFolder + "praktika.gru";
    // praktika.gru has two heading lines, then three lines per group, with the practice day on the
    // second. Group 3 reads index 2 + 6 + 1 = 9.
    auto practiceLine = [&] { return ReadLines(practice).at(2 + (g - 1) * 3 + 1); };

    ASSERT_TRUE(ChooseInContextMenu(screen->dayTable(4), 5, 1, "Педпрактика в четверг"));
    EXPECT_EQ(m.groups[g].practiceDay, 4);
    EXPECT_EQ(practiceLine(), "4");
    // The practice day is cleared from another day's menu, so any day table can remove it.
    ASSERT_TRUE(ChooseInContextMenu(screen->dayTable(2), 5, 1, "Снять педпрактику"));
    EXPECT_EQ(m.groups[g].practiceDay, 0);
    EXPECT_EQ(practiceLine(), "0");

    // The limits take the row the menu was opened on.
    ASSERT_TRUE(ChooseInContextMenu(screen->dayTable(3), 2, 1, "Первый урок в режиме \"Автомат\""));
    EXPECT_EQ(m.lessonLimits[g].first[3], 2);
    ASSERT_TRUE(ChooseInContextMenu(screen->dayTable(3), 9, 2, "Последний урок в режиме \"Автомат\""));
    EXPECT_EQ(m.lessonLimits[g].last[3], 9);

    // Indexed by day number; entry 0 is not used.
    const char* const clearing[kDays + 1] = {"", "Снять все уроки с понедельника", "Снять все уроки со вторника",
                                             "Снять все уроки со среды", "Снять все уроки с четверга",
                                             "Снять все уроки с пятницы", "Снять все уроки с субботы"};
    int day = 0;
    for (int d = 1; d <= kDays && !day; ++d)
        for (int l = 1; l <= kLessons && !day; ++l)
            if (!m.timetables[g].at(d, l).group.empty()) day = d;
    ASSERT_NE(day, 0);
    // The clearing asks for confirmation, which is answered yes in advance.
    dialogs.ConfirmWith(true);
    ASSERT_TRUE(ChooseInContextMenu(screen->dayTable(day), 1, 1, clearing[day]));
    for (int l = 1; l <= kLessons; ++l) EXPECT_TRUE(m.timetables[g].at(day, l).group.empty()) << l;

    ASSERT_TRUE(ChooseInContextMenu(screen->extractGrid(), 1, 0,
                                    "Изменение цвета маркировки полностью проставленных дисциплин"));
    // The extract grid's menu items set these values in the composition state.
    EXPECT_EQ(state().completeColour, 2);
    ASSERT_TRUE(ChooseInContextMenu(screen->extractGrid(), 1, 0, "Автоматически ставить аудиторию завкабинетами"));
    EXPECT_EQ(state().autoRoom, 2);
}

TEST_F(GroupComposition, RoomTablesShowWholeRoomNumbers) {
    ASSERT_NE(screen, nullptr);
    std::vector<DrawnGrid*> tables;
    for (int p = 1; p <= screen->roomTableCount(); ++p) tables.push_back(screen->roomTable(p));
    ASSERT_EQ(tables.size(), 5u);
    ExpectRoomTablesFit(screen, tables);
}

// Menu commands and triggering the shown screen again only redraw, so the placing mode survives.
// Going to the main menu and back ends it.
TEST_F(GroupComposition, MenuRedrawsKeepThePlacingModeAScreenSwitchEndsIt) {
    ASSERT_NE(screen, nullptr);
    const Opening o = FindOpening();
    ASSERT_NE(o.group, 0);
    ChooseGroup(o.group);
    ClickCell(screen->extractGrid(), o.line, 2);
    ASSERT_EQ(state().status, kStatusPlaceGroup);
    for (MenuCommand command : {MenuCommand::LimitsForm, MenuCommand::LimitsShown}) {
        window->actionFor(command)->trigger();
        // The command's number in the message tells which command broke the mode.
        EXPECT_EQ(state().status, kStatusPlaceGroup) << static_cast<int>(command);
    }
    window->actionForScreen(ScreenId::kGroupComposition)->trigger();  // the shown screen again: a redraw
    EXPECT_EQ(state().status, kStatusPlaceGroup);
    window->actionFor(MenuCommand::MainMenu)->trigger();
    window->actionForScreen(ScreenId::kGroupComposition)->trigger();
    EXPECT_EQ(state().status, kStatusIdle);
}

}  // namespace
