/*
 * Runs the specialisation screen, where a block is shown as a table of variants by hours together
 * with its lesson table, its groups and the room tables, and changed through clicks and an editing
 * menu. SpecialisationScreenState in the session holds a small state machine: idle, editing a
 * cell, placing a cell, typing a room, and choosing a room for a lesson. Each click checks that
 * state before it acts, and Idle resets it. Every change to the model is wrapped in a
 * SpecialisationChange made beforehand. Finish writes the change and reads the blocks back. If
 * Finish is never reached, including when an exception leaves the function, the destructor
 * restores the blocks and the teachers' weeks.
 */
#include "composition/specialisation_edit.h"
#include "composition/screen_grids.h"

#include <array>
#include <memory>
#include <vector>

#include "extracts/extracts.h"
#include "platform/dialogs.h"
#include "college/college.h"
#include "college/session.h"
#include "base/file_error.h"
#include "base/files.h"
#include "base/numbers.h"
#include "timetable/placement.h"
#include "timetable/specialisation.h"

namespace {


SpecialisationScreenState& St(College& m, Session& session) { return session.Get<SpecialisationScreenState>(); }

bool HasCurrent(const College& m, const Session& session) { return m.specialisations.valid(session.sel.specialisation); }
Specialisation& Current(College& m, Session& session) { return m.specialisations[session.sel.specialisation]; }
const Specialisation& Current(const College& m, const Session& session) { return m.specialisations[session.sel.specialisation]; }

// Clears the chosen variant, hour and lesson. The warning, chosen group, display, editing flag and
// room mode are kept.
void Idle(College& m, Session& session) {
    SpecialisationScreenState& s = St(m, session);
    s.state = kSpecIdle;
    s.variant = s.hour = s.lesson = 0;
}

// The teacher cut to four characters, then the room. A teacher "Teacher" with room "21" gives
// "Teac : 21".
std::string TeacherAndRoom(const SpecialisationCell& c) { return FirstChars(c.teacher, 4) + " : " + c.room; }

// True when any cell of the block is placed at a lesson. Deleting the block, changing its day and
// adding or removing groups are refused while this holds.
bool AnyPlaced(const Specialisation& s) {
    for (int v = 1; v <= s.variants; ++v)
        for (int h = 1; h <= s.hours; ++h)
            if (s.cell(v, h).placed()) return true;
    return false;
}
bool VariantPlaced(const Specialisation& s, int v) {
    for (int h = 1; h <= s.hours; ++h)
        if (s.cell(v, h).placed()) return true;
    return false;
}
bool HourPlaced(const Specialisation& s, int h) {
    for (int v = 1; v <= s.variants; ++v)
        if (s.cell(v, h).placed()) return true;
    return false;
}
// The hour of variant v placed at lesson l, 0 when none.
int HourAt(const Specialisation& s, int v, int l) {
    // An out-of-range variant or a lesson below 1 returns 0 without scanning. Unplaced cells have
    // lesson 0, so they never match. When several hours share a lesson the lowest is returned.
    if (v < 1 || v > s.variants || l < 1) return 0;
    for (int h = 1; h <= s.hours; ++h)
        if (s.cell(v, h).lesson == l) return h;
    return 0;
}

std::string SpePath(const College& m, const Session& session, const std::string& key) {
    // A key that cannot name a file throws FileError, reported against the folder's spec.set.
    // Otherwise the path is the folder, the key and ".spe".
    const std::string problem = FileNameProblem(key);
    if (!problem.empty())
        throw FileError("Ключ специализации «" + key + "» не годится для имени файла: " + problem,
                        m.config.specialisationFolder + "spec.set");
    return m.config.specialisationFolder + key + ".spe";
}

// One change of the specialisation data as a unit: the list, the current block and
// the teachers' weeks that the change marks are written together at Finish, then
// the blocks are read back, which also recomputes the groups' specialisation days.
// Until Finish, and when a write fails, the blocks and the teachers' weeks are put
// back as they were and no file has changed. Made before the change begins.
class SpecialisationChange {
public:
    // Copies the whole block table onto the heap and every teacher's week, department by
    // department, in the order the destructor restores them.
    explicit SpecialisationChange(College& m)
        : m_(m), blocks_(std::make_unique<Table<Specialisation, kMaxSpecialisations>>(m.specialisations)) {
        for (const Department& d : m.departments)
            for (const Teacher& t : d.teachers) weeks_.push_back(t.occupancy);
    }
    ~SpecialisationChange() {
        // The restore walks the teachers in the same order as the snapshot, so the departments and
        // teachers must keep their number and order during the change.
        if (finished_) return;
        m_.specialisations = *blocks_;
        size_t k = 0;
        for (Department& d : m_.departments)
            for (Teacher& t : d.teachers) t.occupancy = weeks_[k++];
    }
    SpecialisationChange(const SpecialisationChange&) = delete;
    SpecialisationChange& operator=(const SpecialisationChange&) = delete;

    void Finish(Session& session) {
        // finished_ is set only after every save and the commit have returned. A throw from any of
        // them leaves the destructor to restore the model.
        SaveSpecialisationList(m_);
        if (HasCurrent(m_, session)) SaveSpecialisation(m_, session.sel.specialisation);
        batch_.SetDescription(HasCurrent(m_, session)
                                  ? "Специализация " + m_.specialisations[session.sel.specialisation].key + " изменена"
                                  : std::string("Список специализаций изменён"));
        batch_.Commit();
        finished_ = true;
        LoadSpecialisations(m_);
        // A selection that does not exist after reading back, for example after a deletion, falls
        // back to block 1.
        if (!m_.specialisations.valid(session.sel.specialisation)) session.sel.specialisation = 1;
    }

private:
    College& m_;
    std::unique_ptr<Table<Specialisation, kMaxSpecialisations>> blocks_;
    std::vector<std::array<std::string, kDays + 1>> weeks_;
    FileBatch batch_;
    bool finished_ = false;
};


// A teacher's name for a cell: a department's teacher, or "Н" for none. False
// for any other answer.
bool TeacherAnswer(const College& m, const Session& session, const std::string& answer, SpecialisationCell& cell) {
    // "Н" resets the cell to a default SpecialisationCell.
    if (answer == "Н") {
        cell = SpecialisationCell{};
        return true;
    }
    if (answer.empty() || answer == kUnknownTeacher || !TeacherInAnyDepartment(m, answer)) return false;
    // A known teacher gets a fresh cell with room "-" and lesson 0, so any earlier room is
    // dropped. The cell is written only on success, so a false answer leaves it as it was.
    cell = SpecialisationCell{answer, "-", 0};
    return true;
}

// A typed number ("03" is 3); 0 for an empty answer. Any other text throws the
// conversion error, which the error box shows.
long NumberAnswer(const std::string& answer) { return answer.empty() ? 0 : ParseInteger(answer); }

// Editing mode: a click or a right-click on cell (v, h) chooses it; state 700
// only for an unplaced cell.
void ChooseEditCell(Session& session, const Specialisation& s, int v, int h) {
    SpecialisationScreenState& st = session.Get<SpecialisationScreenState>();
    st.variant = v;
    st.hour = h;
    // A placed cell is still chosen, but the state stays idle, so it gets no yellow editing mark.
    // RemoveVariant and RemoveHour then see it as chosen and refuse, because its column or row is
    // placed.
    st.state = s.cell(v, h).placed() ? kSpecIdle : kSpecEditCell;
}

}  // namespace

// ---------------------------------------------------------------- texts and cells

std::string SpecialisationTitle(const College& m, const Session& session) {
    if (!HasCurrent(m, session)) return "Специализация";
    const Specialisation& s = Current(m, session);
    std::string groups;
    for (int g = 1; g <= s.groups.size(); ++g) groups += (g > 1 ? " - " : "") + s.groups[g];
    // The groups are joined with " - ", and the day's name is added only for day 1..kDays. Groups
    // 101 and 102 give "Группы 101 - 102 : " followed by the day's name.
    return "Специализация : " + std::to_string(s.course) + "  курс - " + s.division + " : Группы " + groups +
           " : " + (s.day >= 1 && s.day <= kDays ? kDayNames[s.day] : "");
}

namespace {

const ScreenRegistration kSpecialisationScreen({
    ScreenId::kSpecialisation,
    [](const College& m, const Session& session, const NowMoment&) -> std::string {
        // The caption is the title without the day, with empty fields when no block is current.
        if (!HasCurrent(m, session)) return "Специализация :   курс -  : Группы ";
        const Specialisation& s = Current(m, session);
        std::string groups;
        for (int g = 1; g <= s.groups.size(); ++g) groups += (g > 1 ? " - " : "") + s.groups[g];
        return "Специализация : " + std::to_string(s.course) + "  курс - " + s.division + " : Группы " + groups;
    },
    nullptr,
    [](College& m, Session&, const Clock&) { ComputeRoomOccupancy(m); },
    nullptr,
    SpecialisationView,
});

}  // namespace

Cell SpecialisationListCell(const College& m, const Session& session, int row, int column) {
    // Columns 0..3 are course, division, hours and day; row r is specialisation r. Columns outside
    // 0..3 return an empty Arial 9 cell.
    static const char* const kHeader[4] = {"Курс", "Отдел.", "Часы", "День"};
    Cell c;
    c.font = "Arial";
    c.size = 9;
    if (column < 0 || column > 3) return c;
    if (row == 0) {
        c.text = kHeader[column];
        c.background = kSkyBlue;
        c.bold = true;
        return c;
    }
    if (!m.specialisations.valid(row)) return c;
    const Specialisation& s = m.specialisations[row];
    switch (column) {
        case 0: c.text = "   " + std::to_string(s.course); break;
        case 1: c.text = s.division; break;
        case 2: c.text = " " + std::to_string(s.hours); break;
        case 3: c.text = s.day >= 1 && s.day <= 7 ? kShortDayNames[s.day] : ""; break;
    }
    // The selected block's row gets a fixed background with white text.
    if (row == session.sel.specialisation) {
        c.background = 0x000080;
        c.colour = kWhite;
    }
    return c;
}

namespace {

// A cell of the cell or lesson table: Arial 9; the heading row (variants) and the
// heading column (hours or lessons) are bold on sky blue. False for a data cell.
bool VariantTableHeading(Cell& c, int row, int column, const char* corner, const std::string& rowHeading) {
    c.font = "Arial";
    c.size = 9;
    if (row != 0 && column != 0) return false;
    c.background = kSkyBlue;
    c.bold = true;
    // The corner gets `corner`. Top-row cells get the variant number, so column 2 reads " 2
    // вариант". Left-column cells get the row heading.
    if (row == 0 && column == 0) c.text = corner;
    else if (row == 0) c.text = " " + std::to_string(column) + " вариант";
    else c.text = rowHeading;
    return true;
}

}  // namespace

Cell SpecialisationCellTableCell(const College& m, const Session& session, int row, int column) {
    Cell c;
    if (VariantTableHeading(c, row, column, "Час", " " + std::to_string(row))) return c;
    if (!HasCurrent(m, session)) return c;
    const Specialisation& s = Current(m, session);
    // A cell beyond the block's variants or hours stays empty.
    if (column > s.variants || row > s.hours) return c;
    const SpecialisationCell& cell = s.cell(column, row);
    const SpecialisationScreenState& st = session.Get<SpecialisationScreenState>();
    // Display 1 shows the teacher, 2 the room, and any other value both through TeacherAndRoom.
    c.text = st.display == 1 ? cell.teacher : st.display == 2 ? cell.room : TeacherAndRoom(cell);
    c.background = cell.placed() ? m.config.colourC : kWhite;
    const bool chosen = st.variant == column && st.hour == row;
    // The chosen cell's highlight follows the state: yellow while edited, aqua while placing,
    // colourD while its room is typed. Otherwise placed cells show colourC and unplaced ones
    // white.
    if (chosen && st.editing && st.state == kSpecEditCell) c.background = kYellow;
    if (chosen && st.state == kSpecPlacingCell) c.background = kAqua;
    if (chosen && st.state == kSpecTypingRoom) c.background = m.config.colourD;
    return c;
}

Cell SpecialisationLessonTableCell(const College& m, const Session& session, int row, int column) {
    Cell c;
    // The row heading is the lesson number, right-aligned to two places.
    if (VariantTableHeading(c, row, column, "Ур.", RightAligned(row, 2))) return c;
    if (!HasCurrent(m, session)) return c;
    const Specialisation& s = Current(m, session);
    // The column is the variant and the row the lesson. The cell shows whichever hour of that
    // variant is placed at that lesson.
    const int h = HourAt(s, column, row);
    if (h != 0) {
        c.text = TeacherAndRoom(s.cell(column, h));
        c.background = m.config.colourC;
    }
    const SpecialisationScreenState& st = session.Get<SpecialisationScreenState>();
    // The lesson waiting for a room is marked with colourD over its placed colour.
    if (st.state == kSpecRoomLesson && st.variant == column && st.lesson == row) c.background = m.config.colourD;
    return c;
}

Cell SpecialisationGroupCell(const College& m, const Session& session, int row) {
    Cell c;
    c.font = "Arial";
    c.size = 9;
    c.colour = kBlue;
    if (!HasCurrent(m, session)) return c;
    const Specialisation& s = Current(m, session);
    // Grid rows count from 0 and the block's groups from 1, hence row + 1.
    if (!s.groups.valid(row + 1)) return c;
    c.text = s.groups[row + 1] + " группа";
    if (session.Get<SpecialisationScreenState>().editing && session.Get<SpecialisationScreenState>().group == row + 1) c.background = kYellow;
    return c;
}

Cell SpecialisationRoomCell(const College& m, const Session& session, const RoomLayoutPart& part, int column) {
    Cell c;
    c.font = "Arial";
    c.size = 8;
    c.left = 5;
    const int room = part.firstRoom + column;
    // A column beyond the part, or a room missing from the list, gives an empty cell.
    if (column < 0 || column >= part.roomCount || !m.rooms.valid(room)) return c;
    c.text = m.rooms[room].number;
    const SpecialisationScreenState& st = session.Get<SpecialisationScreenState>();
    // Rooms are coloured only while a lesson waits for a room. Occupancy is read for the block's
    // day and the chosen lesson.
    if (st.state != kSpecRoomLesson || !HasCurrent(m, session)) return c;
    const int day = Current(m, session).day;
    if (m.roomOccupancy.at(room, day, st.lesson) == 0) {
        const RoomNotes& n = m.rooms[room].notes;
        // A free room with a note in either note line (any text but empty or "-") is silver, other
        // free rooms colourC, and occupied rooms red with white text.
        const bool noted = (n.note1[day][st.lesson] != "-" && !n.note1[day][st.lesson].empty()) ||
                           (n.note2[day][st.lesson] != "-" && !n.note2[day][st.lesson].empty());
        c.background = noted ? kSilver : m.config.colourC;
    } else {
        c.background = kRed;
        c.colour = kWhite;
    }
    return c;
}

SpecialisationStatus SpecialisationStatusTexts(const College& m, const Session& session) {
    SpecialisationStatus out;
    const SpecialisationScreenState& st = session.Get<SpecialisationScreenState>();
    if (st.editing || !HasCurrent(m, session)) return out;
    const Specialisation& s = Current(m, session);
    // The placing texts need a chosen variant and hour inside the block. Otherwise placing shows
    // no texts at all.
    if (st.state == kSpecPlacingCell && st.variant >= 1 && st.variant <= s.variants && st.hour >= 1 &&
        st.hour <= s.hours) {
        out.mode = "   Постановка!";
        out.placing = true;
        out.variant = " " + std::to_string(st.variant) + " вариант";
        out.hour = " " + std::to_string(st.hour) + " час";
        out.cell = TeacherAndRoom(s.cell(st.variant, st.hour));
    } else if (st.state == kSpecRoomLesson) {
        out.mode = "   Аудитория!";
    }
    return out;
}

// ---------------------------------------------------------------- clicks and modes

void SelectSpecialisation(College& m, Session& session, int index) {
    // An invalid index changes nothing. Otherwise the warning is cleared, the chosen group goes
    // back to 1, and any placing or room choice ends.
    if (!m.specialisations.valid(index)) return;
    session.sel.specialisation = index;
    session.Get<SpecialisationScreenState>().warning.clear();
    session.Get<SpecialisationScreenState>().group = 1;
    Idle(m, session);
}

// Cycles the display 1, 2, 3, 1: teacher, room, both.
void SwitchSpecialisationDisplay(College& m, Session& session) { session.Get<SpecialisationScreenState>().display = session.Get<SpecialisationScreenState>().display % 3 + 1; }

void SwitchSpecialisationEditing(College& m, Session& session) {
    // RequireWriter runs only when editing is being turned on; turning it off needs no check.
    if (!session.Get<SpecialisationScreenState>().editing) RequireWriter();
    session.Get<SpecialisationScreenState>().editing = !session.Get<SpecialisationScreenState>().editing;
    Idle(m, session);
}

void EnterSpecialisationEditing(College& m, Session& session) {
    RequireWriter();
    session.Get<SpecialisationScreenState>().editing = true;
    Idle(m, session);
}

void SwitchSpecialisationRoomMode(College& m, Session& session) {
    session.Get<SpecialisationScreenState>().roomMode = !session.Get<SpecialisationScreenState>().roomMode;
    Idle(m, session);
}

void CancelSpecialisation(College& m, Session& session) {
    session.Get<SpecialisationScreenState>().warning.clear();
    Idle(m, session);
}

void SpecialisationCellClick(College& m, Session& session, Dialogs& dialogs, int v, int h) {
    if (!HasCurrent(m, session)) return;
    Specialisation& s = Current(m, session);
    // Clicks outside the block's variants and hours are ignored.
    if (v < 1 || v > s.variants || h < 1 || h > s.hours) return;
    SpecialisationScreenState& st = St(m, session);
    SpecialisationCell& cell = s.cell(v, h);
    if (st.editing) {
        ChooseEditCell(session, s, v, h);
        return;
    }
    if (cell.placed()) return;  // a placed cell cannot be chosen
    if (!st.roomMode) {
        // In hours mode a click from idle chooses the cell for placing, and a click while placing
        // replaces the earlier choice. The lesson click then places it.
        if (st.state != kSpecIdle && st.state != kSpecPlacingCell) return;
        st.variant = v;
        st.hour = h;
        st.state = kSpecPlacingCell;
        return;
    }
    // In room mode the room is typed only from idle, and not in display 1, where only teachers are
    // shown.
    if (st.state != kSpecIdle || st.display == 1) return;
    st.variant = v;
    st.hour = h;
    st.state = kSpecTypingRoom;
    // kSpecTypingRoom lasts while the input box is open, which gives the cell its colourD mark.
    // Idle follows right after the answer, whatever it is.
    std::string answer = dialogs.Input("Изменение аудитории", "Аудитория?", cell.room);
    Idle(m, session);
    // A refused text changes nothing. An empty answer is stored as "-".
    if (!AcceptText(dialogs, answer)) return;
    // The change is made before the room is written, so a failing write puts the old room back.
    SpecialisationChange change(m);
    cell.room = answer.empty() ? "-" : answer;
    change.Finish(session);
}

void SpecialisationLessonClick(College& m, Session& session, int v, int l) {
    // Lessons outside 1..kLessons are ignored, and so is every click while editing.
    if (!HasCurrent(m, session) || l < 1 || l > kLessons) return;
    SpecialisationScreenState& st = St(m, session);
    if (st.editing) return;
    Specialisation& s = Current(m, session);
    if (v < 1 || v > s.variants) return;
    if (st.roomMode) {
        // In room mode only a lesson where this variant has a placed hour can be chosen. Occupancy
        // is recomputed so the room grids show current colours.
        if (st.state != kSpecIdle || HourAt(s, v, l) == 0) return;
        st.state = kSpecRoomLesson;
        st.variant = v;
        st.lesson = l;
        ComputeRoomOccupancy(m);
        return;
    }
    // Hours mode places only the cell chosen earlier, and only in its own variant's column.
    if (st.state != kSpecPlacingCell || v != st.variant || st.hour < 1 || st.hour > s.hours) return;
    const int day = s.day;
    const int hour = st.hour;
    // Idle runs before the checks, so a refused placement also ends placing, and the cell must be
    // chosen again.
    Idle(m, session);
    // 1. Within one variant two hours never share a lesson.
    if (HourAt(s, v, l) != 0) return;
    // 2. Every group of the block must be free at that lesson.
    bool taken = false;
    for (const std::string& name : s.groups) {
        // Groups the college does not know, or that have no timetable, are skipped. The first
        // taken part (whole group, subgroup 1 or subgroup 2) sets a warning naming the group, the
        // lesson and the discipline.
        const int g = GroupPosition(m, name);
        if (g == 0 || !m.timetables.valid(g)) continue;
        const LessonCell& lc = m.timetables[g].at(day, l);
        for (const LessonEntry* e : {&lc.group, &lc.sub1, &lc.sub2})
            if (!e->empty()) {
                st.warning = "У " + name + " группы " + std::to_string(l) + " урок уже занят: " + e->discipline;
                taken = true;
                break;
            }
    }
    if (taken) return;
    SpecialisationCell& cell = s.cell(v, hour);
    // 3. A cell without a teacher is not placed.
    if (cell.teacher == kUnknownTeacher) return;
    // 4. The teacher must be free. One who is in no list cannot be marked busy,
    // so the lesson is not placed either.
    const TeacherPosition teacher = FindTeacher(m, cell.teacher);
    if (!SelectTeacher(session, teacher)) return;
    if (OccupancyAt(m.departments[teacher.department].teachers[teacher.teacher], day, l) != Occupancy::Free) {
        st.warning = "Преподаватель " + cell.teacher + " занят(а) на " + std::to_string(l) + " уроке!";
        return;
    }
    // 5. The room must be free.
    if (cell.room != "-") {
        // Occupancy is recomputed first, then every room carrying the cell's number is checked for
        // that day and lesson.
        ComputeRoomOccupancy(m);
        for (int r = 1; r <= m.rooms.size(); ++r)
            if (m.rooms[r].number == cell.room && m.roomOccupancy.at(r, day, l) != 0) {
                st.warning = "Аудитория " + cell.room + " занята на " + std::to_string(l) + " уроке!";
                return;
            }
    }
    // 6. Placed: the teacher's code and the block are written.
    SpecialisationChange change(m);
    MarkTeacherLesson(m, teacher, day, l, Occupancy::Specialisation);
    cell.lesson = l;
    change.Finish(session);
}

void SpecialisationLessonDoubleClick(College& m, Session& session, int v, int l) {
    if (!HasCurrent(m, session) || l < 1 || l > kLessons) return;
    SpecialisationScreenState& st = St(m, session);
    // Unplacing works only in hours mode, from idle, outside editing. A double click on a lesson
    // without a placed hour does nothing.
    if (st.editing || st.roomMode || st.state != kSpecIdle) return;
    Specialisation& s = Current(m, session);
    if (v < 1 || v > s.variants || HourAt(s, v, l) == 0) return;
    SpecialisationChange change(m);
    // Every hour of the variant at that lesson is unplaced. A teacher who cannot be found keeps
    // their week, but the cell's lesson is still cleared.
    for (int h = 1; h <= s.hours; ++h) {
        SpecialisationCell& cell = s.cell(v, h);
        if (cell.lesson != l) continue;
        const TeacherPosition teacher = FindTeacher(m, cell.teacher);
        if (SelectTeacher(session, teacher)) MarkTeacherLesson(m, teacher, s.day, l, Occupancy::Free);
        cell.lesson = 0;
    }
    change.Finish(session);
}

namespace {

// The cell of the lesson chosen in room mode, or nullptr.
SpecialisationCell* ChosenLessonCell(College& m, Session& session) {
    SpecialisationScreenState& st = St(m, session);
    // Returns a cell only while a lesson waits for a room. HourAt giving 0, when the lesson holds
    // no hour of the variant, also yields nullptr.
    if (!HasCurrent(m, session) || st.state != kSpecRoomLesson) return nullptr;
    Specialisation& s = Current(m, session);
    const int h = HourAt(s, st.variant, st.lesson);
    return h == 0 ? nullptr : &s.cell(st.variant, h);
}

}  // namespace

void SpecialisationRoomClick(College& m, Session& session, int room) {
    SpecialisationCell* cell = ChosenLessonCell(m, session);
    if (!cell || !m.rooms.valid(room)) return;
    ComputeRoomOccupancy(m);
    // An occupancy of exactly 1 refuses the room and leaves the room choice open for another
    // click.
    if (m.roomOccupancy.at(room, Current(m, session).day, session.Get<SpecialisationScreenState>().lesson) == 1) return;
    Idle(m, session);
    SpecialisationChange change(m);
    cell->room = m.rooms[room].number;
    change.Finish(session);
}

void RemoveSpecialisationRoom(College& m, Session& session) {
    SpecialisationCell* cell = ChosenLessonCell(m, session);
    if (!cell) return;
    Idle(m, session);
    SpecialisationChange change(m);
    cell->room = "-";
    change.Finish(session);
}

void OtherSpecialisationRoom(College& m, Session& session, Dialogs& dialogs) {
    SpecialisationCell* cell = ChosenLessonCell(m, session);
    if (!cell) return;
    const std::string answer = dialogs.Input("За пределами аудиторного фонда", "Для группы", cell->room);
    Idle(m, session);
    // Empty and "-" change nothing. A number already in the room list is also refused here,
    // leaving those rooms to the room tables.
    if (answer.empty() || answer == "-") return;
    for (const Room& r : m.rooms)
        if (r.number == answer) return;
    if (!AcceptText(dialogs, answer)) return;
    SpecialisationChange change(m);
    cell->room = answer;
    change.Finish(session);
}

int SpecialisationGroupClick(College& m, Session& session, int row) {
    // The row counts from 0. The group is chosen even while editing, but then 0 is returned
    // instead of its position in the college. 0 is also returned for a row out of range.
    if (!HasCurrent(m, session) || !Current(m, session).groups.valid(row + 1)) return 0;
    session.Get<SpecialisationScreenState>().group = row + 1;
    if (session.Get<SpecialisationScreenState>().editing) return 0;
    return GroupPosition(m, Current(m, session).groups[row + 1]);
}

bool SpecialisationCellMenu(College& m, Session& session, int v, int h) {
    // False outside editing. While editing, a cell in range is chosen as a click would choose it,
    // and true is returned even when the cell is out of range.
    if (!session.Get<SpecialisationScreenState>().editing) return false;
    if (HasCurrent(m, session)) {
        const Specialisation& s = Current(m, session);
        if (v >= 1 && v <= s.variants && h >= 1 && h <= s.hours) ChooseEditCell(session, s, v, h);
    }
    return true;
}

bool SpecialisationGroupMenu(College& m, Session& session, int row) {
    if (!session.Get<SpecialisationScreenState>().editing) return false;
    SpecialisationGroupClick(m, session, row);
    return true;
}

bool SpecialisationListMenu(const Session& session) { return session.Get<SpecialisationScreenState>().editing; }

// ---------------------------------------------------------------- editing menu

const char* SpecialisationCommandText(SpecialisationCommand c) {
    using C = SpecialisationCommand;
    switch (c) {
        case C::AddVariant: return "Добавить ещё один вариант (столбец) специализации";
        case C::RemoveVariant: return "Убрать вариант (столбец) специализации";
        case C::AddHour: return "Добавить ещё один час (строку) специализации";
        case C::RemoveHour: return "Убрать один час (строку) специализации";
        case C::TeacherForCell: return "Преподаватель - на 1 урок";
        case C::TeacherForVariant: return "Преподаватель - на весь вариант (столбец)";
        case C::ChangeDay: return "День недели для специализации";
        case C::AddGroup: return "Добавить группу по специализации";
        case C::RemoveGroup: return "Снять группу со специализации";
        case C::AddSpecialisation: return "Добавить ещё одну специализацию";
        case C::DeleteSpecialisation: return "Ликвидировать специализацию";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

namespace {

bool AddSpecialisation(College& m, Session& session, Dialogs& dialogs) {
    RequireWriter();
    // At the kMaxSpecialisations limit the add is refused without a message.
    if (m.specialisations.size() >= kMaxSpecialisations) return false;
    if (!dialogs.Confirm("Добавление ещё одной специализации", "Добавить ещё одну специализацию?")) return false;
    // The three boxes come one after the other; Cancel on any of them adds nothing,
    // and a course that is no number is reported as soon as it is typed.
    const std::optional<std::string> division = dialogs.Ask("Отделение для новой специализации", "Отделение?", "");
    const std::optional<std::string> courseText = dialogs.Ask("Курс для новой специализации", "Курс?", "1");
    const long course = courseText ? NumberAnswer(*courseText) : 0;
    const std::optional<std::string> groupText = dialogs.Ask("Группа для новой специализации", "Группа?", "101");
    if (!division || !courseText || !groupText) return false;
    const std::string& group = *groupText;
    // Division and group must be given, and the course must be 1..5.
    if (division->empty() || group.empty() || course < 1 || course > 5) return false;
    // The key joins division and course, so division "A" with course 2 gives "A-2". A second block
    // with the same key is refused.
    const std::string key = *division + "-" + std::to_string(course);
    for (const Specialisation& s : m.specialisations)
        if (s.key == key) return false;
    if (!AcceptText(dialogs, *division) || !AcceptText(dialogs, group)) return false;
    const std::string problem = FileNameProblem(key);
    if (!problem.empty()) {
        dialogs.Message("Специализация «" + key + "» не может быть добавлена: " + problem);
        return false;
    }
    // A new block starts on day 1 with two hours, one variant and the typed group.
    Specialisation s;
    s.key = key;
    s.division = *division;
    s.course = static_cast<int>(course);
    s.day = 1;
    s.hours = 2;
    s.variants = 1;
    s.groups.push_back(group);
    m.specialisations.push_back(s);
    // The new block is last in the table and becomes the selection.
    session.sel.specialisation = m.specialisations.size();
    return true;
}

bool DeleteSpecialisation(College& m, Session& session, Dialogs& dialogs) {
    RequireWriter();
    // The only remaining block cannot be deleted, nor can a block with any placed lesson.
    if (m.specialisations.size() <= 1 || AnyPlaced(Current(m, session))) return false;
    if (!dialogs.Confirm("Ликвидация специализации!", "Ликвидировать эту специализацию?")) return false;
    const std::string path = SpePath(m, session, Current(m, session).key);
    // The other blocks are copied in order into a fresh heap table, which then replaces the list.
    // The selection goes back to block 1.
    auto rest = std::make_unique<Table<Specialisation, kMaxSpecialisations>>();
    for (int i = 1; i <= m.specialisations.size(); ++i)
        if (i != session.sel.specialisation) rest->push_back(m.specialisations[i]);
    m.specialisations = *rest;
    session.sel.specialisation = 1;
    // The file goes with the change, after the list no longer names it.
    RemoveFile(path);
    return true;
}

// The items that change the current specialisation. True when something changed.
bool ChangeCurrent(College& m, Session& session, Dialogs& dialogs, SpecialisationCommand command) {
    using C = SpecialisationCommand;
    SpecialisationScreenState& st = St(m, session);
    Specialisation& s = Current(m, session);
    // cellChosen holds when the chosen variant and hour lie inside the current block. Removing a
    // column or row and setting teachers need it.
    const bool cellChosen = st.variant >= 1 && st.variant <= s.variants && st.hour >= 1 && st.hour <= s.hours;
    bool changed = false;
    switch (command) {
        case C::AddVariant:
            if (s.variants >= kMaxSpecialisationVariants) return false;
            ++s.variants;
            // The new column is cleared over all kMaxSpecialisationHours rows, not only the used
            // ones, so a later AddHour finds empty cells in it.
            for (int h = 1; h <= kMaxSpecialisationHours; ++h) s.cell(s.variants, h) = SpecialisationCell{};
            changed = true;
            break;
        case C::RemoveVariant: {
            if (s.variants < 2 || !cellChosen || VariantPlaced(s, st.variant)) return false;
            if (!dialogs.Confirm("Ликвидация варианта специализации (столбца)",
                                 "Убрать вариант специализации (столбец)?"))
                return false;
            // Columns after the chosen one move left by one. Removing variant 2 of 4 moves 3 to 2
            // and 4 to 3, then clears 4.
            for (int v = st.variant; v < s.variants; ++v) s.cells[v] = s.cells[v + 1];
            s.cells[s.variants] = {};
            --s.variants;
            changed = true;
            break;
        }
        case C::AddHour:
            if (s.hours >= kMaxSpecialisationHours) return false;
            ++s.hours;
            // The new row is cleared in every possible column, not only the used variants.
            for (int v = 1; v <= kMaxSpecialisationVariants; ++v) s.cell(v, s.hours) = SpecialisationCell{};
            changed = true;
            break;
        case C::RemoveHour:
            if (s.hours < 2 || !cellChosen || HourPlaced(s, st.hour)) return false;
            if (!dialogs.Confirm("Ликвидация часа специализации (строки)", "Убрать один час специализации (строку)?"))
                return false;
            for (int v = 1; v <= kMaxSpecialisationVariants; ++v) {
                // In every column, the rows below the chosen hour move up. Removing hour 1 of 3
                // moves 2 to 1 and 3 to 2, then clears 3.
                for (int h = st.hour; h < s.hours; ++h) s.cell(v, h) = s.cell(v, h + 1);
                s.cell(v, s.hours) = SpecialisationCell{};
            }
            --s.hours;
            changed = true;
            break;
        case C::TeacherForCell: {
            if (!cellChosen || s.cell(st.variant, st.hour).placed()) return false;
            SpecialisationCell& cell = s.cell(st.variant, st.hour);
            const std::optional<std::string> answer =
                dialogs.Ask("Замена преподавателя", "Новый преподаватель?", cell.teacher);
            // A refused teacher answer returns false with the cell untouched.
            changed = answer && TeacherAnswer(m, session, *answer, cell);  // Cancel changes nothing
            break;
        }
        case C::TeacherForVariant: {
            if (!cellChosen || VariantPlaced(s, st.variant)) return false;
            if (!dialogs.Confirm("Постановка одного преподавателя на весь вариант (столбец)",
                                 "Поставить одного преподавателя на весь вариант (столбец)?"))
                return false;
            // The default is the variant's first named teacher.
            std::string def = kUnknownTeacher;
            // Scanning from the last hour upward leaves the first named teacher in def. With hour
            // 1 unknown, hour 2 A and hour 3 B, the default is A.
            for (int h = s.hours; h >= 1; --h)
                if (s.cell(st.variant, h).teacher != kUnknownTeacher) def = s.cell(st.variant, h).teacher;
            const std::optional<std::string> answer =
                dialogs.Ask("Преподаватель на весь столбец", "Новый преподаватель?", def);
            SpecialisationCell cell;
            if (!answer || !TeacherAnswer(m, session, *answer, cell)) return false;  // Cancel changes nothing
            // The same cell goes into every hour of the column: the teacher with room "-", or the
            // default cell for "Н".
            for (int h = 1; h <= s.hours; ++h) s.cell(st.variant, h) = cell;
            changed = true;
            break;
        }
        case C::ChangeDay: {
            if (AnyPlaced(s)) return false;
            if (!dialogs.Confirm("Изменение дня недели для специализации", "Изменить день недели для специализации?"))
                return false;
            const std::optional<std::string> answer =
                dialogs.Ask("Изменение дня недели", "День для специализации?", std::to_string(s.day));
            if (!answer) return false;  // Cancel changes nothing
            const long day = NumberAnswer(*answer);
            // The day must be 1..kDays; an empty answer gives 0 and is refused.
            if (day < 1 || day > kDays) return false;
            s.day = static_cast<int>(day);
            changed = true;
            break;
        }
        case C::AddGroup: {
            if (AnyPlaced(s) || s.groups.size() >= kMaxSpecialisationGroups) return false;
            const std::string answer = dialogs.Input("Добавление группы по специализации", "Номер группы?", "");
            // The group must be known to the college.
            if (answer.empty() || GroupPosition(m, answer) == 0) return false;
            s.groups.push_back(answer);
            changed = true;
            break;
        }
        case C::RemoveGroup: {
            if (s.groups.size() < 2 || AnyPlaced(s) || !s.groups.valid(st.group)) return false;
            if (!dialogs.Confirm("Снятие группы со специализации", "Снять группу со специализации?")) return false;
            // Later groups shift up one place. If the chosen group was the last one, the choice
            // moves to the new last group.
            for (int g = st.group; g < s.groups.size(); ++g) s.groups[g] = s.groups[g + 1];
            s.groups.resize(s.groups.size() - 1);
            if (!s.groups.valid(st.group)) st.group = s.groups.size();
            changed = true;
            break;
        }
        case C::AddSpecialisation: break;  // no current one needed: RunSpecialisationCommand adds it
        case C::DeleteSpecialisation: changed = DeleteSpecialisation(m, session, dialogs); break;
    }
    return changed;
}

}  // namespace

bool RunSpecialisationCommand(College& m, Session& session, Dialogs& dialogs, SpecialisationCommand command) {
    // Writer rights are required even before the editing check.
    RequireWriter();
    if (!St(m, session).editing) return false;
    // The snapshot is taken before any dialog, so everything the command does to the blocks is
    // covered.
    SpecialisationChange change(m);
    // Adding needs no current specialisation, so an empty list gets its first one.
    const bool changed = command == SpecialisationCommand::AddSpecialisation
                             ? AddSpecialisation(m, session, dialogs)
                             : HasCurrent(m, session) && ChangeCurrent(m, session, dialogs, command);
    // With nothing changed, the unfinished change restores the snapshot and nothing is written.
    if (!changed) return false;
    // Idle clears the chosen cell, whose variant or hour may have been removed.
    Idle(m, session);
    change.Finish(session);
    return true;
}
