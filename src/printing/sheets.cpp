/*
 * Draws the college's printed timetable sheets onto a Canvas: the teachers' main sheet, the group
 * timetable sheet, the group extract, the department day sheet and the room occupancy sheet. Each
 * Draw function first paints the whole page white and then returns early on an out-of-range
 * argument, so a bad request still yields a blank page. Page sizes come from the SheetPage
 * functions, and captions come from a SheetHeading built by HeadingOn. The teachers' sheet is
 * split over pages by LayTeacherRows, which TeachersSheetPages and DrawTeachersSheet both call, so
 * the page count a caller asks for matches the pages that can be drawn. Each sheet fills its cells
 * by scanning every group's timetable for each day and lesson, and matches entries to rows or
 * columns by teacher surname or room number.
 */
#include "printing/sheets.h"

#include "college/college.h"
#include "platform/text_width.h"
#include "store/occupancy.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

CanvasFont Arial(int size, bool bold) { return CanvasFont{"Arial", size, bold}; }
CanvasFont Times(int size, bool bold) { return CanvasFont{"Times", size, bold}; }

// Fills from (0,0) to (width-1, height-1), so every sheet starts from a white page of its own
// size.
void Blank(Canvas& c, const SheetPage& page) { c.FillRect(0, 0, page.width - 1, page.height - 1, kWhite); }

void HLine(Canvas& c, int x1, int x2, int y) { c.Line(x1, y, x2, y, kBlack); }
void VLine(Canvas& c, int x, int y1, int y2) { c.Line(x, y1, x, y2, kBlack); }
// Draws three rules at y-1, y and y+1 to give one heavy line; TripleV does the same across x.
void TripleH(Canvas& c, int x1, int x2, int y) {
    for (int d = -1; d <= 1; ++d) HLine(c, x1, x2, y + d);
}
void TripleV(Canvas& c, int x, int y1, int y2) {
    for (int d = -1; d <= 1; ++d) VLine(c, x + d, y1, y2);
}

// Lesson numbers stand 10 units into their column, two-digit ones 5.
int NumberInset(int lesson) { return lesson >= 10 ? 5 : 10; }

std::string ShortName(const Teacher& t) { return t.surname + " " + t.initials; }

// "-" and the room's print name; nothing for a lesson without a room ("-").
std::string RoomSuffix(const College& m, const std::string& room) { return room == "-" ? "" : "-" + PrintNameOf(m, room); }

}  // namespace

// The first two values are the page width and height that Blank and the layouts use.
SheetPage TeachersSheetPage() { return {1495, 1057, 420, 297, 60}; }
SheetPage GroupSheetPage() { return {1060, 1500, 297, 420, 100}; }
SheetPage ExtractSheetPage() { return {745, 1053, 210, 297, 90}; }
SheetPage DepartmentSheetPage() { return {1065, 753, 297, 210, 80}; }
SheetPage RoomSheetPage() { return {1490, 1053, 420, 297, 60}; }

// The day and month are left as blanks to be written by hand; only the year is printed.
std::string SheetHeading::DateLine() const { return "\"____\"____________ " + std::to_string(year) + " г."; }

std::string SheetHeading::HalfLine() const {
    return std::to_string(half) + " полугодие " + std::to_string(yearStart) + "-" + std::to_string(yearStart + 1) + " уч.год";
}

// The academic year starts in September. For March 2024 this gives yearStart 2023, and with a
// catalog other than 1 or 2 the half is 2. For October 2024 it gives yearStart 2024 and half 1.
// January counts as half 1 of the year that began the previous September.
SheetHeading HeadingOn(int year, int month, int catalog) {
    SheetHeading h;
    h.year = year;
    h.yearStart = month >= 9 ? year : year - 1;
    // Catalogs 1 and 2 are the two halves; another one takes the half of the date.
    h.half = catalog == 1 || catalog == 2 ? catalog : month >= 2 && month <= 8 ? 2 : 1;
    return h;
}

// ---------------------------------------------------------------- teachers' main sheet

namespace {

constexpr int kTeacherRow = 28;     // the row height when the departments fit the page
constexpr int kMinTeacherRow = 18;  // the smallest row before a sheet goes on to a second page
constexpr int kMinSheetType = 6;    // the smallest type of a fitted text

// The sheet's table top: below the header blocks on sheets 1 and 2; sheets 3 and
// 4 shortened begin with the lesson numbers. Further pages of sheets 1 and 2 have
// no header blocks.
int TeachersTableTop(int sheet, bool shortened, int page) {
    // 105 leaves room for the heading blocks on page 1 of sheets 1 and 2. With -60 the day-name
    // and practice rows fall above the page, and the lesson-number row (T+60) lands at 0.
    if (sheet <= 2) return page == 1 ? 105 : 0;
    return sheet <= 4 && shortened ? -60 : 0;
}

// A teacher row of the sheet, or the empty row that closes a department.
struct TeacherRow {
    const Teacher* teacher = nullptr;
};

// Sheets come in pairs over three departments each: sheets 1 and 2 cover departments 1–3, and
// sheets 3 and 4 cover 4–6 (first = 3·1+1 = 4). Departments are 1-based. Each department's
// teachers are followed by one empty row.
std::vector<TeacherRow> TeacherRows(const College& m, int sheet) {
    std::vector<TeacherRow> rows;
    const int first = 3 * ((sheet - 1) / 2) + 1;
    for (int d = first; d < first + 3 && d <= m.departments.size(); ++d) {
        for (const Teacher& t : m.departments[d].teachers) rows.push_back({&t});
        rows.push_back({});
    }
    return rows;
}

// How the rows lie on the pages: one row height for the whole sheet, and the
// first row of each page.
struct TeacherRowLayout {
    int rowHeight = kTeacherRow;
    std::vector<size_t> pageStarts;  // index of each page's first row
};

// The 84 is the three header rows of 28. On sheet 1, page 1 leaves (1057−189)=868 units. With 40
// rows the height is 868/40=21, so everything fits on one page. With 60 rows 868/60=14 is clamped
// up to 18, page 1 takes 868/18=48 rows, and page 2 (top 0) takes 973/18=54, giving two pages.
TeacherRowLayout LayTeacherRows(size_t rows, int sheet, bool shortened) {
    const int bottom = TeachersSheetPage().height;
    auto room = [&](int page, int height) { return (bottom - (TeachersTableTop(sheet, shortened, page) + 84)) / height; };
    TeacherRowLayout layout;
    // The rows shrink to fit one page; below the smallest height the sheet goes on.
    const int fitting = rows == 0 ? kTeacherRow : (bottom - (TeachersTableTop(sheet, shortened, 1) + 84)) / static_cast<int>(rows);
    layout.rowHeight = std::clamp(fitting, kMinTeacherRow, kTeacherRow);
    size_t next = 0;
    int page = 1;
    // The do-while always records page 1 starting at row 0, so zero rows still make one page. The
    // max(1, …) keeps next growing even if a page had room for no rows.
    do {
        layout.pageStarts.push_back(next);
        next += static_cast<size_t>(std::max(1, room(page, layout.rowHeight)));
        ++page;
    } while (next < rows);
    return layout;
}

}  // namespace

// An out-of-range sheet counts as one page, which matches the blank page DrawTeachersSheet draws
// for it.
int TeachersSheetPages(const College& m, int sheet, bool shortened) {
    if (sheet < 1 || sheet > kTeacherSheets) return 1;
    return static_cast<int>(LayTeacherRows(TeacherRows(m, sheet).size(), sheet, shortened).pageStarts.size());
}

// Odd sheets show Monday to Wednesday with the name column on the left (table from x 225). Even
// sheets show Thursday to Saturday with names at x 1280 and a closing heavy rule at kRight. Each
// day block is 420 wide and holds lesson columns 30 wide.
void DrawTeachersSheet(const College& m, int sheet, bool shortened, Canvas& c, int page, const SheetHeading& heading) {
    const SheetPage sheetPage = TeachersSheetPage();
    Blank(c, sheetPage);
    if (sheet < 1 || sheet > kTeacherSheets) return;
    const std::vector<TeacherRow> allRows = TeacherRows(m, sheet);
    const TeacherRowLayout layout = LayTeacherRows(allRows.size(), sheet, shortened);
    if (page < 1 || page > static_cast<int>(layout.pageStarts.size())) return;
    const bool odd = sheet % 2 == 1;
    const int L = odd ? 225 : 10;
    const int firstDay = odd ? 1 : 4;
    const int T = TeachersTableTop(sheet, shortened, page);
    const int bottom = sheetPage.height;
    constexpr int kRight = 1485;
    const int h = layout.rowHeight;
    // Type and offsets in the teacher rows grow with the row height.
    auto scaled = [h](int value) { return value * h / kTeacherRow; };
    auto type = [&](int size) { return std::max(kMinSheetType, scaled(size)); };

    if (page == 1 && sheet == 1) {
        c.Text(10, 0, "\"Утверждаю\"", Arial(14, false), kBlack);
        c.Text(10, 30, heading.approvedBy, Arial(14, false), kBlack);
        c.Text(10, 60, heading.DateLine(), Arial(14, false), kBlack);
        // As far right as the table's edge lets it stand.
        const std::string title = "РАСПИСАНИЕ";
        // The title starts at x 1230 unless its width at 28pt would push it past kRight, in which
        // case it is moved left.
        c.Text(std::min(1230, kRight - TextWidth(title, Arial(28, true))), 0, title, Arial(28, true), kBlack);
    } else if (page == 1 && sheet == 2) {
        c.Text(10, 0, "ЗАНЯТИЙ", Arial(28, true), kBlack);
        c.Text(1200, 0, "\"Согласовано\"", Arial(14, false), kBlack);
        c.Text(1200, 30, heading.agreedBy, Arial(14, false), kBlack);
        c.Text(1200, 60, heading.DateLine(), Arial(14, false), kBlack);
    }

    // Row 1: day names; row 2: the teaching-practice groups of each day.
    static const char* const kOddDays[3] = {"ПОНЕДЕЛЬНИК", "ВТОРНИК", "СРЕДА"};
    static const char* const kEvenDays[3] = {"ЧЕТВЕРГ", "ПЯТНИЦА", "СУББОТА"};
    for (int b = 0; b < 3; ++b)
        c.Text(odd ? 340 + 420 * b : 140 + 420 * b, T + 2, odd ? kOddDays[b] : kEvenDays[b], Arial(14, true), kBlack);
    c.Text(odd ? 50 : 1300, T + 37, "ПРАКТИКА", Arial(14, false), kBlack);
    for (int b = 0; b < 3; ++b) {
        std::string groups;
        for (const Group& g : m.groups)
            if (g.practiceDay == firstDay + b) groups += "    " + g.number;
        if (!groups.empty()) FittedTextAt(c, L + 420 * b + 15, T + 37, groups, Arial(14, false), 420 - 17, kMinSheetType, kBlack);
    }
    // Row 3: lesson numbers.
    for (int b = 0; b < 3; ++b)
        for (int l = 1; l <= kLessons; ++l)
            c.Text(L + 420 * b + 30 * (l - 1) + NumberInset(l), T + 60, std::to_string(l), Times(14, true), kBlack);

    // Ruling of the table's top, the vertical lines and the first three rows.
    TripleH(c, 10, kRight, T);
    TripleV(c, 10, T, bottom);
    TripleV(c, L, T, bottom);
    for (int b = 1; b <= 3; ++b) TripleV(c, L + 420 * b, T, bottom);
    if (!odd) TripleV(c, kRight, T, bottom);
    for (int b = 0; b < 3; ++b)
        for (int l = 1; l <= kLessons; ++l) {
            const int x = L + 420 * b + 30 * l;
            // Only when 30·l reaches 420, that is lesson 14, does the column edge fall on the
            // block's heavy rule.
            if (x == L + 420 * (b + 1)) continue;  // the block's edge is triple already
            VLine(c, x, T + (b == 0 ? 60 : 58), bottom);
        }
    HLine(c, 10, kRight, T + 28);
    HLine(c, 10, kRight, T + 56);
    TripleH(c, 10, kRight, T + 84);

    // This page's rows from row 4; a department closes with an empty row.
    const size_t from = layout.pageStarts[page - 1];
    const size_t to = page < static_cast<int>(layout.pageStarts.size()) ? layout.pageStarts[page] : allRows.size();
    // Timetable entries name teachers by surname only, so a multimap sends each cell to every row
    // that carries that surname.
    std::unordered_multimap<std::string, int> rowTop;  // surname -> top of its row
    std::vector<std::pair<const Teacher*, int>> rows;
    int top = T + 84;
    for (size_t i = from; i < to; ++i, top += h) {
        const Teacher* t = allRows[i].teacher;
        // The empty row that closes a department gets only a heavy rule at its bottom. It is not
        // put into rowTop, so no cell text lands on it.
        if (!t) {
            TripleH(c, 10, kRight, top + h);
            continue;
        }
        FittedTextAt(c, odd ? 20 : 1280, top + scaled(2), ShortName(*t), Times(type(15), true), 203, kMinSheetType, kBlack);
        HLine(c, 10, kRight, top + h);
        rowTop.emplace(t->surname, top);
        rows.emplace_back(t, top);
    }
    // The ruled grid goes on to the bottom of the page.
    for (int y = top + h; y <= bottom; y += h) HLine(c, 10, kRight, y);

    // Cells: group lessons, then specialisation lessons, then practice marks, so
    // that texts falling into one cell lie over each other in that order.
    auto forRows = [&](const std::string& surname, auto draw) {
        auto [first, last] = rowTop.equal_range(surname);
        for (auto it = first; it != last; ++it) draw(it->second);
    };
    for (int b = 0; b < 3; ++b) {
        const int day = firstDay + b;
        for (int l = 1; l <= kLessons; ++l) {
            const int left = L + 420 * b + 30 * (l - 1);
            // Groups and timetables are 1-based and indexed in step. Only indices valid in both
            // are read.
            for (int g = 1; g <= m.groups.size() && g <= m.timetables.size(); ++g) {
                const LessonCell& cell = m.timetables[g].at(day, l);
                const std::string& number = m.groups[g].number;
                // "-" means the part has no teacher; such parts are skipped.
                if (cell.group.teacher != "-")
                    forRows(cell.group.teacher, [&](int y) {
                        FittedTextAt(c, left + 5, y + scaled(5), number, Times(type(12), true), 24, kMinSheetType, kBlack);
                    });
                if (cell.sub1.teacher != "-")
                    forRows(cell.sub1.teacher, [&](int y) {
                        FittedTextAt(c, left + 1, y + 1, number, Times(type(9), false), 28, kMinSheetType, kBlack);
                        // The diagonal runs from the cell's bottom-left to its top-right. Subgroup
                        // 1's number sits in the upper-left half and subgroup 2's in the
                        // lower-right half (x+10, y+scaled(13)).
                        c.Line(left, y + h, left + 30, y, kBlack);
                    });
                if (cell.sub2.teacher != "-")
                    forRows(cell.sub2.teacher, [&](int y) {
                        FittedTextAt(c, left + 10, y + scaled(13), number, Times(type(9), false), 19, kMinSheetType, kBlack);
                        c.Line(left, y + h, left + 30, y, kBlack);
                    });
            }
            // Each specialisation cell on this day and lesson writes "Сп-" and the course into the
            // rows of the cell's teacher.
            ForEachSpecialisationCell(m.specialisations, day, l, [&](const Specialisation& s, const SpecialisationCell& sc) {
                forRows(sc.teacher, [&](int y) {
                    FittedTextAt(c, left + 1, y + 1, "Сп-" + std::to_string(s.course), Times(type(10), true), 28,
                                 kMinSheetType, kBlack);
                });
            });
            for (const auto& [t, y] : rows) {
                // occupancy[day] holds one character per lesson, and '1' at position l−1 marks
                // practice. A string shorter than l marks nothing.
                const std::string& codes = t->occupancy[day];
                if (static_cast<int>(codes.size()) >= l && codes[l - 1] == '1')
                    c.Text(left + 4, y + scaled(4), " пр", Times(type(10), true), kBlack);
            }
        }
    }
}

// ---------------------------------------------------------------- group timetable sheet

namespace {

// Four group columns 250 wide start at x 52. Each day block holds 12 rows of 20, which gives its
// height of 240.
constexpr int kGroupColumnLeft = 52;
constexpr int kGroupColumnWidth = 250;
constexpr int kGroupBlockTop = 30;
constexpr int kGroupBlockHeight = 240;
constexpr int kGroupRows = 12;
constexpr int kGroupRowHeight = 20;

bool IsSpecialGroupLine(const College& m, const std::string& form) {
    for (const std::string& line : m.specialGroupLines)
        if (line == form) return true;
    return false;
}

bool AllEmpty(const LessonCell& cell) { return cell.group.empty() && cell.sub1.empty() && cell.sub2.empty(); }

// The specialisation of group `number` on `day`, nullptr when none.
const Specialisation* SpecialisationOf(const College& m, const std::string& number, int day) {
    // The loop keeps the last specialisation of the day that lists the group, so with several
    // matches the last one in the list wins.
    const Specialisation* found = nullptr;
    for (const Specialisation& s : m.specialisations) {
        if (s.day != day) continue;
        for (const std::string& g : s.groups)
            if (g == number) found = &s;
    }
    return found;
}

bool SpecialisationHasLesson(const Specialisation& s, int lesson) {
    // Only the variant and hour slots within both the specialisation's own counts and the fixed
    // maxima are searched.
    for (int v = 1; v <= s.variants && v <= kMaxSpecialisationVariants; ++v)
        for (int h = 1; h <= s.hours && h <= kMaxSpecialisationHours; ++h)
            if (s.cell(v, h).lesson == lesson) return true;
    return false;
}

// A whole-group lesson takes the full cell with its room at x 215. Subgroup lessons share the cell
// on either side of a "/" at x 105, with their rooms at the right. Every text is fitted to end
// before the next text's column.
void DrawGroupLesson(Canvas& c, const College& m, const LessonCell& cell, int left, int y,
                     const std::string& prefix, bool bold, bool larger) {
    const CanvasFont text = Times(larger ? 12 : 11, bold);
    const CanvasFont room = Times(larger ? 11 : 10, bold);
    // Each text is fitted to its place: up to the next text's column.
    auto put = [&](int x, const std::string& s, const CanvasFont& font, int right) {
        FittedTextAt(c, left + x, y, s, font, right - x, kMinSheetType, kBlack);
    };
    auto whole = [&](const LessonEntry& e) {
        put(5, prefix + FirstChars(PrintForm(m, e.discipline, 1), kGroupCellChars), text, e.room != "-" ? 213 : 247);
        if (e.room != "-") put(215, PrintNameOf(m, e.room), text, 248);
    };
    if (!cell.group.empty()) {
        whole(cell.group);
        return;
    }
    // With all three parts empty nothing is drawn, not even a borrowed row's prefix.
    if (cell.sub1.empty() && cell.sub2.empty()) return;
    auto subgroupRooms = [&] {
        if (cell.sub1.room != "-") {
            const std::string name = PrintNameOf(m, cell.sub1.room);
            // Room names of up to two characters are placed further right so they sit near the
            // cell's edge.
            put(CharCount(name) <= 2 ? 209 : 204, name, room, 225);
        }
        if (cell.sub2.room != "-") {
            const std::string name = PrintNameOf(m, cell.sub2.room);
            put(CharCount(name) <= 2 ? 235 : 226, name, room, 248);
        }
    };
    // When either subgroup has a room, the discipline text stops at 202 to leave room for the
    // subgroup rooms; otherwise it may run to 247.
    const bool rooms = cell.sub1.room != "-" || cell.sub2.room != "-";
    // Both halves of a shared line: the form once, with both subgroups' rooms.
    if (cell.sub1.discipline == cell.sub2.discipline && IsSpecialGroupLine(m, PrintForm(m, cell.sub1.discipline, 1))) {
        put(5, prefix + FirstChars(PrintForm(m, cell.sub1.discipline, 1), kGroupCellChars), text, rooms ? 202 : 247);
        subgroupRooms();
        return;
    }
    if (!cell.sub1.empty())
        put(5, prefix + FirstChars(PrintForm(m, cell.sub1.discipline, 2), kSubgroupCellChars), text, 104);
    else if (!prefix.empty())
        put(5, prefix, text, 104);
    c.Text(left + 105, y, "/", text, kBlack);
    if (!cell.sub2.empty())
        put(110, FirstChars(PrintForm(m, cell.sub2.discipline, 2), kSubgroupCellChars), text, rooms ? 202 : 247);
    subgroupRooms();
}

void DrawGroupColumn(Canvas& c, const College& m, int g, int left, bool bold, bool larger) {
    const Group& group = m.groups[g];
    const GroupTimetable& tt = m.timetables[g];
    for (int d = 1; d <= kDays; ++d) {
        const int top = kGroupBlockTop + kGroupBlockHeight * (d - 1);
        // Teaching practice: the column's day area is wiped and marked, and the
        // day's lessons are written over it, so none of them is lost from the page.
        if (group.practiceDay == d) {
            // The practice mark is drawn only when at least one lesson of the day is empty. A day
            // with every lesson filled keeps its lessons without the mark.
            bool anyEmpty = false;
            for (int l = 1; l <= kLessons; ++l) anyEmpty = anyEmpty || AllEmpty(tt.at(d, l));
            if (anyEmpty) {
                c.FillRect(left + 3, top + 3, left + kGroupColumnWidth - 2, top + kGroupBlockHeight - 2, kWhite);
                const std::string word = "ПЕДПРАКТИКА";
                // FirstChars(word, i+1) minus the first i characters leaves the i-th character,
                // which works for multibyte text. Each letter steps 22 right and 20 down, so the
                // word runs diagonally.
                for (int i = 0; i < CharCount(word); ++i)
                    c.Text(left + 8 + 22 * i, top + 8 + 20 * i, FirstChars(word, i + 1).substr(FirstChars(word, i).size()),
                           Arial(14, true), kBlack);
            }
        }
        // The specialisation is looked up only on the group's own specialisation day as given by
        // specialisationDay.
        const Specialisation* ownSpecialisation = m.specialisationDay[g] == d ? SpecialisationOf(m, group.number, d) : nullptr;
        for (int l = 1; l <= kLessons; ++l) {
            const LessonCell& cell = tt.at(d, l);
            int row = l;
            std::string prefix;
            if (l > kGroupRows) {
                // Lessons 13 and 14 borrow rows 1 and 2 when those are free.
                row = l - kGroupRows;
                // A late lesson is dropped from the page when the row it would borrow already has
                // a lesson, and nothing is drawn when the late lesson itself is empty.
                if (!AllEmpty(tt.at(d, row)) || AllEmpty(cell)) continue;
                prefix = "* " + std::to_string(l) + ". ";
            }
            const int y = top + kGroupRowHeight * (row - 1) + 3;
            // The "Специализация" marker replaces only cells that are empty and whose lesson the
            // group's specialisation uses.
            if (ownSpecialisation && AllEmpty(cell) && SpecialisationHasLesson(*ownSpecialisation, l)) {
                c.Text(left + 5, y, prefix + "Специализация", Times(larger ? 12 : 11, bold), kBlack);
                continue;
            }
            DrawGroupLesson(c, m, cell, left, y, prefix, bold, larger);
        }
    }
}

void DrawBellColumn(Canvas& c, const College& m, int left, bool bold, bool larger) {
    for (int d = 1; d <= kDays; ++d) {
        const BellSet& set = m.bells.sets[BellSetOfDay(d)];
        const int top = kGroupBlockTop + kGroupBlockHeight * (d - 1);
        // Bell times fill at most the 12 rows of a block and no more lessons than the day's bell
        // set has.
        for (int l = 1; l <= kGroupRows && l <= set.count; ++l) {
            const BellLesson& b = set.lessons[l];
            c.Text(left + 40, top + kGroupRowHeight * (l - 1) + 3, b.startText + " - " + b.endText,
                   Times(larger ? 12 : 11, bold), kBlack);
        }
    }
}

}  // namespace

// Joins the sheet row's non-empty columns other than "-" with single spaces. An invalid row gives
// an empty name.
std::string GroupSheetName(const College& m, int row) {
    std::string name;
    if (!m.sheets.valid(row)) return name;
    for (int k = 1; k <= 4; ++k) {
        const std::string& column = m.sheets[row].groups[k];
        if (column.empty() || column == "-") continue;
        if (!name.empty()) name += " ";
        name += column;
    }
    return name;
}

// The ruling, day names and row numbers are drawn before the row is checked, so an invalid row
// still prints an empty ruled form.
void DrawGroupSheet(const College& m, int row, bool bold, bool larger, Canvas& c) {
    const SheetPage page = GroupSheetPage();
    Blank(c, page);
    constexpr int kRight = kGroupColumnLeft + 4 * kGroupColumnWidth;
    constexpr int kBottom = kGroupBlockTop + kDays * kGroupBlockHeight;
    // Ruling: the header band, every lesson row, the day blocks in triple lines.
    HLine(c, 5, kRight, 0);
    for (int d = 1; d <= kDays; ++d) {
        const int top = kGroupBlockTop + kGroupBlockHeight * (d - 1);
        TripleH(c, 5, kRight, top);
        for (int r = 1; r < kGroupRows; ++r) HLine(c, 30, kRight, top + kGroupRowHeight * r);
        const std::string name = kLowerDayNames[d];
        // The day name is written vertically, one character per lesson row, using the same
        // character-splitting as the practice mark.
        for (int i = 0; i < CharCount(name); ++i)
            c.Text(10, top + 3 + kGroupRowHeight * i, FirstChars(name, i + 1).substr(FirstChars(name, i).size()),
                   Arial(14, true), kBlack);
        for (int r = 1; r <= kGroupRows; ++r)
            c.Text(r >= 10 ? 33 : 37, top + kGroupRowHeight * (r - 1) + 3, std::to_string(r), Arial(10, true), kBlack);
    }
    TripleH(c, 5, kRight, kBottom);
    TripleV(c, 5, 0, kBottom);
    VLine(c, 30, kGroupBlockTop, kBottom);
    // Five heavy verticals, at k = 0 to 4, bound the four group columns.
    for (int k = 0; k <= 4; ++k) TripleV(c, kGroupColumnLeft + kGroupColumnWidth * k, 0, kBottom);

    if (!m.sheets.valid(row)) return;
    const TimetableSheet& sheet = m.sheets[row];
    for (int k = 1; k <= 4; ++k) {
        const int left = kGroupColumnLeft + kGroupColumnWidth * (k - 1);
        const std::string& column = sheet.groups[k];
        // A column headed "Звонки" shows the bell times instead of a group.
        if (column == "Звонки") {
            c.Text(left + 50, 3, "Звонки", Arial(15, true), kBlack);
            DrawBellColumn(c, m, left, bold, larger);
            continue;
        }
        // A number that names no group leaves its column empty.
        const int g = GroupPosition(m, column);
        if (g == 0 || !m.timetables.valid(g)) continue;
        c.Text(left + 120, 3, column, Arial(15, true), kBlack);
        DrawGroupColumn(c, m, g, left, bold, larger);
    }
}

// ---------------------------------------------------------------- group extract sheet

void DrawExtractSheet(const College& m, int g, Canvas& c, const SheetHeading& heading) {
    Blank(c, ExtractSheetPage());
    if (!m.groups.valid(g)) return;
    const Group& group = m.groups[g];
    // Financing value 2 adds the ", ДОГ." mark after both the half line and the group heading.
    const bool contract = group.financing == 2;
    FittedTextAt(c, 10, 10, group.division + "  " + std::to_string(group.course) + " курс", Arial(16, true), 288,
                 kMinSheetType, kBlack);
    FittedTextAt(c, 300, 15, heading.HalfLine() + (contract ? " , ДОГ." : ""), Arial(12, true), 433, kMinSheetType, kBlack);
    c.Text(15, 55, "№", Arial(14, true), kBlack);
    c.Text(50, 55, "Дисциплина", Arial(14, true), kBlack);
    c.Text(505, 55, "Часы", Arial(12, true), kBlack);
    FittedTextAt(c, 565, 55, group.number + " группа" + (contract ? " , ДОГ." : ""), Arial(14, true), 168, kMinSheetType,
                 kBlack);
    // Rules at 50 and a heavy rule made of 89, 90 and 91 close the header row.
    for (int y : {50, 89, 90, 91}) HLine(c, 10, 735, y);
    int lastLine = 91;
    if (m.extracts.valid(g)) {
        const auto& lines = m.extracts[g].lines;
        for (int n = 1; n <= lines.size(); ++n) {
            const ExtractLine& line = lines[n];
            const int y = 30 * n + 65;
            c.Text(15, y, std::to_string(n), Arial(12, true), kBlack);
            FittedTextAt(c, 50, y, FirstChars(line.discipline, 47), Arial(12, true), 448, kMinSheetType, kBlack);
            // A non-zero whole-group figure is printed right-aligned in three places; otherwise
            // the two subgroup figures are printed as "a / b".
            FittedTextAt(c, 505, y,
                         line.hoursGroup != 0 ? RightAligned(line.hoursGroup, 3)
                                              : std::to_string(line.hoursSub1) + " / " + std::to_string(line.hoursSub2),
                         Arial(12, true), 43, kMinSheetType, kBlack);
            // Without a whole-group teacher ("-"), the two subgroup teachers are cut to eight
            // characters each and joined with a slash.
            FittedTextAt(c, 555, y,
                         line.teacherGroup != "-" ? line.teacherGroup
                                                  : FirstChars(line.teacherSub1, 8) + " / " + FirstChars(line.teacherSub2, 8),
                         Arial(12, true), 177, kMinSheetType, kBlack);
            lastLine = 30 * n + 90;
            HLine(c, 10, 735, lastLine);
        }
    }
    // The verticals stop at the last rule drawn, so with no lines they end at the header rule at
    // 91.
    for (int x : {10, 40, 500, 550, 735}) VLine(c, x, 50, lastLine);
}

// ---------------------------------------------------------------- department day sheet

namespace {

void DrawDepartmentDay(Canvas& c, const College& m, const Department& dep, int day, int tableTop, int nameTop,
                       int bottom) {
    // Every teacher has a row: the rows shrink (with their type) to fit the page.
    const int rows = 1 + dep.teachers.size();
    // The rows are one header plus one per teacher. With tableTop 50, a bottom of 752 and 25
    // teachers, this gives 701/26 = 26, and scaled(14) = 14·26/32 = 11.
    const int rowHeight = std::min(32, (bottom - 1 - tableTop) / rows);
    auto scaled = [rowHeight](int value) { return value * rowHeight / 32; };
    auto type = [&](int size) { return std::max(kMinSheetType, scaled(size)); };
    c.Text(30, nameTop, kDayNames[day], Arial(14, true), kBlack);
    const BellSet& bells = m.bells.sets[BellSetOfDay(day)];
    for (int l = 1; l <= kLessons; ++l) {
        const int left = 215 + 60 * (l - 1);
        // Bell start times stand above the table only for lessons that the day's bell set covers.
        if (l <= bells.count) c.Text(left + 2, tableTop - 25, bells.lessons[l].startText, Times(12, false), kBlack);
        c.Text(left + NumberInset(l), tableTop + scaled(5), std::to_string(l), Times(type(14), true), kBlack);
    }
    const int tableBottom = tableTop + rowHeight * rows;
    TripleH(c, 10, 1055, tableTop);
    for (int r = 1; r <= rows; ++r) {
        const int y = tableTop + rowHeight * r;
        HLine(c, 10, 1055, y);
        // The header's bottom and the table's bottom are doubled by a second rule one unit lower.
        if (r == 1 || r == rows) HLine(c, 10, 1055, y + 1);  // the header's and the table's bottom, twice
    }
    VLine(c, 10, tableTop, tableBottom);
    VLine(c, 215, tableTop, tableBottom);
    for (int k = 1; k <= kLessons; ++k) VLine(c, 215 + 60 * k, tableTop, tableBottom);
    VLine(c, 215 + 60 * kLessons + 1, tableTop, tableBottom);

    // Department teachers are 1-based, so row t shows teacher t; row 0 is the header.
    for (int t = 1; t < rows; ++t) {
        const Teacher& teacher = dep.teachers[t];
        const int top = tableTop + rowHeight * t;
        FittedTextAt(c, 20, top + scaled(2), teacher.displayName, Times(type(14), true), 193, kMinSheetType, kBlack);
        for (int l = 1; l <= kLessons; ++l) {
            const int left = 215 + 60 * (l - 1);
            for (int g = 1; g <= m.groups.size() && g <= m.timetables.size(); ++g) {
                const LessonCell& cell = m.timetables[g].at(day, l);
                // Every one of the cell's three parts whose teacher matches this surname adds the
                // group number and its room to the cell. Matches are drawn at the same position.
                for (int p = 1; p <= 3; ++p) {
                    const LessonEntry& e = cell.part(p);
                    if (e.teacher == teacher.surname)
                        FittedTextAt(c, left + 3, top + scaled(5), m.groups[g].number + RoomSuffix(m, e.room), Times(type(12), true), 56,
                                     kMinSheetType, kBlack);
                }
            }
            for (const Specialisation& s : m.specialisations) {
                if (s.day != day) continue;
                for (int v = 1; v <= s.variants && v <= kMaxSpecialisationVariants; ++v)
                    for (int h = 1; h <= s.hours && h <= kMaxSpecialisationHours; ++h) {
                        const SpecialisationCell& sc = s.cell(v, h);
                        // Specialisation lessons are written as "Сп", the course and the room, at
                        // a smaller inset than group lessons.
                        if (sc.lesson == l && sc.teacher == teacher.surname)
                            FittedTextAt(c, left + 1, top + 1, "Сп" + std::to_string(s.course) + RoomSuffix(m, sc.room),
                                         Times(type(12), false), 58, kMinSheetType, kBlack);
                    }
            }
        }
    }
}

}  // namespace

void DrawDepartmentSheet(const College& m, int department, int day, Canvas& c) {
    const SheetPage page = DepartmentSheetPage();
    Blank(c, page);
    if (!m.departments.valid(department) || day < 1 || day > kDays) return;
    const Department& dep = m.departments[department];
    const int count = dep.teachers.size();
    // A department of more than nine teachers gets the whole page for one day with its table at
    // 50. A smaller one also gets the next day, with its table at 400. With 9 teachers, for
    // example, the first table has rows of min(32, 721/10)=32 and ends at 30+320=350, above the
    // second day's name at 370.
    DrawDepartmentDay(c, m, dep, day, count > 9 ? 50 : 30, 0, page.height - 1);
    if (count < 10 && day < kDays) DrawDepartmentDay(c, m, dep, day + 1, 400, 370, page.height - 1);
}

// ---------------------------------------------------------------- room occupancy sheet

void DrawRoomSheet(const College& m, int variant, Canvas& c) {
    Blank(c, RoomSheetPage());
    if (variant < 1 || variant > kRoomSheetVariants) return;
    // Variants 1 and 2 show days 1–2, and variants 3 and 4 show days 3–4. Odd variants take the
    // first kRoomSheetColumns print names and even variants take the rest.
    const int firstDay = 2 * ((variant - 1) / 2) + 1;
    const int firstRoom = variant % 2 == 1 ? 1 : kRoomSheetColumns + 1;
    const int lastRoom = variant % 2 == 1 ? kRoomSheetColumns : m.roomPrintNames.size();
    for (int b = 0; b < 2; ++b) {
        const int day = firstDay + b;
        const int top = b == 0 ? 40 : 520;
        c.Text(900, top - 40, kDayNames[day], Times(20, true), kBlack);
        // Each day's grid is 37 columns of 40 by 15 rows of 28 (420 high). The second day's grid
        // starts at 520.
        for (int r = 0; r <= 15; ++r) HLine(c, 0, 37 * 40, top + 28 * r);
        for (int col = 0; col <= 37; ++col) VLine(c, 40 * col, top, top + 420);
        for (int l = 1; l <= kLessons; ++l)
            c.Text(10, top + 28 * l + 2, RightAligned(l, 2), Times(18, false), kBlack);
        // A multimap lets every column that carries the same room number receive that room's
        // lessons.
        std::unordered_multimap<std::string, int> columnOf;  // room number -> column
        for (int col = 1; col <= kRoomSheetColumns; ++col) {
            const int index = firstRoom + col - 1;
            // Columns stop at the first index past the variant's range or outside the print names.
            if (index > lastRoom || !m.roomPrintNames.valid(index)) break;
            const RoomPrintName& room = m.roomPrintNames[index];
            const int chars = CharCount(room.text);
            // Names of five or more characters get 13pt type with a 1-unit inset, four-character
            // names get 14pt, and shorter names get 16pt with a 3-unit inset.
            const int size = chars > 4 ? 13 : chars > 3 ? 14 : 16;
            const int inset = chars > 4 ? 1 : 3;
            FittedTextAt(c, 40 * col + inset, top + 2, room.text, Times(size, false), 40 - inset - 1, kMinSheetType, kBlack);
            columnOf.emplace(room.number, col);
        }
        auto forColumns = [&](const std::string& room, auto draw) {
            // "-" means no room, so the entry goes into no column.
            if (room == "-") return;
            auto [from, to] = columnOf.equal_range(room);
            for (auto it = from; it != to; ++it) draw(40 * it->second + 3);
        };
        for (int l = 1; l <= kLessons; ++l) {
            const int y = top + 28 * l + 5;
            for (int g = 1; g <= m.groups.size() && g <= m.timetables.size(); ++g) {
                const LessonCell& cell = m.timetables[g].at(day, l);
                for (int p = 1; p <= 3; ++p)
                    forColumns(cell.part(p).room,
                               [&](int x) { FittedTextAt(c, x, y, m.groups[g].number, Times(14, false), 36, kMinSheetType, kBlack); });
            }
            ForEachSpecialisationCell(m.specialisations, day, l, [&](const Specialisation& s, const SpecialisationCell& sc) {
                forColumns(sc.room, [&](int x) {
                    FittedTextAt(c, x, y, "Сп" + std::to_string(s.course), Times(14, false), 36, kMinSheetType, kBlack);
                });
            });
        }
    }
}
