#include "shell/startup.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/files.h"
#include "base/seen_files.h"
#include "store/departments.h"
#include "store/groups.h"
#include "store/rooms.h"
#include "extracts/extracts.h"
#include "store/pseudonyms.h"
#include "store/division_plan.h"
#include "timetable/specialisation.h"
#include "timetable/timetable.h"
#include "absences/absent_groups.h"
#include "timetable/bells.h"
#include "store/written_work.h"
#include "shell/writer_lock.h"

std::string StartupTitle(const College& model) { return model.config.titlePrefix + " : Урокосет"; }

namespace {

// Temporary files that a write cut short (a kill, a power cut) left next to the
// data files, in every folder the program writes to.
void RemoveLeftovers(const AppConfig& c) {
    std::vector<std::string> done;
    for (const std::string* folder :
         {&c.settingsFolder, &c.dataFolder, &c.departmentsFolder, &c.roomsFolder, &c.roomNotesFolder, &c.bellsFolder,
          &c.groupsFolder, &c.extractsFolder, &c.practiceFolder, &c.occupancyFolder, &c.timetableFolder,
          &c.specialisationFolder, &c.listsFolder, &c.absenceFolder, &c.autoFolder}) {
        if (folder->empty() || std::find(done.begin(), done.end(), *folder) != done.end()) continue;
        done.push_back(*folder);
        RemoveLeftoverTemporaries(*folder);
    }
}

// Step 5: the shared lists and the room sets.
void LoadSharedLists(College& model) {
    LoadWrittenWorkRules(model);  // "pismen.set"
    LoadPseudonyms(model);        // "psevdon.set"
    LoadSpecialGroupLines(model);
    LoadRoomSets(model);
}

// Step 6: every subsystem's initial modes.
void SetInitialModes(College& model, Session& session, const Clock& clock) {
    session.sel = Selection{};
    session.sel.day = clock.Now().weekday;
    session.options = DisplayOptions{};
}

// Step 9: the data, each part relying on the ones before it.
void LoadData(College& model, Session& session) {
    // 9.1 divisions, courses and groups
    LoadGroups(model);
    // 9.2 every group's timetable and lesson limits
    LoadAllTimetables(model);
    // 9.3 departments, teachers, absences, occupancy, orders lists
    LoadDepartments(model);
    ComputeAbsentTeacherGroups(model);  // the groups the absent teachers teach
    // 9.4 current department and teacher
    session.sel.department = 1;
    session.sel.teacher = 1;
    // 9.5 bell schedules
    LoadBellSchedules(model);
    // 9.6 rooms and room notes
    LoadRooms(model);
    // 9.7 specialisations and specialisation days
    LoadSpecialisations(model);
    session.sel.specialisation = 1;
    // 9.8 extracts and placed counts
    LoadAllExtracts(model);
    ComputePlacedCounts(model);
}

}  // namespace

void RunStartup(College& model, Session& session, const std::string& workFolder, const Clock& clock, StartupWindow& window) {
    model.loaded = false;
    window.PlaceWindow();
    ReadConfigChain(model.config, workFolder);
    window.ShowCatalogCaptions(model);
    ReadCatalogConfig(model.config);
    window.ClaimSemester(model);
    // Temporaries of a program that writes now are its own, on another workstation too.
    if (!SemesterWrittenElsewhere()) RemoveLeftovers(model.config);
    const LookingStartup startupWrites;  // a program that only looks keeps them in memory
    LoadSharedLists(model);
    SetInitialModes(model, session, clock);
    window.SetInitialMenuState(model, session);
    // Step 7, the day-name tables, are constants (kShortDayNames and the others).
    window.SetTitle(StartupTitle(model));
    LoadData(model, session);
    LoadDivisionPlan(model);  // step 10: placement of the composition screen's division tables
    window.LayOutScreens();
    model.loaded = true;
    window.ShowMainMenu();
}

void ReloadSemester(College& model, Session& session, const Clock& clock) {
    auto fresh = std::make_unique<College>();
    Session scratch;
    RereadingFiles rereading;
    {
        const LookingStartup startupWrites;
        ReadConfigChain(fresh->config, model.config.workFolder);
        ReadCatalogConfig(fresh->config);
        LoadSharedLists(*fresh);
        SetInitialModes(*fresh, scratch, clock);
        LoadData(*fresh, scratch);
        LoadDivisionPlan(*fresh);
    }
    fresh->loaded = true;
    model = std::move(*fresh);
    rereading.Done();
    Selection& sel = session.sel;
    auto keep = [](int& position, int size) { position = std::clamp(position, 1, std::max(1, size)); };
    keep(sel.department, model.departments.size());
    keep(sel.teacher, model.departments.valid(sel.department) ? model.departments[sel.department].teachers.size() : 0);
    keep(sel.group, model.groups.size());
    keep(sel.room, model.rooms.size());
    keep(sel.specialisation, model.specialisations.size());
}

void RunStartup(College& model, Session& session, const std::string& workFolder, const Clock& clock) {
    StartupWindow none;
    RunStartup(model, session, workFolder, clock, none);
}
