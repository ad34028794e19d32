/*
 * Holds the whole menu bar as one ordered table of items and answers the window's run-time
 * questions about it. Each entry gives its menu path, caption, shortcuts, the screen it ends on,
 * the command it runs and whether it carries a check mark. MenuBarItems hands the table out in bar
 * order, and FindMenuItem looks an entry up by command. MenuItemChecked, MenuItemAvailable and
 * MenuItemText read the College model and its config at the moment they are called, so their
 * answers follow the catalog, the options and the room sets; none of them changes the table.
 */
#include "shell/menu_table.h"

#include "shell/display.h"
#include "shell/navigation.h"

namespace {

using C = MenuCommand;
using S = ScreenId;

// Expands to the six entries of one week-table settings submenu. PATH is a string literal, so PATH
// "|Шрифт..." joins at compile time into one deeper path. PREFIX is pasted onto each command name:
// with TeacherWeek the entries run C::TeacherWeekFontColour through C::TeacherWeekStandard. The
// font submenu nests one level more, "Тип шрифта...", which holds the Times and Arial choices. The
// entries have commas between them but none after the last, so the macro stands in the braced list
// like a single entry followed by a comma.
#define WEEK_TABLE_ITEMS(PATH, PREFIX, SCREEN)                                                              \
    {PATH "|Шрифт...", "Цвет шрифта...", "", SCREEN, C::PREFIX##FontColour, false},                        \
    {PATH "|Шрифт...|Тип шрифта...", "Times", "", SCREEN, C::PREFIX##Times, false},                        \
    {PATH "|Шрифт...|Тип шрифта...", "Arial", "", SCREEN, C::PREFIX##Arial, false},                        \
    {PATH "|Шрифт...", "Стиль шрифта", "", SCREEN, C::PREFIX##FontStyle, false},                           \
    {PATH, "Цвет фона...", "", SCREEN, C::PREFIX##Background, false},                                      \
    {PATH, "Стандарт", "", SCREEN, C::PREFIX##Standard, false}

// The order here is the order of menus and items on the bar. A separator is an entry with empty
// text, command ShowScreen and screen kNone. Shortcut alternatives are split at ";", so
// "Ctrl+F12;Ctrl+Q" binds both keys to Exit. An empty path, as for "Главное Меню" near the end,
// puts the item on the bar itself. The print-sheet commands interleave: sheets 1 to 4 of "ПН, ВТ,
// СР" run TeacherSheet1, 3, 5 and 7, and those of "ЧТ, ПТ, СБ" run TeacherSheet2, 4, 6 and 8.
const std::vector<MenuItem> kItems = {
    {"Файл", "Открыть семестр...", "Ctrl+O", S::kNone, C::OpenSemester, false},
    {"Файл", "", "", S::kNone, C::ShowScreen, false},
    {"Файл", "1-е полугодие", "", S::kNone, C::Catalog1, true},
    {"Файл", "2-е полугодие", "", S::kNone, C::Catalog2, true},
    {"Файл", "НОВЫЙ СЕМЕСТР (ТРЕНИРОВКА)", "", S::kNone, C::Catalog3, true},
    {"Файл", "Еще один семестр", "", S::kNone, C::Catalog4, true},
    {"Файл", "", "", S::kNone, C::ShowScreen, false},
    {"Файл", "Выход", "Ctrl+F12;Ctrl+Q", S::kNone, C::Exit, false},


    {"Вид", "Главное меню", "F1", S::kMainMenu, C::MainMenu, false},
    {"Вид", "", "", S::kNone, C::ShowScreen, false},
    {"Вид", "Преподаватели", "F2", S::kDepartment, C::ShowScreen, false},
    {"Вид", "Аудитории", "", S::kRoomList, C::ShowScreen, false},
    {"Вид", "Группы", "", S::kGroupList, C::ShowScreen, false},
    {"Вид", "Отделение", "F10", S::kDivision, C::ShowScreen, false},
    {"Вид", "", "", S::kNone, C::ShowScreen, false},
    {"Вид", "Сейчас", "F5", S::kNow, C::NowPresent, false},
    {"Вид", "Урок...", "", S::kNow, C::NowLesson, false},
    {"Вид", "", "", S::kNone, C::ShowScreen, false},
    {"Вид", "Выписка по группе", "F6", S::kExtract, C::ShowScreen, false},
    {"Вид", "Выписка по группе...", "", S::kExtract, C::ExtractPrompt, false},
    {"Вид", "", "", S::kNone, C::ShowScreen, false},
    {"Вид", "Расписание - по группе", "F7", S::kGroupComposition, C::ShowScreen, false},
    {"Вид", "Расписание - по преподавателю", "F3", S::kTeacherComposition, C::ShowScreen, false},
    {"Вид", "", "", S::kNone, C::ShowScreen, false},
    {"Вид", "Тарификация преподавателя", "F8", S::kTarification, C::ShowScreen, false},
    {"Вид", "", "", S::kNone, C::ShowScreen, false},
    {"Вид", "Расписание преподавателя крупным планом", "", S::kLargeTeacher, C::ShowScreen, false},
    {"Вид", "Занятость аудитории крупным планом", "", S::kLargeRoom, C::ShowScreen, false},
    {"Вид", "Расписание группы крупным планом", "", S::kLargeGroup, C::ShowScreen, false},
    {"Вид", "", "", S::kNone, C::ShowScreen, false},
    {"Вид", "Специализация", "F9", S::kSpecialisation, C::ShowScreen, false},
    {"Вид", "Основные дисциплины", "", S::kMainDisciplines, C::ShowScreen, false},
    {"Вид", "Замещение отсутствующих преподавателей", "", S::kSubstitution, C::ShowScreen, false},
    {"Вид", "", "", S::kNone, C::ShowScreen, false},
    {"Вид", "Отчёты - Тексты для печати", "F12", S::kPrintMenu, C::ShowScreen, false},

    {"Неделя", "Преподаватель...", "Shift+F2", S::kWeekTeacher, C::ShowScreen, false},
    {"Неделя", "Аудитория...", "Shift+F3", S::kWeekRoom, C::ShowScreen, false},
    {"Неделя", "Группа...", "Shift+F4", S::kWeekGroup, C::ShowScreen, false},

    {"День", "Преподаватели", "F11", S::kDayTeachers, C::ShowScreen, false},
    {"День", "Аудитории", "Ctrl+F3", S::kDayRooms, C::ShowScreen, false},
    {"День", "Группы", "Ctrl+F4", S::kDayGroups, C::ShowScreen, false},

    {"Таблицы", "Табл : Аудитории", "F4", S::kTableRooms, C::ShowScreen, false},
    {"Таблицы", "Табл : Группы", "Shift+Ctrl+F4", S::kTableGroups, C::ShowScreen, false},

    {"Печать|Основное расписание - ПН, ВТ, СР", "Лист 1", "", S::kPrintExtract, C::TeacherSheet1, false},
    {"Печать|Основное расписание - ПН, ВТ, СР", "Лист 2", "", S::kPrintExtract, C::TeacherSheet3, false},
    {"Печать|Основное расписание - ПН, ВТ, СР", "Лист 3", "", S::kPrintExtract, C::TeacherSheet5, false},
    {"Печать|Основное расписание - ПН, ВТ, СР", "Лист 4", "", S::kPrintExtract, C::TeacherSheet7, false},
    {"Печать|Основное расписание - ЧТ, ПТ, СБ", "Лист 1", "", S::kPrintExtract, C::TeacherSheet2, false},
    {"Печать|Основное расписание - ЧТ, ПТ, СБ", "Лист 2", "", S::kPrintExtract, C::TeacherSheet4, false},
    {"Печать|Основное расписание - ЧТ, ПТ, СБ", "Лист 3", "", S::kPrintExtract, C::TeacherSheet6, false},
    {"Печать|Основное расписание - ЧТ, ПТ, СБ", "Лист 4", "", S::kPrintExtract, C::TeacherSheet8, false},
    {"Печать|Занятость аудиторий - ПН, ВТ", "Левый лист", "", S::kPrintRooms, C::RoomSheet1, false},
    {"Печать|Занятость аудиторий - ПН, ВТ", "Правый лист", "", S::kPrintRooms, C::RoomSheet2, false},
    {"Печать|Занятость аудиторий - СР, ЧТ", "Левый лист", "", S::kPrintRooms, C::RoomSheet3, false},
    {"Печать|Занятость аудиторий - СР, ЧТ", "Правый лист", "", S::kPrintRooms, C::RoomSheet4, false},
    {"Печать|Занятость аудиторий - ПТ, СБ", "Левый лист", "", S::kPrintRooms, C::RoomSheet5, false},
    {"Печать|Занятость аудиторий - ПТ, СБ", "Правый лист", "", S::kPrintRooms, C::RoomSheet6, false},
    {"Печать", "Расписание групп", "", S::kPrintGroupSheet, C::GroupSheet, false},
    {"Печать", "Выписка по группе", "", S::kPrintExtract, C::ExtractSheet, false},
    {"Печать", "Специализация", "", S::kPrintSpecialisation, C::SpecialisationText, false},
    {"Печать", "", "", S::kNone, C::ShowScreen, false},
    {"Печать", "Левые листы основного расписания", "", S::kNone, C::WordTeacherSheetsLeft, false},
    {"Печать", "Правые листы основного расписания", "", S::kNone, C::WordTeacherSheetsRight, false},
    {"Печать", "\"Прочая занятость\" аудиторий", "", S::kNone, C::WordRoomOtherUse, false},
    {"Печать", "Недельное расписание преподавателя", "", S::kNone, C::WordTeacherWeek, false},
    {"Печать", "Недельное расписание группы", "", S::kNone, C::WordGroupWeek, false},
    {"Печать", "Недельная занятость аудитории", "", S::kNone, C::WordRoomWeek, false},
    {"Печать", "", "", S::kNone, C::ShowScreen, false},
    {"Печать", "Опубликовать расписание...", "", S::kNone, C::PublishSite, false},

    {"Настройки", "Подсказки", "", S::kNone, C::Hints, true},
    {"Настройки", "", "", S::kNone, C::ShowScreen, false},
    {"Настройки", "Отображение Неизвестного преподавателя", "", S::kMainMenu, C::UnknownTeacher, true},
    {"Настройки", "Жирная печать расписания для групп", "", S::kNone, C::BoldGroupSheets, true},
    {"Настройки", "Изменение размера шрифта печати расписания групп", "", S::kNone, C::GroupSheetSize, false},
    WEEK_TABLE_ITEMS("Настройки|Настройка таблиц недельного расписания преподавателя...", TeacherWeek,
                     S::kWeekTeacher),
    WEEK_TABLE_ITEMS("Настройки|Настройка таблиц недельного расписания группы...", GroupWeek, S::kWeekGroup),
    {"Настройки", "", "", S::kNone, C::ShowScreen, false},
    {"Настройки", "Просмотр перед печатью", "", S::kNone, C::PrintPreview, true},
    {"Настройки", "Печать сразу на принтер по умолчанию", "", S::kNone, C::PrintToDefaultPrinter, true},
    {"Настройки", "Проверка занятости преподавателей", "", S::kNone, C::OccupancyCheck, true},
    {"Настройки", "Фотографии аудиторий", "", S::kNone, C::RoomPhotographs, true},

    {"Изменения", "Изменение выписки по группе", "", S::kExtractEdit, C::ShowScreen, false},
    {"Изменения", "Изменения специализации", "", S::kSpecialisation, C::SpecialisationEditing, false},
    {"Изменения", "", "", S::kNone, C::ShowScreen, false},
    {"Изменения", "Проверка расписания и занятости преподавателей", "", S::kCheck, C::ShowScreen, false},

    {"Автомат", "Показ ограничителей - первого и последнего уроков", "", S::kGroupComposition, C::LimitsShown, true},
    {"Автомат", "Переключение формы отображения ограничителей", "", S::kNone, C::LimitsForm, false},
    {"Автомат", "", "", S::kNone, C::ShowScreen, false},
    {"Автомат", "Первый урок - на все дни недели", "", S::kNone, C::FirstLessonAllDays, false},
    {"Автомат", "Последний урок на все дни недели", "", S::kNone, C::LastLessonAllDays, false},
    {"Автомат", "", "", S::kNone, C::ShowScreen, false},
    {"Автомат", "Автоматическое составление расписания - дисциплины \"по группе\"", "", S::kNone, C::ComposeWholeGroup,
     false},
    {"Автомат", "Автоматическое составление раписания - дисциплины \"по подгруппам\"", "", S::kNone, C::ComposeSubgroups,
     false},
    {"Автомат", "", "", S::kNone, C::ShowScreen, false},
    {"Автомат", "Очистка расписания от дисциплин \"по группе\"", "", S::kNone, C::ClearWholeGroup, false},
    {"Автомат", "Очистка расписания от дисциплин \"по подгруппам\"", "", S::kNone, C::ClearSubgroups, false},

    {"Приказы", "Администрация", "", S::kOrders, C::Orders1, false},
    {"Приказы", "Преподаватели музыки - штатные", "", S::kOrders, C::Orders2, false},
    {"Приказы", "Преподаватели музыки - совместители", "", S::kOrders, C::Orders3, false},
    {"Приказы", "Концертмейстеры", "", S::kOrders, C::Orders4, false},
    {"Приказы", "Дополнительно", "", S::kOrders, C::Orders5, false},

    {"Анализ", "Все преподаватели", "", S::kAnalysisTeachers, C::ShowScreen, false},
    {"Анализ", "Все аудитории", "", S::kAnalysisRooms, C::ShowScreen, false},
    {"Анализ|Кабинеты...", "Каб-1", "", S::kAnalysisRoomSet, C::RoomSet1, false},
    {"Анализ|Кабинеты...", "Каб-2", "", S::kAnalysisRoomSet, C::RoomSet2, false},
    {"Анализ|Кабинеты...", "Каб-3", "", S::kAnalysisRoomSet, C::RoomSet3, false},
    {"Анализ", "Преподаватель...", "", S::kAnalysisTeacher, C::ShowScreen, false},
    {"Анализ", "Аудитория...", "", S::kAnalysisRoom, C::ShowScreen, false},
    {"Анализ", "Группа...", "", S::kAnalysisGroup, C::ShowScreen, false},

    {"Правка", "Отменить", "Ctrl+Z", S::kNone, C::Undo, false},
    {"Правка", "Вернуть", "Ctrl+Y;Ctrl+Shift+Z", S::kNone, C::Redo, false},
    {"Правка", "", "", S::kNone, C::ShowScreen, false},
    {"Правка", "История изменений...", "", S::kHistory, C::ShowScreen, false},
    {"Правка", "", "", S::kNone, C::ShowScreen, false},
    {"Правка", "Проверка расписания", "Ctrl+K", S::kCheck, C::ShowScreen, false},
    {"Правка", "", "", S::kNone, C::ShowScreen, false},
    {"Правка", "Обновить", "Ctrl+R", S::kNone, C::Reload, false},

    {"", "Главное Меню", "", S::kMainMenu, C::MainMenu, false},

    {"Справка", "О программе", "", S::kNone, C::About, false},
};

#undef WEEK_TABLE_ITEMS

// Maps the three "Анализ|Кабинеты..." commands to set numbers 1 to 3 and every other command to 0,
// so a caller can use the result both as a condition and as a number.
int RoomSetOf(MenuCommand c) {
    if (c == C::RoomSet1) return 1;
    if (c == C::RoomSet2) return 2;
    if (c == C::RoomSet3) return 3;
    return 0;
}

}  // namespace

// Returns the table itself by reference. It is a namespace-scope constant that lives for the whole
// run, so pointers into it stay usable.
const std::vector<MenuItem>& MenuBarItems() { return kItems; }

// Scans in bar order and returns the first entry with the command. MainMenu appears twice, under
// "Вид" and on the bar itself, so FindMenuItem(C::MainMenu) gives the "Вид" entry with its F1
// shortcut.
const MenuItem* FindMenuItem(MenuCommand command) {
    // ShowScreen is shared by every separator and every plain screen item, so no single entry
    // answers for it and the lookup refuses it outright.
    if (command == C::ShowScreen) return nullptr;
    for (const MenuItem& item : kItems)
        if (item.command == command) return &item;
    // Reached only for a command that has no entry in the table; callers must handle the nullptr.
    return nullptr;
}

// The four catalog items compare config.currentCatalog with their own number, so with
// currentCatalog 2 only "2-е полугодие" is checked. The option items defer to OptionChecked for
// the matching DisplayOption, passing the session along.
std::optional<bool> MenuItemChecked(const College& m, const Session& session, MenuCommand command) {
    switch (command) {
        case C::Catalog1: return m.config.currentCatalog == 1;
        case C::Catalog2: return m.config.currentCatalog == 2;
        case C::Catalog3: return m.config.currentCatalog == 3;
        case C::Catalog4: return m.config.currentCatalog == 4;
        case C::Hints: return OptionChecked(m, session, DisplayOption::Hints);
        case C::UnknownTeacher: return OptionChecked(m, session, DisplayOption::UnknownTeacher);
        case C::BoldGroupSheets: return OptionChecked(m, session, DisplayOption::BoldGroupSheets);
        case C::PrintPreview: return OptionChecked(m, session, DisplayOption::PrintPreview);
        case C::PrintToDefaultPrinter: return OptionChecked(m, session, DisplayOption::PrintToDefaultPrinter);
        case C::OccupancyCheck: return OptionChecked(m, session, DisplayOption::OccupancyCheck);
        case C::RoomPhotographs: return OptionChecked(m, session, DisplayOption::RoomPhotographs);
        // Every other command gets nullopt. Among the checkable entries in the table, that leaves
        // only LimitsShown, whose mark its own handler keeps.
        default: return std::nullopt;
    }
}

bool MenuItemAvailable(const College& m, const Session& session, MenuCommand command) {
    // ComposeSubgroups is refused before any other test, whatever the model holds.
    if (command == C::ComposeSubgroups) return false;
    // A nonzero set number passes only while at least that many room sets exist. With two sets
    // loaded, "Каб-1" and "Каб-2" are available and "Каб-3" is not. A zero result, for any command
    // that is not a room-set item, falls through to true.
    if (int set = RoomSetOf(command)) return set <= m.roomSets.size();
    return true;
}

std::string MenuItemText(const College& m, const Session& session, const MenuItem& item) {
    int set = RoomSetOf(item.command);
    // Uses the same bound as MenuItemAvailable, so an available room-set item shows its set's
    // name, e.g. set 2's name in place of "Каб-2". An unavailable one keeps its table caption.
    if (set && set <= m.roomSets.size()) return m.roomSets[set].name;
    // Every other item, separators included, shows its table caption unchanged; the session is not
    // consulted.
    return item.text;
}
