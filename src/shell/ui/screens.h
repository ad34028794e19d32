// The screens of the main window register themselves from their own files: which
// ScreenIds a screen shows, how its widget is made, and commands of its own for the
// menu bar. The window keeps no list of screens.
#pragma once
#include <initializer_list>
#include <vector>

#include "college/screens.h"

class MainWindow;
class Screen;
struct AppContext;

struct ScreenWidgetEntry {
    std::vector<ScreenId> ids;               // shown by the widget; empty for commands only
    Screen* (*make)(AppContext&) = nullptr;  // nullptr for commands only
    void (*commands)(MainWindow&) = nullptr; // registers the entry's menu commands; may be absent
};

// A namespace-scope object of this type in a screen's widget file registers it.
class ScreenWidgetRegistration {
public:
    explicit ScreenWidgetRegistration(ScreenWidgetEntry entry);
};

// Makes every registered screen in ascending ScreenId order and adds it to the
// window, then registers every entry's commands.
void AddAllScreens(MainWindow& window);
