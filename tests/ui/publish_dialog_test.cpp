// "Печать" → "Опубликовать расписание...": the dialogue filled as the operator
// fills it (the folder chosen in the folder dialog), the site written, and a
// folder of the data refused with the reason.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "base/files.h"
#include "publish/publish.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"

namespace {

// Fills the publishing dialogue: the folder typed or chosen with "Обзор...", the dates set, OK.
void FillPublishDialog(QWidget* w, const QString& typed, const QString& chosen, const QDate& from, const QDate& to) {
    auto* folder = w->findChild<QLineEdit*>("folder");
    ASSERT_NE(folder, nullptr);
    if (!chosen.isEmpty()) {
        WhenOpened picker(WhenOpened::kModal, [&](QWidget* d) {
            auto* files = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(files, nullptr) << d->metaObject()->className();
            files->setDirectory(chosen);
            files->selectFile(chosen);
            static_cast<QDialog*>(files)->accept();  // as its "Choose" button does
        });
        w->findChild<QPushButton*>("browse")->click();
        EXPECT_EQ(picker.opened(), 1);
        EXPECT_EQ(folder->text(), chosen);
    } else {
        folder->setText(typed);
    }
    w->findChild<QDateEdit*>("from")->setDate(from);
    w->findChild<QDateEdit*>("to")->setDate(to);
    SaveShot(w, "publish_dialog");
    w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

}  // namespace

TEST(PublishDialog, PublishesIntoTheChosenFolderAndRefusesAFolderOfTheData) {
    DemoWindow demo;
    QAction* item = demo.window->actionFor(MenuCommand::PublishSite);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), "Опубликовать расписание...");

    // The dates start at today's date for 18 weeks; the folder is chosen in the folder dialog.
    TempFolder out;
    const QString site = QString::fromStdString(out / "site");
    MakeFolders(site.toStdString() + "/");
    QDate shownFrom, shownTo;
    {
        WhenOpened dialog(WhenOpened::kModal, [&](QWidget* w) {
            shownFrom = w->findChild<QDateEdit*>("from")->date();
            shownTo = w->findChild<QDateEdit*>("to")->date();
            FillPublishDialog(w, "", site, QDate(2024, 9, 2), QDate(2024, 12, 28));
        });
        item->trigger();
        EXPECT_EQ(dialog.opened(), 1);
    }
    EXPECT_EQ(shownFrom, QDate(2024, 9, 3));
    EXPECT_EQ(shownTo, QDate(2025, 1, 6));
    ASSERT_FALSE(demo.dialogs.shown.empty());
    EXPECT_EQ(demo.dialogs.shown.back().kind, "message");
    EXPECT_NE(demo.dialogs.shown.back().text.find("даты календарей: 2024-09-02 — 2024-12-28"), std::string::npos)
        << demo.dialogs.shown.back().text;
    EXPECT_TRUE(FileExists(site.toStdString() + "/index.html"));
    EXPECT_TRUE(FileExists(site.toStdString() + "/calendar/group-111.ics"));

    // The next time the dialogue offers the same folder; a folder of the data is refused.
    const std::string data = demo.model->config.dataFolder + "site";
    {
        WhenOpened dialog(WhenOpened::kModal, [&](QWidget* w) {
            EXPECT_EQ(w->findChild<QLineEdit*>("folder")->text(), site);
            FillPublishDialog(w, QString::fromStdString(data), "", QDate(2024, 9, 2), QDate(2024, 12, 28));
        });
        item->trigger();
    }
    EXPECT_EQ(demo.dialogs.shown.back().kind, "error");
    EXPECT_NE(demo.dialogs.shown.back().text.find("лежит в папке данных"), std::string::npos)
        << demo.dialogs.shown.back().text;
    EXPECT_FALSE(FileExists(data + "/index.html"));
    EXPECT_FALSE(demo.window->busyIndicator()->isVisible());
}
