/*
 * Carries out the Dialogs calls with Qt's modal standard boxes shown over parent_, converting
 * strings with Q and colours with ToQ; each chooser returns nullopt when the user cancels.
 */
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

std::optional<std::string> QtDialogs::Ask(const std::string& caption, const std::string& prompt,
                                          const std::string& def) {
    bool ok = false;
    QString answer = QInputDialog::getText(parent_, Q(caption), Q(prompt), QLineEdit::Normal, Q(def), &ok);
    // Cancel gives nullopt even if text was typed; an accepted empty line gives an empty string.
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

bool QtDialogs::Confirm(const std::string& caption, const std::string& question) {
    QMessageBox box(QMessageBox::Warning, Q(caption), Q(question), QMessageBox::Ok | QMessageBox::Cancel, parent_);
    // Only Ok confirms; Cancel, Escape or closing the box all return false.
    return box.exec() == QMessageBox::Ok;
}

void QtDialogs::Message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), Q(text), QMessageBox::Ok, parent_);
    box.exec();
}

void QtDialogs::Error(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), Q(text), QMessageBox::Ok, parent_);
    box.exec();
}

std::optional<Colour> QtDialogs::ChooseColour(Colour initial) {
    QColor c = QColorDialog::getColor(QColor::fromRgb(initial), parent_);
    // An invalid colour is what the dialog returns when it is cancelled.
    if (!c.isValid()) return std::nullopt;
    // Drops the alpha byte so the result is 0xRRGGBB, the layout ToQ reads back.
    return static_cast<Colour>(c.rgb() & 0xFFFFFF);
}

std::optional<std::string> QtDialogs::ChooseFolder(const std::string& caption, const std::string& start) {
    const QString folder = QFileDialog::getExistingDirectory(parent_, Q(caption), Q(start));
    // An empty path is the dialog's answer to Cancel.
    if (folder.isEmpty()) return std::nullopt;
    return folder.toStdString();
}

std::optional<std::string> QtDialogs::ChooseSaveFile(const std::string& caption, const std::string& proposed,
                                                     const std::string& filter) {
    const QString path = QFileDialog::getSaveFileName(parent_, Q(caption), Q(proposed), Q(filter));
    // As with ChooseFolder, an empty name means the user cancelled.
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}
