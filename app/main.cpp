// Урокосет: opens the semester of the folder given, of the working folder, the
// one opened last or the one the operator chooses.
#include "platform/qt/guarded_application.h"
#include <QIcon>
#include <QSettings>
#include <clocale>
#include <cstdio>
#include <optional>
#include <string>

#include "base/numbers.h"
#include "platform/docx.h"
#include "platform/qt/document_opener.h"
#include "platform/qt/program_setup.h"
#include "platform/qt/qt_dialogs.h"
#include "shell/ui/program.h"

namespace {

const char* const kUsage =
    "Использование: urokoset [ПАПКА]\n"
    "Урокосет: расписание колледжа. Открывает семестр папки ПАПКА (с файлом urk-jer.ini);\n"
    "без неё - семестр рабочей папки, иначе открытый в прошлый раз, иначе спрашивает папку.\n"
    "  -h, --help     эта справка\n"
    "  --version      версия программы\n";

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--version") {
            std::puts("urokoset " URK_VERSION);
            return 0;
        }
        if ((a.size() > 1 && a[0] == '-') || folder) {
            std::fprintf(stderr, "urokoset: лишний или неизвестный аргумент \"%s\"\n%s", a.c_str(), kUsage);
            return 2;
        }
        folder = a;
    }

    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Урокосет");
    QApplication::setApplicationVersion(URK_VERSION);
    // The desktop entry and the icon the desktop shows for the window.
    QGuiApplication::setDesktopFileName("urokoset");
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QString(":/icons/urokoset-%1.png").arg(size));
    QApplication::setWindowIcon(QIcon::fromTheme("urokoset", icon));
    SetUpProgram(app);
    // Reals in files use the user's decimal separator; the program's own number
    // conversions stay in the C locale.
    SetDecimalSeparator(DecimalSeparatorFromLocale());
    std::setlocale(LC_NUMERIC, "C");
    // A saved report opens in the desktop's program for ".docx" documents.
    SetDocumentOpener(OpenWithDesktop);

    // ~/.config/urokoset/urokoset.conf: the semester opened last, the window's place.
    QSettings settings("urokoset", "urokoset");
    QtDialogs dialogs;
    SystemClock clock;
    // The program ends when the open semester's window is closed, not when a
    // window that failed to start or was replaced goes.
    QApplication::setQuitOnLastWindowClosed(false);
    Program program(dialogs, clock, settings);
    QObject::connect(&program, &Program::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    if (!program.Start(folder)) return 1;
    return app.exec();
}
