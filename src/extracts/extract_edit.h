// Editing a group's extract line by line, as the extract editor's buttons do it.
// Every change writes the group's ".vyp" at once and loads all extracts again;
// when the write fails the extract is put back as it was and the error goes on
// (the file itself is replaced whole or not at all).
#pragma once
#include <array>
#include <string>

struct ExtractData;
struct ExtractLine;
class Dialogs;

// 1 group line, 2 split line (teacherGroup "-"); teaching practice and additional
// training always count as group lines.
int LineShape(const ExtractLine& line);
// Whether the line's discipline stands in any part of any lesson of the group's week.
bool LineUsedInTimetable(const ExtractData& model, int group, int line);

enum ExtractEditButton : int {
    kEditName,
    kEditHours,
    kEditGroupTeacher,
    kEditSub1Teacher,
    kEditSub2Teacher,
    kEditInsert,
    kEditAdd,
    kEditRemove,
    kEditSplitMerge,
    kEditSaveAs,
    kEditOther,
    kEditButtonCount,
};

struct ExtractEditorButtons {
    std::array<bool, kEditButtonCount> enabled{};
    std::array<std::string, kEditButtonCount> captions;
};
// The buttons for the selected line: a used line (or no line at all) can only get
// new lines around it; a group line has no subgroup teachers, a split line no
// whole-group teacher; the split button reads as what it would do.
ExtractEditorButtons EditorButtons(const ExtractData& model, int group, int line);

// The operations on line `line` of group `group`. `line` is the selection: adding
// and inserting move it to the new line. Each stops without a change where the
// operator cancels or the line may not change.
void RenameExtractLine(ExtractData& model, Dialogs& dialogs, int group, int line);
void ChangeExtractHours(ExtractData& model, Dialogs& dialogs, int group, int line);
// `part` 1 whole group, 2 subgroup 1, 3 subgroup 2. "Н" stands for "Неизвестный";
// another answer must be a teacher of some department, else the field stays.
void ChangeExtractTeacher(ExtractData& model, Dialogs& dialogs, int group, int line, int part);
void SplitOrMergeExtractLine(ExtractData& model, int group, int line);
// At the end (`insert` false) or at the selected position; at most 30 lines.
void AddExtractLine(ExtractData& model, Dialogs& dialogs, int group, int& line, bool insert);
void RemoveExtractLine(ExtractData& model, Dialogs& dialogs, int group, int line);
// Writes the group's lines under another number after two prompts; returns the
// number written, "" when nothing was. A number that is no plain file name is
// refused with a message.
std::string SaveExtractUnderNumber(ExtractData& model, Dialogs& dialogs, int group);
