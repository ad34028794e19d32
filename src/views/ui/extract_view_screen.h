// The extract view (ScreenId 6) and the extract editor (ScreenId 806).
#pragma once
#include <QLabel>
#include <QPushButton>
#include <array>

#include "extracts/extract_edit.h"
#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"

// Extract view; each accessor returns null until LayOut has run.
class ExtractViewScreen : public Screen {
    Q_OBJECT
public:
    explicit ExtractViewScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;
    DrawnGrid* extractGrid() const { return grid_; }
    DrawnGrid* groupList() const { return groups_; }
    DrawnGrid* dayLoads() const { return loads_; }
    QLabel* heading() const { return heading_; }
    QLabel* infoLine() const { return info_; }
    QPushButton* wordButton() const { return word_; }

private:
    // Reloads all widgets from the session without recomputing the placed counts.
    void Paint();
    // Switches only when the main window can provide the requested screen.
    void Open(ScreenId id);

    DrawnGrid* grid_ = nullptr;
    DrawnGrid* groups_ = nullptr;
    DrawnGrid* loads_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* info_ = nullptr;
    QPushButton* word_ = nullptr;
};

// Extract editor: its buttons are enabled or disabled by ExtractEditorButtonStates on each Fill.
class ExtractEditorScreen : public Screen {
    Q_OBJECT
public:
    explicit ExtractEditorScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;
    DrawnGrid* extractGrid() const { return grid_; }
    DrawnGrid* groupList() const { return groups_; }
    QLabel* heading() const { return heading_; }
    // Indexed directly by the enum value, so b must be below kEditButtonCount.
    QPushButton* button(ExtractEditButton b) const { return buttons_[b]; }

private:
    void Run(ExtractEditButton b);

    DrawnGrid* grid_ = nullptr;
    DrawnGrid* groups_ = nullptr;
    QLabel* heading_ = nullptr;
    // One slot per ExtractEditButton value, in enum order.
    std::array<QPushButton*, kEditButtonCount> buttons_{};
};
