// Widget tests run with a real QApplication on the offscreen platform, set up as
// the program sets itself up.
#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

#include "platform/qt/program_setup.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    SetUpProgram(app);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
