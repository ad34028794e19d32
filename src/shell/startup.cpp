#include "shell/startup.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "base/files.h"
#include "base/journal.h"
#include "base/seen_files.h"
#include "base/text_reader.h"
#include "printing/sheets.h"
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

std::string TeacherReplacementsQuestion(const TeacherReplacements& r) {
    return "Преподавателей, которых нет в списках кафедр, придётся заменить на «Неизвестный» в " + r.Describe() +
           ". Если списки кафедр повреждены, нажмите «Отмена», исправьте их и запустите программу снова. Заменить?";
}

namespace {

// Temporary files that a write cut short (a kill, a power cut) left next to the
// data files, in every folder the program writes to: the reports' documents and
// converted templates too.
void RemoveLeftovers(const AppConfig& c) {
    std::vector<std::string> done;
    for (const std::string* folder :
         {&c.settingsFolder, &c.dataFolder, &c.departmentsFolder, &c.roomsFolder, &c.roomNotesFolder, &c.bellsFolder,
          &c.groupsFolder, &c.extractsFolder, &c.practiceFolder, &c.occupancyFolder, &c.timetableFolder,
          &c.specialisationFolder, &c.listsFolder, &c.absenceFolder, &c.autoFolder, &c.templateFolder,
          &c.outputFolder}) {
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

// The dates of the printed sheets from the clock and the semester in use; the
// signatures from the optional signatures file, line by line, where it has them.
void SetSheetHeading(const College& model, Session& session, const Clock& clock) {
    const DateTime now = clock.Now();
    SheetHeading heading = HeadingOn(now.year, now.month, model.config.currentCatalog);
    const std::string path = model.config.settingsFolder + kSignaturesFile;
    if (FileExists(path)) {
        TextReader in = TextReader::Open(path);
        for (std::string* line : {&heading.approvedBy, &heading.agreedBy}) {
            if (in.AtEnd()) break;
            const std::string text = in.ReadLine();
            if (!text.empty()) *line = text;
        }
    }
    session.Get<SheetHeading>() = heading;
}

// Step 6: every subsystem's initial modes.
void SetInitialModes(College& model, Session& session, const Clock& clock) {
    session.sel = Selection{};
    // Sunday has no timetable: the screens that show a chosen day start on Monday.
    const int weekday = clock.Now().weekday;
    session.sel.day = weekday == 7 ? 1 : weekday;
    session.options = DisplayOptions{};
    SetSheetHeading(model, session, clock);
}

// Step 9: the data, each part relying on the ones before it.
void LoadData(College& model, Session& session, StartupWindow& window) {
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
    LoadAllExtracts(model, [&](const TeacherReplacements& r) {
        return window.AcceptTeacherReplacements(TeacherReplacementsQuestion(r));
    });
    ComputePlacedCounts(model);
}

}  // namespace

void RunStartup(College& model, Session& session, const std::string& workFolder, const Clock& clock, StartupWindow& window) {
    model.loaded = false;
    StopJournal();  // the start-up's own writes (files made when missing) are no changes to undo
    window.PlaceWindow();
    ReadConfigChain(model.config, workFolder);
    window.ShowCatalogCaptions(model);
    ReadCatalogConfig(model.config);
    window.ClaimSemester(model);
    // A change a crash cut short is made whole before anything of it is read: by the
    // writer, or by anyone while nobody writes (its process ended with the change).
    std::vector<std::string> recovered;
    if (!LookingOnly() || !SemesterWrittenElsewhere())
        recovered = RecoverUnfinishedChanges(ProgramFolder(model.config));
    // Temporaries of a program that writes now are its own, on another workstation too.
    if (!SemesterWrittenElsewhere()) RemoveLeftovers(model.config);
    const LookingStartup startupWrites;  // a program that only looks keeps them in memory
    LoadSharedLists(model);
    SetInitialModes(model, session, clock);
    window.SetInitialMenuState(model, session);
    // Step 7, the day-name tables, are constants (kShortDayNames and the others).
    window.SetTitle(StartupTitle(model));
    {
        // The files a load creates (those missing) or rewrites (normalised extracts)
        // change only when the whole load has succeeded: a failed start changes none.
        FileBatch writes;
        LoadData(model, session, window);
        LoadDivisionPlan(model);  // step 10: placement of the composition screen's division tables
        writes.Commit();
    }
    window.LayOutScreens();
    const AppConfig& c = model.config;
    if (!LookingOnly())
        PruneHistory(ProgramFolder(c), std::chrono::duration_cast<std::chrono::seconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count());
    StartJournal(ProgramFolder(c), {c.dataFolder, c.listsFolder});
    model.loaded = true;
    window.ShowMainMenu();
    if (!recovered.empty()) window.ReportRecoveredChanges(recovered);
}

void ReloadSemester(College& model, Session& session, const Clock& clock) {
    auto fresh = std::make_unique<College>();
    Session scratch;
    RereadingFiles rereading;
    try {
        RunStartup(*fresh, scratch, model.config.workFolder, clock);
    } catch (...) {
        // The model stays as it was, and so does the journal of its changes.
        const AppConfig& c = model.config;
        StartJournal(ProgramFolder(c), {c.dataFolder, c.listsFolder});
        throw;
    }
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
