/*
 * Builds and serves the teacher side of timetable composition: the extract lines that the current
 * teacher (chosen by session.sel.department and session.sel.teacher) teaches in any group, and six
 * day tables of that teacher's week. BuildTeacherLineList fills TeacherComposition.lines, and
 * CountTeacherLines then counts how many hours of each are already placed; Rebuild runs both, and
 * placing, removing and moving end with it. A click on the list sets mode and selected. The day
 * tables read these to colour cells, and PlaceTeacherLesson and the drag calls check them before
 * changing the group timetables through PlaceLesson, RemoveLesson and MoveText.
 */
#include "composition/teacher_composition.h"
#include "base/files.h"
#include "composition/screen_grids.h"

#include "composition/auto_composition.h"
#include "composition/composition.h"
#include "platform/dialogs.h"
#include "college/college.h"
#include "college/session.h"
#include "base/files.h"
#include "timetable/placement.h"

namespace {

// Background of the day tables' header row.
constexpr Colour kHeader = 0xC0DCC0;

// Null when either the department or the teacher position in the session selection is out of
// range, so every caller checks before dereferencing.
const Teacher* CurrentTeacher(const College& m, const Session& session) {
    if (!m.departments.valid(session.sel.department)) return nullptr;
    const Department& d = m.departments[session.sel.department];
    return d.teachers.valid(session.sel.teacher) ? &d.teachers[session.sel.teacher] : nullptr;
}

// Mutable overload that reuses the const lookup; the result points into the non-const College the
// caller passed.
Teacher* CurrentTeacher(College& m, Session& session) {
    return const_cast<Teacher*>(CurrentTeacher(static_cast<const College&>(m), static_cast<const Session&>(session)));
}

// Days and lessons are 1-based; row 0 of a day table is the header and fails this check.
bool ValidSlot(int day, int lesson) { return day >= 1 && day <= kDays && lesson >= 1 && lesson <= kLessons; }

// Null unless tc.selected is a valid position, so with nothing chosen (selected 0) the result is
// null.
const TeacherLine* SelectedLine(const College& m, const Session& session) {
    const TeacherComposition& tc = session.Get<TeacherComposition>();
    return tc.lines.valid(tc.selected) ? &tc.lines[tc.selected] : nullptr;
}

// The teacher's lesson shown in a day-table row: the last group entry with the teacher.
struct ShownLesson {
    int group = 0;
    int part = 0;  // 1 group, 2 sub1, 3 sub2
    const LessonEntry* entry = nullptr;
};

// Scans every group present in both groups and timetables, and all three parts of each cell; a
// later match overwrites an earlier one, so with the teacher in groups 2 and 5 at one slot the row
// shows group 5. The entry stays null when the teacher has nothing there.
ShownLesson TeacherLessonAt(const College& m, const Session& session, const std::string& surname, int day, int lesson) {
    ShownLesson shown;
    const int n = std::min(m.groups.size(), m.timetables.size());
    for (int g = 1; g <= n; ++g) {
        const LessonCell& c = m.timetables[g].at(day, lesson);
        for (int p = 1; p <= 3; ++p)
            if (c.part(p).teacher == surname) shown = {g, p, &c.part(p)};
    }
    return shown;
}

// The last specialisation on `day` with a cell of the teacher at `lesson`, 0 when none.
int SpecialisationAt(const College& m, const Session& session, const std::string& surname, int day, int lesson) {
    // found keeps the last matching position because later ones overwrite it; blocks on another
    // day are skipped before their variants × hours cells are scanned.
    int found = 0;
    for (int i = 1; i <= m.specialisations.size(); ++i) {
        const Specialisation& s = m.specialisations[i];
        if (s.day != day) continue;
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h)
                if (s.cell(v, h).teacher == surname && s.cell(v, h).lesson == lesson) found = i;
    }
    return found;
}

// Lines past kMaxTeacherLines are dropped without notice, so only the first ones in group order
// are listed.
void AddLine(TeacherComposition& tc, const ExtractLine& line, int group, int part, int hours, std::string text) {
    if (tc.lines.size() >= kMaxTeacherLines) return;
    TeacherLine e;
    e.discipline = line.discipline;
    e.group = group;
    e.part = part;
    e.hours = hours;
    e.hoursText = std::move(text);
    tc.lines.push_back(std::move(e));
}

// Why the teacher's lesson cannot go into `part` (1 group, 2 sub1, 3 sub2) of
// group `g` at (day, lesson); "" when it can.
std::string PlacingRefusal(const College& m, const Teacher& teacher, int g, int part, int day, int lesson) {
    // The checks run in this order and the first failing one is returned: the group's practice
    // day, its specialisation day, the cell, then the teacher's occupancy.
    if (m.groups[g].practiceDay == day) return "День педпрактики группы " + m.groups[g].number;
    if (g <= kMaxGroups && m.specialisationDay[g] == day) return "День специализации группы " + m.groups[g].number;
    const LessonCell& cell = m.timetables[g].at(day, lesson);
    // A whole-group lesson needs all three parts empty; a subgroup lesson needs the group part and
    // its own subgroup empty. Example: part 2 (sub1) with only sub2 filled counts as free, so the
    // two subgroups can share a slot.
    const bool free = part == 1   ? cell.group.empty() && cell.sub1.empty() && cell.sub2.empty()
                      : part == 2 ? cell.group.empty() && cell.sub1.empty()
                                  : cell.group.empty() && cell.sub2.empty();
    if (!free) return "Этот урок уже занят!";
    // Any code other than Free refuses, Avoid, Practice and Methodical included.
    if (OccupancyAt(teacher, day, lesson) != Occupancy::Free) return "Преподаватель в это время занят!";
    return "";
}

// The teacher's own room when the automatic room is on and it is free at (day,
// lesson), else `room`. The occupancy is recomputed here so that a room taken
// since the last redraw of another screen is never given twice.
std::string OwnRoomIfFree(College& m, Session& session, const Teacher& teacher, int day, int lesson,
                          const std::string& room) {
    // The given room comes back unchanged when the automatic room is off or the teacher's room is
    // "-".
    if (session.Get<CompositionState>().autoRoom != 1 || teacher.room == "-") return room;
    ComputeRoomOccupancy(m);
    const int own = OwnRoom(m, teacher);
    // Both SelectRoom and RoomFreeAt must succeed before the own room replaces the given one.
    if (SelectRoom(session, own) && RoomFreeAt(m, own, day, lesson)) return m.rooms[own].number;
    return room;
}

// Counting walks the list just built, so it must come second.
void Rebuild(College& m, Session& session) {
    BuildTeacherLineList(m, session);
    CountTeacherLines(m, session);
}

}  // namespace

// Empty when no teacher is selected; BuildTeacherLineList then leaves the list empty.
std::string CurrentTeacherSurname(const College& model, const Session& session) {
    const Teacher* t = CurrentTeacher(model, session);
    return t ? t->surname : "";
}

Colour CompleteColour(const College& model, const Session& session) {
    // Setting 2 gives a fixed colour; any other value reuses the composition screen's free colour.
    return session.Get<CompositionState>().completeColour == 2 ? 0xC0C0C0 : CompositionFreeColour(model, session);
}

// ---------------------------------------------------------------- the line list

void BuildTeacherLineList(College& model, Session& session) {
    TeacherComposition& tc = session.Get<TeacherComposition>();
    // Cleared before the teacher check, so with no teacher the list stays empty.
    tc.lines.clear();
    const std::string n = CurrentTeacherSurname(model, session);
    if (n.empty()) return;
    // Groups beyond either the groups or the extracts table are skipped.
    const int groups = std::min(model.groups.size(), model.extracts.size());
    for (int g = 1; g <= groups; ++g)
        for (const ExtractLine& line : model.extracts[g].lines) {
            // One extract line adds up to three entries, one per part the teacher teaches;
            // hoursText marks subgroups, e.g. 2 hours of subgroup 1 shows "2 /" and of subgroup 2
            // "/ 2".
            if (line.teacherGroup == n) AddLine(tc, line, g, 0, line.hoursGroup, std::to_string(line.hoursGroup));
            if (line.teacherSub1 == n) AddLine(tc, line, g, 1, line.hoursSub1, std::to_string(line.hoursSub1) + " /");
            if (line.teacherSub2 == n) AddLine(tc, line, g, 2, line.hoursSub2, "/ " + std::to_string(line.hoursSub2));
        }
    // An out-of-range selection becomes none; an in-range one is kept by position across the
    // rebuild.
    if (!tc.lines.valid(tc.selected)) tc.selected = 0;
}

void CountTeacherLines(College& model, Session& session) {
    const std::string n = CurrentTeacherSurname(model, session);
    for (TeacherLine& e : session.Get<TeacherComposition>().lines) {
        const GroupTimetable& t = model.timetables[e.group];
        e.placed = 0;
        for (int d = 1; d <= kDays; ++d)
            for (int l = 1; l <= kLessons; ++l) {
                // Line part 0/1/2 maps to cell part 1/2/3 (group, sub1, sub2); a slot counts only
                // when both surname and discipline match.
                const LessonEntry& entry = t.at(d, l).part(e.part + 1);
                if (entry.teacher == n && entry.discipline == e.discipline) ++e.placed;
            }
        // Example: 3 hours with 3 placed is complete; with 2 placed the list's last column shows
        // 1.
        e.complete = e.placed == e.hours;
    }
}

bool OpenTeacherComposition(College& model, Session& session, Dialogs& dialogs) {
    // The list is built before the emptiness check, so a teacher without extract lines gets the
    // message and false.
    Rebuild(model, session);
    if (!session.Get<TeacherComposition>().lines.empty()) return true;
    const Teacher* t = CurrentTeacher(model, session);
    dialogs.Message((t ? t->displayName : std::string()) + " - нет уроков по выпискам!");
    return false;
}

std::string TeacherCompositionTitle(const College& model, const Session& session) {
    const Teacher* t = CurrentTeacher(model, session);
    return t ? t->displayName : "";
}

// At least two rows so the grid keeps one body row for an empty list; three lines give four rows.
int TeacherLineRows(const College& model, const Session& session) { return std::max(2, session.Get<TeacherComposition>().lines.size() + 1); }

Cell TeacherLineCell(const College& model, const Session& session, int row, int column) {
    Cell c;
    c.font = "Times";
    c.size = 8;
    c.bold = true;
    c.background = kCream;
    static const char* const kHeads[4] = {"Группа", "Часы", "Дисциплина", "Ост."};
    if (row == 0) {
        if (column >= 0 && column < 4) c.text = kHeads[column];
        return c;
    }
    const TeacherComposition& tc = session.Get<TeacherComposition>();
    // Rows past the list come back blank in the cream body style.
    if (!tc.lines.valid(row)) return c;
    const TeacherLine& e = tc.lines[row];
    switch (column) {
        case 0: c.text = model.groups[e.group].number; break;
        case 1: c.text = e.hoursText; break;
        case 2: c.text = e.discipline; break;
        case 3:
            // The remaining column stays blank once placed equals hours.
            if (e.hours != e.placed) c.text = std::to_string(e.hours - e.placed);
            break;
    }
    // The completion colour is set first and the selected row overrides it: yellow in information
    // mode 1, aqua in placing modes 2 to 4.
    if (e.complete) c.background = CompleteColour(model, session);
    if (row == tc.selected) {
        if (tc.mode == 1) c.background = kYellow;
        if (tc.mode >= 2 && tc.mode <= 4) c.background = kAqua;
    }
    return c;
}

std::string ClickTeacherLine(College& model, Session& session, int row, int column) {
    TeacherComposition& tc = session.Get<TeacherComposition>();
    if (row < 1 || !tc.lines.valid(row)) return "";
    const TeacherLine& e = tc.lines[row];
    // The caption is built for any valid row, even when the click only clears the mode.
    const std::string caption = ShownCaption(model, model.groups[e.group].number + " - " + e.discipline);
    // Every click first returns to idle. Column 0 selects for information, and column 2 on an
    // incomplete line selects for placing; other columns leave mode 0 with the old selection.
    tc.mode = 0;
    if (column == 0) {
        tc.mode = 1;
        tc.selected = row;
    } else if (column == 2 && !e.complete) {
        // Line part 0/1/2 becomes mode 2/3/4; the placing calls later subtract 1 to get cell part
        // 1/2/3.
        tc.mode = 2 + e.part;
        tc.selected = row;
    }
    return caption;
}

void CancelTeacherComposition(College& model, Session& session) { session.Get<TeacherComposition>().mode = 0; }

// Runs on the screen switch, so leaving the screen drops a placing mode and stops automatic
// composition.
void ResetTeacherAndAutoComposition(Session& session) {
    session.Get<TeacherComposition>().mode = 0;
    session.Get<AutoCompositionState>().running = false;
}

namespace {

// Registers the caption builder, the switch reset, a refresh that rebuilds the list, and the view.
const ScreenRegistration kTeacherCompositionScreen({
    ScreenId::kTeacherComposition,
    [](const College& m, const Session& session, const NowMoment&) {
        const Teacher* teacher = CurrentTeacher(m, session);
        return "Составление расписания - " + (teacher ? teacher->displayName : std::string());
    },
    ResetTeacherAndAutoComposition,
    [](College& m, Session& session, const Clock&) { Rebuild(m, session); },
    nullptr,
    TeacherCompositionView,
});

}  // namespace

// ---------------------------------------------------------------- the day tables

Cell TeacherDayCell(const College& model, const Session& session, int day, int row, int column) {
    Cell c;
    c.font = "Arial";
    c.size = 8;
    if (row == 0) {
        c.bold = true;
        c.background = kHeader;
        static const char* const kHeads[5] = {"Ур", "Груп", "", "Ауд", ""};
        if (column == 2) {
            c.text = kDayNames[day];
            c.colour = kBlue;
        } else if (column >= 0 && column < 5) {
            c.text = kHeads[column];
        }
        return c;
    }
    const int lesson = row;
    // Rows past the lesson count give an empty cell.
    if (!ValidSlot(day, lesson)) return c;
    const Teacher* teacher = CurrentTeacher(model, session);
    if (!teacher) return c;
    const std::string& n = teacher->surname;
    const Occupancy code = OccupancyAt(*teacher, day, lesson);
    const TeacherComposition& tc = session.Get<TeacherComposition>();
    const TeacherLine* selected = SelectedLine(model, session);

    if (column == 0) {
        c.text = std::to_string(lesson);
        // The lesson number is coloured by the teacher's occupancy code only when the occupancy
        // check option is 1.
        if (session.options.teacherOccupancyCheck == 1) {
            switch (code) {
                case Occupancy::Free: c.background = kLime; break;
                case Occupancy::Practice: c.background = kRed; break;
                case Occupancy::Methodical: c.background = kYellow; break;
                case Occupancy::Lesson: c.background = model.config.colourD; break;
                case Occupancy::Avoid: c.background = kPurple; break;
                case Occupancy::Specialisation: c.background = kGrey; break;
            }
        }
        return c;
    }
    if (column == 4) {
        // Column 4 shows the state of the selected line's group at this slot, only while placing.
        if (tc.mode < 2 || tc.mode > 4 || !selected) return c;
        const int g = selected->group;
        const LessonCell& cell = model.timetables[g].at(day, lesson);
        // Later assignments win: an occupied cell turns red over the practice or specialisation
        // colour. In a subgroup mode, lime overrides red when only the other subgroup is filled.
        if (model.groups[g].practiceDay == day) c.background = kPurple;
        if (model.specialisationDay[g] == day) c.background = kFuchsia;
        if (!cell.group.empty() || !cell.sub1.empty() || !cell.sub2.empty()) c.background = kRed;
        if (tc.mode == 3 && cell.sub1.empty() && !cell.sub2.empty()) c.background = kLime;
        if (tc.mode == 4 && !cell.sub1.empty() && cell.sub2.empty()) c.background = kLime;
        return c;
    }

    // The teacher's own lesson takes precedence over any occupancy text.
    ShownLesson shown = TeacherLessonAt(model, session, n, day, lesson);
    if (shown.entry) {
        const std::string& name = model.groups[shown.group].number;
        switch (column) {
            // Sub1 shows as "name/" and sub2 as "/name", matching hoursText in the list.
            case 1: c.text = shown.part == 2 ? name + "/" : shown.part == 3 ? "/" + name : name; break;
            case 2: c.text = shown.entry->discipline; break;
            case 3: c.text = shown.entry->room; break;
        }
        // In information mode the rows with the selected line's group and discipline are
        // highlighted.
        if (tc.mode == 1 && selected && selected->group == shown.group &&
            selected->discipline == shown.entry->discipline)
            c.background = kYellow;
        return c;
    }
    // Specialisation text appears only when a block on this day holds the teacher at this lesson.
    if (code == Occupancy::Specialisation) {
        if (int s = SpecialisationAt(model, session, n, day, lesson)) {
            const Specialisation& block = model.specialisations[s];
            if (column == 2)
                c.text = "Специализация - " + std::to_string(block.course) + " к. " + block.division;
            else if (column == 3)
                c.text = SpecialisationLessonRoom(model, s, n, lesson);
        }
    } else if (column == 2) {
        if (code == Occupancy::Practice) c.text = " Педпрактика";
        if (code == Occupancy::Methodical) c.text = " Методический день";
        if (code == Occupancy::Avoid) c.text = " -------";
    }
    return c;
}

bool PlaceTeacherLesson(College& model, Session& session, int day, int lesson) {
    TeacherComposition& tc = session.Get<TeacherComposition>();
    const TeacherLine* selected = SelectedLine(model, session);
    Teacher* teacher = CurrentTeacher(model, session);
    // Placing needs a placing mode, a selected line, a teacher and a valid slot; any other click
    // returns false.
    if (tc.mode < 2 || tc.mode > 4 || !selected || !teacher || !ValidSlot(day, lesson)) return false;
    RequireWriter();
    const int g = selected->group;
    // mode - 1 gives the cell part; any refusal stops the place with nothing changed.
    if (!PlacingRefusal(model, *teacher, g, tc.mode - 1, day, lesson).empty()) return false;
    LessonCell& cell = model.timetables[g].at(day, lesson);
    const TeacherPosition at{session.sel.department, session.sel.teacher};
    // The entry keeps whatever room the target part already has, unless the automatic own room
    // replaces it.
    LessonEntry entry{selected->discipline, teacher->surname, cell.part(tc.mode - 1).room};
    entry.room = OwnRoomIfFree(model, session, *teacher, day, lesson, entry.room);
    PlaceLesson(model, {g, day, lesson, tc.mode - 1}, entry, at);
    // Mode goes idle before the rebuild, so the list no longer marks the line as being placed.
    tc.mode = 0;
    Rebuild(model, session);
    return true;
}

bool RemoveTeacherLesson(College& model, Session& session, int day, int lesson) {
    TeacherComposition& tc = session.Get<TeacherComposition>();
    Teacher* teacher = CurrentTeacher(model, session);
    // Works only in idle mode, so a double click while placing removes nothing.
    if (tc.mode != 0 || !teacher || !ValidSlot(day, lesson)) return false;
    const int n = std::min(model.groups.size(), model.timetables.size());
    for (int g = 1; g <= n; ++g) {
        const LessonCell& cell = model.timetables[g].at(day, lesson);
        for (int p = 1; p <= 3; ++p) {
            // Only the first match in group-then-part order is removed; another lesson of the
            // teacher at the same slot needs another double click.
            if (cell.part(p).teacher != teacher->surname) continue;
            RemoveLesson(model, {g, day, lesson, p}, {session.sel.department, session.sel.teacher});
            Rebuild(model, session);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- dragging

bool TeacherLessonShownAt(const College& model, const Session& session, int day, int lesson) {
    const Teacher* teacher = CurrentTeacher(model, session);
    return teacher && ValidSlot(day, lesson) && TeacherLessonAt(model, session, teacher->surname, day, lesson).entry;
}

std::string TeacherDropRefusal(const College& model, const Session& session, int fromDay, int fromLesson, int day,
                               int lesson) {
    const Teacher* teacher = CurrentTeacher(model, session);
    if (!teacher || !ValidSlot(day, lesson)) return "";
    // fromDay 0 means a drag from the line list, judged by the selected line and the current
    // placing mode.
    if (fromDay == 0) {
        const TeacherComposition& tc = session.Get<TeacherComposition>();
        const TeacherLine* selected = SelectedLine(model, session);
        if (tc.mode < 2 || tc.mode > 4 || !selected) return "";
        return PlacingRefusal(model, *teacher, selected->group, tc.mode - 1, day, lesson);
    }
    // A drop on the start cell has no refusal; MoveTeacherLesson then does nothing.
    if (!ValidSlot(fromDay, fromLesson) || (fromDay == day && fromLesson == lesson)) return "";
    const ShownLesson from = TeacherLessonAt(model, session, teacher->surname, fromDay, fromLesson);
    if (!from.entry) return "";
    return PlacingRefusal(model, *teacher, from.group, from.part, day, lesson);
}

std::string MoveTeacherLesson(College& model, Session& session, int fromDay, int fromLesson, int day, int lesson) {
    Teacher* teacher = CurrentTeacher(model, session);
    if (!teacher || !ValidSlot(fromDay, fromLesson) || !ValidSlot(day, lesson)) return "";
    if (fromDay == day && fromLesson == lesson) return "";
    const ShownLesson from = TeacherLessonAt(model, session, teacher->surname, fromDay, fromLesson);
    if (!from.entry) return "";
    const std::string refusal = PlacingRefusal(model, *teacher, from.group, from.part, day, lesson);
    if (!refusal.empty()) return refusal;
    // Copied because from.entry points into the timetable that RemoveLesson changes.
    const LessonEntry moved = *from.entry;
    // The room goes along where it is free then (a room outside the list always).
    ComputeRoomOccupancy(model);
    // Position 0 is a room outside the list and is kept without a check; "-" is never kept and
    // falls back to the own room or "-".
    const int room = RoomPosition(model, moved.room);
    const bool keepRoom = moved.room != "-" && (room == 0 || RoomFreeAt(model, room, day, lesson));
    const std::string newRoom = keepRoom ? moved.room : OwnRoomIfFree(model, session, *teacher, day, lesson, "-");
    const TeacherPosition at{session.sel.department, session.sel.teacher};
    // These snapshots restore the group's timetable and the teacher's occupancy if any step
    // throws, so a failed move changes neither.
    const GroupTimetable timetableBefore = model.timetables[from.group];
    const auto occupancyBefore = teacher->occupancy;
    try {
        // The batch opens before both changes and commits after both, so removal and placement are
        // written as one change.
        FileBatch batch(MoveText(model, {from.group, fromDay, fromLesson, from.part}, day, lesson, moved));
        RemoveLesson(model, {from.group, fromDay, fromLesson, from.part}, at);
        PlaceLesson(model, {from.group, day, lesson, from.part}, LessonEntry{moved.discipline, moved.teacher, newRoom}, at);
        batch.Commit();
    } catch (...) {
        model.timetables[from.group] = timetableBefore;
        teacher->occupancy = occupancyBefore;
        throw;
    }
    // Mode reset and rebuild happen only after the move went through.
    session.Get<TeacherComposition>().mode = 0;
    Rebuild(model, session);
    return "";
}

bool MarkTeacherDay(College& model, Session& session, int day, DayMark mark, int lesson) {
    RequireWriter();
    Teacher* teacher = CurrentTeacher(model, session);
    if (!teacher || day < 1 || day > kDays) return false;
    // Unavailable toggles one lesson between Free and Avoid; a lesson with any other code is left
    // as it is and false is returned.
    if (mark == DayMark::Unavailable) {
        if (!ValidSlot(day, lesson)) return false;
        const Occupancy code = OccupancyAt(*teacher, day, lesson);
        if (code != Occupancy::Free && code != Occupancy::Avoid) return false;
        SetOccupancy(*teacher, day, lesson, code == Occupancy::Free ? Occupancy::Avoid : Occupancy::Free);
    } else {
        // A day holding a placed lesson keeps its codes.
        if (HasOccupancy(*teacher, day, Occupancy::Lesson)) return false;
        // The other marks set every lesson of the day to one code.
        SetDayOccupancy(*teacher, day,
                        mark == DayMark::Ordinary   ? Occupancy::Free
                        : mark == DayMark::Practice ? Occupancy::Practice
                                                    : Occupancy::Methodical);
    }
    // Saved for the current department and teacher after either branch.
    SaveOccupancy(model, session.sel.department, session.sel.teacher);
    return true;
}
