// The whole office under random sequences of the operator's changes on the demo
// college: placing and removing lessons, room choices, extract edits,
// specialisation lessons, automatic composition, presence marks, undo and redo.
// After every step a fresh load of the files holds what the model in memory
// holds and `check` finds nothing; undoing every change gives back the starting
// bytes of every file.
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>
#include <sstream>
#include <stdlib.h>

#include "absences/absent_groups.h"
#include "base/journal.h"
#include "common/fixtures.h"
#include "composition/auto_composition.h"
#include "composition/composition.h"
#include "composition/specialisation_edit.h"
#include "demo/demo.h"
#include "extracts/extract_edit.h"
#include "platform/dialogs.h"
#include "shell/history.h"
#include "shell/startup.h"
#include "timetable/consistency.h"

namespace fs = std::filesystem;

namespace {

const FixedClock kClock(DateTime{2026, 12, 9, 3, 10, 0});

// What the operations change, as text: timetables, teachers' weeks and presence,
// extracts, specialisation cells.
std::string Digest(const College& m) {
    std::ostringstream out;
    for (int g = 1; g <= m.groups.size(); ++g)
        for (int d = 1; d <= 6; ++d)
            for (int l = 1; l <= 14; ++l)
                for (int p = 1; p <= 3; ++p) {
                    const LessonEntry& e = m.timetables[g].at(d, l).part(p);
                    if (!e.empty()) out << g << ' ' << d << ' ' << l << ' ' << p << ' ' << e.discipline << '|' << e.teacher << '|' << e.room << '\n';
                }
    for (const Department& d : m.departments)
        for (const Teacher& t : d.teachers) {
            out << t.surname << ' ' << t.presence;
            for (int day = 1; day <= 6; ++day) out << ' ' << t.occupancy[day];
            out << '\n';
        }
    for (const GroupExtract& x : m.extracts)
        for (const ExtractLine& l : x.lines)
            out << l.discipline << ' ' << l.hoursGroup << ' ' << l.teacherGroup << ' ' << l.hoursSub1 << ' ' << l.hoursSub2 << '\n';
    for (const Specialisation& s : m.specialisations)
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h) out << s.key << ' ' << v << ' ' << h << ' ' << s.cell(v, h).teacher << ' ' << s.cell(v, h).room << ' ' << s.cell(v, h).lesson << '\n';
    return out.str();
}

struct Office {
    TempFolder dir;
    std::unique_ptr<College> model = std::make_unique<College>();
    Session session;
    ScriptedDialogs dialogs;
    College& m() { return *model; }

    explicit Office(const std::string& demo) {
        fs::copy(demo, dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        RunStartup(*model, session, dir.path(), kClock);
    }
    void Group(int g) {
        ChooseCompositionGroup(m(), session, g);
        RedrawGroupComposition(m(), session);
    }
};

// Each case loads the college several times: a few cases by default, more through
// RC_PARAMS (e.g. RC_PARAMS="max_success=200").
const bool kFewCases = [] { return ::setenv("RC_PARAMS", "max_success=8", 0) == 0; }();

TempFolder& DemoCollege() {
    static TempFolder* demo = [] {
        auto* d = new TempFolder;
        WriteDemoCollege(d->path(), DemoOptions{});
        return d;
    }();
    return *demo;
}

// One random change of the operator.
void Step(Office& o) {
    College& m = o.m();
    const int g = *rc::gen::inRange(1, m.groups.size() + 1);
    const int day = *rc::gen::inRange(1, 7), lesson = *rc::gen::inRange(1, 15);
    switch (*rc::gen::inRange(0, 9)) {
        case 0: {  // place a lesson of a line, as the composition screen's two clicks
            o.Group(g);
            if (m.extracts[g].lines.size() == 0) return;
            SelectExtractLine(m, o.session, *rc::gen::inRange(1, m.extracts[g].lines.size() + 1), 2);
            RedrawGroupComposition(m, o.session);
            PlaceAt(m, o.session, day, lesson, 1);
            break;
        }
        case 1:  // remove the whole-group lesson
            o.Group(g);
            RemoveAt(m, o.session, day, lesson, 3);
            break;
        case 2: {  // a room for a placed lesson
            o.Group(g);
            PlaceAt(m, o.session, day, lesson, 1);
            BeginRoomChoice(m, o.session, 1);
            AssignRoom(m, o.session, o.dialogs, *rc::gen::inRange(1, m.rooms.size() + 1));
            CancelComposition(m, o.session);
            break;
        }
        case 3: {  // the hours of an extract line no lesson uses
            const int line = m.extracts[g].lines.size() ? *rc::gen::inRange(1, m.extracts[g].lines.size() + 1) : 0;
            if (line == 0 || LineUsedInTimetable(m, g, line)) return;
            o.dialogs.Answer(std::to_string(*rc::gen::inRange(1, 9)));
            ChangeExtractHours(m, o.dialogs, g, line);
            break;
        }
        case 4: {  // a specialisation lesson placed, or a variant's lesson taken out
            if (m.specialisations.size() == 0) return;
            SelectSpecialisation(m, o.session, *rc::gen::inRange(1, m.specialisations.size() + 1));
            const Specialisation& s = m.specialisations[o.session.sel.specialisation];
            const int v = *rc::gen::inRange(1, s.variants + 1);
            if (*rc::gen::arbitrary<bool>()) {
                SpecialisationCellClick(m, o.session, o.dialogs, v, *rc::gen::inRange(1, s.hours + 1));
                SpecialisationLessonClick(m, o.session, v, lesson);
            } else {
                SpecialisationLessonDoubleClick(m, o.session, v, lesson);
            }
            break;
        }
        case 5:  // automatic composition of a group
            o.session.sel.group = g;
            ComposeWholeGroupLines(m, o.session);
            break;
        case 6: {  // a presence mark
            const int d = *rc::gen::inRange(1, m.departments.size() + 1);
            if (m.departments[d].teachers.size() == 0) return;
            TogglePresence(m, d, *rc::gen::inRange(1, m.departments[d].teachers.size() + 1));
            break;
        }
        case 7: {
            const std::string refusal = UndoAndReload(m, kClock, 1);
            RC_ASSERT(refusal.empty() || refusal == "Нечего отменять");
            break;
        }
        default: {
            const std::string refusal = RedoAndReload(m, kClock);
            RC_ASSERT(refusal.empty() || refusal == "Нечего возвращать");
            break;
        }
    }
}

RC_GTEST_PROP(Office, RandomChangesKeepFilesAndModelWholeAndUndoGivesBackEveryByte, ()) {
    Office office(DemoCollege().path());
    const auto start = FilesUnder(office.dir.path());
    const int steps = *rc::gen::inRange(1, 8);
    for (int k = 0; k < steps; ++k) {
        Step(office);
        auto fresh = std::make_unique<College>();
        Session scratch;
        RunStartup(*fresh, scratch, office.dir.path(), kClock);
        RC_ASSERT(Digest(*fresh) == Digest(office.m()));
        RC_ASSERT(CheckSemester(*fresh).empty());
    }
    while (UndoChanges(1).empty()) {
    }
    RC_ASSERT(UndoChanges(1) == "Нечего отменять");
    RC_ASSERT(FilesUnder(office.dir.path()) == start);
    StopJournal();
}

}  // namespace
