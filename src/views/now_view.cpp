/*
 * Drives the "now" screen: the bells of the shown day, room grids from a layout, a free-room list,
 * day and lesson pickers, and a clock or a room photograph. NowViewState.mode picks the moment
 * shown. In mode 1 it follows the present computed by ShowNowView, and in mode 2 it follows the
 * user-picked session.sel.day and sel.lesson. NowShownDay and NowShownLesson resolve the mode, and
 * the cells read through them. ShowNowView must run first, since it refreshes the present, the
 * room occupancy table and the layout. Duty and state-practice groups are edited through dialogs
 * and saved at once.
 */
#include "views/now_view.h"

#include "platform/dialogs.h"
#include "platform/jpeg.h"
#include "base/files.h"
#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "store/groups.h"

namespace {

constexpr Colour kSky = 0xA6CAF0;
constexpr Colour kBreak = 0xC0DCC0;

const NowViewState& State(const Session& s) { return s.Get<NowViewState>(); }
// A dash counts the same as an empty string.
bool IsEmpty(const std::string& s) { return s.empty() || s == "-"; }

Cell Plain(std::string text, Colour background, int size = 10) {
    Cell c;
    c.text = std::move(text);
    c.font = "Arial";
    c.size = size;
    c.bold = true;
    c.background = background;
    c.left = 5;
    return c;
}

// Guards every read indexed by day and lesson in this file.
bool ValidLesson(int day, int lesson) { return day >= 1 && day <= kDays && lesson >= 1 && lesson <= kLessons; }

struct Occupant {
    int group = 0;
    std::string groupText, teacher;
};

// Who is in a room at (day, lesson): the last group entry there, then a
// specialisation cell there.
Occupant OccupantOf(const College& m, const std::string& room, int day, int lesson) {
    // Group entries overwrite one another, so the last group wins. A matching specialisation cell
    // then replaces the text and teacher but keeps o.group, so group-based colouring still
    // applies.
    Occupant o;
    if (!ValidLesson(day, lesson)) return o;
    for (int g = 1; g <= m.groups.size() && g <= m.timetables.size(); ++g) {
        const LessonCell& cell = m.timetables[g].at(day, lesson);
        for (int p = 1; p <= 3; ++p)
            if (cell.part(p).room == room) o = {g, m.groups[g].number, cell.part(p).teacher};
    }
    for (const Specialisation& s : m.specialisations) {
        if (s.day != day) continue;
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h)
                if (s.cell(v, h).room == room && s.cell(v, h).lesson == lesson) {
                    o.groupText = "Спец";
                    o.teacher = s.cell(v, h).teacher;
                }
    }
    return o;
}

// Group 0 returns false even when a slot holds 0, so an empty slot never matches.
bool StatePractice(const College& m, int group) {
    if (group == 0) return false;
    for (int k = 1; k <= 6; ++k)
        if (m.statePracticeGroups[k] == group) return true;
    return false;
}

const BellSet& BellsOf(const College& m, int day) { return m.bells.sets[BellSetOfDay(day)]; }

// Empty when there is no duty timetable. Two subgroup rooms are joined as " 12 , 14".
std::string DutyRooms(const College& m, int day, int lesson) {
    if (!m.timetables.valid(m.dutyGroup) || !ValidLesson(day, lesson)) return "";
    const LessonCell& c = m.timetables[m.dutyGroup].at(day, lesson);
    if (!IsEmpty(c.group.room)) return " " + c.group.room;
    const bool one = !IsEmpty(c.sub1.room), two = !IsEmpty(c.sub2.room);
    if (one && two) return " " + c.sub1.room + " , " + c.sub2.room;
    if (one) return " " + c.sub1.room;
    if (two) return " " + c.sub2.room;
    return "";
}

// Columns 0–2 give the lesson, its time span and the break after it. Column 3 shows the chosen
// room's occupant, or the duty group's rooms when no room is chosen.
Cell BellCell(const College& m, const Session& s, int row, int column) {
    const NowViewState& st = State(s);
    const int day = NowShownDay(s);
    const bool roomChosen = m.rooms.valid(st.room);
    if (row == 0) {
        static const char* const kHeads[3] = {"Ур.", "Время", "Пер."};
        if (column < 3) return Plain(kHeads[column], kSky);
        // The room header uses the short name of session.sel.day, falling back to index 1 when
        // that day is outside 1..7.
        return Plain(roomChosen ? m.rooms[st.room].number + " - " + kShortDayNames[s.sel.day >= 1 && s.sel.day <= 7 ? s.sel.day : 1]
                                : "Дежурн.Ауд.",
                     roomChosen ? m.config.colourC : kSky);
    }
    const int lesson = row;
    const int lessons = BellLessonsOfDay(day);
    Colour background = kWhite;
    // In mode 1 the running lesson takes colourB. During a break the lessons on both sides,
    // breakAfter and breakAfter + 1, take the break colour instead, so breakAfter 2 marks rows 2
    // and 3. In mode 2 the picked lesson is grey.
    if (st.mode == 1 && lesson == st.now.lesson) background = m.config.colourB;
    if (st.mode == 1 && st.now.breakAfter != 0 && (lesson == st.now.breakAfter || lesson == st.now.breakAfter + 1))
        background = kBreak;
    if (st.mode == 2 && lesson == s.sel.lesson) background = 0xC0C0C0;
    const BellLesson& b = BellsOf(m, day).lessons[lesson];
    switch (column) {
        case 0: return Plain(RightAligned(lesson, 3), background);
        case 1: return Plain(" " + b.startText + " - " + b.endText, background);
        // The last lesson of the day has no break, so its break column stays empty.
        case 2: return Plain(lesson < lessons ? RightAligned(b.breakAfter, 3) : "", background);
        default: break;
    }
    // With no room chosen, the column lists the duty group's rooms for session.sel.day on sky
    // blue.
    if (!roomChosen) return Plain(DutyRooms(m, s.sel.day, lesson), kSky);
    const Room& room = m.rooms[st.room];
    std::string text;
    if (ValidLesson(s.sel.day, lesson)) {
        for (int g = 1; g <= m.groups.size() && g <= m.timetables.size(); ++g) {
            const LessonCell& cell = m.timetables[g].at(s.sel.day, lesson);
            for (int p = 1; p <= 3; ++p)
                if (cell.part(p).room == room.number) text = m.groups[g].number + " - " + cell.part(p).teacher;
        }
        // The room's first note shows only when no group holds the room at that lesson.
        if (text.empty() && !IsEmpty(room.notes.note1[s.sel.day][lesson]))
            return Plain(room.notes.note1[s.sel.day][lesson], m.config.colourA);
    }
    return Plain(text, m.config.colourC);
}

// Row 0 is the room number, row 1 the occupant group and row 2 the teacher. Backgrounds are
// applied in order, and later ones win: occupancy (B or C), a teacher from lastDepartmentPrefix
// (A), the duty group (sky), state practice (cream), then notes (A).
Cell RoomCell(const College& m, const Session& s, const RoomLayoutPart& part, int row, int column) {
    const int r = part.firstRoom + column;
    Cell cell = Plain("", kWhite);
    if (!m.rooms.valid(r)) return cell;
    const Room& room = m.rooms[r];
    const int day = NowShownDay(s), lesson = NowShownLesson(s);
    const Occupant o = OccupantOf(m, room.number, day, lesson);
    if (ValidLesson(day, lesson)) {
        const bool occupied = m.roomOccupancy.at(r, day, lesson) != 0;
        cell.background = occupied ? m.config.colourB : m.config.colourC;
        // The prefix test needs more than two characters and compares the first three with
        // lastDepartmentPrefix.
        if (occupied && CharCount(o.teacher) > 2 && FirstChars(o.teacher, 3) == m.lastDepartmentPrefix)
            cell.background = m.config.colourA;
    }
    if (o.group != 0 && o.group == m.dutyGroup) cell.background = kSky;
    if (StatePractice(m, o.group)) cell.background = kCream;
    cell.text = row == 0 ? room.number : row == 1 ? o.groupText : o.teacher;
    if (ValidLesson(day, lesson)) {
        const std::string& note1 = room.notes.note1[day][lesson];
        const std::string& note2 = room.notes.note2[day][lesson];
        if (row == 0 && !IsEmpty(note1)) cell.background = m.config.colourA;
        const std::string& note = row == 1 ? note1 : note2;
        // A note fills only an empty row, with row 1 taking note1 and row 2 taking note2.
        if (row > 0 && cell.text.empty() && !IsEmpty(note)) {
            cell.text = note;
            cell.background = m.config.colourA;
        }
    }
    return cell;
}

// The day or lesson now shown is yellow on blue, and the others are black on colourC.
Cell PickerCell(const College& m, std::string text, bool shown) {
    Cell c = Plain(std::move(text), shown ? kBlue : m.config.colourC);
    c.colour = shown ? 0xFFFF00 : 0x000000;
    c.left = 3;
    return c;
}

CanvasFont Arial(int size) { return CanvasFont{"Arial", size, true}; }

std::string GroupNumberAt(const College& m, int position) {
    return m.groups.valid(position) ? m.groups[position].number : "";
}

}  // namespace

void ShowNowView(College& m, Session& s, const Clock& clock) {
    NowViewState& st = s.Get<NowViewState>();
    st.now = ComputeNowState(m, clock);
    if (st.mode == 1) {
        s.sel.day = st.now.today;
        s.sel.lesson = st.now.lesson;
    }
    if (st.mode == 2 || st.now.lesson != 0) ComputeRoomOccupancy(m);
    st.layout = LoadRoomLayout(m, kNowLayout);
    // The side panel comes back: the clock picture in place of a photograph.
    st.photograph = false;
    st.image.reset();
}

int NowShownDay(const Session& s) { return State(s).mode == 1 ? State(s).now.today : s.sel.day; }
int NowShownLesson(const Session& s) { return State(s).mode == 1 ? State(s).now.lesson : s.sel.lesson; }

Grid BellGrid(const College& m, const Session& s) {
    return {"Звонки", {28, 92, 36, 100}, BellLessonsOfDay(NowShownDay(s)) + 1, 20, 1,
            [&m, &s](int r, int c) { return BellCell(m, s, r, c); }};
}

// parts.at throws for a bad index. A non-positive column width falls back to 40. Rows get a third
// of gridHeight minus one, at least 12, so 90 gives 29. The part is copied into the lambda.
Grid NowRoomGrid(const College& m, const Session& s, int part) {
    const RoomLayoutPart& p = State(s).layout.parts.at(part);
    return {p.caption, std::vector<int>(std::max(0, p.roomCount), p.columnWidth > 0 ? p.columnWidth : 40), 3,
            std::max(12, p.gridHeight / 3 - 1), 0, [&m, &s, p](int r, int c) { return RoomCell(m, s, p, r, c); }};
}

Grid DayPickerGrid(const College& m, const Session& s) {
    return {"Дни", std::vector<int>(kDays, 42), 1, 20, 0,
            [&m, &s](int, int c) { return PickerCell(m, kShortDayNames[c + 1], c + 1 == NowShownDay(s)); }};
}

Grid LessonPickerGrid(const College& m, const Session& s) {
    return {"Уроки", std::vector<int>(kLessons, 17), 1, 20, 0, [&m, &s](int, int c) {
                Cell cell = PickerCell(m, RightAligned(c + 1, 2), c + 1 == NowShownLesson(s));
                cell.left = 1;
                return cell;
            }};
}

// An invalid day or lesson counts every room as free.
std::vector<int> FreeRooms(const College& m, const Session& s) {
    const int day = NowShownDay(s), lesson = NowShownLesson(s);
    std::vector<int> free;
    for (int r = 1; r <= m.rooms.size(); ++r)
        if (!ValidLesson(day, lesson) || m.roomOccupancy.at(r, day, lesson) == 0) free.push_back(r);
    return free;
}

Grid FreeRoomsGrid(const College& m, const Session& s) {
    // The list is computed once when the grid is built and shared by every copy of the cell
    // lambda.
    auto free = std::make_shared<const std::vector<int>>(FreeRooms(m, s));
    // There are always at least two rows, the heading and one blank row when no room is free.
    return {"Своб.Ауд.", {90}, static_cast<int>(std::max<size_t>(1, free->size())) + 1, 20, 1,
            [&m, free](int r, int) {
                if (r == 0) return Plain("Своб.Ауд.", kSky);
                return Plain(r <= static_cast<int>(free->size()) ? " " + m.rooms[(*free)[r - 1]].number : "", kWhite);
            }};
}

void DrawClock(const College& m, const Session& s, Canvas& canvas) {
    const NowViewState& st = State(s);
    // In mode 2 the picture shows only the picked lesson number on cream.
    if (st.mode == 2) {
        canvas.FillRect(0, 0, kClockWidth - 1, kClockHeight - 1, kCream);
        canvas.Text(10, 40, std::to_string(s.sel.lesson) + " урок", Arial(12), kBlue);
        return;
    }
    const NowState& now = st.now;
    const Colour background = now.lesson != 0 ? m.config.colourB : now.breakAfter != 0 ? kBreak : kWhite;
    canvas.FillRect(0, 0, kClockWidth - 1, kClockHeight - 1, background);
    // now.now is split into hours and minutes, with a zero pad, so 545 shows as "9.05".
    const int minute = now.now % 60;
    canvas.Text(10, 10, std::to_string(now.now / 60) + "." + (minute < 10 ? "0" : "") + std::to_string(minute), Arial(14),
                0xFF0000);
    std::string first, second;
    const int k = now.lesson, left = now.lessonMinutesLeft;
    // Minutes left 1..39 mean the lesson is running, 40 means it has just begun, and 0 means it
    // has ended, which shows the following break's length. Other combinations leave both lines
    // empty.
    if (k != 0 && left >= 1 && left <= 39) {
        first = "Сейчас идёт " + std::to_string(k) + " урок";
        second = "До конца урока - " + std::to_string(left) + " мин.";
    } else if (k != 0 && left == 40) {
        first = "Начался " + std::to_string(k) + " урок";
        second = "До конца урока - 40 мин.";
    } else if (k != 0 && left == 0) {
        first = "Закончился " + std::to_string(k) + " урок";
        second = "Продолжительность перемены - " + std::to_string(BellsOf(m, now.today).lessons[k].breakAfter) + " мин.";
    } else if (k == 0 && now.breakAfter != 0) {
        const int b = now.breakAfter;
        first = "Перемена между " + std::to_string(b) + " и " + std::to_string(b + 1) + " уроками";
        second = "До конца перемены - " + std::to_string(now.breakMinutesLeft) + " мин.";
    }
    if (!first.empty()) canvas.Text(10, 40, first, Arial(12), kBlue);
    if (!second.empty()) canvas.Text(10, 70, second, Arial(12), kBlue);
}

std::string NowTitle(const Session& s) { return DayNameOf(NowShownDay(s)); }

std::string NowSummaryLine(const College& m, const Session& s, int line) {
    const NowViewState& st = State(s);
    if (st.photograph && m.rooms.valid(st.room)) {
        const Room& r = m.rooms[st.room];
        return line == 1 ? " Ауд. " + r.number + " - " + r.name : " Зав.кабинетом - " + r.keeper;
    }
    const int day = NowShownDay(s);
    std::string text = line == 1 ? " Педпрактика        " : " Специализация    ";
    for (int g = 1; g <= m.groups.size(); ++g) {
        const bool listed = line == 1 ? m.groups[g].practiceDay == day : m.specialisationDay[g] == day;
        if (listed) text += " - " + m.groups[g].number;
    }
    return text;
}

std::string DutyGroupText(const College& m) {
    if (!m.groups.valid(m.dutyGroup)) return "Нет дежурной группы";
    const Group& g = m.groups[m.dutyGroup];
    return "Дежурная группа - " + g.number + " ,  " + g.classTutor;
}

// at() bounds-checks the slot. An empty slot (0) gives an empty string.
std::string StatePracticeText(const College& m, int slot) { return GroupNumberAt(m, m.statePracticeGroups.at(slot)); }

// Grids are added in a fixed order: bells, the layout parts marked shown, free rooms, then the
// pickers unless a photograph is shown. The free-room list takes the clock's place.
ScreenView NowScreenView(const College& m, const Session& s) {
    const NowViewState& st = State(s);
    ScreenView v;
    v.grids.push_back(BellGrid(m, s));
    for (size_t i = 0; i < st.layout.parts.size(); ++i)
        if (st.layout.parts[i].gridShown == 1) v.grids.push_back(NowRoomGrid(m, s, static_cast<int>(i)));
    if (st.freeRooms) v.grids.push_back(FreeRoomsGrid(m, s));
    if (!st.photograph) {
        v.grids.push_back(DayPickerGrid(m, s));
        v.grids.push_back(LessonPickerGrid(m, s));
    }
    v.Label("title", NowTitle(s));
    for (const RoomLayoutPart& part : st.layout.parts)
        if (part.captionShown == 1) v.Label("part", part.caption);
    v.Label("summary", NowSummaryLine(m, s, 1));
    v.Label("summary", NowSummaryLine(m, s, 2));
    if (!st.photograph) {
        v.Label("duty", DutyGroupText(m));
        for (int k = 1; k <= 6; ++k) v.Label("state practice " + std::to_string(k), StatePracticeText(m, k));
    }
    if (st.photograph) {
        v.Label("photograph", RoomPhotographPath(m, st.room));
    } else if (!st.freeRooms) {
        v.pictures = PictureTexts([&](Canvas& c) { DrawClock(m, s, c); });
    }
    return v;
}

// Picking a day switches to mode 2 and keeps the previously picked lesson.
void NowPickDay(Session& s, int day) {
    if (day < 1 || day > kDays) return;
    s.Get<NowViewState>().mode = 2;
    s.sel.day = day;
}

void NowPickLesson(Session& s, int lesson) {
    if (lesson < 1 || lesson > kLessons) return;
    NowViewState& st = s.Get<NowViewState>();
    // The day stays the one shown.
    if (st.mode == 1) s.sel.day = st.now.today;
    st.mode = 2;
    s.sel.lesson = lesson;
}

// The present shown is the one stored by the last ShowNowView until it runs again.
void NowBackToPresent(Session& s) { s.Get<NowViewState>().mode = 1; }
void ToggleFreeRooms(Session& s) { s.Get<NowViewState>().freeRooms = !s.Get<NowViewState>().freeRooms; }

// The folder and room number are joined directly with ".jpg".
std::string RoomPhotographPath(const College& m, int room) {
    return m.rooms.valid(room) ? m.config.photoFolder + m.rooms[room].number + ".jpg" : "";
}

// An invalid room returns false and leaves the previous selection intact.
bool SelectNowRoom(const College& m, Session& s, int room) {
    NowViewState& st = s.Get<NowViewState>();
    if (!m.rooms.valid(room)) return false;
    st.room = room;
    st.photograph = false;
    // The old photograph is cleared before loading, so a failed load leaves none behind. The
    // result is true only when a photograph was decoded.
    st.image.reset();
    if (s.options.roomPhotographs != 1 || !FileExists(RoomPhotographPath(m, room))) return false;
    // A damaged photograph leaves the clock picture in place.
    auto image = std::make_shared<RgbImage>();
    if (!DecodeJpegFile(RoomPhotographPath(m, room), *image)) return false;
    st.image = image;
    st.photograph = true;
    return true;
}

void HideNowPhotograph(Session& s) {
    s.Get<NowViewState>().photograph = false;
    s.Get<NowViewState>().image.reset();
}

void DeselectNowRoom(Session& s) {
    s.Get<NowViewState>().room = 0;
    s.Get<NowViewState>().photograph = false;
    s.Get<NowViewState>().image.reset();
}

bool AskDutyGroup(College& m, Dialogs& dialogs) {
    RequireWriter();
    const std::string current = GroupNumberAt(m, m.dutyGroup);
    const std::string answer = dialogs.Input("Смена дежурной группы", "Введите номер дежурной группы", current);
    // An empty answer clears the duty group. An unknown number, or the same group, returns false
    // with nothing saved.
    const int group = answer.empty() ? 0 : GroupPosition(m, answer);
    if ((group == 0 && !answer.empty()) || group == m.dutyGroup) return false;
    m.dutyGroup = group;
    SaveDutyGroup(m);
    return true;
}

bool AskStatePracticeGroup(College& m, Session& s, Dialogs& dialogs, int slot) {
    RequireWriter();
    if (slot < 1 || slot > 6) return false;
    const std::string answer = dialogs.Input("Госпрактика", "Группа на госпрактике?", StatePracticeText(m, slot));
    const int group = answer.empty() ? 0 : GroupPosition(m, answer);
    if (group == 0 && !answer.empty()) return false;
    // A found group becomes the current group even when the slot already holds it.
    if (group != 0) s.sel.group = group;
    if (group == m.statePracticeGroups[slot]) return false;
    m.statePracticeGroups[slot] = group;
    SaveStatePractice(m);
    return true;
}

namespace {

// Applies a view request, returning an error text or "". The mode is set before the day and the
// lesson, since picking either forces mode 2. The room is stored directly, so no photograph is
// loaded.
std::string ApplyNow(Session& s, const ViewRequest& r) {
    if (!r.options.empty()) return "нет переключателя \"" + r.options.front() + "\"";
    if (r.mode > 2) return "нет режима " + std::to_string(r.mode);
    if (r.mode != 0) s.Get<NowViewState>().mode = r.mode;
    if (r.day != 0) NowPickDay(s, r.day);
    if (r.lesson != 0) NowPickLesson(s, r.lesson);
    if (r.room != 0) s.Get<NowViewState>().room = r.room;  // a room column clicked
    return "";
}

const ScreenRegistration kNowScreen({
    ScreenId::kNow,
    [](const College&, const Session& s, const NowMoment& now) {
        // In mode 2 the title uses the picked day. Otherwise it uses today, with day 7 shown as
        // day 1.
        return "Уроки : " + DayNameOf(State(s).mode == 2 ? s.sel.day : now.today == 7 ? 1 : now.today) + NowSuffix(now);
    },
    [](Session& s) { s.Get<NowViewState>().freeRooms = false; },
    ShowNowView,
    ApplyNow,
    NowScreenView,
});

}  // namespace
