#include "platform/qt/document_opener.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <optional>

namespace {

// One answer of the desktop's "xdg-mime" (its first line): "" when it has none,
// nullopt when it cannot be asked.
std::optional<QString> AskMime(const QStringList& arguments) {
    const QString tool = QStandardPaths::findExecutable("xdg-mime");
    if (tool.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit) return std::nullopt;
    if (process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).section('\n', 0, 0).section(';', 0, 0).trimmed();
}

}  // namespace

bool OpenWithDesktop(const std::string& path) {
    const QString file = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) return false;
    // The opener starts detached and reports nothing back, so a type without a
    // program is found out before, asking as the opener will ask.
    if (const std::optional<QString> type = AskMime({"query", "filetype", file})) {
        if (type->isEmpty()) return false;
        if (const std::optional<QString> program = AskMime({"query", "default", *type}); program && program->isEmpty())
            return false;
    }
    // What Qt's desktop services run on a Linux desktop, started the same way
    // (detached), so that it works on every platform plugin.
    return QProcess::startDetached(opener, {file});
}
