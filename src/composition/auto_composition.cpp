#include "composition/auto_composition.h"
#include "base/files.h"

#include <algorithm>
#include <unordered_map>

#include "platform/dialogs.h"
#include "college/college.h"
#include "college/session.h"
#include "college/screens.h"
#include "composition/composition.h"
#include "timetable/placement.h"
#include "base/journal.h"
#include "base/numbers.h"

namespace {

// Whole-group lessons of `discipline` on one day of the timetable.
int LessonsOnDay(const GroupTimetable& t, int day, const std::string& discipline) {
    int count = 0;
    for (int l = 1; l <= kLessons; ++l) count += t.at(day, l).group.discipline == discipline ? 1 : 0;
    return count;
}

// The placed counts of one group's extract. Only this group's timetable changes
// while its lines are placed, so the other groups' counts stay as they are.
void CountGroupLines(College& m, Session& session, int group) {
    const GroupTimetable& t = m.timetables[group];
    for (ExtractLine& line : m.extracts[group].lines) {
        line.placed = {};
        for (int d = 1; d <= kDays; ++d)
            for (int l = 1; l <= kLessons; ++l)
                for (int p = 1; p <= 3; ++p) line.placed[p] += t.at(d, l).part(p).discipline == line.discipline;
    }
}

// Room name -> position of its last match in the room list.
using RoomPositions = std::unordered_map<std::string, int>;

RoomPositions RoomPositionsOf(const College& m, const Session& session) {
    RoomPositions positions;
    for (int r = 1; r <= m.rooms.size(); ++r) positions[m.rooms[r].number] = r;
    return positions;
}

// The room occupancy of one (day, lesson) computed afresh, as ComputeRoomOccupancy()
// computes it. Placing a lesson changes only that slot, so the whole table is then
// as a full recomputation would leave it.
void RecomputeRoomOccupancyAt(College& m, Session& session, const RoomPositions& positions, int day, int lesson) {
    for (int r = 1; r <= m.rooms.size(); ++r) m.roomOccupancy.cells[r][day][lesson] = 0;
    auto mark = [&](const std::string& room) {
        if (room == "-") return;
        auto it = positions.find(room);
        if (it != positions.end()) m.roomOccupancy.cells[it->second][day][lesson] = 1;
    };
    for (int g = 1; g <= m.timetables.size(); ++g) {
        const LessonCell& c = m.timetables[g].at(day, lesson);
        mark(c.group.room);
        mark(c.sub1.room);
        mark(c.sub2.room);
    }
    for (const Specialisation& s : m.specialisations) {
        if (s.day != day) continue;
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h)
                if (s.cell(v, h).lesson == lesson) mark(s.cell(v, h).room);
    }
}

bool IsNoTeacher(const std::string& teacher) { return teacher == "-" || teacher == kUnknownTeacher; }

// One limit for all six days from an input box prefilled with Monday's; OK sets all
// six days, also with Monday's value unchanged; Cancel or an empty answer changes nothing.
bool LimitForAllDays(College& m, Session& session, Dialogs& dialogs, const char* caption, const char* prompt, bool first) {
    RequireWriter();
    if (session.sel.screen != ScreenId::kGroupComposition || !m.lessonLimits.valid(session.sel.group)) return false;
    LessonLimits& limits = m.lessonLimits[session.sel.group];
    std::array<int, kDays + 1>& days = first ? limits.first : limits.last;
    const std::string def = std::to_string(days[1]);
    const std::optional<std::string> answer = dialogs.Ask(caption, prompt, def);
    if (!answer || answer->empty()) return false;
    const long value = ParseInteger(*answer);
    if (value < 1 || value > kLessons) return false;
    for (int d = 1; d <= kDays; ++d) days[d] = static_cast<int>(value);
    SaveLessonLimits(m, session.sel.group);
    return true;
}

// Clears the current group's entries of the given parts (1 group, 2 sub1, 3 sub2),
// freeing each teacher's lesson; the timetable file is written once.
void ClearParts(College& m, Session& session, std::initializer_list<int> parts) {
    SelectTeacher(session, ClearLessons(m, session.sel.group, 1, kDays, parts));
}

}  // namespace

WeekMarks OccupiedLessons(const College& model, const Session& session, int group) {
    WeekMarks marks{};
    const GroupTimetable& t = model.timetables[group];
    for (int d = 1; d <= kDays; ++d)
        for (int l = 1; l <= kLessons; ++l) {
            const LessonCell& c = t.at(d, l);
            marks[d][l] = !c.group.empty() || !c.sub1.empty() || !c.sub2.empty();
        }
    return marks;
}

WeekMarks BusyLessons(const Teacher& teacher) {
    WeekMarks marks{};
    for (int d = 1; d <= kDays; ++d) {
        for (int l = 1; l <= kLessons; ++l) marks[d][l] = OccupancyAt(teacher, d, l) != Occupancy::Free;
    }
    return marks;
}

void PlaceLine(College& model, Session& session, int line, TeacherPosition teacher, const WeekMarks& occupied,
               const WeekMarks& busy, const PlacedFunction& placed) {
    const int g = session.sel.group;
    const RoomPositions positions = RoomPositionsOf(model, session);
    ComputeRoomOccupancy(model);
    const ExtractLine& x = model.extracts[g].lines[line];
    const std::string discipline = x.discipline;
    const std::string name = x.teacherGroup;
    GroupTimetable& t = model.timetables[g];
    const LessonLimits& limits = model.lessonLimits[g];
    for (int d = 1; d <= kDays; ++d) {
        if (model.specialisationDay[g] == d || model.groups[g].practiceDay == d) continue;
        const int first = std::max(1, limits.first[d]), last = std::min(kLessons, limits.last[d]);
        for (int l = first; l <= last; ++l) {
            if (occupied[d][l] || busy[d][l]) continue;
            // At most two lessons a day, and none on the day after a day that has it.
            if (LessonsOnDay(t, d, discipline) >= 2 || (d > 1 && LessonsOnDay(t, d - 1, discipline) > 0)) continue;
            // The occupancy is current at every slot: computed when the line
            // started and recomputed at each slot placed since.
            LessonEntry entry{discipline, name, t.at(d, l).group.room};
            const std::string kept = KeptRoomFreeAt(model, name, d, l);
            if (!kept.empty()) entry.room = kept;
            PlaceLesson(model, {g, d, l, kPartGroup}, entry, teacher);
            RecomputeRoomOccupancyAt(model, session, positions, d, l);
            CountGroupLines(model, session, g);
            if (placed) placed({d, l, discipline, name, entry.room});
            if (x.placed[1] >= x.hoursGroup) return;
        }
    }
}

std::vector<PlacedLesson> ComposeWholeGroupLines(College& model, Session& session, const CaptionFunction& caption,
                                                 const PlacedFunction& onPlaced) {
    RequireWriter();
    std::vector<PlacedLesson> placed;
    auto keep = [&](const PlacedLesson& p) {
        placed.push_back(p);
        if (onPlaced) onPlaced(p);
    };
    const int g = session.sel.group;
    if (!model.groups.valid(g) || !model.extracts.valid(g) || !model.timetables.valid(g)) return placed;
    auto show = [&](const std::string& text) {
        if (caption) caption(ShownCaption(model, text));
    };
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{session.Get<AutoCompositionState>().running};
    session.Get<AutoCompositionState>().running = true;
    // Each lesson is written whole as it is placed; the run is one change of the history.
    const std::string what = "Автомат: гр. " + model.groups[g].number;
    ChangeGroup history(what);
    struct Described {
        ChangeGroup& history;
        const std::string& what;
        const std::vector<PlacedLesson>& placed;
        ~Described() {
            const size_t n = placed.size(), tens = n % 100, ones = n % 10;
            const char* word = tens >= 11 && tens <= 14 ? "уроков" : ones == 1 ? "урок" : ones >= 2 && ones <= 4 ? "урока" : "уроков";
            try {
                history.SetDescription(what + ", " + std::to_string(n) + " " + word);
            } catch (...) {  // the lessons are written; only the history's line keeps its first text
            }
        }
    } described{history, what, placed};
    show(kAutoCompositionCaption);
    for (int i = 1; i <= model.extracts[g].lines.size(); ++i) {
        const ExtractLine& line = model.extracts[g].lines[i];
        if (IsNoTeacher(line.teacherGroup)) continue;
        CountGroupLines(model, session, g);
        if (line.hoursGroup == 0 || line.placed[1] >= line.hoursGroup) continue;
        show(line.discipline);
        WeekMarks occupied = OccupiedLessons(model, session, g);
        // A teacher missing from every department list has no week of its own: the
        // line is placed as for a free teacher, and no week file is written.
        const TeacherPosition teacher = FindTeacher(model, line.teacherGroup);
        SelectTeacher(session, teacher);
        const WeekMarks busy =
            teacher ? BusyLessons(model.departments[teacher.department].teachers[teacher.teacher]) : WeekMarks{};
        PlaceLine(model, session, i, teacher, occupied, busy, keep);
    }
    ComputePlacedCounts(model);
    return placed;
}

bool FirstLessonAllDays(College& model, Session& session, Dialogs& dialogs) {
    return LimitForAllDays(model, session, dialogs, "Начало уроков на все дни недели", "1-й урок?", true);
}

bool LastLessonAllDays(College& model, Session& session, Dialogs& dialogs) {
    return LimitForAllDays(model, session, dialogs, "Конец уроков на все дни недели", "Последний урок?", false);
}

bool ClearWholeGroupLessons(College& model, Session& session, Dialogs& dialogs) {
    RequireWriter();
    if (!model.timetables.valid(session.sel.group)) return false;
    if (!dialogs.Confirm("Очистка расписания от дисциплин \"по групе\"", "Уверены, что хотите очистить расписание?"))
        return false;
    ClearParts(model, session, {kPartGroup});
    ResetGroupComposition(model, session);
    return true;
}

bool ClearSubgroupLessons(College& model, Session& session, Dialogs& dialogs) {
    RequireWriter();
    if (!model.timetables.valid(session.sel.group)) return false;
    if (!dialogs.Confirm("Очистка расписания от дисциплин \"по подгруппам\"",
                         "Уверены, что хотите очистить расписание?"))
        return false;
    ClearParts(model, session, {kPartSub1, kPartSub2});
    ResetGroupComposition(model, session);
    return true;
}
