/*
 * Test doubles for the operator's boxes, plus RunReported, which turns an operation's failure into
 * an error box or a reload offer. The reload offer lives in one file-level function set by
 * SetReloadOffer. ScriptedDialogs answers from three queues: input texts, confirmations and
 * colours. Every scripted box is appended to `shown` before its answer is taken, so a test also
 * sees the box that ran out of answers.
 */
#include "platform/dialogs.h"

#include "base/files.h"

#include <stdexcept>

#include "base/file_error.h"

ScriptedDialogs& ScriptedDialogs::Answer(std::optional<std::string> text) {
    inputs_.push_back(std::move(text));
    return *this;
}
ScriptedDialogs& ScriptedDialogs::ConfirmWith(bool ok) {
    confirms_.push_back(ok);
    return *this;
}
ScriptedDialogs& ScriptedDialogs::ColourWith(std::optional<Colour> colour) {
    colours_.push_back(colour);
    return *this;
}

std::optional<std::string> ScriptedDialogs::Ask(const std::string& caption, const std::string& prompt,
                                                const std::string& def) {
    shown.push_back({"input", caption, prompt, def});
    // An empty queue throws logic_error instead of answering, so a dialogue longer than the script
    // fails the test.
    if (inputs_.empty()) throw std::logic_error("unexpected input box: " + caption + " / " + prompt);
    auto answer = inputs_.front();
    inputs_.pop_front();
    return answer;
}

bool ScriptedDialogs::Confirm(const std::string& caption, const std::string& question) {
    shown.push_back({"confirm", caption, question, ""});
    if (confirms_.empty()) throw std::logic_error("unexpected confirmation: " + caption + " / " + question);
    bool ok = confirms_.front();
    confirms_.pop_front();
    return ok;
}

// Message and Error take no answer and never throw.
void ScriptedDialogs::Message(const std::string& text) { shown.push_back({"message", "", text, ""}); }
void ScriptedDialogs::Error(const std::string& text) { shown.push_back({"error", "", text, ""}); }

std::optional<Colour> ScriptedDialogs::ChooseColour(Colour initial) {
    shown.push_back({"colour", "", ColourHex(initial), ""});
    if (colours_.empty()) throw std::logic_error("unexpected colour dialog");
    auto c = colours_.front();
    colours_.pop_front();
    return c;
}

// Folder and save choosers draw from the same queue as Ask. The Answer calls must therefore follow
// the order in which all three kinds of box are shown.
std::optional<std::string> ScriptedDialogs::ChooseFolder(const std::string& caption, const std::string& start) {
    shown.push_back({"folder", caption, "", start});
    if (inputs_.empty()) throw std::logic_error("unexpected folder chooser: " + caption);
    auto answer = inputs_.front();
    inputs_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDialogs::ChooseSaveFile(const std::string& caption, const std::string& proposed,
                                                           const std::string& filter) {
    shown.push_back({"save", caption, filter, proposed});
    if (inputs_.empty()) throw std::logic_error("unexpected save dialog: " + caption);
    auto answer = inputs_.front();
    inputs_.pop_front();
    return answer;
}

namespace {
std::function<void()> gReloadOffer;
}

void SetReloadOffer(std::function<void()> reload) { gReloadOffer = std::move(reload); }

// Only exceptions derived from std::exception are caught, and OutsideChangeError is matched before
// the other two handlers. On Cancel nothing is reloaded, and every failure returns false. An
// exception thrown by the reload itself leaves RunReported.
bool RunReported(Dialogs& dialogs, const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const OutsideChangeError& e) {
        if (!gReloadOffer)
            dialogs.Error(e.Describe());
        else if (dialogs.Confirm("Обновить", e.Describe() + "\n\nПрочитать файлы семестра заново сейчас?"))
            gReloadOffer();
    } catch (const FileError& e) {
        dialogs.Error(e.Describe());
    } catch (const std::exception& e) {
        dialogs.Error(e.what());
    }
    return false;
}
