/*
 * Reads and writes the specialisation blocks: a list file in the specialisation folder gives each
 * block's key, division, course, hour count and groups. One file per block holds its day, its
 * variant count, and a teacher, room and lesson for every variant and hour. LoadSpecialisations
 * reads into the model's table, puts the former entries back when any read throws, and then
 * derives each group's specialisation day. Saving and the byte-string functions share the same
 * text builders, so both produce the same text. The query functions scan every variant and hour of
 * the blocks and keep the last match.
 */
#include "timetable/specialisation.h"

#include <vector>

#include "timetable/timetable_data.h"
#include "base/file_error.h"
#include "base/files.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

namespace {

std::string ListPath(const TimetableData& model) { return model.config.specialisationFolder + "spec.set"; }

// The key becomes a file name, so a key that FileNameProblem objects to is refused before any path
// is built. The error names the list file, because that is where the key was read.
std::string SpecialisationPath(const TimetableData& model, const std::string& key) {
    std::string problem = FileNameProblem(key);
    if (!problem.empty())
        throw FileError("Ключ специализации «" + key + "» не годится для имени файла: " + problem, ListPath(model));
    return model.config.specialisationFolder + key + ".spe";
}

// Both bounds are inclusive: with low 1 and high 10, the values 1 and 10 pass, while 0 and 11
// throw a FileError naming path and what.
void CheckRange(long value, long low, long high, const std::string& path, const std::string& what) {
    if (value < low || value > high)
        throw FileError("Недопустимое значение (" + what + "): " + std::to_string(value) + ", допустимо от " +
                            std::to_string(low) + " до " + std::to_string(high),
                        path);
}

// Writes the layout that ReadSpecialisations expects: the block count and "---", then for each
// block its key, division, course, hours, group count, one line per group and a closing "---".
TextWriter ListText(const TimetableData& model) {
    TextWriter w;
    w.Int(model.specialisations.size()).Line("---");
    for (const Specialisation& s : model.specialisations) {
        w.Line(s.key).Line(s.division).Int(s.course).Int(s.hours).Int(s.groups.size());
        for (const std::string& g : s.groups) w.Line(g);
        w.Line("---");
    }
    return w;
}

// Writes the key, day, hours and variant count, then for each variant its number and, per hour,
// teacher, room and lesson. The reader skips the key and hours lines here and takes the hours from
// the list file instead.
TextWriter SpecialisationText(const Specialisation& s) {
    TextWriter w;
    w.Line(s.key).Int(s.day).Int(s.hours).Int(s.variants).Separator();
    for (int v = 1; v <= s.variants; ++v) {
        w.Int(v);
        for (int h = 1; h <= s.hours; ++h) {
            const SpecialisationCell& c = s.cell(v, h);
            w.Line(c.teacher).Line(c.room).Int(c.lesson);
        }
        w.Separator();
    }
    return w;
}

}  // namespace

namespace {

// Reads the list file and, for each block, its own file straight into table; restoring the former
// entries on failure is left to the caller. Blocks are addressed from position 1, as the loop
// index shows.
void ReadSpecialisations(TimetableData& model, Table<Specialisation, kMaxSpecialisations>& table) {
    const TextIndex known = TeacherSurnames(model);
    const std::string listPath = ListPath(model);
    TextReader list = TextReader::Open(listPath);
    long count = list.ReadInt();
    CheckCount(count, kMaxSpecialisations, listPath, "специализации");
    list.Skip();
    for (int i = 1; i <= count; ++i) {
        table.resize(i);  // the new entry is a default one, filled where it stays
        Specialisation& s = table[i];
        s.key = list.ReadLine();
        const int keyLine = list.LineNumber();  // names the specialisation's file
        s.division = list.ReadLine();
        s.course = static_cast<int>(list.ReadInt());
        long hours = list.ReadInt();
        // Hours and group count are checked before they serve as loop bounds. Hours outside
        // 1..kMaxSpecialisationHours would index past the cell array.
        CheckRange(hours, 1, kMaxSpecialisationHours, listPath, "часы специализации " + s.key);
        s.hours = static_cast<int>(hours);
        long groups = list.ReadInt();
        CheckCount(groups, kMaxSpecialisationGroups, listPath, "группы специализации " + s.key);
        for (long k = 1; k <= groups; ++k) s.groups.push_back(list.ReadLine());
        list.Skip();

        const std::string path = SpecialisationPath(model, s.key);
        try {
            TextReader r = TextReader::Open(path);
            r.Skip();
            // The block file must follow the layout written by SpecialisationText. Only the day,
            // variant count and cells are read from it.
            long day = r.ReadInt();
            CheckRange(day, 1, kDays, path, "день недели");
            s.day = static_cast<int>(day);
            r.Skip();  // the hours: those of spec.set count, whatever this line holds
            long variants = r.ReadInt();
            CheckRange(variants, 1, kMaxSpecialisationVariants, path, "варианты");
            s.variants = static_cast<int>(variants);
            r.Skip();
            for (int v = 1; v <= s.variants; ++v) {
                r.Skip();  // the variant's number
                for (int h = 1; h <= s.hours; ++h) {
                    SpecialisationCell& c = s.cell(v, h);
                    c.teacher = r.ReadLine();
                    c.room = r.ReadLine();
                    // The lesson is range-checked before the teacher test, so an out-of-range
                    // lesson refuses the file even in a cell that would then be reset.
                    long lesson = r.ReadInt();
                    CheckRange(lesson, 0, kLessons, path, "номер урока");
                    c.lesson = static_cast<int>(lesson);
                    // Replacing the whole cell with its defaults also drops the room and sets the
                    // lesson to 0. A cell with an unknown teacher therefore neither occupies a
                    // room nor matches any lesson query.
                    if (!known.Contains(c.teacher)) c = SpecialisationCell{};
                }
                r.Skip();
            }
        } catch (FileError& e) {
            // Any error raised while reading a block's own file is rethrown through NamedBy, with
            // the list path and the line where that block's key stood.
            throw e.NamedBy(listPath, keyLine);
        }
    }
}

}  // namespace

void LoadSpecialisations(TimetableData& model) {
    // The entries are read in place; the ones before are kept aside, so that a
    // refused file leaves the specialisations as they were.
    Table<Specialisation, kMaxSpecialisations>& table = model.specialisations;
    std::vector<Specialisation> before;
    before.reserve(static_cast<size_t>(table.size()));
    for (Specialisation& s : table) before.push_back(std::move(s));
    table.clear();
    try {
        ReadSpecialisations(model, table);
    } catch (...) {
        table.clear();
        for (Specialisation& s : before) table.push_back(std::move(s));
        throw;
    }
    // Runs only after a successful read, because it takes the groups and days of the new entries.
    ComputeSpecialisationDays(model);
}

std::string SpecialisationListBytes(const TimetableData& model) { return ListText(model).bytes(); }
std::string SpecialisationFileBytes(const Specialisation& s) { return SpecialisationText(s).bytes(); }

void SaveSpecialisationList(const TimetableData& model) { ListText(model).Save(ListPath(model)); }

void SaveSpecialisation(const TimetableData& model, int index) {
    const Specialisation& s = model.specialisations[index];
    // The file name comes from the block's key, so a key unfit for a file name throws here and
    // nothing is saved.
    SpecialisationText(s).Save(SpecialisationPath(model, s.key));
}

// Later matches overwrite found, so the last matching position in the list wins. Positions start
// at 1, which leaves 0 to mean none.
int FindSpecialisationLesson(const TimetableData& model, const std::string& teacher, int day, int lesson) {
    int found = 0;
    for (int i = 1; i <= model.specialisations.size(); ++i) {
        const Specialisation& s = model.specialisations[i];
        if (s.day != day) continue;
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h)
                if (s.cell(v, h).teacher == teacher && s.cell(v, h).lesson == lesson) found = i;
    }
    return found;
}

std::string SpecialisationLessonRoom(const TimetableData& model, int index, const std::string& teacher, int lesson) {
    std::string room;
    const Specialisation& s = model.specialisations[index];
    for (int v = 1; v <= s.variants; ++v)
        for (int h = 1; h <= s.hours; ++h)
            if (s.cell(v, h).teacher == teacher && s.cell(v, h).lesson == lesson) room = s.cell(v, h).room;
    return room;
}

std::string SpecialisationOccupantText(const TimetableData& model, const std::string& room, int day, int lesson) {
    std::string text;
    // Unplaced cells carry lesson 0 and room "-" by default. Without this test, a query for lesson
    // 0 or room "-" would match every such cell on that day.
    if (lesson == 0 || room == "-") return text;
    for (const Specialisation& s : model.specialisations) {
        if (s.day != day) continue;
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h) {
                const SpecialisationCell& c = s.cell(v, h);
                if (c.lesson == lesson && c.room == room)
                    text = "Специализация " + s.division + "-" + std::to_string(s.course) + " курс : " + c.teacher;
            }
    }
    return text;
}
