// Every printed sheet of the demo college and of the full one, checked on its
// recorded drawing: each text lies inside its cell (no ruling line runs through
// it, and it stays on the page), no two texts cover each other, and the teachers'
// sheets leave out no teacher.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "common/fixtures.h"
#include "demo/demo.h"
#include "platform/recording_canvas.h"
#include "platform/text_width.h"
#include "printing/sheets.h"
#include "shell/startup.h"

namespace {

using Call = RecordingCanvas::Call;

struct Box {
    int left, top, right, bottom;
};

// Spans from the text's anchor by its measured width and the font's ascent, so a text at (20, 30)
// of width 50 and ascent 12 takes 20..70 by 30..42; anything below the baseline is not counted.
Box BoxOf(const Call& k) { return {k.x1, k.y1, k.x1 + TextWidth(k.text, k.font), k.y1 + TextAscent(k.font)}; }

bool Covers(const Call& fill, int x1, int x2, int y1, int y2) {
    return fill.kind == Call::Fill && fill.colour == kWhite && fill.x1 <= x1 && fill.x2 >= x2 && fill.y1 <= y1 &&
           fill.y2 >= y2;
}

// What is wrong with the drawing, one line per fault; "" when nothing.
std::string Faults(const RecordingCanvas& c, const SheetPage& page) {
    std::string faults;
    // Appends one line per fault: the quoted text, its anchor and the reason.
    auto fault = [&](const Call& k, const std::string& what) {
        faults += "\"" + k.text + "\" at " + std::to_string(k.x1) + "," + std::to_string(k.y1) + ": " + what + "\n";
    };
    // The ruling: axis lines by their position, with their index in the drawing.
    std::multimap<int, size_t> across, down;  // y of a horizontal line, x of a vertical one
    // Horizontal lines are keyed by their y and vertical ones by their x; a multimap keeps several
    // lines at one position, and the call index lets the drawing order be compared with the white
    // fills. Slanted lines go into neither map.
    for (size_t j = 0; j < c.calls.size(); ++j) {
        const Call& line = c.calls[j];
        if (line.kind != Call::Line) continue;
        if (line.y1 == line.y2) across.emplace(line.y1, j);
        else if (line.x1 == line.x2) down.emplace(line.x1, j);
        // the diagonals of subgroup lessons cross their cell on purpose
    }
    std::vector<size_t> fills;
    for (size_t j = 0; j < c.calls.size(); ++j)
        if (c.calls[j].kind == Call::Fill && c.calls[j].colour == kWhite) fills.push_back(j);
    // Erased: a white fill drawn after the line and before the text covers the crossing.
    auto erased = [&](size_t line, size_t text, int x1, int x2, int y1, int y2) {
        // A fill erases a crossing only if it comes after the line and before the text, and only
        // if it spans the whole crossing; a horizontal crossing is a span of zero height at the
        // line's y.
        for (size_t f : fills) {
            const Call& k = c.calls[f];
            if (f > line && f < text && k.x1 <= x1 && k.x2 >= x2 && k.y1 <= y1 && k.y2 >= y2) return true;
        }
        return false;
    };
    std::vector<std::pair<Box, size_t>> boxes;
    for (size_t i = 0; i < c.calls.size(); ++i) {
        const Call& k = c.calls[i];
        // Texts of spaces only leave no mark, so they are neither checked nor counted as covering.
        if (k.kind != Call::Text || k.text.find_first_not_of(' ') == std::string::npos) continue;
        const Box b = BoxOf(k);
        // A box wholly above or below the paper is dropped, even from the overlap sweep; one only
        // partly off it is reported.
        if (b.bottom <= 0 || b.top >= page.height) continue;  // above or below the paper: not printed
        boxes.emplace_back(b, i);
        if (b.left < 0 || b.right > page.width || b.top < 0 || b.bottom > page.height) fault(k, "off the page");
        bool crossed = false;
        // `upper_bound` and the `< b.bottom` test take only lines strictly inside the box: with
        // top 30 and bottom 42, lines at y 30 and 42 pass and one at 36 is checked.
        for (auto it = across.upper_bound(b.top); it != across.end() && it->first < b.bottom && !crossed; ++it) {
            const Call& line = c.calls[it->second];
            // The line's x span is clipped to the box; `x1 < x2` needs a positive overlap, so a
            // line that only ends on the box's edge passes.
            const int x1 = std::max(b.left, std::min(line.x1, line.x2)), x2 = std::min(b.right, std::max(line.x1, line.x2));
            if (x1 < x2 && !erased(it->second, i, x1, x2, line.y1, line.y1)) {
                fault(k, "crossed by the line at y " + std::to_string(line.y1));
                // Setting `crossed` ends both loops, so each text gets at most one ruling fault.
                crossed = true;
            }
        }
        for (auto it = down.upper_bound(b.left); it != down.end() && it->first < b.right && !crossed; ++it) {
            const Call& line = c.calls[it->second];
            const int y1 = std::max(b.top, std::min(line.y1, line.y2)), y2 = std::min(b.bottom, std::max(line.y1, line.y2));
            if (y1 < y2 && !erased(it->second, i, line.x1, line.x1, y1, y2)) {
                fault(k, "crossed by the line at x " + std::to_string(line.x1));
                crossed = true;
            }
        }
    }
    // Texts over each other: a sweep from left to right.
    std::sort(boxes.begin(), boxes.end(), [](const auto& p, const auto& q) { return p.first.left < q.first.left; });
    // With boxes sorted by left edge, the inner loop stops at the first box starting at or right
    // of a's right edge; the strict tests let boxes that only touch pass. Each overlapping pair is
    // reported once, against the later box in that order.
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size() && boxes[b].first.left < boxes[a].first.right; ++b) {
            const Box& p = boxes[a].first;
            const Box& q = boxes[b].first;
            if (p.top < q.bottom && q.top < p.bottom)
                fault(c.calls[boxes[b].second], "over \"" + c.calls[boxes[a].second].text + "\"");
        }
    return faults;
}

// Writes the demo college into a temporary folder and loads it through the normal startup, with a
// fixed clock so the run does not depend on the current time.
struct College_ {
    TempFolder dir;
    std::unique_ptr<College> model = std::make_unique<College>();
    explicit College_(bool full) {
        WriteDemoCollege(dir.path(), DemoOptions{.full = full});
        Session session;
        RunStartup(*model, session, dir.path(), FixedClock(DateTime{2026, 12, 9, 3, 10, 0}));
    }
};

// Records one drawing and fails with the sheet's name and every fault found.
void Check(const std::string& name, const SheetPage& page, const std::function<void(Canvas&)>& draw) {
    RecordingCanvas c;
    draw(c);
    const std::string faults = Faults(c, page);
    EXPECT_TRUE(faults.empty()) << name << ":\n" << faults;
}

class EverySheet : public testing::TestWithParam<bool> {};

TEST_P(EverySheet, TextsStayInTheirCellsAndNoTeacherIsLeftOut) {
    // The parameter picks the full college when true and the demo one when false.
    const College_ college(GetParam());
    const College& m = *college.model;
    for (int sheet = 1; sheet <= kTeacherSheets; ++sheet)
        for (bool shortened : {true, false}) {
            std::multiset<std::string> drawn;
            const int pages = TeachersSheetPages(m, sheet, shortened);
            for (int page = 1; page <= pages; ++page)
                Check("teachers " + std::to_string(sheet) + " page " + std::to_string(page), TeachersSheetPage(),
                      [&](Canvas& c) {
                          // The canvas handed in is Check's RecordingCanvas, so the cast holds;
                          // names are collected from the teacher column, x 20 on odd sheets and
                          // 1280 on even ones, across all pages.
                          RecordingCanvas& r = static_cast<RecordingCanvas&>(c);
                          DrawTeachersSheet(m, sheet, shortened, r, page);
                          for (const Call& k : r.calls)
                              if (k.kind == Call::Text && k.x1 == (sheet % 2 ? 20 : 1280)) drawn.insert(k.text);
                      });
            std::multiset<std::string> expected;
            // Each pair of sheets shares three departments: sheets 1 and 2 take 1 to 3, sheet 4
            // gives first = 3 * 1 + 1 = 4. Comparing multisets catches a teacher left out or drawn
            // twice.
            const int first = 3 * ((sheet - 1) / 2) + 1;
            for (int d = first; d < first + 3 && d <= m.departments.size(); ++d)
                for (const Teacher& t : m.departments[d].teachers) expected.insert(t.surname + " " + t.initials);
            EXPECT_EQ(drawn, expected) << "sheet " << sheet;
        }
    // Both flags take the same value, giving one plain and one larger drawing per sheet row.
    for (int row = 1; row <= m.sheets.size(); ++row)
        for (bool larger : {false, true})
            Check("groups " + std::to_string(row), GroupSheetPage(),
                  [&](Canvas& c) { DrawGroupSheet(m, row, larger, larger, c); });
    for (int g = 1; g <= m.groups.size(); ++g)
        Check("extract " + m.groups[g].number, ExtractSheetPage(), [&](Canvas& c) { DrawExtractSheet(m, g, c); });
    for (int d = 1; d <= m.departments.size(); ++d)
        for (int day = 1; day <= kDays; ++day)
            Check("department " + std::to_string(d) + " day " + std::to_string(day), DepartmentSheetPage(),
                  [&](Canvas& c) { DrawDepartmentSheet(m, d, day, c); });
    for (int v = 1; v <= kRoomSheetVariants; ++v)
        Check("rooms " + std::to_string(v), RoomSheetPage(), [&](Canvas& c) { DrawRoomSheet(m, v, c); });
}

// Names the two instances Demo and Full.
INSTANTIATE_TEST_SUITE_P(DemoAndFull, EverySheet, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Full" : "Demo"; });

}  // namespace
