/*
 * Runs the group composition screen. Selecting an extract line with SelectExtractLine sets a
 * status code in the session's CompositionState, and that code then decides what a click on the
 * day tables does. A click may place a lesson (PlaceAt), remove one (RemoveAt), pick a lesson for
 * a room, or move one (MoveLessonTo, vetted beforehand by DropRefusal). Room commands and day-menu
 * settings change one model value and write its file through SetAndSave or a FileBatch.
 * RedrawGroupComposition recomputes placed counts and room occupancy, turns the status into the
 * text lines and caption, then drops one-shot statuses back to idle. The cell functions paint
 * every grid from the same session.sel.group and CompositionState.
 */
#include "composition/composition.h"
#include "base/files.h"
#include "composition/screen_grids.h"

#include "platform/dialogs.h"
#include "base/files.h"
#include "base/textutil.h"
#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "base/files.h"
#include "timetable/placement.h"

#include <type_traits>

namespace {

// Background of the heading row in both the extract grid and the day tables.
constexpr Colour kHeader = 0xF0F0F0;

// Sets one value and writes its file; a refused or failed write puts the value back.
template <class T, class Save>
void SetAndSave(T& field, std::type_identity_t<T> value, Save save) {
    // The old value is moved out so it can be restored exactly. `value` goes through
    // type_identity_t, so T is deduced from `field` alone and an int or a string converts to it.
    T before = std::move(field);
    field = std::move(value);
    // The save runs after the field has changed, so the writer sees the new value. On any
    // exception the old value goes back and the exception is rethrown, which keeps the model
    // matching the file.
    try {
        save();
    } catch (...) {
        field = std::move(before);
        throw;
    }
}


CompositionState& State(Session& session) { return session.Get<CompositionState>(); }

// Indices are 1-based. The group must lie within both the group list and the timetable list,
// because Slot indexes timetables by it without a check of its own.
bool HasGroup(const College& m, const Session& session) {
    const int g = session.sel.group;
    return g >= 1 && g <= m.groups.size() && g <= m.timetables.size();
}

// The `line`-th extract line of the current group, 1-based. It checks only against the extract
// list, so it returns nullptr for a group without an extract or a line outside it.
const ExtractLine* Line(const College& m, const Session& session, int line) {
    const int g = session.sel.group;
    if (g < 1 || g > m.extracts.size()) return nullptr;
    const GroupExtract& x = m.extracts[g];
    if (line < 1 || line > x.lines.size()) return nullptr;
    return &x.lines[line];
}

// The line remembered in CompositionState; it goes stale if the group changes, and Line's range
// checks then decide.
const ExtractLine* SelectedLine(const College& m, const Session& session) { return Line(m, session, session.Get<CompositionState>().line); }

// No bounds checks here: every caller checks HasGroup and ValidSlot before reaching a slot.
LessonCell& Slot(College& m, Session& session, int day, int lesson) { return m.timetables[session.sel.group].at(day, lesson); }
const LessonCell& Slot(const College& m, const Session& session, int day, int lesson) { return m.timetables[session.sel.group].at(day, lesson); }

bool ValidSlot(int day, int lesson) { return day >= 1 && day <= kDays && lesson >= 1 && lesson <= kLessons; }

// Resolves the selected department and teacher positions to a Teacher, or nullptr when either is
// out of range. The occupancy column of the day tables uses it.
const Teacher* CurrentTeacherOrNull(const College& m, const Session& session) {
    const int d = session.sel.department, t = session.sel.teacher;
    if (d < 1 || d > m.departments.size() || t < 1 || t > m.departments[d].teachers.size()) return nullptr;
    return &m.departments[d].teachers[t];
}

// Placing statuses are set by SelectExtractLine for a line with hours left. While one holds, a
// click on a day table places the line.
bool IsPlacing(CompositionStatus s) { return s == kStatusPlaceGroup || s == kStatusPlaceSub1 || s == kStatusPlaceSub2; }
// Room-choice statuses are set by BeginRoomChoice. While one holds, a click on a room assigns it.
bool IsRoomChoice(CompositionStatus s) { return s == kStatusRoomForGroup || s == kStatusRoomForSub1 || s == kStatusRoomForSub2; }
// The refusal statuses: drawn in red by StatusLineColour and turned into a note by
// CompositionRefusalNote.
bool IsRefusal(CompositionStatus s) {
    switch (s) {
        case kStatusGroupComplete:
        case kStatusOnlySubgroups:
        case kStatusOnlyWholeGroup:
        case kStatusSub1Complete:
        case kStatusSub2Complete:
        case kStatusLessonTaken:
        case kStatusTeacherBusy:
        case kStatusMoveTaken:
        case kStatusMoveTeacherBusy:
        case kStatusRoomOccupied:
        case kStatusRoomTooSmall: return true;
        default: return false;
    }
}
// Every status other than the group and first-subgroup room choices maps to the second subgroup,
// so callers test IsRoomChoice before calling this.
int RoomChoicePart(CompositionStatus s) {
    return s == kStatusRoomForGroup ? kPartGroup : s == kStatusRoomForSub1 ? kPartSub1 : kPartSub2;
}

// The specialisation whose group list names the current group, the last in list order; 0 when none.
int GroupSpecialisation(const College& m, const Session& session) {
    const std::string& name = m.groups[session.sel.group].number;
    // `found` is overwritten on every match. A group listed in specialisations 2 and 4 gives 4
    // here, while FirstGroupSpecialisation gives 2.
    int found = 0;
    for (int s = 1; s <= m.specialisations.size(); ++s)
        for (const std::string& g : m.specialisations[s].groups)
            if (g == name) found = s;
    return found;
}

// First match in list order. An additional-training line uses it to open its specialisation
// screen.
int FirstGroupSpecialisation(const College& m, const Session& session) {
    const std::string& name = m.groups[session.sel.group].number;
    for (int s = 1; s <= m.specialisations.size(); ++s)
        for (const std::string& g : m.specialisations[s].groups)
            if (g == name) return s;
    return 0;
}

bool IsSpecialisationLesson(const College& m, const Session& session, int day, int lesson) {
    const int g = session.sel.group;
    // The kMaxGroups test comes before indexing specialisationDay, so groups past that bound never
    // have a specialisation lesson.
    if (g > kMaxGroups || m.specialisationDay[g] != day) return false;
    const int s = GroupSpecialisation(m, session);
    if (s == 0) return false;
    const Specialisation& sp = m.specialisations[s];
    // The loops stop at both the specialisation's own variant and hour counts and the table
    // maxima. A count larger than the table therefore reads no further than the table.
    for (int v = 1; v <= sp.variants && v <= kMaxSpecialisationVariants; ++v)
        for (int h = 1; h <= sp.hours && h <= kMaxSpecialisationHours; ++h)
            if (sp.cell(v, h).lesson == lesson) return true;
    return false;
}

// The teacher's own room when the option is on and the room is free at that lesson;
// otherwise the entry keeps `current`. The lookups make them the current teacher and room.
// The automatic room, when the option is on: the teacher's own room, looked up in
// the room list (and made the current room), when it is free then; else `current`.
std::string AutomaticRoom(College& m, Session& session, TeacherPosition teacher, int day, int lesson,
                          const std::string& current) {
    // autoRoom 1 means on. A teacher that was not found leaves the entry's room as it is.
    if (session.Get<CompositionState>().autoRoom != 1 || !teacher) return current;
    const int own = OwnRoom(m, m.departments[teacher.department].teachers[teacher.teacher]);
    // SelectRoom runs before the free test. When it succeeds, the teacher's room stays current
    // even if it is busy and `current` is returned; when it fails, no free test is made.
    if (!SelectRoom(session, own) || !RoomFreeAt(m, own, day, lesson)) return current;
    return m.rooms[own].number;
}

// A part of a lesson can take a new entry only where its own entry and the whole
// group's are empty; the whole group needs all three empty.
bool Taken(const LessonCell& cell, int part) {
    // Example: with sub1 filled, placing sub2 is allowed because group and sub2 are empty, so both
    // subgroups share the lesson. Placing the whole group there is refused.
    return part == kPartGroup ? !cell.group.empty() || !cell.sub1.empty() || !cell.sub2.empty()
                              : !cell.group.empty() || !cell.part(part).empty();
}

bool Busy(const College& m, TeacherPosition t, int day, int lesson) {
    // A teacher that was not found is never busy, so lessons with an unresolved teacher are placed
    // without an occupancy check. Any state other than Free counts as busy.
    return t && OccupancyAt(m.departments[t.department].teachers[t.teacher], day, lesson) != Occupancy::Free;
}

// EntryText always prints the room label, even for "-". EntryWithRoom leaves the label out when
// the room is "-".
std::string EntryText(const LessonEntry& e) { return e.discipline + " - " + e.teacher + " - ауд. " + e.room; }
std::string EntryWithRoom(const LessonEntry& e) {
    return e.discipline + " - " + e.teacher + (e.room != "-" ? " - ауд. " + e.room : "");
}

std::string NumberText(int v) { return std::to_string(v); }

}  // namespace

// Statuses that survive a redraw. RedrawGroupComposition shows any other status (refusals, placed,
// removed) once and then sets it back to idle.
bool IsCompositionMode(CompositionStatus s) {
    switch (s) {
        case kStatusIdle:
        case kStatusPlaceGroup:
        case kStatusLineInfo:
        case kStatusPlaceSub1:
        case kStatusPlaceSub2:
        case kStatusLessonChosen:
        case kStatusRoomForGroup:
        case kStatusRoomForSub1:
        case kStatusRoomForSub2: return true;
        default: return false;
    }
}

// ---------------------------------------------------------------- line selection

ScreenId SelectExtractLine(College& m, Session& session, int line, int column) {
    CompositionState& st = State(session);
    // The status is reset first, so every early return below leaves the screen idle.
    st.status = kStatusIdle;
    const ExtractLine* x = Line(m, session, line);
    // The click column picks the part: 2 is the whole group, 1 the first subgroup, 3 the second
    // subgroup, and 0 only shows the line's info.
    if (!HasGroup(m, session) || x == nullptr) return ScreenId::kNone;
    // The line is remembered even when the switch below ends idle. The grid highlight and
    // SelectedLine follow it.
    st.line = line;
    // Additional training leaves for the specialisation screen only when the group belongs to a
    // specialisation. Otherwise it falls through like an ordinary line.
    if (IsAdditionalTraining(x->discipline)) {
        const int s = FirstGroupSpecialisation(m, session);
        if (s != 0) {
            session.sel.specialisation = s;
            return ScreenId::kSpecialisation;
        }
    }
    // Teaching-practice lines are never placed from here; their grid cells show the practice day
    // instead.
    if (IsTeachingPractice(x->discipline)) return ScreenId::kNone;

    // Codes 1, 6 and 7 need a teacher that is assigned and can be found.
    auto placing = [&](CompositionStatus code, const std::string& teacher) {
        // An unknown teacher in any of the three parts blocks placing every part, not only the
        // clicked one. A line with all three teachers empty is blocked as well.
        for (const std::string* t : {&x->teacherGroup, &x->teacherSub1, &x->teacherSub2})
            if (*t == kUnknownTeacher) return;
        if (x->teacherGroup.empty() && x->teacherSub1.empty() && x->teacherSub2.empty()) return;
        st.status = code;
        // The status is set first and falls back to idle when the part's teacher cannot be made
        // current. This happens, for example, for a part whose teacher name FindTeacher cannot
        // resolve.
        if (!SelectTeacher(session, FindTeacher(m, teacher))) st.status = kStatusIdle;
    };
    switch (column) {
        case 2:  // whole group
            // Example: with hoursGroup 4, placed 2 gives placing and placed 4 gives complete.
            // Placed 5 matches neither branch and leaves the status idle.
            if (x->hoursGroup == 0)
                st.status = kStatusOnlySubgroups;
            else if (x->placed[kPartGroup] < x->hoursGroup)
                placing(kStatusPlaceGroup, x->teacherGroup);
            else if (x->placed[kPartGroup] == x->hoursGroup)
                st.status = kStatusGroupComplete;
            break;
        case 1:
            if (x->hoursSub1 == 0)
                st.status = kStatusOnlyWholeGroup;
            else if (x->placed[kPartSub1] < x->hoursSub1)
                placing(kStatusPlaceSub1, x->teacherSub1);
            else if (x->placed[kPartSub1] == x->hoursSub1)
                st.status = kStatusSub1Complete;
            break;
        case 3:
            if (x->hoursSub2 == 0)
                st.status = kStatusOnlyWholeGroup;
            else if (x->placed[kPartSub2] < x->hoursSub2)
                placing(kStatusPlaceSub2, x->teacherSub2);
            else if (x->placed[kPartSub2] == x->hoursSub2)
                st.status = kStatusSub2Complete;
            break;
        case 0:
            st.status = kStatusLineInfo;
            break;
        default:
            break;
    }
    return ScreenId::kNone;
}

// ---------------------------------------------------------------- placing and removing

void PlaceAt(College& m, Session& session, int day, int lesson, int column) {
    CompositionState& st = State(session);
    if (!HasGroup(m, session) || !ValidSlot(day, lesson)) return;
    // Day-table columns: 0 lesson number, 1 discipline, 2 room, 3 teacher, 4 marker. A click on
    // the number column cancels any mode.
    if (column == 0) {
        st.status = kStatusIdle;
        return;
    }
    // Specialisation lessons cannot be placed into or chosen; the click cancels the current mode.
    if (IsSpecialisationLesson(m, session, day, lesson)) {
        st.status = kStatusIdle;
        return;
    }
    // A discipline-column click outside placing chooses the lesson, which is where a room choice
    // starts. Clicks in the other columns do nothing outside placing.
    if (column == 1 && !IsPlacing(st.status)) {
        st.status = kStatusLessonChosen;
        st.day = day;
        st.lesson = lesson;
        return;
    }
    if (!IsPlacing(st.status)) return;
    const ExtractLine* x = SelectedLine(m, session);
    if (x == nullptr) {
        st.status = kStatusIdle;
        return;
    }
    const int part = st.status == kStatusPlaceGroup ? kPartGroup : st.status == kStatusPlaceSub1 ? kPartSub1 : kPartSub2;
    const std::string& teacher =
        part == kPartGroup ? x->teacherGroup : part == kPartSub1 ? x->teacherSub1 : x->teacherSub2;
    LessonCell& cell = Slot(m, session, day, lesson);
    // Refusal statuses stay until the next redraw shows their text and sets them back to idle.
    if (Taken(cell, part)) {
        st.status = kStatusLessonTaken;
        return;
    }
    // The current teacher is the line's teacher of this part (found when the line was selected).
    const TeacherPosition found = FindTeacher(m, teacher);
    if (!SelectTeacher(session, found)) {
        st.status = kStatusIdle;
        return;
    }
    // Busy is tested after SelectTeacher, so the marker column already shows this teacher's
    // occupancy when the refusal appears.
    if (Busy(m, found, day, lesson)) {
        st.status = kStatusTeacherBusy;
        return;
    }
    // The part's entry is empty here because Taken passed, so its own room is what the entry keeps
    // when the automatic room does not apply.
    const std::string room = AutomaticRoom(m, session, found, day, lesson, cell.part(part).room);
    PlaceLesson(m, {session.sel.group, day, lesson, part}, LessonEntry{x->discipline, teacher, room}, found);
    st.status = kStatusPlaced;
}

void RemoveAt(College& m, Session& session, int day, int lesson, int column) {
    CompositionState& st = State(session);
    // Removing works only in idle, so a click during placing or room choice never removes a
    // lesson.
    if (!HasGroup(m, session) || !ValidSlot(day, lesson) || st.status != kStatusIdle) return;
    // The mapping differs from placing: column 2 removes the first subgroup, 3 the whole group and
    // 4 the second subgroup. Columns 0 and 1 remove nothing.
    const int part = column == 2 ? kPartSub1 : column == 3 ? kPartGroup : column == 4 ? kPartSub2 : 0;
    if (part == 0) return;
    LessonEntry& e = Slot(m, session, day, lesson).part(part);
    if (e.empty()) return;
    // The teacher is found by the name stored in the entry and made current before the removal, so
    // the tables show whose lesson went.
    const TeacherPosition teacher = FindTeacher(m, e.teacher);
    SelectTeacher(session, teacher);
    RemoveLesson(m, {session.sel.group, day, lesson, part}, teacher);
    st.status = kStatusRemoved;
}

// ---------------------------------------------------------------- dragging

int DraggedLessonPart(const College& m, const Session& session, int day, int lesson, int column, bool rightHalf) {
    if (!HasGroup(m, session) || !ValidSlot(day, lesson) || column < 1 || column > 3) return 0;
    const LessonCell& cell = Slot(m, session, day, lesson);
    // A whole-group entry wins. With both subgroups filled, the half of the cell that was grabbed
    // decides. An empty lesson gives 0, which DropRefusal treats as dragging the selected extract
    // line.
    if (!cell.group.empty()) return kPartGroup;
    if (!cell.sub1.empty() && !cell.sub2.empty()) return rightHalf ? kPartSub2 : kPartSub1;
    if (!cell.sub1.empty()) return kPartSub1;
    if (!cell.sub2.empty()) return kPartSub2;
    return 0;
}

std::string DropRefusal(const College& m, const Session& session, int fromDay, int fromLesson, int part, int day,
                        int lesson) {
    // The result is the refusal text, and "" means the drop may go ahead. Invalid targets also
    // return "" and are left to MoveLessonTo's own checks.
    if (!HasGroup(m, session) || !ValidSlot(day, lesson)) return "";
    // Dropping a lesson back onto itself is never refused; MoveLessonTo then does nothing.
    if (part != 0 && fromDay == day && fromLesson == lesson) return "";
    if (IsSpecialisationLesson(m, session, day, lesson)) return "Урок специализации";
    std::string teacher;
    // Part 0 is a drag from the extract grid. It is judged like a placing, with the part taken
    // from the status and the teacher from the line. Otherwise the teacher comes from the dragged
    // entry.
    if (part == 0) {
        const CompositionStatus status = session.Get<CompositionState>().status;
        const ExtractLine* x = SelectedLine(m, session);
        if (!IsPlacing(status) || x == nullptr) return "";
        part = status == kStatusPlaceGroup ? kPartGroup : status == kStatusPlaceSub1 ? kPartSub1 : kPartSub2;
        teacher = part == kPartGroup ? x->teacherGroup : part == kPartSub1 ? x->teacherSub1 : x->teacherSub2;
    } else {
        if (!ValidSlot(fromDay, fromLesson)) return "";
        teacher = Slot(m, session, fromDay, fromLesson).part(part).teacher;
    }
    if (Taken(Slot(m, session, day, lesson), part)) return "Этот урок уже занят!";
    if (Busy(m, FindTeacher(m, teacher), day, lesson)) return "Преподаватель в это время занят!";
    return "";
}

void MoveLessonTo(College& m, Session& session, int fromDay, int fromLesson, int part, int day, int lesson) {
    CompositionState& st = State(session);
    // Every path ends idle unless a refusal or placed status is set below.
    st.status = kStatusIdle;
    if (!HasGroup(m, session) || !ValidSlot(fromDay, fromLesson) || !ValidSlot(day, lesson)) return;
    if (part < kPartGroup || part > kPartSub2 || (fromDay == day && fromLesson == lesson)) return;
    // The entry is copied because RemoveLesson below clears the source slot.
    const LessonEntry moved = Slot(m, session, fromDay, fromLesson).part(part);
    if (moved.empty()) return;
    // The names are stored before any refusal, so CompositionStatusTexts can name the lesson in
    // its move refusal text.
    st.movedDiscipline = moved.discipline;
    st.movedTeacher = moved.teacher;
    if (IsSpecialisationLesson(m, session, day, lesson)) return;
    if (Taken(Slot(m, session, day, lesson), part)) {
        st.status = kStatusMoveTaken;
        return;
    }
    const TeacherPosition teacher = FindTeacher(m, moved.teacher);
    SelectTeacher(session, teacher);
    if (Busy(m, teacher, day, lesson)) {
        st.status = kStatusMoveTeacherBusy;
        return;
    }
    // The room goes along where it is free then (a room outside the list always);
    // else the placing's own rule gives the teacher's room or none.
    const int room = RoomPosition(m, moved.room);
    // Example: a room in the list that is busy at the target falls back to the automatic rule with
    // "-" as its default. A room outside the list (position 0) always goes along, and "-" never
    // counts as a room to keep.
    const bool keepRoom = moved.room != "-" && (room == 0 || RoomFreeAt(m, room, day, lesson));
    const std::string newRoom = keepRoom ? moved.room : AutomaticRoom(m, session, teacher, day, lesson, "-");
    const int g = session.sel.group;
    // Snapshots of the group's timetable and the teacher's occupancy are taken before any change,
    // so both can be restored when removing, placing or committing throws.
    const GroupTimetable timetableBefore = m.timetables[g];
    Teacher* t = teacher ? &m.departments[teacher.department].teachers[teacher.teacher] : nullptr;
    const auto occupancyBefore = t ? t->occupancy : decltype(t->occupancy){};
    try {
        // The batch carries MoveText's description and is committed only after both the removal
        // and the placing have succeeded.
        FileBatch batch(MoveText(m, {g, fromDay, fromLesson, part}, day, lesson, moved));
        RemoveLesson(m, {g, fromDay, fromLesson, part}, teacher);
        PlaceLesson(m, {g, day, lesson, part}, LessonEntry{moved.discipline, moved.teacher, newRoom}, teacher);
        batch.Commit();
    } catch (...) {
        m.timetables[g] = timetableBefore;
        if (t) t->occupancy = occupancyBefore;
        throw;
    }
    st.status = kStatusPlaced;
}

// ---------------------------------------------------------------- rooms

void BeginRoomChoice(College& m, Session& session, int part) {
    RequireWriter();
    CompositionState& st = State(session);
    // A room choice needs a lesson chosen by a discipline-column click and a non-empty entry for
    // the requested part.
    if (st.status != kStatusLessonChosen || !HasGroup(m, session) || !ValidSlot(st.day, st.lesson)) return;
    if (part < kPartGroup || part > kPartSub2 || Slot(m, session, st.day, st.lesson).part(part).empty()) return;
    st.status = part == kPartGroup ? kStatusRoomForGroup : part == kPartSub1 ? kStatusRoomForSub1 : kStatusRoomForSub2;
}

// Writes the current group's ".ras" after a room change, as one change of the history.
void SaveRoomChange(College& m, Session& session, int day, int lesson, const std::string& room) {
    // A trailing dot of the short day name is dropped before the name goes into the history text.
    std::string dayName = kShortDayNames[day];
    if (!dayName.empty() && dayName.back() == '.') dayName.pop_back();
    // The history text reads "снят" when the room is "-", and otherwise names the room.
    FileBatch batch("Кабинет: гр. " + m.groups[session.sel.group].number + ", " + dayName + " " +
                    std::to_string(lesson) + " — " + (room == "-" ? std::string("снят") : room));
    // The whole timetable file of the group is written, and the batch is committed only after that
    // write.
    SaveGroupTimetable(m, session.sel.group);
    batch.Commit();
}

void RemoveRoom(College& m, Session& session, int part) {
    RequireWriter();
    CompositionState& st = State(session);
    if (st.status != kStatusLessonChosen || !HasGroup(m, session) || !ValidSlot(st.day, st.lesson)) return;
    if (part < kPartGroup || part > kPartSub2) return;
    LessonEntry& e = Slot(m, session, st.day, st.lesson).part(part);
    if (e.empty()) return;
    // The lambda runs after SetAndSave has stored "-", so the history text says the room was
    // removed. The status stays on the chosen lesson.
    SetAndSave(e.room, std::string("-"), [&] { SaveRoomChange(m, session, st.day, st.lesson, e.room); });
}

void AssignRoom(College& m, Session& session, Dialogs& dialogs, int room) {
    CompositionState& st = State(session);
    if (!HasGroup(m, session) || !ValidSlot(st.day, st.lesson) || room < 1 || room > m.rooms.size()) return;
    // Any room click makes that room current, whatever the status.
    session.sel.room = room;
    // roomOccupancy is recomputed on every redraw; a non-zero entry means the room is in use at
    // that day and lesson.
    const bool occupied = m.roomOccupancy.at(room, st.day, st.lesson) != 0;
    const std::string& name = m.rooms[room].number;
    // With only a lesson chosen, a click on a free room does nothing. A click on an occupied room
    // reports who holds it and ends the choice.
    if (st.status == kStatusLessonChosen) {
        if (!occupied) return;
        dialogs.Message("Аудитория " + name + " занята на " + NumberText(st.lesson) + " уроке! - " +
                        RoomOccupantText(m, name, st.day, st.lesson));
        st.status = kStatusIdle;
        return;
    }
    if (!IsRoomChoice(st.status)) return;
    RequireWriter();
    const int part = RoomChoicePart(st.status);
    LessonEntry& e = Slot(m, session, st.day, st.lesson).part(part);
    if (e.empty()) return;
    if (occupied) {
        st.status = kStatusRoomOccupied;
        return;
    }
    // The small-room refusal applies only to the whole group; a subgroup may take a small room.
    if (part == kPartGroup && m.rooms[room].small == 1) {
        st.status = kStatusRoomTooSmall;
        return;
    }
    // The room's list name is stored and written, and the room choice ends.
    SetAndSave(e.room, name, [&] { SaveRoomChange(m, session, st.day, st.lesson, e.room); });
    st.status = kStatusIdle;
}

void AssignOtherRoom(College& m, Session& session, Dialogs& dialogs) {
    RequireWriter();
    CompositionState& st = State(session);
    if (!IsRoomChoice(st.status) || !HasGroup(m, session) || !ValidSlot(st.day, st.lesson)) return;
    const int part = RoomChoicePart(st.status);
    LessonEntry& e = Slot(m, session, st.day, st.lesson).part(part);
    if (e.empty()) return;
    const char* prompt = part == kPartGroup ? "Для группы" : part == kPartSub1 ? "Для 1 подгруппы" : "Для 2 подгруппы";
    const std::string answer = dialogs.Input("За пределами аудиторного фонда", prompt, e.room);
    // The choice ends whatever the answer, including a cancelled or refused one.
    st.status = kStatusIdle;
    // Rooms from the list are assigned by clicking them, so typing such a name here is ignored, as
    // are an empty answer and "-".
    if (answer.empty() || answer == "-" || RoomPosition(m, answer) != 0) return;
    // A line break would shift every later line of the positional ".ras" file.
    if (answer.find_first_of("\r\n") != std::string::npos) return;
    if (!AcceptText(dialogs, answer)) return;
    SetAndSave(e.room, answer, [&] { SaveRoomChange(m, session, st.day, st.lesson, e.room); });
}

void CancelComposition(College& m, Session& session) { State(session).status = kStatusIdle; }

// ---------------------------------------------------------------- day tables' menus

void SetPracticeDay(College& m, Session& session, int day) {
    RequireWriter();
    if (!HasGroup(m, session) || day < 0 || day > kDays) return;
    // Day 0 is accepted and means no practice day: DayName shows nothing for it and no day-table
    // row matches it.
    SetAndSave(m.groups[session.sel.group].practiceDay, day, [&] { SavePracticeDays(m); });
}

void SetFirstLesson(College& m, Session& session, int day, int lesson) {
    RequireWriter();
    // The group must also have a lessonLimits entry, since those are indexed by the same position.
    if (!HasGroup(m, session) || !ValidSlot(day, lesson) || session.sel.group > m.lessonLimits.size()) return;
    SetAndSave(m.lessonLimits[session.sel.group].first[day], lesson, [&] { SaveLessonLimits(m, session.sel.group); });
    State(session).status = kStatusIdle;
}

void SetLastLesson(College& m, Session& session, int day, int lesson) {
    RequireWriter();
    if (!HasGroup(m, session) || !ValidSlot(day, lesson) || session.sel.group > m.lessonLimits.size()) return;
    SetAndSave(m.lessonLimits[session.sel.group].last[day], lesson, [&] { SaveLessonLimits(m, session.sel.group); });
    State(session).status = kStatusIdle;
}

bool ClearDay(College& m, Session& session, Dialogs& dialogs, int day) {
    RequireWriter();
    // Both text tables are indexed by day, 1 to kDays; slot 0 is unused.
    static const char* const kWhat[kDays + 1] = {"", "с понедельника", "со вторника", "со среды",
                                                 "с четверга", "с пятницы", "с субботы"};
    static const char* const kOn[kDays + 1] = {"", "понедельник", "вторник", "среду", "четверг", "пятницу", "субботу"};
    if (!HasGroup(m, session) || day < 1 || day > kDays) return false;
    if (!dialogs.Confirm(std::string("Очистка расписания на ") + kOn[day],
                         std::string("Снять все уроки ") + kWhat[day] + "?"))
        return false;
    // All three parts of that single day are cleared, and the teacher position ClearLessons
    // returns becomes the current teacher.
    SelectTeacher(session, ClearLessons(m, session.sel.group, day, day, {kPartGroup, kPartSub1, kPartSub2}));
    State(session).status = kStatusIdle;
    return true;
}

// ---------------------------------------------------------------- switches and redraw

void ChooseCompositionGroup(College& m, Session& session, int group) {
    // Changing group drops any mode, so a placing or room choice does not carry over to another
    // group's timetable.
    if (group < 1 || group > m.groups.size()) return;
    session.sel.group = group;
    State(session).status = kStatusIdle;
}
// These switches alternate between 1 and 2, and any other stored value becomes 1.
void ToggleChooserMode(College& m, Session& session) { State(session).chooserMode = State(session).chooserMode == 1 ? 2 : 1; }
void ToggleCompleteColour(College& m, Session& session) { State(session).completeColour = State(session).completeColour == 1 ? 2 : 1; }
void ToggleAutoRoom(College& m, Session& session) { State(session).autoRoom = Toggled(State(session).autoRoom); }
void ToggleLimitsDisplay(College& m, Session& session) { State(session).limitsDisplay = Toggled(State(session).limitsDisplay); }
void ToggleLimitsForm(College& m, Session& session) { State(session).limitsForm = State(session).limitsForm == 1 ? 2 : 1; }
void ResetGroupComposition(College& m, Session& session) { State(session).status = kStatusIdle; }

void RedrawGroupComposition(College& m, Session& session) {
    // Placed counts and room occupancy are recomputed first, because the status texts, remaining
    // hours and room colours all read them.
    ComputePlacedCounts(m);
    ComputeRoomOccupancy(m);
    CompositionState& st = State(session);
    StatusTexts t = CompositionStatusTexts(m, session, st.status);
    // shownStatus keeps the status the texts were made from, so CompositionRefusalNote still sees
    // a refusal after the reset below.
    st.shownStatus = st.status;
    st.lines = t.lines;
    st.caption = t.caption;
    if (!IsCompositionMode(st.status)) st.status = kStatusIdle;
}

// ---------------------------------------------------------------- texts

StatusTexts CompositionStatusTexts(const College& m, const Session& session, CompositionStatus status) {
    StatusTexts t;
    auto& L = t.lines;
    if (!HasGroup(m, session)) return t;
    const CompositionState& st = session.Get<CompositionState>();
    // Statuses from kStatusLessonChosen upward are about the chosen lesson and describe its cell
    // rather than the extract line.
    if (status >= kStatusLessonChosen) {  // the codes of a chosen lesson
        if (!ValidSlot(st.day, st.lesson)) return t;
        const LessonCell& c = Slot(m, session, st.day, st.lesson);
        switch (status) {
            case kStatusLessonChosen:
                L[0] = std::string(kDayNames[st.day]) + " - " + NumberText(st.lesson) + " урок";
                if (!c.group.empty()) L[1] = EntryText(c.group);
                if (!c.sub1.empty()) L[1] = "1 : " + EntryText(c.sub1);
                if (!c.sub2.empty()) L[2] = "2 : " + EntryText(c.sub2);
                break;
            case kStatusRoomForGroup:
                L = {EntryWithRoom(c.group), "Постановка аудитории для группы",
                     "Сейчас нужно щёлкнуть по свободной (зелёной) аудитории"};
                break;
            case kStatusRoomForSub1:
                L = {"1: " + EntryWithRoom(c.sub1), "Постановка аудитории для 1-й ПОДгруппы",
                     "Сейчас нужно щёлкнуть по свободной (зелёной) аудитории"};
                break;
            case kStatusRoomForSub2:
                L = {"2 : " + EntryWithRoom(c.sub2), "Постановка аудитории для 2-й ПОДгруппы",
                     "Сейчас нужно щёлкнуть по свободной (зелёной) аудитории"};
                break;
            case kStatusRoomOccupied: L[2] = "Аудитория занята!"; break;
            case kStatusRoomTooSmall: L[2] = "Группа не поместится в эту аудиторию!"; break;
            default: break;
        }
        return t;
    }
    // Move refusals are described from the names MoveLessonTo stored, since the moved entry may no
    // longer be selected anywhere.
    if (status == kStatusMoveTaken || status == kStatusMoveTeacherBusy) {
        L = {st.movedDiscipline + " - " + st.movedTeacher, "Перенос урока",
             status == kStatusMoveTaken ? "Этот урок уже занят!" : "Преподаватель в это время занят!"};
        t.caption = L[0];
        return t;
    }
    const ExtractLine* x = SelectedLine(m, session);
    // Idle, placed and removed statuses produce no text, so the lines clear once an action
    // succeeds.
    if (x == nullptr || status == kStatusIdle || status == kStatusPlaced || status == kStatusRemoved) return t;
    const std::string& D = x->discipline;
    const std::string DT = D + " - " + x->teacherGroup;
    const std::string DT12 = D + " - " + x->teacherSub1 + " / " + x->teacherSub2;
    const char* hint = "Сейчас нужно щёлкнуть мышью в нужном месте в таблице расписания";
    const char* complete = "Все часы этой дисциплины уже поставлены в расписание!";
    switch (status) {
        case kStatusPlaceGroup: L = {DT, "Постановка дисциплины в расписание", hint}; break;
        case kStatusGroupComplete: L = {DT, "Попытка постановки дисциплины в расписание", complete}; break;
        case kStatusOnlySubgroups:
            L = {DT12, "Попытка постановки дисциплины в расписание для группы",
                 "Эта дисциплина ставится в расписание только по подгруппам!"};
            break;
        case kStatusOnlyWholeGroup:
            L = {DT, "Попытка постановки дисциплины в расписание для подгруппы",
                 "Эта дисциплина ставится в расписание только по группам!"};
            break;
        case kStatusLineInfo:
            // Example: a line with hoursGroup 0 shows both subgroup teachers and the hint to place
            // it by subgroups. The caption becomes the subgroup form only when neither subgroup
            // teacher is "-".
            L[0] = x->hoursGroup > 0 ? DT : DT12;
            L[2] = x->hoursGroup > 0 ? "В расписание ставить по группам." : "В расписание ставить по ПОДгруппам.";
            if (x->teacherGroup != "-") t.caption = DT;
            if (x->teacherSub1 != "-" && x->teacherSub2 != "-") t.caption = DT12;
            break;
        case kStatusPlaceSub1: L = {D + " - " + x->teacherSub1, "Постановка дисциплины в расписание (1-я подгруппа)", hint}; break;
        case kStatusPlaceSub2: L = {D + " - " + x->teacherSub2, "Постановка дисциплины в расписание (2-я подгруппа)", hint}; break;
        case kStatusSub1Complete:
            L = {D + " - " + x->teacherSub1, "Попытка постановки дисциплины в расписание (1-я подгруппа)", complete};
            break;
        case kStatusSub2Complete:
            L = {D + " - " + x->teacherSub2, "Попытка постановки дисциплины в расписание (2-я подгруппа)", complete};
            break;
        case kStatusLessonTaken: L = {DT, "Попытка постановки дисциплины в расписание", "Этот урок уже занят!"}; break;
        case kStatusTeacherBusy: L = {DT, "Попытка постановки дисциплины в расписание", "Преподаватель в это время занят!"}; break;
        default: break;
    }
    // The caption repeats the line text for whole-group statuses and uses the two-teacher form for
    // subgroup statuses. Other statuses leave it empty, so the group caption is shown.
    if (status == kStatusPlaceGroup || status == kStatusGroupComplete || status == kStatusOnlyWholeGroup ||
        status == kStatusLessonTaken || status == kStatusTeacherBusy)
        t.caption = L[0];
    if (status == kStatusOnlySubgroups || status == kStatusPlaceSub1 || status == kStatusPlaceSub2 ||
        status == kStatusSub1Complete || status == kStatusSub2Complete)
        t.caption = DT12;
    return t;
}

std::string CompositionRefusalNote(const Session& session) {
    const CompositionState& st = session.Get<CompositionState>();
    std::string note;
    // A note is made only in chooser mode 1 and only for a refusal. Its non-empty lines are joined
    // by line breaks.
    if (st.chooserMode != 1 || !IsRefusal(st.shownStatus)) return note;
    for (const std::string& line : st.lines)
        if (!line.empty()) note += (note.empty() ? "" : "\n") + line;
    return note;
}

Colour StatusLineColour(CompositionStatus status, int line) {
    if (line == 1) return status == kStatusLessonChosen ? kFuchsia : kBlack;
    if (IsRefusal(status)) return kRed;
    if (line == 2 && (IsPlacing(status) || IsRoomChoice(status))) return kBlue;
    return kBlack;
}

std::string GroupCompositionCaption(const College& m, const Session& session) {
    const Group& group = CurrentGroup(m, session);
    return "Составление расписания - Группа " + group.number + " - " + group.division + " - " +
           std::to_string(group.course) + " курс : " + group.specialty;
}

std::string CompositionWindowCaption(const College& m, const Session& session) {
    const std::string& repeat = session.Get<CompositionState>().caption;
    // A non-empty caption from the last redraw replaces the group caption.
    return ShownCaption(m, repeat.empty() ? GroupCompositionCaption(m, session) : repeat);
}

namespace {

// The registration's lambdas build the caption from the current group, set the status to idle, and
// run RedrawGroupComposition. GroupCompositionView draws the screen.
const ScreenRegistration kGroupCompositionScreen({
    ScreenId::kGroupComposition,
    [](const College& m, const Session& session, const NowMoment&) { return GroupCompositionCaption(m, session); },
    [](Session& session) { session.Get<CompositionState>().status = kStatusIdle; },
    [](College& m, Session& session, const Clock&) { RedrawGroupComposition(m, session); },
    nullptr,
    GroupCompositionView,
});

}  // namespace

// ---------------------------------------------------------------- cell functions

Colour CompositionFreeColour(const College& m, const Session& session) { return m.config.colourC; }

int ExtractGridRows(const College& m, const Session& session) {
    const int g = session.sel.group;
    const int lines = g >= 1 && g <= m.extracts.size() ? m.extracts[g].lines.size() : 0;
    // The grid always has at least two rows, the heading and one more, even for a group without an
    // extract.
    return std::max(2, lines + 1);
}

namespace {

// A line with hours for only one subgroup is neither whole-group nor split. Its hours, teacher and
// remaining cells stay empty.
bool WholeGroupLine(const ExtractLine& x) { return x.hoursSub1 == 0 && x.hoursSub2 == 0; }
bool SplitLine(const ExtractLine& x) { return x.hoursSub1 != 0 && x.hoursSub2 != 0; }
std::string Positive(int v) { return v > 0 ? std::to_string(v) : std::string(); }

std::string TeacherColumn(const College& m, const Session& session, const ExtractLine& x) {
    // showUnknownTeacher 2 hides the unknown-teacher marker. Subgroup teachers are cut to three
    // characters and joined as "abc/def".
    const bool hide = session.options.showUnknownTeacher == 2;
    if (WholeGroupLine(x)) return hide && x.teacherGroup == kUnknownTeacher ? std::string() : x.teacherGroup;
    if (!SplitLine(x)) return {};
    const std::string a = hide && x.teacherSub1 == kUnknownTeacher ? std::string() : FirstChars(x.teacherSub1, 3);
    const std::string b = hide && x.teacherSub2 == kUnknownTeacher ? std::string() : FirstChars(x.teacherSub2, 3);
    return a + "/" + b;
}

std::string DayName(int day) { return day >= 1 && day <= kDays ? kDayNames[day] : ""; }

}  // namespace

Cell ExtractGridCell(const College& m, const Session& session, int row, int column) {
    Cell c;
    c.font = "Times";
    c.size = 9;
    c.bold = true;
    c.background = kCream;
    if (row == 0) {
        c.background = kHeader;
        static const char* const kHeads[4] = {"", "Час", "Препод.", "Ост."};
        if (column == 0) {
            if (HasGroup(m, session)) c.text = m.groups[session.sel.group].number + " гр.";
            c.colour = kBlue;
        } else if (column < 4) {
            c.text = kHeads[column];
        }
        return c;
    }
    const ExtractLine* x = Line(m, session, row);
    if (x == nullptr) return c;
    const bool practice = IsTeachingPractice(x->discipline);
    const bool training = IsAdditionalTraining(x->discipline);
    switch (column) {
        case 0: c.text = x->discipline; break;
        case 1:
            if (WholeGroupLine(*x))
                c.text = std::to_string(x->hoursGroup);
            else if (SplitLine(*x))
                c.text = std::to_string(x->hoursSub1) + "/" + std::to_string(x->hoursSub2);
            break;
        case 2:
            if (practice)
                c.text = DayName(m.groups[session.sel.group].practiceDay);
            else if (training)
                c.text = session.sel.group <= kMaxGroups ? DayName(m.specialisationDay[session.sel.group]) : "";
            else
                c.text = TeacherColumn(m, session, *x);
            break;
        case 3:
            if (practice || training) break;
            if (WholeGroupLine(*x)) {
                // Positive blanks zero and negative values. Example: 4 hours with 5 placed shows
                // nothing. For a split line, remaining 2 and 0 shows "2/".
                c.text = Positive(x->hoursGroup - x->placed[kPartGroup]);
            } else if (SplitLine(*x)) {
                const std::string a = Positive(x->hoursSub1 - x->placed[kPartSub1]);
                const std::string b = Positive(x->hoursSub2 - x->placed[kPartSub2]);
                if (!a.empty() || !b.empty()) c.text = a + "/" + b;
            }
            break;
        default: break;
    }
    // Colours: later rules override earlier ones.
    if (training) c.background = kSkyBlue;
    if (practice) {
        c.background = kSkyBlue;
        c.colour = kRed;
    }
    const CompositionState& st = session.Get<CompositionState>();
    // The selected line is aqua only in the columns of the part being placed: columns 0–1 for the
    // first subgroup, 2–3 for the second, and all columns for the whole group.
    const bool selected = row == st.line;
    if (selected && st.status == kStatusPlaceGroup) c.background = kAqua;
    if (selected && st.status == kStatusPlaceSub1 && column <= 1) c.background = kAqua;
    if (selected && st.status == kStatusPlaceSub2 && column >= 2) c.background = kAqua;
    // Completion colour overrides the selection highlight and the practice or training colours.
    // completeColour 1 uses the configured free colour, anything else silver.
    const Colour complete = st.completeColour == 1 ? CompositionFreeColour(m, session) : kSilver;
    if (WholeGroupLine(*x) && x->placed[kPartGroup] == x->hoursGroup) c.background = complete;
    if (SplitLine(*x)) {
        if (column <= 1 && x->placed[kPartSub1] == x->hoursSub1) c.background = complete;
        if (column >= 2 && x->placed[kPartSub2] == x->hoursSub2) c.background = complete;
    }
    // The line-info yellow is applied last, so it shows over every other colour.
    if (selected && st.status == kStatusLineInfo) c.background = kYellow;
    return c;
}

namespace {

// "first / second" of the subgroup texts of an empty whole-group entry.
std::string SubgroupText(const LessonCell& cell, int width, const std::string LessonEntry::*field,
                         const char* onlyFirst, const char* onlySecond, const char* both) {
    const bool a = !cell.sub1.empty(), b = !cell.sub2.empty();
    // `field` picks discipline, room or teacher. The caller passes the separators per column so
    // one-subgroup forms line up; for example, width 6 with only the first subgroup's "Physics"
    // gives "Physic /".
    const std::string s1 = FirstChars(cell.sub1.*field, width), s2 = FirstChars(cell.sub2.*field, width);
    if (a && b) return s1 + both + s2;
    if (a) return s1 + onlyFirst;
    if (b) return onlySecond + s2;
    return {};
}

}  // namespace

Cell DayTableCell(const College& m, const Session& session, int day, int row, int column) {
    Cell c;
    c.font = "Arial";
    c.size = 8;
    if (row == 0) {
        c.background = kHeader;
        c.bold = true;
        if (column == 1) {
            c.text = DayName(day);
            c.colour = kBlue;
        } else if (column == 2) {
            c.text = "Ауд";
        } else if (column == 3) {
            c.text = "Преподаватель";
        }
        return c;
    }
    if (!HasGroup(m, session) || !ValidSlot(day, row)) return c;
    const int g = session.sel.group;
    const LessonCell& cell = Slot(m, session, day, row);
    const CompositionState& st = session.Get<CompositionState>();
    switch (column) {
        case 0: c.text = std::to_string(row); break;
        case 1:
            if (!cell.group.empty())
                c.text = cell.group.discipline;
            else
                c.text = SubgroupText(cell, 6, &LessonEntry::discipline, " /", "            / ", " / ");
            // Only an empty lesson gets a label. Specialisation is tested second, so it wins when
            // it falls on the practice day.
            if (cell.group.empty() && cell.sub1.empty() && cell.sub2.empty()) {
                if (m.groups[g].practiceDay == day) c.text = "  Педпрактика";
                if (g <= kMaxGroups && m.specialisationDay[g] == day) c.text = "  Специализация";
            }
            break;
        case 2:
            c.text = !cell.group.empty() ? cell.group.room
                                         : SubgroupText(cell, 5, &LessonEntry::room, " /", " / ", "/");
            break;
        case 3:
            c.text = !cell.group.empty() ? cell.group.teacher
                                         : SubgroupText(cell, 5, &LessonEntry::teacher, " /", "         / ", "/");
            break;
        default: break;
    }
    // Statuses above 100 belong to a chosen lesson, and that lesson's row is highlighted in
    // columns 0 to 3.
    if (column <= 3 && st.status > 100 && st.day == day && st.lesson == row) c.background = kAqua;
    if (column == 0 && st.limitsDisplay == 1 && g <= m.lessonLimits.size()) {
        const LessonLimits& lim = m.lessonLimits[g];
        Colour mark = 0;
        bool marked = false;
        // When the first and the last lesson fall on the same row, the last lesson's colour wins.
        // Form 1 fills the number cell; form 2 leaves it white, and LimitsCircle draws the mark
        // instead.
        if (lim.first[day] == row) mark = kBlue, marked = true;
        if (lim.last[day] == row) mark = kMaroon, marked = true;
        if (marked) {
            if (st.limitsForm == 1) {
                c.background = mark;
                c.colour = kWhite;
            } else {
                c.background = kWhite;
                c.colour = kBlack;
            }
        }
    }
    if (column == 4) {
        // In idle, "?" marks a lesson where any filled part still has no room ("-").
        if (st.status == kStatusIdle) {
            for (int p = kPartGroup; p <= kPartSub2; ++p) {
                const LessonEntry& e = cell.part(p);
                if (!e.empty() && e.room == "-") {
                    c.background = m.config.colourD;
                    c.colour = kWhite;
                    c.text = "?";
                }
            }
        } else if (IsPlacing(st.status)) {
            // While placing, the marker shows the current teacher's occupancy: red for busy,
            // fuchsia for avoid, and purple for a specialisation lesson.
            if (const Teacher* t = CurrentTeacherOrNull(m, session)) {
                const Occupancy code = OccupancyAt(*t, day, row);
                if (code != Occupancy::Free) c.background = kRed;
                if (code == Occupancy::Avoid) c.background = kFuchsia;
                if (code == Occupancy::Specialisation) c.background = kPurple;
            }
        } else if (st.status == kStatusLineInfo) {
            // In line info, every lesson holding the selected line's discipline in any part turns
            // yellow.
            if (const ExtractLine* x = SelectedLine(m, session))
                for (int p = kPartGroup; p <= kPartSub2; ++p)
                    if (cell.part(p).discipline == x->discipline) c.background = kYellow;
        }
    }
    return c;
}

bool LimitsCircle(const College& m, const Session& session, int day, int lesson, Colour& colour) {
    const CompositionState& st = session.Get<CompositionState>();
    // Circles are drawn only with limits shown in form 2. `colour` is written only when the row is
    // marked, and the last lesson overrides the first.
    if (st.limitsDisplay != 1 || st.limitsForm != 2 || !HasGroup(m, session) || session.sel.group > m.lessonLimits.size()) return false;
    if (day < 1 || day > kDays) return false;
    const LessonLimits& lim = m.lessonLimits[session.sel.group];
    bool marked = false;
    if (lim.first[day] == lesson) colour = kBlue, marked = true;
    if (lim.last[day] == lesson) colour = kMaroon, marked = true;
    return marked;
}

Cell RoomTableCell(const College& m, const Session& session, int room) {
    Cell c;
    c.font = "Arial";
    c.size = 8;
    c.left = 5;
    if (room < 1 || room > m.rooms.size()) return c;
    const Room& r = m.rooms[room];
    c.text = r.number;
    const CompositionState& st = session.Get<CompositionState>();
    // Rooms are coloured only while a lesson is chosen or a room is being chosen. Free rooms with
    // any note other than "-" for that day and lesson are silver; occupied rooms are red.
    if (st.status > 100 && ValidSlot(st.day, st.lesson)) {
        if (m.roomOccupancy.at(room, st.day, st.lesson) == 0) {
            const bool note = r.notes.note1[st.day][st.lesson] != "-" || r.notes.note2[st.day][st.lesson] != "-";
            c.background = note ? kSilver : CompositionFreeColour(m, session);
        } else {
            c.background = kRed;
            c.colour = kWhite;
        }
    }
    return c;
}

int CompactChooserGroup(const College& m, const Session& session, int row, int column) {
    // The compact chooser holds 4 rows of 13 groups. Example: row 1, column 2 gives group 16.
    // Positions past the group count give 0, which shows as an empty cell.
    if (row < 0 || row >= 4 || column < 0 || column >= 13) return 0;
    const int g = row * 13 + column + 1;
    return g <= m.groups.size() ? g : 0;
}

namespace {

Cell ChooserCell(const College& m, const Session& session, int group, int size) {
    Cell c;
    c.font = "Arial";
    c.size = size;
    c.background = m.config.colourA;
    if (group == 0) return c;
    c.text = m.groups[group].number;
    // The current group is drawn bold in yellow on blue.
    if (group == session.sel.group) {
        c.background = kBlue;
        c.colour = kYellow;
        c.bold = true;
    }
    return c;
}

}  // namespace

Cell CompactChooserCell(const College& m, const Session& session, int row, int column) {
    return ChooserCell(m, session, CompactChooserGroup(m, session, row, column), 7);
}

int DivisionTableGroup(const College& m, const Session& session, int division, int row, int column) {
    // Row 0 is the highest course, kCourses; rows count down from there. Grid columns are 0-based
    // and course entries 1-based, and GroupPosition gives 0 for a name not in the group list.
    if (division < 1 || division > m.divisions.size() || row < 0 || row >= kCourses) return 0;
    const auto& course = m.divisions[division].courses[kCourses - row];
    if (column < 0 || column >= course.size()) return 0;
    return GroupPosition(m, course[column + 1].group);
}

Cell DivisionTableCell(const College& m, const Session& session, int division, int row, int column) {
    Cell c = ChooserCell(m, session, DivisionTableGroup(m, session, division, row, column), 7);
    // A cell naming no group still shows its number.
    if (c.text.empty() && division >= 1 && division <= m.divisions.size() && row >= 0 && row < kCourses) {
        const auto& course = m.divisions[division].courses[kCourses - row];
        if (column >= 0 && column < course.size()) c.text = course[column + 1].group;
    }
    return c;
}

Colour OtherRoomColour(const College& m, const Session& session) {
    // The button for a room outside the list takes the free colour only while a lesson is chosen.
    return session.Get<CompositionState>().status == kStatusLessonChosen ? CompositionFreeColour(m, session) : kWhite;
}

Colour RoomCommandColour(const College& m, const Session& session, int part) {
    const int s = session.Get<CompositionState>().status;
    // The room command of the part now being given a room is aqua; the others stay sky blue.
    const bool active = (part == kPartGroup && s == kStatusRoomForGroup) ||
                        (part == kPartSub1 && s == kStatusRoomForSub1) || (part == kPartSub2 && s == kStatusRoomForSub2);
    return active ? kAqua : kSkyBlue;
}
