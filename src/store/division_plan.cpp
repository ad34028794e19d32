/*
 * Reads "otdelplan.ini" into a fresh DivisionPlan and then replaces model.divisionPlan with it. A
 * negative count is refused. A larger count reads only six pairs of label position and shown flag,
 * and the rest of the file is left unread.
 */
#include "store/division_plan.h"

#include <algorithm>

#include "store/store_data.h"
#include "base/file_error.h"
#include "base/text_reader.h"

void LoadDivisionPlan(StoreData& model) {
    const std::string path = model.config.groupsFolder + "otdelplan.ini";
    TextReader r = TextReader::Open(path);
    long count = r.ReadInt();
    if (count < 0) throw FileError("Invalid numeric input", path);
    r.Skip();
    DivisionPlan plan;
    // The screen has six division tables; further entries are not read.
    plan.count = static_cast<int>(std::min<long>(count, kPlanDivisions));
    for (int d = 1; d <= plan.count; ++d) {
        plan.entries[d].labelLeft = static_cast<int>(r.ReadInt());
        plan.entries[d].shown = static_cast<int>(r.ReadInt());
    }
    model.divisionPlan = plan;
}
