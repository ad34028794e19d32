// Timetable sheets: pages the program draws itself (the teachers' main sheet, the
// group timetable sheet, the group extract sheet, the department day sheet and the
// room occupancy sheet). One drawing function per sheet paints the screen, the
// print preview, the printer and the PDF file; positions are in page units.
#pragma once
#include <string>

#include "platform/canvas.h"
#include "platform/grid.h"

struct College;

// The drawn page in units, the paper it fills and the zoom of its screen.
struct SheetPage {
    int width = 0, height = 0;                 // units of the drawing
    int paperWidthMm = 0, paperHeightMm = 0;   // A3 landscape, A3 portrait, A4 ...
    int zoomPercent = 100;
    bool landscape() const { return paperWidthMm > paperHeightMm; }
};

inline constexpr int kTeacherSheets = 8;
inline constexpr int kRoomSheetVariants = 6;
inline constexpr int kRoomSheetColumns = 36;

SheetPage TeachersSheetPage();    // A3 landscape, 60 %
SheetPage GroupSheetPage();       // A3 portrait, 100 %
SheetPage ExtractSheetPage();     // A4 portrait, 90 %
SheetPage DepartmentSheetPage();  // A4 landscape, 80 %
SheetPage RoomSheetPage();        // A3 landscape, 60 %

// The dates and signatures at the top of the teachers' sheets 1 and 2 and of the
// group extract sheet. Kept for the run (session.Get<SheetHeading>()), set at
// start-up from the clock, the semester in use and the optional signatures file.
struct SheetHeading {
    std::string approvedBy = "_________ Н.Н.Первов";  // under "Утверждаю"
    std::string agreedBy = "_________ К.К.Вторая";    // under "Согласовано"
    int year = 2006;       // the year of the approval lines
    int yearStart = 2005;  // the academic year's first year
    int half = 1;          // 1 or 2
    std::string DateLine() const;  // "\"____\"____________ 2006 г."
    std::string HalfLine() const;  // "1 полугодие 2005-2006 уч.год"
};
// The heading on a date: the academic year starts on 1 September; catalogs 1 and 2
// are the first and the second half, the others take the half of the date.
SheetHeading HeadingOn(int year, int month, int catalog);
// The signatures file of the settings folder: line 1 the line under "Утверждаю",
// line 2 the one under "Согласовано"; a missing file or line keeps the default.
inline constexpr const char* kSignaturesFile = "podpisi.set";

// Sheet 1..8: departments 1-3 on sheets 1 and 2, 4-6 on 3 and 4 ...; odd sheets
// Monday to Wednesday, even ones Thursday to Saturday. `shortened` moves the top of
// sheets 3 and 4 up so that they begin with the lesson numbers. The teacher rows
// shrink to fit the page down to a smallest height; more rows go on to further
// pages, each with the day names and lesson numbers again.
int TeachersSheetPages(const College& model, int sheet, bool shortened);
void DrawTeachersSheet(const College& model, int sheet, bool shortened, Canvas& canvas, int page = 1,
                       const SheetHeading& heading = SheetHeading{});

// Row `row` of the group-sheet plan: up to four groups or bell columns.
void DrawGroupSheet(const College& model, int row, bool bold, bool larger, Canvas& canvas);
// "101 102 Звонки": the plan row's non-empty columns.
std::string GroupSheetName(const College& model, int row);

void DrawExtractSheet(const College& model, int group, Canvas& canvas, const SheetHeading& heading = SheetHeading{});

// One department's teachers for one day; a small department gets the next day below.
void DrawDepartmentSheet(const College& model, int department, int day, Canvas& canvas);

// Variant 1..6: the pair of days and the half of the print-name list.
void DrawRoomSheet(const College& model, int variant, Canvas& canvas);
