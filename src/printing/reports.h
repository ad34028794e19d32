// Word reports: a template of the templates folder filled through the word
// processor and saved into the output folder under the report's output name.
#pragma once
#include <string>
#include <vector>

struct College;
class Session;
class WordProcessor;

// Report settings that screens set before producing a report.
struct ReportSettings {
    int disciplinesMode = 1;   // department disciplines: 1 teachers, 2 hours
    bool lessonNumbers = true; // the college's day: a row of lesson numbers between departments
};

struct ReportEntry {
    const char* name;  // the template's base name, e.g. "vypgrup"
    // The output's name in the output folder, e.g. "vyp.docx".
    std::string (*output)(const College&, const Session&);
    // Fills the opened template; throws FileError when the template lacks a table,
    // row or column the report addresses, or what the report is about is missing.
    void (*fill)(WordProcessor&, const College&, const Session&);
};

// Every report, in the order of the catalogue.
const std::vector<ReportEntry>& Reports();
const ReportEntry* FindReport(const std::string& name);

// Opens the template, fills it, saves it over the output (atomically: an output
// that cannot be written stays as it was) and returns the output's path. Nothing
// is saved when filling fails. Showing the document is the caller's choice.
//
// Where only the ".doc" of the template is there, LibreOffice converts it into a
// temporary folder, within a time limit; the converted template is filled there
// first and moved into the templates folder only when that succeeded, so that a
// conversion that lost the tables is refused and tried again next time. A missing
// template is a FileError naming the ".docx" looked for.
std::string ProduceReport(WordProcessor& word, const College& college, const Session& session,
                          const ReportEntry& report);
// The time LibreOffice is given to convert a template (60 s); tests shorten it.
void SetConversionTimeLimit(int seconds);

// The group cell texts of the weekly group report for one lesson (discipline, room),
// as the timetable sheets print them too.
struct PrintedLesson {
    std::string text, room;
};
PrintedLesson GroupLessonPrint(const College& college, int group, int day, int lesson);
