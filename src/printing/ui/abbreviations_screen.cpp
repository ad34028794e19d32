/*
 * Builds the abbreviations screen: a grid of abbreviation rows, a list of groups, the full
 * discipline name, and two edit fields (group and subgroup) with Save and Remove buttons. LayOut
 * creates the widgets once, and Fill re-selects the row stored in the session's AbbreviationsState
 * before calling Paint. Paint reloads every widget from the college and the session. Clicks and
 * edits change session state through the abbreviation functions, then repaint; typing repaints
 * only the field colours and counts, so the text being typed is never replaced while it is edited.
 */
#include "printing/ui/abbreviations_screen.h"

#include "platform/qt/qt_dialogs.h"
#include "printing/abbreviations.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "store/pseudonyms.h"

namespace {

// The label gets `parent` as its Qt parent, so it is deleted with the screen; it sits at the
// absolute rectangle `at` in Arial of the given point size.
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect at, int size, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    l->setFont(Font("Arial", size, bold));
    return l;
}

}  // namespace

// Nothing is built here; LayOut creates the widgets on first use.
AbbreviationsScreen::AbbreviationsScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

void AbbreviationsScreen::LayOut() {
    // Fill calls LayOut every time, so a non-null grid_ marks the widgets as already built and
    // prevents a second set of widgets and connections.
    if (grid_) return;
    title_ = MakeLabel(this, "", {5, 5, 400, 26}, 12, true);

    grid_ = new DrawnGrid(this);
    grid_->setGeometry(5, 35, 885, 420);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click on row 0 changes nothing; any other row becomes the selected abbreviation row, and
    // the whole screen is repainted from the new state.
    connect(grid_, &DrawnGrid::cellClicked, this, [this](int row, int) {
        if (row == 0) return;
        SelectAbbreviationRow(app_.college, app_.session, row);
        Paint();
    });

    groups_ = new DrawnGrid(this);
    groups_->setGeometry(900, 35, 110, 650);
    groups_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As for the main grid, row 0 is ignored; another row picks that group, whose rows and fields
    // Paint then shows.
    connect(groups_, &DrawnGrid::cellClicked, this, [this](int row, int) {
        if (row == 0) return;
        ChooseAbbreviationGroup(app_.college, app_.session, row);
        Paint();
    });

    MakeLabel(this, "Полное название дисциплины", {5, 465, 400, 20}, 9, false);
    name_ = MakeLabel(this, "", {5, 485, 885, 24}, 11, true);
    name_->setStyleSheet("background-color: #FFFFFF;");
    // Index 0 is the group field and index 1 the subgroup field; their columns start at x = 5 and
    // x = 445, and each shows its own character limit as "Max = N".
    const char* const heads[2] = {"Группа", "Подгруппа"};
    for (int k = 0; k < 2; ++k) {
        const int left = 5 + k * 440;
        const int limit = k == 0 ? kGroupCellChars : kSubgroupCellChars;
        MakeLabel(this, heads[k], {left, 520, 200, 20}, 9, false);
        MakeLabel(this, Q("Max = " + std::to_string(limit)), {left + 330, 520, 100, 20}, 9, true);
        fields_[k] = new QLineEdit(this);
        fields_[k]->setGeometry(left, 542, 430, 26);
        fields_[k]->setFont(Font("Arial", 11, true));
        // The abbreviation functions number the fields from 1, so kind is 1 or 2; field(kind) in
        // the header maps back with kind - 1.
        const int kind = k + 1;
        // textEdited fires only on user typing, not on the setText calls in Paint, so refilling
        // the fields never feeds back into SetAbbreviationField.
        connect(fields_[k], &QLineEdit::textEdited, this, [this, kind](const QString& text) {
            SetAbbreviationField(app_.session, kind, text.toStdString());
            PaintFields();
        });
        MakeLabel(this, "Знаки", {left, 572, 50, 20}, 9, false);
        lengths_[k] = MakeLabel(this, "", {left + 50, 572, 60, 20}, 9, true);
        // The overflow line starts empty; PaintFields shows it only while the field view reports
        // overflow text.
        overflow_[k] = MakeLabel(this, "", {left, 596, 430, 24}, 11, true);
    }
    save_ = new QPushButton("Сохранить", this);
    save_->setGeometry(5, 640, 150, 32);
    save_->setFont(Font("Arial", 10, true));
    // After saving, the window caption is refreshed when a main window exists, and Fill re-selects
    // the stored row so that the grid reflects the saved data.
    connect(save_, &QPushButton::clicked, this, [this] {
        Guarded([this] { SaveAbbreviation(app_.college, app_.session, app_.dialogs); });
        if (app_.window) app_.window->RefreshCaption();
        Fill();
    });
    remove_ = new QPushButton("Удалить", this);
    remove_->setGeometry(165, 640, 150, 32);
    remove_->setFont(Font("Arial", 10, true));
    // Same sequence as Save: change the data, refresh the caption if there is a window, then
    // reload the screen.
    connect(remove_, &QPushButton::clicked, this, [this] {
        Guarded([this] { RemoveAbbreviation(app_.college, app_.session, app_.dialogs); });
        if (app_.window) app_.window->RefreshCaption();
        Fill();
    });
}

void AbbreviationsScreen::Fill() {
    LayOut();
    // The row is read back from the session, so the selection survives leaving and reopening the
    // screen.
    SelectAbbreviationRow(app_.college, app_.session, app_.session.Get<AbbreviationsState>().row);
    Paint();
}

void AbbreviationsScreen::Paint() {
    const College& m = app_.college;
    const Session& s = app_.session;
    // When sel.group is not a valid index, the title shows just "Группа " with no number.
    title_->setText(Q("Группа " + (m.groups.valid(s.sel.group) ? m.groups[s.sel.group].number : std::string())));
    grid_->SetGrid(AbbreviationGrid(m, s));
    grid_->SetSelected(s.Get<AbbreviationsState>().row, 0);
    groups_->SetGrid(AbbreviationGroupGrid(m, s));
    const std::string discipline = SelectedAbbreviationDiscipline(m, s);
    // An empty discipline leaves the name label blank; otherwise the text gets a leading space.
    name_->setText(Q(discipline.empty() ? "" : " " + WithoutMarker(discipline)));
    // Only Paint writes the field texts; PaintFields, which also runs on every keystroke, leaves
    // them alone.
    for (int k = 0; k < 2; ++k) fields_[k]->setText(Q(AbbreviationFieldView(m, s, k + 1).text));
    PaintFields();
}

void AbbreviationsScreen::PaintFields() {
    for (int k = 0; k < 2; ++k) {
        // Colours, the character count and the overflow text come from the field view; the
        // overflow label is hidden whenever its text is empty.
        const AbbreviationField f = AbbreviationFieldView(app_.college, app_.session, k + 1);
        fields_[k]->setStyleSheet(QString("background-color: %1;").arg(ToQ(f.background).name()));
        lengths_[k]->setText(Q(f.length));
        overflow_[k]->setText(Q(f.overflow));
        overflow_[k]->setVisible(!f.overflow.empty());
        overflow_[k]->setStyleSheet(QString("background-color: %1; color: %2;")
                                        .arg(ToQ(f.overflowBackground).name(), ToQ(f.overflowColour).name()));
    }
}

namespace {
// Registers, during static initialisation, the factory that creates this screen for
// ScreenId::kAbbreviations.
const ScreenWidgetRegistration kAbbreviations({{ScreenId::kAbbreviations},
                                               [](AppContext& app) -> Screen* { return new AbbreviationsScreen(app); }});
}  // namespace
