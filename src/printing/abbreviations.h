// The abbreviations screen (ScreenId 251): the current group's disciplines with
// their print forms and lengths, the two edit fields of the selected discipline,
// saving and removing a pseudonym. And the needs-abbreviations check: the lines
// of the print text that lists every discipline too long for its cell.
#pragma once
#include <string>
#include <vector>

#include "platform/cell.h"
#include "platform/grid.h"

struct College;
class Session;
class Dialogs;

inline constexpr Colour kAbbreviationHeadColour = 0xC0DCC0;

// The selected discipline (a line of the current group's extract) and the texts of
// the two edit fields as the operator typed them.
struct AbbreviationsState {
    int row = 1;
    std::string groupField, subgroupField;
};

// What an edit field of kind 1 (whole group) or 2 (subgroup) shows around it.
struct AbbreviationField {
    std::string text;
    Colour background = kWhite;   // #C0DCC0 when the form equals the full name
    std::string length;           // "Знаки": the form's length
    std::string overflow;         // "" none, else " " + the first characters that fit
    Colour overflowColour = kBlack, overflowBackground = kYellow;
};

// The selected line's discipline ("" without one) and its name without the marker.
std::string SelectedAbbreviationDiscipline(const College& model, const Session& session);
AbbreviationField AbbreviationFieldView(const College& model, const Session& session, int kind);

Cell AbbreviationCell(const College& model, const Session& session, int row, int column);
Cell AbbreviationGroupCell(const College& model, const Session& session, int row, int column);
Grid AbbreviationGrid(const College& model, const Session& session);
Grid AbbreviationGroupGrid(const College& model, const Session& session);
ScreenView AbbreviationsView(const College& model, const Session& session);

// Selecting a row fills the edit fields with its pseudonym's forms (empty without one).
void SelectAbbreviationRow(College& model, Session& session, int row);
void ChooseAbbreviationGroup(College& model, Session& session, int row);
void SetAbbreviationField(Session& session, int kind, const std::string& text);
// "Сохранить": both fields filled, the pseudonym of the selected discipline gets
// them (a new one takes its place in order); "psevdon.set" is written at once.
void SaveAbbreviation(College& model, Session& session, Dialogs& dialogs);
// "Удалить": after confirmation the selected discipline's pseudonym goes.
void RemoveAbbreviation(College& model, Session& session, Dialogs& dialogs);

// ---------------------------------------------------------------- needs-abbreviations check

struct PrintTextLine {
    std::string text;
    int size = 12;
    bool bold = false;
};

// Mode 1 every discipline too long for its cell, with the pseudonym's form; mode 2
// (the first one shown) only those without a pseudonym.
struct AbbreviationCheckState {
    int mode = 2;
};
std::vector<PrintTextLine> AbbreviationCheckLines(const College& model, int mode);
// "Все / Сокращ": the other mode.
void ToggleAbbreviationCheckMode(Session& session);
