/*
 * Turns an exception escaping any event handler into a critical box over the active window, so the
 * event loop goes on; that event then counts as unhandled.
 */
#include "platform/qt/guarded_application.h"

#include <QMessageBox>

#include "base/file_error.h"

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const FileError& e) {
        // FileError is caught before std::exception so that its Describe() text is shown, not its
        // what().
        message = QString::fromStdString(e.Describe());
    } catch (const std::exception& e) {
        message = QString::fromStdString(e.what());
    }
    QMessageBox::critical(activeWindow(), applicationName(), message);
    return false;
}
