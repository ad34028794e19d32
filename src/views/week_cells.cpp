/*
 * Computes the text and colours of one week-table cell for a teacher, a room or a group. Each
 * function answers row 0 with the column header and, for column 0, gives the lesson number
 * right-aligned to two places. The teacher and room views then scan every group's timetable
 * entries for a matching surname or room number. The group view reads only its own timetable and
 * combines its two subgroup entries. Days, rows or indexes out of range give a cell holding at
 * most the lesson number.
 */
#include "views/week_cells.h"

#include "college/college.h"
#include "college/session.h"
#include "store/occupancy.h"

std::string WeekHeader(WeekView view, int column) {
    static const char* const kTeacher[4] = {"Ур", "Группа", "Дисциплина", "Аудитория"};
    static const char* const kRoom[4] = {"Ур", "Группа", "Дисциплина", "Преподаватель"};
    static const char* const kGroup[4] = {"Ур", "Дисциплина", "Аудит", "Преподаватель"};
    // Columns outside 0 to 3 get an empty header.
    if (column < 0 || column > 3) return "";
    switch (view) {
        case WeekView::Teacher: return kTeacher[column];
        case WeekView::Room: return kRoom[column];
        case WeekView::Group: return kGroup[column];
    }
    return "";
}

namespace {

// Days run from 1 to kDays and lessons from 1 to kLessons; anything else is outside the week.
bool OutsideWeek(int day, int row) { return day < 1 || day > kDays || row < 1 || row > kLessons; }

}  // namespace

WeekCell TeacherWeekCell(const College& model, const Session& session, int department, int teacher, int day, int row, int column) {
    WeekCell cell;
    if (row == 0) {
        cell.text = WeekHeader(WeekView::Teacher, column);
        return cell;
    }
    // The lesson number is set before validation, so even an invalid teacher's table shows it.
    if (column == 0) cell.text = RightAligned(row, 2);
    if (OutsideWeek(day, row) || !model.departments.valid(department) ||
        !model.departments[department].teachers.valid(teacher))
        return cell;
    const Teacher& t = model.departments[department].teachers[teacher];
    const std::string& s = t.surname;
    const int l = row;
    const Occupancy code = OccupancyAt(t, day, l);

    if (column == 0) {
        // Column 0 is coloured by occupancy only when the check option is 1; each code maps to a
        // fixed colour, lessons to colourD, and other codes keep the default.
        if (session.options.teacherOccupancyCheck == 1) {
            switch (code) {
                case Occupancy::Free: cell.background = 0x00FF00; break;
                case Occupancy::Practice: cell.background = 0xFF0000; break;
                case Occupancy::Methodical: cell.background = 0xFFFF00; break;
                case Occupancy::Lesson: cell.background = model.config.colourD; break;
                case Occupancy::Avoid: cell.background = 0x800080; break;
                case Occupancy::Specialisation: cell.background = 0x808080; break;
                default: break;
            }
        }
        return cell;
    }
    std::string group, discipline, room;
    // These fixed texts stand only when no timetable entry for the teacher overwrites the
    // discipline in the scan below.
    if (code == Occupancy::Practice) discipline = " Педпрактика";
    if (code == Occupancy::Methodical) discipline = " Методический день";
    if (code == Occupancy::Avoid) discipline = " -------";
    // Matching is by surname, and when several entries match, the last one scanned wins: the
    // highest group, then sub2.
    for (int g = 1; g <= model.timetables.size(); ++g) {
        const LessonCell& c = model.timetables[g].at(day, l);
        for (const LessonEntry* e : {&c.group, &c.sub1, &c.sub2})
            if (e->teacher == s) {
                group = model.groups[g].number;
                discipline = e->discipline;
                room = e->room;
            }
    }
    if (code == Occupancy::Specialisation) {
        // A result of 0 means no specialisation block holds the lesson.
        int found = FindSpecialisationLesson(model, s, day, l);
        if (found != 0) {
            const Specialisation& sp = model.specialisations[found];
            discipline = "Специализация - " + std::to_string(sp.course) + " к. " + sp.division;
            room = SpecialisationLessonRoom(model, found, s, l);
        } else {
            // The code says specialisation but no block holds the lesson.
            discipline = "Специализация";
        }
    }
    // Any column other than 1 or 2 receives the room.
    cell.text = column == 1 ? group : column == 2 ? discipline : room;
    return cell;
}

WeekCell RoomWeekCell(const College& model, const Session& session, int room, int day, int row, int column) {
    WeekCell cell;
    if (row == 0) {
        cell.text = WeekHeader(WeekView::Room, column);
        return cell;
    }
    if (column == 0) cell.text = RightAligned(row, 2);
    if (OutsideWeek(day, row) || !model.rooms.valid(room)) return cell;
    const Room& r = model.rooms[room];
    const std::string& n = r.number;
    const int l = row;
    std::string cols[4];
    // Later matches overwrite earlier ones, and the specialisation matches, scanned afterwards,
    // override timetable matches.
    for (int g = 1; g <= model.timetables.size(); ++g) {
        const LessonCell& c = model.timetables[g].at(day, l);
        for (const LessonEntry* e : {&c.group, &c.sub1, &c.sub2})
            if (e->room == n) {
                cols[1] = model.groups[g].number;
                cols[2] = e->discipline;
                cols[3] = e->teacher;
            }
    }
    for (const Specialisation& s : model.specialisations) {
        if (s.day != day) continue;
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h) {
                const SpecialisationCell& sc = s.cell(v, h);
                if (sc.room == n && sc.lesson == l) {
                    // A course number and division give the group text, for example course 2 and
                    // division "A" give "2-A".
                    cols[1] = std::to_string(s.course) + "-" + s.division;
                    cols[2] = " Специализация";
                    cols[3] = sc.teacher;
                }
            }
    }
    const std::string& note1 = r.notes.note1[day][l];
    const std::string& note2 = r.notes.note2[day][l];
    // A note counts only when it is non-empty and not "-".
    bool has1 = !note1.empty() && note1 != "-", has2 = !note2.empty() && note2 != "-";
    // Either note gives colourA to every cell of that lesson row, column 0 included.
    if (has1 || has2) cell.background = model.config.colourA;
    // Notes fill only columns that lessons left empty: note1 the discipline column and note2 the
    // teacher column, both in colourD.
    if (column == 2 && cols[2].empty() && has1) {
        cols[2] = note1;
        cell.textColour = model.config.colourD;
    }
    if (column == 3 && cols[3].empty() && has2) {
        cols[3] = note2;
        cell.textColour = model.config.colourD;
    }
    // Column 0 keeps its lesson number, and other columns outside 1 to 3 stay empty.
    if (column >= 1 && column <= 3) cell.text = cols[column];
    return cell;
}

WeekCell GroupWeekCell(const College& model, const Session& session, int group, int day, int row, int column) {
    WeekCell cell;
    if (row == 0) {
        cell.text = WeekHeader(WeekView::Group, column);
        return cell;
    }
    if (column == 0) {
        cell.text = RightAligned(row, 2);
        return cell;
    }
    // Columns above 3 get no text.
    if (OutsideWeek(day, row) || !model.groups.valid(group) || !model.timetables.valid(group) || column > 3)
        return cell;
    const LessonCell& c = model.timetables[group].at(day, row);
    // Picks the same field from each entry: column 1 the discipline, 2 the room, 3 the teacher;
    // "-" marks an empty entry.
    auto field = [column](const LessonEntry& e) -> const std::string& {
        return column == 1 ? e.discipline : column == 2 ? e.room : e.teacher;
    };
    std::string text;
    if (column == 1) {
        // The specialisation day outranks the practice day, and both give way to a whole-group
        // entry.
        if (model.groups[group].practiceDay == day) text = " Педпрактика";
        if (model.specialisationDay[group] == day) text = " Специализация";
    }
    if (field(c.group) != "-") text = field(c.group);
    const std::string& a = field(c.sub1);
    const std::string& b = field(c.sub2);
    const bool hasA = a != "-", hasB = b != "-";
    const int width = column == 1 ? 6 : 5;
    const std::string sep = column == 1 ? " / " : "/";
    // Subgroup entries replace the whole-group text, each shortened by FirstChars to 6 characters
    // for disciplines and 5 otherwise; sub1 alone is followed by " /".
    if (hasA && !hasB) text = FirstChars(a, width) + " /";
    if (!hasA && hasB) {
        // With only sub2, a lead of spaces chosen for the column places the slash where a missing
        // sub1 would end.
        const char* lead = column == 1 ? "            / " : column == 2 ? " / " : "         / ";
        text = lead + FirstChars(b, width);
    }
    if (hasA && hasB) text = FirstChars(a, width) + sep + FirstChars(b, width);
    cell.text = text;
    return cell;
}
