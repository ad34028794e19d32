/*
 * Builds the eight print texts from the model and the current group, teacher or specialisation,
 * and lays them out for the screen and the printer. Each builder fills a PrintText line by line
 * with a type size, a style and an indented text, making columns by inserting into a line of 78
 * blanks with InsertAt, InsertAfter or Columns. BuildPrintText picks the builder by screen id.
 * PrintTextView turns the lines into labels, and PrintTextPages cuts them into page drawings that
 * TextJob wraps in a print job. PrintTextsState is shared by all of them: RememberTypeface writes
 * the last typeface on every screen but the abbreviation check, which reads it, while PressOther
 * and ApplyTextRequest change the specialisation form and the lesson-start switch.
 */
#include "printing/print_texts.h"

#include <algorithm>

#include "absences/substitution.h"
#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "printing/abbreviations.h"
#include "store/pseudonyms.h"
#include "views/week_views.h"
#include "workload/workload.h"

// Keeps FirstChars(line, p - 1) in front and the line from that head's byte length on behind, so
// the text lands at column p and nothing of the line is dropped; the line grows by the text's
// length, and the blanks that were at p and after now follow the text.
std::string InsertAt(const std::string& line, int p, const std::string& text) {
    const std::string head = FirstChars(line, p - 1);
    return head + text + line.substr(head.size());
}

namespace {

// Every column layout starts from this line. Texts inserted into it push its blanks right, so a
// built line is longer than 78 once anything is inserted.
const std::string kBlanks78(78, ' ');

// Inserts `text` at column `p`, or two blanks after the end of the text inserted
// before it on the line (`end`, its last column; 0 for none) when that is later,
// so that a long first text is never split by the second. `end` moves on.
std::string InsertAfter(const std::string& line, int p, int& end, const std::string& text) {
    // With end 0 the text goes at p. Otherwise the later of p and end + 3 wins, which leaves two
    // blanks after the previous text: a first text of 50 characters at column 4 ends at 53, so a
    // second one asked for column 40 goes to 56 instead.
    const int at = std::max(p, end > 0 ? end + 3 : p);
    // end becomes the new text's last column, counted in characters, ready for the next call on
    // the same line.
    end = at + CharCount(text) - 1;
    return InsertAt(line, at, text);
}

// ---------------------------------------------------------------- the group's teachers (402)

PrintText GroupTeachersText(const College& m, const Session& s) {
    PrintText t;
    t.typeface = "Times";
    t.Add(12, kRegular, "");
    t.Add(12, kRegular, "");
    // The two blank lines come first even when no valid group is selected; in that case the text
    // ends after them.
    if (!m.groups.valid(s.sel.group)) return t;
    const Group& g = m.groups[s.sel.group];
    // With base 11 the printed course is one more than the stored one, and the stored value is
    // shown as the year of study: stored course 2 prints "3 курс (2 год обучения)". Any other base
    // prints the stored course alone.
    if (g.base == 11)
        t.Add(14, kBoldItalic,
              g.number + " группа - " + g.code + " - " + std::to_string(g.course + 1) + " курс (" +
                  std::to_string(g.course) + " год обучения) : " + g.division);
    else
        t.Add(14, kBoldItalic,
              g.number + " группа - " + g.code + " - " + std::to_string(g.course) + " курс : " + g.division);
    t.Add(12, kRegular, "");
    // Each teacher gets a blank bold line, the full name in bold and the disciplines in regular
    // type, in the order BuildGroupTeacherList returns them.
    for (const GroupTeacherEntry& e : BuildGroupTeacherList(m, s.sel.group)) {
        t.Add(12, kBold, "");
        t.Add(12, kBold, e.full);
        t.Add(12, kRegular, e.disciplines);
    }
    return t;
}

// ---------------------------------------------------------------- teacher's week (410)

PrintText TeacherWeekText(const College& m, const Session& s) {
    PrintText t;
    t.typeface = "Times";
    t.Add(12, kRegular, "");
    t.Add(12, kRegular, "");
    const Teacher& teacher = CurrentTeacher(m, s);
    t.Add(14, kBoldItalic, teacher.displayName);
    // The "Начало урока" switch adds a start-time column and shifts the group and lesson texts
    // right.
    const bool starts = s.Get<PrintTextsState>().lessonStarts;
    for (int d = 1; d <= kDays; ++d) {
        t.Add(12, kRegular, "");
        t.Add(14, kBold, kDayNames[d]);
        t.Add(12, kRegular, "");
        // The day's code string: its first character '1' or '2' marks a practice or a methodical
        // day, and character l - 1 equal to '5' marks lesson l as a specialisation lesson.
        const std::string& codes = teacher.occupancy[d];
        if (!codes.empty() && codes[0] == '1') t.Add(12, kItalic, "   Педпрактика");
        if (!codes.empty() && codes[0] == '2') t.Add(12, kItalic, "   Методический день");
        const BellSet& bells = m.bells.sets[BellSetOfDay(d)];
        for (int l = 1; l <= kLessons; ++l) {
            const std::string number = RightAligned(std::to_string(l) + ".", 3);
            // A code string shorter than l leaves lesson l without a code. For a '5' the
            // specialisation found for the surname is named; index 0 leaves the line with only the
            // lesson number.
            if (static_cast<int>(codes.size()) >= l && codes[l - 1] == '5') {
                std::string text;
                if (const int sp = FindSpecialisationLesson(m, teacher.surname, d, l))
                    text = "Специализация - " + std::to_string(m.specialisations[sp].course) + " к. " +
                           m.specialisations[sp].division;
                t.Add(12, kRegular, InsertAt(InsertAt(kBlanks78, 3, number), 8, text));
            }
            // Without this guard an empty surname would match every timetable part whose teacher
            // is empty, so such a teacher gets only the day headings and the code lines.
            if (teacher.surname.empty()) continue;
            // Only positions that have both a group record and a timetable are searched, each with
            // its three parts.
            for (int g = 1; g <= m.groups.size() && g <= m.timetables.size(); ++g)
                for (int p = 1; p <= 3; ++p) {
                    const LessonEntry& e = m.timetables[g].at(d, l).part(p);
                    if (e.teacher != teacher.surname) continue;
                    std::string line = InsertAt(kBlanks78, 3, number);
                    const std::string what = "-  " + e.discipline + " - " + e.room;
                    // With starts on, the number stays at column 3, the start time goes
                    // right-aligned in 6 at column 7, the group number right-aligned in 4 at 15
                    // and the discipline with its room at 24. With starts off, the group goes at 8
                    // and the discipline at 14. A lesson past the day's bell count gets a blank
                    // start.
                    if (starts) {
                        const std::string start = l <= bells.count ? bells.lessons[l].startText : "";
                        line = InsertAt(line, 7, RightAligned(start + " -", 6));
                        line = InsertAt(line, 15, RightAligned(m.groups[g].number, 4));
                        line = InsertAt(line, 24, what);
                    } else {
                        line = InsertAt(line, 8, RightAligned(m.groups[g].number, 4));
                        line = InsertAt(line, 14, what);
                    }
                    t.Add(12, kRegular, line);
                }
        }
    }
    return t;
}

// ---------------------------------------------------------------- tarification (412)

// A 78-character line with texts written over it at their columns.
std::string Columns(const std::vector<std::pair<int, std::string>>& parts) {
    std::string line = kBlanks78;
    for (const auto& [column, text] : parts) {
        const std::string head = FirstChars(line, column - 1);
        const std::string rest = line.substr(head.size());
        const int len = CharCount(text);
        const std::string tail = CharCount(rest) > len ? rest.substr(FirstChars(rest, len).size()) : "";
        line = head + text + tail;
    }
    return line;
}

// A numbered load line: the number right-aligned in 3 at column 1, the discipline cut to 44
// characters at column 5, the group right-aligned in 3 at column 50 and the hours at column 58.
std::string LoadRow(int n, const std::string& discipline, const std::string& group, const std::string& hours) {
    return Columns({{1, RightAligned(std::to_string(n) + ".", 3)},
                    {5, FirstChars(discipline, 44)},
                    {50, RightAligned(group, 3)},
                    {58, hours}});
}

PrintText TarificationText(const College& m, const Session& s) {
    PrintText t;
    t.typeface = "Courier";
    const Teacher& teacher = CurrentTeacher(m, s);
    t.Add(12, kBold, teacher.surname + " " + teacher.nameAndPatronymic);
    // A teacher without a surname gets only the name line; no workload is built.
    if (teacher.surname.empty()) return t;
    const TeacherWorkload w = BuildWorkload(m, teacher.surname);
    // Copies a workload table into a vector and sorts it by discipline text.
    auto lines = [](const auto& table) {
        std::vector<TeacherLoadLine> v(table.begin(), table.end());
        SelectionSortByText(v, [](const TeacherLoadLine& l) { return l.discipline; });
        return v;
    };
    // A section whose total is 0 is left out, heading and all.
    if (w.budgetTotal != 0) {
        t.Add(12, kBold, "Бюджетные группы - " + std::to_string(w.budgetTotal) + " час.");
        // Numbering runs on from the budget lines into the specialisation rows; the contract
        // section starts again at 1.
        int n = 0;
        for (const TeacherLoadLine& l : lines(w.budgetLines)) t.Add(12, kRegular, LoadRow(++n, l.discipline, l.group, l.hoursText));
        for (const SpecialisationLoadRow& r : w.specialisationRows)
            t.Add(12, kRegular, LoadRow(++n, r.label, "", std::to_string(r.hours)));
    }
    if (w.contractTotal != 0) {
        t.Add(12, kBold, "Договорные группы - " + std::to_string(w.contractTotal) + " час.");
        int n = 0;
        for (const TeacherLoadLine& l : lines(w.contractLines))
            t.Add(12, kRegular, LoadRow(++n, l.discipline, l.group, l.hoursText));
    }
    // Practice hours print with up to two decimals, and only when they are non-zero.
    if (teacher.practiceHoursBudget != 0)
        t.Add(12, kRegular, "Бюдж.Педпрактика - " + FormatNumber(teacher.practiceHoursBudget, "#0.##") + " час.");
    if (teacher.practiceHoursContract != 0)
        t.Add(12, kRegular, "Договор.Педпрактика - " + FormatNumber(teacher.practiceHoursContract, "#0.##") + " час.");
    return t;
}

// ---------------------------------------------------------------- specialisation (413)

PrintText SpecialisationText(const College& m, const Session& s) {
    // Form 1 lists the lessons of each variant in Times. Any other value gives the column grid in
    // Courier.
    const int form = s.Get<PrintTextsState>().specialisationForm;
    PrintText t;
    t.typeface = form == 1 ? "Times" : "Courier";
    t.Add(16, kRegular, "");
    t.Add(16, kRegular, "");
    if (!m.specialisations.valid(s.sel.specialisation)) return t;
    const Specialisation& sp = m.specialisations[s.sel.specialisation];
    t.Add(18, kBoldItalic, "Специализация - " + std::to_string(sp.course) + " курс " + sp.division);
    // Variants and hours are capped at the table limits before any cell is read.
    const int variants = std::min(sp.variants, kMaxSpecialisationVariants);
    const int hours = std::min(sp.hours, kMaxSpecialisationHours);
    if (form == 1) {
        for (int v = 1; v <= variants; ++v) {
            t.Add(16, kRegular, "");
            std::vector<SpecialisationCell> placed;
            for (int h = 1; h <= hours; ++h)
                if (sp.cell(v, h).placed()) placed.push_back(sp.cell(v, h));
            // The stable sort keeps hour order among cells of the same lesson.
            std::stable_sort(placed.begin(), placed.end(),
                             [](const auto& a, const auto& b) { return a.lesson < b.lesson; });
            // A run of consecutive lessons with the same teacher and room as the run's first cell
            // becomes one line: lessons 3, 4 and 5 with one teacher and room print as "3-5", while
            // a change of room at 5 gives "3-4" and then "5".
            for (size_t i = 0; i < placed.size();) {
                size_t j = i;
                while (j + 1 < placed.size() && placed[j + 1].lesson == placed[j].lesson + 1 &&
                       placed[j + 1].teacher == placed[i].teacher && placed[j + 1].room == placed[i].room)
                    ++j;
                const std::string lessons = j == i ? std::to_string(placed[i].lesson)
                                                   : std::to_string(placed[i].lesson) + "-" + std::to_string(placed[j].lesson);
                t.Add(16, kRegular, RightAligned(lessons, 7) + ". " + placed[i].teacher + " - ауд. " + placed[i].room);
                i = j + 1;
            }
        }
        return t;
    }
    t.Add(16, kRegular, "");
    // Only indexes 1..30 are used. ends holds each row's last used column for InsertAfter, so
    // texts meeting on a row never overlap.
    std::vector<std::string> rows(31, kBlanks78);
    std::vector<int> ends(31, 0);
    // Only the first nine variants fit the grid.
    for (int v = 1; v <= variants && v <= 9; ++v)
        for (int h = 1; h <= hours; ++h) {
            const SpecialisationCell& c = sp.cell(v, h);
            if (!c.placed()) continue;
            // Variants go three to a band of ten rows, and row = lesson + 10 × band. Variant 5 at
            // lesson 2 is in band 1, so it goes to row 12, and at column 26 because it is second
            // in its band. A lesson that puts the row outside 1..30 is skipped.
            const int row = c.lesson + 10 * ((v - 1) / 3);
            if (row < 1 || row > 30) continue;
            const int column = (v - 1) % 3 == 0 ? 1 : (v - 1) % 3 == 1 ? 26 : 51;
            rows[row] = InsertAfter(rows[row], column, ends[row], RightAligned(c.lesson, 2) + " - " + c.teacher + " - " + c.room);
        }
    // All thirty rows print in 14-point type, blank ones included, so the grid keeps its shape.
    for (int r = 1; r <= 30; ++r) t.Add(14, kRegular, rows[r]);
    return t;
}

// ---------------------------------------------------------------- group's week (416)

PrintText GroupWeekText(const College& m, const Session& s) {
    PrintText t;
    t.typeface = "Courier";
    t.Add(10, kRegular, "");
    t.Add(10, kRegular, "");
    const int g = s.sel.group;
    // The text needs both a group record and a timetable for the selected group; otherwise only
    // the two blank lines remain.
    if (!m.groups.valid(g) || !m.timetables.valid(g)) return t;
    t.Add(12, kBoldItalic, m.groups[g].number + " группа");
    // A 100-blank line leaves room for a long part 1 followed by the other parts.
    const std::string blanks(100, ' ');
    for (int d = 1; d <= kDays; ++d) {
        t.Add(10, kRegular, "");
        t.Add(12, kBold, kDayNames[d]);
        t.Add(10, kRegular, "");
        if (m.groups[g].practiceDay == d) t.Add(12, kItalic, "   Педпрактика");
        for (int l = 1; l <= kLessons; ++l) {
            const LessonCell& cell = m.timetables[g].at(d, l);
            std::string line = InsertAt(blanks, 1, RightAligned(std::to_string(l) + ".", 3));
            bool any = false;
            int end = 0;
            // A part whose teacher is "-" is empty and is skipped.
            for (int p = 1; p <= 3; ++p) {
                const LessonEntry& e = cell.part(p);
                if (e.teacher == "-") continue;
                any = true;
                // Part 1 uses print form 1 cut to 50 characters. Parts 2 and 3 use form 2 cut to
                // 16.
                const std::string form =
                    p == 1 ? FirstChars(PrintForm(m, e.discipline, 1), 50) : FirstChars(PrintForm(m, e.discipline, 2), 16);
                // Parts 1 and 2 both ask for column 4, so part 2 always lands two blanks after
                // part 1. Part 3 goes at column 40, or after whatever came before it when that
                // reaches further.
                line = InsertAfter(line, p == 3 ? 40 : 4, end, form + " - " + e.room + " - " + e.teacher);
            }
            // A lesson with no part set prints no line at all.
            if (any) t.Add(12, kRegular, line);
        }
    }
    return t;
}

// ---------------------------------------------------------------- bell schedule (417)

void BellLines(PrintText& t, const BellSet& set) {
    // The set's lesson count is capped at kMaxBellLessons.
    const int count = std::min(set.count, kMaxBellLessons);
    for (int l = 1; l <= count; ++l) {
        const BellLesson& b = set.lessons[l];
        // Numbers below 10 get a leading blank so the dots line up under a 16-blank indent.
        std::string line = std::string(16, ' ') + (l < 10 ? " " : "") + std::to_string(l) + ".    " + b.startText +
                           " - " + b.endText;
        // Every lesson but the last also shows the break that follows it.
        if (l < count) line += "    перерыв " + std::to_string(b.breakAfter) + " минут";
        t.Add(16, kRegular, line);
        // A 4-point blank line adds a little space between rows.
        t.Add(4, kRegular, "");
    }
}

// Set 1 goes under the plain heading and set 2 under the Saturday heading.
PrintText BellsText(const College& m) {
    PrintText t;
    t.typeface = "Times";
    t.Add(18, kBold, "");
    t.Add(18, kBold, "");
    t.Add(24, kBold, std::string(16, ' ') + "Расписание звонков");
    t.Add(16, kRegular, "");
    BellLines(t, m.bells.sets[1]);
    t.Add(16, kRegular, "");
    t.Add(24, kBold, std::string(11, ' ') + "Расписание звонков по субботам");
    BellLines(t, m.bells.sets[2]);
    return t;
}

// ---------------------------------------------------------------- no-rooms check (418)

bool NeedsNoRoom(const std::string& discipline) {
    // Lessons of these three discipline names are never reported as lacking a room.
    return discipline == "Физическая культура" || discipline == "Ф. Физическая культура" || discipline == "Физкультура";
}

PrintText NoRoomsText(const College& m) {
    PrintText t;
    t.typeface = "Times";
    t.Add(12, kRegular, "");
    t.Add(18, kBold, "    Не расставлены аудитории в расписании");
    t.Add(12, kRegular, "");
    for (int g = 1; g <= m.groups.size() && g <= m.timetables.size(); ++g)
        for (int d = 1; d <= kDays; ++d)
            for (int l = 1; l <= kLessons; ++l)
                for (int p = 1; p <= 3; ++p) {
                    const LessonEntry& e = m.timetables[g].at(d, l).part(p);
                    // Reported parts have a teacher and room "-", unless the discipline is one of
                    // those that need no room.
                    if (e.teacher == "-" || e.room != "-" || NeedsNoRoom(e.discipline)) continue;
                    t.Add(12, kRegular, m.groups[g].number + " - " + kShortDayNames[d] + " - " + std::to_string(l) +
                                            " урок - " + e.discipline + " - " + e.teacher);
                }
    t.Add(12, kRegular, "");
    t.Add(18, kBold, "    Не расставлены аудитории для допподготовки");
    t.Add(12, kRegular, "");
    // Second section: placed specialisation cells with room "-", named by division, course, the
    // specialisation's day and the cell's lesson.
    for (const Specialisation& sp : m.specialisations)
        for (int v = 1; v <= std::min(sp.variants, kMaxSpecialisationVariants); ++v)
            for (int h = 1; h <= std::min(sp.hours, kMaxSpecialisationHours); ++h) {
                const SpecialisationCell& c = sp.cell(v, h);
                if (!c.placed() || c.room != "-") continue;
                t.Add(12, kRegular, "Спец - " + sp.division + "-" + std::to_string(sp.course) + " - " +
                                        kShortDayNames[sp.day] + " - " + std::to_string(c.lesson) + " урок - " +
                                        c.teacher);
            }
    return t;
}

// ---------------------------------------------------------------- needs-abbreviations check (419)

PrintText AbbreviationsText(const College& m, const Session& s) {
    PrintText t;
    // The typeface comes from the last other text screen shown; it is Times until one has been
    // shown.
    t.typeface = s.Get<PrintTextsState>().lastTypeface;
    // Lines come from AbbreviationCheckLines in the current check mode, and the bold flag maps to
    // kBold.
    for (const PrintTextLine& l : AbbreviationCheckLines(m, s.Get<AbbreviationCheckState>().mode))
        t.Add(l.size, l.bold ? kBold : kRegular, l.text);
    return t;
}

}  // namespace

// The same eight ids that BuildPrintText handles; a new text must be added to both.
bool IsPrintText(ScreenId id) {
    using S = ScreenId;
    switch (id) {
        case S::kPrintGroupTeachers: case S::kPrintTeacherWeek: case S::kPrintTarification:
        case S::kPrintSpecialisation: case S::kPrintGroupWeek: case S::kPrintBells: case S::kPrintNoRooms:
        case S::kPrintNeedAbbreviations:
            return true;
        default:
            return false;
    }
}

PrintText BuildPrintText(const College& m, const Session& s, ScreenId id) {
    using S = ScreenId;
    // Any other id yields an empty text in the default Times.
    switch (id) {
        case S::kPrintGroupTeachers: return GroupTeachersText(m, s);
        case S::kPrintTeacherWeek: return TeacherWeekText(m, s);
        case S::kPrintTarification: return TarificationText(m, s);
        case S::kPrintSpecialisation: return SpecialisationText(m, s);
        case S::kPrintGroupWeek: return GroupWeekText(m, s);
        case S::kPrintBells: return BellsText(m);
        case S::kPrintNoRooms: return NoRoomsText(m);
        case S::kPrintNeedAbbreviations: return AbbreviationsText(m, s);
        default: return {};
    }
}

// The bells and no-rooms texts get "", so they show no such button.
std::string OtherButtonCaption(ScreenId id) {
    using S = ScreenId;
    switch (id) {
        case S::kPrintGroupTeachers: case S::kPrintTeacherWeek: case S::kPrintTarification: case S::kPrintGroupWeek:
            return "Другой...";
        case S::kPrintSpecialisation: return "Другая форма";
        case S::kPrintNeedAbbreviations: return "Все / Сокращ";
        default: return "";
    }
}

// Group texts and teacher texts ask for another group or teacher. The specialisation text and the
// check switch their own state. Returns false only for ids without such an action.
bool PressOther(College& m, Session& s, Dialogs& dialogs, ScreenId id) {
    using S = ScreenId;
    switch (id) {
        case S::kPrintGroupTeachers:
        case S::kPrintGroupWeek:
            ChooseOtherGroup(m, s, dialogs);
            return true;
        case S::kPrintTeacherWeek:
        case S::kPrintTarification:
            ChooseOtherTeacher(m, s, dialogs);
            return true;
        case S::kPrintSpecialisation: {
            int& form = s.Get<PrintTextsState>().specialisationForm;
            // Any value other than 1 becomes 1.
            form = form == 1 ? 2 : 1;
            return true;
        }
        case S::kPrintNeedAbbreviations:
            ToggleAbbreviationCheckMode(s);
            return true;
        default:
            return false;
    }
}

// Flips the start-time column of the teacher's week; the setting lasts for the run.
void ToggleLessonStarts(Session& s) {
    bool& v = s.Get<PrintTextsState>().lessonStarts;
    v = !v;
}

// Lines flow down the page, each 1.2 times its type size high (a point is 4/3 of a
// unit); a line that does not fit starts the next page.
std::vector<std::function<void(Canvas&)>> PrintTextPages(const PrintText& text) {
    constexpr int kMargin = kTextPageMargin;
    std::vector<std::vector<std::pair<int, PrintLine>>> pages(1);
    int y = kMargin;
    for (const PrintLine& l : text.lines) {
        // Height = ceil(size × 8 / 5), which is 1.2 × size × 4/3 rounded up: 12-point takes 20
        // units and 18-point takes 29.
        const int height = (l.size * 8 + 4) / 5;
        // The text area ends at the bottom margin. A line on an empty page always stays, even when
        // it is taller than the page.
        if (y + height > kTextPageHeight - kMargin && !pages.back().empty()) {
            pages.emplace_back();
            y = kMargin;
        }
        pages.back().emplace_back(y, l);
        y += height;
    }
    std::vector<std::function<void(Canvas&)>> out;
    for (auto& page : pages)
        out.push_back([page, face = text.typeface](Canvas& c) {
            c.FillRect(0, 0, kTextPageWidth - 1, kTextPageHeight - 1, kWhite);
            for (const auto& [y, l] : page) {
                // Blank lines draw nothing, but their height was already counted above.
                if (l.text.find_first_not_of(' ') == std::string::npos) continue;
                // Style bit 1 is bold and bit 2 is italic.
                CanvasFont f{face, l.size, (l.style & kBold) != 0};
                f.italic = (l.style & kItalic) != 0;
                c.Text(kMargin, y, l.text, f, kBlack);
            }
        });
    return out;
}

ScreenView PrintTextView(const College& m, const Session& s, ScreenId id) {
    ScreenView v;
    const PrintText t = BuildPrintText(m, s, id);
    v.Label("typeface", t.typeface);
    // A button label is added only for texts that have an "other" action.
    if (!OtherButtonCaption(id).empty()) v.Label("button", OtherButtonCaption(id));
    if (id == ScreenId::kPrintTeacherWeek)
        v.Label("button", std::string("Начало урока") + (s.Get<PrintTextsState>().lessonStarts ? " (вкл)" : " (выкл)"));
    for (const PrintLine& l : t.lines) {
        // The label key is the size followed by style letters: 14-point bold italic gives "14bi".
        static const char* const kStyles[4] = {"", "b", "i", "bi"};
        v.Label(std::to_string(l.size) + kStyles[l.style & 3], l.text);
    }
    return v;
}

// ---------------------------------------------------------------- screen registrations

namespace {

std::string TextCaption(const College& m, const Session& s, ScreenId id) {
    using S = ScreenId;
    switch (id) {
        case S::kPrintGroupTeachers: return "Текст для печати - Преподаватели по группе " + CurrentGroup(m, s).number;
        case S::kPrintTeacherWeek:
            return "Текст для печати - Расписание преподавателя : " + CurrentTeacher(m, s).displayName;
        case S::kPrintTarification:
            return "Текст для печати - Тарификация преподавателя : " + CurrentTeacher(m, s).displayName;
        case S::kPrintSpecialisation: {
            const int sp = s.sel.specialisation;
            // Without a valid specialisation the caption keeps its fixed words with no course or
            // division.
            if (!m.specialisations.valid(sp)) return "Текст для печати - Специализация :  курс ";
            return "Текст для печати - Специализация : " + std::to_string(m.specialisations[sp].course) + " курс " +
                   m.specialisations[sp].division;
        }
        case S::kPrintGroupWeek: return "Текст для печати - Расписание группы - " + CurrentGroup(m, s).number;
        case S::kPrintBells: return "Текст для печати - Расписание звонков";
        case S::kPrintNoRooms: return "Текст для печати - Нет аудиторий";
        case S::kPrintNeedAbbreviations:
            return "Текст для печати - Нужны сокращения названий дисциплин для листов расписания";
        default: return "";
    }
}

// Every text but the check remembers its typeface for the check.
template <ScreenId Id>
void RememberTypeface(College& m, Session& s, const Clock&) {
    // Builds the whole text only to read its typeface, which the abbreviation check then reuses.
    if (Id != ScreenId::kPrintNeedAbbreviations) s.Get<PrintTextsState>().lastTypeface = BuildPrintText(m, s, Id).typeface;
}

template <ScreenId Id>
std::string ApplyTextRequest(Session& s, const ViewRequest& r) {
    // Check mode 1 stays 1 and any other positive mode becomes 2. Specialisation form 2 stays 2
    // and any other positive value becomes 1. A mode of 0 or less leaves both as they are.
    if (Id == ScreenId::kPrintNeedAbbreviations && r.mode > 0) s.Get<AbbreviationCheckState>().mode = r.mode == 1 ? 1 : 2;
    if (Id == ScreenId::kPrintSpecialisation && r.mode > 0) s.Get<PrintTextsState>().specialisationForm = r.mode == 2 ? 2 : 1;
    // The "Начало урока" option only switches starts on, never off.
    for (const std::string& o : r.options)
        if (o == "Начало урока") s.Get<PrintTextsState>().lessonStarts = true;
    return "";
}

template <ScreenId Id>
ScreenEntry TextEntry() {
    // One entry per id, binding the caption, the typeface memory, the request handler and the view
    // to that screen.
    return {Id, [](const College& m, const Session& s, const NowMoment&) { return TextCaption(m, s, Id); }, nullptr,
            &RememberTypeface<Id>, &ApplyTextRequest<Id>,
            [](const College& m, const Session& s) { return PrintTextView(m, s, Id); }};
}

// Each registration object is built during this file's static initialisation, one for each of the
// eight text screens.
const ScreenRegistration k402(TextEntry<ScreenId::kPrintGroupTeachers>());
const ScreenRegistration k410(TextEntry<ScreenId::kPrintTeacherWeek>());
const ScreenRegistration k412(TextEntry<ScreenId::kPrintTarification>());
const ScreenRegistration k413(TextEntry<ScreenId::kPrintSpecialisation>());
const ScreenRegistration k416(TextEntry<ScreenId::kPrintGroupWeek>());
const ScreenRegistration k417(TextEntry<ScreenId::kPrintBells>());
const ScreenRegistration k418(TextEntry<ScreenId::kPrintNoRooms>());
const ScreenRegistration k419(TextEntry<ScreenId::kPrintNeedAbbreviations>());

}  // namespace

PrintJob TextJob(const PrintText& text, const std::string& title) {
    PrintJob job;
    job.title = title;
    // Each page is 794 × 1123 units on paper of 210 × 297, A4 in millimetres.
    for (auto& draw : PrintTextPages(text)) job.pages.push_back({kTextPageWidth, kTextPageHeight, 210, 297, draw});
    return job;
}
