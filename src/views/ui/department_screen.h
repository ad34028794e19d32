// The department view (2) and the subgroup matrix (27).
#pragma once
#include <QPushButton>
#include <QScrollArea>
#include <array>
#include <vector>

#include "platform/qt/clickable_label.h"
#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"

// Department teacher list with its department switches, sub-views and action buttons; every widget
// pointer stays null until LayOut runs.
class DepartmentScreen : public Screen {
    Q_OBJECT
public:
    explicit DepartmentScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    ClickableLabel* title() const { return title_; }
    // k runs from 1 to kDepartmentCaptions; std::array's operator[] does not check the range.
    ClickableLabel* departmentCaption(int k) const { return captions_[k]; }
    ClickableLabel* subViewCaption(int v) const { return subViews_[v]; }
    ClickableLabel* disciplinesCaption() const { return disciplines_; }
    ClickableLabel* absenceLabel() const { return absence_; }
    ClickableLabel* absenceCell(int k) const { return absenceCells_[k]; }
    DrawnGrid* list() const { return list_; }
    QPushButton* button(const QString& text) const;

    // Also reached through the list's cellDoubleClicked connection made in LayOut.
    void DoubleClicked(int row, int column);

private:
    void Again();
    void Report(const char* name);

    ClickableLabel* title_ = nullptr;
    // Slot 0 is unused; slots 1 to kDepartmentCaptions are filled by LayOut.
    std::array<ClickableLabel*, 13> captions_{};
    std::array<ClickableLabel*, 13> absenceCells_{};
    // Indexed by sub-view number from kSubViewNow to kSubViewPhones.
    std::array<ClickableLabel*, 4> subViews_{};
    ClickableLabel* disciplines_ = nullptr;
    ClickableLabel* absence_ = nullptr;
    DrawnGrid* list_ = nullptr;
    // Kept in kButtons order, which is the order LayOut's click wiring indexes by.
    std::vector<QPushButton*> buttons_;
};

class SubgroupMatrixPicture : public QWidget {
    Q_OBJECT
public:
    SubgroupMatrixPicture(const College& college, const Session& session, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Held by reference, so the college and session must outlive this widget.
    const College& college_;
    const Session& session_;
};

class SubgroupMatrixScreen : public Screen {
    Q_OBJECT
public:
    explicit SubgroupMatrixScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    ClickableLabel* title() const { return title_; }
    QWidget* picture() const { return picture_; }

private:
    ClickableLabel* title_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    SubgroupMatrixPicture* picture_ = nullptr;
};
