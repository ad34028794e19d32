/*
 * Provides the extract editor's operations on one group's lines: which buttons are enabled, and
 * the rename, hours, teacher, split/merge, add, remove and save-under-number actions. Each line
 * edit first goes through EditableLine, which refuses a missing line or one whose discipline
 * stands in the group's timetable. It then asks the operator through Dialogs and passes a change
 * to Commit. Commit applies the change, writes the group's file in a FileBatch and restores the
 * extract if the write throws. It then reloads all extracts and recomputes the placed counts.
 * LineShape decides whether hours and teachers live in the group fields or the subgroup fields.
 */
#include "extracts/extract_edit.h"

#include <functional>

#include "base/cp1251.h"
#include "base/files.h"
#include "base/numbers.h"
#include "extracts/extract_data.h"
#include "platform/dialogs.h"
#include "store/departments.h"
#include "store/groups.h"

// Practice and additional training count as group lines whatever teacherGroup holds; any other
// line is split exactly when teacherGroup is "-".
int LineShape(const ExtractLine& line) {
    if (IsTeachingPractice(line.discipline) || IsAdditionalTraining(line.discipline)) return 1;
    return line.teacherGroup == "-" ? 2 : 1;
}

bool LineUsedInTimetable(const ExtractData& m, int group, int line) {
    if (!m.extracts.valid(group) || !m.extracts[group].lines.valid(line) || !m.timetables.valid(group)) return false;
    const std::string& discipline = m.extracts[group].lines[line].discipline;
    const GroupTimetable& t = m.timetables[group];
    // Every day, lesson and all three parts are scanned; the first exact match of the discipline
    // text ends the search.
    for (int d = 1; d <= kDays; ++d)
        for (int l = 1; l <= kLessons; ++l)
            for (int p = 1; p <= 3; ++p)
                if (t.at(d, l).part(p).discipline == discipline) return true;
    return false;
}

ExtractEditorButtons EditorButtons(const ExtractData& m, int group, int line) {
    ExtractEditorButtons b;
    b.captions = {"Название дисциплины", "Кол-во часов",     "Преподаватель на группу", "1-й Препод.",
                  "2-й Препод.",         "Вставка строки",   "Добавление строки",       "Ликвидация строки",
                  "Разбить на подгруппы", "Сохранить как...", "Другая..."};
    // Every button starts enabled and is then switched off by the rules below.
    b.enabled.fill(true);
    const bool exists = m.extracts.valid(group) && m.extracts[group].lines.valid(line);
    const int lineButtons[] = {kEditName, kEditHours, kEditGroupTeacher, kEditSub1Teacher, kEditSub2Teacher,
                               kEditRemove, kEditSplitMerge};
    // Insert, Add, Save-as and Other are not in lineButtons, so they stay enabled even with no
    // line or a used line.
    if (!exists || LineUsedInTimetable(m, group, line))
        for (int k : lineButtons) b.enabled[k] = false;
    if (!exists) return b;
    // A group line loses both subgroup-teacher buttons; a split line loses the group-teacher
    // button and its split button is relabelled as merge.
    if (LineShape(m.extracts[group].lines[line]) == 1) {
        b.enabled[kEditSub1Teacher] = b.enabled[kEditSub2Teacher] = false;
    } else {
        b.enabled[kEditGroupTeacher] = false;
        b.captions[kEditSplitMerge] = "Объединить в группу";
    }
    return b;
}

namespace {

const std::string kNoTeacher = "-";

// The line an editing button may change: it exists and no lesson holds its discipline.
ExtractLine* EditableLine(ExtractData& m, int group, int line) {
    if (!m.extracts.valid(group) || !m.extracts[group].lines.valid(line)) return nullptr;
    if (LineUsedInTimetable(m, group, line)) return nullptr;
    return &m.extracts[group].lines[line];
}

// Applies a change to the group's extract, writes its file and loads all extracts
// again. A failed write puts the extract back before the error goes on.
void Commit(ExtractData& m, int group, const std::function<void(GroupExtract&)>& change) {
    RequireWriter();
    // The whole extract is copied so that a failed write can put back exactly what was there.
    GroupExtract before = m.extracts[group];
    change(m.extracts[group]);
    try {
        FileBatch batch("Выписка гр. " + m.groups[group].number + " изменена");
        SaveGroupExtract(m, group);
        // The batch is committed only after SaveGroupExtract returns; a throw from either goes to
        // the catch, which restores the copy and rethrows.
        batch.Commit();
    } catch (...) {
        m.extracts[group] = std::move(before);
        throw;
    }
    // Reload and recount run only after a successful write, so the model is read back from the
    // files just written.
    LoadAllExtracts(m);
    ComputePlacedCounts(m);
}

// A discipline name is one line of the file: no line breaks or other control
// characters, only what Windows-1251 holds.
bool AcceptDiscipline(Dialogs& dialogs, const std::string& name) {
    bool plain = IsCp1251Encodable(name);
    // Bytes below 0x20 and DEL are refused; bytes from 0x80 up pass this loop and are judged by
    // IsCp1251Encodable alone.
    for (unsigned char c : name) plain = plain && c >= 0x20 && c != 0x7F;
    if (!plain) {
        dialogs.Message("Название «" + name + "» содержит недопустимые знаки. Ничего не изменено.");
        return false;
    }
    // "-" marks an empty cell in the files: a line of that name would take every
    // empty cell for its lesson.
    const size_t first = name.find_first_not_of(' ');
    if (first != std::string::npos && name.substr(first, name.find_last_not_of(' ') - first + 1) == "-") {
        dialogs.Message("Название «-» означает пустую клетку расписания и не может быть названием дисциплины. Ничего не изменено.");
        return false;
    }
    return true;
}

// A split line gets 2 hours per subgroup and unknown teachers for both; a group line gets 2 group
// hours. Other fields keep ExtractLine's defaults.
ExtractLine NewLine(bool split) {
    ExtractLine x;
    x.discipline = "Новая дисциплина!";
    if (split) {
        x.teacherGroup = kNoTeacher;
        x.hoursSub1 = x.hoursSub2 = 2;
        x.teacherSub1 = x.teacherSub2 = kUnknownTeacher;
    } else {
        x.hoursGroup = 2;
        x.teacherGroup = kUnknownTeacher;
    }
    return x;
}

}  // namespace

void RenameExtractLine(ExtractData& m, Dialogs& dialogs, int group, int line) {
    const ExtractLine* x = EditableLine(m, group, line);
    if (x == nullptr) return;
    const std::string answer =
        dialogs.Input("Изменение названия дисциплины", "Новое название дисциплины?", x->discipline);
    // An empty answer counts as cancel.
    if (answer.empty() || !AcceptDiscipline(dialogs, answer)) return;
    Commit(m, group, [&](GroupExtract& e) {
        ExtractLine& l = e.lines[line];
        l.discipline = answer;
        // Renaming to practice or additional training sets all three teachers to "-"; LineShape
        // counts such a line as a group line anyway.
        if (IsTeachingPractice(answer) || IsAdditionalTraining(answer)) l.teacherGroup = l.teacherSub1 = l.teacherSub2 = kNoTeacher;
    });
}

void ChangeExtractHours(ExtractData& m, Dialogs& dialogs, int group, int line) {
    const ExtractLine* x = EditableLine(m, group, line);
    if (x == nullptr) return;
    const int shape = LineShape(*x);
    // For a split line, subgroup 1's hours are shown, and both subgroups get the new value.
    const int current = shape == 1 ? x->hoursGroup : x->hoursSub1;
    const std::string answer =
        dialogs.Input("Изменение часов на неделю", "Новое количество часов?", std::to_string(current));
    // An empty answer or "0" cancels.
    if (answer.empty() || answer == "0") return;
    const long hours = ParseInteger(answer);  // not a number: the conversion error, nothing changed
    // An answer that parses to zero other than the literal "0" also stops here.
    if (hours == 0) return;
    // The file keeps hours as non-negative numbers; a negative one could not be read back.
    if (hours < 0 || hours > 999) {
        dialogs.Message("Количество часов должно быть от 1 до 999. Ничего не изменено.");
        return;
    }
    Commit(m, group, [&](GroupExtract& e) {
        ExtractLine& l = e.lines[line];
        if (shape == 1)
            l.hoursGroup = static_cast<int>(hours);
        else
            l.hoursSub1 = l.hoursSub2 = static_cast<int>(hours);
    });
}

void ChangeExtractTeacher(ExtractData& m, Dialogs& dialogs, int group, int line, int part) {
    const ExtractLine* x = EditableLine(m, group, line);
    // part is checked after EditableLine and indexes kPrompts at 1..3, leaving entry 0 unused.
    if (x == nullptr || part < 1 || part > 3) return;
    static const char* const kPrompts[4] = {"", "Новый преподаватель (по группе)?", "Новый преподаватель (1-я подгруппа)?",
                                            "Новый преподаватель (2-я подгруппа)?"};
    const std::string& current = part == 1 ? x->teacherGroup : part == 2 ? x->teacherSub1 : x->teacherSub2;
    const std::string answer = dialogs.Input(x->discipline, kPrompts[part], current);
    if (answer.empty()) return;
    // An answer that is neither "Н" nor a known teacher keeps the current name, yet Commit still
    // writes and reloads.
    std::string teacher = current;
    if (answer == "Н")
        teacher = kUnknownTeacher;
    else if (FindTeacher(m, answer))
        teacher = answer;
    Commit(m, group, [&](GroupExtract& e) {
        ExtractLine& l = e.lines[line];
        (part == 1 ? l.teacherGroup : part == 2 ? l.teacherSub1 : l.teacherSub2) = teacher;
    });
}

void SplitOrMergeExtractLine(ExtractData& m, int group, int line) {
    const ExtractLine* x = EditableLine(m, group, line);
    if (x == nullptr) return;
    const int shape = LineShape(*x);
    Commit(m, group, [&](GroupExtract& e) {
        ExtractLine& l = e.lines[line];
        // Split copies the group teacher and hours to both subgroups and sets the group fields to
        // "-" and 0. Merge takes subgroup 1's teacher and hours and drops subgroup 2's. Example: 4
        // group hours with teacher X become 4 hours with X in each subgroup.
        if (shape == 1) {
            l.teacherSub1 = l.teacherSub2 = l.teacherGroup;
            l.teacherGroup = kNoTeacher;
            l.hoursSub1 = l.hoursSub2 = l.hoursGroup;
            l.hoursGroup = 0;
        } else {
            l.teacherGroup = l.teacherSub1;
            l.teacherSub1 = l.teacherSub2 = kNoTeacher;
            l.hoursGroup = l.hoursSub1;
            l.hoursSub1 = l.hoursSub2 = 0;
        }
    });
}

void AddExtractLine(ExtractData& m, Dialogs& dialogs, int group, int& line, bool insert) {
    if (!m.extracts.valid(group)) return;
    const std::string answer =
        dialogs.Input("Добавление строки в конец выписки", "Сколько будет подгрупп по новой строке?", "1");
    // Only "1" or "2" proceeds, and a full line table stops before anything changes.
    if ((answer != "1" && answer != "2") || m.extracts[group].lines.full()) return;
    const int count = m.extracts[group].lines.size();
    const int at = insert && line >= 1 && line <= count ? line : count + 1;
    Commit(m, group, [&](GroupExtract& e) {
        e.lines.resize(count + 1);
        // Copying runs from the end upward, so each line moves before its slot is overwritten.
        for (int k = count + 1; k > at; --k) e.lines[k] = e.lines[k - 1];
        e.lines[at] = NewLine(answer == "2");
    });
    // The selection moves only after Commit returns; if it throws, line keeps its old value.
    line = at;
}

void RemoveExtractLine(ExtractData& m, Dialogs& dialogs, int group, int line) {
    // A group's last remaining line cannot be removed.
    if (!m.extracts.valid(group) || m.extracts[group].lines.size() < 2) return;
    if (EditableLine(m, group, line) == nullptr) return;
    if (dialogs.Input("Ликвидация выделенной строки?!!", "Для ликвидации введите 0", "") != "0") return;
    Commit(m, group, [&](GroupExtract& e) {
        const int count = e.lines.size();
        // Later lines shift up one place, then the table shrinks by one.
        for (int k = line; k < count; ++k) e.lines[k] = e.lines[k + 1];
        e.lines.resize(count - 1);
    });
}

std::string SaveExtractUnderNumber(ExtractData& m, Dialogs& dialogs, int group) {
    RequireWriter();
    if (!m.extracts.valid(group)) return "";
    const char* caption = "Сохранение ЭТОЙ выписки для ДРУГОЙ группы?!!";
    if (dialogs.Input(caption, "Для подтверждения введите 0", "") != "0") return "";
    const std::string number = dialogs.Input(caption, "Номер группы?", "");
    // An empty answer, a single space or "-" stops without a message.
    if (number.empty() || number == " " || number == "-") return "";
    if (const std::string problem = FileNameProblem(number); !problem.empty()) {
        dialogs.Message("Номер группы «" + number + "» не годится для имени файла: " + problem + ". Ничего не записано.");
        return "";
    }
    // The group's lines are written under the new number, and all extracts are loaded again; the
    // group's own file is not written.
    SaveExtractAs(m, group, number);
    return number;
}
