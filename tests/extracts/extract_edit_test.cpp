// The extract editor's operations on a small extract, through its buttons.
#include "extracts/extract_edit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/dialogs.h"
#include "timetable/model_fixture.h"
#include "views/extract_screens.h"

namespace {

// A line as "discipline|hoursGroup|teacherGroup|hoursSub1|teacherSub1|hoursSub2|teacherSub2".
std::string Text(const ExtractLine& x) {
    return x.discipline + "|" + std::to_string(x.hoursGroup) + "|" + x.teacherGroup + "|" + std::to_string(x.hoursSub1) +
           "|" + x.teacherSub1 + "|" + std::to_string(x.hoursSub2) + "|" + x.teacherSub2;
}

// Group 101's extract as the Editor writes it: a whole-group choir, a language line split between
// two teachers, and a solfeggio line with an unknown teacher whose discipline Put places in group
// 1's timetable.
const std::vector<std::string> kStart = {
    "Хор|3|Иванова|0|-|0|-",
    "Иностранный язык|0|-|2|Смит|2|Шульц",
    "Сольфеджио|2|Неизвестный|0|-|0|-",  // placed in the timetable
};

// Sets up groups 101 and 102, three teachers and group 101's extract file holding kStart, then
// loads all extracts and selects group 1. dialogs answers prompts in the order they were queued.
struct Editor : SmallCollege {
    ScriptedDialogs dialogs;

    Editor() {
        AddGroups({"101", "102"});
        AddTeachers({"Иванова", "Смит", "Шульц"});
        // File layout: the group number, the line count and a separator, then per line seven
        // fields (discipline, group hours and teacher, then hours and teacher of each subgroup)
        // closed by a separator.
        WriteLines(Path("101"), {"101", "3", "-------",
                                 "Хор", "3", "Иванова", "0", "-", "0", "-", "-------",
                                 "Иностранный язык", "0", "-", "2", "Смит", "2", "Шульц", "-------",
                                 "Сольфеджио", "2", "Неизвестный", "0", "-", "0", "-", "-------"});
        Put(1, 2, 3, 1, "Сольфеджио", "Иванова");
        LoadAllExtracts(m());
        session.sel.group = 1;
    }
    std::string Path(const std::string& group) { return m().config.extractsFolder + group + ".vyp"; }
    std::vector<std::string> Lines(int group = 1) {
        std::vector<std::string> out;
        for (const ExtractLine& x : m().extracts[group].lines) out.push_back(Text(x));
        return out;
    }
    // Rows count from 1; the button acts on the row stored in the editor state.
    void Press(int line, ExtractEditButton b) {
        session.Get<ExtractEditorState>().row = line;
        RunExtractEditorButton(m(), session, dialogs, b);
    }
    int Selected() { return ExtractEditorLine(m(), session); }
    // The file holds what the model holds.
    void ExpectSaved() {
        // Each button saves at once, so after any press the file must match the extract the model
        // holds.
        EXPECT_EQ(ReadFileBytes(Path("101")), ExtractFileBytes("101", m().extracts[1]));
    }
};

TEST(ExtractEditor, ButtonsChangeTheSelectedLineAndSaveAtOnce) {
    // answers are queued in order, with std::nullopt for a cancelled prompt; lines is the whole
    // extract afterwards and selected the row the editor then reports.
    struct Case {
        const char* what;
        int line;
        ExtractEditButton button;
        std::vector<std::optional<std::string>> answers;
        std::vector<std::string> lines;  // the extract afterwards
        int selected;
    } cases[] = {
        {"rename to teaching practice clears the teachers", 1, kEditName, {"Педагогическая практика"},
         {"Педагогическая практика|3|-|0|-|0|-", kStart[1], kStart[2]}, 1},
        {"rename cancelled", 1, kEditName, {std::nullopt}, kStart, 1},
        {"rename to nothing", 1, kEditName, {""}, kStart, 1},
        {"hours of a group line", 1, kEditHours, {"5"}, {"Хор|5|Иванова|0|-|0|-", kStart[1], kStart[2]}, 1},
        {"hours of a split line", 2, kEditHours, {"4"}, {kStart[0], "Иностранный язык|0|-|4|Смит|4|Шульц", kStart[2]}, 2},
        {"hours 0", 1, kEditHours, {"0"}, kStart, 1},
        {"negative hours", 1, kEditHours, {"-2"}, kStart, 1},
        {"teacher Н", 1, kEditGroupTeacher, {"Н"}, {"Хор|3|Неизвестный|0|-|0|-", kStart[1], kStart[2]}, 1},
        {"teacher found", 1, kEditGroupTeacher, {"Шульц"}, {"Хор|3|Шульц|0|-|0|-", kStart[1], kStart[2]}, 1},
        {"teacher unknown keeps the field", 1, kEditGroupTeacher, {"Петров"}, kStart, 1},
        {"teacher by prefix is not found", 1, kEditGroupTeacher, {"Шул"}, kStart, 1},
        {"second subgroup teacher", 2, kEditSub2Teacher, {"Иванова"},
         {kStart[0], "Иностранный язык|0|-|2|Смит|2|Иванова", kStart[2]}, 2},
        {"split 3 gives 3 / 3", 1, kEditSplitMerge, {}, {"Хор|0|-|3|Иванова|3|Иванова", kStart[1], kStart[2]}, 1},
        {"merge takes the first subgroup's teacher", 2, kEditSplitMerge, {},
         {kStart[0], "Иностранный язык|2|Смит|0|-|0|-", kStart[2]}, 2},
        {"add a split line", 1, kEditAdd, {"2"},
         {kStart[0], kStart[1], kStart[2], "Новая дисциплина!|0|-|2|Неизвестный|2|Неизвестный"}, 4},
        {"add with a wrong answer", 1, kEditAdd, {"3"}, kStart, 1},
        {"insert above row 1", 1, kEditInsert, {"1"},
         {"Новая дисциплина!|2|Неизвестный|0|-|0|-", kStart[0], kStart[1], kStart[2]}, 1},
        {"insert above row 2", 2, kEditInsert, {"1"},
         {kStart[0], "Новая дисциплина!|2|Неизвестный|0|-|0|-", kStart[1], kStart[2]}, 2},
        {"remove confirmed", 1, kEditRemove, {"0"}, {kStart[1], kStart[2]}, 1},
        {"remove not confirmed", 1, kEditRemove, {"нет"}, kStart, 1},
        {"remove the last line", 2, kEditRemove, {"0"}, {kStart[0], kStart[2]}, 2},
        // A line whose discipline stands in the timetable refuses every change, without asking.
        {"used: rename", 3, kEditName, {}, kStart, 3},
        {"used: hours", 3, kEditHours, {}, kStart, 3},
        {"used: teacher", 3, kEditGroupTeacher, {}, kStart, 3},
        {"used: split", 3, kEditSplitMerge, {}, kStart, 3},
        {"used: remove", 3, kEditRemove, {}, kStart, 3},
        {"used: a line may go in above it", 3, kEditInsert, {"1"},
         {kStart[0], kStart[1], "Новая дисциплина!|2|Неизвестный|0|-|0|-", kStart[2]}, 3},
    };
    // Every case starts a fresh Editor, so one case's saved file cannot leak into the next.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Editor e;
        for (const auto& a : k.answers) e.dialogs.Answer(a);
        e.Press(k.line, k.button);
        EXPECT_EQ(e.Lines(), k.lines);
        EXPECT_EQ(e.Selected(), k.selected);
        // No queued answer may be left over: each case queues exactly the answers its button
        // reads.
        EXPECT_EQ(e.dialogs.Pending(), 0u);
        e.ExpectSaved();
    }
}

// Six empty answers change nothing, as the rename cases show, so each press just records its
// prompt. The default is the current value, 1 subgroup when adding, and empty for the removal
// confirmation; teacher prompts carry the discipline as their caption.
TEST(ExtractEditor, PromptsAsTheOperatorSeesThem) {
    Editor e;
    e.dialogs.Answer("").Answer("").Answer("").Answer("").Answer("").Answer("");
    e.Press(1, kEditName);
    e.Press(1, kEditHours);
    e.Press(1, kEditGroupTeacher);
    e.Press(2, kEditSub1Teacher);
    e.Press(1, kEditAdd);
    e.Press(1, kEditRemove);
    std::vector<std::string> shown;
    for (const auto& s : e.dialogs.shown) shown.push_back(s.caption + " / " + s.text + " / " + s.def);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Изменение названия дисциплины / Новое название дисциплины? / Хор",
                         "Изменение часов на неделю / Новое количество часов? / 3",
                         "Хор / Новый преподаватель (по группе)? / Иванова",
                         "Иностранный язык / Новый преподаватель (1-я подгруппа)? / Смит",
                         "Добавление строки в конец выписки / Сколько будет подгрупп по новой строке? / 1",
                         "Ликвидация выделенной строки?!! / Для ликвидации введите 0 / ",
                     }));
}

// Split then merge restores kStart. totalHours counts a split line's per-subgroup hours once:
// choir 3, language 2 (not 2 + 2), solfeggio 2.
TEST(ExtractEditor, SplitAndMergeBack) {
    Editor e;
    e.Press(1, kEditSplitMerge);
    EXPECT_EQ(ExtractEditorButtonStates(e.m(), e.session).captions[kEditSplitMerge], "Объединить в группу");
    e.Press(1, kEditSplitMerge);
    EXPECT_EQ(e.Lines(), kStart);
    EXPECT_EQ(e.m().extracts[1].totalHours, 3 + 2 + 2);
}

// A non-numeric hours answer throws FileError and leaves the lines as they were.
TEST(ExtractEditor, HoursThatAreNoNumberChangeNothing) {
    Editor e;
    e.dialogs.Answer("два");
    EXPECT_THROW(e.Press(1, kEditHours), FileError);
    EXPECT_EQ(e.Lines(), kStart);
}

// "-" stands for "nothing" in the file's cells: as a name every empty cell would
// count as a lesson of the line.
TEST(ExtractEditor, ADashIsNoDisciplineName) {
    Editor e;
    const std::string file = ReadFileBytes(e.Path("101"));
    // The padded form is refused too, each time with a message and no change.
    for (const char* name : {"-", " - "}) {
        e.dialogs.Answer(name);
        e.Press(1, kEditName);
        ASSERT_FALSE(e.dialogs.shown.empty());
        EXPECT_EQ(e.dialogs.shown.back().kind, "message");
        EXPECT_EQ(e.Lines(), kStart);
    }
    // The file is not rewritten by either refusal.
    EXPECT_EQ(ReadFileBytes(e.Path("101")), file);
}

// Three starting lines plus one add for each k from 4 to kMaxExtractLines fill the extract. At the
// limit, add and insert still ask their question and then refuse without a message, leaving the
// file unchanged.
TEST(ExtractEditor, ThirtyLinesAtMost) {
    Editor e;
    for (int k = 4; k <= kMaxExtractLines; ++k) {
        e.dialogs.Answer("1");
        e.Press(1, kEditAdd);
    }
    ASSERT_EQ(e.m().extracts[1].lines.size(), kMaxExtractLines);
    const std::string before = ReadFileBytes(e.Path("101"));
    e.dialogs.Answer("1").Answer("2");
    e.Press(5, kEditAdd);
    e.Press(5, kEditInsert);
    EXPECT_EQ(e.m().extracts[1].lines.size(), kMaxExtractLines);
    EXPECT_EQ(ReadFileBytes(e.Path("101")), before);
    for (const auto& s : e.dialogs.shown) EXPECT_EQ(s.kind, "input");  // refused without a message
}

// Removing row 2 and then row 1 leaves only the used solfeggio line.
TEST(ExtractEditor, TheOnlyLineIsNotRemoved) {
    Editor e;
    e.dialogs.Answer("0").Answer("0");
    e.Press(2, kEditRemove);
    e.Press(1, kEditRemove);
    // Only the dialogs of the final press are of interest from here on.
    e.dialogs.shown.clear();
    ASSERT_EQ(e.Lines(), (std::vector<std::string>{kStart[2]}));
    // With the timetable emptied the line is no longer used, yet removing the only line is refused
    // before any prompt: nothing is shown and the queued answer stays pending.
    e.m().timetables[1] = GroupTimetable{};  // the last line no longer used
    e.dialogs.Answer("0");
    e.Press(1, kEditRemove);
    EXPECT_EQ(e.Lines(), (std::vector<std::string>{kStart[2]}));
    EXPECT_TRUE(e.dialogs.shown.empty());
    EXPECT_EQ(e.dialogs.Pending(), 1u);
}

// Each case lists the buttons that must be off for a row; every other button must be on. The used
// row 3 keeps only add, insert, other group and save-as, and a split row turns off the whole-group
// teacher button.
TEST(ExtractEditor, ButtonStatesFollowTheSelectedLine) {
    Editor e;
    struct Case {
        int line;
        std::vector<ExtractEditButton> disabled;
        const char* splitCaption;
    } cases[] = {
        {1, {kEditSub1Teacher, kEditSub2Teacher}, "Разбить на подгруппы"},
        {2, {kEditGroupTeacher}, "Объединить в группу"},
        {3, {kEditName, kEditHours, kEditGroupTeacher, kEditSub1Teacher, kEditSub2Teacher, kEditRemove, kEditSplitMerge},
         "Разбить на подгруппы"},
        {0, {kEditSub1Teacher, kEditSub2Teacher}, "Разбить на подгруппы"},  // row 0 selects row 1
    };
    for (const Case& k : cases) {
        e.session.Get<ExtractEditorState>().row = k.line;
        const ExtractEditorButtons b = ExtractEditorButtonStates(e.m(), e.session);
        for (int n = 0; n < kEditButtonCount; ++n) {
            const bool off = std::find(k.disabled.begin(), k.disabled.end(), n) != k.disabled.end();
            EXPECT_EQ(b.enabled[n], !off) << "line " << k.line << ": " << b.captions[n];
        }
        EXPECT_EQ(b.captions[kEditSplitMerge], k.splitCaption);
    }
    // A practice line is a group line even without a teacher.
    e.dialogs.Answer("Педпрактика");
    e.Press(2, kEditName);
    EXPECT_EQ(ExtractEditorButtonStates(e.m(), e.session).captions[kEditSplitMerge], "Разбить на подгруппы");
}

// Save-as asks for the confirmation '0' and then a number, writing number.vyp with that number on
// its first line; index 3 holds the first discipline, after the number, count and separator.
TEST(ExtractEditor, SaveAsWritesTheNumberOnTheFirstLine) {
    Editor e;
    e.dialogs.Answer("0").Answer("103");
    e.Press(1, kEditSaveAs);
    ASSERT_TRUE(FileExists(e.Path("103")));
    const std::vector<std::string> written = ReadLines(e.Path("103"));
    EXPECT_EQ(written[0], "103");
    EXPECT_EQ(written[3], "Хор");
    EXPECT_EQ(e.session.sel.group, 1);  // not in the group list: the current group stays

    // 102 is group 2's number, so the selection moves there and group 2's extract now equals
    // kStart.
    e.dialogs.Answer("0").Answer("102");
    e.Press(1, kEditSaveAs);
    EXPECT_EQ(e.session.sel.group, 2);
    EXPECT_EQ(e.Lines(2), kStart);

    // Not confirmed, or no number: nothing written.
    e.session.sel.group = 1;
    // Five answers over three presses: '1' fails the confirmation and ends the first press; '0'
    // with '-' and '0' with a blank are each refused as numbers. Pending 0 shows that a failed
    // confirmation reads nothing more.
    e.dialogs.Answer("1").Answer("0").Answer("-").Answer("0").Answer(" ");
    e.Press(1, kEditSaveAs);
    e.Press(1, kEditSaveAs);
    e.Press(1, kEditSaveAs);
    EXPECT_EQ(e.dialogs.Pending(), 0u);
    EXPECT_FALSE(FileExists(e.Path("-")));
}

TEST(ExtractEditor, SaveAsRefusesNumbersThatAreNoPlainFileName) {
    // The last: a name longer than the file system takes (with ".vyp" and a write's
    // temporary suffix), refused before anything is written rather than failing then.
    std::string tooLong;
    for (int k = 0; k < 121; ++k) tooLong += "Ж";
    for (const std::string number : std::vector<std::string>{"../x", "a/b", "a\\b", "a\x01" "b", "..", tooLong}) {
        Editor e;
        const std::string folder = e.m().config.extractsFolder;
        // Counting directory entries before and after catches any file left behind, temporary or
        // final.
        const auto before =
            std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator{});
        e.dialogs.Answer("0").Answer(number);
        e.Press(1, kEditSaveAs);
        ASSERT_FALSE(e.dialogs.shown.empty());
        EXPECT_EQ(e.dialogs.shown.back().kind, "message") << number;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator{}),
                  before);
        EXPECT_FALSE(FileExists(e.dir / "x.vyp"));
        EXPECT_EQ(e.session.sel.group, 1);
    }
}

TEST(ExtractEditor, AFailedWriteNamesTheFileAndChangesNothing) {
    Editor e;
    const std::string before = ReadFileBytes(e.Path("101"));
    // Writes to group 101's extract fail with ENOSPC, while every other path gets 0, no fault.
    WriteFaults full([&](const std::string& path) { return path == e.Path("101") ? ENOSPC : 0; });
    e.dialogs.Answer("Ритмика");
    try {
        e.Press(1, kEditName);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), e.Path("101"));
        EXPECT_EQ(std::string(error.what()), "Disk full");
    }
    // After the failed save the model holds the old lines again, and the old file stays byte for
    // byte.
    EXPECT_EQ(e.Lines(), kStart);
    EXPECT_EQ(ReadFileBytes(e.Path("101")), before);
    EXPECT_TRUE(TemporariesIn(e.m().config.extractsFolder).empty());
}

// Of the answers 102, 999 and empty, only the first names a known group: the selection moves to
// group 2 and stays there through the next two presses. The prompt has no default.
TEST(ExtractEditor, OtherGroupByNumber) {
    Editor e;
    e.dialogs.Answer("102").Answer("999").Answer("");
    e.Press(2, kEditOther);
    EXPECT_EQ(e.session.sel.group, 2);
    EXPECT_EQ(e.dialogs.shown[0].caption, "Переход к изменению выписки другой группы");
    EXPECT_EQ(e.dialogs.shown[0].def, "");
    e.Press(1, kEditOther);
    e.Press(1, kEditOther);
    EXPECT_EQ(e.session.sel.group, 2);
}

}  // namespace
