#include "shell/navigation.h"

#include "college/current.h"

namespace {

// The total of absent teachers over the departments (the absent list stops at its capacity).
int AbsentTotal(const College& m) {
    int total = 0;
    for (const Department& d : m.departments) total += d.absentCount;
    return total;
}

// The captions of the screens that do not register their own yet.
std::string Composed(const College& m, const Session& session, ScreenId id, const NowMoment& now) {
    const CaptionTexts& t = session.Get<CaptionTexts>();
    const std::string nowText = NowSuffix(now);
    using S = ScreenId;
    switch (id) {
        case S::kDepartment:
            return "Преподаватели : " + std::to_string(m.staffTeachers) + " + " + std::to_string(m.partTimeTeachers) +
                   " совм. = " + std::to_string(m.allTeachers) + " (отсутствует - " +
                   std::to_string(AbsentTotal(m)) + ") " + nowText;
        case S::kExtract:
            return "Выписка из учебного плана - " + t.extractHeading;
        case S::kTarification: {
            const Teacher& te = CurrentTeacher(m, session);
            return "Тарификация преподавателя - " + te.surname + " " + te.nameAndPatronymic +
                   (te.kind == 2 ? " (совместитель - " : " (") + CurrentDepartment(m, session).shortTitle + ")";
        }
        case S::kDepartmentPairs:
            return "Кафедра " + CurrentDepartment(m, session).shortTitle + " - кто с кем ведёт занятия по подгруппам";
        case S::kAnalysisTeachers:
            return "Анализ занятости преподавателей на уроках";
        case S::kAnalysisRooms:
            return "Анализ занятости аудиторий";
        case S::kAnalysisTeacher:
            return "Анализ занятости преподавателя на уроках : " + CurrentTeacher(m, session).displayName;
        case S::kAnalysisRoom:
            return "Анализ занятости аудитории : " + CurrentRoom(m, session).number;
        case S::kAnalysisRoomSet:
            return "Анализ занятости кабинетов : " + t.roomSetName;
        case S::kAnalysisGroup:
            return "Анализ расписания группы : " + CurrentGroup(m, session).number;
        case S::kOrders:
            return "Тарификация (приказы) :  Бюдж/Штатн = " + t.ordersStaffTotal + "   :  Бюдж/Совм = " +
                   t.ordersPartTimeTotal;
        case S::kDivision:
            return m.config.titlePrefix + " : Отделение : " + t.divisionName + " (курсы и группы) " + nowText;
        case S::kAbbreviations:
            return "Работа над сокращением названий дисциплин для печати расписания - " +
                   std::to_string(t.abbreviationCount) + " сокр.";
        case S::kPrintMenu:
            return "Выбор отчёта - текста для печати";
        case S::kPrintExtract:
            return "Текст для печати - Выписка по группе " + CurrentGroup(m, session).number;
        case S::kPrintGroupTeachers:
            return "Текст для печати - Преподаватели по группе " + CurrentGroup(m, session).number;
        case S::kPrintTeacherWeek:
            return "Текст для печати - Расписание преподавателя : " + CurrentTeacher(m, session).displayName;
        case S::kPrintGroupSheet:
            return "Текст для печати - Расписание групп : " + t.sheetGroups + " / Кол-во псевдонимов - " +
                   std::to_string(t.abbreviationCount) + " из 200";
        case S::kPrintTarification:
            return "Текст для печати - Тарификация преподавателя : " + CurrentTeacher(m, session).displayName;
        case S::kPrintSpecialisation: {
            const int sp = session.sel.specialisation;
            if (!m.specialisations.valid(sp)) return "Текст для печати - Специализация :  курс ";
            return "Текст для печати - Специализация : " + std::to_string(m.specialisations[sp].course) + " курс " +
                   m.specialisations[sp].division;
        }
        case S::kPrintRooms:
            return "Текст для печати - Аудитории";
        case S::kPrintDepartmentDay:
            return "Текст для печати - Расписание по кафедре - " + CurrentDepartment(m, session).shortTitle + " - " +
                   DayNameOf(t.departmentSheetDay);
        case S::kPrintGroupWeek:
            return "Текст для печати - Расписание группы - " + CurrentGroup(m, session).number;
        case S::kPrintBells:
            return "Текст для печати - Расписание звонков";
        case S::kPrintNoRooms:
            return "Текст для печати - Нет аудиторий";
        case S::kPrintNeedAbbreviations:
            return "Текст для печати - Нужны сокращения названий дисциплин для листов расписания";
        case S::kMainDisciplines:
            return "Основные дисциплины";
        case S::kSubstitution:
            return "Замещение отсутствующих преподавателей - " + std::to_string(AbsentTotal(m));
        case S::kExtractEdit:
            return t.extractEditHeading;
        default:
            return "";
    }
}

}  // namespace

const ScreenRegistration kMainMenuScreen({
    ScreenId::kMainMenu,
    [](const College& m, const Session&, const NowMoment& now) {
        return m.config.titlePrefix + " : Урокосет : " + m.config.catalogCaption + " : Главное меню" + NowSuffix(now);
    },
});

NowMoment PresentMoment(const College& model, const Session& session, const Clock& clock) {
    NowMoment now;
    now.today = clock.Now().weekday;
    now.lesson = ComputeNowState(model, clock).lesson;
    return now;
}

std::string CaptionFor(const College& model, const Session& session, ScreenId id, const NowMoment& now) {
    const ScreenEntry* entry = RegisteredScreen(id);
    return ShownCaption(model, entry && entry->caption ? entry->caption(model, session, now) : Composed(model, session, id, now));
}

std::string CurrentCaption(const College& model, const Session& session, const Clock& clock) {
    return CaptionFor(model, session, session.sel.screen, PresentMoment(model, session, clock));
}

bool AutomatMenuEnabled(const College& model, const Session& session) {
    return model.config.autoCompositionAllowed && session.sel.screen == ScreenId::kGroupComposition;
}

bool ScreenCanOpen(const College& model, const Session& session, ScreenId id) {
    if (id == ScreenId::kSubstitution) return !model.absentTeachers.empty();
    return true;
}

void ResetScreens(College& model, Session& session) {
    for (const ScreenEntry* entry : RegisteredScreens())
        if (entry->reset) entry->reset(session);
}

void ShowMainMenu(ScreenSwitch& screens) { screens.ShowScreen(ScreenId::kMainMenu); }

void HeadlessScreens::ShowScreen(ScreenId id) {
    if (!ScreenCanOpen(college_, session_, id)) return;
    if (id != session_.sel.screen) ResetScreens(college_, session_);
    session_.sel.screen = id;
    RefreshCaption();
}

void HeadlessScreens::RefreshCaption() {
    caption = CurrentCaption(college_, session_, clock_);
    automatEnabled = AutomatMenuEnabled(college_, session_);
}
