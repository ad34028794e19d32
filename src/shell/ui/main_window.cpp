/*
 * The program's single main window: a scroll area holding a fixed-size stack of screens, a menu
 * bar built from the MenuBarItems table, the command handlers, and the start-up hooks. A menu
 * action or main-menu button reaches Trigger, which either shows a screen or runs the command's
 * handler with errors reported, and then UpdateMenus recomputes every item's enabled state,
 * caption and check mark from the model. itemActions_ pairs actions with table items by index and
 * menus_ holds menus by their "|" path. Start runs RunStartup with this window as its
 * StartupWindow, so the start-up calls the overrides below; the destructor drops the reload offer
 * and releases the semester.
 */
#include "shell/ui/main_window.h"

#include "shell/summary.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include "platform/qt/qt_dialogs.h"
#include "shell/catalog.h"
#include "shell/display.h"
#include "shell/prompts.h"
#include "shell/ui/hints.h"
#include "base/files.h"
#include "shell/writer_lock.h"

MainWindow::MainWindow(College& college, Session& session, Dialogs& dialogs, const Clock& clock)
    : app_{college, session, dialogs, clock, this} {
    // The stack has a fixed size, so the scroll area is what lets a window smaller than the
    // screens still reach all of them.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    stack_ = new QStackedWidget;
    stack_->setFixedSize(kScreenWidth, kScreenHeight);
    scroll->setWidget(stack_);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(scroll);
    // The busy panel is a child of the window, not of the stack, so it can float over any screen;
    // it stays hidden until SetBusy shows it.
    auto* busy = new QLabel(" Формирование документа... ", this);
    busy->setStyleSheet("background-color: #FFFF00; color: #000080; font: bold 10pt 'Arial'; border: 1px solid #000080;");
    busy->adjustSize();
    busy->hide();
    busy_ = busy;
    // The menu bar comes first so itemActions_ is filled before any UpdateMenus pass, which pairs
    // actions with table items by index; the final UpdateMenus applies the enabled states once
    // every own command is registered.
    BuildMenuBar();
    AddOwnCommands();
    UpdateMenus();
}

MainWindow::~MainWindow() {
    // The offer set in ClaimSemester captures this window, so it is cleared before the window is
    // destroyed; the lock is released afterwards.
    SetReloadOffer(nullptr);
    ReleaseSemester();
}


namespace {

// A menu title with its Alt letter: the first letter not taken by an earlier menu.
QString WithAltLetter(const std::string& title, QString& taken) {
    // Letters compare lower-cased. For example "Файл" takes "ф" and becomes "&Файл", and "Правка"
    // becomes "&Правка"; a later "Печать" finds "п" taken and becomes "П&ечать". When every letter
    // is taken the title gets no ampersand.
    QString text = Q(title);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i].toLower();
        if (!c.isLetter() || taken.contains(c)) continue;
        taken += c;
        return text.left(i) + "&" + text.mid(i);
    }
    return text;
}

}  // namespace

void MainWindow::BuildMenuBar() {
    QString altLetters;
    for (const MenuItem& item : MenuBarItems()) {
        std::string path = item.path;
        QAction* action = nullptr;
        // An item with no path becomes an action straight on the bar.
        if (path.empty()) {
            action = menuBar()->addAction(WithAltLetter(item.text, altLetters));
        } else {
            // Create the menu and each submenu of the path on first use, in table order.
            std::string sofar;
            QMenu* parent = nullptr;
            size_t start = 0;
            while (true) {
                // A path such as "Настройки|Шрифт" yields the key "Настройки" for a bar menu and
                // "Настройки|Шрифт" for a submenu inside it; only menus on the bar get an Alt
                // letter.
                size_t bar = path.find('|', start);
                std::string part = path.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
                sofar += (sofar.empty() ? "" : "|") + part;
                auto it = menus_.find(sofar);
                if (it == menus_.end()) {
                    QMenu* menu = parent ? parent->addMenu(Q(part)) : menuBar()->addMenu(WithAltLetter(part, altLetters));
                    it = menus_.emplace(sofar, menu).first;
                }
                parent = it->second;
                if (bar == std::string::npos) break;
                start = bar + 1;
            }
            // An empty text marks a separator in the table.
            action = std::string(item.text).empty() ? parent->addSeparator() : parent->addAction(Q(item.text));
        }
        QList<QKeySequence> keys;
        // The shortcut text may hold several keys separated by ";", each trimmed; empty pieces are
        // skipped, so "" gives no shortcut.
        for (const QString& key : QString::fromUtf8(item.shortcut).split(';', Qt::SkipEmptyParts)) keys << QKeySequence(key.trimmed());
        action->setShortcuts(keys);
        action->setCheckable(item.checkable);
        const MenuCommand command = item.command;
        const ScreenId screen = item.screen;
        // Separators get no connection but are still stored below, so index i of itemActions_
        // keeps matching item i of the table.
        if (!action->isSeparator())
            connect(action, &QAction::triggered, this, [this, command, screen] { Trigger(command, screen); });
        itemActions_.push_back(action);
    }
}

void MainWindow::AddOwnCommands() {
    using C = MenuCommand;
    // The four catalog commands are taken as consecutive enum values from Catalog1; n = 3 gives
    // Catalog1 + 2.
    for (int n = 1; n <= 4; ++n)
        AddCommand(static_cast<C>(static_cast<int>(C::Catalog1) + n - 1), [this, n] { ChooseCatalog(n); });
    AddCommand(C::Exit, [this] { Exit(); });
    AddCommand(C::About, [this] { About(); });
    AddCommand(C::Reload, [this] { Reload(); });
    AddCommand(C::MainMenu, [this] { ::ShowMainMenu(*this); });
    AddCommand(C::ExtractPrompt, [this] { AskExtractGroup(app_.college, app_.session, app_.dialogs, *this); });
    // The hints option is toggled first and then applied to this window's widgets with its new
    // value.
    AddCommand(C::Hints, [this] {
        OptionCommand(app_.college, app_.session, *this, DisplayOption::Hints);
        ApplyHints(this, app_.session.options.hints);
    });
    const std::pair<C, DisplayOption> options[] = {
        {C::UnknownTeacher, DisplayOption::UnknownTeacher}, {C::BoldGroupSheets, DisplayOption::BoldGroupSheets},
        {C::GroupSheetSize, DisplayOption::GroupSheetSize}, {C::PrintPreview, DisplayOption::PrintPreview},
        {C::PrintToDefaultPrinter, DisplayOption::PrintToDefaultPrinter},
        {C::OccupancyCheck, DisplayOption::OccupancyCheck}, {C::RoomPhotographs, DisplayOption::RoomPhotographs}};
    for (auto [command, option] : options)
        AddCommand(command, [this, option] { OptionCommand(app_.college, app_.session, *this, option); });
    const std::pair<C, WeekTableCommand> week[] = {
        {C::TeacherWeekFontColour, WeekTableCommand::FontColour},
        {C::TeacherWeekTimes, WeekTableCommand::FontTimes},
        {C::TeacherWeekArial, WeekTableCommand::FontArial},
        {C::TeacherWeekFontStyle, WeekTableCommand::FontStyle},
        {C::TeacherWeekBackground, WeekTableCommand::Background},
        {C::TeacherWeekStandard, WeekTableCommand::Standard},
        {C::GroupWeekFontColour, WeekTableCommand::FontColour},
        {C::GroupWeekTimes, WeekTableCommand::FontTimes},
        {C::GroupWeekArial, WeekTableCommand::FontArial},
        {C::GroupWeekFontStyle, WeekTableCommand::FontStyle},
        {C::GroupWeekBackground, WeekTableCommand::Background},
        {C::GroupWeekStandard, WeekTableCommand::Standard}};
    for (auto [command, what] : week) {
        // The menu table names the screen each week-table style applies to; the result is
        // dereferenced unchecked, so each of these commands must appear in the table.
        const ScreenId screen = FindMenuItem(command)->screen;
        AddCommand(command, [this, screen, what] {
            WeekTableStyleCommand(app_.college, app_.session, app_.dialogs, *this, screen, what);
        });
    }
}

void MainWindow::SetBusy(bool busy) {
    // Recomputed on every call because the window may have been resized: the panel sits 8 pixels
    // in from the bottom-right corner.
    busy_->move(width() - busy_->width() - 8, height() - busy_->height() - 8);
    busy_->setVisible(busy);
    busy_->raise();
    if (busy) busy_->repaint();  // shown before the work starts, not after it
}

void MainWindow::AddCommand(MenuCommand command, std::function<void()> handler) {
    // A second registration for the same command replaces the first; the menus are updated so its
    // item can become enabled.
    handlers_[command] = std::move(handler);
    UpdateMenus();
}

void MainWindow::Guarded(const std::function<void()>& f) { RunReported(app_.dialogs, f); }

void MainWindow::Trigger(MenuCommand command, ScreenId screen) {
    if (command == MenuCommand::ShowScreen) {
        ShowScreen(screen);
    } else {
        auto it = handlers_.find(command);
        // An unknown command returns here, before the menus are updated.
        if (it == handlers_.end()) return;
        auto handler = it->second;  // a handler may register others
        Guarded(handler);
    }
    UpdateMenus();
}

void MainWindow::UpdateMenus() {
    const College& m = app_.college;
    Session& session = app_.session;
    const auto& items = MenuBarItems();
    for (size_t i = 0; i < items.size() && i < itemActions_.size(); ++i) {
        const MenuItem& item = items[i];
        QAction* action = itemActions_[i];
        if (action->isSeparator()) continue;
        // An item is enabled only when all three hold: it is a plain screen item or has a handler,
        // the screen it names (if any) is registered, and the model allows the command now.
        bool enabled = (item.command == MenuCommand::ShowScreen || handlers_.count(item.command)) &&
                       (item.screen == ScreenId::kNone || ScreenFor(item.screen)) && MenuItemAvailable(m, session, item.command);
        action->setEnabled(enabled);
        // The room-set items are the only ones whose captions are rewritten from the model.
        if (item.command >= MenuCommand::RoomSet1 && item.command <= MenuCommand::RoomSet3)
            action->setText(Q(MenuItemText(m, session, item)));
        // Check marks are touched only when the model gives a value for the command.
        if (auto checked = MenuItemChecked(m, session, item.command)) action->setChecked(*checked);
    }
    // A submenu is enabled while any of its items is; deeper paths come later in
    // the map's order, so walk it backwards.
    for (auto it = menus_.rbegin(); it != menus_.rend(); ++it) {
        // Bar menus are skipped here; only submenus take their state from their items.
        if (it->first.find('|') == std::string::npos) continue;
        bool any = false;
        for (QAction* a : it->second->actions()) any = any || (!a->isSeparator() && a->isEnabled());
        it->second->menuAction()->setEnabled(any);
    }
    // "Автомат" is a bar menu, so the loop above does not set it; the model decides its state
    // instead.
    if (QMenu* automat = menuFor("Автомат")) automat->menuAction()->setEnabled(AutomatMenuEnabled(m, session));
}

QAction* MainWindow::actionFor(MenuCommand command) const {
    const auto& items = MenuBarItems();
    for (size_t i = 0; i < items.size() && i < itemActions_.size(); ++i)
        if (command != MenuCommand::ShowScreen && items[i].command == command) return itemActions_[i];
    return nullptr;
}

QAction* MainWindow::actionForScreen(ScreenId screen) const {
    const auto& items = MenuBarItems();
    for (size_t i = 0; i < items.size() && i < itemActions_.size(); ++i)
        if (items[i].command == MenuCommand::ShowScreen && items[i].screen == screen && *items[i].text)
            return itemActions_[i];
    return nullptr;
}

void MainWindow::ReportRecoveredChanges(const std::vector<std::string>& messages) {
    std::string text;
    // Messages are joined by a blank line: "A" and "B" become "A\n\nB", shown in one box.
    for (const std::string& m : messages) text += (text.empty() ? "" : "\n\n") + m;
    app_.dialogs.Message(text);
}

QMenu* MainWindow::menuFor(const std::string& path) const {
    auto it = menus_.find(path);
    return it == menus_.end() ? nullptr : it->second;
}

void MainWindow::ChooseCatalog(int n) {
    // The window closes only when SwitchCatalog reports the switch went ahead.
    if (SwitchCatalog(app_.college, app_.session, app_.dialogs, n)) close();
}

void MainWindow::ClaimSemester(const College& college) {
    // When the semester is taken, the operator is asked through a confirmation box with the
    // question ClaimForWindow supplies.
    ClaimForWindow(college.config, [this](const std::string& question) {
        return app_.dialogs.Confirm("Семестр занят", question);
    });
    // A change refused over a file another program changed offers this; run
    // once the refused operation has unwound.
    SetReloadOffer([this] { QTimer::singleShot(0, this, [this] { Guarded([this] { Reload(); }); }); });
}

// Reads the files again; a window that only looks first tries to become the
// writer, since the other program may have ended.
void MainWindow::Reload() {
    // Before the start-up has finished, loaded is false and a reload does nothing.
    if (!app_.college.loaded) return;
    if (LookingOnly()) RetryWriterLock(app_.college.config);
    ReloadSemester(app_.college, app_.session, app_.clock);
    // The screens are reset to idle after the new model is in, before the shown screen is chosen
    // again.
    ResetScreens(app_.college, app_.session);
    // The screen shown, from the new model; one that no longer opens (nobody
    // absent any more) gives way to the main menu.
    if (ScreenCanOpen(app_.college, app_.session, app_.session.sel.screen))
        ShowScreen(app_.session.sel.screen);
    else
        ::ShowMainMenu(*this);
    UpdateMenus();
}

void MainWindow::Exit() {
    if (ConfirmExit(app_.dialogs)) close();
}

void MainWindow::About() {
    const AppConfig& config = app_.college.config;
    std::string folder = config.workFolder;
    // An empty or "." work folder is replaced by the absolute current directory, since the about
    // text expects an absolute folder.
    if (folder.empty() || folder == ".") folder = QDir::currentPath().toStdString();
    app_.dialogs.Message(AboutText(config, URK_VERSION, folder));
}

void MainWindow::RememberPlace() {
    // Without settings the place is not remembered.
    if (settings_) settings_->setValue("window/geometry", saveGeometry());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    RememberPlace();
    QMainWindow::closeEvent(event);
    // The signal goes out after the base class has handled the event.
    emit closed();
}

bool MainWindow::Start(const std::string& workFolder) {
    // RunReported returns false when the start-up throws; hints and menus are applied either way,
    // so the window reflects whatever was loaded.
    bool ok = RunReported(app_.dialogs, [&] { RunStartup(app_.college, app_.session, workFolder, app_.clock, *this); });
    ApplyHints(this, app_.session.options.hints);
    UpdateMenus();
    return ok;
}

void MainWindow::PlaceWindow() {
    // As the operator left it last time; the first time maximised, which the
    // desktop shows with its title bar and inside its panels.
    if (settings_) {
        // restoreGeometry fails when nothing is saved or the saved bytes are unusable; the window
        // then fills the primary screen's work area and is maximised.
        if (!restoreGeometry(settings_->value("window/geometry").toByteArray())) {
            if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
            setWindowState(Qt::WindowMaximized);
        }
        return;
    }
    // At the top-left corner in normal state, 790 x 585; aligned to the desktop's
    // work area, the window then fills that area.
    setWindowState(Qt::WindowNoState);
    move(0, 0);
    resize(790, 585);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect work = screen->availableGeometry();
        // If the work area is larger than 790 x 585 in either direction, the window takes the
        // whole work area instead.
        if (work.width() > 790 || work.height() > 585) setGeometry(work);
    }
}

void MainWindow::ShowCatalogCaptions(const College& model) {
    // Catalogs are read at indexes 1 to 4, matching the four catalog items; index 0 is not used
    // here.
    for (int n = 1; n <= 4; ++n) catalogAction(n)->setText(Q(model.config.catalogs[n].caption));
    UpdateMenus();
}

void MainWindow::SetInitialMenuState(const College&, const Session&) { UpdateMenus(); }

void MainWindow::SetTitle(const std::string& title) { setWindowTitle(Q(title)); }

void MainWindow::LayOutScreens() {
    // The standard week-table styles are set before any screen lays itself out.
    SetStandardWeekTableStyles(app_.college, app_.session);
    for (Screen* screen : screenList_) {
        screen->LayOut();
        // The window is already shown at this step: widgets a screen created in
        // LayOut() would stay hidden unless shown here. Those a screen hid on
        // purpose stay hidden.
        for (QWidget* child : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
    }
}

void MainWindow::ShowMainMenu() { ::ShowMainMenu(*this); }

bool MainWindow::AcceptTeacherReplacements(const std::string& question) {
    return app_.dialogs.Confirm(kTeacherReplacementsCaption, question);
}

// The stack takes ownership of the screen widget. One screen may serve several ids; registering an
// id again points it at the newer screen.
void MainWindow::AddScreen(const std::vector<ScreenId>& ids, Screen* screen) {
    stack_->addWidget(screen);
    screenList_.push_back(screen);
    for (ScreenId id : ids) screens_[id] = screen;
    UpdateMenus();
}

Screen* MainWindow::ScreenFor(ScreenId id) const {
    auto it = screens_.find(id);
    return it == screens_.end() ? nullptr : it->second;
}

void MainWindow::ShowScreen(ScreenId id) {
    Screen* s = ScreenFor(id);
    // An unregistered screen, or one the model will not open now, leaves the shown screen and the
    // selection as they were.
    if (!s || !ScreenCanOpen(app_.college, app_.session, id)) return;
    // Only a switch to another screen returns the screens to idle; showing the
    // shown screen again redraws it.
    if (id != app_.session.sel.screen) ResetScreens(app_.college, app_.session);
    // The selection is recorded before the caption and Fill run, so both see the new screen in the
    // session.
    app_.session.sel.screen = id;
    stack_->setCurrentWidget(s);
    RefreshCaption();
    Guarded([s] { s->Fill(); });
    UpdateMenus();
}

void MainWindow::RefreshCaption() {
    // The "Автомат" menu is updated here as well, since its state depends on the screen shown.
    setWindowTitle(Q(CurrentCaption(app_.college, app_.session, app_.clock)));
    if (QMenu* automat = menuFor("Автомат")) automat->menuAction()->setEnabled(AutomatMenuEnabled(app_.college, app_.session));
}

void MainWindow::Redraw() {
    // Only the shown screen is refilled; nothing happens if its id has no registered screen.
    if (Screen* s = ScreenFor(app_.session.sel.screen)) Guarded([s] { s->Fill(); });
}
