/*
 * Builds the teacher, room and group week screens from the selection kept in the session: a title,
 * six day tables and a switch button. The WeekView value picks each screen's id, column widths,
 * table style and the week cell function that fills the cells. Each day grid holds a lambda that
 * calls WeekTableCell when a cell is drawn, so cells read the model and session at that moment.
 * The Choose functions change the selection through a dialog, and EditRoomNote changes and saves a
 * room's notes. Three ScreenRegistration objects at namespace scope tie the screen ids to their
 * title and view builders.
 */
#include "views/week_views.h"
#include "base/files.h"

#include "platform/dialogs.h"
#include "college/college.h"
#include "college/session.h"
#include "college/current.h"

namespace {

// Returns nullptr unless both the selected department and the selected teacher within it are
// valid. Callers can then show an empty title or an empty default answer instead of indexing past
// the tables.
const Teacher* CurrentTeacherOf(const College& model, const Session& session) {
    if (!model.departments.valid(session.sel.department)) return nullptr;
    const Department& d = model.departments[session.sel.department];
    return d.teachers.valid(session.sel.teacher) ? &d.teachers[session.sel.teacher] : nullptr;
}

}  // namespace

std::string WeekTitle(const College& model, const Session& session, WeekView view) {
    switch (view) {
        case WeekView::Teacher: {
            const Teacher* t = CurrentTeacherOf(model, session);
            // A missing teacher gives an empty title rather than an error.
            return t ? t->surname + " " + t->nameAndPatronymic : "";
        }
        case WeekView::Room: {
            if (!model.rooms.valid(session.sel.room)) return "";
            const Room& r = model.rooms[session.sel.room];
            std::string title = "Аудитория " + r.number;
            // Any roomTitleOption other than 1 leaves only "Аудитория " and the number.
            if (session.Get<WeekViewState>().roomTitleOption == 1) title += " : " + r.name + " : " + r.keeper;
            return title;
        }
        case WeekView::Group: {
            if (!model.groups.valid(session.sel.group)) return "";
            const Group& g = model.groups[session.sel.group];
            // A base-11 group is shown one course higher, with its own course as the year of
            // study. For course 2 this reads "3 курс (2 год обучения)". Every other base gets the
            // plain course number.
            if (g.base == 11)
                return "Группа " + g.number + " - " + g.division + " - " + std::to_string(g.course + 1) +
                       " курс (" + std::to_string(g.course) + " год обучения) : " + g.specialty;
            return "Группа " + g.number + " - " + g.division + " - " + std::to_string(g.course) + " курс : " +
                   g.specialty;
        }
    }
    // This is reached only if view holds a value outside the three cases.
    return "";
}

ScreenId WeekScreenId(WeekView view) {
    // Any value that is neither Teacher nor Room falls to the group screen. The same holds for
    // LargeDayScreenId, WeekColumnWidths and the switch button texts.
    return view == WeekView::Teacher ? ScreenId::kWeekTeacher
           : view == WeekView::Room  ? ScreenId::kWeekRoom
                                     : ScreenId::kWeekGroup;
}

ScreenId LargeDayScreenId(WeekView view) {
    return view == WeekView::Teacher ? ScreenId::kLargeTeacher
           : view == WeekView::Room  ? ScreenId::kLargeRoom
                                     : ScreenId::kLargeGroup;
}

// Returns a pointer to a static four-int array, so the result stays valid for the whole program.
// Callers read exactly four widths, one per table column.
const int* WeekColumnWidths(WeekView view) {
    static const int kTeacher[4] = {24, 30, 232, 40};
    static const int kRoom[4] = {24, 40, 165, 97};
    static const int kGroup[4] = {22, 158, 42, 102};
    return view == WeekView::Teacher ? kTeacher : view == WeekView::Room ? kRoom : kGroup;
}

Cell WeekTableCell(const College& model, const Session& session, WeekView view, int day, int row, int column) {
    // Only the teacher view has its own style; the room and group views both use groupWeek.
    const WeekTableStyle& style = view == WeekView::Teacher ? session.Get<WeekViewState>().teacherWeek : session.Get<WeekViewState>().groupWeek;
    WeekCell w;
    switch (view) {
        case WeekView::Teacher:
            w = TeacherWeekCell(model, session, session.sel.department, session.sel.teacher, day, row, column);
            break;
        case WeekView::Room: w = RoomWeekCell(model, session, session.sel.room, day, row, column); break;
        case WeekView::Group: w = GroupWeekCell(model, session, session.sel.group, day, row, column); break;
    }
    Cell c;
    c.text = w.text;
    c.font = style.fontName;
    c.size = style.fontSize;
    // Row 0 is the header: it ignores the style's colours and the week cell's colours, and is
    // always bold.
    if (row == 0) {
        c.background = 0xA6CAF0;
        c.colour = 0x000000;
        c.bold = true;
        c.left = 2;
        return c;
    }
    // A colour the week cell function leaves unset falls back to the style. Text is bold only when
    // fontStyle is 2.
    c.background = w.background.value_or(style.background);
    c.colour = w.textColour.value_or(style.fontColour);
    c.bold = style.fontStyle == 2;
    c.left = 0;
    return c;
}

Grid WeekDayGrid(const College& model, const Session& session, WeekView view, int day) {
    const int* w = WeekColumnWidths(view);
    // The grid has kLessons + 1 rows, the extra one being the header row 0. The lambda keeps
    // references to model and session, so the grid must not outlive them.
    return {DayNameOf(day), {w[0], w[1], w[2], w[3]}, kLessons + 1, kWeekRowHeight, 1,
            [&model, &session, view, day](int r, int c) { return WeekTableCell(model, session, view, day, r, c); }};
}

ScreenView WeekScreenView(const College& model, const Session& session, WeekView view) {
    ScreenView v;
    // Days run from 1 to kDays, so grids[0] is day 1.
    for (int day = 1; day <= kDays; ++day) v.grids.push_back(WeekDayGrid(model, session, view, day));
    v.Label("title", WeekTitle(model, session, view));
    v.Label("button", SwitchButtonText(view));
    return v;
}

void ChooseOtherTeacher(College& model, Session& session, Dialogs& dialogs) {
    const Teacher* current = CurrentTeacherOf(model, session);
    // The current teacher's surname is the default answer, or an empty string when none is
    // selected.
    const std::optional<std::string> answer = dialogs.Ask(
        "Переход к другому преподавателю", "Введите фамилию преподавателя", current ? current->surname : "");
    // Only a cancel skips the search. Any answer, even an empty one, is passed to
    // FindTeacherByPrefix, and SelectTeacher gets its result.
    if (answer) SelectTeacher(session, FindTeacherByPrefix(model, *answer));
}

void ChooseOtherRoom(College& model, Session& session, Dialogs& dialogs) {
    const std::string def = model.rooms.valid(session.sel.room) ? model.rooms[session.sel.room].number : "";
    const std::optional<std::string> answer = dialogs.Ask("Занятость другой аудитории", "Другая аудитория?", def);
    // RoomPosition's result goes to SelectRoom as it is; this code does not check for a match.
    if (answer && !answer->empty()) SelectRoom(session, RoomPosition(model, *answer));
}

void ChooseOtherGroup(College& model, Session& session, Dialogs& dialogs) {
    const std::string def = model.groups.valid(session.sel.group) ? model.groups[session.sel.group].number : "";
    const std::optional<std::string> answer = dialogs.Ask("Расписание другой группы", "Номер другой группы?", def);
    if (!answer || answer->empty()) return;
    // A GroupPosition result of 0 leaves session.sel.group unchanged, so an unknown number keeps
    // the current group.
    if (const int g = GroupPosition(model, *answer)) session.sel.group = g;
}

void ChooseOtherSubject(College& model, Session& session, Dialogs& dialogs, WeekView view) {
    switch (view) {
        case WeekView::Teacher: ChooseOtherTeacher(model, session, dialogs); break;
        case WeekView::Room: ChooseOtherRoom(model, session, dialogs); break;
        case WeekView::Group: ChooseOtherGroup(model, session, dialogs); break;
    }
}

std::string SwitchButtonText(WeekView view) {
    return view == WeekView::Teacher ? "Преподаватель..." : view == WeekView::Room ? "Аудитория..." : "Группа...";
}

std::string SwitchButtonHint(WeekView view) {
    return view == WeekView::Teacher ? "Переход к другому преподавателю"
           : view == WeekView::Room  ? "Переход к другой аудитории"
                                     : "Переход к другой группе";
}

bool EditRoomNote(College& model, Session& session, Dialogs& dialogs, int day, int lesson, int column) {
    // RequireWriter is called before any argument is checked.
    RequireWriter();
    // Day and lesson index the notes tables directly, so values outside 1..kDays and 1..kLessons
    // are refused before any reference is taken.
    if (!model.rooms.valid(session.sel.room) || day < 1 || day > kDays || lesson < 1 || lesson > kLessons) return false;
    Room& room = model.rooms[session.sel.room];
    std::string& note1 = room.notes.note1[day][lesson];
    std::string& note2 = room.notes.note2[day][lesson];
    if (column == 1) {
        // Column 1 resets both notes to "-" with no dialog.
        note1 = "-";
        note2 = "-";
    } else if (column == 2 || column == 3) {
        std::string& note = column == 2 ? note1 : note2;
        std::string answer = dialogs.Input("Изменение примечания " + std::to_string(column - 1),
                                           "Новое примечание?", note);
        // If AcceptText rejects the answer, the function returns before the note is assigned and
        // the file is not written.
        if (!AcceptText(dialogs, answer)) return false;
        // An empty answer is stored as "-", so a note is never kept empty.
        note = answer.empty() ? "-" : answer;
    } else {
        return false;
    }
    // The notes file is written only on the two paths that changed a note.
    SaveRoomNotes(model, session.sel.room);
    return true;
}

namespace {

// The teacher and room screens have fixed titles. The group screen's title appends the number of
// CurrentGroup.
const ScreenRegistration kWeekTeacherScreen({
    ScreenId::kWeekTeacher,
    [](const College&, const Session&, const NowMoment&) { return std::string("Неделя: Расписание преподавателя"); },
    nullptr, nullptr, nullptr,
    [](const College& m, const Session& s) { return WeekScreenView(m, s, WeekView::Teacher); },
});
const ScreenRegistration kWeekRoomScreen({
    ScreenId::kWeekRoom,
    [](const College&, const Session&, const NowMoment&) { return std::string("Неделя : Занятость аудитории"); },
    nullptr, nullptr, nullptr,
    [](const College& m, const Session& s) { return WeekScreenView(m, s, WeekView::Room); },
});
const ScreenRegistration kWeekGroupScreen({
    ScreenId::kWeekGroup,
    [](const College& m, const Session& session, const NowMoment&) {
        return "Неделя : Расписание группы " + CurrentGroup(m, session).number;
    },
    nullptr, nullptr, nullptr,
    [](const College& m, const Session& s) { return WeekScreenView(m, s, WeekView::Group); },
});

}  // namespace
