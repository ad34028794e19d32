// Every Word button and Word menu item, clicked through the window: the template
// it fills, the name it saves under, and that the document is about what the
// operator had chosen (the department, teacher, group, room or day).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "base/files.h"
#include "college/current.h"
#include "platform/docx.h"
#include "printing/ui/print_screens.h"
#include "ui/opened_documents.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"
#include "views/department_view.h"
#include "views/ui/department_screen.h"
#include "views/ui/division_screen.h"
#include "views/ui/extract_view_screen.h"
#include "views/ui/week_screen.h"
#include "workload/ui/orders_screen.h"

namespace {

// Templates that get a marking paragraph, each read from the template folder as name.docx. The
// routes below compare TemplateOf with these names.
const char* const kTemplates[] = {"vypgrup", "tarifprep", "paral",    "tarifkaf", "allrasp", "kafrasp",
                                  "osnlist1", "osnlist2", "spisgrup", "otdel",    "audkom",  "nedprep",
                                  "nedgrup",  "nedaud",   "priktar",  "priktar2", "budzdog"};

// Each template of the folder gets a first paragraph naming it, so that a saved
// document tells which template it was filled from.
void MarkTemplates(const std::string& folder) {
    // Only word/document.xml changes. The paragraph goes right after the opening <w:body> tag,
    // which is 8 characters long (hence body + 8), so it becomes the document's first paragraph.
    for (const char* name : kTemplates) {
        const std::string path = folder + name + ".docx";
        ZipParts parts = ReadZip(ReadFileBytes(path), path);
        for (auto& [part, bytes] : parts) {
            if (part != "word/document.xml") continue;
            const size_t body = bytes.find("<w:body>");
            ASSERT_NE(body, std::string::npos) << path;
            // For "paral", this inserts "<w:p><w:r><w:t>template=paral</w:t></w:r></w:p>".
            bytes.insert(body + 8, std::string("<w:p><w:r><w:t>template=") + name + "</w:t></w:r></w:p>");
        }
        // All parts are written back, with the parts other than the document unchanged.
        WriteFileAtomically(path, WriteZip(parts));
    }
}

// Returns the text after the first "template=" (9 characters) up to the next '<', so a document
// filled from paral gives "paral". Returns an empty string when there is no marker or no document
// part.
std::string TemplateOf(const std::string& path) {
    for (const auto& [part, bytes] : ReadZip(ReadFileBytes(path), path))
        if (part == "word/document.xml") {
            const size_t at = bytes.find("template=");
            if (at == std::string::npos) return "";
            return bytes.substr(at + 9, bytes.find('<', at) - at - 9);
        }
    return "";
}

// Searches every descendant push button. Only an exact text match that would be visible along with
// `screen` counts, so hidden buttons with the same caption are skipped; returns null when none is
// found.
QPushButton* ButtonOf(QWidget* screen, const QString& text) {
    for (QPushButton* b : screen->findChildren<QPushButton*>())
        if (b->text() == text && b->isVisibleTo(screen)) return b;
    return nullptr;
}

struct WordRoutes : ::testing::Test, DemoWindow {
    // The templates are marked in the fixture's constructor, before any route runs, so every
    // document filled afterwards carries its template's name.
    WordRoutes() : DemoWindow({.separator = ','}) { MarkTemplates(model->config.templateFolder); }

    template <class T>
    T* Show(ScreenId id) {
        window->ShowScreen(id);
        QApplication::processEvents();
        return dynamic_cast<T*>(window->ScreenFor(id));
    }
    // Selects the second department by its caption, then the teacher at row 3, column 1 of the
    // list; ThirdOfSecond names the same teacher for the checks.
    DepartmentScreen* Department() {
        auto* screen = Show<DepartmentScreen>(ScreenId::kDepartment);
        Click(screen->departmentCaption(2));
        ClickCell(screen->list(), 3, 1);  // the third teacher of the second department
        return screen;
    }
    // A failed assertion here ends only this helper, and the route's check of opened documents
    // then fails in its place.
    void Press(QWidget* screen, const char* text) {
        QPushButton* b = ButtonOf(screen, text);
        ASSERT_NE(b, nullptr) << text;
        Click(b);
    }
    // The command must exist and be enabled before it is triggered. Events are processed
    // afterwards so the document is produced before the checks.
    void Menu(MenuCommand command) {
        QAction* item = window->actionFor(command);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        QApplication::processEvents();
    }
    // Opens the print menu screen through its action, then clicks the button with `caption`.
    void PrintMenu(const char* caption) {
        window->actionForScreen(ScreenId::kPrintMenu)->trigger();
        auto* menu = dynamic_cast<PrintMenuScreen*>(window->ScreenFor(ScreenId::kPrintMenu));
        ASSERT_NE(menu->button(caption), nullptr) << caption;
        Click(menu->button(caption));
    }
    const Teacher& ThirdOfSecond() const { return model->departments[2].teachers[3]; }
    std::string FullName(const Teacher& t) const { return t.surname + " " + t.nameAndPatronymic; }
    std::string heading;  // the checked cell of the last document
};

// One row per trigger: what the operator does, the template and the output it
// must give, and a cell of the document with what it must hold.
struct Route {
    // Label used for SCOPED_TRACE and the failure messages.
    const char* trigger;
    std::function<void(WordRoutes&)> click;
    const char* templateName;
    // File name under the output folder that must be the one document opened.
    const char* output;
    // Table, row and column passed to DocxDocument::CellText; rows with no cell check hold zeros.
    int table, row, column;
    // Expected cell text; a null function skips the content check.
    std::function<std::string(WordRoutes&)> cell;
};

// The heading of the teachers' week sheets: the cell as read when it names the three days.
std::function<std::string(WordRoutes&)> Days(const std::string& days) {
    // `heading` must already hold the cell read from the document. It is passed back unchanged
    // when it contains `days`, so the comparison succeeds, and otherwise a text naming the missing
    // days is returned, which cannot equal it.
    return [days](WordRoutes& t) { return t.heading.find(days) != std::string::npos ? t.heading : "no \"" + days + "\""; };
}

TEST_F(WordRoutes, EveryWordTriggerFillsItsTemplateIntoItsOutput) {
    const Route routes[] = {
        {"department: Word - Дисциплины кафедры",
         [](WordRoutes& t) { t.Press(t.Department(), "Word - Дисциплины кафедры"); }, "tarifkaf", "tarif.docx", 1, 1, 1,
         [](WordRoutes& t) { return t.model->departments[2].title; }},
        {"department: Word - Тарификация преподавателя",
         [](WordRoutes& t) { t.Press(t.Department(), "Word - Тарификация преподавателя"); }, "tarifprep", "tarprep.docx",
         1, 1, 1, [](WordRoutes& t) { return t.FullName(t.ThirdOfSecond()); }},
        {"department: Word - Недельное расписание преподавателя",
         [](WordRoutes& t) { t.Press(t.Department(), "Word - Недельное расписание преподавателя"); }, "nedprep",
         "prep.docx", 1, 1, 2, [](WordRoutes& t) { return t.ThirdOfSecond().displayName; }},
        {"department: Word - Нагрузка (группы/подгруппы)",
         [](WordRoutes& t) { t.Press(t.Department(), "Word - Нагрузка (группы/подгруппы)"); }, "paral", "para-1.docx", 1,
         1, 1, [](WordRoutes& t) { return t.FullName(t.ThirdOfSecond()); }},
        {"department: double click on the fifth column, \"Сейчас\"",
         [](WordRoutes& t) { DoubleClickCell(t.Department()->list(), 4, 5); }, "paral", "para-1.docx", 1, 1, 1,
         [](WordRoutes& t) { return t.FullName(t.model->departments[2].teachers[4]); }},
        {"department: double click on the fifth column, \"Нагрузка\"",
         [](WordRoutes& t) {
             DepartmentScreen* s = t.Department();
             // Switching to the workload sub-view makes the double-click on column 5 open the load
             // sheet of the teacher at that row.
             Click(s->subViewCaption(kSubViewWorkload));
             DoubleClickCell(s->list(), 2, 5);
         },
         "paral", "para-1.docx", 1, 1, 1, [](WordRoutes& t) { return t.FullName(t.model->departments[2].teachers[2]); }},
        {"extract view: Word",
         [](WordRoutes& t) {
             // The group is selected before the screen is shown, since the extract view shows the
             // selected group.
             t.session.sel.group = 4;
             t.Press(t.Show<ExtractViewScreen>(ScreenId::kExtract), "Word");
         },
         "vypgrup", "vyp.docx", 1, 2, 4, [](WordRoutes& t) { return t.model->groups[4].number + " группа"; }},
        {"group extract sheet: Word",
         [](WordRoutes& t) {
             t.session.sel.group = 5;
             t.PrintMenu("Выписка по группе");
             t.Press(t.window->ScreenFor(ScreenId::kPrintExtract), "Word");
         },
         "vypgrup", "vyp.docx", 1, 2, 4, [](WordRoutes& t) { return t.model->groups[5].number + " группа"; }},
        {"department day sheet: Word",
         [](WordRoutes& t) {
             // The department is selected before the print menu, so the Thursday sheet is for
             // department 3.
             t.session.sel.department = 3;
             t.PrintMenu("Расписание кафедры - ЧТ");
             t.Press(t.window->ScreenFor(ScreenId::kPrintDepartmentDay), "Word");
         },
         "kafrasp", "kaf.docx", 1, 1, 2, [](WordRoutes&) { return std::string("Четверг"); }},
        {"print menu: ВТ", [](WordRoutes& t) { t.PrintMenu("ВТ"); }, "allrasp", "all-2.docx", 1, 1, 1,
         [](WordRoutes&) { return std::string("Вторник"); }},
        {"print menu: СБ", [](WordRoutes& t) { t.PrintMenu("СБ"); }, "allrasp", "all-6.docx", 1, 1, 1,
         [](WordRoutes&) { return std::string("Суббота"); }},
        {"print menu: Преп: ПН - ВТ - СР", [](WordRoutes& t) { t.PrintMenu("Преп: ПН - ВТ - СР"); }, "osnlist1",
         "rasplev.docx", 1, 1, 1, Days("понедельник, вторник, среда")},
        {"print menu: Преп: ЧТ - ПТ - СБ", [](WordRoutes& t) { t.PrintMenu("Преп: ЧТ - ПТ - СБ"); }, "osnlist2",
         "raspprav.docx", 1, 1, 1, Days("четверг, пятница, суббота")},
        {"menu: left sheets of the main timetable", [](WordRoutes& t) { t.Menu(MenuCommand::WordTeacherSheetsLeft); },
         "osnlist1", "rasplev.docx", 1, 1, 1, Days("понедельник, вторник, среда")},
        {"menu: right sheets of the main timetable", [](WordRoutes& t) { t.Menu(MenuCommand::WordTeacherSheetsRight); },
         "osnlist2", "raspprav.docx", 1, 1, 1, Days("четверг, пятница, суббота")},
        {"print menu: Общие сведения о группах", [](WordRoutes& t) { t.PrintMenu("Общие сведения о группах"); },
         "spisgrup", "spis.docx", 0, 0, 0, nullptr},
        {"division: Word - Структура отделений",
         [](WordRoutes& t) { t.Press(t.Show<DivisionScreen>(ScreenId::kDivision), "Word - Структура отделений"); },
         "otdel", "kolledz.docx", 0, 0, 0, nullptr},
        {"division: Word - Общие сведения о группах колледжа",
         [](WordRoutes& t) {
             t.Press(t.Show<DivisionScreen>(ScreenId::kDivision), "Word - Общие сведения о группах колледжа");
         },
         "spisgrup", "spis.docx", 0, 0, 0, nullptr},
        {"menu: other use of rooms", [](WordRoutes& t) { t.Menu(MenuCommand::WordRoomOtherUse); }, "audkom",
         "arenda.docx", 0, 0, 0, nullptr},
        {"teacher week: Word",
         [](WordRoutes& t) {
             // The teacher week's Word button fills the sheet for the selected teacher, set here
             // before the screen is shown.
             t.session.sel.department = 2;
             t.session.sel.teacher = 5;
             Click(t.Show<WeekScreen>(ScreenId::kWeekTeacher)->wordButton());
         },
         "nedprep", "prep.docx", 1, 1, 2, [](WordRoutes& t) { return t.model->departments[2].teachers[5].displayName; }},
        {"group week: Word",
         [](WordRoutes& t) {
             t.session.sel.group = 3;
             Click(t.Show<WeekScreen>(ScreenId::kWeekGroup)->wordButton());
         },
         "nedgrup", "grup.docx", 1, 1, 2, [](WordRoutes& t) { return t.model->groups[3].number + " группа"; }},
        {"room week: Word",
         [](WordRoutes& t) {
             t.session.sel.room = 2;
             Click(t.Show<WeekScreen>(ScreenId::kWeekRoom)->wordButton());
         },
         "nedaud", "aud.docx", 1, 1, 2, [](WordRoutes& t) { return "Аудитория " + t.model->rooms[2].number; }},
        {"menu: teacher week",
         [](WordRoutes& t) {
             t.session.sel.department = 3;
             t.session.sel.teacher = 2;
             t.Menu(MenuCommand::WordTeacherWeek);
         },
         "nedprep", "prep.docx", 1, 1, 2, [](WordRoutes& t) { return t.model->departments[3].teachers[2].displayName; }},
        {"menu: group week",
         [](WordRoutes& t) {
             t.session.sel.group = 6;
             t.Menu(MenuCommand::WordGroupWeek);
         },
         "nedgrup", "grup.docx", 1, 1, 2, [](WordRoutes& t) { return t.model->groups[6].number + " группа"; }},
        {"menu: room week",
         [](WordRoutes& t) {
             t.session.sel.room = 3;
             t.Menu(MenuCommand::WordRoomWeek);
         },
         "nedaud", "aud.docx", 1, 1, 2, [](WordRoutes& t) { return "Аудитория " + t.model->rooms[3].number; }},
        {"orders: Приказ по бюджетн. для штатн.",
         [](WordRoutes& t) {
             // Orders1 opens the orders screen, whose button is then pressed by its caption.
             t.Menu(MenuCommand::Orders1);
             t.Press(t.window->ScreenFor(ScreenId::kOrders), "Приказ по бюджетн. для штатн.");
         },
         "priktar", "budzstat.docx", 0, 0, 0, nullptr},
        {"orders: Приказ по бюджетн. для совместит.",
         [](WordRoutes& t) {
             t.Menu(MenuCommand::Orders1);
             t.Press(t.window->ScreenFor(ScreenId::kOrders), "Приказ по бюджетн. для совместит.");
         },
         "priktar2", "budzsovm.docx", 0, 0, 0, nullptr},
        {"orders: Бюджетн. + Договорн.",
         [](WordRoutes& t) {
             t.Menu(MenuCommand::Orders1);
             t.Press(t.window->ScreenFor(ScreenId::kOrders), "Бюджетн. + Договорн.");
         },
         "budzdog", "oplata.docx", 0, 0, 0, nullptr},
    };
    const std::string out = model->config.outputFolder;
    for (const Route& r : routes) {
        SCOPED_TRACE(r.trigger);
        // A fresh OpenedDocuments is created for each route before its click, and its paths must
        // then hold exactly one document: the output folder plus the route's output name.
        const OpenedDocuments opened;
        r.click(*this);
        ASSERT_EQ(opened.paths, std::vector<std::string>{out + r.output}) << r.trigger;
        EXPECT_EQ(TemplateOf(opened.paths[0]), r.templateName);
        if (r.cell) {
            const DocxDocument doc(ReadFileBytes(opened.paths[0]), opened.paths[0]);
            // The cell is stored in `heading` before r.cell runs because the Days checkers read it
            // from there.
            heading = doc.CellText(r.table, r.row, r.column);
            EXPECT_EQ(heading, r.cell(*this));
        }
        EXPECT_FALSE(window->busyIndicator()->isVisible());
        // Any dialog shown during a route fails it. The list is cleared so the next route starts
        // with none.
        if (!dialogs.shown.empty()) ADD_FAILURE() << "a box: " << dialogs.shown.back().text;
        dialogs.shown.clear();
        // The output is removed so the next route writing the same name starts without it.
        RemoveFile(opened.paths[0]);
    }
}

}  // namespace
