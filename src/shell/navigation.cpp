/*
 * Composes window captions and carries out screen switches. A caption comes from the screen's
 * registered caption function when it has one, otherwise from Composed, and ShownCaption wraps
 * either. HeadlessScreens first checks ScreenCanOpen, resets the registered screen states only
 * when the screen actually changes, stores the new screen in the session, then refreshes the
 * caption and the "Автомат" flag.
 */
#include "shell/navigation.h"

#include "college/current.h"

namespace {

// The total of absent teachers over the departments (the absent list stops at its capacity).
int AbsentTotal(const College& m) {
    int total = 0;
    for (const Department& d : m.departments) total += d.absentCount;
    return total;
}

// The captions of the screens whose model code gives none of its own.
std::string Composed(const College& m, const Session& session, ScreenId id, const NowMoment& now) {
    using S = ScreenId;
    switch (id) {
        // The counts come from the model's totals and the absent figure from AbsentTotal. With 40
        // staff, 12 part-time, 52 in all and 3 absent, the caption reads "Преподаватели : 40 + 12
        // совм. = 52 (отсутствует - 3) " followed by NowSuffix.
        case S::kDepartment:
            return "Преподаватели : " + std::to_string(m.staffTeachers) + " + " + std::to_string(m.partTimeTeachers) +
                   " совм. = " + std::to_string(m.allTeachers) + " (отсутствует - " +
                   std::to_string(AbsentTotal(m)) + ") " + NowSuffix(now);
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
        case S::kAnalysisGroup:
            return "Анализ расписания группы : " + CurrentGroup(m, session).number;
        // Screens with no caption function and no case here get an empty caption, which still
        // passes through ShownCaption.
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
    // An entry registered without a caption function is treated like an unregistered screen and
    // falls back to Composed.
    return ShownCaption(model, entry && entry->caption ? entry->caption(model, session, now) : Composed(model, session, id, now));
}

std::string CurrentCaption(const College& model, const Session& session, const Clock& clock) {
    return CaptionFor(model, session, session.sel.screen, PresentMoment(model, session, clock));
}

bool AutomatMenuEnabled(const College& model, const Session& session) {
    return model.config.autoCompositionAllowed && session.sel.screen == ScreenId::kGroupComposition;
}

bool ScreenCanOpen(const College& model, const Session& session, ScreenId id) {
    // Tests the absent list itself, not the per-department counts that AbsentTotal sums.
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
    // The reset happens only on an actual change, so showing the screen already shown keeps its
    // transient state but still refreshes the caption. A refused switch has already returned
    // above, leaving the caption as it was.
    if (id != session_.sel.screen) ResetScreens(college_, session_);
    session_.sel.screen = id;
    RefreshCaption();
}

void HeadlessScreens::RefreshCaption() {
    caption = CurrentCaption(college_, session_, clock_);
    automatEnabled = AutomatMenuEnabled(college_, session_);
}
