#include "shell/prompts.h"

#include "store/groups.h"

void AskTeacher(College& model, Session& session, Dialogs& dialogs) {
    const Department* dep = model.departments.valid(session.sel.department) ? &model.departments[session.sel.department]
                                                                           : nullptr;
    std::string current = dep && dep->teachers.valid(session.sel.teacher) ? dep->teachers[session.sel.teacher].surname : "";
    std::string answer = dialogs.Input("Переход к другому преподавателю", "Введите фамилию преподавателя", current);
    // Cancel gives back the current surname: that keeps the selection rather than
    // moving it to a longer surname of a later department.
    if (answer.empty() || answer == current) return;
    for (int d = 1; d <= model.departments.size(); ++d) {
        const Department& department = model.departments[d];
        for (int t = 1; t <= department.teachers.size(); ++t) {
            if (department.teachers[t].surname.compare(0, answer.size(), answer) == 0) {
                session.sel.department = d;
                session.sel.teacher = t;
                break;
            }
        }
    }
}

namespace {

std::string CurrentGroupNumber(const College& model, const Session& session) {
    return model.groups.valid(session.sel.group) ? model.groups[session.sel.group].number : "";
}

}  // namespace

void AskGroup(College& model, Session& session, Dialogs& dialogs) {
    std::string answer = dialogs.Input("Переход к другой группе", "Введите номер группы", CurrentGroupNumber(model, session));
    if (!answer.empty() && GroupPosition(model, answer) != 0) session.sel.group = GroupPosition(model, answer);
}

void AskExtractGroup(College& model, Session& session, Dialogs& dialogs, ScreenSwitch& screens) {
    std::string answer = dialogs.Input("Показать выписку по группе...", "Номер группы?", CurrentGroupNumber(model, session));
    if (answer.empty()) return;
    if (const int found = GroupPosition(model, answer)) session.sel.group = found;
    screens.ShowScreen(ScreenId::kExtract);
}
