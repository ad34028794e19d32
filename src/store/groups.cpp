/*
 * Loads and saves the group tables of the groups folder: specialty codes, divisions with their
 * course cells, groups, timetable sheets, practice days, the duty group and the state-practice
 * groups. It also handles the special group lines of the lists folder. LoadGroups reads them in a
 * fixed order, because the sheets, the practice days and the duty and state-practice positions
 * refer to groups already loaded. The two edit commands call RequireWriter, change the model, save
 * and then reload through LoadGroups. Lookups by group number return the last match, or 0 for
 * none.
 */
#include "store/groups.h"

#include "platform/dialogs.h"
#include "store/store_data.h"
#include "store/departments.h"
#include "base/file_error.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

namespace {

// The groups folder is a prefix, so the name is simply appended.
std::string GroupsFile(const StoreData& model, const char* name) { return model.config.groupsFolder + name; }
std::string PracticePath(const StoreData& model) { return model.config.practiceFolder + "praktika.gru"; }

int Int(TextReader& r) { return static_cast<int>(r.ReadInt()); }

// A stored position that names no group counts as none.
int GroupPositionOrNone(const StoreData& model, long position) {
    // Zero, a negative value or a value past the group count all give 0.
    return position >= 1 && position <= model.groups.size() ? static_cast<int>(position) : 0;
}

// Each sheet's four group numbers become positions; a number naming no group becomes 0.
void ResolveSheets(StoreData& model) {
    for (TimetableSheet& s : model.sheets)
        for (int c = 1; c <= 4; ++c) s.positions[c] = GroupPosition(model, s.groups[c]);
}

}  // namespace

// Values up to 2000 pass through. Larger ones are subtracted from 2008 for base 11 and from 2007
// otherwise: a stored 2005 gives 2 for base 9 and 3 for base 11.
int CourseFromStored(int course, int base) {
    if (course <= 2000) return course;
    return (base == 11 ? 2008 : 2007) - course;
}

void LoadGroups(StoreData& model) {
    {
        const std::string path = GroupsFile(model, "kody.set");
        TextReader r = TextReader::Open(path);
        long count = r.ReadInt();
        CheckCount(count, kMaxSpecialtyCodes, path, "кодов специальностей");
        model.specialtyCodes.clear();
        // Each code is two lines, code then specialty, with no separator.
        for (long i = 0; i < count; ++i) {
            SpecialtyCode c;
            c.code = r.ReadLine();
            c.specialty = r.ReadLine();
            model.specialtyCodes.push_back(c);
        }
    }
    {
        const std::string path = GroupsFile(model, "otdel.set");
        TextReader r = TextReader::Open(path);
        long count = r.ReadInt();
        CheckCount(count, kMaxDivisions, path, "отделений");
        model.divisions.clear();
        for (long i = 0; i < count; ++i) {
            // Grown one entry at a time, so each division is filled in place with its course
            // tables.
            model.divisions.resize(static_cast<int>(i) + 1);  // filled where it stays
            Division& d = model.divisions[static_cast<int>(i) + 1];
            d.name = r.ReadLine();
            d.columns = Int(r);
            for (int course = 1; course <= kCourses; ++course) {
                // Each course's cell count is bounded. Each cell takes four lines, and one
                // separator follows all courses of a division.
                long cells = r.ReadInt();
                CheckCount(cells, kMaxCellsPerCourse, path, "групп " + std::to_string(course) + " курса отделения «" + d.name + "»");
                for (long k = 0; k < cells; ++k) {
                    DivisionCell c;
                    c.group = r.ReadLine();
                    c.caption = r.ReadLine();
                    c.financingMark = r.ReadLine();
                    c.students = Int(r);
                    d.courses[course].push_back(std::move(c));
                }
            }
            r.Skip();
        }
    }
    {
        const std::string path = GroupsFile(model, "gruppy.set");
        TextReader r = TextReader::Open(path);
        long count = r.ReadInt();
        CheckCount(count, kMaxGroups, path, "групп");
        r.Skip();
        model.groups.clear();
        model.budgetGroups = model.contractGroups = 0;
        // Resized up front, then each record is filled in place and ends with a separator.
        model.groups.resize(static_cast<int>(count));  // filled where they stay
        for (Group& g : model.groups) {
            g.number = r.ReadLine();
            // Kept so that NamedByGroupList can point at the line of this group's number.
            g.listLine = r.LineNumber();
            // The group number names files, so it must be a plain file name.
            if (std::string problem = FileNameProblem(g.number); !problem.empty())
                throw FileError("Номер группы «" + g.number + "» не годится для имени файла: " + problem, path);
            g.division = r.ReadLine();
            g.base = Int(r);
            g.course = CourseFromStored(Int(r), g.base);
            g.specialty = r.ReadLine();
            g.code = r.ReadLine();
            g.financing = Int(r);
            g.classTutor = r.ReadLine();
            r.Skip();
            // Financing 2 counts as contract; any other value counts as budget.
            if (g.financing == 2)
                ++model.contractGroups;
            else
                ++model.budgetGroups;
        }
    }
    {
        const std::string path = GroupsFile(model, "gruprasp.set");
        TextReader r = TextReader::Open(path);
        // Read here and written back unchanged by SaveSheets.
        model.sheetPlanValue = r.ReadInt();
        long count = r.ReadInt();
        CheckCount(count, kMaxSheets, path, "листов расписания");
        r.Skip();
        model.sheets.clear();
        for (long i = 0; i < count; ++i) {
            TimetableSheet& s = model.sheets.push_back(TimetableSheet{});
            for (int c = 1; c <= 4; ++c) s.groups[c] = r.ReadLine();
            r.Skip();
        }
        // Resolved after the groups are loaded, so the positions refer to the current list.
        ResolveSheets(model);
    }
    {
        // Positional: the n-th record belongs to the n-th group, whatever number it names.
        const std::string path = PracticePath(model);
        TextReader r = TextReader::Open(path);
        long count = r.ReadInt();
        CheckCount(count, kMaxGroups, path, "групп");
        r.Skip();
        // Each record holds a number line (skipped), the day and a separator. Records past the
        // group count are read but dropped, and a day outside 0..kDays becomes 0.
        for (long i = 1; i <= count; ++i) {
            r.Skip();
            long day = r.ReadInt();
            r.Skip();
            if (i <= model.groups.size()) model.groups[static_cast<int>(i)].practiceDay = day >= 0 && day <= kDays ? static_cast<int>(day) : 0;
        }
    }
    // Reset first, so a missing file leaves no duty group and no state-practice groups.
    model.dutyGroup = 0;
    if (std::string path = GroupsFile(model, "dezur.gr"); FileExists(path)) {
        TextReader r = TextReader::Open(path);
        model.dutyGroup = GroupPositionOrNone(model, r.ReadInt());
    }
    model.statePracticeGroups.fill(0);
    if (std::string path = GroupsFile(model, "gosprakt.gr"); FileExists(path)) {
        TextReader r = TextReader::Open(path);
        // Six positions, each one checked against the group list.
        for (int k = 1; k <= 6; ++k) model.statePracticeGroups[k] = GroupPositionOrNone(model, r.ReadInt());
    }
}

// The course is written as loaded, a plain course number, which CourseFromStored passes through
// unchanged on the next load.
void SaveGroups(const StoreData& model) {
    TextWriter o;
    o.Int(model.divisions.size());
    for (const Division& d : model.divisions) {
        o.Line(d.name).Int(d.columns);
        for (int course = 1; course <= kCourses; ++course) {
            o.Int(d.courses[course].size());
            for (const DivisionCell& c : d.courses[course]) o.Line(c.group).Line(c.caption).Line(c.financingMark).Int(c.students);
        }
        o.Separator();
    }
    TextWriter g;
    // The record layout matches what LoadGroups reads, a separator closing each record.
    g.Int(model.groups.size()).Separator();
    for (const Group& x : model.groups)
        g.Line(x.number).Line(x.division).Int(x.base).Int(x.course).Line(x.specialty).Line(x.code).Int(x.financing)
            .Line(x.classTutor).Separator();
    FileBatch batch;  // the two lists name the same groups: both or neither
    o.Save(GroupsFile(model, "otdel.set"));
    g.Save(GroupsFile(model, "gruppy.set"));
    batch.Commit();
}

void SaveSheets(const StoreData& model) {
    TextWriter w;
    w.Int(model.sheetPlanValue).Int(model.sheets.size()).Separator();
    for (const TimetableSheet& s : model.sheets) {
        for (int c = 1; c <= 4; ++c) w.Line(s.groups[c]);
        w.Separator();
    }
    w.Save(GroupsFile(model, "gruprasp.set"));
}

void SavePracticeDays(const StoreData& model) {
    TextWriter w;
    w.Int(model.groups.size()).Separator();
    // Number, day and separator, matching the skip, read and skip of the loader.
    for (const Group& g : model.groups) w.Line(g.number).Int(g.practiceDay).Separator();
    w.Save(PracticePath(model));
}

void SaveDutyGroup(const StoreData& model) {
    TextWriter w;
    w.Int(model.dutyGroup);
    w.Save(GroupsFile(model, "dezur.gr"));
}

void SaveStatePractice(const StoreData& model) {
    TextWriter w;
    for (int k = 1; k <= 6; ++k) w.Int(model.statePracticeGroups[k]);
    w.Save(GroupsFile(model, "gosprakt.gr"));
}

void SaveSpecialtyCodes(const StoreData& model) {
    TextWriter w;
    w.Int(model.specialtyCodes.size());
    for (const SpecialtyCode& c : model.specialtyCodes) w.Line(c.code).Line(c.specialty);
    w.Save(GroupsFile(model, "kody.set"));
}

void LoadSpecialGroupLines(StoreData& model) {
    const std::string path = model.config.listsFolder + "gruppoi.set";
    TextReader r = TextReader::Open(path);
    std::vector<std::string> lines;
    while (!r.AtEnd()) lines.push_back(r.ReadLine());
    CheckCount(static_cast<long>(lines.size()), kMaxSpecialGroupLines, path, "строк");
    model.specialGroupLines.clear();
    for (const std::string& l : lines) model.specialGroupLines.push_back(l);
}

void SaveSpecialGroupLines(const StoreData& model) {
    TextWriter w;
    for (const std::string& l : model.specialGroupLines) w.Line(l);
    w.Save(model.config.listsFolder + "gruppoi.set");
}

int GroupPosition(const StoreData& model, const std::string& number) {
    int found = 0;
    // Each match overwrites `found`, so the last group with this number wins.
    for (int i = 1; i <= model.groups.size(); ++i)
        if (model.groups[i].number == number) found = i;
    return found;
}

// ---------------------------------------------------------------- edits

bool EditDivisionCell(StoreData& model, Dialogs& dialogs, int division, int course, int cell, int field) {
    RequireWriter();
    DivisionCell& c = model.divisions[division].courses[course][cell];
    // The cell edits the group it names. A cell naming no group changes nothing and returns false.
    int position = GroupPosition(model, c.group);
    if (position == 0) return false;
    Group& g = model.groups[position];
    const Group groupBefore = g;
    const DivisionCell cellBefore = c;
    const std::string& number = g.number;
    switch (field) {
        case 1: {
            std::string answer = dialogs.Input("Смена классного руководителя!",
                                               "Введите ФИО нового классного руководителя для группы " + number,
                                               g.classTutor);
            if (answer.empty() || !AcceptText(dialogs, answer)) return false;
            g.classTutor = answer;
            break;
        }
        case 2: {
            std::string answer = dialogs.Input("Смена количества студентов!",
                                               "Введите количество студентов для группы " + number,
                                               std::to_string(c.students));
            // An empty answer or "0" is ignored. ParseInteger runs before the assignment, so a
            // parse error leaves the cell unchanged.
            if (answer.empty() || answer == "0") return false;
            c.students = static_cast<int>(ParseInteger(answer));
            break;
        }
        case 3: {
            std::string answer =
                dialogs.Input("Смена базы!", "Введите новую базу для группы " + number, std::to_string(g.base));
            // Only the answers 9 and 11 are accepted.
            if (answer != "9" && answer != "11") return false;
            g.base = answer == "9" ? 9 : 11;
            break;
        }
        case 4: {
            std::string answer = dialogs.Input("Смена кода специальности!", "Введите новый код для группы " + number, g.code);
            if (answer.empty() || !AcceptText(dialogs, answer)) return false;
            g.code = answer;
            break;
        }
        case 5: {
            std::string answer = dialogs.Input("Смена Бюдж/Дог!",
                                               "Если группа " + number + " договорная, введите дог", c.financingMark);
            // Any answer other than exactly "дог", even an empty one, makes the group
            // budget-funded.
            bool contract = answer == "дог";
            g.financing = contract ? 2 : 1;
            c.financingMark = contract ? "дог" : "б";
            break;
        }
        default:
            return false;
    }
    // Both the group and the cell are restored if the save throws. On success, the reload recounts
    // the groups and re-resolves the sheet positions.
    try {
        SaveGroups(model);
    } catch (...) {
        g = groupBefore;
        c = cellBefore;
        throw;
    }
    LoadGroups(model);
    return true;
}

bool EditSheetCell(StoreData& model, Dialogs& dialogs, int sheet, int column) {
    RequireWriter();
    TimetableSheet& s = model.sheets[sheet];
    std::string answer = dialogs.Input("Изменение листа расписания", "Номер группы?", s.groups[column]);
    // An empty answer is accepted and clears the column; the reload then resolves that column to
    // position 0.
    if (!AcceptText(dialogs, answer)) return false;
    s.groups[column] = answer;
    SaveSheets(model);
    LoadGroups(model);
    return true;
}

FileError& NamedByGroupList(FileError& error, const StoreData& model, int group) {
    // The list file and line are added only for a valid group whose line is known. The same error
    // is returned so the caller can rethrow it.
    if (model.groups.valid(group) && model.groups[group].listLine > 0)
        error.NamedBy(GroupsFile(model, "gruppy.set"), model.groups[group].listLine);
    return error;
}
