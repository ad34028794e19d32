/*
 * Draws one day of the selected teacher, room or group as lesson bands on a canvas, and registers
 * three screens that show it. DrawLargeDay first paints the frame, then reads the subject from
 * session.sel. For a group it draws that group's own timetable cells. For a teacher or a room it
 * scans every group's cell for a matching surname or room number, and for a teacher it adds the
 * occupancy marks. LargeDayTitle and LargeDayView take the same selection and session.sel.day, and
 * each registration pairs a screen id with its title and view builder.
 */
#include "views/large_day.h"

#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "store/occupancy.h"

namespace {


// Bold Times at the given size, the font of every entry and mark.
CanvasFont Times(int size) { return CanvasFont{"Times", size, true}; }

// One entry of a lesson band: part 1 whole group, 2 subgroup 1, 3 subgroup 2.
void DrawEntry(Canvas& c, int y0, int part, const std::string& first, const std::string& second) {
    // A whole-group entry takes the middle of the band at x 220, in black. Its two lines sit 21
    // pixels apart. It returns before the divider, so a band holding only a whole-group lesson has
    // no split.
    if (part == 1) {
        c.Text(220, y0 + 1, first, Times(11), kBlack);
        c.Text(220, y0 + 22, second, Times(11), kBlack);
        return;
    }
    // Subgroup 1 writes in the left half from x 50 and subgroup 2 right of the divider from x 390,
    // both in blue.
    const int x = part == 2 ? 50 : 390;
    c.Text(x, y0 + 1, first, Times(11), kBlue);
    c.Text(x, y0 + 22, second, Times(11), kBlue);
    // Subgroup 1 keeps the band's right half for subgroup 2.
    if (part == 2) c.FillRect(377, y0 + 2, 780, y0 + 41, kWhite);
    // The divider is two pixels wide, at x 380 and 381. It is drawn for either subgroup, so a band
    // with only one subgroup still shows the split.
    c.Line(380, y0, 380, y0 + kLargeDayBand, kBlack);
    c.Line(381, y0, 381, y0 + kLargeDayBand, kBlack);
}

// Marks are drawn after the band's entries, so their text lands on top of any entry near x 100.
void DrawMark(Canvas& c, int y0, const std::string& text, int size, Colour colour) {
    c.Text(100, y0 + 5, text, Times(size), colour);
}

}  // namespace

void DrawLargeDay(const College& model, const Session& session, WeekView view, int day, Canvas& canvas) {
    // The background, lines and lesson numbers are drawn before the day check, so an out-of-range
    // day still yields an empty numbered frame.
    canvas.FillRect(0, 0, kLargeDayWidth - 1, kLargeDayHeight - 1, kWhite);
    // There are kLessons + 1 horizontal lines at y = 0, 45, 90, …, bounding each 45-pixel band.
    for (int l = 0; l <= kLessons; ++l) canvas.Line(0, l * kLargeDayBand, kLargeDayWidth, l * kLargeDayBand, kBlack);
    for (int l = 1; l <= kLessons; ++l)
        canvas.Text(10, kLargeDayBand * (l - 1) + 5, RightAligned(l, 2), CanvasFont{"Arial", 12, true}, kBlack);
    // This vertical line at x 40 separates the lesson-number column from the entries.
    canvas.Line(40, 0, 40, kLargeDayHeight, kBlack);
    if (day < 1 || day > kDays) return;

    // teacher stays null outside the Teacher view. The dereference further down is reached only in
    // that view, after this switch has checked the selection.
    const Teacher* teacher = nullptr;
    std::string subject;  // the surname or the room number
    int group = 0;
    switch (view) {
        case WeekView::Teacher:
            // An invalid department or teacher index leaves only the frame drawn, with no entries.
            if (!model.departments.valid(session.sel.department) ||
                !model.departments[session.sel.department].teachers.valid(session.sel.teacher))
                return;
            teacher = &model.departments[session.sel.department].teachers[session.sel.teacher];
            subject = teacher->surname;
            break;
        case WeekView::Room:
            if (!model.rooms.valid(session.sel.room)) return;
            subject = model.rooms[session.sel.room].number;
            break;
        case WeekView::Group:
            // A group needs both a group record and a timetable at the same position, because both
            // are indexed by session.sel.group.
            if (!model.groups.valid(session.sel.group) || !model.timetables.valid(session.sel.group)) return;
            group = session.sel.group;
            break;
    }

    for (int l = 1; l <= kLessons; ++l) {
        const int y0 = kLargeDayBand * (l - 1);
        // The group view draws only its own cell. The continue keeps it out of the all-groups scan
        // and the teacher marks below.
        if (view == WeekView::Group) {
            const LessonCell& cell = model.timetables[group].at(day, l);
            for (int part = 1; part <= 3; ++part) {
                const LessonEntry& e = cell.part(part);
                if (e.empty()) continue;
                DrawEntry(canvas, y0, part, e.discipline, e.teacher + "  -  ауд. " + e.room);
            }
            // The practice and specialisation marks go on every band of that day, drawn after the
            // band's entries.
            if (model.groups[group].practiceDay == day) DrawMark(canvas, y0, "Педпрактика", 14, kRed);
            if (model.specialisationDay[group] == day) DrawMark(canvas, y0, "Специализация", 14, kNavy);
            continue;
        }
        // The scan stops at the shorter of the two lists, since each index reads both. Matching is
        // by surname text, so every teacher sharing a surname shows in the same picture.
        for (int g = 1; g <= model.timetables.size() && g <= model.groups.size(); ++g) {
            const LessonCell& cell = model.timetables[g].at(day, l);
            for (int part = 1; part <= 3; ++part) {
                const LessonEntry& e = cell.part(part);
                const std::string& number = model.groups[g].number;
                if (view == WeekView::Teacher && e.teacher == subject)
                    DrawEntry(canvas, y0, part, e.discipline,
                              number + (part == 3 ? " группа -  ауд. " : " группа  -  ауд. ") + e.room);
                if (view == WeekView::Room && e.room == subject)
                    DrawEntry(canvas, y0, part, e.discipline, number + " группа  - " + e.teacher);
            }
        }
        if (view != WeekView::Teacher) continue;
        // The teacher's own per-lesson code adds the practice, methodical, avoid or specialisation
        // marks after the group entries.
        const Occupancy code = OccupancyAt(*teacher, day, l);
        if (code == Occupancy::Practice) DrawMark(canvas, y0, "Педпрактика", 14, kRed);
        if (code == Occupancy::Methodical) DrawMark(canvas, y0, "Методический день", 12, kGreen);
        if (code == Occupancy::Avoid) DrawMark(canvas, y0, "Лучше не ставить занятие на это время", 12, kFuchsia);
        if (code == Occupancy::Specialisation) {
            // A result of 0 means no specialisation block holds this surname at this day and
            // lesson. Any other value indexes model.specialisations.
            const int found = FindSpecialisationLesson(model, subject, day, l);
            if (found != 0) {
                const Specialisation& s = model.specialisations[found];
                DrawMark(canvas, y0,
                         "Специализация - " + std::to_string(s.course) + " к. " + s.division + " - ауд. " +
                             SpecialisationLessonRoom(model, found, subject, l),
                         11, kNavy);
            } else {
                // The code says specialisation but no block holds the lesson.
                DrawMark(canvas, y0, "Специализация", 11, kNavy);
            }
        }
    }
}

std::string LargeDayTitle(const College& model, const Session& session, WeekView view, int day) {
    // A day outside 1..kDays gives an empty day name, so the title ends in " - ".
    const std::string dayName = day >= 1 && day <= kDays ? kDayNames[day] : "";
    switch (view) {
        case WeekView::Teacher:
            if (model.departments.valid(session.sel.department) &&
                model.departments[session.sel.department].teachers.valid(session.sel.teacher)) {
                const Teacher& t = model.departments[session.sel.department].teachers[session.sel.teacher];
                return t.surname + " " + t.nameAndPatronymic + " - " + dayName;
            }
            // Without a valid teacher only the day name is returned. The room and group titles
            // instead keep their fixed words around an empty subject.
            return dayName;
        case WeekView::Room:
            return "Аудитория " + (model.rooms.valid(session.sel.room) ? model.rooms[session.sel.room].number : "") +
                   " - " + dayName;
        case WeekView::Group:
            return (model.groups.valid(session.sel.group) ? model.groups[session.sel.group].number : "") +
                   " группа - " + dayName;
    }
    // Reached only for a view value outside the three cases.
    return dayName;
}

ScreenView LargeDayView(const College& m, const Session& s, WeekView view) {
    ScreenView v;
    // The title and the picture both read session.sel.day, so they always show the same day.
    v.Label("title", LargeDayTitle(m, s, view, s.sel.day));
    // The drawing lambda captures m, s and view by reference, so it must be run while they are
    // alive.
    v.pictures = PictureTexts([&](Canvas& c) { DrawLargeDay(m, s, view, s.sel.day, c); });
    return v;
}

namespace {

// The window titles come from CurrentTeacher, CurrentRoom and CurrentGroup with DayNameOf, not
// from LargeDayTitle. The three nullptr slots leave those callbacks unset.
const ScreenRegistration kLargeTeacherScreen({
    ScreenId::kLargeTeacher,
    [](const College& m, const Session& session, const NowMoment&) {
        return "Расписание преподавателя " + CurrentTeacher(m, session).displayName + "  -  " +
               DayNameOf(session.sel.day);
    },
    nullptr, nullptr, nullptr,
    [](const College& m, const Session& s) { return LargeDayView(m, s, WeekView::Teacher); },
});
const ScreenRegistration kLargeRoomScreen({
    ScreenId::kLargeRoom,
    [](const College& m, const Session& session, const NowMoment&) {
        return "Занятость аудитории " + CurrentRoom(m, session).number + "  -  " + DayNameOf(session.sel.day);
    },
    nullptr, nullptr, nullptr,
    [](const College& m, const Session& s) { return LargeDayView(m, s, WeekView::Room); },
});
const ScreenRegistration kLargeGroupScreen({
    ScreenId::kLargeGroup,
    [](const College& m, const Session& session, const NowMoment&) {
        return "Расписание группы " + CurrentGroup(m, session).number + "  -  " + DayNameOf(session.sel.day);
    },
    nullptr, nullptr, nullptr,
    [](const College& m, const Session& s) { return LargeDayView(m, s, WeekView::Group); },
});

}  // namespace
