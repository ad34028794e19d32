/*
 * Reads and writes the five orders lists, each a file of the departments folder named by its slot
 * in kOrdersListFiles. Loading walks lists 1..5 in turn, reading a title, a count checked against
 * kMaxOrdersEntries, then per entry three name lines and two hour values; saving one list writes
 * the same shape back.
 */
#include "store/orders.h"

#include "store/store_data.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

// Slot 0 is empty so list numbers 1..5 index the names directly.
const char* const kOrdersListFiles[kOrdersLists + 1] = {"", "admin.set", "muzyk1.set", "muzyk2.set", "koncert.set",
                                                        "dopoln.set"};

std::string OrdersListPath(const StoreData& model, int list) {
    return model.config.departmentsFolder + kOrdersListFiles[list];
}

void LoadOrdersLists(StoreData& model) {
    for (int n = 1; n <= kOrdersLists; ++n) {
        const std::string path = OrdersListPath(model, n);
        TextReader r = TextReader::Open(path);
        OrdersList list;
        list.listTitle = r.ReadLine();
        long count = r.ReadInt();
        CheckCount(count, kMaxOrdersEntries, path, "записей списка");
        r.Skip();
        for (long i = 0; i < count; ++i) {
            OrdersEntry e;
            e.surname = r.ReadLine();
            e.initials = r.ReadLine();
            e.nameAndPatronymic = r.ReadLine();
            e.teachingHours = r.ReadReal();
            e.concertHours = r.ReadReal();
            r.Skip();
            list.entries.push_back(std::move(e));
        }
        // The list is built apart and moved into the model only after all its entries are read.
        model.ordersLists[n] = std::move(list);
    }
}

void SaveOrdersList(const StoreData& model, int n) {
    const OrdersList& list = model.ordersLists[n];
    TextWriter w;
    w.Line(list.listTitle).Int(list.entries.size()).Separator();
    for (const OrdersEntry& e : list.entries)
        w.Line(e.surname).Line(e.initials).Line(e.nameAndPatronymic).Real(e.teachingHours).Real(e.concertHours).Separator();
    w.Save(OrdersListPath(model, n));
}
