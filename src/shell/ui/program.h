// The running program: the semester it has open (model, session and main window)
// and how a semester folder is found at start and opened from "Файл".
#pragma once
#include <QObject>
#include <QSettings>
#include <memory>
#include <optional>
#include <string>

#include "college/college.h"
#include "college/session.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

class MainWindow;

class Program : public QObject {
    Q_OBJECT
public:
    // `settings` remembers the semester opened last and the window's place.
    Program(Dialogs& dialogs, const Clock& clock, QSettings& settings);
    ~Program() override;

    // The semester to open at start: `folder` when given; else the working
    // folder when it holds "urk-jer.ini"; else the one opened last; else the one
    // the operator chooses. A semester that fails shows its error and the chooser
    // is offered again. False when the operator cancelled the chooser.
    bool Start(const std::optional<std::string>& folder);
    // Opens the semester of `folder` in a new window that replaces the open one.
    // On failure the error has been shown, the open semester stays and false is returned.
    bool Open(const std::string& folder);
    // "Файл" -> "Открыть семестр...": the chooser, then Open.
    void ChooseAndOpen();

    MainWindow* window() const;
    const std::string& folder() const;

signals:
    // The operator closed the open semester's window: the program ends.
    void finished();

private:
    struct Semester;
    std::optional<std::string> Choose();

    Dialogs& dialogs_;
    const Clock& clock_;
    QSettings& settings_;
    std::unique_ptr<Semester> open_;
};

// The chooser's caption.
inline constexpr const char* kChooseSemesterCaption = "Выберите папку семестра (с файлом urk-jer.ini)";
