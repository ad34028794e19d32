/*
 * Compiles the staff and part-time tarification orders from department teachers and the five
 * orders lists, works out each person's hours and written-work shares, and runs the orders screen
 * that edits the lists. StaffOrder and PartTimeOrder build person lists, and FiguresOf turns one
 * person into report figures, using BuildWorkload for department teachers. The screen reads the
 * list chosen by OrdersState.list, clamped to 1..kOrdersLists, and every edit goes through
 * ChangeList. ChangeList saves the changed list and restores the old contents when the save
 * throws.
 */
#include "workload/orders.h"
#include "base/files.h"

#include <algorithm>

#include "base/numbers.h"
#include "college/college.h"
#include "college/session.h"
#include "platform/dialogs.h"
#include "store/orders.h"
#include "store/written_work.h"
#include "workload/workload.h"

namespace {

// Matches on surname alone, so two people with the same surname count as one.
bool Named(const std::vector<OrderPerson>& people, const std::string& surname) {
    return std::any_of(people.begin(), people.end(), [&](const OrderPerson& p) { return p.surname == surname; });
}

bool InList(const OrdersList& list, const std::string& surname) {
    return std::any_of(list.entries.begin(), list.entries.end(), [&](const OrdersEntry& e) { return e.surname == surname; });
}

OrderPerson FromEntry(const OrdersEntry& e, int block) { return {e.surname, e.initials, e.teachingHours, e.concertHours, block}; }

// The sorted block: the teachers of one employment type (every department but the
// last), then the entries of `list`, nobody in list 1 and nobody twice.
std::vector<OrderPerson> SortedBlock(const College& m, int kind, int list) {
    std::vector<OrderPerson> block;
    const OrdersList& first = m.ordersLists[1];
    for (int d = 1; d < m.departments.size(); ++d)
        for (const Teacher& t : m.departments[d].teachers)
            if (t.kind == kind && !InList(first, t.surname) && !Named(block, t.surname))
                block.push_back({t.surname, t.initials, 0, 0, 2});
    for (const OrdersEntry& e : m.ordersLists[list].entries)
        if (!InList(first, e.surname) && !Named(block, e.surname)) block.push_back(FromEntry(e, 2));
    SelectionSortByText(block, [](const OrderPerson& p) -> const std::string& { return p.surname; });
    return block;
}

// Written-work shares ("10% - 4") and the lower-case patterns of the rules that
// matched, of one financing's lines.
void Shares(const College& m, const Table<TeacherLoadLine, kMaxLoadLines>& lines, const int* sums,
            std::vector<std::string>& shares, std::string& patterns) {
    // sums holds three ints in the order 10%, 15%, 20%; a zero sum adds no share. For example,
    // sums {4, 0, 2} give "10% - 4" and "20% - 2".
    static const char* const kPercents[3] = {"10% - ", "15% - ", "20% - "};
    for (int k = 0; k < 3; ++k)
        if (sums[k] != 0) shares.push_back(kPercents[k] + std::to_string(sums[k]));
    std::vector<std::string> found;
    for (const WrittenWorkRule& rule : m.writtenWorkRules) {
        // Rules whose percent WrittenWorkIndex rejects are ignored.
        if (WrittenWorkIndex(rule.percent) < 0) continue;
        const std::string pattern = LowerCase(rule.pattern);
        const bool used = std::any_of(lines.begin(), lines.end(),
                                      [&](const TeacherLoadLine& l) { return RuleMatches(rule, l.discipline); });
        // Patterns are compared after lower-casing, so "Хор" and "хор" are listed once, in the
        // order of the rules.
        if (used && std::find(found.begin(), found.end(), pattern) == found.end()) found.push_back(pattern);
    }
    // With no match, patterns is left as the caller had it.
    if (found.empty()) return;
    patterns = "(";
    for (size_t i = 0; i < found.size(); ++i) patterns += (i ? ", " : "") + found[i];
    patterns += ")";
}

OrdersState& State(Session& s) { return s.Get<OrdersState>(); }
const OrdersState& State(const Session& s) { return s.Get<OrdersState>(); }
// The clamp keeps a bad stored list number from indexing outside ordersLists; 0 reads list 1 and 9
// reads list kOrdersLists.
OrdersList& CurrentList(College& m, const Session& s) { return m.ordersLists[std::clamp(State(s).list, 1, kOrdersLists)]; }
const OrdersList& CurrentList(const College& m, const Session& s) {
    return m.ordersLists[std::clamp(State(s).list, 1, kOrdersLists)];
}

// Changes the current list and writes it; a failed write puts the list back.
template <class Change>
bool ChangeList(College& m, const Session& s, Change change) {
    RequireWriter();
    OrdersList& list = CurrentList(m, s);
    // The full list is copied before the change so that a failed save can restore it.
    const OrdersList before = list;
    // A change that returns false writes nothing and leaves the list as it was.
    if (!change(list)) return false;
    try {
        SaveOrdersList(m, std::clamp(State(s).list, 1, kOrdersLists));
    } catch (...) {
        list = before;
        // The exception is rethrown after the rollback, so the caller still sees the failure but
        // the list in memory matches the file.
        throw;
    }
    return true;
}

// Zero hours show as an empty cell rather than "0".
std::string Hours(double value) { return value == 0 ? "" : RightAligned(FormatNumber(value, "###0.##"), 8); }

constexpr Colour kOrdersHeader = 0xC0DCC0;

Cell OrdersCell(const College& m, const Session& s, int row, int column) {
    Cell c;
    c.bold = true;
    // Every cell is bold; only row 0 gets the header colour.
    c.background = row == 0 ? kOrdersHeader : kCream;
    if (row == 0) {
        static const char* const kHeads[4] = {"№", "ФИО", "Уч.часы", "Концерт."};
        c.text = kHeads[column];
        return c;
    }
    const OrdersList& list = CurrentList(m, s);
    // Rows past the last entry stay blank. Such a row exists when the list is empty, because the
    // grid always has at least one data row.
    if (row > list.entries.size()) return c;
    const OrdersEntry& e = list.entries[row];
    switch (column) {
        case 0: c.text = RightAligned(row, 3); break;
        // nameMode 1 shows initials; any other value shows the name and patronymic.
        case 1: c.text = e.surname + " " + (State(s).nameMode == 1 ? e.initials : e.nameAndPatronymic); break;
        case 2: c.text = Hours(e.teachingHours); break;
        default: c.text = Hours(e.concertHours); break;
    }
    return c;
}

std::optional<OrdersEntry> AskEntry(Dialogs& dialogs, const std::string& caption) {
    OrdersEntry e;
    const std::optional<std::string> surname = dialogs.Ask(caption, "Фамилия?", "");
    if (!surname || surname->empty()) return std::nullopt;
    e.surname = *surname;
    e.initials = dialogs.Input(caption, "Инициалы?", "?.?.");
    e.nameAndPatronymic = dialogs.Input(caption, "Имя и отчество?", "??");
    return e;
}

}  // namespace

std::vector<OrderPerson> StaffOrder(const College& m) {
    std::vector<OrderPerson> order;
    // List-1 entries come first in list order as block 1, with no dedupe among themselves.
    // SortedBlock then leaves out anyone already in list 1.
    for (const OrdersEntry& e : m.ordersLists[1].entries) order.push_back(FromEntry(e, 1));
    const std::vector<OrderPerson> sorted = SortedBlock(m, 1, 2);
    order.insert(order.end(), sorted.begin(), sorted.end());
    // List-4 entries are appended as block 3 in list order.
    for (const OrdersEntry& e : m.ordersLists[4].entries) order.push_back(FromEntry(e, 3));
    return order;
}

std::vector<OrderPerson> PartTimeOrder(const College& m) { return SortedBlock(m, 2, 3); }

OrderFigures FiguresOf(const College& m, const OrderPerson& person) {
    OrderFigures f;
    // These list values are the result for a person who is not a department teacher.
    f.budgetHours = person.hours;
    f.concert = person.concert;
    const Teacher* teacher = nullptr;  // the last match of every department but the last
    for (int d = 1; d < m.departments.size(); ++d)
        for (const Teacher& t : m.departments[d].teachers)
            if (t.surname == person.surname) teacher = &t;
    // With no department match, teacher stays false and only the list hours are reported.
    if (!teacher) return f;
    f.teacher = true;
    const TeacherWorkload w = BuildWorkload(m, teacher->surname);
    // For a teacher the list hours are replaced by the workload totals plus the teacher's practice
    // hours. concert keeps the value the person brought in.
    f.budgetHours = w.budgetTotal + teacher->practiceHoursBudget;
    f.contractHours = w.contractTotal + teacher->practiceHoursContract;
    // Every list-5 entry with the same surname adds to the totals, so two such entries add twice.
    for (const OrdersEntry& e : m.ordersLists[5].entries)
        if (e.surname == person.surname) {
            f.budgetHours += e.teachingHours;
            f.concert += e.concertHours;
        }
    // writtenWork[0..2] hold the budget sums and [3..5] the contract sums, three each for 10%, 15%
    // and 20%.
    Shares(m, w.budgetLines, &w.writtenWork[0], f.budgetShares, f.budgetPatterns);
    Shares(m, w.contractLines, &w.writtenWork[3], f.contractShares, f.contractPatterns);
    return f;
}

std::string OrdersTitle(const College& m, const Session& s) {
    const OrdersList& list = CurrentList(m, s);
    return list.listTitle + " : " + std::to_string(list.entries.size()) + " чел.";
}

Grid OrdersGrid(const College& m, const Session& s) {
    // The row count is entries plus the header, with at least one data row. The lambda keeps
    // references to m and s, so the grid must not outlive them.
    return {"Список", {40, 490, 100, 100}, std::max(1, CurrentList(m, s).entries.size()) + 1, 22, 1,
            [&m, &s](int r, int c) { return OrdersCell(m, s, r, c); }};
}

ScreenView OrdersView(const College& m, const Session& s) {
    ScreenView v;
    v.grids.push_back(OrdersGrid(m, s));
    v.Label("title", OrdersTitle(m, s));
    for (int n = 1; n <= kOrdersLists; ++n)
        v.Label(n == State(s).list ? "list (red)" : "list", m.ordersLists[n].listTitle);
    return v;
}

bool EditOrdersHours(College& m, Session& s, Dialogs& dialogs, int row, int column) {
    // Only the hours columns are editable, and the row is checked before RequireWriter is reached.
    if (column != 2 && column != 3) return false;
    if (row < 1 || row > CurrentList(m, s).entries.size()) return false;
    RequireWriter();
    OrdersEntry& e = CurrentList(m, s).entries[row];
    double& value = column == 2 ? e.teachingHours : e.concertHours;
    const std::string answer = column == 2 ? dialogs.Input("Изменение нагрузки", "Новая нагрузка?", FormatReal2(value))
                                           : dialogs.Input("Изменение концерт.", "Концерт.?", FormatReal2(value));
    // An empty answer counts as a cancel.
    if (answer.empty()) return false;
    const double typed = ParseTypedReal(answer);  // a conversion error changes nothing
    // A negative value is refused with a message and the list is not written.
    if (typed < 0) {
        dialogs.Message("Часы не могут быть отрицательными. Ничего не изменено.");
        return false;
    }
    return ChangeList(m, s, [&](OrdersList& list) {
        // The entry is looked up again inside the change, through the list ChangeList passes in,
        // rather than through the reference taken above.
        OrdersEntry& entry = list.entries[row];
        (column == 2 ? entry.teachingHours : entry.concertHours) = typed;
        return true;
    });
}

bool AddOrdersEntry(College& m, Session& s, Dialogs& dialogs, bool insert, int row) {
    RequireWriter();
    OrdersList& list = CurrentList(m, s);
    // A full list is refused before any dialog is shown.
    if (list.entries.size() >= kMaxOrdersEntries) return false;
    const std::optional<OrdersEntry> entry = AskEntry(dialogs, insert ? "Вставка в список" : "Добавление в конец списка");
    if (!entry) return false;
    return ChangeList(m, s, [&](OrdersList& l) {
        // An insert at a row in 1..size goes before that row. An insert at any other row, or a
        // plain add, appends.
        if (insert && row >= 1 && row <= l.entries.size())
            l.entries.insert(row, *entry);
        else
            l.entries.push_back(*entry);
        return true;
    });
}

bool RemoveOrdersEntry(College& m, Session& s, Dialogs& dialogs, int row) {
    RequireWriter();
    // The confirmation comes before any check, so the user may confirm and still see nothing
    // happen.
    if (!dialogs.Confirm("Исключение из списка", "Исключить из списка?")) return false;
    return ChangeList(m, s, [&](OrdersList& l) {
        // Returning false here makes ChangeList skip the save. A list of one entry is therefore
        // never emptied.
        if (l.entries.size() < 2 || row < 1 || row > l.entries.size()) return false;
        l.entries.erase(row);
        return true;
    });
}

namespace {

const ScreenRegistration kOrdersScreen({
    ScreenId::kOrders,
    [](const College& m, const Session&, const NowMoment&) {
        // The sums of the two orders' hour columns, as their reports write them.
        double staff = 0, partTime = 0;
        // Each person costs a FiguresOf call, which runs BuildWorkload for department teachers, so
        // this title does one workload build per teacher.
        for (const OrderPerson& p : StaffOrder(m)) staff += FiguresOf(m, p).budgetHours;
        for (const OrderPerson& p : PartTimeOrder(m)) partTime += FiguresOf(m, p).budgetHours;
        return "Тарификация (приказы) :  Бюдж/Штатн = " + FormatReal2(staff) + "   :  Бюдж/Совм = " +
               FormatReal2(partTime);
    },
    nullptr,
    nullptr,
    [](Session& s, const ViewRequest& r) -> std::string {
        // A list of 0 keeps the current list. Other values are stored as given, and CurrentList
        // clamps them on use.
        if (r.list != 0) s.Get<OrdersState>().list = r.list;
        // A mode above 2 returns an error text and leaves nameMode unchanged; mode 0 also keeps
        // it.
        if (r.mode > 2) return "no mode " + std::to_string(r.mode);
        if (r.mode != 0) s.Get<OrdersState>().nameMode = r.mode;
        return "";
    },
    OrdersView,
});

}  // namespace
