/*
 * Builds the tables of one chosen day (teachers, rooms, groups) and the week cross tables of rooms
 * and groups as Grids whose cell functions work out each cell when it is asked for. Each grid
 * builder first indexes the timetable, with IndexDay for a day and IndexWeekOfRooms for the week.
 * It hands that index to its cell lambda through a shared_ptr, so the index lives as long as the
 * grid's cell function. The lambdas hold the College and Session by reference, so a grid must not
 * outlive them, and they read the DayTablesState kept in the Session when a cell is drawn. The
 * registrations at the end tie each screen id to its title, its request handler ApplyModes and its
 * text view.
 */
#include "views/day_tables.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "college/college.h"
#include "college/current.h"
#include "college/session.h"

namespace {

// The per-session settings of these tables: the teacher, room and cross modes and the keepers and
// others options.
const DayTablesState& State(const Session& s) { return s.Get<DayTablesState>(); }

// "-" is an empty text.
const std::string kNone;
// Returns a reference: kNone for a lone "-", otherwise the argument itself, so the caller's string
// must outlive the result.
const std::string& Shown(const std::string& s) { return s.size() == 1 && s[0] == '-' ? kNone : s; }

// Everything before the first space, or the whole string when it has none, because npos as a
// length takes the rest; "ab cd" gives "ab".
std::string FirstWord(const std::string& s) { return s.substr(0, s.find(' ')); }

// Every table cell is bold; only the text, font size, background and left indent vary.
Cell TableCell(std::string text, int size, Colour background, int left) {
    Cell c;  // in Arial
    c.text = std::move(text);
    c.size = size;
    c.bold = true;
    c.background = background;
    c.left = left;
    return c;
}

// The selected day, or day 1 when the selection lies outside 1..kDays, so the tables always show
// some day.
int Day(const Session& s) { return s.sel.day >= 1 && s.sel.day <= kDays ? s.sel.day : 1; }

// Who is in a place at one lesson: the last group and entry (1 group, 2 sub1,
// 3 sub2) found there, and a specialisation cell that came after them.
struct Occupant {
    // Timetable group position, 0 when no timetable entry is there; the tests for an occupied
    // place check this field.
    int group = 0;
    // Which entry of the group's lesson cell holds the key, 1..3.
    int part = 0;
    // Points into the model's specialisations and is set only by IndexWeekOfRooms; the model must
    // stay unchanged while it is held.
    const SpecialisationCell* specialisation = nullptr;
    // The specialisation's course, shown as "Сп-" plus this number.
    int course = 0;
    bool stranger = false;  // the room table's "* " mark
};

// The lessons of one day by teacher surname or by room number, last match kept.
using DayIndex = std::unordered_map<std::string, std::array<Occupant, kLessons + 1>>;

// Maps each teacher surname (byTeacher) or room number to the group and part using it at each
// lesson of the day. Groups go in ascending order and parts go 1..3, so when two entries share a
// key at one lesson the last one wins: group 5 overrides group 2. Entries of "-" are skipped, and
// groups beyond m.timetables.size() are not visited.
DayIndex IndexDay(const College& m, int day, bool byTeacher) {
    DayIndex index;
    for (int g = 1; g <= m.groups.size() && g <= m.timetables.size(); ++g)
        for (int l = 1; l <= kLessons; ++l) {
            const LessonCell& cell = m.timetables[g].at(day, l);
            for (int p = 1; p <= 3; ++p) {
                const std::string& key = byTeacher ? cell.part(p).teacher : cell.part(p).room;
                if (key == "-") continue;
                // operator[] creates the key's array of empty occupants on its first use.
                Occupant& o = index[key][l];
                o.group = g;
                o.part = p;
            }
        }
    return index;
}

// Expands (count, width) runs into one width per column: {{1, 50}, {2, 45}} gives 50, 45, 45.
std::vector<int> Widths(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> w;
    for (auto [count, width] : runs) w.insert(w.end(), count, width);
    return w;
}

// ---------------------------------------------------------------- teachers of a day

struct TeacherRow {
    int department = 0;
    int teacher = 0;  // 0: the department's own row
    // Null when the surname has no lesson that day; the pointer is valid only while the index
    // lives.
    const std::array<Occupant, kLessons + 1>* lessons = nullptr;  // the teacher's in the day's index
};

// Looked up once per row here rather than once per cell at every paint.
std::vector<TeacherRow> TeacherRows(const College& m, const DayIndex& index) {
    // Row 0 is a blank entry for the header row, so grid row numbers index this vector directly.
    // Each department then gets its own row followed by one row per teacher, and DepartmentRow
    // relies on this layout.
    std::vector<TeacherRow> rows{{}};
    for (int d = 1; d <= m.departments.size(); ++d) {
        rows.push_back({d, 0});
        for (int t = 1; t <= m.departments[d].teachers.size(); ++t) {
            auto it = index.find(m.departments[d].teachers[t].surname);
            rows.push_back({d, t, it == index.end() ? nullptr : &it->second});
        }
    }
    return rows;
}

// Text for a teacher whose occupancy code marks a specialisation. It scans every specialisation on
// that day for a cell with this surname and lesson and keeps the last match. Mode 1 gives "Сп"
// plus the course, mode 2 the room, and other modes "С", course, "-", room; course 3 in room 12
// under mode 3 gives "С3-12". The text is empty when nothing matches.
std::string SpecialisationText(const College& m, int mode, const std::string& surname, int day, int lesson) {
    std::string text;
    for (const Specialisation& s : m.specialisations) {
        if (s.day != day) continue;
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h) {
                const SpecialisationCell& c = s.cell(v, h);
                if (c.teacher != surname || c.lesson != lesson) continue;
                const std::string course = std::to_string(s.course);
                text = mode == 1 ? "Сп" + course : mode == 2 ? Shown(c.room) : "С" + course + "-" + Shown(c.room);
            }
    }
    return text;
}

Cell TeacherTableCell(const College& m, const Session& s, const DayTablesState& st, const std::vector<TeacherRow>& rows,
                      int row, int column) {
    // Mode 1 shows group numbers, mode 2 rooms, and mode 3 both.
    const int mode = st.teacherMode;
    const int day = Day(s);
    // The header: column 0 holds the caption, and the lesson columns hold their numbers
    // right-aligned to width 3.
    if (row == 0)
        return TableCell(column == 0 ? "Преподаватели" : RightAligned(column, 3), 9, kDayHeaderColour, column == 0 ? 3 : 8);
    // Rows outside the list draw as blank cells instead of indexing past the vector.
    if (row < 0 || row >= static_cast<int>(rows.size())) return TableCell("", 9, kDayTableCellColour, 3);
    const TeacherRow& r = rows[row];
    // A department's own row stays blank and takes colourA for department positions up to 12.
    if (r.teacher == 0)
        return TableCell("", 9, r.department <= 12 ? m.config.colourA : kDayTableCellColour, 3);
    const Teacher& t = m.departments[r.department].teachers[r.teacher];
    // Teachers of kind 2 get the " - совм." suffix except in mode 3, whose first column is
    // narrower (116 against 200).
    if (column == 0) return TableCell(t.displayName + (mode != 3 && t.kind == 2 ? " - совм." : ""), 9, kDayTableCellColour, 3);
    const int lesson = column;
    std::string text;
    // occupancy[day] holds one character per lesson, and a lesson past its end counts as '0'. Code
    // '5' takes the specialisation text and '1' shows "  пр".
    const std::string& codes = t.occupancy[day];
    const char code = lesson <= static_cast<int>(codes.size()) ? codes[lesson - 1] : '0';
    if (code == '5') text = SpecialisationText(m, mode, t.surname, day, lesson);
    if (code == '1') text = "  пр";
    // A timetable entry found in the day's index overrides both codes. Its room comes from the
    // entry's own part, so mode 3 with group 21 in room 105 shows "21-105".
    if (r.lessons && (*r.lessons)[lesson].group != 0) {
        const Occupant& o = (*r.lessons)[lesson];
        const std::string& number = m.groups[o.group].number;
        const std::string& room = Shown(m.timetables[o.group].at(day, lesson).part(o.part).room);
        text = mode == 1 ? number : mode == 2 ? room : number + "-" + room;
    }
    // Mode 3 uses font 8 and indent 1 to fit both values into the 51-wide lesson columns.
    return mode == 3 ? TableCell(text, 8, kDayTableCellColour, 1) : TableCell(text, 9, kDayTableCellColour, 3);
}

// ---------------------------------------------------------------- rooms of a day

Cell RoomTableCell(const College& m, const Session& s, const DayIndex& index, int row, int column) {
    // roomMode 1 shows the keeper and group numbers; mode 2 shows the room name and teachers.
    const int mode = State(s).roomMode;
    const int day = Day(s);
    if (row == 0) {
        const std::string head = column == 0   ? " Ауд"
                                 : column == 1 ? (mode == 1 ? " Зав.Кабинетом" : " Кабинет")
                                               : " " + std::to_string(column - 1);
        return TableCell(head, 9, kDayHeaderColour, 2);
    }
    // Grid rows are room positions; rows past the last room draw blank.
    if (!m.rooms.valid(row)) return TableCell("", 9, kDayTableCellColour, 2);
    const Room& room = m.rooms[row];
    if (column == 0) return TableCell(" " + room.number, 9, kDayTableCellColour, 2);
    if (column == 1) return TableCell(" " + (mode == 1 ? room.keeper : room.name), 9, kDayTableCellColour, 2);
    // Columns 0 and 1 describe the room, so lesson n sits in column n+1.
    const int lesson = column - 1;
    std::string text;
    // The index is keyed by room number, so rooms sharing a number all show the last group and
    // part found under it at that lesson.
    if (auto it = index.find(room.number); it != index.end() && it->second[lesson].group != 0) {
        const Occupant& o = it->second[lesson];
        text = " " + (mode == 1 ? m.groups[o.group].number
                                : Shown(m.timetables[o.group].at(day, lesson).part(o.part).teacher));
    }
    // An empty place falls back to the room's first note for that day and lesson, where "-" shows
    // as nothing.
    if (text.empty()) text = Shown(room.notes.note1[day][lesson]);
    return TableCell(text, 9, kDayTableCellColour, 2);
}

// ---------------------------------------------------------------- groups of a day

Cell GroupTableCell(const College& m, const Session& s, int row, int column) {
    // Five fixed columns come before the lessons, so lesson n is column n+4.
    static const char* const kHeads[5] = {"Группа", " Дог.", " Отдел.", "База", "Год"};
    const int day = Day(s);
    if (row == 0) return TableCell(column < 5 ? kHeads[column] : " " + std::to_string(column - 4), 9, kDayHeaderColour, 2);
    if (!m.groups.valid(row)) return TableCell("", 9, kDayTableCellColour, 2);
    const Group& g = m.groups[row];
    std::string text;
    switch (column) {
        case 0: text = " " + g.number; break;
        case 1: text = g.financing == 2 ? " дог." : ""; break;
        case 2: text = " " + g.division; break;
        case 3: text = " " + std::to_string(g.base); break;
        case 4: text = " " + std::to_string(g.course); break;
        default: {
            const int lesson = column - 4;
            // Each check overrides the one before: a practice day is replaced by a specialisation
            // day, and both are replaced by the room of the group's whole-group entry when that
            // entry is not empty.
            if (g.practiceDay == day) text = "Практ";
            if (m.specialisationDay[row] == day) text = "Спец";
            if (m.timetables.valid(row)) {
                const LessonEntry& e = m.timetables[row].at(day, lesson).group;
                if (!e.empty()) text = " " + Shown(e.room);
            }
        }
    }
    return TableCell(text, 9, kDayTableCellColour, 2);
}

// ---------------------------------------------------------------- the cross tables

// Columns 0 and 1 of a cross table and its day header rows; false for the cells
// of the rooms or groups.
bool CrossFrameCell(const College& m, int row, int column, Cell& cell) {
    // Defaults for every cross cell, which the caller keeps and builds on when this returns false.
    cell.size = 8;
    cell.bold = true;
    cell.background = kDayTableCellColour;
    if (row == 0) {
        if (column > 1) return false;
        cell.text = column == 0 ? " Ур" : " Время";
        cell.background = kDayHeaderColour;
        return true;
    }
    // Each day takes 15 rows: a header row (lesson 0) and then its lessons. Row 16 gives day 2,
    // lesson 0; row 17 gives day 2, lesson 1.
    const int day = (row - 1) / 15 + 1;
    const int lesson = (row - 1) % 15;
    if (lesson == 0) {
        cell.background = kDayHeaderColour;
        if (column == 1) {
            cell.text = " " + DayNameOf(day);
            cell.colour = 0x0000FF;
        } else {
            cell.text = "----------";
        }
        // For the room and group columns of a day header it returns false with the header
        // background already set, so the caller can add the keeper on that background.
        return column <= 1;
    }
    if (column == 0) {
        cell.text = RightAligned(lesson, 3);
        return true;
    }
    if (column == 1) {
        // Times come from the bell set that BellSetOfDay picks for the day; a lesson with neither
        // time stays empty.
        const BellLesson& b = m.bells.sets[BellSetOfDay(day)].lessons[lesson];
        if (!b.startText.empty() || !b.endText.empty()) cell.text = b.startText + " - " + b.endText;
        return true;
    }
    return false;
}

// One header row plus 6 days of 15 rows each: 1 + 6*15 = 91.
constexpr int kCrossRows = 91;
constexpr int kWeekSlots = (kDays + 1) * (kLessons + 1);
// Flattens day and lesson into one array index: with 15 slots per day, day 2 lesson 3 is 2*15+3 =
// 33. Day 0 and lesson 0 slots stay unused.
int Slot(int day, int lesson) { return day * (kLessons + 1) + lesson; }

// The week of every room, by room position.
using CrossIndex = std::vector<std::array<Occupant, kWeekSlots>>;

bool Stranger(const std::string& teacher, const std::string& keeperWord) {
    return teacher != keeperWord && teacher != "?" && teacher != "??" && teacher != "???";
}

// Builds the whole week of every room in one pass, indexed by room position and then by Slot. Room
// numbers may repeat, so each number maps to all its positions and every one of them receives the
// occupant. Timetable entries go in group, day, lesson and part order with the last writer kept.
// Specialisation cells are then laid over them and replace any timetable occupant of the same
// slot.
std::shared_ptr<const CrossIndex> IndexWeekOfRooms(const College& m) {
    // size()+1 entries so positions 1..size index directly; entry 0 is unused.
    auto index = std::make_shared<CrossIndex>(m.rooms.size() + 1);
    std::unordered_map<std::string, std::vector<int>> positions;
    std::vector<std::string> keepers(m.rooms.size() + 1);
    for (int r = 1; r <= m.rooms.size(); ++r) {
        positions[m.rooms[r].number].push_back(r);
        keepers[r] = FirstWord(m.rooms[r].keeper);
    }
    auto roomsOf = [&](const std::string& number) -> const std::vector<int>* {
        auto it = positions.find(number);
        return it == positions.end() ? nullptr : &it->second;
    };
    for (int g = 1; g <= m.groups.size() && g <= m.timetables.size(); ++g)
        for (int d = 1; d <= kDays; ++d)
            for (int l = 1; l <= kLessons; ++l) {
                const LessonCell& cell = m.timetables[g].at(d, l);
                for (int p = 1; p <= 3; ++p) {
                    const std::vector<int>* rooms = roomsOf(cell.part(p).room);
                    if (!rooms) continue;
                    for (int r : *rooms) {
                        // The mark is the group's: any of its entries in the room by a stranger.
                        bool stranger = false;
                        for (int q = 1; q <= 3; ++q)
                            if (cell.part(q).room == cell.part(p).room && Stranger(cell.part(q).teacher, keepers[r]))
                                stranger = true;
                        (*index)[r][Slot(d, l)] = {g, p, nullptr, 0, stranger};
                    }
                }
            }
    for (const Specialisation& s : m.specialisations)
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h) {
                const SpecialisationCell& c = s.cell(v, h);
                const std::vector<int>* rooms = roomsOf(c.room);
                // Cells whose lesson or day lies outside the week are skipped so Slot stays inside
                // the array.
                if (!rooms || c.lesson < 1 || c.lesson > kLessons || s.day < 1 || s.day > kDays) continue;
                for (int r : *rooms)
                    (*index)[r][Slot(s.day, c.lesson)] = {0, 0, &c, s.course, Stranger(c.teacher, keepers[r])};
            }
    return index;
}

Cell RoomCrossCell(const College& m, const DayTablesState& st, const CrossIndex& index, int row, int column) {
    Cell cell;
    if (CrossFrameCell(m, row, column, cell)) return cell;
    // Column c > 1 shows room position c-1, so room 1 is column 2.
    const int r = column - 1;
    if (!m.rooms.valid(r)) return cell;
    const Room& room = m.rooms[r];
    if (row == 0) {
        // The room number is indented 1, 4 or 6 spaces to suit the mode's column width of 45, 80
        // or 120.
        cell.text = std::string(st.crossMode == 1 ? 1 : st.crossMode == 2 ? 4 : 6, ' ') + room.number;
        cell.background = kDayHeaderColour;
        return cell;
    }
    const int day = (row - 1) / 15 + 1;
    const int lesson = (row - 1) % 15;
    if (lesson == 0) {
        // Day header rows carry the first word of the keeper when the keepers option is 1.
        if (st.keepers == 1) {
            cell.text = FirstWord(room.keeper);
            cell.colour = 0x0000FF;
            cell.left = 5;
        }
        return cell;
    }
    const Occupant& o = index[r][Slot(day, lesson)];
    // The "* " mark shows only when the others option is 1 and the slot's occupant was marked a
    // stranger.
    const std::string mark = st.others == 1 && o.stranger ? "* " : "";
    if (o.specialisation) {
        const std::string course = "Сп-" + std::to_string(o.course);
        const std::string& teacher = Shown(o.specialisation->teacher);
        // Mode 1 shows the course, mode 2 the teacher, and mode 3 "Сп-2 - " followed by the
        // teacher.
        cell.text = st.crossMode == 1 ? mark + course : st.crossMode == 2 ? mark + " " + teacher : mark + course + " - " + teacher;
    } else if (o.group != 0) {
        const std::string& number = m.groups[o.group].number;
        const std::string& teacher = Shown(m.timetables[o.group].at(day, lesson).part(o.part).teacher);
        // Group entries put a space before the mark, while specialisation cells do not.
        cell.text = " " + mark + (st.crossMode == 1 ? number : st.crossMode == 2 ? teacher : number + " - " + teacher);
    }
    // An empty slot falls back to the room's first note for that day and lesson.
    if (cell.text.empty()) cell.text = Shown(room.notes.note1[day][lesson]);
    return cell;
}

Cell GroupCrossCell(const College& m, const Session& s, int row, int column) {
    Cell cell;
    if (CrossFrameCell(m, row, column, cell)) return cell;
    // Group position c-1, laid out like the rooms in RoomCrossCell.
    const int g = column - 1;
    if (!m.groups.valid(g)) return cell;
    if (row == 0) {
        cell.text = " " + m.groups[g].number;
        cell.background = kDayHeaderColour;
        return cell;
    }
    const int day = (row - 1) / 15 + 1;
    const int lesson = (row - 1) % 15;
    if (lesson == 0) return cell;
    // Each check overrides the one before: practice, then the specialisation day, then the
    // whole-group entry's room unless it is "-".
    if (m.groups[g].practiceDay == day) cell.text = "Практ";
    if (m.specialisationDay[g] == day) cell.text = "Спец";
    if (m.timetables.valid(g)) {
        const std::string& room = m.timetables[g].at(day, lesson).group.room;
        if (room != "-") cell.text = " " + room;
    }
    return cell;
}

void DayLabels(ScreenView& v, const Session& s) { v.Label("title", DayNameOf(Day(s))); }

}  // namespace

// ---------------------------------------------------------------- grids

Grid DayTeachersGrid(const College& m, const Session& s) {
    // The rows point into the index, which lives as long as the grid's cell function.
    auto index = std::make_shared<const DayIndex>(IndexDay(m, Day(s), true));
    auto rows = std::make_shared<const std::vector<TeacherRow>>(TeacherRows(m, *index));
    // The widths are fixed when the grid is built, while the cells read the state through st when
    // drawn, so new widths after a mode change need a new grid.
    const bool wide = State(s).teacherMode == 3;
    const DayTablesState* st = &State(s);
    return {"Преподаватели", Widths({{1, wide ? 116 : 200}, {kLessons, wide ? 51 : 45}}), static_cast<int>(rows->size()), 20, 1,
            [&m, &s, st, rows, index](int r, int c) { return TeacherTableCell(m, s, *st, *rows, r, c); }};
}

// Row 0 is the header and rows 1..size are room positions; the index is keyed by room number.
Grid DayRoomsGrid(const College& m, const Session& s) {
    auto index = std::make_shared<const DayIndex>(IndexDay(m, Day(s), false));
    return {"Аудитории", Widths({{1, 50}, {1, 150}, {kLessons, 45}}), m.rooms.size() + 1, 18, 1,
            [&m, &s, index](int r, int c) { return RoomTableCell(m, s, *index, r, c); }};
}

// No index is needed here: each cell reads the group's timetable directly.
Grid DayGroupsGrid(const College& m, const Session& s) {
    return {"Группы", Widths({{1, 40}, {1, 30}, {1, 70}, {1, 30}, {1, 25}, {kLessons, 45}}), m.groups.size() + 1, 18, 1,
            [&m, &s](int r, int c) { return GroupTableCell(m, s, r, c); }};
}

Grid CrossRoomsGrid(const College& m, const Session& s) {
    const int mode = State(s).crossMode;
    auto index = IndexWeekOfRooms(m);
    // The state is read where it lives, so the cells follow its later changes.
    const DayTablesState* st = &State(s);
    // The room columns keep the width of the crossMode in force at build time until the grid is
    // rebuilt.
    Grid g{"Аудитории", Widths({{1, 30}, {1, 80}, {m.rooms.size(), mode == 1 ? 45 : mode == 2 ? 80 : 120}}), kCrossRows, 20, 1,
           [&m, st, index](int r, int c) { return RoomCrossCell(m, *st, *index, r, c); }};
    g.fixedColumns = 2;  // the lesson and its time stay while the rooms scroll
    return g;
}

Grid CrossGroupsGrid(const College& m, const Session& s) {
    Grid g{"Группы", Widths({{1, 30}, {1, 80}, {m.groups.size(), 45}}), kCrossRows, 20, 1,
           [&m, &s](int r, int c) { return GroupCrossCell(m, s, r, c); }};
    g.fixedColumns = 2;
    return g;
}

// The grid row of a department's own row: 1 plus, for each earlier department, its row and its
// teachers. If department 1 has 3 teachers, department 2 starts at row 5.
int DepartmentRow(const College& m, int department) {
    int row = 1;
    for (int d = 1; d < department && d <= m.departments.size(); ++d) row += 1 + m.departments[d].teachers.size();
    return row;
}

// ---------------------------------------------------------------- captions and clicks

Colour DayCaptionColour(const Session& s, int day) { return day == Day(s) ? kCaptionChosen : kCaptionOther; }
Colour ModeCaptionColour(int chosen, int mode) { return chosen == mode ? kCaptionChosen : kCaptionOther; }

// In the group table only caption 4 is highlighted; in the room table the caption equal to
// crossMode is highlighted.
Colour CrossCaptionColour(const Session& s, bool groupTable, int caption) {
    const bool chosen = groupTable ? caption == 4 : caption == State(s).crossMode;
    return chosen ? kCaptionChosen : kCrossCaptionOther;
}

// The group table has no options, so their captions are drawn as absent; otherwise 1 is on and any
// other value is off.
Colour OptionCaptionColour(const Session& s, bool groupTable, bool keepers) {
    if (groupTable) return kOptionAbsent;
    return (keepers ? State(s).keepers : State(s).others) == 1 ? kOptionOn : kOptionOff;
}

// A day outside 1..kDays leaves the selection unchanged; the mode setters below also ignore
// out-of-range values.
void SetTableDay(Session& s, int day) {
    if (day >= 1 && day <= kDays) s.sel.day = day;
}
void SetTeacherTableMode(Session& s, int mode) {
    if (mode >= 1 && mode <= 3) s.Get<DayTablesState>().teacherMode = mode;
}
void SetRoomTableMode(Session& s, int mode) {
    if (mode >= 1 && mode <= 2) s.Get<DayTablesState>().roomMode = mode;
}
void SetCrossMode(Session& s, int mode) {
    if (mode >= 1 && mode <= 3) s.Get<DayTablesState>().crossMode = mode;
}
void ToggleCrossOption(Session& s, bool keepers) {
    int& option = keepers ? s.Get<DayTablesState>().keepers : s.Get<DayTablesState>().others;
    option = Toggled(option);
}

// ---------------------------------------------------------------- as text

ScreenView TeacherDayView(const College& m, const Session& s) {
    // One grid plus the day name and the mode caption as labels.
    ScreenView v{{DayTeachersGrid(m, s)}, {}, {}};
    DayLabels(v, s);
    v.Label("mode", kTeacherModeCaptions[State(s).teacherMode]);
    return v;
}

ScreenView RoomDayView(const College& m, const Session& s) {
    ScreenView v{{DayRoomsGrid(m, s)}, {}, {}};
    DayLabels(v, s);
    v.Label("mode", kRoomModeCaptions[State(s).roomMode]);
    return v;
}

ScreenView GroupDayView(const College& m, const Session& s) {
    ScreenView v{{DayGroupsGrid(m, s)}, {}, {}};
    DayLabels(v, s);
    return v;
}

ScreenView RoomCrossView(const College& m, const Session& s) {
    ScreenView v{{CrossRoomsGrid(m, s)}, {}, {}};
    v.Label("mode", kCrossModeCaptions[State(s).crossMode]);
    // Both options can be on at once, so two "option" labels may be added.
    if (State(s).keepers == 1) v.Label("option", kKeepersCaption);
    if (State(s).others == 1) v.Label("option", kOthersCaption);
    return v;
}

ScreenView GroupCrossView(const College& m, const Session& s) {
    ScreenView v{{CrossGroupsGrid(m, s)}, {}, {}};
    v.Label("mode", kGroupCrossCaption);
    return v;
}

// ---------------------------------------------------------------- registration

namespace {

// Applies a text request to a day table. The day is set first and stays set even if a later part
// is rejected, and a lesson is always refused. A mode above `modes` is refused before `set` is
// reached. Each named option is switched on (1) rather than toggled, and an unknown name returns
// an error after the earlier options were already set. An empty string means success.
std::string ApplyModes(Session& s, const ViewRequest& r, int modes, void (*set)(Session&, int), bool options) {
    if (r.day != 0) SetTableDay(s, r.day);
    if (r.lesson != 0) return "the screen has no lessons to choose";
    if (r.mode != 0) {
        if (r.mode > modes) return "нет режима " + std::to_string(r.mode);
        set(s, r.mode);
    }
    for (const std::string& o : r.options) {
        if (!options || (o != kKeepersCaption && o != kOthersCaption)) return "нет переключателя \"" + o + "\"";
        int& option = o == kKeepersCaption ? s.Get<DayTablesState>().keepers : s.Get<DayTablesState>().others;
        option = 1;
    }
    return "";
}

// Title prefix "День : " with the selected day's name, followed by the screen's own tail.
std::string Day(const Session& s, const char* tail) { return "День : " + DayNameOf(Day(s)) + tail; }

// Mode 2 of the teacher table shows rooms, so its title names rooms instead of groups.
const ScreenRegistration kTeachers({
    ScreenId::kDayTeachers,
    [](const College&, const Session& s, const NowMoment&) {
        return Day(s, State(s).teacherMode == 2 ? " : Преподаватели / Аудитории" : " : Преподаватели / Группы");
    },
    nullptr, nullptr,
    [](Session& s, const ViewRequest& r) { return ApplyModes(s, r, 3, SetTeacherTableMode, false); },
    TeacherDayView,
});
const ScreenRegistration kRooms({
    ScreenId::kDayRooms,
    [](const College&, const Session& s, const NowMoment&) { return Day(s, " : Аудитории / Группы"); },
    nullptr, nullptr,
    [](Session& s, const ViewRequest& r) { return ApplyModes(s, r, 2, SetRoomTableMode, false); },
    RoomDayView,
});
const ScreenRegistration kGroups({
    ScreenId::kDayGroups,
    [](const College&, const Session& s, const NowMoment&) { return Day(s, " : Группы / Аудитории"); },
    nullptr, nullptr,
    [](Session& s, const ViewRequest& r) { return ApplyModes(s, r, 0, nullptr, false); },
    GroupDayView,
});
// The title follows crossMode, with any mode other than 1 or 2 titled as groups plus teachers.
const ScreenRegistration kRoomCross({
    ScreenId::kTableRooms,
    [](const College&, const Session& s, const NowMoment&) -> std::string {
        switch (State(s).crossMode) {
            case 1: return "Таблица : Аудитории / Группы";
            case 2: return "Таблица : Аудитории / Преподаватели";
            default: return "Таблица : Аудитории / Группы + Преподаватели";
        }
    },
    nullptr, nullptr,
    [](Session& s, const ViewRequest& r) { return ApplyModes(s, r, 3, SetCrossMode, true); },
    RoomCrossView,
});
// The group cross table has one fixed mode and no options, so ApplyModes refuses a mode above 0
// and every option.
const ScreenRegistration kGroupCross({
    ScreenId::kTableGroups,
    [](const College&, const Session&, const NowMoment&) { return std::string("Таблица : Группы / Аудитории"); },
    nullptr, nullptr,
    [](Session& s, const ViewRequest& r) { return ApplyModes(s, r, 0, nullptr, false); },
    GroupCrossView,
});

}  // namespace
