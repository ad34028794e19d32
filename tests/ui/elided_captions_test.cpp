// Captions in fixed widths that cannot hold their text end in "…" and show the
// whole text as a tooltip: the department buttons of the teachers' day table, the
// division labels of the group composition screen, the week tables' headings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "composition/ui/group_composition_screen.h"
#include "ui/demo_window.h"
#include "views/ui/day_table_screens.h"
#include "views/ui/week_screen.h"

namespace {

const QString kEllipsis = QString::fromUtf8("…");

// The text shows whole, or cut with "…" inside the room with the whole text as tooltip.
template <class Widget>
void ExpectWholeOrElided(Widget* w, const std::string& whole, int room, int& elided) {
    const QString text = w->text();
    if (text.toStdString() == whole) {
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(text), room) << whole;
        return;
    }
    ++elided;
    EXPECT_TRUE(text.endsWith(kEllipsis)) << text.toStdString();
    EXPECT_EQ(w->toolTip().toStdString(), whole);
    EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(text), room) << whole;
}

TEST(ElidedCaptions, TooLongCaptionsEndInAnEllipsisWithTheWholeTextAsTooltip) {
    DemoWindow s;
    College& m = *s.model;

    s.window->ShowScreen(ScreenId::kDayTeachers);
    auto* day = dynamic_cast<DayTableScreen*>(s.window->ScreenFor(ScreenId::kDayTeachers));
    ASSERT_NE(day, nullptr);
    int elided = 0;
    for (int d = 1; d <= m.departments.size() && d <= static_cast<int>(day->buttons().size()); ++d) {
        QPushButton* b = day->buttons()[d - 1];
        ExpectWholeOrElided(b, m.departments[d].shortTitle, b->width(), elided);
        if (m.departments[d].shortTitle == "Общеобразоват.") EXPECT_NE(b->text().toStdString(), "Общеобразоват.");
    }
    EXPECT_GE(elided, 1);

    s.window->ShowScreen(ScreenId::kGroupComposition);
    auto* composition = dynamic_cast<GroupCompositionScreen*>(s.window->ScreenFor(ScreenId::kGroupComposition));
    ASSERT_NE(composition, nullptr);
    elided = 0;
    for (int d = 1; d <= m.divisions.size() && d <= 6; ++d) {
        ClickableLabel* label = composition->divisionLabel(d);
        ExpectWholeOrElided(label, m.divisions[d].name, label->width(), elided);
    }
    EXPECT_GE(elided, 1);

    s.window->ShowScreen(ScreenId::kWeekTeacher);
    auto* week = dynamic_cast<WeekScreen*>(s.window->ScreenFor(ScreenId::kWeekTeacher));
    ASSERT_NE(week, nullptr);
    DrawnGrid* table = week->dayTable(1);
    elided = 0;
    for (int c = 0; c < table->columnCount(); ++c) {
        const std::string whole = table->CellContent(0, c).text;
        const QString shown = table->ShownText(0, c);
        if (table->TextFits(0, c)) {
            EXPECT_EQ(shown.toStdString(), whole);
            continue;
        }
        ++elided;
        EXPECT_TRUE(shown.endsWith(kEllipsis)) << whole;
    }
    EXPECT_GE(elided, 1);
}

}  // namespace
