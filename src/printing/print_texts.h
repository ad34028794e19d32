// Print texts: pages of formatted lines composed from the model (the group's
// teachers, a teacher's week and tarification, a specialisation, a group's week,
// the bell schedule, the no-rooms and needs-abbreviations checks), shown on the
// print-text screen and printed; and their layout onto pages for the printer.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "college/screens.h"
#include "platform/canvas.h"
#include "platform/grid.h"

struct College;
class Session;
class Dialogs;

enum PrintStyle : int { kRegular = 0, kBold = 1, kItalic = 2, kBoldItalic = 3 };

struct PrintLine {
    int size = 12;
    int style = kRegular;
    std::string text;  // with its left indent
    bool operator==(const PrintLine&) const = default;
};

struct PrintText {
    std::string typeface = "Times";
    std::vector<PrintLine> lines;
    // Every line is stored after a blank and a three-blank indent.
    void Add(int size, int style, const std::string& text) { lines.push_back({size, style, "    " + text}); }
};

// Kept for the whole run.
struct PrintTextsState {
    bool lessonStarts = false;        // "Начало урока" on the teacher's week
    int specialisationForm = 1;       // 1 by lessons (Times), 2 in columns (Courier)
    std::string lastTypeface = "Times";  // the needs-abbreviations check keeps it
};

// Whether `id` is one of the eight print-text screens.
bool IsPrintText(ScreenId id);
// The text of screen `id` for the current group, teacher or specialisation.
PrintText BuildPrintText(const College& model, const Session& session, ScreenId id);

// A text of 78 (or n) blanks with `text` inserted before its p-th character;
// the blanks after it move right.
std::string InsertAt(const std::string& line, int p, const std::string& text);

// "Другой..." of a text: asks for another group or teacher, switches the
// specialisation's form or the check's mode; "" caption when it does nothing.
std::string OtherButtonCaption(ScreenId id);
// True when the text changed.
bool PressOther(College& model, Session& session, Dialogs& dialogs, ScreenId id);
void ToggleLessonStarts(Session& session);

// The text laid out on A4 portrait pages in units of a 96 dots-per-inch screen,
// where type sizes mean what they mean on the print-text screen: one drawing per page.
inline constexpr int kTextPageWidth = 794, kTextPageHeight = 1123, kTextPageMargin = 38;
std::vector<std::function<void(Canvas&)>> PrintTextPages(const PrintText& text);

ScreenView PrintTextView(const College& model, const Session& session, ScreenId id);

#include "platform/page_printer.h"
// The print job of a text: its A4 pages.
PrintJob TextJob(const PrintText& text, const std::string& title);
