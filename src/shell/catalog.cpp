/*
 * Asks the operator before switching to another semester catalog or ending the program; a
 * confirmed switch writes the new catalog number and tells the caller to close.
 */
#include "shell/catalog.h"
#include "base/files.h"

bool SwitchCatalog(const College& model, const Session& session, Dialogs& dialogs, int catalog) {
    RequireWriter();
    // Numbers outside 1..4 and the catalog already in use return false without any question.
    if (catalog < 1 || catalog > 4 || catalog == model.config.currentCatalog) return false;
    const std::string restart = " Если ДА, то нажмите OK, а затем вновь запустите программу \"Урокосет\"";
    std::string caption, question;
    if (catalog == 4) {
        caption = "Переключение в ТРЕНИРОВОЧНЫЙ режим!!!";
        question = "Переключаемся на новый семестр (ТРЕНИРОВОЧНЫЙ)?" + restart;
    } else {
        // Catalog 3 differs from 1 and 2 only in the caption's number of exclamation marks.
        caption = catalog == 3 ? "Переключение на другое полугодие!" : "Переключение на другое полугодие!!!";
        question = "Переключаемся на другое полугодие?" + restart;
    }
    if (!dialogs.Confirm(caption, question)) return false;
    WriteCurrentCatalog(model.config, catalog);
    return true;
}

bool ConfirmExit(Dialogs& dialogs) { return dialogs.Confirm("Завершение работы с программой", "Завершить работу?"); }
