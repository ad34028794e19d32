// The group composition screen (ScreenId 7): the extract, six day tables, the room
// tables of "audrasp.ini", the room commands, the status lines and the group
// choosers. Every click runs one operation and redraws the whole screen.
#pragma once
#include <QPushButton>
#include <functional>
#include <vector>

#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"
#include "platform/qt/clickable_label.h"

// A day table: a drawn grid that also draws the small circles of the limits marks.
class DayGrid : public DrawnGrid {
    Q_OBJECT
public:
    DayGrid(const College& college, const Session& session, int day, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const College& college_;
    const Session& session_;
    int day_;
};

class GroupCompositionScreen : public Screen {
    Q_OBJECT
public:
    explicit GroupCompositionScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;
    // RedrawGroupComposition, then every grid, label and the caption are painted anew.
    void Redraw();

    DrawnGrid* extractGrid() const { return extract_; }
    DrawnGrid* dayTable(int day) const { return days_[day - 1]; }
    int roomTableCount() const { return static_cast<int>(roomGrids_.size()); }
    DrawnGrid* roomTable(int part) const { return roomGrids_[part - 1]; }
    int roomTableFirstRoom(int part) const { return roomFirst_[part - 1]; }
    ClickableLabel* roomCaption(int part) const { return roomCaptions_[part - 1]; }  // the fifth switches the chooser
    ClickableLabel* placeRoomLabel(int part) const { return placeRoom_[part - 1]; }  // 1 group, 2 sub1, 3 sub2
    ClickableLabel* removeRoomLabel(int part) const { return removeRoom_[part - 1]; }
    ClickableLabel* otherRoomLabel() const { return otherRoom_; }
    ClickableLabel* statusLine(int line) const { return status_[line - 1]; }
    DrawnGrid* compactChooser() const { return compact_; }
    QPushButton* cancelButton() const { return cancel_; }
    ClickableLabel* divisionLabel(int division) const { return divisionLabels_[division - 1]; }
    DrawnGrid* divisionTable(int division) const { return divisionGrids_[division - 1]; }

private:
    // Runs an operation and redraws; a refusal that the hidden status lines cannot
    // show is shown at the clicked cell of `grid`.
    void Run(const std::function<void()>& operation, DrawnGrid* grid = nullptr, int row = 0, int column = 0);
    void DayMenu(int day, int row, const QPoint& at);
    void ExtractMenu(const QPoint& at);

    // Dragging: an extract line onto a lesson places it as choosing the line and
    // clicking the lesson does; a placed lesson onto another moves it.
    struct Drag {
        bool active = false;
        int fromDay = 0, fromLesson = 0, part = 0;  // part 0: the selected extract line
        DrawnGrid* source = nullptr;
    };
    void ConnectDrag(DrawnGrid* grid);
    void StartLineDrag(int row, int column);
    void StartLessonDrag(int day, int row, int column, const QPoint& inCell);
    // The day table and lesson under a global position; nullptr over no lesson.
    DayGrid* DropTarget(const QPoint& globalPos, int& day, int& lesson) const;
    void DragMoved(const QPoint& globalPos);
    void Drop(const QPoint& globalPos);
    void DragCancelled();
    Drag drag_;

    DrawnGrid* extract_ = nullptr;
    DayGrid* days_[6] = {};
    std::vector<DrawnGrid*> roomGrids_;
    std::vector<int> roomFirst_;
    std::vector<ClickableLabel*> roomCaptions_;
    QWidget* commands_ = nullptr;
    ClickableLabel* placeRoom_[3] = {};
    ClickableLabel* removeRoom_[3] = {};
    ClickableLabel* otherRoom_ = nullptr;
    QPushButton* cancel_ = nullptr;
    ClickableLabel* status_[3] = {};
    DrawnGrid* compact_ = nullptr;
    std::vector<ClickableLabel*> divisionLabels_;
    std::vector<DrawnGrid*> divisionGrids_;
    bool laidOut_ = false;
};
