/*
 * Prompts for a group number, offering the current group's number as the default, and moves
 * session.sel.group when the answer names a group.
 */
#include "shell/prompts.h"

#include "store/groups.h"

namespace {

std::string CurrentGroupNumber(const College& model, const Session& session) {
    return model.groups.valid(session.sel.group) ? model.groups[session.sel.group].number : "";
}

}  // namespace

void AskGroup(College& model, Session& session, Dialogs& dialogs) {
    const std::string answer =
        dialogs.Input("Переход к другой группе", "Введите номер группы", CurrentGroupNumber(model, session));
    // An empty answer skips the lookup, and a zero position leaves the selection unchanged.
    if (const int g = answer.empty() ? 0 : GroupPosition(model, answer)) session.sel.group = g;
}

void AskExtractGroup(College& model, Session& session, Dialogs& dialogs, ScreenSwitch& screens) {
    std::string answer = dialogs.Input("Показать выписку по группе...", "Номер группы?", CurrentGroupNumber(model, session));
    if (answer.empty()) return;
    if (const int found = GroupPosition(model, answer)) session.sel.group = found;
    // Reached for any non-empty answer, so an unknown number still shows the extract of the group
    // already selected.
    screens.ShowScreen(ScreenId::kExtract);
}
