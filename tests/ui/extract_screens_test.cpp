// The extract view, the extract editor, teachers by discipline and the
// abbreviations screen on the demo college, driven by clicks.
#include <gtest/gtest.h>

#include <QInputMethodEvent>

#include "composition/composition.h"
#include "printing/ui/abbreviations_screen.h"
#include "store/groups.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"
#include "views/extract_screens.h"
#include "views/ui/extract_view_screen.h"
#include "views/ui/main_disciplines_screen.h"

namespace {

// Typed text, as a keyboard layout's input method hands it over.
void Type(QLineEdit* field, const QString& text) {
    // A commit-only QInputMethodEvent puts the text in at the cursor, the way a keyboard layout's
    // input method delivers it, so Cyrillic text arrives whole without simulated key presses. The
    // field is focused first, as it would be for a typing user.
    field->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}

// The fixture is the demo window itself, so tests use model, session, dialogs, window and clock
// directly. The comma separator goes to the demo, and group "211" is selected before every test.
struct ExtractScreens : ::testing::Test, DemoWindow {
    ExtractScreens() : DemoWindow({.separator = ','}) { session.sel.group = GroupPosition(*model, "211"); }
    // The selected group's extract file, read back to check what the editor wrote to disk.
    std::string VypPath() { return model->config.extractsFolder + "211.vyp"; }
};

TEST_F(ExtractScreens, EditorButtonChangesATeacherAndTheFileAtOnce) {
    window->ShowScreen(ScreenId::kExtractEdit);
    auto* editor = dynamic_cast<ExtractEditorScreen*>(window->ScreenFor(ScreenId::kExtractEdit));
    ASSERT_NE(editor, nullptr);
    // The count taken before adding. Lines are numbered from 1 here, so the added line becomes
    // number lines + 1.
    const int lines = model->extracts[session.sel.group].lines.size();

    // A new line, free of the timetable, selected at once.
    dialogs.Answer("1");
    // The answer "1" queued just before is consumed by the prompt the add button raises.
    Click(editor->button(kEditAdd));
    ASSERT_EQ(model->extracts[session.sel.group].lines.size(), lines + 1);
    EXPECT_EQ(ExtractEditorLine(*model, session), lines + 1);
    // For the new line the whole-group teacher button is enabled and the first sub-group's is not.
    EXPECT_TRUE(editor->button(kEditGroupTeacher)->isEnabled());
    EXPECT_FALSE(editor->button(kEditSub1Teacher)->isEnabled());

    // The first teacher of department 1 is given as the answer, so the stored surname is known in
    // advance.
    const std::string teacher = model->departments[1].teachers[1].surname;
    dialogs.Answer(teacher);
    Click(editor->button(kEditGroupTeacher));
    EXPECT_EQ(dialogs.shown.back().caption, "Новая дисциплина!");
    const std::vector<std::string> file = ReadLines(VypPath());
    const size_t record = 3 + 8 * static_cast<size_t>(lines);
    ASSERT_GT(file.size(), record + 2);
    // The stored count is rewritten by the button itself, with no separate save.
    EXPECT_EQ(file[1], std::to_string(lines + 1));
    EXPECT_EQ(file[record], "Новая дисциплина!");
    EXPECT_EQ(file[record + 2], teacher);
    // The grid's teacher column shows the surname after a leading space.
    EXPECT_EQ(editor->extractGrid()->CellContent(lines + 1, 3).text, " " + teacher);
    // The title is rebuilt from the model, the session and the clock after the change.
    EXPECT_EQ(window->windowTitle().toStdString(), CurrentCaption(*model, session, clock));
    SaveShot(editor, "extract_editor");

    // The composition screen counts the new line's hours as still to place.
    DoubleClickCell(editor->extractGrid(), lines + 1, 1);
    EXPECT_EQ(session.sel.screen, ScreenId::kGroupComposition);
    // The composition screen's cell is read through its model function. Column 3 of the new line
    // shows the hours still to place.
    EXPECT_EQ(ExtractGridCell(*model, session, lines + 1, 3).text, "2");
}

TEST_F(ExtractScreens, ViewOpensByMenuAndLeadsToComposition) {
    window->actionForScreen(ScreenId::kExtract)->trigger();
    auto* view = dynamic_cast<ExtractViewScreen*>(window->ScreenFor(ScreenId::kExtract));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(session.sel.screen, ScreenId::kExtract);
    const int lines = model->extracts[session.sel.group].lines.size();
    // The grid has one row more than the extract has lines.
    EXPECT_EQ(view->extractGrid()->rowCount(), lines + 1);
    EXPECT_EQ(view->heading()->text().toStdString(), ExtractViewHeading(*model, session));
    EXPECT_TRUE(view->wordButton()->isEnabled());
    SaveShot(view, "extract_view");

    ClickCell(view->extractGrid(), 2, 1);
    // A click on a line puts that line's discipline in the info line.
    EXPECT_EQ(view->infoLine()->text().toStdString(), model->extracts[session.sel.group].lines[2].discipline);

    // Row 1 of the group list selects group 1, and the heading and title follow the new group.
    ClickCell(view->groupList(), 1, 0);
    EXPECT_EQ(session.sel.group, 1);
    EXPECT_EQ(view->heading()->text().toStdString(), ExtractViewHeading(*model, session));
    EXPECT_EQ(window->windowTitle().toStdString(), CurrentCaption(*model, session, clock));

    // Column 10 of a line jumps to the composition screen with that line chosen and its info
    // status set.
    ClickCell(view->extractGrid(), 2, 10);
    EXPECT_EQ(session.sel.screen, ScreenId::kGroupComposition);
    EXPECT_EQ(session.Get<CompositionState>().line, 2);
    EXPECT_EQ(session.Get<CompositionState>().status, kStatusLineInfo);
}

TEST_F(ExtractScreens, TeachersByDisciplineAndAbbreviations) {
    window->ShowScreen(ScreenId::kMainDisciplines);
    auto* disciplines = dynamic_cast<MainDisciplinesScreen*>(window->ScreenFor(ScreenId::kMainDisciplines));
    ASSERT_NE(disciplines, nullptr);
    // The queued answer serves the prompt of the "Дисциплина?" menu item and becomes the heading
    // cell (0, 1).
    dialogs.Answer("Сольфеджио");
    ASSERT_TRUE(ChooseInContextMenu(disciplines->grid(), 1, 1, "Дисциплина?"));
    EXPECT_EQ(disciplines->grid()->CellContent(0, 1).text, "Сольфеджио");
    SaveShot(disciplines, "main_disciplines");
    // A double click on row 3 selects group 3 and opens its composition screen.
    DoubleClickCell(disciplines->grid(), 3, 0);
    EXPECT_EQ(session.sel.group, 3);
    EXPECT_EQ(session.sel.screen, ScreenId::kGroupComposition);

    window->ShowScreen(ScreenId::kAbbreviations);
    auto* abbreviations = dynamic_cast<AbbreviationsScreen*>(window->ScreenFor(ScreenId::kAbbreviations));
    ASSERT_NE(abbreviations, nullptr);
    ClickCell(abbreviations->grid(), 1, 0);
    const int before = model->pseudonyms.size();
    // Both fields are emptied before typing, so the typed text replaces the loaded values instead
    // of being added to them.
    abbreviations->field(1)->clear();
    abbreviations->field(2)->clear();
    Type(abbreviations->field(1), "Гр.");
    Type(abbreviations->field(2), "Пгр.");
    Click(abbreviations->saveButton());
    EXPECT_EQ(abbreviations->grid()->CellContent(1, 1).text, "Гр.");
    // Saving may replace an existing abbreviation or add one, so the check only demands that the
    // count does not drop.
    EXPECT_GE(model->pseudonyms.size(), before);
    // The title carries the abbreviation count followed by " сокр.".
    EXPECT_NE(window->windowTitle().toStdString().find(std::to_string(model->pseudonyms.size()) + " сокр."),
              std::string::npos);
    SaveShot(abbreviations, "abbreviations");
}

}  // namespace
