/*
 * Gathers one teacher's workload from every group's extract. ForEachLoadLine walks the groups
 * financed 1 or 2 and reports each extract line that names the teacher, together with the part of
 * the group the teacher gives. BuildWorkload adds those hours to the budget or contract totals and
 * to the written-work sums, fills the two line lists and counts each line's placed lessons from
 * the group's timetable; it then adds the specialisation hours to the budget. WorkloadTotalsOf
 * repeats the same walk for the totals alone, and RemainingText formats a line's hours still
 * unplaced.
 */
#include "workload/workload.h"

#include "base/textutil.h"
#include "college/college.h"

namespace {

// The whole walk over one teacher's extract lines, shared by the full workload and
// the totals: `add` gets each workload line as it arises, with its list (1 budget,
// 2 contract) and the extract line it comes from.
template <class Add>
void ForEachLoadLine(const College& m, const std::string& t, Add add) {
    // Only positions present in both tables are walked: for example, 10 groups and 8 extracts walk
    // groups 1 to 8.
    const int groups = m.groups.size() < m.extracts.size() ? m.groups.size() : m.extracts.size();
    for (int g = 1; g <= groups; ++g) {
        const int financing = m.groups[g].financing;
        // A group with any other financing is skipped, so its lines count in neither list nor any
        // total.
        if (financing != 1 && financing != 2) continue;
        const GroupExtract& x = m.extracts[g];
        for (int j = 1; j <= x.lines.size(); ++j) {
            const ExtractLine& line = x.lines[j];
            // A teacher named both for the whole group and for a subgroup gets two calls for the
            // same line.
            if (line.teacherGroup == t) add(financing, g, j, line, kLoadWholeGroup);
            const bool sub1 = line.teacherSub1 == t;
            const bool sub2 = line.teacherSub2 == t;
            // A teacher named for both subgroups gets a single call with kind 4, whose hours are
            // the sum of both subgroups.
            if (sub1 && sub2)
                add(financing, g, j, line, kLoadBothSubgroups);
            else if (sub1)
                add(financing, g, j, line, kLoadSub1);
            else if (sub2)
                add(financing, g, j, line, kLoadSub2);
        }
    }
}

int HoursOf(const ExtractLine& line, int kind) {
    switch (kind) {
        case kLoadWholeGroup: return line.hoursGroup;
        case kLoadSub1: return line.hoursSub1;
        case kLoadSub2: return line.hoursSub2;
        // Reached by kLoadBothSubgroups: 2 hours in the first subgroup and 3 in the second give 5.
        default: return line.hoursSub1 + line.hoursSub2;
    }
}

std::string HoursTextOf(const ExtractLine& line, int kind) {
    switch (kind) {
        case kLoadWholeGroup: return std::to_string(line.hoursGroup);
        case kLoadSub1: return std::to_string(line.hoursSub1) + " /";
        case kLoadSub2: return "/ " + std::to_string(line.hoursSub2);
        // The side of the slash marks the subgroup: "2 /" is the first subgroup, "/ 3" the second,
        // "2 / 3" both.
        default: return std::to_string(line.hoursSub1) + " / " + std::to_string(line.hoursSub2);
    }
}

// A teacher's hours and placed hours in one specialisation: every cell is one hour.
struct SpecialisationHours {
    int hours = 0;
    int placed = 0;
};
// Counts matching cells over all variants and hours: for example, 3 cells naming the teacher, 2 of
// them with a lesson, give hours 3 and placed 2.
SpecialisationHours HoursIn(const Specialisation& s, const std::string& t) {
    SpecialisationHours h;
    for (int v = 1; v <= s.variants; ++v)
        for (int hour = 1; hour <= s.hours; ++hour) {
            const SpecialisationCell& c = s.cell(v, hour);
            if (c.teacher != t) continue;
            ++h.hours;
            if (c.lesson != 0) ++h.placed;
        }
    return h;
}

void CountPlaced(const College& m, const std::string& t, TeacherLoadLine& l) {
    // A line whose group has no valid timetable keeps every placed count at 0.
    if (!m.timetables.valid(l.groupPosition)) return;
    const GroupTimetable& week = m.timetables[l.groupPosition];
    for (int d = 1; d <= kDays; ++d)
        for (int lesson = 1; lesson <= kLessons; ++lesson) {
            const LessonCell& cell = week.at(d, lesson);
            // Each of the cell's three parts adds to placed[p] when both the teacher and the
            // discipline match; the extract line itself is not compared.
            for (int p = 1; p <= 3; ++p) {
                const LessonEntry& e = cell.part(p);
                if (e.teacher == t && e.discipline == l.discipline) ++l.placed[p];
            }
        }
}

}  // namespace

// For example, 15 gives 1 and 12 gives -1.
int WrittenWorkIndex(int percent) { return percent == 10 ? 0 : percent == 15 ? 1 : percent == 20 ? 2 : -1; }

TeacherWorkload BuildWorkload(const College& m, const std::string& t) {
    TeacherWorkload w;
    w.teacher = t;
    ForEachLoadLine(m, t, [&](int financing, int g, int j, const ExtractLine& line, int kind) {
        const int hours = HoursOf(line, kind);
        (financing == 1 ? w.budgetTotal : w.contractTotal) += hours;
        // Every rule that matches adds the hours once: a line matched twice counts twice.
        for (const WrittenWorkRule& rule : m.writtenWorkRules) {
            const int k = WrittenWorkIndex(rule.percent);
            // Contract sums start at index 3, so a 15 % rule matching a contract line adds to
            // writtenWork[4].
            if (k >= 0 && RuleMatches(rule, line.discipline)) w.writtenWork[(financing == 1 ? 0 : 3) + k] += hours;
        }
        auto& list = financing == 1 ? w.budgetLines : w.contractLines;
        // Hours of a line that does not fit are already in the totals and the written-work sums
        // above; only the refused count grows.
        if (list.full()) {
            ++(financing == 1 ? w.budgetRefused : w.contractRefused);
            return;
        }
        TeacherLoadLine& l = list.push_back({});
        // The group number is kept for display, and the position g and line j for the jumps from
        // the grid.
        l.group = m.groups[g].number;
        l.discipline = line.discipline;
        l.hours = hours;
        l.hoursText = HoursTextOf(line, kind);
        l.loadKind = kind;
        l.groupPosition = g;
        l.extractLine = j;
        CountPlaced(m, t, l);
    });
    for (const Specialisation& s : m.specialisations) {
        const SpecialisationHours h = HoursIn(s, t);
        w.specialisationTotal += h.hours;
        // A specialisation with no hours adds no row, and once the table is full its hours still
        // go into specialisationTotal.
        if (h.hours == 0 || w.specialisationRows.full()) continue;
        w.specialisationRows.push_back(
            {"Специализация - " + std::to_string(s.course) + " курс " + s.division, h.hours, h.hours - h.placed});
    }
    // Added after the walk, so budgetTotal holds both the budget lines and all specialisation
    // hours.
    w.budgetTotal += w.specialisationTotal;
    return w;
}

WorkloadTotals WorkloadTotalsOf(const College& m, const std::string& t) {
    WorkloadTotals totals;
    ForEachLoadLine(m, t, [&](int financing, int, int, const ExtractLine& line, int kind) {
        (financing == 1 ? totals.budgetTotal : totals.contractTotal) += HoursOf(line, kind);
    });
    // Same sums as BuildWorkload, but nothing is listed, so no line is refused.
    for (const Specialisation& s : m.specialisations) totals.budgetTotal += HoursIn(s, t).hours;
    return totals;
}

std::string RemainingText(const TeacherLoadLine& l) {
    const int h = l.hours;
    // A line with 0 hours shows blank even when lessons are placed.
    if (h == 0) return "";
    switch (l.loadKind) {
        case kLoadWholeGroup:
            // Only whole-group lessons count: 4 hours with 1 placed shows 3, right-aligned in 3
            // characters.
            return l.placed[1] < h ? RightAligned(h - l.placed[1], 3) : "";
        case kLoadSub1:
            return l.placed[2] < h ? RightAligned(std::to_string(h - l.placed[2]) + " /", 3) : "";
        case kLoadSub2:
            return l.placed[3] < h ? RightAligned("/ " + std::to_string(h - l.placed[3]), 3) : "";
        default: {
            // Both subgroups are compared with the summed hours: 2 + 2 = 4 hours with 1 + 2 placed
            // leaves 1.
            const int placed = l.placed[2] + l.placed[3];
            return placed < h ? RightAligned(h - placed, 3) : "";
        }
    }
}
