// The prompts that move the current selection to another group (the teacher
// prompt is ChooseOtherTeacher of the week views).
#pragma once
#include "platform/dialogs.h"
#include "college/college.h"
#include "college/session.h"
#include "shell/navigation.h"

// "Переход к другой группе": a non-empty answer that names a group (GroupPosition) selects it.
void AskGroup(College& model, Session& session, Dialogs& dialogs);

// "Показать выписку по группе...": a non-empty answer that names a group selects it
// and the extract of the current group is shown.
void AskExtractGroup(College& model, Session& session, Dialogs& dialogs, ScreenSwitch& screens);
