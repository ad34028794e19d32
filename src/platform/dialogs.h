// How model code asks the operator. The Qt implementation shows real boxes; the
// scripted one answers from a queue and records what it was shown.
#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/textutil.h"

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // One-line input box: the answer on OK, nullopt on Cancel.
    virtual std::optional<std::string> Ask(const std::string& caption, const std::string& prompt,
                                           const std::string& def) = 0;
    // The same box where Cancel counts as answering the default unchanged, as most
    // prompts treat it.
    std::string Input(const std::string& caption, const std::string& prompt, const std::string& def) {
        return Ask(caption, prompt, def).value_or(def);
    }
    // OK/Cancel box with a warning icon; true on OK.
    virtual bool Confirm(const std::string& caption, const std::string& question) = 0;
    virtual void Message(const std::string& text) = 0;
    // The application-wide error box.
    virtual void Error(const std::string& text) = 0;
    // Colour choice; nullopt on Cancel.
    virtual std::optional<Colour> ChooseColour(Colour initial) = 0;
    // The desktop's folder chooser, opened at `start`: the chosen folder, nullopt on Cancel.
    virtual std::optional<std::string> ChooseFolder(const std::string& caption, const std::string& start) = 0;
    // The desktop's save dialog with `proposed` (folder and name) filled in and the
    // files of `filter` ("PDF (*.pdf)") listed: the chosen path, nullopt on Cancel.
    virtual std::optional<std::string> ChooseSaveFile(const std::string& caption, const std::string& proposed,
                                                      const std::string& filter) = 0;
};

// Runs an operation; a failure (a file error, a conversion, a broken table bound)
// is shown in the error box instead of ending the program. False when it failed.
// A change refused because another program changed a file is shown with the
// offer to read the files again: on OK, `reload` runs (none set: the error box).
bool RunReported(Dialogs& dialogs, const std::function<void()>& operation);
void SetReloadOffer(std::function<void()> reload);

// For tests: answers are queued in order; every box shown is recorded.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        std::string kind;  // "input", "confirm", "message", "error", "colour", "folder", "save"
        std::string caption;
        std::string text;  // prompt, question or message
        std::string def;   // default of an input box
    };

    // An input answer; a `std::nullopt` answer stands for Cancel.
    ScriptedDialogs& Answer(std::optional<std::string> text);
    ScriptedDialogs& Cancel() { return Answer(std::nullopt); }
    ScriptedDialogs& ConfirmWith(bool ok);
    ScriptedDialogs& ColourWith(std::optional<Colour> colour);

    std::optional<std::string> Ask(const std::string& caption, const std::string& prompt,
                                   const std::string& def) override;
    bool Confirm(const std::string& caption, const std::string& question) override;
    void Message(const std::string& text) override;
    void Error(const std::string& text) override;
    std::optional<Colour> ChooseColour(Colour initial) override;
    // Both answered from the input answers; shown as "folder" and "save" with the
    // start folder or the proposed path as the default.
    std::optional<std::string> ChooseFolder(const std::string& caption, const std::string& start) override;
    std::optional<std::string> ChooseSaveFile(const std::string& caption, const std::string& proposed,
                                              const std::string& filter) override;

    std::vector<Shown> shown;
    // Answers left unused at the end of a test usually mean the dialogue was shorter than expected.
    size_t Pending() const { return inputs_.size() + confirms_.size() + colours_.size(); }

private:
    std::deque<std::optional<std::string>> inputs_;
    std::deque<bool> confirms_;
    std::deque<std::optional<Colour>> colours_;
};
