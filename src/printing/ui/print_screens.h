// The print menu (400), the sheet screens (401, 411, 414, 415) and the print-text
// screen (402 ... 419).
#pragma once
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <map>
#include <vector>

#include "platform/qt/clickable_label.h"
#include "platform/qt/drawn_grid.h"
#include "printing/print_menu.h"
#include "printing/print_texts.h"
#include "shell/ui/screen.h"

class PrintMenuScreen : public Screen {
    Q_OBJECT
public:
    explicit PrintMenuScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    QPushButton* button(const std::string& caption) const;
    DrawnGrid* sheetPlan() const { return plan_; }
    DrawnGrid* specialisations() const { return specialisations_; }
    ClickableLabel* lessonNumbersLabel() const { return lessonNumbers_; }
    ClickableLabel* shorteningLabel() const { return shortening_; }

private:
    void Pressed(const std::string& caption);

    std::map<std::string, QPushButton*> buttons_;
    DrawnGrid* plan_ = nullptr;
    DrawnGrid* specialisations_ = nullptr;
    ClickableLabel* lessonNumbers_ = nullptr;
    ClickableLabel* shortening_ = nullptr;
};

// A drawn page at its screen's zoom.
class SheetPicture : public QWidget {
    Q_OBJECT
public:
    explicit SheetPicture(QWidget* parent) : QWidget(parent) {}
    void SetSheet(const SheetDrawing& sheet);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SheetDrawing sheet_;
};

class SheetScreen : public Screen {
    Q_OBJECT
public:
    SheetScreen(AppContext& app, ScreenId id, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    QPushButton* printButton() const { return print_; }
    QPushButton* pdfButton() const { return pdf_; }
    QPushButton* dayButton(int day) const { return days_[day]; }
    DrawnGrid* departments() const { return departments_; }
    // The extract sheet's own buttons, null on the other sheet screens.
    QPushButton* groupButton() const { return group_; }
    QPushButton* wordButton() const { return word_; }
    QLabel* pagesLabel() const { return pages_; }
    PrintJob Job() const;

private:
    ScreenId id_;
    QScrollArea* scroll_ = nullptr;
    SheetPicture* picture_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* days_[7] = {};
    DrawnGrid* departments_ = nullptr;
    QPushButton* group_ = nullptr;
    QPushButton* word_ = nullptr;
    QLabel* pages_ = nullptr;
};

class PrintTextScreen : public Screen {
    Q_OBJECT
public:
    explicit PrintTextScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    QTextEdit* area() const { return area_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* otherButton() const { return other_; }
    QPushButton* startsButton() const { return starts_; }

private:
    ScreenId Shown() const;
    QTextEdit* area_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* other_ = nullptr;
    QPushButton* starts_ = nullptr;
};

// Prints a job, or shows it in the preview when "Просмотр перед печатью" is on;
// no printer gives the operator a message and nothing else.
void PrintOrPreview(AppContext& app, const PrintJob& job, bool preview);
// Asks for a PDF file name and writes the job there.
void SaveJobAsPdf(AppContext& app, const PrintJob& job);
