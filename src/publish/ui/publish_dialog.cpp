// "Печать" → "Опубликовать расписание...": asks for the site's folder (with a
// folder dialog) and the calendars' dates, publishes, and says what was written
// or why nothing was.
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/qt_dialogs.h"
#include "publish/publish.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"

namespace {

// QDate and CalendarDate both count months and days from 1, so the year, month and day carry over
// unchanged in both directions.
QDate ToQDate(const CalendarDate& d) { return QDate(d.year, d.month, d.day); }
CalendarDate FromQDate(const QDate& d) { return {d.year(), d.month(), d.day()}; }

// The field is owned by `parent` and is deleted with it; the object name identifies the field, and
// the pop-up calendar and "dd.MM.yyyy" format are the same for both date fields.
QDateEdit* DateField(QWidget* parent, const char* name, const CalendarDate& date) {
    auto* edit = new QDateEdit(ToQDate(date), parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat("dd.MM.yyyy");
    return edit;
}

void PublishFromMenu(MainWindow& window) {
    AppContext& app = window.app();
    PublishState& state = app.session.Get<PublishState>();
    const CalendarDate today = TodayOf(app.clock.Now());
    // An empty remembered folder becomes "site" inside the college's work folder, made absolute;
    // after the first publication the last folder entered stays in the session's PublishState.
    if (state.folder.empty()) state.folder = QDir(QString::fromStdString(app.college.config.workFolder)).absoluteFilePath("site").toStdString();

    QDialog dialog(&window);
    dialog.setWindowTitle("Опубликовать расписание");
    auto* form = new QFormLayout(&dialog);
    auto* intro = new QLabel("Страницы групп, преподавателей и аудиторий и календари групп и преподавателей "
                             "записываются в папку целиком; прежнее содержимое папки заменяется.", &dialog);
    intro->setWordWrap(true);
    form->addRow(intro);
    auto* folder = new QLineEdit(Q(state.folder), &dialog);
    folder->setObjectName("folder");
    folder->setMinimumWidth(360);
    auto* browse = new QPushButton("Обзор...", &dialog);
    browse->setObjectName("browse");
    auto* row = new QHBoxLayout;
    row->addWidget(folder);
    row->addWidget(browse);
    form->addRow("Папка сайта:", row);
    QDateEdit* from = DateField(&dialog, "from", today);
    // The end date is derived from today by DefaultPublishEnd, while the start defaults to today
    // itself.
    QDateEdit* to = DateField(&dialog, "to", DefaultPublishEnd(today));
    form->addRow("Календари с:", from);
    form->addRow("по:", to);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText("Опубликовать");
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The lambda captures `folder` and `dialog` by reference; it can only run while dialog.exec()
    // below is running.
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
        // The folder itself may not exist yet: the dialog starts from the nearest one that does.
        QDir start(folder->text());
        // Climbs one level at a time while the path is missing; the loop also stops when cdUp
        // fails, for example at the root.
        while (!start.exists() && start.cdUp()) {
        }
        const QString chosen = QFileDialog::getExistingDirectory(&dialog, "Папка для расписания", start.absolutePath());
        // A cancelled folder dialog returns an empty string, which leaves the typed text as it
        // was.
        if (!chosen.isEmpty()) folder->setText(chosen);
    });
    // On Cancel, state.folder keeps its earlier value and nothing is published.
    if (dialog.exec() != QDialog::Accepted) return;

    // The trimmed folder is stored before publishing, so it is remembered even when PublishSite
    // throws.
    state.folder = folder->text().trimmed().toStdString();
    const CalendarDate first = FromQDate(from->date()), last = FromQDate(to->date());
    // Both paths below clear the busy state before showing their dialog, so no message appears
    // while the window is marked busy.
    window.SetBusy(true);
    try {
        const PublishSummary summary = PublishSite(app.college, state.folder, app.clock.Now(), first, last);
        window.SetBusy(false);
        std::string text;
        // The report's lines are joined with newlines and no newline goes before the first line;
        // an empty report gives an empty message.
        for (const std::string& line : PublishReport(summary, first, last)) text += (text.empty() ? "" : "\n") + line;
        app.dialogs.Message(text);
    } catch (const std::exception& e) {
        window.SetBusy(false);
        app.dialogs.Error(PublishFailureText(e));
    }
}

// The registration object is built at static initialisation; the command it adds captures the
// window by reference and calls PublishFromMenu with it.
const ScreenWidgetRegistration kPublishCommand({{}, nullptr, [](MainWindow& window) {
    window.AddCommand(MenuCommand::PublishSite, [&window] { PublishFromMenu(window); });
}});

}  // namespace
