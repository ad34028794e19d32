/*
 * Builds the now screen from two parts. A fixed side panel holds the clock or photograph, the day
 * and lesson pickers, the summary lines, the duty and state-practice labels and the bell table;
 * room grids are placed from the session's room layout. Fill runs in a set order: LayOut (once),
 * ShowNowView to compute the state, LayOutRooms to place widgets from that state, then Redraw.
 * Clicks that change the model's view go through Again, which reshows the screen and so reruns
 * Fill. Clicks that only toggle panel parts or the selected room call Redraw directly.
 */
#include "views/ui/now_screen.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/ui/hints.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "views/now_view.h"

// The clock picture, drawn by the model's clock drawing; a click returns to the present.
class ClockPicture : public ClickableLabel {
public:
    ClockPicture(const College& college, const Session& session, QWidget* parent)
        : ClickableLabel(parent), college_(college), session_(session) {}

protected:
    // Paints through a QtCanvas wrapped around this label's painter. The college and session it
    // refers to must outlive the widget.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QtCanvas canvas(p);
        DrawClock(college_, session_, canvas);
    }

private:
    const College& college_;
    const Session& session_;
};

namespace {

constexpr int kPanelLeft = 8;
constexpr int kClockTop = 32;

// The colours are applied through a style sheet built from their hex names. Each call replaces the
// label's previous sheet, which is why Redraw can repaint the summary lines on every pass.
void Paint(QLabel* l, Colour background, Colour text) {
    l->setAutoFillBackground(true);
    l->setStyleSheet(QString("background-color: %1; color: %2;").arg(ToQ(background).name(), ToQ(text).name()));
}

// Both scroll bars are off, so rows or columns beyond the set geometry are cut off rather than
// scrolled.
DrawnGrid* FixedGrid(QWidget* parent) {
    auto* g = new DrawnGrid(parent);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

}  // namespace

NowScreen::NowScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

QWidget* NowScreen::clock() const { return clock_; }

// Reshowing through the window reruns Fill, so ShowNowView recomputes the state; without a window,
// Fill is called directly.
void NowScreen::Again() {
    if (app_.window) app_.window->ShowScreen(ScreenId::kNow);
    else Fill();
}

void NowScreen::LayOut() {
    // title_ marks the fixed panel as built, so later calls return at once.
    if (title_) return;
    College& m = app_.college;
    Session& s = app_.session;

    title_ = new ClickableLabel(this);
    title_->setGeometry(kPanelLeft, 4, kClockWidth, 26);
    title_->setFont(QFont("Arial", 14, QFont::Bold));
    title_->setStyleSheet("color: #FF0000;");
    title_->setCursor(Qt::PointingHandCursor);
    connect(title_, &ClickableLabel::clicked, this, [this] {
        ToggleFreeRooms(app_.session);
        Redraw();
    });

    clock_ = new ClockPicture(m, s, this);
    clock_->setGeometry(kPanelLeft, kClockTop, kClockWidth, kClockHeight);
    SetHint(clock_, "Переход к настоящему моменту");
    connect(clock_, &ClickableLabel::clicked, this, [this] {
        NowBackToPresent(app_.session);
        Again();
    });
    photo_ = new ClickableLabel(this);
    photo_->setGeometry(kPanelLeft, kClockTop, kClockWidth, 155);
    photo_->setScaledContents(true);
    photo_->hide();
    connect(photo_, &ClickableLabel::clicked, this, [this] {
        HideNowPhotograph(app_.session);
        Redraw();
    });

    days_ = FixedGrid(this);
    // The width fits six 43-pixel day columns plus 2 pixels: 6 * 43 + 2 = 260.
    days_->setGeometry(kPanelLeft, 140, 6 * 43 + 2, 23);
    connect(days_, &DrawnGrid::cellClicked, this, [this](int, int c) {
        // Grid columns count from 0 and days from 1, so column 2 picks day 3.
        NowPickDay(app_.session, c + 1);
        Again();
    });
    lessons_ = FixedGrid(this);
    // Fourteen 18-pixel lesson columns; as with days, column c picks lesson c + 1.
    lessons_->setGeometry(kPanelLeft, 166, 14 * 18 + 2, 23);
    connect(lessons_, &DrawnGrid::cellClicked, this, [this](int, int c) {
        NowPickLesson(app_.session, c + 1);
        Again();
    });
    for (int i = 0; i < 2; ++i) {
        summary_[i] = new QLabel(this);
        summary_[i]->setGeometry(kPanelLeft, 194 + i * 21, kClockWidth, 20);
        summary_[i]->setFont(QFont("Arial", 9, QFont::Bold));
    }
    duty_ = new ClickableLabel(this);
    duty_->setGeometry(kPanelLeft, 240, kClockWidth, 20);
    duty_->setFont(QFont("Arial", 9, QFont::Bold));
    duty_->setCursor(Qt::PointingHandCursor);
    connect(duty_, &ClickableLabel::clicked, this, [this] {
        Guarded([this] { AskDutyGroup(app_.college, app_.dialogs); });
        Again();
    });
    for (int k = 1; k <= 6; ++k) {
        auto* l = new ClickableLabel(this);
        // The six slots sit 44 pixels apart and are 42 wide, so slot 3 starts at 8 + 2 * 44 = 96.
        l->setGeometry(kPanelLeft + (k - 1) * 44, 264, 42, 20);
        l->setFont(QFont("Arial", 9, QFont::Bold));
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        Paint(l, 0xFFFBF0, 0x000000);
        connect(l, &ClickableLabel::clicked, this, [this, k] {
            Guarded([this, k] { AskStatePracticeGroup(app_.college, app_.session, app_.dialogs, k); });
            Again();
        });
        practice_[k - 1] = l;
    }

    bells_ = FixedGrid(this);
    // The width is 28 + 92 + 36 + 100 + 6 = 262, and the height is 15 rows of 21 plus 2 = 317. The
    // duty and practice labels fall inside this area until LayOutRooms moves them down.
    bells_->setGeometry(kPanelLeft, 242, 28 + 92 + 36 + 100 + 6, 15 * 21 + 2);
    connect(bells_, &DrawnGrid::cellClicked, this, [this](int, int c) {
        // Only a click in column 3 clears the selected room; clicks in other columns do nothing.
        if (c != 3) return;
        DeselectNowRoom(app_.session);
        Redraw();
    });

    free_ = new DrawnGrid(this);
    free_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    free_->hide();
}

// The room grids stand where "audsei.ini" puts them, read when the screen is shown.
void NowScreen::LayOutRooms() {
    const NowViewState& st = app_.session.Get<NowViewState>();
    // The layout's head places the duty-group label and the state-practice labels
    // (0 where the file gives no place: under the bell table then).
    auto head = [&st](size_t k, int otherwise) {
        // A missing or non-positive entry falls back to the given value, so with an empty head the
        // duty label lands at y 566 and the practice labels at y 590.
        return k < st.layout.head.size() && st.layout.head[k] > 0 ? st.layout.head[k] : otherwise;
    };
    duty_->move(kPanelLeft, head(0, 566));
    for (int k = 1; k <= 6; ++k) practice_[k - 1]->move(kPanelLeft + (k - 1) * 44, head(1, 590));
    // While the part count is unchanged and the grids exist, the room widgets built earlier are
    // kept as they are.
    if (roomParts_ == st.layout.parts.size() && !roomGrids_.empty()) return;
    // Deleting the old widgets also removes their signal connections, so no old click handlers
    // stay behind.
    for (QLabel* l : roomCaptions_) delete l;
    for (DrawnGrid* g : roomGrids_) delete g;
    roomCaptions_.clear();
    roomGrids_.clear();
    roomParts_ = st.layout.parts.size();
    for (size_t i = 0; i < st.layout.parts.size(); ++i) {
        const RoomLayoutPart& part = st.layout.parts[i];
        auto* caption = new QLabel(Q(part.caption), this);
        caption->setGeometry(part.captionLeft, part.captionTop, part.captionWidth, part.captionHeight);
        caption->setFont(QFont("Arial", 9, QFont::Bold));
        caption->setVisible(part.captionShown == 1);
        roomCaptions_.push_back(caption);
        DrawnGrid* g = FixedGrid(this);
        g->setGeometry(part.gridLeft, part.gridTop, part.gridWidth, part.gridHeight);
        g->setVisible(part.gridShown == 1);
        const int first = part.firstRoom;
        // first is copied into each lambda, so column c of a part selects room firstRoom + c; for
        // example, firstRoom 12 and column 3 give room 15.
        connect(g, &DrawnGrid::cellClicked, this, [this, first](int, int c) {
            SelectNowRoom(app_.college, app_.session, first + c);
            Redraw();
        });
        connect(g, &DrawnGrid::cellDoubleClicked, this, [this, first](int, int c) {
            // An invalid room number is passed as 0, and the room week opens only when SelectRoom
            // returns true.
            if (!SelectRoom(app_.session, app_.college.rooms.valid(first + c) ? first + c : 0)) return;
            if (app_.window) app_.window->ShowScreen(ScreenId::kWeekRoom);
        });
        roomGrids_.push_back(g);
    }
}

void NowScreen::Fill() {
    LayOut();
    // If ShowNowView fails, Guarded catches it and the room layout and redraw still run.
    Guarded([&] { ShowNowView(app_.college, app_.session, app_.clock); });
    LayOutRooms();
    Redraw();
}

void NowScreen::Redraw() {
    College& m = app_.college;
    Session& s = app_.session;
    const NowViewState& st = s.Get<NowViewState>();

    title_->setText(Q(NowTitle(s)));
    bells_->SetGrid(BellGrid(m, s));
    days_->SetGrid(DayPickerGrid(m, s));
    lessons_->SetGrid(LessonPickerGrid(m, s));
    // Grid i receives part index i, which matches the order in which LayOutRooms built the grids.
    for (size_t i = 0; i < roomGrids_.size(); ++i) roomGrids_[i]->SetGrid(NowRoomGrid(m, s, static_cast<int>(i)));

    // The photograph is shown only when the state asks for it and holds a non-empty image.
    const bool photo = st.photograph && st.image && !st.image->empty();
    if (photo) {
        const RgbImage& img = *st.image;
        // The QImage wraps the pixel buffer without copying, with rows of width * 3 bytes. copy()
        // detaches it, so the pixmap no longer refers to the state's buffer.
        QImage image(img.pixels.data(), img.width, img.height, img.width * 3, QImage::Format_RGB888);
        photo_->setPixmap(QPixmap::fromImage(image.copy()));
    }
    photo_->setVisible(photo);
    // While the photograph shows, the pickers and the duty and practice labels hide, and the
    // summary lines switch from blue on 0xFFFBF0 to black on colourC.
    for (QWidget* w : std::initializer_list<QWidget*>{days_, lessons_, duty_}) w->setVisible(!photo);
    for (ClickableLabel* l : practice_) l->setVisible(!photo);
    for (int i = 0; i < 2; ++i) {
        summary_[i]->setText(Q(NowSummaryLine(m, s, i + 1)));
        Paint(summary_[i], photo ? m.config.colourC : 0xFFFBF0, photo ? 0x000000 : 0x0000FF);
    }
    duty_->setText(Q(DutyGroupText(m)));
    for (int k = 1; k <= 6; ++k) practice_[k - 1]->setText(Q(StatePracticeText(m, k)));

    if (st.freeRooms) {
        const Grid list = FreeRoomsGrid(m, s);
        free_->SetGrid(list);
        // A list of more than 15 rows gets 620 pixels of height, otherwise 400.
        free_->setGeometry(kPanelLeft, kClockTop, 112, list.rows > 15 ? 620 : 400);
        free_->raise();
        free_->show();
        // Row 1 is scrolled into view and selected before the list takes focus.
        free_->ScrollToRow(1);
        free_->SetSelected(1, 0);
        free_->setFocus();
    } else {
        free_->hide();
    }
    // The clock shows only when neither the photograph nor the free-room list covers it; update()
    // repaints it from the current state.
    clock_->setVisible(!photo && !st.freeRooms);
    clock_->update();
}

namespace {
// Besides the screen factory, registers two menu commands. One returns to the present, the other
// sets mode 2, and both then show the now screen.
const ScreenWidgetRegistration kNow({{ScreenId::kNow}, [](AppContext& app) -> Screen* { return new NowScreen(app); },
                                     [](MainWindow& window) {
                                         window.AddCommand(MenuCommand::NowPresent, [&window] {
                                             NowBackToPresent(window.app().session);
                                             window.ShowScreen(ScreenId::kNow);
                                         });
                                         window.AddCommand(MenuCommand::NowLesson, [&window] {
                                             window.app().session.Get<NowViewState>().mode = 2;
                                             window.ShowScreen(ScreenId::kNow);
                                         });
                                     }});
}  // namespace
