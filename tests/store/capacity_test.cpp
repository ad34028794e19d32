// Counts beyond a table's capacity are refused at load, naming the file and the limit.
#include <gtest/gtest.h>

#include <functional>

#include "base/files.h"
#include "store/departments.h"
#include "store/groups.h"
#include "store/rooms.h"
#include "store/store_fixture.h"
#include "store/orders.h"

namespace {

// Neither fixture adds anything to StoreFixture; the two names only group the tests.
struct Capacity : StoreFixture {};
struct OrdersLists : StoreFixture {};

// Each case puts a count one past its limit into one file, for example "21" in kafedry.set against
// a limit of 20. The load must throw FileError naming that file, with the limit in its message.
TEST_F(Capacity, CountsBeyondTheTablesAreRefused) {
    struct Case {
        std::string file;
        std::vector<std::string> lines;
        std::function<void(College&)> load;
        std::string limit;
    };
    // Written once for all cases; a case that overwrites one of these files puts its bytes back at
    // the end.
    WriteTwoDepartments();
    const std::vector<Case> cases = {
        {"kafedry.set", {"21"}, LoadDepartments, "20"},
        {"sovm.kaf", {"sovm", "x", "31", "-------"}, LoadDepartments, "30"},
        {"admin.set", {"Администрация", "71", "-------"}, LoadDepartments, "70"},
        {"auditor.set", {"101", "-------"}, LoadRooms, "100"},
        {"kabinety.set", {"11"}, LoadRoomSets, "10"},
        {"kabinety.set", {"1", "Теория", "11"}, LoadRoomSets, "10"},
        {"kody.set", {"21"}, LoadGroups, "20"},
        {"otdel.set", {"9"}, LoadGroups, "8"},
        {"otdel.set", {"1", "ФО", "3", "13"}, LoadGroups, "12"},
        {"gruppy.set", {"61", "-------"}, LoadGroups, "60"},
        {"gruprasp.set", {"0", "21", "-------"}, LoadGroups, "20"},
        {"praktika.gru", {"61", "-------"}, LoadGroups, "60"},
        {"pecataud.set", {"101"}, LoadRooms, "100"},
    };
    for (const Case& c : cases) {
        const std::string path = File(c.file);
        // A file that did not exist keeps "" here and is not restored afterwards.
        const std::string saved = FileExists(path) ? ReadFileBytes(path) : "";
        // the files the load reads before the one under test
        Write("auditor.set", {"0", "-------"});
        // Reset on every pass, so an earlier case's overflowing file cannot fail a later load
        // first. For example, "9" left in otdel.set would make the gruppy.set case fail on
        // otdel.set.
        Write("pecataud.set", {"0"});
        Write("kody.set", {"0"});
        Write("otdel.set", {"0"});
        Write("gruppy.set", {"0", "-------"});
        Write("gruprasp.set", {"0", "0", "-------"});
        Write("praktika.gru", {"0", "-------"});
        // Written last, so it replaces the zero-count content when the case's file is one of the
        // files reset above.
        Write(c.file, c.lines);
        try {
            c.load(*model);
            // The last line is the count that overflows in the single-line cases.
            ADD_FAILURE() << c.file << " " << c.lines.back() << " was loaded";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), path) << c.file;
            EXPECT_NE(std::string(e.what()).find(c.limit), std::string::npos) << c.file << ": " << e.what();
        }
        // Restores only files that had bytes before the case.
        if (!saved.empty()) WriteFileAtomically(path, saved);
    }
}

// Checks the exact boundary: 51 lines throw, and 50 load and are all kept.
TEST_F(Capacity, SpecialGroupLinesBeyondFiftyAreRefused) {
    std::vector<std::string> lines(51, "Хор");
    Write("gruppoi.set", lines);
    EXPECT_THROW(LoadSpecialGroupLines(*model), FileError);
    lines.pop_back();
    Write("gruppoi.set", lines);
    LoadSpecialGroupLines(*model);
    EXPECT_EQ(model->specialGroupLines.size(), 50);
}

TEST_F(OrdersLists, RoundTripByteForByte) {
    // The other orders lists exist and are empty, so the load fails only on koncert.set if it
    // fails at all.
    WriteEmptyOrdersLists();
    Write("koncert.set", {"Концертмейстеры", "2", "-------", "Зайцева", "З.З.", "Зоя Захаровна", "18,00", "4,50",
                          "-------", "Ильин", "И.И.", "Игорь Ильич", "0,00", "0,00", "-------"});
    const std::string before = ReadFileBytes(File("koncert.set"));
    LoadOrdersLists(*model);
    // koncert.set is list 4; the 1-based entries hold the two people in file order.
    ASSERT_EQ(model->ordersLists[4].entries.size(), 2);
    // "4,50" is read with the comma as the decimal separator, giving 4.5.
    EXPECT_DOUBLE_EQ(model->ordersLists[4].entries[1].concertHours, 4.5);
    SaveOrdersList(*model, 4);
    // Saving must reproduce the comma form and every separator line exactly.
    EXPECT_EQ(ReadFileBytes(File("koncert.set")), before);
}

}  // namespace
