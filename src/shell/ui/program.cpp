/*
 * Keeps at most one open semester (its model, session and main window together in a Semester) and
 * swaps it for another on each successful Open. Start picks a folder from the argument, the
 * working folder, the remembered folder or the chooser, then retries through the chooser until
 * Open succeeds or the chooser is cancelled. Open builds the whole new window before touching the
 * open semester, so a failure leaves it in place. Only on success is the folder remembered and the
 * old semester retired.
 */
#include "shell/ui/program.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "platform/qt/qt_dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"

// The window is declared last, so it is destroyed first, before the college and session it was
// built on.
struct Program::Semester {
    std::string folder;
    std::unique_ptr<College> college = std::make_unique<College>();
    Session session;
    std::unique_ptr<MainWindow> window;
};

namespace {

bool HoldsSemester(const QString& folder) { return QFileInfo::exists(QDir(folder).filePath("urk-jer.ini")); }

const char* const kLastFolderKey = "semester/folder";

}  // namespace

Program::Program(Dialogs& dialogs, const Clock& clock, QSettings& settings)
    : dialogs_(dialogs), clock_(clock), settings_(settings) {}

Program::~Program() = default;

MainWindow* Program::window() const { return open_ ? open_->window.get() : nullptr; }

const std::string& Program::folder() const {
    // A function-local static keeps the returned reference valid while no semester is open.
    static const std::string none;
    return open_ ? open_->folder : none;
}

std::optional<std::string> Program::Choose() {
    QString start = settings_.value(kLastFolderKey).toString();
    if (start.isEmpty()) start = QDir::homePath();
    return dialogs_.ChooseFolder(kChooseSemesterCaption, start.toStdString());
}

bool Program::Start(const std::optional<std::string>& given) {
    std::optional<std::string> folder = given;
    if (!folder) {
        const QString last = settings_.value(kLastFolderKey).toString();
        // The working folder wins over the remembered one; a given folder skips both checks.
        if (HoldsSemester(QDir::currentPath()))
            folder = QDir::currentPath().toStdString();
        else if (!last.isEmpty() && HoldsSemester(last))
            folder = last.toStdString();
    }
    while (true) {
        if (!folder) folder = Choose();
        if (!folder) return false;
        if (Open(*folder)) return true;
        // A folder that failed is dropped, so the next turn offers the chooser; only a cancel ends
        // the loop.
        folder.reset();
    }
}

bool Program::Open(const std::string& folder) {
    // The new window takes the place the open one has now.
    if (open_) open_->window->RememberPlace();
    auto next = std::make_unique<Semester>();
    next->folder = QDir(QString::fromStdString(folder)).absolutePath().toStdString();
    next->window = std::make_unique<MainWindow>(*next->college, next->session, dialogs_, clock_);
    MainWindow& window = *next->window;
    window.UseSettings(&settings_);
    // Dialogs are parented to the new window here; a failed start puts the parent back to the open
    // window, or none.
    if (auto* qt = dynamic_cast<QtDialogs*>(&dialogs_)) qt->SetParent(&window);
    AddAllScreens(window);
    window.AddCommand(MenuCommand::OpenSemester, [this] { ChooseAndOpen(); });
    window.show();
    if (!window.Start(next->folder)) {
        // The failed window goes without telling anyone it was closed.
        window.hide();
        if (auto* qt = dynamic_cast<QtDialogs*>(&dialogs_)) qt->SetParent(open_ ? open_->window.get() : nullptr);
        return false;
    }
    settings_.setValue(kLastFolderKey, QString::fromStdString(next->folder));
    // A replaced window that closes later no longer matches window(), so it does not emit
    // finished.
    connect(&window, &MainWindow::closed, this, [this, w = &window] {
        if (this->window() == w) emit finished();
    });
    if (open_) {
        // The replaced window may be running the very menu command that opened
        // the new one: it and its semester go once that command has returned.
        Semester* old = open_.release();
        old->window->hide();
        // A zero-delay timer runs the delete on a later turn of the event loop, after the current
        // command returns.
        QTimer::singleShot(0, this, [old] { delete old; });
    }
    open_ = std::move(next);
    return true;
}

void Program::ChooseAndOpen() {
    if (std::optional<std::string> folder = Choose()) Open(*folder);
}
