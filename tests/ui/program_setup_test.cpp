// The program's one-time set-up, as the test runner made it (the same call as the
// program's start): the font names of the screens resolve to the Liberation faces,
// and the boxes the program shows speak Russian.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/qt_dialogs.h"
#include "ui/clicks.h"

namespace {

// Each of the five names is checked both regular and bold at 9 points, ten lookups in all, against
// the face the font system resolves it to.
TEST(ProgramSetUp, ScreenFontNamesResolveToTheLiberationFaces) {
    const char* const cases[][2] = {
        {"Arial", "Liberation Sans"}, {"Times", "Liberation Serif"}, {"Times New Roman", "Liberation Serif"},
        {"Courier", "Liberation Mono"}, {"Courier New", "Liberation Mono"},
    };
    for (const auto& c : cases)
        for (bool bold : {false, true}) {
            QFont font(c[0]);
            font.setPointSize(9);
            font.setBold(bold);
            EXPECT_EQ(QFontInfo(font).family().toStdString(), c[1]) << c[0] << (bold ? " bold" : "");
        }
}

TEST(ProgramSetUp, ConfirmationAndColourDialogSpeakRussian) {
    QtDialogs dialogs;
    QStringList buttons;
    // The callback collects the box's button texts and presses its Cancel, so Confirm reports a
    // refusal.
    WhenOpened confirm(WhenOpened::kModal, [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // A modal window that is not a message box is left alone.
        if (box == nullptr) return;
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        Click(box->button(QMessageBox::Cancel));
    });
    EXPECT_FALSE(dialogs.Confirm("Удаление", "Удалить?"));
    EXPECT_TRUE(buttons.contains("Отмена")) << buttons.join(",").toStdString();

    QString title;
    QStringList labels;
    // The colour dialog is read through its children rather than its type. Its Cancel is found
    // only by the Russian text, so without that translation no button matches and this callback
    // presses nothing.
    WhenOpened colour(WhenOpened::kModal, [&](QWidget* w) {
        title = w->windowTitle();
        for (QLabel* l : w->findChildren<QLabel*>()) labels << l->text();
        QPushButton* cancel = nullptr;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == "Отмена") cancel = b;
        if (cancel != nullptr) Click(cancel);
    });
    // Cancelling gives no colour back, whatever start colour was passed.
    EXPECT_EQ(dialogs.ChooseColour(0xFF0000), std::nullopt);
    EXPECT_EQ(title.toStdString(), "Выбор цвета");
    // The label keeps its '&', the mnemonic marker, as the dialog sets it.
    EXPECT_TRUE(labels.contains("&Основные цвета")) << labels.join(",").toStdString();
}

}  // namespace
