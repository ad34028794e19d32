// The tarification orders compiled from the departments and the orders lists,
// and the list edits of the orders screen.
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/numbers.h"
#include "common/fixtures.h"
#include "platform/dialogs.h"
#include "store/orders.h"
#include "timetable/model_fixture.h"
#include "workload/orders.h"

namespace {

struct OrdersCollege : SmallCollege {
    OrdersCollege() {
        model->config.departmentsFolder = dir.path() + "/kaf/";
        MakeFolders(model->config.departmentsFolder);
        AddGroups({"101"});
        AddTeachers({"Яковлев", "Борисова", "Алексеев"});  // staff, part-time, staff
        model->departments[1].teachers[2].kind = 2;
        AddTeachers({"Вакансия"});  // the last department: nobody of it is listed
        for (int n = 1; n <= kOrdersLists; ++n) model->ordersLists[n].listTitle = "Список " + std::to_string(n);
        Entry(1, "Яковлев", 3);     // the administration, also a teacher
        Entry(1, "Директоров", 20);
        Entry(2, "Гусев", 6);
        Entry(2, "Алексеев", 9);    // a teacher already collected
        Entry(3, "Дымова", 4);
        Entry(4, "Концертова", 0, 12);
        Entry(5, "Алексеев", 1.5, 2);
        // Алексеев teaches 4 budget hours of a discipline with written work.
        model->extracts[1].lines.push_back({"Сольфеджио", 4, "Алексеев", 0, "-", 0, "-"});
        model->writtenWorkRules.push_back({"Сольфеджио", 1, 10});
    }
    void Entry(int list, const std::string& surname, double hours, double concert = 0) {
        model->ordersLists[list].entries.push_back({surname, "А.Б.", "Имя Отчество", hours, concert});
    }
};

std::vector<std::string> Names(const std::vector<OrderPerson>& people) {
    std::vector<std::string> out;
    for (const OrderPerson& p : people) out.push_back(p.surname + ":" + std::to_string(p.block));
    return out;
}

TEST(Orders, StaffAndPartTimeOrders) {
    OrdersCollege c;
    EXPECT_EQ(Names(StaffOrder(c.m())),
              (std::vector<std::string>{"Яковлев:1", "Директоров:1", "Алексеев:2", "Гусев:2", "Концертова:3"}));
    EXPECT_EQ(Names(PartTimeOrder(c.m())), (std::vector<std::string>{"Борисова:2", "Дымова:2"}));

    // A teacher's workload replaces the list value; list-5 entries add to it.
    const std::vector<OrderPerson> staff = StaffOrder(c.m());
    const OrderFigures alexeev = FiguresOf(c.m(), staff[2]);
    EXPECT_TRUE(alexeev.teacher);
    EXPECT_DOUBLE_EQ(alexeev.budgetHours, 4 + 1.5);
    EXPECT_DOUBLE_EQ(alexeev.concert, 2);
    EXPECT_EQ(alexeev.budgetShares, std::vector<std::string>{"10% - 4"});
    EXPECT_EQ(alexeev.budgetPatterns, "(сольфеджио)");
    const OrderFigures yakovlev = FiguresOf(c.m(), staff[0]);
    EXPECT_DOUBLE_EQ(yakovlev.budgetHours, 0);  // no lines: the list's 3 does not stay
    const OrderFigures director = FiguresOf(c.m(), staff[1]);
    EXPECT_FALSE(director.teacher);
    EXPECT_DOUBLE_EQ(director.budgetHours, 20);
}

// The user's decimal separator while it lives.
struct Separator {
    explicit Separator(char c) { SetDecimalSeparator(c); }
    ~Separator() { SetDecimalSeparator('.'); }
};

TEST(Orders, ListEditsAreWrittenAtOnceAndRefusedAtTheLimits) {
    OrdersCollege c;
    const Separator comma(',');
    ScriptedDialogs dialogs;
    Session& s = c.session;
    s.Get<OrdersState>().list = 2;
    const std::string path = OrdersListPath(c.m(), 2);

    dialogs.Answer("2,5");
    EXPECT_TRUE(EditOrdersHours(c.m(), s, dialogs, 1, 2));
    EXPECT_DOUBLE_EQ(c.m().ordersLists[2].entries[1].teachingHours, 2.5);
    EXPECT_TRUE(FileExists(path));
    dialogs.Answer("abc");
    EXPECT_THROW(EditOrdersHours(c.m(), s, dialogs, 1, 3), FileError);
    EXPECT_DOUBLE_EQ(c.m().ordersLists[2].entries[1].concertHours, 0);
    // A value too large to be hours is refused before the list changes, so the file
    // never holds a text the next start cannot read.
    const std::string written = ReadFileBytes(path);
    dialogs.Answer("99999999999999999999");
    EXPECT_THROW(EditOrdersHours(c.m(), s, dialogs, 1, 2), FileError);
    EXPECT_DOUBLE_EQ(c.m().ordersLists[2].entries[1].teachingHours, 2.5);
    EXPECT_EQ(ReadFileBytes(path), written);
    EXPECT_FALSE(EditOrdersHours(c.m(), s, dialogs, 1, 1));  // names are not edited here

    dialogs.Answer("Жуков").Cancel().Cancel();  // the defaults of the initials and the name
    EXPECT_TRUE(AddOrdersEntry(c.m(), s, dialogs, true, 2));
    EXPECT_EQ(c.m().ordersLists[2].entries[2].surname, "Жуков");
    EXPECT_EQ(c.m().ordersLists[2].entries[2].initials, "?.?.");
    EXPECT_EQ(c.m().ordersLists[2].entries[3].surname, "Алексеев");
    dialogs.Answer("");
    EXPECT_FALSE(AddOrdersEntry(c.m(), s, dialogs, false, 0));  // an empty surname stops

    OrdersList& list = c.m().ordersLists[2];
    while (list.entries.size() < kMaxOrdersEntries) list.entries.push_back({"Х", "", "", 0, 0});
    dialogs.Answer("Семидесят первый");
    EXPECT_FALSE(AddOrdersEntry(c.m(), s, dialogs, false, 0));
    EXPECT_EQ(list.entries.size(), kMaxOrdersEntries);

    s.Get<OrdersState>().list = 4;  // one entry only
    dialogs.ConfirmWith(true).ConfirmWith(true);
    EXPECT_FALSE(RemoveOrdersEntry(c.m(), s, dialogs, 1));
    EXPECT_EQ(c.m().ordersLists[4].entries.size(), 1);
    s.Get<OrdersState>().list = 1;
    EXPECT_TRUE(RemoveOrdersEntry(c.m(), s, dialogs, 1));
    EXPECT_EQ(c.m().ordersLists[1].entries[1].surname, "Директоров");

    // A write that fails leaves the list as it was.
    const WriteFaults faults([](const std::string&) { return ENOSPC; });
    dialogs.Answer("7");
    EXPECT_THROW(EditOrdersHours(c.m(), s, dialogs, 1, 2), FileError);
    EXPECT_DOUBLE_EQ(c.m().ordersLists[1].entries[1].teachingHours, 20);
}

TEST(Orders, ScreenRowsAndNameModes) {
    OrdersCollege c;
    c.session.Get<OrdersState>().list = 5;
    EXPECT_EQ(OrdersTitle(c.m(), c.session), "Список 5 : 1 чел.");
    const Grid g = OrdersGrid(c.m(), c.session);
    EXPECT_EQ(g.cell(1, 0).text, "  1");
    EXPECT_EQ(g.cell(1, 1).text, "Алексеев А.Б.");
    EXPECT_EQ(g.cell(1, 2).text, "     1.5");
    EXPECT_EQ(g.cell(1, 3).text, "       2");
    c.session.Get<OrdersState>().list = 4;
    EXPECT_EQ(OrdersGrid(c.m(), c.session).cell(1, 2).text, "");  // 0 is an empty cell
    c.session.Get<OrdersState>().nameMode = 2;
    EXPECT_EQ(OrdersGrid(c.m(), c.session).cell(1, 1).text, "Концертова Имя Отчество");
}

TEST(Orders, NegativeHoursAreRefusedWithAMessage) {
    OrdersCollege c;
    ScriptedDialogs dialogs;
    c.session.Get<OrdersState>().list = 4;
    for (int column : {2, 3}) {
        dialogs.Answer("-3");
        EXPECT_FALSE(EditOrdersHours(c.m(), c.session, dialogs, 1, column));
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().kind, "message");
        EXPECT_NE(dialogs.shown.back().text.find("отрицательн"), std::string::npos) << dialogs.shown.back().text;
    }
    EXPECT_DOUBLE_EQ(c.m().ordersLists[4].entries[1].teachingHours, 0);
    EXPECT_DOUBLE_EQ(c.m().ordersLists[4].entries[1].concertHours, 12);
    EXPECT_FALSE(FileExists(OrdersListPath(c.m(), 4)));  // nothing written
    dialogs.Answer("0");  // zero clears a value
    EXPECT_TRUE(EditOrdersHours(c.m(), c.session, dialogs, 1, 3));
    EXPECT_DOUBLE_EQ(c.m().ordersLists[4].entries[1].concertHours, 0);
}

// The caption's totals are the hour columns of the two orders: a teacher's
// workload with the list-5 additions, the list's value for everyone else.
TEST(Orders, CaptionTotalsAreTheOrdersHourColumns) {
    OrdersCollege c;
    double staff = 0, partTime = 0;
    for (const OrderPerson& p : StaffOrder(c.m())) staff += FiguresOf(c.m(), p).budgetHours;
    for (const OrderPerson& p : PartTimeOrder(c.m())) partTime += FiguresOf(c.m(), p).budgetHours;
    EXPECT_DOUBLE_EQ(staff, 0 + 20 + (4 + 1.5) + 6 + 0);
    EXPECT_DOUBLE_EQ(partTime, 0 + 4);
    const std::string caption = RegisteredScreen(ScreenId::kOrders)->caption(c.m(), c.session, NowMoment{});
    EXPECT_EQ(caption, "Тарификация (приказы) :  Бюдж/Штатн = " + FormatReal2(staff) +
                           "   :  Бюдж/Совм = " + FormatReal2(partTime));
}

}  // namespace
