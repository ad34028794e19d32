/*
 * Draws six analysis pictures and their lists: bar charts of busy teachers and rooms by day and
 * lesson, week grids for one teacher, room or group, and one day's grid for a chosen set of rooms.
 * Each picture walks the group timetables through ForEachEntry and the placed specialisation cells
 * through ForEachPlacedSpecialisationCell, so specialisation hours are drawn and counted alongside
 * lessons. DrawAnalysis both paints on a canvas and returns the title. AnalysisTitle runs it on a
 * canvas that draws nothing, so title and picture come from one path. AnalysisView gathers the
 * list grid, labels and pictures, and the registrations at the end bind each screen to it.
 */
#include "views/analysis.h"

#include <algorithm>

#include "base/textutil.h"
#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "platform/dialogs.h"
#include "platform/text_width.h"
#include "views/week_views.h"

namespace {

constexpr Colour kPaper = 0xFFFBF0;
constexpr int kBarWidth = 20;
// Pixels per counted entry: a count of 10 draws a bar 30 pixels tall, with its number 20 pixels
// above the top.
constexpr int kBarUnit = 3;
constexpr int kGridTop = 60;
constexpr int kRowHeight = 40;
constexpr int kGridLeft = 100, kGridColumn = 120;
constexpr int kGroupLeft = 45, kGroupColumn = 140, kGroupHalf = 70;
// The origin of each day's bar chart, with index 0 unused. Days 1..3 sit on a baseline at y 290
// and days 4..6 at y 580, each 300 pixels apart.
constexpr std::array<std::array<int, 2>, kDays + 1> kDayOrigins{
    {{0, 0}, {10, 290}, {310, 290}, {610, 290}, {10, 580}, {310, 580}, {610, 580}}};

// The canvas that draws nothing, for the title alone.
class NoCanvas : public Canvas {
public:
    void FillRect(int, int, int, int, Colour) override {}
    void Text(int, int, const std::string&, const CanvasFont&, Colour) override {}
    void Line(int, int, int, int, Colour) override {}
    void FilledCircle(int, int, int, Colour) override {}
};

template <class F>
void ForEachPlacedSpecialisationCell(const College& m, F f) {
    // Unlike ForEachSpecialisationCell, this does not filter by day. It skips unplaced cells and
    // out-of-range days or lessons, so callers may index [day][lesson] arrays directly. It stops
    // at the cell table's bounds whatever the stored counts say.
    for (const Specialisation& sp : m.specialisations)
        for (int v = 1; v <= sp.variants && v <= kMaxSpecialisationVariants; ++v)
            for (int h = 1; h <= sp.hours && h <= kMaxSpecialisationHours; ++h) {
                const SpecialisationCell& c = sp.cell(v, h);
                if (c.lesson >= 1 && c.lesson <= kLessons && sp.day >= 1 && sp.day <= kDays) f(sp, v, c);
            }
}

template <class F>
void ForEachEntry(const College& m, F f) {
    // Stops at the shorter of the group list and the timetables, and passes every part, empty ones
    // included. Callers filter by teacher or room.
    for (int g = 1; g <= m.groups.size() && g <= m.timetables.size(); ++g)
        for (int d = 1; d <= kDays; ++d)
            for (int l = 1; l <= kLessons; ++l) {
                const LessonCell& cell = m.timetables[g].at(d, l);
                for (int p = 1; p <= 3; ++p) f(g, d, l, p, cell.part(p));
            }
}

void Outline(Canvas& c, int left, int top, int right, int bottom) {
    c.Line(left, top, right, top, kBlack);
    c.Line(right, top, right, bottom, kBlack);
    c.Line(right, bottom, left, bottom, kBlack);
    c.Line(left, bottom, left, top, kBlack);
}

// For group "123": the whole group gives "123", part 2 (subgroup 1) gives "123 /", and part 3
// (subgroup 2) gives "/ 123".
std::string GroupText(const std::string& number, int part) {
    return part == 2 ? number + " /" : part == 3 ? "/ " + number : number;
}

// ---------------------------------------------------------------- bar charts

void DrawBars(const SlotCounts& counts, Canvas& c) {
    const CanvasFont bold{"Arial", 10, true};
    for (int d = 1; d <= kDays; ++d) {
        const int left = kDayOrigins[d][0], base = kDayOrigins[d][1];
        // The axis is 14 bars wide, and the 15 ticks below it mark the bar edges.
        c.Line(left, base, left + 14 * kBarWidth, base, kBlack);
        c.Text(left + 40, base + 25, kDayNames[d], bold, kBlack);
        for (int i = 0; i <= 14; ++i) c.Line(left + kBarWidth * i, base, left + kBarWidth * i, base + 5, kBlack);
        for (int l = 1; l <= kLessons; ++l) c.Text(left + kBarWidth * (l - 1) + 3, base + 3, std::to_string(l), bold, kBlack);
        for (int l = 1; l <= kLessons; ++l) {
            const int n = counts[d][l];
            // A lesson with no count draws no bar and no number.
            if (n <= 0) continue;
            const int x = left + kBarWidth * (l - 1), top = base - kBarUnit * n;
            c.Line(x, base, x, top, kBlack);
            c.Line(x, top, x + kBarWidth, top, kBlack);
            c.Line(x + kBarWidth, top, x + kBarWidth, base, kBlack);
            c.Text(x + 3, top - 20, std::to_string(n), bold, kBlue);
        }
    }
}

// ---------------------------------------------------------------- week grids

void DrawFrame(const College& m, Canvas& c, int left, int columnWidth, int columns, int numbersX) {
    // Fills the whole grid with colourC, then draws the top rule, a tick at each column edge, and
    // the lesson numbers at numbersX, one per kRowHeight row.
    c.FillRect(left, kGridTop, left + columnWidth * columns - 1, kGridTop + kRowHeight * kLessons - 1, m.config.colourC);
    c.Line(left, kGridTop, left + columnWidth * columns, kGridTop, kBlack);
    for (int i = 0; i <= columns; ++i) c.Line(left + columnWidth * i, kGridTop - 7, left + columnWidth * i, kGridTop, kBlack);
    for (int l = 1; l <= kLessons; ++l)
        c.Text(numbersX, kGridTop + kRowHeight * l - 30, RightAligned(l, 3), {"Arial", 12, true}, kNavy);
}

constexpr int kMinCellType = 6;

// A timetable entry in the cell of column `col` (1..) and lesson `l`, the columns
// `width` wide; each text fitted to its part of the cell.
void DrawLesson(Canvas& c, int col, int l, const std::string& first, const std::string& second, int secondAt,
                const std::string& discipline, int width = kGridColumn) {
    // Column 3, lesson 2, default width: x = 100 + 120 × 2 = 340 and y = 60 + 40 = 100.
    const int x = kGridLeft + width * (col - 1), y = kGridTop + kRowHeight * (l - 1);
    c.FillRect(x + 2, y + 2, x + width - 3, y + kRowHeight - 3, kWhite);
    Outline(c, x + 2, y + 2, x + width - 3, y + kRowHeight - 3);
    const CanvasFont f{"Arial", 8, true};
    // The first text gets the width up to secondAt less 4 pixels, and the second text the rest of
    // the top line. The discipline, cut to 15 characters, gets the full width below. Each text may
    // shrink down to kMinCellType.
    FittedTextAt(c, x + 3, y + 3, first, f, secondAt - 4, kMinCellType, kBlack);
    FittedTextAt(c, x + secondAt, y + 3, second, f, width - secondAt - 3, kMinCellType, kBlue);
    FittedTextAt(c, x + 3, y + 20, FirstChars(discipline, 15), f, width - 6, kMinCellType, kBlack);
}

// Works like DrawLesson, but fills with colourB and shows division-course with a fixed word under
// it, so specialisation hours stand apart from lessons.
void DrawSpecialisationLesson(const College& m, Canvas& c, int col, int l, const Specialisation& sp,
                              const std::string& second, int secondAt, int width = kGridColumn) {
    const int x = kGridLeft + width * (col - 1), y = kGridTop + kRowHeight * (l - 1);
    c.FillRect(x + 2, y + 2, x + width - 3, y + kRowHeight - 3, m.config.colourB);
    Outline(c, x + 2, y + 2, x + width - 3, y + kRowHeight - 3);
    const CanvasFont f{"Arial", 8, true};
    FittedTextAt(c, x + 3, y + 3, sp.division + "-" + std::to_string(sp.course), f, secondAt - 4, kMinCellType, kBlack);
    FittedTextAt(c, x + secondAt, y + 3, second, f, width - secondAt - 3, kMinCellType, kBlue);
    FittedTextAt(c, x + 3, y + 24, "Специализация", f, width - 6, kMinCellType, kBlack);
}

// The day names over the columns with the day's count; returns the week's total.
int DrawDayHeads(Canvas& c, int left, int columnWidth, const std::array<int, kDays + 1>& counts,
                 const std::array<bool, kDays + 1>& practice) {
    int total = 0;
    for (int d = 1; d <= kDays; ++d) {
        const int x = left + columnWidth * (d - 1);
        total += counts[d];
        // Uses three styles: a day with lessons shows its count and name in red, a practice day
        // with none shows its name in blue, and any other day shows its name in plain black.
        if (counts[d] != 0) {
            c.Text(x + 60, kGridTop - 50, std::to_string(counts[d]), {"Arial", 14, true}, kRed);
            c.Text(x + 5, kGridTop - 22, kDayNames[d], {"Arial", 10, true}, kRed);
        } else if (practice[d]) {
            c.Text(x + 5, kGridTop - 22, kDayNames[d], {"Arial", 10, true}, kBlue);
        } else {
            c.Text(x + 5, kGridTop - 20, kDayNames[d], {"Arial", 9, false}, kBlack);
        }
    }
    return total;
}

std::string TeacherWeek(const College& m, const Session& s, Canvas& c) {
    const Teacher& t = CurrentTeacher(m, s);
    std::array<int, kDays + 1> counts{};
    std::array<bool, kDays + 1> practice{};
    DrawFrame(m, c, kGridLeft, kGridColumn, kDays, 30);
    for (int d = 1; d <= kDays; ++d) {
        // A practice day is one whose occupancy string starts with '1'. Its column gets a fixed
        // sequence of letters, one per row.
        practice[d] = !t.surname.empty() && !t.occupancy[d].empty() && t.occupancy[d][0] == '1';
        if (!practice[d]) continue;
        static const char* const kLetters[] = {"П", "Е", "Д", "П", "Р", "А", "К", "Т", "И", "К", "А"};
        int i = 0;
        for (const char* letter : kLetters)
            c.Text(kGridLeft + kGridColumn * (d - 1) + 52, kGridTop + 10 + kRowHeight * i++, letter, {"Arial", 14, false}, kBlack);
    }
    // With no surname, nothing is placed and every count stays 0.
    if (!t.surname.empty()) {
        ForEachEntry(m, [&](int g, int d, int l, int p, const LessonEntry& e) {
            if (e.teacher != t.surname) return;
            DrawLesson(c, d, l, GroupText(m.groups[g].number, p), e.room, 80, e.discipline);
            // Every entry counts, so a teacher with both subgroups in one slot adds 2 to that day.
            ++counts[d];
        });
        ForEachPlacedSpecialisationCell(m, [&](const Specialisation& sp, int, const SpecialisationCell& cell) {
            if (cell.teacher != t.surname) return;
            // The cell goes in the column of its block's day, with the room as the second text.
            DrawSpecialisationLesson(m, c, sp.day, cell.lesson, sp, cell.room, 80);
            ++counts[sp.day];
        });
    }
    const int total = DrawDayHeads(c, kGridLeft, kGridColumn, counts, practice);
    return "Занятость преподавателя " + t.displayName + " на уроках (включая специализацию) - всего " +
           std::to_string(total);
}

std::string RoomWeek(const College& m, const Session& s, Canvas& c) {
    const std::string number = CurrentRoom(m, s).number;
    std::array<int, kDays + 1> counts{};
    DrawFrame(m, c, kGridLeft, kGridColumn, kDays, 30);
    if (!number.empty()) {
        ForEachEntry(m, [&](int g, int d, int l, int p, const LessonEntry& e) {
            if (e.room != number) return;
            DrawLesson(c, d, l, GroupText(m.groups[g].number, p), e.teacher, 35, e.discipline);
            ++counts[d];
        });
        ForEachPlacedSpecialisationCell(m, [&](const Specialisation& sp, int, const SpecialisationCell& cell) {
            if (cell.room != number) return;
            DrawSpecialisationLesson(m, c, sp.day, cell.lesson, sp, cell.teacher, 45);
            ++counts[sp.day];
        });
    }
    // Rooms have no practice days, so every flag is false.
    const int total = DrawDayHeads(c, kGridLeft, kGridColumn, counts, {});
    return "Занятость аудитории " + number + " на уроках (включая специализацию) - всего " + std::to_string(total);
}

// A selected day outside 1..kDays falls back to day 1.
int RoomSetDay(const Session& s) { return s.sel.day >= 1 && s.sel.day <= kDays ? s.sel.day : 1; }

const RoomSet* ChosenRoomSet(const College& m, const Session& s) {
    const int set = s.Get<AnalysisState>().roomSet;
    return m.roomSets.valid(set) ? &m.roomSets[set] : nullptr;
}

std::string RoomSetDayPicture(const College& m, const Session& s, Canvas& c) {
    const RoomSet* set = ChosenRoomSet(m, s);
    const int day = RoomSetDay(s);
    // With no chosen set there are 0 columns: only the lesson numbers are drawn, and the title has
    // an empty set name.
    const int columns = set ? static_cast<int>(set->rooms.size()) : 0;
    // More rooms than six narrow the columns, so that every room stays in the picture.
    const int width = columns > 0 ? std::min(kGridColumn, (kAnalysisWidth - kGridLeft) / columns) : kGridColumn;
    DrawFrame(m, c, kGridLeft, width, columns, 30);
    for (int r = 1; r <= columns; ++r) {
        const std::string& number = set->rooms[r - 1];
        // The room number starts 40 pixels in at full width and proportionally less in narrower
        // columns; width 60 gives 20.
        const int left = kGridLeft + width * (r - 1) + 40 * width / kGridColumn;
        FittedTextAt(c, left, kGridTop - 30, number, {"Arial", 12, true}, kGridLeft + width * r - left - 2, kMinCellType,
                     kNavy);
        // Only the shown day's slots are scanned. A room in the set that no entry uses leaves its
        // column empty.
        for (int g = 1; g <= m.groups.size() && g <= m.timetables.size(); ++g)
            for (int l = 1; l <= kLessons; ++l)
                for (int p = 1; p <= 3; ++p) {
                    const LessonEntry& e = m.timetables[g].at(day, l).part(p);
                    if (e.room == number)
                        DrawLesson(c, r, l, GroupText(m.groups[g].number, p), e.teacher, 35, e.discipline, width);
                }
        ForEachPlacedSpecialisationCell(m, [&](const Specialisation& sp, int, const SpecialisationCell& cell) {
            if (sp.day == day && cell.room == number)
                DrawSpecialisationLesson(m, c, r, cell.lesson, sp, cell.teacher, 45, width);
        });
    }
    return "Занятость кабинетов - " + (set ? set->name : std::string()) + " - " + kDayNames[day];
}

std::string GroupWeek(const College& m, const Session& s, Canvas& c) {
    const int g = s.sel.group;
    // An invalid selection draws an empty frame, and the title ends with an empty number and a
    // total of 0.
    const bool valid = m.groups.valid(g) && m.timetables.valid(g);
    const std::string number = valid ? m.groups[g].number : "";
    std::array<int, kDays + 1> counts{};
    DrawFrame(m, c, kGroupLeft, kGroupColumn, kDays, 5);
    const CanvasFont f{"Arial", 8, true};
    for (int d = 1; d <= kDays && valid; ++d)
        for (int l = 1; l <= kLessons; ++l) {
            const LessonCell& cell = m.timetables[g].at(d, l);
            const int x = kGroupLeft + kGroupColumn * (d - 1), y = kGridTop + kRowHeight * (l - 1);
            // The whole-group entry fills the cell. Subgroup 1 then draws over the left half and
            // subgroup 2 over the right half, each kGroupHalf wide.
            if (!cell.group.empty()) {
                c.FillRect(x + 2, y + 2, x + kGroupColumn - 3, y + kRowHeight - 3, kWhite);
                Outline(c, x + 2, y + 2, x + kGroupColumn - 3, y + kRowHeight - 3);
                c.Text(x + 3, y + 3, cell.group.room, f, kBlack);
                c.Text(x + 35, y + 3, cell.group.teacher, f, kBlue);
                c.Text(x + 3, y + 20, FirstChars(cell.group.discipline, 15), f, kBlack);
                ++counts[d];
            }
            for (int p = 2; p <= 3; ++p) {
                const LessonEntry& e = cell.part(p);
                if (e.empty()) continue;
                const int hx = x + (p == 3 ? kGroupHalf : 0);
                c.FillRect(hx + 2, y + 2, hx + kGroupHalf - 3, y + kRowHeight - 3, kWhite);
                Outline(c, hx + 2, y + 2, hx + kGroupHalf - 3, y + kRowHeight - 3);
                c.Text(hx + 3, y + 3, e.room, f, kBlack);
                c.Text(hx + 30, y + 3, e.teacher, f, kBlue);
                // Subgroup cells are half width, so the discipline is cut to 8 characters instead
                // of 15.
                c.Text(hx + 3, y + 20, FirstChars(e.discipline, 8), f, kBlack);
                ++counts[d];
            }
        }
    if (valid) {
        for (const Specialisation& sp : m.specialisations) {
            // Membership is by group number, so the group must be named in the block's group list.
            if (std::find(sp.groups.begin(), sp.groups.end(), number) == sp.groups.end()) continue;
            if (sp.day < 1 || sp.day > kDays) continue;
            // The day's count grows by the block's hours whether or not its cells are placed.
            counts[sp.day] += sp.hours;
            const int variants = std::clamp(sp.variants, 1, kMaxSpecialisationVariants);
            // The day's column splits into one strip per variant: 3 variants give strips of 46
            // pixels. Teacher names are cut to 6 characters for 3 variants and to 2 for more.
            const int part = kGroupColumn / variants;
            for (int v = 1; v <= variants; ++v)
                for (int h = 1; h <= sp.hours && h <= kMaxSpecialisationHours; ++h) {
                    const SpecialisationCell& cell = sp.cell(v, h);
                    if (cell.lesson < 1 || cell.lesson > kLessons) continue;
                    const int x = kGroupLeft + kGroupColumn * (sp.day - 1) + part * (v - 1);
                    const int y = kGridTop + kRowHeight * (cell.lesson - 1);
                    c.FillRect(x + 1, y + 2, x + part - 2, y + kRowHeight - 3, m.config.colourB);
                    Outline(c, x + 1, y + 2, x + part - 2, y + kRowHeight - 3);
                    const std::string teacher = variants > 3   ? FirstChars(cell.teacher, 2)
                                                : variants > 2 ? FirstChars(cell.teacher, 6)
                                                               : cell.teacher;
                    c.Text(x + 2, y + 4, cell.room, {"Arial", 6, false}, kBlue);
                    c.Text(x + 2, y + 20, teacher, {"Arial", 6, false}, kBlack);
                }
        }
    }
    // Group day names are always black, and the count is shown in red only on days that have
    // entries.
    int total = 0;
    for (int d = 1; d <= kDays; ++d) {
        const int x = kGroupLeft + kGroupColumn * (d - 1);
        total += counts[d];
        c.Text(x + 5, kGridTop - 22, kDayNames[d], {"Arial", 10, true}, kBlack);
        if (counts[d] != 0) c.Text(x + 60, kGridTop - 50, std::to_string(counts[d]), {"Arial", 14, true}, kRed);
    }
    return "Расписание группы " + number + " - всего " + std::to_string(total);
}

}  // namespace

BusyCounts CountBusy(const College& m) {
    BusyCounts b;
    // Counts entries, not distinct people: two groups or subgroups sharing a teacher or room in
    // one slot add 2.
    ForEachEntry(m, [&](int, int d, int l, int, const LessonEntry& e) {
        if (e.teacher != "-") ++b.teachers[d][l];
        if (e.room != "-") ++b.rooms[d][l];
    });
    ForEachPlacedSpecialisationCell(m, [&](const Specialisation& sp, int, const SpecialisationCell& c) {
        if (c.teacher != "-") ++b.teachers[sp.day][c.lesson];
        if (c.room != "-") ++b.rooms[sp.day][c.lesson];
    });
    return b;
}

std::vector<int> WeeklyRoomUse(const College& m) {
    // Index 0 is unused; the other positions follow the room list.
    std::vector<int> use(m.rooms.size() + 1, 0);
    auto count = [&](const std::string& room) {
        if (room == "-") return;
        // A room number listed twice adds to every matching row.
        for (int r = 1; r <= m.rooms.size(); ++r)
            if (m.rooms[r].number == room) ++use[r];
    };
    ForEachEntry(m, [&](int, int, int, int, const LessonEntry& e) { count(e.room); });
    ForEachPlacedSpecialisationCell(m, [&](const Specialisation&, int, const SpecialisationCell& c) { count(c.room); });
    return use;
}

bool IsAnalysisScreen(ScreenId id) { return Number(id) >= 30 && Number(id) <= 35; }

std::string DrawAnalysis(const College& m, const Session& s, ScreenId id, Canvas& c) {
    // The two bar charts get a white background and the grids kPaper. The whole area is cleared
    // before any screen is drawn.
    const bool bars = id == ScreenId::kAnalysisTeachers || id == ScreenId::kAnalysisRooms;
    c.FillRect(0, 0, kAnalysisWidth - 1, kAnalysisHeight - 1, bars ? kWhite : kPaper);
    switch (id) {
        case ScreenId::kAnalysisTeachers:
            DrawBars(CountBusy(m).teachers, c);
            return "Занятость преподавателей на уроках (включая специализацию)";
        case ScreenId::kAnalysisRooms:
            DrawBars(CountBusy(m).rooms, c);
            return "Занятость аудиторий (включая специализацию)";
        case ScreenId::kAnalysisTeacher: return TeacherWeek(m, s, c);
        case ScreenId::kAnalysisRoom: return RoomWeek(m, s, c);
        case ScreenId::kAnalysisRoomSet: return RoomSetDayPicture(m, s, c);
        case ScreenId::kAnalysisGroup: return GroupWeek(m, s, c);
        default: return "";
    }
}

std::string AnalysisTitle(const College& m, const Session& s, ScreenId id) {
    // Builds the title by running the whole drawing on NoCanvas, so it costs as much as the
    // drawing itself.
    NoCanvas none;
    return DrawAnalysis(m, s, id, none);
}

std::string AnalysisSwitchCaption(ScreenId id) {
    switch (id) {
        case ScreenId::kAnalysisTeacher: return "Преподаватель...";
        case ScreenId::kAnalysisRoom: return "Аудитория...";
        case ScreenId::kAnalysisGroup: return "Группа...";
        default: return "";
    }
}

void AnalysisSwitchClick(College& m, Session& s, Dialogs& dialogs, ScreenId id) {
    if (id == ScreenId::kAnalysisTeacher) ChooseOtherTeacher(m, s, dialogs);
    if (id == ScreenId::kAnalysisRoom) ChooseOtherRoom(m, s, dialogs);
    if (id == ScreenId::kAnalysisGroup) {
        // The current group's number is the default answer. An answer that GroupPosition resolves
        // to 0 leaves the selection unchanged.
        const std::string answer = dialogs.Input("Другая группа", "Номер группы?", CurrentGroup(m, s).number);
        if (const int g = GroupPosition(m, answer)) s.sel.group = g;
    }
}

Grid AnalysisListGrid(const College& m, const Session& s, ScreenId id) {
    Grid grid;
    grid.name = "Список";
    grid.fixedRows = 1;
    grid.rowHeight = 20;
    // The cell lambdas keep a pointer to the model, so the grid must not outlive it.
    const College* model = &m;
    auto cell = [](std::string text, bool header) {
        Cell c;
        c.text = std::move(text);
        c.bold = true;
        c.size = 9;
        c.background = header ? 0xC0DCC0 : kWhite;
        return c;
    };
    if (id == ScreenId::kAnalysisTeacher) {
        const Department* dep = m.departments.valid(s.sel.department) ? &m.departments[s.sel.department] : nullptr;
        // Column 1 is a narrow column of empty cells. Row 0 is the header, and rows 1..n map to
        // positions 1..n of the department's teachers.
        grid.widths = {98, 2};
        grid.rows = 1 + (dep ? dep->teachers.size() : 0);
        grid.cell = [dep, cell](int row, int column) {
            if (column != 0) return cell("", row == 0);
            return row == 0 ? cell(dep->shortTitle, true) : cell(dep->teachers[row].surname, false);
        };
    } else if (id == ScreenId::kAnalysisRoom) {
        grid.widths = {38, 38};
        grid.rows = 1 + m.rooms.size();
        // The weekly use is counted once, when the grid is built, and kept in the lambda instead
        // of being recounted on each cell request.
        grid.cell = [model, cell, use = WeeklyRoomUse(m)](int row, int column) {
            if (row == 0) return cell(column == 0 ? " Ауд." : " Нед.", true);
            return cell(column == 0 ? RightAligned(model->rooms[row].number, 4) : RightAligned(use[row], 3), false);
        };
    } else if (id == ScreenId::kAnalysisGroup) {
        grid.widths = {74, 2};
        grid.rows = 1 + m.groups.size();
        grid.cell = [model, cell](int row, int column) {
            if (column != 0) return cell("", row == 0);
            return row == 0 ? cell("Группа", true) : cell(" " + model->groups[row].number, false);
        };
    }
    return grid;
}

// Returns the list row of the session's current selection, matching grid rows 1..n, or 0 for
// screens without a list.
int AnalysisListRow(const Session& s, ScreenId id) {
    switch (id) {
        case ScreenId::kAnalysisTeacher: return s.sel.teacher;
        case ScreenId::kAnalysisRoom: return s.sel.room;
        case ScreenId::kAnalysisGroup: return s.sel.group;
        default: return 0;
    }
}

void AnalysisListClick(const College& m, Session& s, ScreenId id, int row) {
    // Row 0 is the header, and rows beyond the list are ignored, so a click there changes nothing.
    if (row < 1) return;
    if (id == ScreenId::kAnalysisTeacher && m.departments.valid(s.sel.department) &&
        row <= m.departments[s.sel.department].teachers.size())
        s.sel.teacher = row;
    if (id == ScreenId::kAnalysisRoom && row <= m.rooms.size()) s.sel.room = row;
    if (id == ScreenId::kAnalysisGroup && row <= m.groups.size()) s.sel.group = row;
}

// The day shown in the room-set picture is red and the others blue.
Colour AnalysisDayColour(const Session& s, int day) { return day == RoomSetDay(s) ? kRed : kBlue; }

void AnalysisDayClick(Session& s, int day) {
    if (day >= 1 && day <= kDays) s.sel.day = day;
}

void ChooseAnalysisRoomSet(Session& s, int set) {
    // Only sets 1..3 are accepted; any other value leaves the choice as it was.
    if (set >= 1 && set <= 3) s.Get<AnalysisState>().roomSet = set;
}

std::string AnalysisRoomSetName(const College& m, const Session& s) {
    const RoomSet* set = ChosenRoomSet(m, s);
    return set ? set->name : "";
}

ScreenView AnalysisView(const College& m, const Session& s, ScreenId id) {
    ScreenView v;
    // Only the teacher, room and group screens get a list. DrawAnalysis runs twice per view, once
    // for the title and once for the pictures.
    if (id == ScreenId::kAnalysisTeacher || id == ScreenId::kAnalysisRoom || id == ScreenId::kAnalysisGroup)
        v.grids.push_back(AnalysisListGrid(m, s, id));
    v.Label("title", AnalysisTitle(m, s, id));
    if (const std::string button = AnalysisSwitchCaption(id); !button.empty()) v.Label("button", button);
    if (id == ScreenId::kAnalysisRoomSet) v.Label("day", kDayNames[RoomSetDay(s)]);
    v.pictures = PictureTexts([&](Canvas& c) { DrawAnalysis(m, s, id, c); });
    return v;
}

// ---------------------------------------------------------------- registration

namespace {

std::string ApplyPlain(Session&, const ViewRequest& r) {
    // Refuses any day, lesson, mode or option, since these pictures take no choice. An empty
    // result means the request was accepted.
    if (r.day != 0 || r.lesson != 0 || r.mode != 0 || !r.options.empty()) return "the picture has nothing to choose";
    return "";
}

// Mode 34: --day picks the day caption, --mode the room set of the menu.
std::string ApplyRoomSet(Session& s, const ViewRequest& r) {
    if (r.lesson != 0 || !r.options.empty()) return "the picture has no lesson or option to choose";
    if (r.day != 0) AnalysisDayClick(s, r.day);
    if (r.mode != 0) {
        // Modes above 3 are refused with a message before ChooseAnalysisRoomSet is reached.
        if (r.mode > 3) return "no room set " + std::to_string(r.mode);
        ChooseAnalysisRoomSet(s, r.mode);
    }
    return "";
}

// Each view lambda fixes its screen id. The macro is undefined right after the registrations.
#define ANALYSIS_VIEW(ID) [](const College& m, const Session& s) { return AnalysisView(m, s, ID); }

const ScreenRegistration kTeachers({ScreenId::kAnalysisTeachers, nullptr, nullptr, nullptr, ApplyPlain,
                                    ANALYSIS_VIEW(ScreenId::kAnalysisTeachers)});
const ScreenRegistration kRooms({ScreenId::kAnalysisRooms, nullptr, nullptr, nullptr, ApplyPlain,
                                 ANALYSIS_VIEW(ScreenId::kAnalysisRooms)});
const ScreenRegistration kTeacher({ScreenId::kAnalysisTeacher, nullptr, nullptr, nullptr, ApplyPlain,
                                   ANALYSIS_VIEW(ScreenId::kAnalysisTeacher)});
const ScreenRegistration kRoom({ScreenId::kAnalysisRoom, nullptr, nullptr, nullptr, ApplyPlain,
                                ANALYSIS_VIEW(ScreenId::kAnalysisRoom)});
// Only this screen fills the second slot, with a caption naming the chosen room set.
const ScreenRegistration kRoomSetDay({
    ScreenId::kAnalysisRoomSet,
    [](const College& m, const Session& s, const NowMoment&) {
        return "Анализ занятости кабинетов : " + AnalysisRoomSetName(m, s);
    },
    nullptr, nullptr, ApplyRoomSet, ANALYSIS_VIEW(ScreenId::kAnalysisRoomSet),
});
const ScreenRegistration kGroup({ScreenId::kAnalysisGroup, nullptr, nullptr, nullptr, ApplyPlain,
                                 ANALYSIS_VIEW(ScreenId::kAnalysisGroup)});

#undef ANALYSIS_VIEW

}  // namespace
