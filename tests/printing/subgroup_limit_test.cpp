// A subgroup discipline whose name is exactly at the 11-character limit fits; one
// character more needs an abbreviation, on the screen and in the check.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/textutil.h"
#include "printing/abbreviations.h"
#include "timetable/model_fixture.h"

namespace {

TEST(SubgroupLimit, ElevenFitsTwelveNeedsAnAbbreviation) {
    struct Case {
        std::string name;
        bool needs;
        std::string printed;  // the name cut to the limit, as the check lists it
    } cases[] = {
        {"Гармония-11", false, "Гармония-11"},
        {"Ф. Гармония-11", false, "Гармония-11"},  // the marker is not counted
        {"Гармония-012", true, "Гармония-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallCollege s;
        s.AddGroups({"101"});
        s.m().extracts[1].lines.push_back({c.name, 0, "-", 2, "-", 2, "-"});
        s.session.sel.group = 1;
        EXPECT_EQ(AbbreviationCell(s.m(), s.session, 1, 2).background == kRed, c.needs);
        std::vector<std::string> check;
        for (const PrintTextLine& l : AbbreviationCheckLines(s.m(), 2)) check.push_back(l.text);
        EXPECT_EQ(std::count(check.begin(), check.end(), std::string(11, ' ') + c.name), c.needs ? 1 : 0);
        EXPECT_EQ(std::count(check.begin(), check.end(), std::string(11, ' ') + c.printed), c.needs ? 1 : 0);
    }
}

}  // namespace
