// The one main window: menu bar, caption and the stack of screens.
#pragma once
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStackedWidget>
#include <functional>
#include <map>
#include <vector>

#include "shell/menu_table.h"
#include "shell/navigation.h"
#include "shell/startup.h"
#include "shell/ui/screen.h"

class MainWindow : public QMainWindow, public StartupWindow, public ScreenSwitch {
    Q_OBJECT
public:
    MainWindow(College& college, Session& session, Dialogs& dialogs, const Clock& clock);
    ~MainWindow() override;  // frees the writer's lock

    // Runs the start-up sequence; on failure the error box shows the message and
    // the file, and false is returned (the program then closes).
    bool Start(const std::string& workFolder);

    AppContext& app() { return app_; }
    // Where the window keeps its size and position between runs; without it (the
    // tests) the window is placed as the start-up says and remembers nothing.
    void UseSettings(QSettings* settings) { settings_ = settings; }
    // Writes the window's size and position into the settings (done on closing).
    void RememberPlace();
    QAction* catalogAction(int n) const {
        return actionFor(static_cast<MenuCommand>(static_cast<int>(MenuCommand::Catalog1) + n - 1));
    }
    QAction* exitAction() const { return actionFor(MenuCommand::Exit); }

    // StartupWindow
    void PlaceWindow() override;
    void ShowCatalogCaptions(const College& college) override;
    void ClaimSemester(const College& college) override;
    void SetInitialMenuState(const College& college, const Session& session) override;
    void SetTitle(const std::string& title) override;
    bool AcceptTeacherReplacements(const std::string& question) override;
    void LayOutScreens() override;
    void ShowMainMenu() override;
    void ReportRecoveredChanges(const std::vector<std::string>& messages) override;

    // Registers a screen for one or more ScreenIds; the menu items that show
    // those screens become enabled.
    void AddScreen(const std::vector<ScreenId>& ids, Screen* screen);
    Screen* ScreenFor(ScreenId id) const;
    // Registers what a menu command does; its item becomes enabled (when its
    // screen, if it names one, is registered too).
    void AddCommand(MenuCommand command, std::function<void()> handler);
    // What a menu item or a main-menu button does: a plain screen item shows
    // `screen`, any other command runs its handler. Errors go to the error box.
    void Trigger(MenuCommand command, ScreenId screen);

    // ScreenSwitch: the switch used by every screen and operation.
    void ShowScreen(ScreenId id) override;
    void RefreshCaption() override;
    void Redraw() override;

    // The item of a menu command (nullptr for plain screen items: use actionForScreen).
    QAction* actionFor(MenuCommand command) const;
    // The plain item that shows `screen` (the first in bar order), or nullptr.
    QAction* actionForScreen(ScreenId screen) const;
    // A menu of the bar by its path ("Настройки|Шрифт..." for submenus).
    QMenu* menuFor(const std::string& path) const;
    // Enabled states, captions and check marks of every item from the model.
    void UpdateMenus();
    // The busy indicator: a small coloured panel while a report is being built.
    void SetBusy(bool busy);
    QWidget* busyIndicator() const { return busy_; }

signals:
    // The operator closed the window (by its frame, "Выход" or a catalog switch).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* busy_ = nullptr;
    QSettings* settings_ = nullptr;
    void About();
    void BuildMenuBar();
    void AddOwnCommands();
    void ChooseCatalog(int n);
    void Reload();
    void Exit();
    void Guarded(const std::function<void()>& f);

    AppContext app_;
    QStackedWidget* stack_;
    std::map<ScreenId, Screen*> screens_;
    std::vector<Screen*> screenList_;
    std::map<std::string, QMenu*> menus_;
    std::vector<QAction*> itemActions_;  // parallel to MenuBarItems()
    std::map<MenuCommand, std::function<void()>> handlers_;
};
