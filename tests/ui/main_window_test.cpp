/*
 * Drives the main window on the demo college as an operator would: the title and check marks at
 * start, the order of the menu bar and which items are enabled, a start that fails on a folder
 * missing a department file, keyboard shortcuts that switch screens, the Автомат menu following
 * the current screen, option items, and the layout and buttons of the main menu screen. Most tests
 * use Started, a DemoWindow with every screen optionally stubbed. The failing-start test builds
 * its own MainWindow with QtDialogs so that a real QMessageBox appears. Shortcuts go through Qt's
 * shortcut override path, the same route a real key press takes.
 */
#include <gtest/gtest.h>

#include "views/now_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <filesystem>
#include <memory>

#include "common/fixtures.h"
#include "composition/teacher_composition.h"
#include "demo/demo.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/navigation.h"
#include "shell/ui/hints.h"
#include "shell/ui/main_menu_screen.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"
#include "views/week_views.h"

// Qt's own entry for shortcut handling, the one its test library uses for a key press.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

// Sends only keys[0], the first key combination of the sequence, with timestamp 0, no text, no
// autorepeat and a count of 1. The tests expect true when the key reached one of the window's
// shortcuts.
bool PressShortcut(QWidget* target, const QKeySequence& keys) {
    QKeyCombination combo = keys[0];
    return qt_sendShortcutOverrideEvent(target, 0, combo.key(), combo.keyboardModifiers(), QString(), false, 1);
}

// The demo college with the window started on it; optionally every screen stubbed.
struct Started : DemoWindow {
    explicit Started(bool allScreens) : DemoWindow({.stubs = allScreens}) {}
};

TEST(MainWindow, StartsOnTheDemoCollegeWithTitleAndCheckMarks) {
    Started s(false);
    MainWindow& w = *s.window;
    EXPECT_EQ(w.windowTitle().toStdString(),
              "Приозёрский колледж музыки и педагогики : Урокосет : 1-е полугодие : Главное меню : Сейчас идёт 2 урок");
    EXPECT_EQ(s.session.sel.screen, ScreenId::kMainMenu);
    // Index 0 is left empty so the array can be read by catalog number; only catalog 1, the one
    // opened, carries the check mark.
    const char* captions[] = {"", "1-е полугодие", "2-е полугодие", "Еще один семестр", "НОВЫЙ СЕМЕСТР (ТРЕНИРОВКА)"};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(w.catalogAction(n)->text().toStdString(), captions[n]);
        EXPECT_EQ(w.catalogAction(n)->isChecked(), n == 1) << n;
    }
    EXPECT_TRUE(w.actionFor(MenuCommand::Hints)->isChecked());
    EXPECT_FALSE(w.actionFor(MenuCommand::UnknownTeacher)->isChecked());

    // The bar in order, "Главное Меню" an item of the bar itself.
    QStringList bar;
    // Collects the top-level captions in bar order; the last entry is a plain action with no menu
    // attached.
    for (QAction* a : w.menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar.join(",").toStdString(),
              "Файл,Правка,Вид,Неделя,День,Таблицы,Печать,Настройки,Изменения,Автомат,Приказы,Анализ,Главное Меню");
    EXPECT_EQ(w.menuBar()->actions().last()->menu(), nullptr);

    // Items whose screens are not built are present and disabled; the registered ones are enabled.
    EXPECT_TRUE(w.actionFor(MenuCommand::MainMenu)->isEnabled());
    EXPECT_TRUE(w.actionFor(MenuCommand::Orders1)->isEnabled());
    EXPECT_TRUE(w.actionFor(MenuCommand::TeacherSheet1)->isEnabled());
    EXPECT_TRUE(w.actionFor(MenuCommand::RoomSet1)->isEnabled());
    // Room sets are indexed from 1, so the test needs at least that entry before reading its name.
    ASSERT_GE(s.model->roomSets.size(), 1);
    EXPECT_EQ(w.actionFor(MenuCommand::RoomSet1)->text().toStdString(), s.model->roomSets[1].name);
    EXPECT_FALSE(w.menuFor("Автомат")->menuAction()->isEnabled());
    // A plain item whose screen is not built yet becomes enabled when the screen comes.
    for (const MenuItem& item : MenuBarItems()) {
        if (item.command != MenuCommand::ShowScreen || item.screen == ScreenId::kNone || w.ScreenFor(item.screen)) continue;
        EXPECT_FALSE(w.actionForScreen(item.screen)->isEnabled());
        w.AddScreen({item.screen}, new StubScreen(w.app()));
        EXPECT_TRUE(w.actionForScreen(item.screen)->isEnabled());
        break;
    }
}

// The program's own start on a folder with a file missing: the error box, as the
// operator sees it, names the error and the file, and the window does not start.
TEST(MainWindow, StartOnABrokenFolderShowsTheErrorAndItsFile) {
    TempFolder dir;
    WriteDemoCollege(dir.path(), DemoOptions{});
    std::string missing;
    {
        auto probe = std::make_unique<College>();
        Session session;
        FixedClock clock{DateTime{2024, 9, 3, 2, 10, 0, 0}};
        RunStartup(*probe, session, dir.path(), clock);
        ASSERT_GE(probe->departments.size(), 2);
        missing = DepartmentFilePath(*probe, 2);
    }
    // Asserted so that the test goes on only if the file is really gone.
    ASSERT_TRUE(std::filesystem::remove(missing));

    auto model = std::make_unique<College>();
    Session session;
    QtDialogs dialogs;
    FixedClock clock{DateTime{2024, 9, 3, 2, 10, 0, 0}};
    MainWindow window(*model, session, dialogs, clock);
    // With the window as parent, the error appears as a modal QMessageBox that WhenOpened below
    // can catch.
    dialogs.SetParent(&window);
    AddAllScreens(window);
    window.show();
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Runs for each modal widget that opens and ignores anything that is not a message box. It
    // records the text, title and icon, then presses Ok so that Start can return.
    WhenOpened box(WhenOpened::kModal, [&](QWidget* w) {
        auto* b = qobject_cast<QMessageBox*>(w);
        if (b == nullptr) return;
        text = b->text();
        title = b->windowTitle();
        icon = b->icon();
        Click(b->button(QMessageBox::Ok));
    });
    EXPECT_FALSE(window.Start(dir.path()));
    EXPECT_EQ(box.opened(), 1);
    // The message is the error followed by a newline and the full path of the missing file.
    EXPECT_EQ(text.toStdString(), "File not found\n" + missing);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(title, QApplication::applicationName());
}

TEST(MainWindow, ShortcutsOpenTheirScreens) {
    Started s(true);
    MainWindow& w = *s.window;
    // Shortcuts only reach an active window, so the whole test depends on this.
    ASSERT_TRUE(w.isActiveWindow());
    struct Case {
        const char* keys;
        int screen;
    };
    // The teacher composition screen stays open only for a teacher with extract lines.
    for (int d = 1; d <= s.model->departments.size() && s.session.Get<TeacherComposition>().lines.empty(); ++d)
        for (int t = 1; t <= s.model->departments[d].teachers.size(); ++t) {
            s.session.sel.department = d, s.session.sel.teacher = t;
            BuildTeacherLineList(*s.model, s.session);
            if (!s.session.Get<TeacherComposition>().lines.empty()) break;
        }
    // Each key is paired with the Number of the screen it must open.
    const Case cases[] = {
        {"F2", 2},         {"F10", 201},      {"F6", 6},         {"F7", 7},         {"F3", 77},
        {"F8", 8},         {"F9", 51},        {"F12", 400},      {"Shift+F2", 102}, {"Shift+F3", 103},
        {"Shift+F4", 104}, {"F11", 202},      {"Ctrl+F3", 203},  {"Ctrl+F4", 204},  {"F4", 301},
        {"Shift+Ctrl+F4", 302}, {"F1", 1},
    };
    for (const Case& c : cases) {
        // Reset before every press so that each case proves its own switch; the title must then
        // match CurrentCaption for the new screen.
        s.session.sel.screen = ScreenId::kRoomList;
        EXPECT_TRUE(PressShortcut(&w, QKeySequence(c.keys))) << c.keys;
        EXPECT_EQ(Number(s.session.sel.screen), c.screen) << c.keys;
        EXPECT_EQ(w.windowTitle().toStdString(), CurrentCaption(*s.model, s.session, s.clock)) << c.keys;
    }
    // F5 is the "now" screen's own command: it comes back to the present moment.
    s.session.sel.screen = ScreenId::kMainMenu;
    // Set to 2 first, so that the reset to 1 shows F5 acted.
    s.session.Get<NowViewState>().mode = 2;
    EXPECT_TRUE(PressShortcut(&w, QKeySequence("F5")));
    EXPECT_EQ(s.session.Get<NowViewState>().mode, 1);
    EXPECT_EQ(s.session.sel.screen, ScreenId::kNow);

    // Ctrl+F12 asks before it closes.
    s.dialogs.ConfirmWith(false);
    EXPECT_TRUE(PressShortcut(&w, QKeySequence("Ctrl+F12")));
    ASSERT_EQ(s.dialogs.shown.size(), 1u);
    EXPECT_EQ(s.dialogs.shown[0].caption, "Завершение работы с программой");
    EXPECT_TRUE(w.isVisible());
}

TEST(MainWindow, AutomatMenuFollowsTheScreen) {
    Started s(true);
    MainWindow& w = *s.window;
    QAction* automat = w.menuFor("Автомат")->menuAction();
    w.ShowScreen(ScreenId::kGroupComposition);
    // The menu as a whole is enabled on group composition, yet its ComposeSubgroups item is not;
    // on teacher composition the whole menu is off.
    EXPECT_TRUE(automat->isEnabled());
    EXPECT_FALSE(w.actionFor(MenuCommand::ComposeSubgroups)->isEnabled());
    w.ShowScreen(ScreenId::kTeacherComposition);
    EXPECT_FALSE(automat->isEnabled());
}

TEST(MainWindow, MenuOptionsAndWeekTableSubmenus) {
    Started s(true);
    MainWindow& w = *s.window;
    w.ShowScreen(ScreenId::kGroupComposition);
    w.actionFor(MenuCommand::UnknownTeacher)->trigger();
    EXPECT_TRUE(w.actionFor(MenuCommand::UnknownTeacher)->isChecked());
    EXPECT_EQ(s.session.options.showUnknownTeacher, 1);
    EXPECT_EQ(s.session.sel.screen, ScreenId::kMainMenu) << "ends on the main menu";
    // The option becomes 2 while the action stays unchecked, so the check mark does not show this
    // value.
    w.actionFor(MenuCommand::GroupSheetSize)->trigger();
    EXPECT_EQ(s.session.options.groupSheetSize, 2);
    EXPECT_FALSE(w.actionFor(MenuCommand::GroupSheetSize)->isChecked());

    // A stand-in for the group week counts its redraws.
    auto* week = new StubScreen(w.app());
    w.AddScreen({ScreenId::kWeekGroup}, week);
    w.ShowScreen(ScreenId::kWeekGroup);
    int fills = week->fills;
    // Afterwards teacherWeek.fontName reads "Times", and the group week on screen is not refilled
    // because the item concerns the teacher week.
    w.actionFor(MenuCommand::TeacherWeekArial)->trigger();
    EXPECT_EQ(s.session.Get<WeekViewState>().teacherWeek.fontName, "Times");
    EXPECT_EQ(week->fills, fills);
    // The colour dialog is cancelled. The group week background is then expected to be 0xFFFBF0,
    // and the shown week is refilled exactly once.
    s.dialogs.ColourWith(std::nullopt);
    w.actionFor(MenuCommand::GroupWeekBackground)->trigger();
    EXPECT_EQ(s.session.Get<WeekViewState>().groupWeek.background, 0xFFFBF0u);
    EXPECT_EQ(week->fills, fills + 1);
    // The path names nested submenus separated by "|"; the typeface submenu holds two choices.
    EXPECT_EQ(w.menuFor("Настройки|Настройка таблиц недельного расписания группы...|Шрифт...|Тип шрифта...")
                  ->actions()
                  .size(),
              2);
}

TEST(MainMenuScreen, LayoutHintsAndButtons) {
    Started s(true);
    MainWindow& w = *s.window;
    auto* menu = dynamic_cast<MainMenuScreen*>(w.ScreenFor(ScreenId::kMainMenu));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->palette().color(QPalette::Window), QColor("#A6CAF0"));
    EXPECT_EQ(menu->findChildren<QLabel*>().size(), 8);
    EXPECT_EQ(menu->findChildren<QPushButton*>().size(), 29);

    QPushButton* groups = menu->button("Группы");
    ASSERT_NE(groups, nullptr);
    // Geometry and visibility only hold after the window has been shown and laid out.
    EXPECT_TRUE(groups->isVisible()) << "laid out after the window was shown";
    EXPECT_EQ(groups->geometry(), QRect(5, 120, 213, 30));
    EXPECT_EQ(groups->font().family(), "Arial");
    EXPECT_EQ(groups->font().pointSize(), 9);
    EXPECT_TRUE(groups->font().bold());
    QPushButton* print = menu->button("Печать - F12");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->geometry(), QRect(880, 5, 130, 40));
    EXPECT_EQ(print->font().pointSize(), 10);
    EXPECT_EQ(print->toolTip().toStdString(), "Переход в меню \"Печать\" (выбор отчёта)");
    // This button has no hint even while hints are on.
    EXPECT_EQ(menu->button("Расписание по преп. - F3")->toolTip(), "");

    // "Подсказки" hides every hint and brings them back.
    w.actionFor(MenuCommand::Hints)->trigger();
    EXPECT_FALSE(w.actionFor(MenuCommand::Hints)->isChecked());
    EXPECT_EQ(groups->toolTip(), "");
    EXPECT_EQ(HintOf(groups).toStdString(), "Группы");
    w.actionFor(MenuCommand::Hints)->trigger();
    EXPECT_EQ(groups->toolTip().toStdString(), "Группы");

    Click(groups);
    EXPECT_EQ(s.session.sel.screen, ScreenId::kGroupList);
    w.ShowScreen(ScreenId::kMainMenu);
    // Замещение opens the substitution screen only when absentTeachers is not empty.
    s.model->absentTeachers.clear();
    Click(menu->button("Замещение"));
    EXPECT_EQ(s.session.sel.screen, ScreenId::kMainMenu) << "nobody is absent";
    s.model->absentTeachers.push_back(AbsentTeacher{"Петров", "Петров П.П."});
    Click(menu->button("Замещение"));
    EXPECT_EQ(s.session.sel.screen, ScreenId::kSubstitution);

    // Screenshots are taken only when this variable is set. Each menu is polished and sized first
    // because it has never been shown.
    if (qEnvironmentVariableIsSet("URK_SCREENSHOTS")) {
        w.ShowScreen(ScreenId::kMainMenu);
        SaveShot(menu, "main_menu");
        SaveShot(&w, "window");
        int n = 0;
        for (QAction* a : w.menuBar()->actions())
            if (QMenu* m = a->menu()) {
                m->ensurePolished();
                m->adjustSize();
                SaveShot(m, QString("menu%1").arg(++n));
            }
    }
}

}  // namespace
