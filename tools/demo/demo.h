// The demo college: a fictional music and pedagogy college, written
// deterministically. `full` fills every table to its limit (benchmarks, stress).
#pragma once
#include <string>

#include "college/college.h"

struct DemoOptions {
    bool full = false;
    std::string templates;  // a folder of report templates (".docx") copied into the college; "" none
};

// Writes the working folder DIR: "urk-jer.ini", the settings folder and every
// catalog with its data. Existing files are overwritten.
void WriteDemoCollege(const std::string& dir, const DemoOptions& options);

// The stages, one per subsystem, each filling the model of one catalog and
// writing its files through the model's own savers. They run in this order.
void WriteDemoConfig(const std::string& dir);
void CreateDemoFolders(const AppConfig& config);
void WriteDemoStore(College& model, const DemoOptions& options);
// Extracts, specialisations, a partly composed timetable with the teachers' codes,
// lesson limits, bells, pseudonyms and written-work rules.
void WriteDemoTimetable(College& model, const DemoOptions& options);
// "otdelplan.ini" and the room picker of the group composition screen.
void WriteDemoComposition(College& model, const DemoOptions& options);
// A photograph of the first room for the now screen.
void WriteDemoPhotographs(College& model);
// The report templates of `options.templates` copied into the templates folder.
void WriteDemoTemplates(const AppConfig& config, const DemoOptions& options);
