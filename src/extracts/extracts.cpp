/*
 * Reads, normalises and writes the per-group extract files and derives each line's placed lesson
 * counts from the timetables. ReadExtract parses a file record by record through ReadHours and
 * ReadTeacher, which turn names not found in any department into kUnknownTeacher. LoadAllExtracts
 * reads every file before changing anything and may ask for confirmation when many names were
 * replaced. It then moves the lines into the model and rewrites each file whose normalised text
 * differs. ExtractText is the one written form, used for saving, for save-as and for that
 * comparison. RemainingText reads the counts that ComputePlacedCounts fills.
 */
#include "extracts/extracts.h"

#include <string_view>
#include <vector>

#include "extracts/extract_data.h"
#include "base/file_error.h"
#include "base/files.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/textutil.h"
#include "store/groups.h"
#include "timetable/timetable.h"

// These names are matched as whole strings by IsOverviewDiscipline.
const char* const kOverviewDisciplines[6] = {"Иностранный язык", "Физкультура", "Физическая культура",
                                             "Информатика",      "Русский язык", "Математика"};

bool IsTeachingPractice(const std::string& d) { return d == "Педпрактика" || d == "Педагогическая практика"; }
bool CountsAsPracticeLoad(const std::string& d) { return IsTeachingPractice(d) || d == "Практика"; }
bool IsAdditionalTraining(const std::string& d) {
    return d == "Дисциплины допподготовки" || d == "Дисциплины дополнительной подготовки" ||
           d == "Дисциплины доп.подготовки";
}
bool IsOverviewDiscipline(const std::string& d) {
    for (const char* name : kOverviewDisciplines)
        if (d == name) return true;
    return false;
}

bool TeacherInAnyDepartment(const StoreData& model, const std::string& surname) {
    for (const Department& d : model.departments)
        for (const Teacher& t : d.teachers)
            if (t.surname == surname) return true;
    return false;
}

// "-" is kept; any name not found in some department becomes kUnknownTeacher.
std::string NormalisedTeacher(const StoreData& model, const std::string& teacher) {
    if (teacher == "-" || TeacherInAnyDepartment(model, teacher)) return teacher;
    return kUnknownTeacher;
}

namespace {

std::string ExtractPath(const ExtractData& model, const std::string& number) {
    return GroupFilePath(model.config.extractsFolder, number, ".vyp");
}

[[noreturn]] void ThrowCutShort(const std::string& path, int record) {
    throw FileError("Файл выписки обрывается в строке выписки " + std::to_string(record), path);
}

// An hours field: "-" is 0, else a non-negative decimal integer (blanks around it allowed).
int ReadHours(TextReader& r, const std::string& path, int record) {
    // Each field takes one text line; running out raises an error naming the record.
    if (r.AtEnd()) ThrowCutShort(path, record);
    const std::string text = r.ReadLine();
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (t == "-") return 0;
    // Blanks and tabs are trimmed first, so " 12 " reads as 12; a sign, a decimal point or a tenth
    // digit is refused.
    bool digits = !t.empty() && t.size() <= 9;
    for (char c : t) digits = digits && c >= '0' && c <= '9';
    if (!digits)
        throw FileError("Недопустимое число часов «" + text + "» в строке выписки " + std::to_string(record), path);
    int hours = 0;  // at most nine digits: no overflow
    for (char c : t) hours = hours * 10 + (c - '0');
    return hours;
}

// A teacher field: a known surname or "-" stays, any other name becomes
// "Неизвестный"; `replaced` is set when a name was.
std::string ReadTeacher(const TextIndex& known, TextReader& r, const std::string& path, int record, bool& replaced) {
    if (r.AtEnd()) ThrowCutShort(path, record);
    std::string teacher = r.ReadLine();
    // kUnknownTeacher itself is kept and not counted, so a normalised file reads back without
    // replacements.
    if (teacher != "-" && teacher != kUnknownTeacher && !known.Contains(teacher)) {
        teacher = kUnknownTeacher;
        replaced = true;
    }
    return teacher;
}

// Reads one group's extract into `lines` (empty) and `totalHours`; `replaced`
// counts the lines with a teacher's name replaced.
void ReadExtract(const TextIndex& known, std::string bytes, const std::string& path, std::vector<ExtractLine>& lines,
                 int& totalHours, int& replaced) {
    TextReader r(std::move(bytes), path);
    r.Skip();  // the group's number
    long count = r.ReadInt();
    // The count is checked against kMaxExtractLines before it sizes the reservation.
    CheckCount(count, kMaxExtractLines, path, "строки выписки");
    r.Skip();
    lines.reserve(static_cast<size_t>(count));
    totalHours = 0;
    for (int k = 1; k <= count; ++k) {
        ExtractLine& line = lines.emplace_back();
        if (r.AtEnd()) ThrowCutShort(path, k);
        line.discipline = r.ReadLine();
        line.hoursGroup = ReadHours(r, path, k);
        // One flag per line means replaced counts lines, not fields: a line with two unknown
        // teachers adds 1.
        bool names = false;
        line.teacherGroup = ReadTeacher(known, r, path, k, names);
        line.hoursSub1 = ReadHours(r, path, k);
        line.teacherSub1 = ReadTeacher(known, r, path, k, names);
        line.hoursSub2 = ReadHours(r, path, k);
        line.teacherSub2 = ReadTeacher(known, r, path, k, names);
        replaced += names;
        r.Skip();
        // Group hours plus subgroup 1's hours only: a split line of 3 and 3 hours adds 3.
        totalHours += line.hoursGroup + line.hoursSub1;
    }
}

// The extract file's text: the lines of a group's table or as just read.
template <class Lines>
TextWriter ExtractText(const std::string& number, const Lines& lines) {
    TextWriter w;
    // The number, line count and separator come first, then seven fields per line with a
    // separator, in the order ReadExtract reads them.
    w.Line(number).Int(static_cast<long>(lines.size())).Separator();
    for (const ExtractLine& l : lines) {
        w.Line(l.discipline).Int(l.hoursGroup).Line(l.teacherGroup);
        w.Int(l.hoursSub1).Line(l.teacherSub1).Int(l.hoursSub2).Line(l.teacherSub2);
        w.Separator();
    }
    return w;
}

}  // namespace

std::string ExtractFileBytes(const std::string& number, const GroupExtract& x) {
    return ExtractText(number, x.lines).bytes();
}

std::string TeacherReplacements::Describe() const {
    // Gives text like "5 строках выписок (101 — 3, 102 — 2)".
    std::string text = std::to_string(lines) + " строках выписок (";
    for (size_t k = 0; k < groups.size(); ++k)
        text += (k ? ", " : "") + groups[k].first + " — " + std::to_string(groups[k].second);
    return text + ")";
}

void LoadAllExtracts(ExtractData& model, const std::function<bool(const TeacherReplacements&)>& accept) {
    const int n = model.groups.size();
    // Every file is read and checked before the model or any file changes.
    struct Read {
        bool present = false, rewrite = false;
        std::vector<ExtractLine> lines;
        int totalHours = 0;
    };
    // The reads are indexed by group number from 1 to n; slot 0 is unused.
    std::vector<Read> read(n + 1);
    TeacherReplacements replacements;
    const TextIndex known = TeacherSurnames(model);
    for (int g = 1; g <= n; ++g) {
        const std::string& number = model.groups[g].number;
        Read& x = read[g];
        const std::string path = ExtractPath(model, number);
        std::string bytes;
        x.present = ReadFileIfPresent(path, bytes);
        if (!x.present) continue;
        int replaced = 0;
        try {
            ReadExtract(known, bytes, path, x.lines, x.totalHours, replaced);
        } catch (FileError& e) {
            // The error is re-raised naming the group, before any model field or file has changed.
            throw NamedByGroupList(e, model, g);
        }
        if (replaced > 0) {
            replacements.lines += replaced;
            replacements.groups.emplace_back(number, replaced);
        }
        // The file is rewritten in its normalised form, unless it already is.
        x.rewrite = ExtractText(number, x.lines).bytes() != bytes;
    }
    // Confirmation is asked only when accept is given and more than kSilentTeacherReplacements
    // lines changed; a refusal throws before the model changes. Without accept, replacements go
    // through unasked.
    if (accept && replacements.lines > kSilentTeacherReplacements && !accept(replacements))
        throw FileError("Преподаватели, которых нет в списках кафедр, не заменены на «Неизвестный» в " +
                            replacements.Describe() + ": замена не подтверждена, выписки не изменены",
                        model.config.extractsFolder);
    model.extracts.resize(n);
    for (int g = 1; g <= n; ++g) {
        GroupExtract& x = model.extracts[g];
        // totalHours is set even for a group without a file, which leaves it at the 0 from Read.
        x.totalHours = read[g].totalHours;
        // Without a file the group keeps what it had (nothing at start-up).
        if (!read[g].present) continue;
        x.lines.clear();
        for (ExtractLine& line : read[g].lines) x.lines.push_back(std::move(line));
    }
    // Files are rewritten after the model holds the new lines, so a failing save throws with the
    // model already updated.
    for (int g = 1; g <= n; ++g)
        if (read[g].rewrite) SaveGroupExtract(model, g);
}

void SaveGroupExtract(const ExtractData& model, int g) {
    ExtractText(model.groups[g].number, model.extracts[g].lines).Save(ExtractPath(model, model.groups[g].number));
}

void SaveAndReloadExtract(ExtractData& model, int group) {
    SaveGroupExtract(model, group);
    LoadAllExtracts(model);
    ComputePlacedCounts(model);
}

void SaveExtractAs(ExtractData& model, int g, const std::string& groupNumber) {
    ExtractText(groupNumber, model.extracts[g].lines).Save(ExtractPath(model, groupNumber));
    LoadAllExtracts(model);
    ComputePlacedCounts(model);
}

std::string RemainingText(const ExtractLine& line) {
    // Example: 4 group hours with 1 placed gives "  3", right-aligned to width 3, and all placed
    // gives "". Split hours of 2 and 3 with 0 and 3 placed give "2 / ". A line with hours in only
    // one subgroup gives "".
    if (line.hoursSub1 == 0 && line.hoursSub2 == 0) {
        int left = line.hoursGroup - line.placed[1];
        return line.placed[1] < line.hoursGroup ? RightAligned(left, 3) : "";
    }
    if (line.hoursSub1 != 0 && line.hoursSub2 != 0) {
        int a = line.hoursSub1 - line.placed[2], b = line.hoursSub2 - line.placed[3];
        std::string left = a > 0 ? std::to_string(a) : "", right = b > 0 ? std::to_string(b) : "";
        if (left.empty() && right.empty()) return "";
        return left + " / " + right;
    }
    return "";
}

void ComputePlacedCounts(ExtractData& model) {
    // Only groups present in both the extracts and the timetables are counted.
    const int n = std::min(model.extracts.size(), model.timetables.size());
    std::vector<std::array<int, 4>> counts;
    for (int g = 1; g <= n; ++g) {
        GroupExtract& x = model.extracts[g];
        if (x.lines.empty()) continue;
        // Discipline of the extract -> lessons per part, counted once per group.
        TextIndex disciplines(static_cast<size_t>(x.lines.size()));
        for (const ExtractLine& line : x.lines) disciplines.Insert(line.discipline);
        counts.assign(disciplines.size(), std::array<int, 4>{});
        // Empty entries ("-") are most of a timetable; they count only if an extract line is named so.
        const bool countEmpty = disciplines.Contains("-");
        const GroupTimetable& t = model.timetables[g];
        for (int d = 1; d <= kDays; ++d)
            for (int l = 1; l <= kLessons; ++l)
                for (int p = 1; p <= 3; ++p) {
                    const std::string& discipline = t.at(d, l).part(p).discipline;
                    // "-" cells are skipped unless some line of the extract is named "-".
                    if (!countEmpty && discipline.size() == 1 && discipline[0] == '-') continue;
                    const int k = disciplines.Find(discipline);
                    if (k >= 0) ++counts[static_cast<size_t>(k)][p];
                }
        for (ExtractLine& line : x.lines) {
            // Find always succeeds here because each line's discipline was inserted above; slot 0
            // is then zeroed, since parts run 1 to 3.
            line.placed = counts[static_cast<size_t>(disciplines.Find(line.discipline))];
            line.placed[0] = 0;
        }
    }
}

// The line counts are summed over every group's extract.
int ExtractLineCount(const ExtractData& model) {
    int count = 0;
    for (const GroupExtract& x : model.extracts) count += x.lines.size();
    return count;
}
