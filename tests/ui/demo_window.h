// The demo college written into a temporary folder and the main window started on it,
// shared by the widget tests; and pictures of screens for looking at them.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "common/fixtures.h"
#include "demo/demo.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "composition/composition.h"
#include "shell/navigation.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "base/numbers.h"
#include "platform/qt/drawn_grid.h"

// A stand-in for a screen that does not exist yet; counts its redraws.
class StubScreen : public Screen {
public:
    using Screen::Screen;
    void Fill() override { ++fills; }
    int fills = 0;
};

struct DemoWindowOptions {
    DateTime at{2024, 9, 3, 2, 10, 0, 0};  // a Tuesday, during lesson 2
    char separator = 0;                    // decimal separator to set first; 0 keeps it
    bool stubs = false;                    // every ScreenId without a screen gets a stand-in
    bool show = true;                      // the window is shown before start-up, as in the program
};

struct DemoWindow {
    TempFolder dir;
    std::unique_ptr<College> model = std::make_unique<College>();
    Session session;
    ScriptedDialogs dialogs;
    FixedClock clock;
    std::unique_ptr<MainWindow> window;

    explicit DemoWindow(const DemoWindowOptions& o = {}) : clock(o.at) {
        if (o.separator) SetDecimalSeparator(o.separator);
        WriteDemoCollege(dir.path(), DemoOptions{.templates = URK_TEMPLATES_DIR});
        window = std::make_unique<MainWindow>(*model, session, dialogs, clock);
        AddAllScreens(*window);
        if (o.stubs)
            for (ScreenId id : AllScreenIds())
                if (!window->ScreenFor(id)) window->AddScreen({id}, new StubScreen(window->app()));
        if (o.show) {
            window->show();
            window->activateWindow();
            QApplication::processEvents();
        }
        EXPECT_TRUE(window->Start(dir.path())) << (dialogs.shown.empty() ? "" : dialogs.shown.back().text);
        // The offscreen desktop is 800 pixels wide; the window gets the room a
        // desktop gives it, so that every widget of a screen can be clicked.
        if (o.show) window->setGeometry(0, 0, 1040, 760);
    }
};

// Every room number of a screen's room tables shows whole, every column lies in
// its table, and no table covers another widget that the screen shows.
inline void ExpectRoomTablesFit(QWidget* screen, const std::vector<DrawnGrid*>& tables) {
    for (DrawnGrid* g : tables) {
        for (int c = 0; c < g->columnCount(); ++c) {
            EXPECT_TRUE(g->TextFits(0, c)) << g->CellContent(0, c).text;
            EXPECT_LT(g->CellRect(0, c).right(), g->viewport()->width()) << g->CellContent(0, c).text;
        }
        for (QWidget* w : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == g || !w->isVisibleTo(screen)) continue;
            EXPECT_FALSE(g->geometry().intersects(w->geometry()))
                << g->CellContent(0, 0).text << " covers " << w->metaObject()->className() << " at " << w->x()
                << ", " << w->y();
        }
    }
}

// Saves a picture of the widget as NAME.png into the folder URK_SCREENSHOTS names, when set.
inline void SaveShot(QWidget* w, const QString& name) {
    const QString folder = qEnvironmentVariable("URK_SCREENSHOTS");
    if (!folder.isEmpty()) w->grab().save(folder + "/" + name + ".png");
}
