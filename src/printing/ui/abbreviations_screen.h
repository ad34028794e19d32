// The abbreviations screen (ScreenId 251).
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"

// A Screen whose widgets are created lazily by LayOut; the accessors return null until LayOut has
// run.
class AbbreviationsScreen : public Screen {
    Q_OBJECT
public:
    explicit AbbreviationsScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;
    DrawnGrid* grid() const { return grid_; }
    DrawnGrid* groupList() const { return groups_; }
    // kind is 1 for the group field or 2 for the subgroup field; any other value indexes outside
    // fields_.
    QLineEdit* field(int kind) const { return fields_[kind - 1]; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* removeButton() const { return remove_; }

private:
    void Paint();
    void PaintFields();

    DrawnGrid* grid_ = nullptr;
    DrawnGrid* groups_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* name_ = nullptr;
    // Both arrays are indexed by kind - 1, matching the loops in LayOut, Paint and PaintFields.
    QLineEdit* fields_[2] = {};
    QLabel* lengths_[2] = {};
    QLabel* overflow_[2] = {};
    QPushButton* save_ = nullptr;
    QPushButton* remove_ = nullptr;
};
