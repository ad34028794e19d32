// The print texts of the print menu: the "Другой..." button of each asks for the
// group or teacher and rebuilds the text for the one answered.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "college/current.h"
#include "platform/page_printer.h"
#include "printing/ui/print_screens.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"

namespace {

// Each row ties one print menu button to the text screen it opens. It also holds the name typed
// into the "Другой..." prompt, how the chosen group or teacher is read back from the session, the
// number expected there, and a text the page must lack before the answer and hold after it.
struct Other {
    const char* button;  // of the print menu
    ScreenId screen;
    std::function<std::string(const College&)> answer;
    // For the teacher row, department and teacher are folded into one number as department * 100 +
    // teacher, so department 3 and teacher 2 read as 302.
    std::function<int(const Session&)> chosen;
    int expected;
    std::function<std::string(const College&)> shows;  // a text the rebuilt page holds
};

TEST(PrintTextRoutes, OtherAsksAndRebuildsForTheAnswer) {
    DemoWindow demo;
    const Other rows[] = {
        {"Преподаватели группы", ScreenId::kPrintGroupTeachers, [](const College& m) { return m.groups[3].number; },
         [](const Session& s) { return s.sel.group; }, 3,
         [](const College& m) { return m.groups[3].number + " группа - "; }},
        {"Расписание группы", ScreenId::kPrintGroupWeek, [](const College& m) { return m.groups[4].number; },
         [](const Session& s) { return s.sel.group; }, 4, [](const College& m) { return m.groups[4].number + " группа"; }},
        {"Тарификация преподавателя", ScreenId::kPrintTarification,
         [](const College& m) { return m.departments[3].teachers[2].surname; },
         [](const Session& s) { return s.sel.department * 100 + s.sel.teacher; }, 302,
         [](const College& m) { return m.departments[3].teachers[2].surname; }},
    };
    for (const Other& r : rows) {
        SCOPED_TRACE(r.button);
        // Every row starts from group 1 and teacher 1 of department 1, which are not the rows'
        // answers, so the check that the text is absent has a fixed starting page to look at.
        demo.session.sel.group = 1;
        demo.session.sel.department = 1;
        demo.session.sel.teacher = 1;
        // The print menu is opened afresh for each row, so the button is pressed on the menu and
        // not on the previous row's text screen.
        demo.window->actionForScreen(ScreenId::kPrintMenu)->trigger();
        auto* menu = dynamic_cast<PrintMenuScreen*>(demo.window->ScreenFor(ScreenId::kPrintMenu));
        Click(menu->button(r.button));
        ASSERT_EQ(demo.session.sel.screen, r.screen);
        auto* text = dynamic_cast<PrintTextScreen*>(demo.window->ScreenFor(r.screen));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->otherButton()->text().toStdString(), "Другой...");
        const std::string answer = r.answer(*demo.model);
        EXPECT_EQ(text->area()->toPlainText().toStdString().find(r.shows(*demo.model)), std::string::npos);
        // The reply is queued before the click, because the prompt the click opens takes its reply
        // from the scripted dialogs while the click is still running.
        demo.dialogs.Answer(answer);
        Click(text->otherButton());
        // Events posted during the click are handled before the session and the text are read.
        QApplication::processEvents();
        // No reply is left over, so the click asked exactly once.
        EXPECT_EQ(demo.dialogs.Pending(), 0u);
        EXPECT_EQ(demo.session.sel.screen, r.screen);
        EXPECT_EQ(r.chosen(demo.session), r.expected);
        EXPECT_NE(text->area()->toPlainText().toStdString().find(r.shows(*demo.model)), std::string::npos);
    }
}

}  // namespace
