// The tarification orders: the staff and part-time orders compiled from the
// departments and the five orders lists, and the orders screen (151) that edits
// the lists.
#pragma once
#include <string>
#include <vector>

#include "college/screens.h"
#include "platform/grid.h"

struct College;
class Session;
class Dialogs;

// One person of an order with the values the lists give (0 for a department teacher).
struct OrderPerson {
    std::string surname, initials;
    double hours = 0, concert = 0;
    int block = 1;  // 1 the list-1 block, 2 the sorted block, 3 the list-4 block
};

// List 1, then sorted by surname the staff teachers of every department but the
// last one and the list-2 entries, then list 4; nobody twice.
std::vector<OrderPerson> StaffOrder(const College& model);
// Sorted by surname: the part-time teachers of every department but the last one
// not in list 1, and the list-3 entries not yet collected.
std::vector<OrderPerson> PartTimeOrder(const College& model);

// What the staff order's reports write for a person who is a department teacher:
// the workload hours with the list-5 additions, and the written-work shares.
struct OrderFigures {
    bool teacher = false;  // a teacher of a department but the last one
    double budgetHours = 0, concert = 0, contractHours = 0;
    std::vector<std::string> budgetShares, contractShares;  // "10% - 4", ...
    std::string budgetPatterns, contractPatterns;            // "(сольфеджио, хор)" or ""
};
OrderFigures FiguresOf(const College& model, const OrderPerson& person);

// ---------------------------------------------------------------- the orders screen

struct OrdersState {
    int list = 1;      // 1..5
    int nameMode = 1;  // 1 initials, 2 first name and patronymic
    int row = 1;       // the selected entry
};

// "Title : N чел." of the current list.
std::string OrdersTitle(const College& model, const Session& session);
Grid OrdersGrid(const College& model, const Session& session);
ScreenView OrdersView(const College& model, const Session& session);

// A double click on a row's "Уч.часы" (2) or "Концерт." (3) cell; true when the list changed.
bool EditOrdersHours(College& model, Session& session, Dialogs& dialogs, int row, int column);
// "Добавить в конец списка" (`insert` false) or "Вставить в список" before `row`.
bool AddOrdersEntry(College& model, Session& session, Dialogs& dialogs, bool insert, int row);
// "Исключить из списка" of `row`, after the confirmation; never the only entry.
bool RemoveOrdersEntry(College& model, Session& session, Dialogs& dialogs, int row);
