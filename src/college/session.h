// The operator's session: the current selections, the display options and each
// screen's own modes. Lives next to the college for the whole run, in memory only.
#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "college/screens.h"
#include "store/departments.h"

// The current selections shared by every screen (positions, 1-based).
struct Selection {
    ScreenId screen = ScreenId::kMainMenu;
    int department = 1;
    int teacher = 1;
    int room = 1;
    int group = 1;
    int day = 1;  // 1..6 (a Sunday start gives Monday)
    int lesson = 1;
    int specialisation = 1;
};

// Display and print options (1 on / 2 off).
struct DisplayOptions {
    bool hints = true;
    int showUnknownTeacher = 2;
    int boldGroupSheets = 2;
    int groupSheetSize = 1;
    int printPreview = 2;
    int printToDefaultPrinter = 2;  // "Печать" without the print dialog
    int teacherOccupancyCheck = 2;
    int roomPhotographs = 2;
};

class Session {
public:
    Selection sel;
    DisplayOptions options;

    // The own state of a screen, of the type its model code declares; made with its
    // default values at first use. No list of screens is kept here.
    template <class State>
    State& Get() {
        return Slot<State>();
    }
    // Reading a state not yet made makes the default one, which shows nothing new.
    template <class State>
    const State& Get() const {
        return Slot<State>();
    }

private:
    template <class State>
    State& Slot() const {
        std::shared_ptr<void>& slot = states_[std::type_index(typeid(State))];
        if (!slot) slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }
    mutable std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

// Operations that make a found teacher or room the current one say so by these;
// nothing found keeps the selection. True when something was found.
inline bool SelectTeacher(Session& session, TeacherPosition found) {
    if (!found) return false;
    session.sel.department = found.department;
    session.sel.teacher = found.teacher;
    return true;
}
inline bool SelectRoom(Session& session, int room) {
    if (room == 0) return false;
    session.sel.room = room;
    return true;
}
