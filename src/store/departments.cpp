/*
 * Loads and saves the department list, each department's teacher file, its absence file and every
 * teacher's week-occupancy file, and provides the lookups and edit commands of the department
 * screen. LoadDepartments reads "kafedry.set", then each ".kaf" in list order while numbering
 * screen rows, then rebuilds absences, reads the ".zan" files and finally the orders lists. Each
 * command calls RequireWriter first, changes the department in memory and writes the affected
 * files. If a write throws, it restores the department from a copy; on success it reloads
 * everything through LoadDepartments. Departments and teachers are indexed from 1.
 */
#include "store/departments.h"

#include "platform/dialogs.h"
#include "store/store_data.h"
#include <exception>

#include "base/cp1251.h"
#include "base/file_error.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/textutil.h"
#include "store/orders.h"

namespace {

// A key read from a file that names another file must be a plain file name.
void CheckFileKey(const std::string& key, const std::string& path, const char* what) {
    // FileNameProblem gives an empty text for a usable key; any other text is the reason quoted in
    // the error, which names the file being read, not the file the key would name.
    std::string problem = FileNameProblem(key);
    if (!problem.empty()) throw FileError(std::string(what) + " «" + key + "» не годится для имени файла: " + problem, path);
}

// Occupancy strings always hold 14 codes, so every reader may index them.
std::string FourteenCodes(std::string line) {
    // Longer lines are cut to 14 and shorter ones padded with '0' (free): a 10-code line gains
    // four '0's, and an empty line becomes fourteen '0's.
    if (line.size() > kLessons) line.resize(kLessons);
    while (line.size() < kLessons) line += '0';
    return line;
}

// Content of a new ".zan" file: the display name, then one all-free line per day. It serves both
// for a missing file and for a newly added teacher.
TextWriter FreeWeek(const std::string& displayName) {
    TextWriter w;
    w.Line(displayName);
    for (int day = 1; day <= kDays; ++day) w.Line(kFreeWeekDay);
    return w;
}

// Content of an ".ots" file: per teacher in list order, the surname line and then the presence
// mark. RebuildAbsences skips the surname and matches marks by position.
TextWriter AbsencesText(const StoreData& model, int di) {
    TextWriter w;
    for (const Teacher& t : model.departments[di].teachers) w.Line(t.surname).Int(t.presence);
    return w;
}

// ParseReal only knows the line label, so its error is rethrown with the file path attached.
double ParseRealIn(const std::string& text, const std::string& path, int line) {
    try {
        return ParseReal(text, "строка " + std::to_string(line));
    } catch (const FileError& e) {
        throw FileError(e.what(), path);
    }
}

}  // namespace

// Each path is a configured folder prefix plus the key and an extension; the key itself was
// checked as a plain file name when it was read.
std::string DepartmentFilePath(const StoreData& model, int d) {
    return model.config.departmentsFolder + model.departments[d].fileKey + ".kaf";
}
std::string AbsenceFilePath(const StoreData& model, int d) {
    return model.config.absenceFolder + model.departments[d].fileKey + ".ots";
}
std::string OccupancyFilePath(const StoreData& model, const Teacher& teacher) {
    return model.config.occupancyFolder + teacher.fileKey + ".zan";
}

namespace {

// A damaged department file is refused, never read as "no departments" or "no
// teachers": the extracts would then lose every teacher it names.
void RequireMore(const TextReader& r, const std::string& what) {
    // Only the end of the file is checked here; the form of the line that follows is left to the
    // read after it.
    if (r.AtEnd()) throw FileError("Файл обрывается: нет " + what, r.path());
}

// Builds labels such as "записи кафедры 3 из 12" for error texts.
std::string OfCount(const char* what, int n, long count) {
    return std::string(what) + " " + std::to_string(n) + " из " + std::to_string(count);
}

}  // namespace

void LoadDepartments(StoreData& model) {
    const std::string listPath = model.config.departmentsFolder + "kafedry.set";
    TextReader list = TextReader::Open(listPath);
    // An empty file gets its own message before the count is read.
    if (list.AtEnd()) throw FileError("Файл пуст", listPath);
    long count = list.ReadInt();
    // A zero count is refused separately, before CheckCount bounds the count by kMaxDepartments.
    if (count == 0) throw FileError("В списке кафедр нет ни одной кафедры", listPath);
    CheckCount(count, kMaxDepartments, listPath, "кафедр");
    // Entries are filled where they stay: a department holds a whole table of teachers.
    model.departments.clear();
    model.departments.resize(static_cast<int>(count));
    // Slot 0 is unused. Slot i keeps the list line holding department i's key, so a failure inside
    // its ".kaf" can also point at that line.
    std::vector<int> keyLines(static_cast<size_t>(count) + 1);  // where the list names each department's file
    for (int i = 1; i <= count; ++i) {
        Department& d = model.departments[i];
        // Each record starts with a separator line, then the title, extra title, short title and
        // file key. The check before the key catches a list cut off mid-record.
        list.Skip();
        RequireMore(list, OfCount("записи кафедры", i, count));
        d.title = list.ReadLine();
        d.extraTitle = list.ReadLine();
        d.shortTitle = list.ReadLine();
        RequireMore(list, OfCount("ключа кафедры", i, count));
        d.fileKey = list.ReadLine();
        // Taken right after the key is read, so it is the key's own line.
        keyLines[static_cast<size_t>(i)] = list.LineNumber();
        CheckFileKey(d.fileKey, listPath, "Ключ кафедры");
    }
    // A count lowered by mistake would drop the last departments' teachers, and with
    // them every extract's mention of them: what follows the counted ones refuses the list.
    while (!list.AtEnd())
        if (list.ReadLine().find_first_not_of(" \t") != std::string::npos)
            throw FileError("После " + std::to_string(count) + " кафедр, указанных в строке 1, в файле есть ещё записи (строка " +
                                std::to_string(list.LineNumber()) + ")",
                            listPath);
    // FirstChars(…, 3) of the last department's title; the list is not empty here because a zero
    // count was refused.
    model.lastDepartmentPrefix = model.departments.empty() ? "" : FirstChars(model.departments[count].title, 3);

    // The totals are reset because LoadDepartments runs again after every edit and would otherwise
    // add to the old counts.
    model.allTeachers = model.staffTeachers = model.partTimeTeachers = 0;
    // Rows run through all departments, with one heading row each: a first department of 3
    // teachers takes rows 1 (heading) and 2..4, and the next department's heading is row 5.
    int row = 0;
    // Any FileError in one department's file is rethrown also naming the list line of that
    // department's key.
    for (int di = 1; di <= model.departments.size(); ++di) try {
        Department& d = model.departments[di];
        const std::string path = DepartmentFilePath(model, di);
        TextReader r = TextReader::Open(path);
        if (r.AtEnd()) throw FileError("Файл пуст", path);
        // Skips the key and title lines that SaveDepartment writes before the count; the Skip
        // after the count passes the separator.
        r.Skip(2);
        RequireMore(r, "числа преподавателей");
        long teachers = r.ReadInt();
        CheckCount(teachers, kMaxTeachers, path, "преподавателей кафедры");
        r.Skip();
        ++row;  // the department's heading row
        // Stays 0 for a department without teachers; otherwise it becomes the first teacher's row
        // below.
        d.firstRow = 0;
        d.teachers.resize(static_cast<int>(teachers));
        for (int ti = 1; ti <= d.teachers.size(); ++ti) {
            Teacher& t = d.teachers[ti];
            RequireMore(r, OfCount("записи преподавателя", ti, teachers));
            t.surname = r.ReadLine();
            t.initials = r.ReadLine();
            t.nameAndPatronymic = r.ReadLine();
            // The key names the teacher's ".zan" file, so it must be a plain file name.
            t.fileKey = r.ReadLine();
            CheckFileKey(t.fileKey, path, "Ключ преподавателя");
            // Layout after the key: kind, room, budget hours, contract hours, two phones. The two
            // skipped lines are the empty line and the separator SaveDepartment ends each record
            // with.
            RequireMore(r, OfCount("конца записи преподавателя", ti, teachers));
            t.kind = static_cast<int>(r.ReadInt());
            t.room = r.ReadLine();
            t.practiceHoursBudget = r.ReadReal();
            std::string contract = r.ReadLine();
            // A contract field holding the separator text reads as 0 hours; any other text is
            // parsed, and errors name this file and line.
            t.practiceHoursContract = contract == kSeparator ? 0 : ParseRealIn(contract, path, r.LineNumber());
            t.homePhone = r.ReadLine();
            t.mobilePhone = r.ReadLine();
            r.Skip(2);
            t.displayName = t.surname + " " + t.initials;
            t.rowNo = ++row;
            if (d.firstRow == 0) d.firstRow = t.rowNo;
            // Kind 1 counts as staff and kind 2 as part-time; any other kind is counted only in
            // allTeachers.
            if (t.kind == 1) ++model.staffTeachers;
            if (t.kind == 2) ++model.partTimeTeachers;
            ++model.allTeachers;
        }
    } catch (FileError& e) {
        throw e.NamedBy(listPath, keyLines[static_cast<size_t>(di)]);
    }

    // Absences are read after every teacher list is complete, since their marks are matched to
    // teachers by position.
    RebuildAbsences(model);

    for (int di = 1; di <= model.departments.size(); ++di) {
        for (Teacher& t : model.departments[di].teachers) {
            const std::string path = OccupancyFilePath(model, t);
            // A missing ".zan" is created as a free week. Its name line is skipped, and each day
            // line is normalised to 14 codes so any reader may index it.
            TextReader r = OpenOrCreate(path, [&] { return FreeWeek(t.displayName); });
            r.Skip();
            for (int day = 1; day <= kDays; ++day) t.occupancy[day] = FourteenCodes(r.ReadLine());
        }
    }

    // The orders lists load last, after the teachers.
    LoadOrdersLists(model);
}

void RebuildAbsences(StoreData& model) {
    model.absentTeachers.clear();
    for (int di = 1; di <= model.departments.size(); ++di) {
        Department& d = model.departments[di];
        // A missing file is made with every teacher present.
        TextReader r = OpenOrCreate(AbsenceFilePath(model, di), [&] {
            for (Teacher& t : d.teachers) t.presence = 1;
            return AbsencesText(model, di);
        });
        d.absentCount = 0;
        for (Teacher& t : d.teachers) {
            // Skips the surname line that precedes each mark.
            r.Skip();
            // Marks belong to positions; a missing or unknown mark counts as present.
            t.presence = r.ReadInt() == 2 ? 2 : 1;
            if (t.presence != 2) continue;
            ++d.absentCount;
            // Once the absent list is full, further absent teachers still count in absentCount but
            // are not listed.
            if (!model.absentTeachers.full())
                model.absentTeachers.push_back({t.surname, t.displayName + (t.kind == 2 ? " - совм." : "")});
        }
    }
}

// Writes the count, then each record preceded by a separator, the layout LoadDepartments expects
// with its Skip before each record.
void SaveDepartmentList(const StoreData& model) {
    TextWriter w;
    w.Int(model.departments.size());
    for (const Department& d : model.departments) w.Separator().Line(d.title).Line(d.extraTitle).Line(d.shortTitle).Line(d.fileKey);
    w.Save(model.config.departmentsFolder + "kafedry.set");
}

// Layout: key, title, count, separator, then each teacher record ending with an empty line and a
// separator. LoadDepartments skips these framing lines.
void SaveDepartment(const StoreData& model, int di) {
    const Department& d = model.departments[di];
    TextWriter w;
    w.Line(d.fileKey).Line(d.title).Int(d.teachers.size()).Separator();
    for (const Teacher& t : d.teachers) {
        w.Line(t.surname).Line(t.initials).Line(t.nameAndPatronymic).Line(t.fileKey).Int(t.kind).Line(t.room);
        w.Real(t.practiceHoursBudget).Real(t.practiceHoursContract).Line(t.homePhone).Line(t.mobilePhone);
        w.Line("").Separator();
    }
    w.Save(DepartmentFilePath(model, di));
}

// The whole ".ots" is rewritten from the presence held in the model.
void SaveAbsences(const StoreData& model, int di) { AbsencesText(model, di).Save(AbsenceFilePath(model, di)); }

// Writes the day strings as held, without padding; loading pads or cuts them to 14.
void SaveOccupancy(const StoreData& model, int di, int ti) {
    const Teacher& t = model.departments[di].teachers[ti];
    TextWriter w;
    w.Line(t.displayName);
    for (int day = 1; day <= kDays; ++day) w.Line(t.occupancy[day]);
    w.Save(OccupancyFilePath(model, t));
}

// ---------------------------------------------------------------- lookups

TextIndex TeacherSurnames(const StoreData& model) {
    // Sized by allTeachers from the last load.
    TextIndex surnames(static_cast<size_t>(model.allTeachers));
    for (const Department& d : model.departments)
        for (const Teacher& t : d.teachers) surnames.Insert(t.surname);
    return surnames;
}

namespace {

// Department and position of the last teacher with exactly this surname; {0, 0} without one.
TeacherPosition LastTeacher(const StoreData& model, const std::string& surname) {
    // Each match overwrites `found`, so the last one in list order wins. The default {0, 0} tests
    // false.
    TeacherPosition found;
    for (int d = 1; d <= model.departments.size(); ++d)
        for (int t = 1; t <= model.departments[d].teachers.size(); ++t)
            if (model.departments[d].teachers[t].surname == surname) found = {d, t};
    return found;
}

}  // namespace

TeacherPosition FindTeacher(const StoreData& model, const std::string& surname) { return LastTeacher(model, surname); }

std::string NameAndPatronymicOf(const StoreData& model, const std::string& surname, const std::string& previous) {
    const TeacherPosition p = LastTeacher(model, surname);
    // `previous` comes back when no teacher has this surname.
    return p ? model.departments[p.department].teachers[p.teacher].nameAndPatronymic : previous;
}

TeacherPosition FindTeacherByPrefix(const StoreData& model, const std::string& answer) {
    if (answer.empty()) return {};
    // An exact surname match takes precedence over any prefix match.
    if (const TeacherPosition exact = FindTeacher(model, answer)) return exact;
    TeacherPosition found;
    // Within a department the first prefix match is kept (break), and a later department's match
    // overwrites it. With "Ив" matching in departments 2 and 5, department 5's teacher is
    // returned.
    for (int d = 1; d <= model.departments.size(); ++d) {
        const Department& department = model.departments[d];
        for (int t = 1; t <= department.teachers.size(); ++t)
            if (department.teachers[t].surname.compare(0, answer.size(), answer) == 0) {
                found = {d, t};
                break;
            }
    }
    return found;
}

// ---------------------------------------------------------------- teacher list commands

bool AcceptText(Dialogs& dialogs, const std::string& text) {
    if (IsCp1251Encodable(text)) return true;
    dialogs.Message("Текст «" + text + "» содержит знаки, которых нет в кодировке Windows-1251. Ничего не изменено.");
    return false;
}

std::optional<TeacherRemovalRefusal> TeacherRemovalRefusalFor(const std::string& surname,
                                                                const std::vector<ExtractTeacherNames>& extracts,
                                                                const std::vector<SpecialisationTeacherNames>& specialisations) {
    // True when this list holds exactly the surname.
    auto names = [&](const std::vector<std::string>& list) {
        for (const std::string& s : list)
            if (s == surname) return true;
        return false;
    };
    const ExtractTeacherNames* lastGroup = nullptr;
    // The last group naming the surname is reported. Extracts are checked before specialisations,
    // so a teacher named in both gets the load refusal.
    for (const ExtractTeacherNames& e : extracts)
        if (names(e.teachers)) lastGroup = &e;
    if (lastGroup) return TeacherRemovalRefusal{"У преподавателя нагрузка!", surname + " - " + lastGroup->group + " гр."};
    const SpecialisationTeacherNames* lastSpec = nullptr;
    for (const SpecialisationTeacherNames& s : specialisations)
        if (names(s.teachers)) lastSpec = &s;
    if (lastSpec)
        return TeacherRemovalRefusal{"У преподавателя - специализация!",
                                     surname + " - " + lastSpec->name + " - " + std::to_string(lastSpec->course) + " курс"};
    return std::nullopt;
}

namespace {

// Steps shared by adding and inserting: asks the surname and the fields, places the
// teacher at `position` (moving the later ones down), writes the files and reloads.
bool EnterNewTeacher(StoreData& model, Dialogs& dialogs, int di, const char* caption, const char* question,
                     int position) {
    if (!dialogs.Confirm(caption, question)) return false;
    Department& d = model.departments[di];
    // Checked before any question is asked.
    if (d.teachers.full()) {
        dialogs.Message("В списке кафедры уже " + std::to_string(kMaxTeachers) +
                        " преподавателей: больше добавить нельзя.");
        return false;
    }
    std::string surname = dialogs.Input("Фамилия", "Фамилия нового преподавателя?", "");
    if (surname.empty()) return false;
    // The surname also becomes the fileKey, the name of the teacher's ".zan" file.
    if (std::string problem = FileNameProblem(surname); !problem.empty()) {
        dialogs.Message("Фамилия «" + surname + "» не годится для имени файла: " + problem + ". Ничего не изменено.");
        return false;
    }
    // A second teacher with the same surname anywhere is refused, since every surname lookup
    // returns only the last one.
    if (LastTeacher(model, surname)) {
        dialogs.Confirm("Уже есть такой преподаватель!", "Уже есть такой преподаватель!");
        return false;
    }
    std::string initials = dialogs.Input("Инициалы", "Инициалы нового преподавателя?", "А.А.");
    std::string nameAndPatronymic = dialogs.Input("Имя и отчество", "Имя и отчество нового преподавателя?", "");
    std::string partTime = dialogs.Input("Совместитель", "Введите 0, если это совместитель!", "");
    // Checked only after all answers are given; a refusal changes nothing.
    if (!AcceptText(dialogs, initials) || !AcceptText(dialogs, nameAndPatronymic)) return false;

    Teacher t;
    t.surname = surname;
    t.room = "-";
    t.initials = initials;
    t.nameAndPatronymic = nameAndPatronymic;
    t.fileKey = surname;
    // Only the exact answer "0" makes a part-time teacher.
    t.kind = partTime == "0" ? 2 : 1;
    t.displayName = t.surname + " " + t.initials;
    t.presence = 1;
    for (int day = 1; day <= kDays; ++day) t.occupancy[day] = kFreeWeekDay;

    // A copy of the whole department, restored if any write throws.
    const Department before = d;
    // The list grows by one and later teachers shift down. With 5 teachers and position 3: size
    // becomes 6, 5→6, 4→5, 3→4, then the new teacher goes to 3. Position 6 moves nothing.
    int last = d.teachers.size() + 1;
    d.teachers.resize(last);
    for (int i = last; i > position; --i) d.teachers[i] = d.teachers[i - 1];
    d.teachers[position] = t;

    try {
        // The absence file, the department file and the new ".zan" are written together; Commit is
        // reached only when all three succeeded.
        FileBatch batch;
        SaveAbsences(model, di);
        SaveDepartment(model, di);
        FreeWeek(t.displayName).Save(OccupancyFilePath(model, t));
        batch.Commit();
    } catch (...) {
        d = before;
        throw;
    }
    // The reload renumbers rows, recounts totals and rebuilds the absent list.
    LoadDepartments(model);
    return true;
}

}  // namespace

bool AddTeacher(StoreData& model, Dialogs& dialogs, int d) {
    RequireWriter();
    // One past the end, so nothing shifts.
    int position = model.departments[d].teachers.size() + 1;
    return EnterNewTeacher(model, dialogs, d, "Добавление нового преподавателя в конец списка кафедры",
                           "Добавляем в конец списка нового преподавателя?", position);
}

bool InsertTeacher(StoreData& model, Dialogs& dialogs, int d, int position) {
    RequireWriter();
    int size = model.departments[d].teachers.size();
    // A position outside the list appends instead.
    if (position < 1 || position > size) position = size + 1;
    return EnterNewTeacher(model, dialogs, d, "Вставка нового преподавателя в список кафедры",
                           "Включаем в список нового преподавателя?", position);
}

bool RemoveTeacher(StoreData& model, Dialogs& dialogs, int di, int position, const TeacherReferences& references) {
    RequireWriter();
    if (!dialogs.Confirm("Исключение преподавателя из списка кафедры", "Исключаем из списка преподавателя?")) return false;
    Department& d = model.departments[di];
    // The last remaining teacher is never removed, and an invalid position is ignored. Both return
    // false without a message.
    if (d.teachers.size() == 1 || !d.teachers.valid(position)) return false;
    const std::string surname = d.teachers[position].surname;
    if (auto refusal = TeacherRemovalRefusalFor(surname, references.extracts, references.specialisations)) {
        dialogs.Input("Нельзя исключить из списка!", refusal->prompt, refusal->text);
        return false;
    }
    const Department before = d;
    // Taken before shifting, which overwrites the record at `position`.
    const std::string occupancyPath = OccupancyFilePath(model, d.teachers[position]);
    int last = d.teachers.size();
    // Later teachers move up one. With 5 teachers, removing 2 moves 3→2, 4→3, 5→4 and leaves size
    // 4.
    for (int i = position; i < last; ++i) d.teachers[i] = d.teachers[i + 1];
    d.teachers.resize(last - 1);
    try {
        FileBatch batch;
        SaveAbsences(model, di);
        SaveDepartment(model, di);
        RemoveFile(occupancyPath);  // after the list no longer names the teacher
        batch.Commit();
    } catch (...) {
        d = before;
        throw;
    }
    LoadDepartments(model);
    return true;
}

// ---------------------------------------------------------------- field edits

namespace {

void EditText(StoreData& model, Dialogs& dialogs, int d, int ti, const char* prompt, std::string Teacher::*field,
              bool dashWhenEmpty) {
    RequireWriter();
    Teacher& t = model.departments[d].teachers[ti];
    // The current value is offered as the default answer.
    std::string answer = dialogs.Input(t.surname, prompt, t.*field);
    if (!AcceptText(dialogs, answer)) return;
    // With dashWhenEmpty, an empty answer stores "-", the room's default; the phones may stay
    // empty.
    t.*field = (answer.empty() && dashWhenEmpty) ? "-" : answer;
    SaveDepartment(model, d);
}

// An empty answer is 0; a typed real takes only the user's decimal separator.
double HoursAnswer(const std::string& answer) { return answer.empty() ? 0 : ParseTypedReal(answer); }

}  // namespace

void EditTeacherRoom(StoreData& model, Dialogs& dialogs, int d, int t) {
    EditText(model, dialogs, d, t, "Изменение аудитории", &Teacher::room, true);
}
void EditHomePhone(StoreData& model, Dialogs& dialogs, int d, int t) {
    EditText(model, dialogs, d, t, "Изменение домашнего телефона", &Teacher::homePhone, false);
}
void EditMobilePhone(StoreData& model, Dialogs& dialogs, int d, int t) {
    EditText(model, dialogs, d, t, "Изменение мобильного телефона", &Teacher::mobilePhone, false);
}

void EditPracticeHours(StoreData& model, Dialogs& dialogs, int d, int ti) {
    RequireWriter();
    Teacher& t = model.departments[d].teachers[ti];
    // Restored entirely if the save throws.
    const Teacher before = t;
    // A bad first answer throws before anything is assigned or saved.
    t.practiceHoursBudget =
        HoursAnswer(dialogs.Input(t.surname, "Изменение бюджетной педпрактики", FormatReal2(t.practiceHoursBudget)));
    // A bad second answer keeps the first one, accepted already: it is written too, so
    // the file says what the screens show.
    std::exception_ptr bad;
    try {
        t.practiceHoursContract =
            HoursAnswer(dialogs.Input(t.surname, "Изменение договор.педпрактики", FormatReal2(t.practiceHoursContract)));
    } catch (const FileError&) {
        // Only a FileError is held back; it is rethrown after the save.
        bad = std::current_exception();
    }
    try {
        SaveDepartment(model, d);
    } catch (...) {
        t = before;
        throw;
    }
    if (bad) std::rethrow_exception(bad);
}
