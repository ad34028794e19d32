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

// Sheet 1..8: departments 1-3 on sheets 1 and 2, 4-6 on 3 and 4 ...; odd sheets
// Monday to Wednesday, even ones Thursday to Saturday. `shortened` moves the top of
// sheets 3 and 4 up so that they begin with the lesson numbers.
void DrawTeachersSheet(const College& model, int sheet, bool shortened, Canvas& canvas);

// Row `row` of the group-sheet plan: up to four groups or bell columns.
void DrawGroupSheet(const College& model, int row, bool bold, bool larger, Canvas& canvas);
// "101 102 Звонки": the plan row's non-empty columns.
std::string GroupSheetName(const College& model, int row);

void DrawExtractSheet(const College& model, int group, Canvas& canvas);

// One department's teachers for one day; a small department gets the next day below.
void DrawDepartmentSheet(const College& model, int department, int day, Canvas& canvas);

// Variant 1..6: the pair of days and the half of the print-name list.
void DrawRoomSheet(const College& model, int variant, Canvas& canvas);
