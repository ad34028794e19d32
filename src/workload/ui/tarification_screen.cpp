/*
 * Lays out the tarification screen's header, teacher button, two grids and their note labels once.
 * Each Fill first rebuilds the current teacher's workload and then reads the header, both grids
 * and the notes from it. A click on the header edits the practice hours and refills the screen.
 * The teacher button chooses another teacher and shows the screen again. A grid click asks
 * TarificationClick where to go, shows that screen and, only if it really became current,
 * preselects the extract line and redraws.
 */
#include "workload/ui/tarification_screen.h"

#include "platform/qt/qt_dialogs.h"
#include "shell/ui/hints.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "workload/tarification.h"

TarificationScreen::TarificationScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void TarificationScreen::LayOut() {
    // header_ is set only below, so the widgets and connections are made once.
    if (header_) return;
    header_ = new ClickableLabel(this);
    header_->setFont(QFont("Arial", 11, QFont::Bold));
    header_->setStyleSheet("color: #0000FF;");
    header_->setGeometry(8, 4, 820, 24);
    header_->setCursor(Qt::PointingHandCursor);
    SetHint(header_, "Изменение педпрактики преподавателя");
    connect(header_, &ClickableLabel::clicked, this, [this] {
        Guarded([this] { EditCurrentPracticeHours(app_.college, app_.session, app_.dialogs); });
        // Fill runs after Guarded returns, whatever the edit did.
        Fill();
    });

    teacher_ = new QPushButton("Преподаватель...", this);
    teacher_->setGeometry(840, 3, 165, 26);
    teacher_->setFont(QFont("Arial", 9, QFont::Bold));
    SetHint(teacher_, "Переход к другому преподавателю");
    connect(teacher_, &QPushButton::clicked, this, [this] {
        Guarded([this] { ChooseTarificationTeacher(app_.college, app_.session, app_.dialogs); });
        // With a main window the screen is shown through ShowScreen; without one it is refilled in
        // place.
        Again();
    });

    // The budget grid is the larger: it also holds the specialisation rows.
    const int tops[2] = {34, 402}, heights[2] = {290, 222};
    for (int which : {kBudgetGrid, kContractGrid}) {
        DrawnGrid* g = new DrawnGrid(this);
        // The budget grid spans 34 to 324 and its notes 326 to 398, just above the contract grid
        // at 402; the contract grid's notes run from 626 to 698.
        g->setGeometry(5, tops[which - 1], kScreenWidth - 10, heights[which - 1]);
        connect(g, &DrawnGrid::cellClicked, this, [this, which](int r, int c) { Clicked(which, r, c); });
        connect(g, &DrawnGrid::cellDoubleClicked, this, [this, which](int r, int c) { DoubleClicked(which, r, c); });
        grids_[which - 1] = g;
        QLabel* notes = new QLabel(this);
        notes->setFont(QFont("Arial", 10, QFont::Bold));
        notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        notes->setGeometry(5, tops[which - 1] + heights[which - 1] + 2, kScreenWidth - 10, 72);
        notes_[which - 1] = notes;
    }
}

void TarificationScreen::Fill() {
    LayOut();
    // Must come first, because the header, the grids and the notes all read the state this
    // rebuilds.
    RebuildTarification(app_.college, app_.session);
    header_->setText(Q(TarificationHeader(app_.college, app_.session)));
    for (int which : {kBudgetGrid, kContractGrid}) {
        grids_[which - 1]->SetGrid(TarificationGrid(app_.college, app_.session, which));
        QStringList lines;
        for (const std::string& note : TarificationNotes(app_.college, app_.session, which)) lines << Q(note);
        notes_[which - 1]->setText(lines.join("\n"));
    }
    // The caption is refreshed only while this screen is the selected one, so filling it behind
    // another screen leaves the caption alone.
    if (app_.window && app_.session.sel.screen == ScreenId::kTarification) app_.window->RefreshCaption();
}

void TarificationScreen::Again() {
    if (app_.window) app_.window->ShowScreen(ScreenId::kTarification);
    else Fill();
}

void TarificationScreen::Clicked(int which, int row, int column) {
    const TarificationJump jump = TarificationClick(app_.college, app_.session, which, row, column);
    // Without a jump or a main window the click does nothing.
    if (jump.screen == ScreenId::kNone || !app_.window) return;
    app_.window->ShowScreen(jump.screen);
    // ShowScreen may leave another screen current, and then no line is preselected.
    if (app_.session.sel.screen != jump.screen) return;
    // Preselection comes after ShowScreen has filled the composition screen, and Redraw then shows
    // the chosen line.
    PreselectCompositionLine(app_.session, jump);
    app_.window->Redraw();
}

void TarificationScreen::DoubleClicked(int which, int row, int column) {
    const TarificationJump jump = TarificationDoubleClick(app_.college, app_.session, which, row, column);
    // The extract screen opens once it is registered; until then nothing happens.
    if (jump.screen != ScreenId::kNone && app_.window) app_.window->ShowScreen(jump.screen);
}

namespace {
const ScreenWidgetRegistration kTarificationWidget({{ScreenId::kTarification}, [](AppContext& app) -> Screen* {
    return new TarificationScreen(app);
}});
}  // namespace
