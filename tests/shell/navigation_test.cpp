/*
 * Checks the shell's navigation layer on a small hand-built college and on the demo college: the
 * caption of each screen, when the automat menu is enabled, switching screens, the teacher and
 * group prompts, display options and their check marks, week table styles, the menu table's
 * shortcuts and the headings of printed sheets. SmallCollege fixes every count, name and session
 * selection that the expected captions depend on. HeadlessScreens and ScriptedDialogs replay
 * queued answers and record captions, redraws and the dialogs shown, so each test can compare them
 * with fixed text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <memory>
#include <set>

#include "common/fixtures.h"
#include "demo/demo.h"
#include "platform/dialogs.h"
#include "shell/display.h"
#include "shell/menu_table.h"
#include "printing/print_menu.h"
#include "printing/sheets.h"
#include "platform/recording_canvas.h"
#include "shell/navigation.h"
#include "shell/prompts.h"
#include "shell/startup.h"
#include "shell/summary.h"
#include "timetable/specialisation.h"
#include "views/day_tables.h"
#include "views/now_view.h"
#include "views/week_views.h"

namespace {

// Every teacher gets the same initials and given names, which is why the staff teacher's caption
// reads "Иванов Анна Борисовна". Kind 2 is the one the tarification caption shows as a part-timer.
Teacher MakeTeacher(const std::string& surname, int kind = 1) {
    Teacher t;
    t.surname = surname;
    t.initials = "А.Б.";
    t.displayName = surname + " А.Б.";
    t.nameAndPatronymic = "Анна Борисовна";
    t.kind = kind;
    return t;
}

// A college with the operator's session, used as a pointer to the college.
struct Run {
    std::unique_ptr<College> college = std::make_unique<College>();
    Session session;
    College& operator*() { return *college; }
    College* operator->() { return college.get(); }
};

// A small college: two departments, two groups, two rooms, one specialisation.
Run SmallCollege() {
    // Every value here feeds kCaptions. Two staff teachers plus one part-timer give "2 + 1 совм. =
    // 3". Selections count from 1: teacher 2 of department 1 is Ивашова, group 2 is "21", room 1
    // is "101", and day 3 is shown as Среда.
    Run m;
    m->config.titlePrefix = "Колледж";
    m->config.catalogCaption = "1-е полугодие";
    m->config.currentCatalog = 1;
    Department d1;
    d1.shortTitle = "ФОРТ";
    d1.teachers.push_back(MakeTeacher("Иванов"));
    d1.teachers.push_back(MakeTeacher("Ивашова", 2));
    m->departments.push_back(d1);
    Department d2;
    d2.shortTitle = "ТЕОР";
    d2.teachers.push_back(MakeTeacher("Петров"));
    m->departments.push_back(d2);
    m->staffTeachers = 2;
    m->partTimeTeachers = 1;
    m->allTeachers = 3;
    // The same Group object is pushed twice, so the second group keeps the division and specialty
    // and changes only its number and course.
    Group g;
    g.number = "11";
    g.division = "Фортепиано";
    g.course = 1;
    g.specialty = "Инструментальное исполнительство";
    m->groups.push_back(g);
    g.number = "21";
    g.course = 2;
    m->groups.push_back(g);
    m->budgetGroups = 1;
    m->contractGroups = 1;
    Room r;
    r.number = "101";
    m->rooms.push_back(r);
    r.number = "102";
    m->rooms.push_back(r);
    Specialisation s;
    s.division = "Хор";
    s.course = 2;
    // The specialisation lists "22", which is not a group of this college; caption 51 still shows
    // "21 - 22".
    s.groups.push_back("21");
    s.groups.push_back("22");
    m->specialisations.push_back(s);
    m->roomSets.push_back(RoomSet{"Рояли", {"101"}});
    Division division;
    division.name = "Фортепиано";
    m->divisions.push_back(division);
    m.session.sel.department = 1;
    m.session.sel.teacher = 2;
    m.session.sel.group = 2;
    m.session.sel.room = 1;
    m.session.sel.day = 3;
    m.session.sel.specialisation = 1;
    // These hours appear as 12.50 and 3.00 in caption 151.
    m->ordersLists[1].entries.push_back({"Директорова", "А.А.", "", 12.5, 0});  // the staff order's hours
    m->ordersLists[3].entries.push_back({"Совместителев", "Б.Б.", "", 3, 0});   // the part-time order's
    TimetableSheet sheet;
    // The sheet's non-empty group cells give "11 21" in caption 411. The department day 5 set
    // below gives Пятница in caption 415.
    sheet.groups = {"", "11", "21", "", ""};
    m->sheets.push_back(sheet);
    m.session.Get<PrintSheetsState>().groupSheetRow = 1;
    m.session.Get<PrintSheetsState>().departmentDay = 5;
    return m;
}

// Collects the number of every screen, so kCaptions can be checked to cover exactly those screens,
// with none missing and none extra.
std::set<int> AllNumbers() {
    std::set<int> numbers;
    for (ScreenId id : AllScreenIds()) numbers.insert(Number(id));
    return numbers;
}

struct CaptionCase {
    int id;
    std::string expected;
};

// Today is Tuesday and no lesson runs; the current day of the tables is Wednesday.
const std::vector<CaptionCase> kCaptions = {
    {1, "Колледж : Урокосет : 1-е полугодие : Главное меню"},
    {2, "Преподаватели : 2 + 1 совм. = 3 (отсутствует - 0) "},
    {3, "Аудитории - 2"},
    {4, "Группы - 2 : 1 бюдж. + 1 дог."},
    {5, "Уроки : Вторник"},
    {6, "Выписка из учебного плана - Группа 21 - Фортепиано - 2 курс : Инструментальное исполнительство"},
    {7, "Составление расписания - Группа 21 - Фортепиано - 2 курс : Инструментальное исполнительство"},
    {8, "Тарификация преподавателя - Ивашова Анна Борисовна (совместитель - ФОРТ)"},
    {9, "Расписание преподавателя Ивашова А.Б.  -  Среда"},
    {10, "Занятость аудитории 101  -  Среда"},
    {11, "Расписание группы 21  -  Среда"},
    {27, "Кафедра ФОРТ - кто с кем ведёт занятия по подгруппам"},
    {30, "Анализ занятости преподавателей на уроках"},
    {31, "Анализ занятости аудиторий"},
    {32, "Анализ занятости преподавателя на уроках : Ивашова А.Б."},
    {33, "Анализ занятости аудитории : 101"},
    {34, "Анализ занятости кабинетов : Рояли"},
    {35, "Анализ расписания группы : 21"},
    {51, "Специализация : 2  курс - Хор : Группы 21 - 22"},
    {77, "Составление расписания - Ивашова А.Б."},
    {90, "Проверка расписания - расхождений нет"},
    {102, "Неделя: Расписание преподавателя"},
    {103, "Неделя : Занятость аудитории"},
    {104, "Неделя : Расписание группы 21"},
    {151, "Тарификация (приказы) :  Бюдж/Штатн = 12.50   :  Бюдж/Совм = 3.00"},
    {201, "Колледж : Отделение : Фортепиано (курсы и группы) "},
    {202, "День : Среда : Преподаватели / Группы"},
    {203, "День : Среда : Аудитории / Группы"},
    {204, "День : Среда : Группы / Аудитории"},
    {251, "Работа над сокращением названий дисциплин для печати расписания - 0 сокр."},
    {301, "Таблица : Аудитории / Группы"},
    {302, "Таблица : Группы / Аудитории"},
    {400, "Выбор отчёта - текста для печати"},
    {401, "Текст для печати - Выписка по группе 21"},
    {402, "Текст для печати - Преподаватели по группе 21"},
    {410, "Текст для печати - Расписание преподавателя : Ивашова А.Б."},
    {411, "Текст для печати - Расписание групп : 11 21 / Кол-во псевдонимов - 0 из 200"},
    {412, "Текст для печати - Тарификация преподавателя : Ивашова А.Б."},
    {413, "Текст для печати - Специализация : 2 курс Хор"},
    {414, "Текст для печати - Аудитории"},
    {415, "Текст для печати - Расписание по кафедре - ФОРТ - Пятница"},
    {416, "Текст для печати - Расписание группы - 21"},
    {417, "Текст для печати - Расписание звонков"},
    {418, "Текст для печати - Нет аудиторий"},
    {419, "Текст для печати - Нужны сокращения названий дисциплин для листов расписания"},
    {601, "Основные дисциплины"},
    {801, "Замещение отсутствующих преподавателей - 0"},
    {806, "!!! Изменение выписки - Группа 21 - Фортепиано - 2 курс : Инструментальное исполнительство"},
    {901, "История изменений"},
};

// Runs every caption twice: in catalog 1 plain, and in catalog 4 with the training prefix. An
// unknown screen number yields only the prefix. In NowMoment{2, 0}, the 0 means no lesson is
// running, so no caption gets a suffix.
TEST(Caption, EveryScreenWithAndWithoutTrainingPrefix) {
    auto m = SmallCollege();
    Session& session = m.session;
    std::set<int> covered;
    for (const CaptionCase& c : kCaptions) covered.insert(c.id);
    EXPECT_EQ(covered, AllNumbers());

    const NowMoment tuesday{2, 0};
    for (int catalog : {1, 4}) {
        m->config.currentCatalog = catalog;
        const std::string prefix = catalog == 4 ? "ТРЕНИРОВКА : " : "";
        for (const CaptionCase& c : kCaptions)
            EXPECT_EQ(CaptionFor(*m, session, static_cast<ScreenId>(c.id), tuesday), prefix + c.expected) << "screen " << c.id;
        EXPECT_EQ(CaptionFor(*m, session, static_cast<ScreenId>(999), tuesday), prefix) << "a screen without a caption";
    }
}

// With lesson 3 running, only screens 1 to 5 and 201 add the "now" suffix; every other caption is
// unchanged.
TEST(Caption, NowSuffixOnlyWhereTheTableShowsIt) {
    auto m = SmallCollege();
    Session& session = m.session;
    const NowMoment third{2, 3};
    const std::string now = " : Сейчас идёт 3 урок";
    for (const CaptionCase& c : kCaptions) {
        bool withNow = c.id <= 5 || c.id == 201;
        EXPECT_EQ(CaptionFor(*m, session, static_cast<ScreenId>(c.id), third), c.expected + (withNow ? now : "")) << "screen " << c.id;
    }
}

// Mode 2 of the now view shows the current day, Среда, instead of today. Mode 2 of the day tables
// swaps the second column, and mode 2 of the cross table swaps its second axis. Selecting staff
// teacher 1 drops "совместитель - " from the brackets.
TEST(Caption, ModesAndKindsChangeTheirCaptions) {
    auto m = SmallCollege();
    Session& session = m.session;
    const NowMoment tuesday{2, 0};
    session.Get<NowViewState>().mode = 2;  // "Урок...": the current day, not today
    EXPECT_EQ(CaptionFor(*m, session, ScreenId::kNow, tuesday), "Уроки : Среда");
    session.Get<DayTablesState>().teacherMode = 2;
    EXPECT_EQ(CaptionFor(*m, session, ScreenId::kDayTeachers, tuesday), "День : Среда : Преподаватели / Аудитории");
    session.Get<DayTablesState>().crossMode = 2;
    EXPECT_EQ(CaptionFor(*m, session, ScreenId::kTableRooms, tuesday), "Таблица : Аудитории / Преподаватели");
    session.sel.teacher = 1;  // a staff teacher
    EXPECT_EQ(CaptionFor(*m, session, ScreenId::kTarification, tuesday), "Тарификация преподавателя - Иванов Анна Борисовна (ФОРТ)");
}

// An empty college with selections pointing past every list must still produce each caption
// without throwing. Group composition then shows blank fields and course 1.
TEST(Caption, EmptyModelNeverFails) {
    auto m = std::make_unique<College>();
    Session session;
    session.sel.group = session.sel.room = session.sel.teacher = 5;
    for (ScreenId id : AllScreenIds()) EXPECT_NO_THROW(CaptionFor(*m, session, id, NowMoment{}));
    EXPECT_EQ(CaptionFor(*m, session, ScreenId::kGroupComposition, NowMoment{}), "Составление расписания - Группа  -  - 1 курс : ");
}

// Checks every screen with the flag both off and on: the automat item is enabled only on group
// composition with the flag on.
TEST(Automat, EnabledOnlyOnGroupCompositionWhenAllowed) {
    auto m = SmallCollege();
    Session& session = m.session;
    for (bool allowed : {false, true}) {
        m->config.autoCompositionAllowed = allowed;
        for (ScreenId id : AllScreenIds()) {
            session.sel.screen = id;
            EXPECT_EQ(AutomatMenuEnabled(*m, session), allowed && id == ScreenId::kGroupComposition)
                << "screen " << Number(id) << " allowed " << allowed;
        }
    }
}

// Going to the main menu and back keeps the group, teacher and day. Substitution stays closed
// while nobody is absent. After adding an absent teacher and setting department 2's count, it
// opens with 1 in its caption.
TEST(Switch, ShowingScreensKeepsSelectionsAndSubstitutionNeedsAnAbsentTeacher) {
    auto m = SmallCollege();
    Session& session = m.session;
    FixedClock clock(DateTime{2024, 9, 3, 2, 10, 0, 0});
    HeadlessScreens screens(*m, session, clock);
    const Selection before = session.sel;
    screens.ShowScreen(ScreenId::kWeekGroup);
    EXPECT_EQ(screens.caption, "Неделя : Расписание группы 21");
    ShowMainMenu(screens);
    screens.ShowScreen(ScreenId::kWeekGroup);
    EXPECT_EQ(session.sel.group, before.group);
    EXPECT_EQ(session.sel.teacher, before.teacher);
    EXPECT_EQ(session.sel.day, before.day);

    screens.ShowScreen(ScreenId::kSubstitution);
    EXPECT_EQ(session.sel.screen, ScreenId::kWeekGroup) << "nobody is absent: nothing happens";
    m->absentTeachers.push_back(AbsentTeacher{"Петров", "Петров А.Б."});
    m->departments[2].absentCount = 1;
    screens.ShowScreen(ScreenId::kSubstitution);
    EXPECT_EQ(session.sel.screen, ScreenId::kSubstitution);
    EXPECT_EQ(screens.caption, "Замещение отсутствующих преподавателей - 1");
}

// Each case builds a new three-department college with teacher 1 of department 3 selected. The
// prompt's default is therefore always Сидоров, and a failed search leaves department 3, teacher 1
// in place.
TEST(TeacherPrompt, ExactSurnameElsePrefixSearchLastDepartmentWins) {
    struct Case {
        std::optional<std::string> answer;  // nullopt: Cancel
        int department, teacher;
    };
    // Departments: 1 Иванов, Ивашова, Петров; 2 Ивлев, Иванова; 3 Сидоров.
    const Case cases[] = {
        {"Ив", 2, 1},      // first match in each department, the last department wins
        {"Ива", 2, 2},     //
        {"Иваш", 1, 2},    // only the first department has it
        {"Петров", 1, 3},  // exact surname
        {"Иванов", 1, 1},  // an exact surname wins over "Иванова" of a later department
        {"ив", 3, 1},      // compared exactly: no match, selection stays
        {"Ивлевa", 3, 1},  // longer than any surname
        {"", 3, 1},        // empty answer changes nothing
        {std::nullopt, 3, 1},
    };
    for (const Case& c : cases) {
        auto m = std::make_unique<College>();
        Session session;
        Department d;
        // One Department object is refilled for each department and cleared in between, so
        // teachers never carry over.
        for (const char* s : {"Иванов", "Ивашова", "Петров"}) d.teachers.push_back(MakeTeacher(s));
        m->departments.push_back(d);
        d.teachers.clear();
        for (const char* s : {"Ивлев", "Иванова"}) d.teachers.push_back(MakeTeacher(s));
        m->departments.push_back(d);
        d.teachers.clear();
        d.teachers.push_back(MakeTeacher("Сидоров"));
        m->departments.push_back(d);
        session.sel.department = 3;
        session.sel.teacher = 1;
        ScriptedDialogs dialogs;
        dialogs.Answer(c.answer);
        ChooseOtherTeacher(*m, session, dialogs);
        EXPECT_EQ(session.sel.department, c.department) << c.answer.value_or("<cancel>");
        EXPECT_EQ(session.sel.teacher, c.teacher) << c.answer.value_or("<cancel>");
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption, "Переход к другому преподавателю");
        EXPECT_EQ(dialogs.shown[0].text, "Введите фамилию преподавателя");
        EXPECT_EQ(dialogs.shown[0].def, "Сидоров");
    }
}

// A prefix search would pick "Ивашова-Петрова" in the later department, since the last department
// wins. Cancelling must not search at all, and answering the exact surname must keep Ивашова.
TEST(TeacherPrompt, CancelKeepsTheTeacherEvenWhenALaterSurnameBeginsWithIt) {
    auto m = SmallCollege();
    Session& session = m.session;
    m->departments[2].teachers.push_back(MakeTeacher("Ивашова-Петрова"));
    session.sel.department = 1;
    session.sel.teacher = 2;  // Ивашова
    ScriptedDialogs dialogs;
    dialogs.Cancel().Answer("Ивашова");  // then OK on the default: the exact surname wins
    for (int box = 1; box <= 2; ++box) {
        ChooseOtherTeacher(*m, session, dialogs);
        EXPECT_EQ(session.sel.department, 1) << box;
        EXPECT_EQ(session.sel.teacher, 2) << box;
    }
}

// For each option, the session's check state and the menu's check mark must agree before a toggle,
// after one, and after a second toggle that restores the start.
TEST(Options, InitialValuesTogglesAndCheckMarks) {
    struct Case {
        DisplayOption option;
        MenuCommand command;
        bool checkedAtStart;
        bool checkedAfterToggle;
    };
    const Case cases[] = {
        {DisplayOption::Hints, MenuCommand::Hints, true, false},
        {DisplayOption::UnknownTeacher, MenuCommand::UnknownTeacher, false, true},
        {DisplayOption::BoldGroupSheets, MenuCommand::BoldGroupSheets, false, true},
        {DisplayOption::GroupSheetSize, MenuCommand::GroupSheetSize, false, false},  // never checked
        {DisplayOption::PrintPreview, MenuCommand::PrintPreview, false, true},
        {DisplayOption::OccupancyCheck, MenuCommand::OccupancyCheck, false, true},
        {DisplayOption::RoomPhotographs, MenuCommand::RoomPhotographs, false, true},
    };
    auto m = SmallCollege();
    Session& session = m.session;
    FixedClock clock(DateTime{});
    HeadlessScreens screens(*m, session, clock);
    for (const Case& c : cases) {
        EXPECT_EQ(OptionChecked(*m, session, c.option), c.checkedAtStart);
        EXPECT_EQ(MenuItemChecked(*m, session, c.command).value_or(false), c.checkedAtStart);
        OptionCommand(*m, session, screens, c.option);
        EXPECT_EQ(OptionChecked(*m, session, c.option), c.checkedAfterToggle);
        EXPECT_EQ(MenuItemChecked(*m, session, c.command).value_or(false), c.checkedAfterToggle);
        OptionCommand(*m, session, screens, c.option);
        EXPECT_EQ(OptionChecked(*m, session, c.option), c.checkedAtStart) << "the second toggle restores";
    }
    // After the toggles, the group sheet size command moves the session's value from 1 to 2 and is
    // never shown as checked. A default-built DisplayOptions still holds 1, so the session keeps
    // its own copy of the options.
    const DisplayOptions start{};
    EXPECT_EQ(session.options.showUnknownTeacher, 2);
    EXPECT_EQ(session.options.groupSheetSize, 1);
    OptionCommand(*m, session, screens, DisplayOption::GroupSheetSize);
    EXPECT_EQ(session.options.groupSheetSize, 2);
    EXPECT_EQ(start.groupSheetSize, 1);
}

// Toggling the unknown-teacher option always ends on the main menu, whatever screen it starts
// from. The occupancy check redraws only when the teacher's week is showing: 0 redraws on the
// group week, then 1.
TEST(Options, UnknownTeacherEndsOnMainMenuOccupancyCheckRedrawsTeacherWeek) {
    auto m = SmallCollege();
    Session& session = m.session;
    FixedClock clock(DateTime{});
    HeadlessScreens screens(*m, session, clock);
    for (ScreenId from : {ScreenId::kGroupComposition, ScreenId::kWeekTeacher, ScreenId::kMainMenu}) {
        screens.ShowScreen(from);
        OptionCommand(*m, session, screens, DisplayOption::UnknownTeacher);
        EXPECT_EQ(session.sel.screen, ScreenId::kMainMenu) << "from " << Number(from);
    }
    screens.ShowScreen(ScreenId::kWeekGroup);
    OptionCommand(*m, session, screens, DisplayOption::OccupancyCheck);
    EXPECT_EQ(screens.redraws, 0);
    screens.ShowScreen(ScreenId::kWeekTeacher);
    OptionCommand(*m, session, screens, DisplayOption::OccupancyCheck);
    EXPECT_EQ(screens.redraws, 1);
    EXPECT_EQ(session.sel.screen, ScreenId::kWeekTeacher);
}

// Each command names its target week screen and acts only while that screen is showing. A command
// aimed at the teacher's week from the group's week changes nothing and does not redraw.
TEST(WeekTableStyle, CommandsActOnlyOnTheirWeekScreen) {
    auto m = SmallCollege();
    Session& session = m.session;
    FixedClock clock(DateTime{});
    HeadlessScreens screens(*m, session, clock);
    ScriptedDialogs dialogs;
    screens.ShowScreen(ScreenId::kWeekGroup);
    WeekTableStyleCommand(*m, session, dialogs, screens, ScreenId::kWeekTeacher, WeekTableCommand::FontArial);
    EXPECT_EQ(session.Get<WeekViewState>().teacherWeek.fontName, "Times");
    EXPECT_EQ(session.Get<WeekViewState>().groupWeek.fontName, "Times");
    EXPECT_EQ(screens.redraws, 0);
    WeekTableStyleCommand(*m, session, dialogs, screens, ScreenId::kWeekGroup, WeekTableCommand::FontArial);
    EXPECT_EQ(session.Get<WeekViewState>().groupWeek.fontName, "Arial");
    EXPECT_EQ(session.Get<WeekViewState>().teacherWeek.fontName, "Times");
    EXPECT_EQ(screens.redraws, 1);
    screens.ShowScreen(ScreenId::kWeekRoom);  // the room's week shares the style but not the submenu
    WeekTableStyleCommand(*m, session, dialogs, screens, ScreenId::kWeekGroup, WeekTableCommand::FontTimes);
    EXPECT_EQ(session.Get<WeekViewState>().groupWeek.fontName, "Arial");
}

// Three colours are queued: the first for the font, a cancel, then one for the background. A
// cancelled dialog keeps the colour but still redraws. Standard restores Times, size 10, style 2,
// and the default colours. Pending being 0 proves every queued answer was used.
TEST(WeekTableStyle, ColourCancelKeepsButRedrawsStandardRestores) {
    auto m = SmallCollege();
    Session& session = m.session;
    FixedClock clock(DateTime{});
    HeadlessScreens screens(*m, session, clock);
    ScriptedDialogs dialogs;
    screens.ShowScreen(ScreenId::kWeekTeacher);
    WeekTableStyle& s = session.Get<WeekViewState>().teacherWeek;
    dialogs.ColourWith(0xFF0000).ColourWith(std::nullopt).ColourWith(0x00FF00);
    WeekTableStyleCommand(*m, session, dialogs, screens, ScreenId::kWeekTeacher, WeekTableCommand::FontColour);
    EXPECT_EQ(s.fontColour, 0xFF0000u);
    WeekTableStyleCommand(*m, session, dialogs, screens, ScreenId::kWeekTeacher, WeekTableCommand::FontColour);  // cancelled
    EXPECT_EQ(s.fontColour, 0xFF0000u);
    EXPECT_EQ(screens.redraws, 2) << "the cancelled dialog still redraws";
    WeekTableStyleCommand(*m, session, dialogs, screens, ScreenId::kWeekTeacher, WeekTableCommand::Background);
    EXPECT_EQ(s.background, 0x00FF00u);
    WeekTableStyleCommand(*m, session, dialogs, screens, ScreenId::kWeekTeacher, WeekTableCommand::FontStyle);
    EXPECT_EQ(s.fontStyle, 1);
    WeekTableStyleCommand(*m, session, dialogs, screens, ScreenId::kWeekTeacher, WeekTableCommand::FontArial);
    WeekTableStyleCommand(*m, session, dialogs, screens, ScreenId::kWeekTeacher, WeekTableCommand::Standard);
    EXPECT_EQ(s.fontName, "Times");
    EXPECT_EQ(s.fontSize, 10);
    EXPECT_EQ(s.fontStyle, 2);
    EXPECT_EQ(s.fontColour, 0x000000u);
    EXPECT_EQ(s.background, 0xFFFBF0u);
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// Splits each item's shortcut field on ';' and requires every key to be unique across the whole
// menu bar. Any screen an item names must exist, and every ShowScreen item with non-empty text
// must name one. The collected keys must match the expected set exactly.
TEST(MenuTable, ShortcutsAreUniqueAndScreensExist) {
    std::set<std::string> shortcuts;
    const std::vector<ScreenId>& ids = AllScreenIds();
    for (const MenuItem& item : MenuBarItems()) {
        std::stringstream keys(item.shortcut);
        for (std::string key; std::getline(keys, key, ';');) EXPECT_TRUE(shortcuts.insert(key).second) << key;
        if (item.screen != ScreenId::kNone) {
            EXPECT_NE(std::find(ids.begin(), ids.end(), item.screen), ids.end()) << item.text;
        }
        if (item.command == MenuCommand::ShowScreen && *item.text) {
            EXPECT_NE(item.screen, ScreenId::kNone) << item.text;
        }
    }
    const std::set<std::string> expected = {"Ctrl+F12", "F1",       "F2",       "F3",      "F4",      "F5",
                                            "F6",       "F7",       "F8",       "F9",      "F10",     "F11",
                                            "F12",      "Shift+F2", "Shift+F3", "Shift+F4", "Ctrl+F3", "Ctrl+F4",
                                            "Shift+Ctrl+F4", "Ctrl+Q", "Ctrl+O", "Ctrl+K", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+R"};
    EXPECT_EQ(shortcuts, expected);
}

// With only one room set, the first item takes that set's name. The second falls back to "Каб-2"
// and is unavailable. Subgroup composition is unavailable here too.
TEST(MenuTable, RoomSetItemsTakeTheirSetsSubgroupCompositionNeverAvailable) {
    auto m = SmallCollege();
    Session& session = m.session;  // the small college has one room set, "Рояли"
    const MenuItem* first = FindMenuItem(MenuCommand::RoomSet1);
    const MenuItem* second = FindMenuItem(MenuCommand::RoomSet2);
    EXPECT_EQ(MenuItemText(*m, session, *first), "Рояли");
    EXPECT_TRUE(MenuItemAvailable(*m, session, MenuCommand::RoomSet1));
    EXPECT_EQ(MenuItemText(*m, session, *second), "Каб-2");
    EXPECT_FALSE(MenuItemAvailable(*m, session, MenuCommand::RoomSet2));
    EXPECT_FALSE(MenuItemAvailable(*m, session, MenuCommand::ComposeSubgroups));
}

// Loads the demo college. At the first clock time lesson 2 is running, so the summary holds the
// caption with that suffix. The clock is then moved earlier and the summary is rebuilt.
TEST(Summary, CaptionOfTheMainMenuAfterStartUp) {
    TempFolder dir;
    WriteDemoCollege(dir.path(), DemoOptions{});
    auto m = std::make_unique<College>();
    Session session;
    FixedClock clock(DateTime{2024, 9, 2, 1, 10, 0, 0});
    RunStartup(*m, session, dir.path(), clock);
    const std::string caption = "caption: Приозёрский колледж музыки и педагогики : Урокосет : 1-е полугодие : Главное меню";
    std::vector<std::string> lines = SummaryLines(*m, session, clock);
    EXPECT_NE(std::find(lines.begin(), lines.end(), caption + " : Сейчас идёт 2 урок"), lines.end());
    // Before the first bell no lesson is running and the caption has no suffix.
    clock.Set(DateTime{2024, 9, 2, 1, 7, 0, 0});
    lines = SummaryLines(*m, session, clock);
    EXPECT_NE(std::find(lines.begin(), lines.end(), caption), lines.end());
}

// The sheets' dates: the academic year from 1 September, the half from the
// semester in use (or the date), the approval line in the year of use.
TEST(SheetHeadings, YearAndHalfFromTheClockAndTheSemester) {
    // September starts the academic year, so month 8 of 2026 falls in 2025-2026 while month 9
    // falls in 2026-2027. The date line always uses the calendar year passed in.
    struct Case {
        int year, month, catalog;
        const char* half;
    } cases[] = {
        {2026, 12, 1, "1 полугодие 2026-2027 уч.год"}, {2027, 3, 2, "2 полугодие 2026-2027 уч.год"},
        {2026, 9, 4, "1 полугодие 2026-2027 уч.год"},  {2026, 8, 4, "2 полугодие 2025-2026 уч.год"},
        {2027, 1, 3, "1 полугодие 2026-2027 уч.год"},
    };
    for (const Case& c : cases) {
        const SheetHeading h = HeadingOn(c.year, c.month, c.catalog);
        EXPECT_EQ(h.HalfLine(), c.half) << c.year << "-" << c.month;
        EXPECT_EQ(h.DateLine(), "\"____\"____________ " + std::to_string(c.year) + " г.");
    }
}

// The signatures file of the settings folder replaces the lines it has.
TEST(SheetHeadings, SignaturesFromTheOptionalFile) {
    TempFolder dir;
    WriteDemoCollege(dir.path(), DemoOptions{});
    const FixedClock clock(DateTime{2027, 2, 15, 1, 10, 0, 0});
    auto m = std::make_unique<College>();
    Session session;
    RunStartup(*m, session, dir.path(), clock);
    EXPECT_EQ(session.Get<SheetHeading>().approvedBy, "_________ Н.Н.Первов");  // no file: the defaults

    WriteLines(m->config.settingsFolder + kSignaturesFile, {"_________ А.А.Директоров", ""});
    RunStartup(*m, session, dir.path(), clock);
    const SheetHeading& h = session.Get<SheetHeading>();
    EXPECT_EQ(h.approvedBy, "_________ А.А.Директоров");
    EXPECT_EQ(h.agreedBy, "_________ К.К.Вторая");  // an empty line keeps the default
    RecordingCanvas sheet;
    DrawTeachersSheet(*m, 1, true, sheet, 1, h);
    EXPECT_GE(sheet.IndexOfText("_________ А.А.Директоров"), 0);
    EXPECT_GE(sheet.IndexOfText("\"____\"____________ 2027 г."), 0);
    RecordingCanvas extract;
    DrawExtractSheet(*m, 1, extract, h);
    EXPECT_GE(extract.IndexOfText("1 полугодие 2026-2027 уч.год"), 0);  // the demo's semester is catalog 1
}

// Started on a Sunday the current day is Monday for every screen that shows a
// chosen day: the day tables and the now view's "Урок..." show Monday by name.
TEST(StartUp, SundayIsMonday) {
    TempFolder dir;
    WriteDemoCollege(dir.path(), DemoOptions{});
    auto m = std::make_unique<College>();
    Session session;
    FixedClock clock(DateTime{2024, 9, 8, 7, 10, 0, 0});
    RunStartup(*m, session, dir.path(), clock);
    EXPECT_EQ(session.sel.day, 1);
    HeadlessScreens screens(*m, session, clock);
    session.Get<NowViewState>().mode = 2;  // "Вид" → "Урок..."
    screens.ShowScreen(ScreenId::kNow);
    EXPECT_EQ(screens.caption.rfind("Уроки : Понедельник", 0), 0u) << screens.caption;
    screens.ShowScreen(ScreenId::kDayTeachers);
    EXPECT_EQ(screens.caption.rfind("День : Понедельник", 0), 0u) << screens.caption;
}

}  // namespace

namespace {

// Only an existing group number changes the selection. An unknown number, an empty answer and a
// cancel all leave group 2, whose number "21" is the prompt's default.
TEST(AskGroup, FindsTheGroupOrKeepsTheSelection) {
    struct Case {
        std::optional<std::string> answer;
        int group;
    };
    const Case cases[] = {{"11", 1}, {"99", 2}, {"", 2}, {std::nullopt, 2}};
    for (const Case& c : cases) {
        auto m = SmallCollege();
        Session& session = m.session;
        ScriptedDialogs dialogs;
        dialogs.Answer(c.answer);
        AskGroup(*m, session, dialogs);
        EXPECT_EQ(session.sel.group, c.group) << c.answer.value_or("<cancel>");
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption, "Переход к другой группе");
        EXPECT_EQ(dialogs.shown[0].text, "Введите номер группы");
        EXPECT_EQ(dialogs.shown[0].def, "21");
    }
}

// The first answer is empty and shows nothing, so the screen stays on the main menu. The second
// answer "11" selects group 1 and opens its extract. Its dialog still defaulted to "21" because
// group 2 was selected when it was asked.
TEST(AskExtractGroup, ShowsTheExtractOfTheGroupFound) {
    auto m = SmallCollege();
    Session& session = m.session;
    FixedClock clock(DateTime{});
    HeadlessScreens screens(*m, session, clock);
    ScriptedDialogs dialogs;
    dialogs.Answer("").Answer("11");
    AskExtractGroup(*m, session, dialogs, screens);
    EXPECT_EQ(session.sel.screen, ScreenId::kMainMenu) << "an empty answer shows nothing";
    AskExtractGroup(*m, session, dialogs, screens);
    EXPECT_EQ(session.sel.group, 1);
    EXPECT_EQ(session.sel.screen, ScreenId::kExtract);
    EXPECT_EQ(dialogs.shown[1].caption, "Показать выписку по группе...");
    EXPECT_EQ(dialogs.shown[1].text, "Номер группы?");
    EXPECT_EQ(dialogs.shown[1].def, "21");
}

}  // namespace
