#include "shell/summary.h"

#include "extracts/extracts.h"
#include "shell/navigation.h"
#include "shell/startup.h"
#include "timetable/consistency.h"
#include "timetable/timetable.h"

std::vector<std::string> SummaryLines(const College& model, const Session& session, const Clock& clock) {
    const AppConfig& c = model.config;
    std::vector<std::string> lines;
    lines.push_back("catalog: " + std::to_string(c.currentCatalog) + " " + c.catalogCaption);
    lines.push_back("data folder: " + c.dataFolder);
    lines.push_back("title: " + StartupTitle(model));
    lines.push_back(std::string("auto composition: ") + (c.autoCompositionAllowed ? "on" : "off"));
    // college data store
    int absent = 0;
    for (const Department& d : model.departments) absent += d.absentCount;
    lines.push_back("departments: " + std::to_string(model.departments.size()));
    lines.push_back("teachers: " + std::to_string(model.allTeachers) + " (staff " + std::to_string(model.staffTeachers) +
                    ", part-time " + std::to_string(model.partTimeTeachers) + ", absent " + std::to_string(absent) + ")");
    lines.push_back("rooms: " + std::to_string(model.rooms.size()));
    lines.push_back("groups: " + std::to_string(model.groups.size()) + " (budget " + std::to_string(model.budgetGroups) +
                    ", contract " + std::to_string(model.contractGroups) + ")");
    // timetable, extracts, specialisations
    lines.push_back("specialisations: " + std::to_string(model.specialisations.size()));
    lines.push_back("extract lines: " + std::to_string(ExtractLineCount(model)));
    lines.push_back("placed lessons: " + std::to_string(PlacedLessonCount(model)));
    // The main menu's caption after start-up, with the lesson running at the clock's moment.
    lines.push_back("caption: " + CaptionFor(model, session, ScreenId::kMainMenu, PresentMoment(model, session, clock)));
    return lines;
}

namespace {

// At most `shown` lines, then how many more there are.
std::string Listed(const std::vector<std::string>& lines, size_t shown) {
    std::string text;
    for (size_t i = 0; i < lines.size() && i < shown; ++i) text += lines[i] + "\n";
    if (lines.size() > shown) text += "… и ещё " + std::to_string(lines.size() - shown) + "\n";
    return text;
}

}  // namespace

void CheckSemesterCommand(College& model, Dialogs& dialogs) {
    const std::vector<std::string> found = CheckSemester(model);
    if (found.empty()) {
        dialogs.Message("Расписание и занятость преподавателей согласованы.");
        return;
    }
    dialogs.Message("Найдено расхождений: " + std::to_string(found.size()) + "\n\n" + Listed(found, 30));
    if (!dialogs.Confirm("Проверка расписания", "Исправить коды занятости 3 и 5 по расписанию и специализациям?"))
        return;
    const std::vector<std::string> changed = RepairOccupancy(model);
    dialogs.Message(changed.empty() ? std::string("Коды занятости не изменены.")
                                    : "Изменено кодов: " + std::to_string(changed.size()) + "\n\n" +
                                          Listed(changed, 30));
}
