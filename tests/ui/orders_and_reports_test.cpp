// The orders screen and the Word buttons, driven as the operator does; the saved
// document reaches the opener instead of a word processor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "base/files.h"
#include "platform/docx.h"
#include "store/orders.h"
#include "ui/opened_documents.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"
#include "views/ui/week_screen.h"
#include "workload/orders.h"
#include "workload/ui/orders_screen.h"

namespace {

// The demo is built with ',' as the decimal separator, so "7,5" parses to 7.5 and the file stores
// "7,50".
TEST(OrdersScreen, ListsTitleHoursAndOrders) {
    DemoWindow demo({.separator = ','});
    demo.window->actionFor(MenuCommand::Orders2)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(demo.session.sel.screen, ScreenId::kOrders);
    auto* screen = dynamic_cast<OrdersScreen*>(demo.window->ScreenFor(ScreenId::kOrders));
    ASSERT_NE(screen, nullptr);
    const OrdersList& list = demo.model->ordersLists[2];
    // The title is the list's title, " : ", the entry count and " чел."
    EXPECT_EQ(screen->title()->text().toStdString(), list.listTitle + " : " + std::to_string(list.entries.size()) + " чел.");
    EXPECT_NE(screen->listLabel(2)->styleSheet().indexOf("#FF0000"), -1);
    // A find result of 0 means the window title begins with this text.
    EXPECT_EQ(demo.window->windowTitle().toStdString().find("Тарификация (приказы) :  Бюдж/Штатн = "), 0u);

    Click(screen->title());
    // Entries are indexed from 1, and grid row 1 shows entry 1 as surname, a space, then name and
    // patronymic.
    EXPECT_EQ(screen->grid()->CellContent(1, 1).text, list.entries[1].surname + " " + list.entries[1].nameAndPatronymic);
    SaveShot(screen, "orders");

    // The hours of the first entry, typed with the user's separator, written at once.
    demo.dialogs.Answer("7,5");
    DoubleClickCell(screen->grid(), 1, 2);
    EXPECT_DOUBLE_EQ(list.entries[1].teachingHours, 7.5);
    EXPECT_NE(ReadFileBytes(OrdersListPath(*demo.model, 2)).find("7,50"), std::string::npos);

    // Another list by its label; an entry added at its end.
    Click(screen->listLabel(4));
    // Entries count from 1, so the new entry lands at index before + 1.
    const int before = demo.model->ordersLists[4].entries.size();
    // Three answers are queued in the order the add button asks for them.
    demo.dialogs.Answer("Новикова").Answer("Н.Н.").Answer("Нина Николаевна");
    Click(screen->button(0));
    EXPECT_EQ(demo.model->ordersLists[4].entries.size(), before + 1);
    EXPECT_EQ(demo.model->ordersLists[4].entries[before + 1].surname, "Новикова");

    // While this object lives, the opener records paths instead of opening anything, so button 3
    // must hand over exactly one document from the output folder.
    const OpenedDocuments opened;
    Click(screen->button(3));
    ASSERT_EQ(opened.paths, std::vector<std::string>{demo.model->config.outputFolder + "budzstat.docx"});
    EXPECT_FALSE(demo.window->busyIndicator()->isVisible());
    EXPECT_EQ(demo.dialogs.Pending(), 0u);
}

TEST(WordButtons, WeekViewsAndThePrintMenuProduceTheirDocuments) {
    DemoWindow demo;
    const OpenedDocuments opened;
    demo.window->ShowScreen(ScreenId::kWeekGroup);
    QApplication::processEvents();
    auto* week = dynamic_cast<WeekScreen*>(demo.window->ScreenFor(ScreenId::kWeekGroup));
    ASSERT_NE(week, nullptr);
    Click(week->wordButton());
    demo.window->ShowScreen(ScreenId::kWeekTeacher);
    QApplication::processEvents();
    Click(dynamic_cast<WeekScreen*>(demo.window->ScreenFor(ScreenId::kWeekTeacher))->wordButton());
    demo.window->actionFor(MenuCommand::WordRoomOtherUse)->trigger();
    const std::string out = demo.model->config.outputFolder;
    // One document each from the two week screens and the print menu item, in the order they were
    // produced.
    EXPECT_EQ(opened.paths, (std::vector<std::string>{out + "grup.docx", out + "prep.docx", out + "arenda.docx"}));

    // A missing template: the error box names it, nothing is opened.
    RemoveFile(demo.model->config.templateFolder + "nedgrup.docx");
    demo.window->actionFor(MenuCommand::WordGroupWeek)->trigger();
    // The count stays at 3: with the template gone, the fourth request opens nothing.
    EXPECT_EQ(opened.paths.size(), 3u);
    ASSERT_FALSE(demo.dialogs.shown.empty());
    EXPECT_NE(demo.dialogs.shown.back().text.find("nedgrup.docx"), std::string::npos) << demo.dialogs.shown.back().text;
}

}  // namespace
