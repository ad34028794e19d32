// Dialogs shown with Qt's standard boxes.
#pragma once
#include <QColor>
#include <QFont>
#include <QWidget>

#include "platform/dialogs.h"

// Keeps a non-owning parent widget that every box is shown over; a null parent gives top-level
// boxes.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    // Lets a dialogs object made before its window be pointed at that window later.
    void SetParent(QWidget* parent) { parent_ = parent; }

    std::optional<std::string> Ask(const std::string& caption, const std::string& prompt,
                                   const std::string& def) override;
    bool Confirm(const std::string& caption, const std::string& question) override;
    void Message(const std::string& text) override;
    void Error(const std::string& text) override;
    std::optional<Colour> ChooseColour(Colour initial) override;
    std::optional<std::string> ChooseFolder(const std::string& caption, const std::string& start) override;
    std::optional<std::string> ChooseSaveFile(const std::string& caption, const std::string& proposed,
                                              const std::string& filter) override;

private:
    QWidget* parent_;
};

// Reads the std::string as UTF-8, as QString::fromStdString does.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
// Colour is read as 0xRRGGBB: 0x336699 gives red 0x33, green 0x66 and blue 0x99; bits above the
// low 24 are ignored.
inline QColor ToQ(Colour c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
// A font by family, point size and weight, as the screens name them.
inline QFont Font(const char* family, int size, bool bold = false) {
    QFont f(family);
    f.setPointSize(size);
    f.setBold(bold);
    return f;
}
