/*
 * Selects, draws and lists the printable sheets and registers their screens. CurrentSheet turns
 * the session's PrintSheetsState, selection and options into a page format with one drawing
 * callback per page. SheetView stacks those pages for display and SheetJob turns them into
 * print-job pages. The Choose functions, ApplySheetRequest and the print command store and clamp
 * the choices CurrentSheet reads, so they must run before it. The menu grids and button table
 * describe the print menu screen.
 */
#include "printing/print_menu.h"

#include <algorithm>

#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "printing/reports.h"

// Each callback copies the selection values it needs at this call and holds the model by
// reference, so later selection changes leave a built drawing as it was, but the model must
// outlive it. Screens other than the four sheets give an empty drawing with no pages.
SheetDrawing CurrentSheet(const College& m, const Session& s, ScreenId id) {
    const PrintSheetsState& st = s.Get<PrintSheetsState>();
    const SheetHeading& heading = s.Get<SheetHeading>();
    switch (id) {
        case ScreenId::kPrintExtract: {
            // kPrintExtract serves two sheets: without mainSheet it is the one-page extract of the
            // selected group, with it the teacher sheet.
            if (!st.mainSheet)
                return {ExtractSheetPage(), {[&m, g = s.sel.group, heading](Canvas& c) { DrawExtractSheet(m, g, c, heading); }}};
            SheetDrawing d{TeachersSheetPage(), {}};
            // A teacher sheet may span several pages; each callback carries its own page number,
            // starting from 1.
            for (int p = 1; p <= TeachersSheetPages(m, st.teacherSheet, st.shortened); ++p)
                d.pages.push_back([&m, sheet = st.teacherSheet, shortened = st.shortened, p, heading](Canvas& c) {
                    DrawTeachersSheet(m, sheet, shortened, c, p, heading);
                });
            return d;
        }
        case ScreenId::kPrintGroupSheet:
            // Bold when boldGroupSheets is 1 and larger when groupSheetSize is 2, both read from
            // the session's options.
            return {GroupSheetPage(), {[&m, row = st.groupSheetRow, bold = s.options.boldGroupSheets == 1,
                                        larger = s.options.groupSheetSize == 2](Canvas& c) {
                        DrawGroupSheet(m, row, bold, larger, c);
                    }}};
        case ScreenId::kPrintRooms:
            return {RoomSheetPage(), {[&m, v = st.roomVariant](Canvas& c) { DrawRoomSheet(m, v, c); }}};
        case ScreenId::kPrintDepartmentDay:
            return {DepartmentSheetPage(), {[&m, d = s.sel.department, day = st.departmentDay](Canvas& c) {
                        DrawDepartmentSheet(m, d, day, c);
                    }}};
        default:
            return {};
    }
}

namespace {

// Passes the drawing on, `dy` units lower.
class ShiftedCanvas : public Canvas {
public:
    // Adds dy to every vertical coordinate and leaves horizontal ones and the circle's diameter as
    // they are.
    ShiftedCanvas(Canvas& to, int dy) : to_(to), dy_(dy) {}
    void FillRect(int l, int t, int r, int b, Colour c) override { to_.FillRect(l, t + dy_, r, b + dy_, c); }
    void Text(int x, int y, const std::string& s, const CanvasFont& f, Colour c) override { to_.Text(x, y + dy_, s, f, c); }
    void Line(int x1, int y1, int x2, int y2, Colour c) override { to_.Line(x1, y1 + dy_, x2, y2 + dy_, c); }
    void FilledCircle(int l, int t, int d, Colour c) override { to_.FilledCircle(l, t + dy_, d, c); }

private:
    Canvas& to_;
    int dy_;
};

}  // namespace

// Draws the pages one below another: page p, counting from 0, starts p × (page height +
// kSheetPageGap) lower, so with a height of 1000 and a gap of 20 the third page starts at 2040.
void DrawStackedPages(const SheetDrawing& sheet, Canvas& canvas) {
    for (size_t p = 0; p < sheet.pages.size(); ++p) {
        ShiftedCanvas shifted(canvas, static_cast<int>(p) * (sheet.page.height + kSheetPageGap));
        sheet.pages[p](shifted);
    }
}

void ChooseTeacherSheet(Session& s, int sheet) {
    auto& st = s.Get<PrintSheetsState>();
    st.mainSheet = true;
    // Choosing a teacher sheet also switches kPrintExtract to the main sheet; the number is
    // clamped, so 0 becomes 1 and anything over kTeacherSheets becomes the last sheet.
    st.teacherSheet = std::clamp(sheet, 1, kTeacherSheets);
}
void ChooseRoomSheet(Session& s, int variant) {
    s.Get<PrintSheetsState>().roomVariant = std::clamp(variant, 1, kRoomSheetVariants);
}
// The group sheet row is stored unchecked and reaches the drawing and captions as given.
void ChooseGroupSheetRow(Session& s, int row) { s.Get<PrintSheetsState>().groupSheetRow = row; }
// Switches kPrintExtract back to the extract of the selected group.
void ChooseExtractSheet(Session& s) { s.Get<PrintSheetsState>().mainSheet = false; }
// Days are clamped to 1..kDays.
void ChooseDepartmentDay(Session& s, int day) { s.Get<PrintSheetsState>().departmentDay = std::clamp(day, 1, kDays); }

// Finds the group sheet holding the selected group in any of its four positions; with several
// matches the last row wins, and with none the stored row stays unchanged.
void ChooseGroupSheetOfCurrentGroup(const College& m, Session& s) {
    if (!m.groups.valid(s.sel.group)) return;
    for (int row = 1; row <= m.sheets.size(); ++row)
        for (int k = 1; k <= 4; ++k)
            if (m.sheets[row].positions[k] == s.sel.group) s.Get<PrintSheetsState>().groupSheetRow = row;
}

void ChooseSpecialisation(const College& m, Session& s, int row) {
    if (m.specialisations.valid(row)) s.sel.specialisation = row;
}

// Invalid rows are ignored; a new department restarts teacher selection at 1.
void ChooseDepartmentRow(const College& m, Session& s, int row) {
    if (!m.departments.valid(row)) return;
    s.sel.department = row;
    s.sel.teacher = 1;
}

std::string LessonNumbersLabel(const Session& s) {
    return s.Get<ReportSettings>().lessonNumbers ? "Номера уроков" : "Без номеров уроков";
}
std::string ShorteningLabel(const Session& s) {
    return s.Get<PrintSheetsState>().shortened ? "Сокращение" : "Без сокращений";
}
void ToggleLessonNumbers(Session& s) {
    bool& v = s.Get<ReportSettings>().lessonNumbers;
    v = !v;
}
void ToggleShortening(Session& s) {
    bool& v = s.Get<PrintSheetsState>().shortened;
    v = !v;
}

// Grid rows count from 0 while sheets count from 1, hence row + 1; column 0 names the sheet and
// columns 1 to 4 show its groups, with no heading row.
Grid SheetPlanGrid(const College& m) {
    Grid g;
    g.name = "Листы расписания групп";
    g.widths = {60, 45, 45, 45, 45};
    g.rows = m.sheets.size();
    g.rowHeight = 20;
    g.cell = [&m](int row, int column) {
        Cell c;
        c.size = 9;
        c.bold = true;
        if (column == 0) {
            c.text = "Лист " + std::to_string(row + 1);
            c.background = kSkyBlue;
        } else if (m.sheets.valid(row + 1)) {
            c.text = m.sheets[row + 1].groups[column];
        }
        return c;
    };
    return g;
}

// Row 0 is a fixed heading, so body rows index the specialisations directly.
Grid PrintSpecialisationGrid(const College& m) {
    Grid g;
    g.name = "Специализация";
    g.widths = {300};
    g.rows = 1 + m.specialisations.size();
    g.rowHeight = 18;
    g.fixedRows = 1;
    g.cell = [&m](int row, int) {
        Cell c;
        c.font = "Arial";
        c.bold = true;
        if (row == 0) {
            c.text = "  Специализация";
            c.size = 10;
            c.background = kSkyBlue;
            return c;
        }
        const Specialisation& s = m.specialisations[row];
        c.text = "   " + std::to_string(s.course) + " курс " + s.division;
        c.size = 9;
        c.background = kCream;
        return c;
    };
    return g;
}

// Rows count from 0 against departments from 1; the current department is copied into the callback
// and highlighted.
Grid DepartmentListGrid(const College& m, const Session& s) {
    Grid g;
    g.name = "Кафедры";
    g.widths = {96};
    g.rows = m.departments.size();
    g.rowHeight = 18;
    g.cell = [&m, current = s.sel.department](int row, int) {
        Cell c;
        c.size = 8;
        c.bold = true;
        c.text = m.departments[row + 1].shortTitle;
        if (row + 1 == current) c.background = kSkyBlue;
        return c;
    };
    return g;
}

// Built once on first call; a button with a heading starts a new menu section and an empty heading
// continues the section above.
const std::vector<PrintMenuButton>& PrintMenuButtons() {
    static const std::vector<PrintMenuButton> buttons = {
        {"Преп-1", "Основное расписание"}, {"Преп-2", ""}, {"Преп-3", ""}, {"Преп-4", ""},
        {"Преп-5", ""}, {"Преп-6", ""}, {"Преп-7", ""}, {"Преп-8", ""},
        {"Ауд-1", "Занятость аудиторий"}, {"Ауд-2", ""}, {"Ауд-3", ""}, {"Ауд-4", ""}, {"Ауд-5", ""}, {"Ауд-6", ""},
        {"Выписка по группе", "Тексты"}, {"Расписание преподавателя", ""}, {"Тарификация преподавателя", ""},
        {"Преподаватели группы", ""}, {"Расписание группы", ""}, {"Расписание звонков", ""},
        {"Расписание кафедры - ПН", "Кафедры"}, {"Расписание кафедры - ВТ", ""}, {"Расписание кафедры - СР", ""},
        {"Расписание кафедры - ЧТ", ""}, {"Расписание кафедры - ПТ", ""}, {"Расписание кафедры - СБ", ""},
        {"ПН", "Word : Группы + Аудитории"}, {"ВТ", ""}, {"СР", ""}, {"ЧТ", ""}, {"ПТ", ""}, {"СБ", ""},
        {"Преп: ПН - ВТ - СР", "Word-вариант основного расписания"}, {"Преп: ЧТ - ПТ - СБ", ""},
        {"Общие сведения о группах", "Word"},
    };
    return buttons;
}

ScreenView PrintMenuView(const College& m, const Session& s) {
    ScreenView v;
    v.grids.push_back(SheetPlanGrid(m));
    v.grids.push_back(PrintSpecialisationGrid(m));
    std::string heading, line;
    for (const PrintMenuButton& b : PrintMenuButtons()) {
        // A non-empty heading closes the section being collected and starts the next one.
        if (*b.heading) {
            if (!line.empty()) v.Label(heading, line);
            heading = b.heading;
            line.clear();
        }
        // Captions within a section are joined by " | ", so the six room buttons become the single
        // line "Ауд-1 | Ауд-2 | Ауд-3 | Ауд-4 | Ауд-5 | Ауд-6".
        line += line.empty() ? b.caption : std::string(" | ") + b.caption;
    }
    // The last section has no heading after it, so it is added after the loop.
    v.Label(heading, line);
    v.Label("toggle", LessonNumbersLabel(s));
    v.Label("toggle", ShorteningLabel(s));
    return v;
}

// ---------------------------------------------------------------- screen registrations

namespace {

// Shows the paper size and zoom of the page, the page count and all pages stacked into one
// picture.
ScreenView SheetView(const College& m, const Session& s, ScreenId id, const std::string& title) {
    ScreenView v;
    v.Label("title", title);
    const SheetDrawing d = CurrentSheet(m, s, id);
    v.Label("page", std::to_string(d.page.paperWidthMm) + " x " + std::to_string(d.page.paperHeightMm) + " mm, " +
                        std::to_string(d.page.zoomPercent) + " %");
    v.Label("pages", std::to_string(d.pages.size()));
    v.pictures = PictureTexts([&d](Canvas& c) { DrawStackedPages(d, c); });
    return v;
}

std::string TeacherSheetCaption(const Session& s) {
    const PrintSheetsState& st = s.Get<PrintSheetsState>();
    // Odd sheet numbers hold Monday to Wednesday and even ones Thursday to Saturday, so sheet 3 is
    // captioned "(ПН, ВТ, СР)".
    return "Текст для печати - Основное расписание - лист " + std::to_string(st.teacherSheet) +
           (st.teacherSheet % 2 == 1 ? " (ПН, ВТ, СР)" : " (ЧТ, ПТ, СБ)");
}

// Positive mode or day values go through the same setters as the menu, so teacher sheets, room
// variants and days are clamped, while the group sheet row is taken as given; zero keeps the
// current choice.
std::string ApplySheetRequest(Session& s, const ViewRequest& r, ScreenId id) {
    PrintSheetsState& st = s.Get<PrintSheetsState>();
    switch (id) {
        case ScreenId::kPrintExtract:
            if (r.mode > 0) ChooseTeacherSheet(s, r.mode);
            break;
        case ScreenId::kPrintGroupSheet:
            if (r.mode > 0) st.groupSheetRow = r.mode;
            break;
        case ScreenId::kPrintRooms:
            if (r.mode > 0) ChooseRoomSheet(s, r.mode);
            break;
        case ScreenId::kPrintDepartmentDay:
            if (r.day > 0) ChooseDepartmentDay(s, r.day);
            break;
        default:
            break;
    }
    // The option can only switch shortening off here; switching it on is left to ToggleShortening.
    for (const std::string& o : r.options)
        if (o == "Без сокращений") st.shortened = false;
    return "";
}

const ScreenRegistration kPrintMenuScreen({
    ScreenId::kPrintMenu,
    [](const College&, const Session&, const NowMoment&) { return std::string("Выбор отчёта - текста для печати"); },
    nullptr, nullptr, nullptr,
    [](const College& m, const Session& s) { return PrintMenuView(m, s); },
});

const ScreenRegistration kExtractSheetScreen({
    ScreenId::kPrintExtract,
    [](const College& m, const Session& s, const NowMoment&) {
        // The caption follows the same mainSheet switch as the drawing.
        if (s.Get<PrintSheetsState>().mainSheet) return TeacherSheetCaption(s);
        return "Текст для печати - Выписка по группе " + CurrentGroup(m, s).number;
    },
    nullptr, nullptr,
    [](Session& s, const ViewRequest& r) { return ApplySheetRequest(s, r, ScreenId::kPrintExtract); },
    [](const College& m, const Session& s) {
        return SheetView(m, s, ScreenId::kPrintExtract,
                         s.Get<PrintSheetsState>().mainSheet ? TeacherSheetCaption(s)
                                                             : "Выписка по группе " + CurrentGroup(m, s).number);
    },
});

std::string GroupSheetCaption(const College& m, const Session& s) {
    // The caption names the group sheet and the number of pseudonyms in the set.
    return "Текст для печати - Расписание групп : " + GroupSheetName(m, s.Get<PrintSheetsState>().groupSheetRow) +
           " / Кол-во псевдонимов - " + std::to_string(m.pseudonyms.size()) + " из 200";
}

const ScreenRegistration kGroupSheetScreen({
    ScreenId::kPrintGroupSheet,
    [](const College& m, const Session& s, const NowMoment&) { return GroupSheetCaption(m, s); },
    nullptr, nullptr,
    [](Session& s, const ViewRequest& r) { return ApplySheetRequest(s, r, ScreenId::kPrintGroupSheet); },
    [](const College& m, const Session& s) {
        return SheetView(m, s, ScreenId::kPrintGroupSheet, GroupSheetCaption(m, s));
    },
});

std::string RoomSheetCaption(const Session&) { return "Текст для печати - Аудитории"; }

const ScreenRegistration kRoomSheetScreen({
    ScreenId::kPrintRooms,
    [](const College&, const Session& s, const NowMoment&) { return RoomSheetCaption(s); },
    nullptr, nullptr,
    [](Session& s, const ViewRequest& r) { return ApplySheetRequest(s, r, ScreenId::kPrintRooms); },
    [](const College& m, const Session& s) {
        return SheetView(m, s, ScreenId::kPrintRooms,
                         RoomSheetCaption(s) + " - лист " + std::to_string(s.Get<PrintSheetsState>().roomVariant));
    },
});

std::string DepartmentSheetCaption(const College& m, const Session& s) {
    return "Текст для печати - Расписание по кафедре - " + CurrentDepartment(m, s).shortTitle + " - " +
           DayNameOf(s.Get<PrintSheetsState>().departmentDay);
}

const ScreenRegistration kDepartmentSheetScreen({
    ScreenId::kPrintDepartmentDay,
    [](const College& m, const Session& s, const NowMoment&) { return DepartmentSheetCaption(m, s); },
    nullptr, nullptr,
    [](Session& s, const ViewRequest& r) { return ApplySheetRequest(s, r, ScreenId::kPrintDepartmentDay); },
    [](const College& m, const Session& s) {
        // The department list is placed in front of the sheet's own grids.
        ScreenView v = SheetView(m, s, ScreenId::kPrintDepartmentDay, DepartmentSheetCaption(m, s));
        v.grids.insert(v.grids.begin(), DepartmentListGrid(m, s));
        return v;
    },
});

}  // namespace

// One print page per drawing callback, each with the sheet's page and paper size; an empty drawing
// gives a job without pages, and the callbacks still refer to the model.
PrintJob SheetJob(const SheetDrawing& sheet, const std::string& title) {
    PrintJob job;
    job.title = title;
    for (const auto& draw : sheet.pages)
        job.pages.push_back({sheet.page.width, sheet.page.height, sheet.page.paperWidthMm, sheet.page.paperHeightMm, draw});
    return job;
}
