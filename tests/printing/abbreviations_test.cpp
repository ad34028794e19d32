// The abbreviations screen and the needs-abbreviations check over a small college.
#include "printing/abbreviations.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/dialogs.h"
#include "store/pseudonyms.h"
#include "timetable/model_fixture.h"

namespace {

// The check prints 28 as the limit for whole-group names, so this name is listed nowhere, and k29
// is one character over.
const std::string k28(28, 'a');  // a name that just fits a whole-group cell
const std::string k29(29, 'b');

// Two groups. The list file holds one entry of four lines: the name, the group form, the subgroup
// form and a closing dash line. Group 1 gets four extract lines, which are the rows 1 to 4 below
// in this order. The lines with 0 in the second field carry only subgroup hours. Group 2 gets the
// same long name with an "Ф." marker and no blank after it.
struct Abbreviations : SmallCollege {
    ScriptedDialogs dialogs;

    Abbreviations() {
        AddGroups({"101", "102"});
        WriteLines(Path(), {"Физическая культура уже с сокращением", "Физ-ра длинная форма для группы!", "Физ-ра",
                            "-------"});
        LoadPseudonyms(m());
        auto& x = m().extracts[1].lines;
        x.push_back({k28, 1, "-"});
        x.push_back({"Ф. " + k29, 1, "-"});
        x.push_back({"Физическая культура уже с сокращением", 0, "-", 2, "-", 2, "-"});
        x.push_back({"Сольфеджио", 0, "-", 1, "-", 1, "-"});
        m().extracts[2].lines.push_back({"Ф.Физическая культура уже с сокращением", 2, "-"});
        session.sel.group = 1;
    }
    std::string Path() { return m().config.listsFolder + "psevdon.set"; }
    std::vector<std::string> Row(int row) {
        std::vector<std::string> out;
        // Columns 0 to 2 are the name with a leading blank and the two forms; columns 3 to 5 are
        // their lengths in characters, right-aligned to three places.
        for (int c = 0; c < 6; ++c) out.push_back(AbbreviationCell(m(), session, row, c).text);
        return out;
    }
    Colour Background(int row, int column) { return AbbreviationCell(m(), session, row, column).background; }
};

TEST(AbbreviationsScreen, RowsShowFormsLengthsAndWhatDoesNotFit) {
    Abbreviations a;
    using R = std::vector<std::string>;
    // Row 3 counts characters: the name is 37, the group form is 32 and "Физ-ра" is 6.
    EXPECT_EQ(a.Row(1), (R{" " + k28, "", "", " 28", "", ""}));
    EXPECT_EQ(a.Row(2), (R{" " + k29, "", "", " 29", "", ""}));  // the marker is not counted
    EXPECT_EQ(a.Row(3), (R{" Физическая культура уже с сокращением", "Физ-ра длинная форма для группы!", "Физ-ра",
                           " 37", " 32", "  6"}));
    // No pseudonym: red where the name is too long; with one: yellow where its form is.
    EXPECT_EQ(a.Background(1, 1), kWhite);
    // The k28 name fits the 28 of a group, so column 1 stays white, but it exceeds the 11 of a
    // subgroup, so column 2 is red. Row 3's 32-character group form still exceeds 28 and shows
    // yellow, while its 6-character subgroup form fits.
    EXPECT_EQ(a.Background(1, 2), kRed);
    EXPECT_EQ(a.Background(2, 1), kRed);
    EXPECT_EQ(a.Background(3, 1), kYellow);
    EXPECT_NE(a.Background(3, 2), kYellow);
    // Row 0 is the head row.
    EXPECT_EQ(a.Background(0, 0), kAbbreviationHeadColour);
}

TEST(AbbreviationsScreen, FieldsOfTheSelectedDiscipline) {
    Abbreviations a;
    // Selecting a row with an entry loads its forms into the fields.
    SelectAbbreviationRow(a.m(), a.session, 3);
    AbbreviationField group = AbbreviationFieldView(a.m(), a.session, 1);
    EXPECT_EQ(group.text, "Физ-ра длинная форма для группы!");
    EXPECT_EQ(group.length, "32");
    // The overflow is a blank plus what prints in 28 characters: the first 28 of the 32-character
    // form. "Физ-ра" fits 11, so field 2 has none.
    EXPECT_EQ(group.overflow, " Физ-ра длинная форма для гру");
    EXPECT_EQ(group.overflowBackground, kYellow);
    EXPECT_EQ(AbbreviationFieldView(a.m(), a.session, 2).overflow, "");

    // Without a pseudonym the fields are empty and the name shows what would print, white on red.
    SelectAbbreviationRow(a.m(), a.session, 2);
    group = AbbreviationFieldView(a.m(), a.session, 1);
    EXPECT_EQ(group.text, "");
    // The "Ф. " marker is dropped before cutting, so the 29 b's print as 28.
    EXPECT_EQ(group.overflow, " " + std::string(28, 'b'));
    EXPECT_EQ(group.overflowColour, kWhite);
    EXPECT_EQ(group.overflowBackground, kRed);
    // A form equal to the full name is marked.
    SetAbbreviationField(a.session, 1, k29);
    // k29 equals the name without its marker and so gets the head colour; at 29 characters it
    // still overflows, hence yellow.
    EXPECT_EQ(AbbreviationFieldView(a.m(), a.session, 1).background, kAbbreviationHeadColour);
    EXPECT_EQ(AbbreviationFieldView(a.m(), a.session, 1).overflowBackground, kYellow);
}

TEST(AbbreviationsScreen, SaveAndRemoveWriteTheListAtOnce) {
    Abbreviations a;
    SelectAbbreviationRow(a.m(), a.session, 4);
    SetAbbreviationField(a.session, 1, "Сольф.");
    // Saving needs both fields filled.
    SaveAbbreviation(a.m(), a.session, a.dialogs);  // one field empty: nothing
    EXPECT_EQ(a.m().pseudonyms.size(), 1);
    SetAbbreviationField(a.session, 2, "Сол.");
    SaveAbbreviation(a.m(), a.session, a.dialogs);
    // The file is rewritten at once with both entries of four lines each, the new one ahead of the
    // old one.
    EXPECT_EQ(ReadLines(a.Path()), (std::vector<std::string>{"Сольфеджио", "Сольф.", "Сол.", "-------",
                                                             "Физическая культура уже с сокращением",
                                                             "Физ-ра длинная форма для группы!", "Физ-ра", "-------"}));
    EXPECT_EQ(a.Row(4)[1], "Сольф.");

    // The answers are queued: the first removal is declined and keeps both entries, and the second
    // is accepted and leaves one entry of four lines with its fields cleared.
    a.dialogs.ConfirmWith(false).ConfirmWith(true);
    RemoveAbbreviation(a.m(), a.session, a.dialogs);
    EXPECT_EQ(a.m().pseudonyms.size(), 2);
    RemoveAbbreviation(a.m(), a.session, a.dialogs);
    EXPECT_EQ(ReadLines(a.Path()).size(), 4u);
    EXPECT_EQ(AbbreviationFieldView(a.m(), a.session, 1).text, "");

    // Filling the list to kMaxPseudonyms with default entries makes the next save show a message;
    // only the last dialog's kind is checked.
    a.m().pseudonyms.resize(kMaxPseudonyms);
    SetAbbreviationField(a.session, 1, "С.");
    SetAbbreviationField(a.session, 2, "С.");
    SaveAbbreviation(a.m(), a.session, a.dialogs);
    ASSERT_FALSE(a.dialogs.shown.empty());
    EXPECT_EQ(a.dialogs.shown.back().kind, "message");
}

TEST(AbbreviationsScreen, AFailedWriteKeepsTheList) {
    Abbreviations a;
    const std::string before = ReadFileBytes(a.Path());
    // Only writes to the list file fail, with ENOSPC.
    WriteFaults full([&](const std::string& path) { return path == a.Path() ? ENOSPC : 0; });
    SelectAbbreviationRow(a.m(), a.session, 4);
    SetAbbreviationField(a.session, 1, "Сольф.");
    SetAbbreviationField(a.session, 2, "Сол.");
    // A failed save throws and leaves the in-memory list unchanged; FindPseudonym gives 0 for the
    // new name.
    EXPECT_THROW(SaveAbbreviation(a.m(), a.session, a.dialogs), FileError);
    EXPECT_EQ(a.m().pseudonyms.size(), 1);
    EXPECT_EQ(FindPseudonym(a.m(), "Сольфеджио"), 0);
    EXPECT_THROW(RemovePseudonym(a.m(), "Физическая культура уже с сокращением"), FileError);
    EXPECT_EQ(a.m().pseudonyms.size(), 1);
    // Neither failed write has changed the file on disk.
    EXPECT_EQ(ReadFileBytes(a.Path()), before);
}

TEST(AbbreviationCheck, ListsWhatDoesNotFitInBothModes) {
    Abbreviations a;
    auto texts = [&](int mode) {
        std::vector<std::string> out;
        for (const PrintTextLine& l : AbbreviationCheckLines(a.m(), mode)) out.push_back(l.text);
        return out;
    };
    const std::string in(11, ' ');
    // Mode 1 gives each group that has a too-long name a block: the group, the name, what prints
    // without an entry and the entry's form or a blank, each indented 11. Group 102's "Ф." name
    // still finds the entry. Subgroup names are checked against 11 only on lines with subgroup
    // hours, so k28 and Сольфеджио (10) are absent.
    const std::vector<std::string> all = texts(1);
    EXPECT_EQ(all, (std::vector<std::string>{
                       "Дисциплины, не умещающиеся полностью при печати (все случаи)",
                       "1 строка - номер группы",
                       "2 строка - полное название дисциплины",
                       "3 строка - печать при отсутствии в наборе сокращений",
                       "4 строка - вариант из набора сокращений",
                       "",
                       "Нужны сокращения названий дисциплин (для групп)",
                       "Максимальное количество знаков = 28",
                       "",
                       in + "101", in + "Ф. " + k29, in + std::string(28, 'b'), in, "",
                       in + "102", in + "Ф.Физическая культура уже с сокращением", in + "Физическая культура уже с со",
                       in + "Физ-ра длинная форма для гру", "",
                       "",
                       "Нужны сокращения названий дисциплин (для подгрупп)",
                       "Максимальное количество знаков = 11",
                       "",
                       in + "101", in + "Физическая культура уже с сокращением", in + "Физическая ", in + "Физ-ра", "",
                   }));
    const std::vector<std::string> missing = texts(2);
    // Mode 2 keeps only names without an entry and drops the form line. The subgroup section then
    // has no group blocks.
    EXPECT_EQ(missing, (std::vector<std::string>{
                           "Случаи отсутствия сокращений для дисциплин!",
                           "1 строка - номер группы",
                           "2 строка - полное название дисциплины",
                           "3 строка - печать при отсутствии в наборе сокращений",
                           "",
                           "Нужны сокращения названий дисциплин (для групп)",
                           "Максимальное количество знаков = 28",
                           "",
                           in + "101", in + "Ф. " + k29, in + std::string(28, 'b'), "",
                           "",
                           "Нужны сокращения названий дисциплин (для подгрупп)",
                           "Максимальное количество знаков = 11",
                           "",
                       }));
    const std::vector<PrintTextLine> lines = AbbreviationCheckLines(a.m(), 2);
    EXPECT_TRUE(lines[0].bold);
    EXPECT_FALSE(lines[1].bold);
    EXPECT_EQ(lines[5].size, 14);
    EXPECT_TRUE(lines[5].bold);
    // The session starts in mode 2, and the toggle switches it to 1.
    EXPECT_EQ(a.session.Get<AbbreviationCheckState>().mode, 2);
    ToggleAbbreviationCheckMode(a.session);
    EXPECT_EQ(a.session.Get<AbbreviationCheckState>().mode, 1);
}

}  // namespace
