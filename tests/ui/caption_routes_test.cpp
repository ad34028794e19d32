// The captions of the second half's screens found by the text the operator reads
// and clicked: each must lead to the mode, day, list or department it names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "absences/absent_groups.h"
#include "absences/substitution.h"
#include "base/textutil.h"
#include "college/current.h"
#include "ui/clicks.h"
#include "ui/demo_window.h"
#include "views/department_view.h"
#include "views/division_screen.h"
#include "workload/orders.h"

namespace {

// The one visible label of the shown screen that reads `text`.
QLabel* LabelReading(QWidget* screen, const std::string& text) {
    // Counts every match rather than stopping at the first, so a caption that two visible labels
    // share fails here and yields nullptr, which the caller's ASSERT then stops on.
    QLabel* found = nullptr;
    int count = 0;
    // Only labels visible within the screen count, so a label kept hidden for another mode cannot
    // be clicked by its text.
    for (QLabel* l : screen->findChildren<QLabel*>())
        if (l->text().toStdString() == text && l->isVisibleTo(screen)) found = l, ++count;
    EXPECT_EQ(count, 1) << "labels reading \"" << text << "\"";
    return count == 1 ? found : nullptr;
}

// Mixes DemoWindow into the gtest fixture, so each test gets its own demo college, session,
// dialogs and window and uses them as members.
struct CaptionRoutes : ::testing::Test, DemoWindow {
    // Shows the screen and clicks its label reading `text`.
    void ClickCaption(ScreenId id, const std::string& text) {
        // The screen is shown first because LabelReading only accepts labels visible within it,
        // and the click must reach what the operator sees.
        window->ShowScreen(id);
        QApplication::processEvents();
        QLabel* label = LabelReading(window->ScreenFor(id), text);
        ASSERT_NE(label, nullptr) << text;
        Click(label);
        // Lets the click's handlers run before the caller reads the session.
        QApplication::processEvents();
    }
};

// One route: the screen holding the caption, its text, a getter reading the session field the
// click should set, and the value it must then hold.
struct Caption {
    ScreenId screen;
    std::string text;
    std::function<int(Session&)> got;
    int expected;
};

TEST_F(CaptionRoutes, EveryCaptionLeadsWhereItSays) {
    // With everybody present, only the one teacher marked absent below gives absent groups.
    MarkEverybodyPresent(*model);
    // A teacher with lessons absent, so that "Группы" lists a group.
    TeacherPosition absent;
    // Scans timetable 1 day by day (1 to 6) and lesson by lesson (1 to 14) and stops at the first
    // lesson whose teacher FindTeacher locates.
    for (int d = 1; d <= 6 && !absent; ++d)
        for (int l = 1; l <= 14 && !absent; ++l) absent = FindTeacher(*model, model->timetables[1].at(d, l).group.teacher);
    ASSERT_TRUE(absent);
    ASSERT_TRUE(SetPresence(*model, absent.department, absent.teacher, false));
    // Marking the teacher absent must have put at least one group into absentTeacherGroups, or
    // "Группы" would have nothing to list.
    ASSERT_GT(model->absentTeacherGroups.size(), 0);
    auto mode = [](Session& s) { return s.Get<SubstitutionState>().mode; };
    auto day = [](Session& s) { return s.sel.day; };
    auto subView = [](Session& s) { return s.Get<DepartmentViewState>().subView; };
    auto clickMode = [](Session& s) { return s.Get<DivisionScreenState>().clickMode; };
    auto list = [](Session& s) { return s.Get<OrdersState>().list; };
    auto department = [](Session& s) { return s.sel.department; };
    // The captions are clicked in this order and each click's state carries into the next, so the
    // expected values rely on this sequence.
    std::vector<Caption> captions = {
        {ScreenId::kSubstitution, "Группы", mode, kAbsentGroups},
        {ScreenId::kSubstitution, "Зам.Гр.", mode, kByGroup},
        {ScreenId::kSubstitution, "Отс.Пр.", mode, kAbsentTeachers},
        {ScreenId::kSubstitution, "Зам.Каф.", mode, kByDepartment},
        {ScreenId::kDepartment, "Телефоны", subView, 3},
        {ScreenId::kDepartment, "Нагрузка", subView, 2},
        {ScreenId::kDepartment, "Сейчас", subView, 1},
        {ScreenId::kDivision, "Сегодня", clickMode, 2},
        {ScreenId::kDivision, "Изменения", clickMode, 3},
        {ScreenId::kDivision, "Неделя", clickMode, 1},
    };
    const char* const days[] = {"ПН", "ВТ", "СР", "ЧТ", "ПТ", "СБ"};
    // Going from 6 down to 1, each click after the first asks for a day other than the one the
    // previous click left, so a caption that changes nothing fails.
    for (int d = 6; d >= 1; --d) captions.push_back({ScreenId::kSubstitution, days[d - 1], day, d});
    // kDayNames is read from index 1, while the local table above is read from index 0.
    for (int d = 6; d >= 1; --d) captions.push_back({ScreenId::kAnalysisRoomSet, kDayNames[d], day, d});
    // The order lists' captions are their own titles from the model, lists 5 down to 1.
    for (int k = 5; k >= 1; --k) captions.push_back({ScreenId::kOrders, model->ordersLists[k].listTitle, list, k});
    for (int k = model->departments.size(); k >= 1; --k)
        if (k <= kDepartmentCaptions)
            captions.push_back({ScreenId::kDepartment, model->departments[k].shortTitle, department, k});
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.text);
        ClickCaption(c.screen, c.text);
        EXPECT_EQ(c.got(session), c.expected);
    }
}

// The extract editor's buttons by their captions; those always enabled open the
// prompt they name; an answer that stops changes nothing.
TEST_F(CaptionRoutes, ExtractEditorButtonsByTheirCaptions) {
    window->ShowScreen(ScreenId::kExtractEdit);
    QWidget* editor = window->ScreenFor(ScreenId::kExtractEdit);
    ASSERT_NE(editor, nullptr);
    // These buttons are only counted, each expected exactly once, and not clicked.
    for (const char* caption : {"Название дисциплины", "Кол-во часов", "Преподаватель на группу", "1-й Препод.",
                                "2-й Препод.", "Ликвидация строки"}) {
        int found = 0;
        for (QPushButton* b : editor->findChildren<QPushButton*>()) found += b->text().toStdString() == caption;
        EXPECT_EQ(found, 1) << caption;
    }
    struct Prompt {
        // The answer is scripted before the click, because the prompt opens as a modal box while
        // Click runs.
        const char *caption, *prompt, *answer;  // an answer that stops the change
    } prompts[] = {
        {"Вставка строки", "Добавление строки в конец выписки", "3"},
        {"Добавление строки", "Добавление строки в конец выписки", "3"},
        {"Сохранить как...", "Сохранение ЭТОЙ выписки для ДРУГОЙ группы?!!", ""},
        {"Другая...", "Переход к изменению выписки другой группы", ""},
    };
    // Taken once, as every prompt's stopping answer must leave the extract's line count unchanged.
    const int lines = model->extracts[session.sel.group].lines.size();
    for (const auto& [caption, prompt, answer] : prompts) {
        SCOPED_TRACE(caption);
        QPushButton* button = nullptr;
        for (QPushButton* b : editor->findChildren<QPushButton*>())
            if (b->text().toStdString() == caption) button = b;
        ASSERT_NE(button, nullptr);
        dialogs.Answer(answer);
        Click(button);
        QApplication::processEvents();
        // The newest shown dialog must be the prompt this button names.
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().caption, prompt);
        EXPECT_EQ(model->extracts[session.sel.group].lines.size(), lines);
    }
}

}  // namespace
