/*
 * Builds the plain-text lines that sum up a loaded semester, and the text of the about box.
 * SummaryLines reads the configuration, the college store's counts, the extract and timetable
 * totals and the main menu's caption, one string per line in a fixed order. AboutText composes the
 * version, a description, the licence and the folder, adding the semester line only when there is
 * a catalog caption.
 */
#include "shell/summary.h"

#include "extracts/extracts.h"
#include "shell/navigation.h"
#include "shell/startup.h"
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
    // No total of absent teachers is read from the model here; each department's count is added
    // up, so with no departments the figure is 0.
    for (const Department& d : model.departments) absent += d.absentCount;
    lines.push_back("departments: " + std::to_string(model.departments.size()));
    // For example, 40 teachers of whom 30 staff and 10 part-time, with 2 absent across
    // departments, give "teachers: 40 (staff 30, part-time 10, absent 2)".
    lines.push_back("teachers: " + std::to_string(model.allTeachers) + " (staff " + std::to_string(model.staffTeachers) +
                    ", part-time " + std::to_string(model.partTimeTeachers) + ", absent " + std::to_string(absent) + ")");
    lines.push_back("rooms: " + std::to_string(model.rooms.size()));
    // The budget and contract counts are printed as the model holds them; this line does not check
    // that they add up to the group total.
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

std::string AboutText(const AppConfig& config, const std::string& version, const std::string& folder) {
    // The adjacent literals join at compile time, and the leading literal concatenates because
    // version is a std::string; an empty catalogCaption drops the "Семестр" line entirely, so the
    // text then ends after the folder's newline.
    return "Урокосет " + version + "\n"
           "Расписание колледжа: кафедры, аудитории, группы, выписки и расписание.\n\n"
           "Лицензия: все права защищены; программа используется учебной частью колледжа "
           "на условиях, согласованных с её авторами.\n\n"
           "Папка семестра: " + folder + "\n" +
           (config.catalogCaption.empty() ? "" : "Семестр: " + config.catalogCaption + "\n");
}
