// Урокосет: started in the working folder that holds "urk-jer.ini".
#include "platform/qt/guarded_application.h"
#include <QDesktopServices>
#include <QUrl>
#include <clocale>

#include "platform/qt/program_setup.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "base/numbers.h"
#include "platform/docx.h"

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Урокосет");
    SetUpProgram(app);
    // Reals in files use the user's decimal separator; the program's own number
    // conversions stay in the C locale.
    SetDecimalSeparator(DecimalSeparatorFromLocale());
    std::setlocale(LC_NUMERIC, "C");
    // A saved report opens in the desktop's program for ".docx" documents.
    SetDocumentOpener([](const std::string& path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    });

    auto college = std::make_unique<College>();
    Session session;
    QtDialogs dialogs;
    SystemClock clock;
    MainWindow window(*college, session, dialogs, clock);
    dialogs.SetParent(&window);
    AddAllScreens(window);
    window.show();
    // A failed start-up has shown its error; the program offers nothing on a
    // half-loaded model and closes.
    if (!window.Start(".")) return 1;
    return app.exec();
}
