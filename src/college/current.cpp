/*
 * Turns the session's selected positions into college records, falling back to shared empty
 * records when a list has no such position. Also gives the day name and the running-lesson suffix
 * used in captions.
 */
#include "college/current.h"

#include "base/textutil.h"

namespace {

const Group kNoGroup{};
const Room kNoRoom{};
const Teacher kNoTeacher{};
const Department kNoDepartment{};

}  // namespace

const Group& CurrentGroup(const College& m, const Session& session) {
    return m.groups.valid(session.sel.group) ? m.groups[session.sel.group] : kNoGroup;
}
const Room& CurrentRoom(const College& m, const Session& session) {
    return m.rooms.valid(session.sel.room) ? m.rooms[session.sel.room] : kNoRoom;
}
const Department& CurrentDepartment(const College& m, const Session& session) {
    return m.departments.valid(session.sel.department) ? m.departments[session.sel.department] : kNoDepartment;
}
const Teacher& CurrentTeacher(const College& m, const Session& session) {
    const Department& d = CurrentDepartment(m, session);
    // The teacher is looked up inside the current department. A missing department gives the empty
    // department, whose empty teacher list gives the empty teacher.
    return d.teachers.valid(session.sel.teacher) ? d.teachers[session.sel.teacher] : kNoTeacher;
}

std::string DayNameOf(int day) { return day >= 1 && day <= 7 ? kDayNames[day] : ""; }

std::string NowSuffix(const NowMoment& now) {
    // For example, lesson 3 gives " : Сейчас идёт 3 урок", and lesson 0 gives "".
    return now.lesson > 0 ? " : Сейчас идёт " + std::to_string(now.lesson) + " урок" : "";
}
