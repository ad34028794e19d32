// The division screen (201): the group grid of one division with its switches,
// searches, modes and Word buttons.
#pragma once
#include <QPushButton>
#include <array>

#include "platform/qt/clickable_label.h"
#include "shell/ui/screen.h"

// Painted grid of one division's groups that reports which cell was clicked.
class DivisionGridPicture : public QWidget {
    Q_OBJECT
public:
    DivisionGridPicture(const College& college, const Session& session, QWidget* parent);

signals:
    // Carries the row and column found by DivisionCellAt for a left click.
    void cellClicked(int row, int column);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    // Held by reference, so the college and session must outlive this widget.
    const College& college_;
    const Session& session_;
};

// Division screen whose widgets are built once by LayOut and stay null before that.
class DivisionScreen : public Screen {
    Q_OBJECT
public:
    explicit DivisionScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    ClickableLabel* title() const { return title_; }
    ClickableLabel* divisionCaption(int k) const { return divisions_[k]; }
    ClickableLabel* displaySwitch(int i) const { return switches_[i]; }
    ClickableLabel* modeLabel(int i) const { return modes_[i]; }
    ClickableLabel* editLabel(int i) const { return edits_[i]; }
    ClickableLabel* teacherSearch() const { return teacherSearch_; }
    ClickableLabel* surname() const { return surname_; }
    ClickableLabel* disciplineSearch() const { return disciplineSearch_; }
    ClickableLabel* prefix() const { return prefix_; }
    DivisionGridPicture* grid() const { return grid_; }

    // Also connected to the grid's cellClicked in LayOut.
    void CellClicked(int row, int column);

private:
    void Again();
    ClickableLabel* Label(const QString& text, int left, int top, int width, int height, const QFont& font);

    ClickableLabel* title_ = nullptr;
    // Slots 1 to kDivisionCaptions are used and slot 0 stays empty, so kDivisionCaptions must not
    // exceed 6.
    std::array<ClickableLabel*, 7> divisions_{};
    // Indexed from kShowTutor to kShowNow.
    std::array<ClickableLabel*, 6> switches_{};
    std::array<ClickableLabel*, 4> modes_{};
    // Slots 1–5 are used.
    std::array<ClickableLabel*, 6> edits_{};
    ClickableLabel* teacherSearch_ = nullptr;
    ClickableLabel* surname_ = nullptr;
    ClickableLabel* disciplineSearch_ = nullptr;
    ClickableLabel* prefix_ = nullptr;
    DivisionGridPicture* grid_ = nullptr;
};
