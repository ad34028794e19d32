// The analysis screen (30..35): title, the 900 x 635 picture, the side list, the
// switch button and, for a room set, the day captions.
#pragma once
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/qt/clickable_label.h"
#include "platform/qt/drawn_grid.h"
#include "shell/ui/screen.h"

// Paints the analysis picture on demand from the college and session it references.
class AnalysisPicture : public QWidget {
    Q_OBJECT
public:
    AnalysisPicture(const College& college, const Session& session, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const College& college_;
    const Session& session_;
};

// A single widget serves every analysis screen; its child pointers stay null until LayOut runs.
class AnalysisScreen : public Screen {
    Q_OBJECT
public:
    explicit AnalysisScreen(AppContext& app, QWidget* parent = nullptr);
    void LayOut() override;
    void Fill() override;

    QLabel* title() const { return title_; }
    QPushButton* switchButton() const { return switch_; }
    DrawnGrid* list() const { return list_; }
    // Indexes days_ directly, so only days 1..6 give a caption; index 0 returns null.
    ClickableLabel* dayCaption(int day) const { return days_[day]; }
    QWidget* picture() const { return picture_; }

private:
    void Again();

    QLabel* title_ = nullptr;
    AnalysisPicture* picture_ = nullptr;
    DrawnGrid* list_ = nullptr;
    QPushButton* switch_ = nullptr;
    // Seven slots let days 1..6 index directly, with slot 0 unused.
    std::array<ClickableLabel*, 7> days_{};
};
