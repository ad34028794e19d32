/*
 * Maps the font names the screens use to Liberation faces, and installs Qt's own Russian texts for
 * the whole application.
 */
#include "platform/qt/program_setup.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void SetUpProgram(QApplication& app) {
    static const char* const kSubstitutions[][2] = {
        {"Arial", "Liberation Sans"}, {"Times", "Liberation Serif"}, {"Times New Roman", "Liberation Serif"},
        {"Courier", "Liberation Mono"}, {"Courier New", "Liberation Mono"},
    };
    for (const auto& s : kSubstitutions) QFont::insertSubstitution(s[0], s[1]);

    // The program speaks Russian whatever the machine's locale says.
    auto* translator = new QTranslator(&app);
    // The translator is owned by app; when qtbase's Russian file is not found it is deleted again
    // and Qt's texts stay as they are.
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}
