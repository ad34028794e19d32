/*
 * Provides two screens over group extracts. The first is a view with the extract grid, a day-load
 * grid, an info line, a group list and a Word button. The second is an editor with the extract
 * grid, a group list and a column of edit buttons. Each builds its widgets once in LayOut, using
 * grid_ as the built flag, and reloads every grid and label from the extract view functions over
 * the college and session. Clicks call those functions and then either repaint or open another
 * screen through the main window, but only when the window can supply that screen.
 */
#include "views/ui/extract_view_screen.h"

#include "platform/qt/qt_dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/word_report.h"
#include "shell/ui/screens.h"
#include "views/extract_screens.h"

// ---------------------------------------------------------------- extract view

ExtractViewScreen::ExtractViewScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void ExtractViewScreen::LayOut() {
    if (grid_) return;
    setStyleSheet("ExtractViewScreen { background-color: #FFFBF0; }");
    // A plain QWidget subclass draws a style-sheet background only when this attribute is set.
    setAttribute(Qt::WA_StyledBackground, true);
    heading_ = new QLabel(this);
    heading_->setGeometry(5, 5, 1005, 26);
    heading_->setFont(Font("Arial", 12, true));

    grid_ = new DrawnGrid(this);
    grid_->setGeometry(5, 35, 860, 470);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(grid_, &DrawnGrid::cellClicked, this, [this](int row, int column) {
        ScreenId open = ScreenId::kNone;
        Guarded([&] { open = ExtractViewClick(app_.college, app_.session, row, column); });
        // Showing the composition screen comes first. The line for the clicked row is then
        // preselected, and Redraw makes the newly shown screen reflect it.
        if (open == ScreenId::kGroupComposition && app_.window && app_.window->ScreenFor(open)) {
            app_.window->ShowScreen(open);
            PreselectCompositionLine(app_.college, app_.session, row);
            app_.window->Redraw();
            return;
        }
        // Any other outcome repaints this screen without recomputing the placed counts.
        Paint();
    });
    connect(grid_, &DrawnGrid::cellDoubleClicked, this, [this](int row, int column) {
        ScreenId open = ScreenId::kNone;
        Guarded([&] { open = ExtractViewDoubleClick(app_.college, app_.session, row, column); });
        // Open silently ignores an id the window cannot show.
        if (open != ScreenId::kNone) Open(open);
    });

    info_ = new QLabel(this);
    info_->setGeometry(5, 510, 864, 24);
    info_->setFont(Font("Arial", 11, true));
    info_->setStyleSheet("color: #000080;");

    loads_ = new DrawnGrid(this);
    // Sized for six rows of 23 px plus 2 px (140 px), with both scroll bars off.
    loads_->setGeometry(5, 540, 194, 6 * 23 + 2);
    loads_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    loads_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    word_ = new QPushButton("Word", this);
    word_->setGeometry(220, 540, 100, 30);
    word_->setFont(Font("Arial", 10, true));
    connect(word_, &QPushButton::clicked, this, [this] { ProduceWordReport(app_, "vypgrup"); });

    groups_ = new DrawnGrid(this);
    groups_->setGeometry(870, 35, 144, 650);
    groups_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(groups_, &DrawnGrid::cellClicked, this, [this](int row, int) {
        // Row 0 never selects a group.
        if (row == 0) return;
        ChooseExtractViewGroup(app_.college, app_.session, row);
        if (app_.window) app_.window->RefreshCaption();
        Paint();
    });
}

void ExtractViewScreen::Open(ScreenId id) {
    // Does nothing without a main window, or when the window has no screen for this id.
    if (app_.window && app_.window->ScreenFor(id)) app_.window->ShowScreen(id);
}

void ExtractViewScreen::Fill() {
    LayOut();
    // The placed counts are recomputed only here; click handlers call Paint alone.
    Guarded([this] { ComputePlacedCounts(app_.college); });
    Paint();
}

void ExtractViewScreen::Paint() {
    const College& m = app_.college;
    const Session& s = app_.session;
    heading_->setText(Q(ExtractViewHeading(m, s)));
    grid_->SetGrid(ExtractViewGrid(m, s));
    const ExtractViewState& st = s.Get<ExtractViewState>();
    // The highlight comes from the row and column stored in ExtractViewState.
    grid_->SetSelected(st.row, st.column);
    info_->setText(Q(st.info));
    loads_->SetGrid(ExtractDayLoadGrid(m, s));
    groups_->SetGrid(ExtractGroupListGrid(m, s));
}

// ---------------------------------------------------------------- extract editor

ExtractEditorScreen::ExtractEditorScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void ExtractEditorScreen::LayOut() {
    if (grid_) return;
    // This fixed text shows only until Fill replaces it with ExtractEditorHeading.
    heading_ = new QLabel(Q(" Изменение выписки по группе"), this);
    heading_->setGeometry(5, 5, 1005, 26);
    heading_->setFont(Font("Arial", 12, true));
    heading_->setStyleSheet("color: #FF0000;");

    grid_ = new DrawnGrid(this);
    grid_->setGeometry(5, 35, 712, 650);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(grid_, &DrawnGrid::cellClicked, this, [this](int row, int) {
        if (row == 0) return;
        SelectExtractEditorRow(app_.college, app_.session, row);
        Fill();
    });
    connect(grid_, &DrawnGrid::cellDoubleClicked, this, [this](int, int) {
        // A double click opens group composition for whichever line is selected; the clicked cell
        // is not used.
        if (app_.window && app_.window->ScreenFor(ScreenId::kGroupComposition))
            app_.window->ShowScreen(ScreenId::kGroupComposition);
    });

    groups_ = new DrawnGrid(this);
    groups_->setGeometry(722, 35, 94, 650);
    groups_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(groups_, &DrawnGrid::cellClicked, this, [this](int row, int) {
        if (row == 0) return;
        ChooseExtractEditorGroup(app_.college, app_.session, row);
        if (app_.window) app_.window->RefreshCaption();
        Fill();
    });

    // Read here only for the initial captions; Fill sets both captions and enabled states on every
    // call.
    const ExtractEditorButtons b = ExtractEditorButtonStates(app_.college, app_.session);
    // The buttons in a column beside the group list, the two that leave the group's
    // lines apart at the bottom.
    const int tops[kEditButtonCount] = {35, 70, 105, 140, 175, 230, 265, 300, 355, 590, 640};
    for (int k = 0; k < kEditButtonCount; ++k) {
        auto* button = new QPushButton(Q(b.captions[k]), this);
        button->setGeometry(822, tops[k], 188, 30);
        button->setFont(Font("Arial", 9, true));
        // Relies on ExtractEditButton values running from 0 to kEditButtonCount - 1 in the same
        // order as tops.
        const auto which = static_cast<ExtractEditButton>(k);
        connect(button, &QPushButton::clicked, this, [this, which] { Run(which); });
        buttons_[k] = button;
    }
}

void ExtractEditorScreen::Run(ExtractEditButton b) {
    // The caption refresh and Fill below run whether or not the guarded action succeeds.
    Guarded([&] { RunExtractEditorButton(app_.college, app_.session, app_.dialogs, b); });
    if (app_.window) app_.window->RefreshCaption();
    Fill();
}

void ExtractEditorScreen::Fill() {
    LayOut();
    const College& m = app_.college;
    const Session& s = app_.session;
    heading_->setText(Q(ExtractEditorHeading(m, s)));
    grid_->SetGrid(ExtractEditorGrid(m, s));
    grid_->SetSelected(ExtractEditorLine(m, s), 1);
    groups_->SetGrid(ExtractEditorGroupGrid(m, s));
    // The group list is highlighted in column 0, at the session's selected group.
    groups_->SetSelected(s.sel.group, 0);
    const ExtractEditorButtons b = ExtractEditorButtonStates(m, s);
    for (int k = 0; k < kEditButtonCount; ++k) {
        buttons_[k]->setText(Q(b.captions[k]));
        buttons_[k]->setEnabled(b.enabled[k]);
    }
}

namespace {
// Maps kExtract and kExtractEdit to factories for the two screens.
const ScreenWidgetRegistration kExtractView({{ScreenId::kExtract},
                                             [](AppContext& app) -> Screen* { return new ExtractViewScreen(app); }});
const ScreenWidgetRegistration kExtractEditor({{ScreenId::kExtractEdit},
                                               [](AppContext& app) -> Screen* { return new ExtractEditorScreen(app); }});
}  // namespace
