// urokoset-cli: the headless companion. Loads a semester through the same
// start-up as the program and runs model operations from the command line.
#include <QApplication>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/docx.h"
#include "printing/reports.h"
#include "workload/orders.h"
#include "printing/print_commands.h"
#include "publish/publish.h"
#include "platform/qt/program_setup.h"
#include "platform/qt/qt_page_printer.h"
#include "platform/grid.h"
#include "shell/history.h"
#include "shell/navigation.h"
#include "shell/startup.h"
#include "shell/summary.h"
#include "shell/writer_lock.h"
#include "store/groups.h"
#include "store/rooms.h"
#include "base/file_error.h"
#include "base/numbers.h"
#include "absences/absent_groups.h"
#include "composition/auto_composition.h"
#include "timetable/bells.h"
#include "timetable/consistency.h"
#include "views/week_cells.h"

namespace {

const char* const kUsage =
    "Использование: urokoset-cli [--dir ПАПКА] [--at \"ГГГГ-ММ-ДД ЧЧ:ММ\"] КОМАНДА [АРГУМЕНТЫ]\n"
    "Открывает семестр папки ПАПКА (по умолчанию текущей), как программа Урокосет, и выполняет КОМАНДУ.\n"
    "  --dir ПАПКА     папка с файлом urk-jer.ini\n"
    "  --at ДАТА       часы программы стоят на этой дате и времени\n"
    "  --take-lock     команда, которая пишет, забирает блокировку записи у другого\n"
    "                  компьютера, чья программа уже не работает\n"
    "  --accept-teacher-changes  принять замену преподавателей в выписках\n"
    "                  (больше десяти строк), которую нашла загрузка\n"
    "  -h, --help      эта справка;  --version  версия\n"
    "Команды:\n"
    "  summary                 что есть в семестре\n"
    "  now                     идущий урок или перемена по расписанию звонков\n"
    "  week group|teacher|room КЛЮЧ   клетки недельной таблицы группы, преподавателя или аудитории\n"
    "  compose ГРУППА          автоматическое составление расписания группы (дисциплины \"по группе\")\n"
    "  check [--repair]        расписания против занятости преподавателей, строками экрана show 90;\n"
    "                          код 1 при расхождениях;\n"
    "                          --repair сначала переписывает коды 3 и 5\n"
    "  extract ГРУППА          выписка группы (как show 6 --group ГРУППА)\n"
    "  show ЭКРАН [--day Д] [--lesson У] [--mode Р] [--group НОМЕР] [--teacher ФАМИЛИЯ]\n"
    "       [--room НОМЕР] [--option НАЗВАНИЕ] [--list С]...\n"
    "                          все таблицы и тексты экрана номер ЭКРАН, как они нарисованы\n"
    "  report ИМЯ [--group НОМЕР] [--teacher ФАМИЛИЯ] [--room НОМЕР] [--day Д]\n"
    "       [--department К] [--list С]\n"
    "                          документ Word по шаблону ИМЯ в папку вывода; печатает путь документа\n"
    "  print ЛИСТ [АРГУМЕНТЫ] [--pdf ФАЙЛ]\n"
    "                          печатает лист или текст на принтере по умолчанию или пишет PDF:\n"
    "                          teachers N, groups СТРОКА, extract ГРУППА, department К ДЕНЬ, rooms V,\n"
    "                          text ИМЯ [КЛЮЧ] (group-teachers ГРУППА, teacher-week ФАМИЛИЯ,\n"
    "                          tarification ФАМИЛИЯ, specialisation КЛЮЧ, group-week ГРУППА, bells,\n"
    "                          no-rooms, abbreviations)\n"
    "  presence ФАМИЛИЯ present|absent\n"
    "                          отмечает преподавателя, пишет файл отсутствующих, печатает их число\n"
    "  publish ПАПКА [--from ГГГГ-ММ-ДД] [--to ГГГГ-ММ-ДД]\n"
    "                          расписание сайтом с календарями в папку ПАПКА\n"
    "  history                 изменения, новые сначала: номер, время, что сделано, файлы\n"
    "  undo [N]                отменяет N последних изменений (по умолчанию одно) одним шагом\n"
    "  redo                    возвращает последнее отменённое изменение\n";

// Every message goes to stderr with the program's name in front.
int Fail(const std::string& message, int code = 1) {
    std::cerr << "urokoset-cli: " << message << "\n";
    return code;
}

// A command line the program cannot take: what is wrong, and where the help is.
int Usage(const std::string& what = "неверная командная строка") {
    return Fail(what + " (справка: urokoset-cli --help)", 2);
}

void PrintNow(const College& model, const Clock& clock) {
    NowState s = ComputeNowState(model, clock);
    std::cout << "today: " << s.today << "\n"
              << "now: " << s.now << "\n"
              << "lesson: " << s.lesson << "\n"
              << "lesson minutes left: " << s.lessonMinutesLeft << "\n"
              << "break after: " << s.breakAfter << "\n"
              << "break minutes left: " << s.breakMinutesLeft << "\n";
}

// Prints the week-table cells of a group, teacher or room: one line per day and
// lesson whose columns 1..3 are not all empty. False when KEY names nothing.
bool PrintWeek(const College& college, const Session& session, const std::string& kind, const std::string& key) {
    const TeacherPosition teacher = kind == "teacher" ? FindTeacher(college, key) : TeacherPosition{};
    const int group = kind == "group" ? GroupPosition(college, key) : 0;
    const int room = kind == "room" ? RoomPosition(college, key) : 0;
    if (!teacher && group == 0 && room == 0) return false;
    for (int day = 1; day <= 6; ++day)
        for (int lesson = 1; lesson <= 14; ++lesson) {
            std::string cols[4];
            for (int c = 1; c <= 3; ++c) {
                if (group != 0)
                    cols[c] = GroupWeekCell(college, session, group, day, lesson, c).text;
                else if (teacher)
                    cols[c] = TeacherWeekCell(college, session, teacher.department, teacher.teacher, day, lesson, c).text;
                else
                    cols[c] = RoomWeekCell(college, session, room, day, lesson, c).text;
            }
            if (cols[1].empty() && cols[2].empty() && cols[3].empty()) continue;
            std::cout << day << "\t" << lesson << "\t" << cols[1] << "\t" << cols[2] << "\t" << cols[3] << "\n";
        }
    return true;
}

// Automatic composition of one group, as the "Автомат" menu item runs it: one
// line per lesson placed, in the order placed.
int Compose(College& model, Session& session, const std::string& number) {
    if (!model.config.autoCompositionAllowed) {
        return Fail("compose: в этом каталоге автоматическое составление не разрешено");
    }
    const int group = GroupPosition(model, number);
    if (group == 0) {
        return Fail("compose: нет группы \"" + number + "\"");
    }
    session.sel.group = group;
    // Each lesson is printed as soon as it is written, so that a run stopped by a
    // failed write shows what it placed.
    ComposeWholeGroupLines(model, session, {}, [](const PlacedLesson& p) {
        std::cout << p.day << "\t" << p.lesson << "\t" << p.discipline << "\t" << p.teacher << "\t" << p.room
                  << std::endl;
    });
    return 0;
}

// Marks a teacher present or absent as the department view's presence column does;
// prints the number of absent teachers then.
int Presence(College& model, const std::string& surname, bool present) {
    const TeacherPosition t = FindTeacher(model, surname);
    if (!t) {
        return Fail("presence: нет преподавателя \"" + surname + "\"");
    }
    SetPresence(model, t.department, t.teacher, present);
    std::cout << "absent: " << AbsentTotal(model) << "\n";
    return 0;
}

bool ParseNumber(const std::string& text, int& value);

// `history`, `undo [N]`, `redo`: a refusal is a message on stderr and exit code 1.
int History(College& model, const Clock& clock, const std::vector<std::string>& args) {
    if (args[0] == "history") {
        for (const std::string& line : HistoryLines()) std::cout << line << "\n";
        return 0;
    }
    int count = 1;
    if (args.size() == 2 && (!ParseNumber(args[1], count) || count < 1))
        return Usage("undo: нужно число изменений, а не \"" + args[1] + "\"");
    const std::string refusal = args[0] == "undo" ? UndoAndReload(model, clock, count) : RedoAndReload(model, clock);
    if (refusal.empty()) return 0;
    return Fail(args[0] + ": " + refusal);
}

bool ParseNumber(const std::string& text, int& value) {
    if (text.empty() || text.size() > 4) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::stoi(text);
    return true;
}

// `show`: the screen shown as the operator would open it, the given selections
// and clicks applied, then every grid and text it draws. 2 for a malformed
// command line, 1 for something it names that does not exist.
int Show(College& model, Session& session, const Clock& clock, const std::vector<std::string>& args) {
    int id = 0;
    if (args.size() < 2 || args[1].empty() || args[1].find_first_not_of("0123456789") != std::string::npos)
        return Usage("show: нужен номер экрана");
    // A number of any length is a screen number; one too long to parse names no screen.
    const ScreenEntry* entry = ParseNumber(args[1], id) ? RegisteredScreen(static_cast<ScreenId>(id)) : nullptr;
    if (!entry || !entry->view) {
        return Fail("show: нет экрана " + args[1]);
    }
    ViewRequest request;
    for (size_t i = 2; i < args.size(); i += 2) {
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) return Usage("show: у " + flag + " нет значения");
        const std::string& value = args[i + 1];
        int* number = flag == "--day"      ? &request.day
                      : flag == "--lesson" ? &request.lesson
                      : flag == "--mode"   ? &request.mode
                      : flag == "--list"   ? &request.list
                                           : nullptr;
        if (number) {
            const int limit = flag == "--day" ? 6 : flag == "--list" ? 5 : 14;
            if (!ParseNumber(value, *number) || *number < 1 || *number > limit) {
                return Fail("show: " + flag + " - число от 1 до " + std::to_string(limit) + ", а не \"" + value + "\"");
            }
        } else if (flag == "--option") {
            request.options.push_back(value);
        } else if (flag == "--group") {
            const int g = GroupPosition(model, value);
            if (g == 0) {
                return Fail("show: нет группы \"" + value + "\"");
            }
            session.sel.group = g;
        } else if (flag == "--teacher") {
            if (!SelectTeacher(session, FindTeacher(model, value))) {
                return Fail("show: нет преподавателя \"" + value + "\"");
            }
        } else if (flag == "--room") {
            if (!SelectRoom(session, RoomPosition(model, value))) {
                return Fail("show: нет аудитории \"" + value + "\"");
            }
            request.room = session.sel.room;
        } else {
            return Usage("show: неизвестный параметр " + flag);
        }
    }
    HeadlessScreens screens(model, session, clock);
    screens.ShowScreen(entry->id);
    if (session.sel.screen != entry->id) {
        return Fail("show: экран " + std::to_string(id) + " сейчас не открывается");
    }
    if (entry->show) entry->show(model, session, clock);
    if (const std::string error = ApplyViewRequest(*entry, session, request); !error.empty()) {
        return Fail("show: экран " + std::to_string(id) + ": " + error);
    }
    if (entry->show) entry->show(model, session, clock);
    screens.RefreshCaption();
    ScreenView view = entry->view(model, session);
    view.labels.insert(view.labels.begin(), {"caption", screens.caption});
    PrintScreenView(std::cout, view);
    return 0;
}

// `report`: the report of template NAME for the given selections, saved into the
// output folder as the report's button would save it, without opening it.
int Report(College& model, Session& session, const std::vector<std::string>& args) {
    if (args.size() < 2 || args.size() % 2 != 0) return Usage("report: нужно имя отчёта и пары параметр-значение");
    const ReportEntry* report = FindReport(args[1]);
    if (!report) {
        return Fail("report: нет отчёта \"" + args[1] + "\"");
    }
    for (size_t i = 2; i < args.size(); i += 2) {
        const std::string& flag = args[i];
        const std::string& value = args[i + 1];
        int number = 0;
        if (flag == "--group") {
            session.sel.group = GroupPosition(model, value);
            if (session.sel.group == 0) {
                return Fail("report: нет группы \"" + value + "\"");
            }
        } else if (flag == "--teacher") {
            if (!SelectTeacher(session, FindTeacher(model, value))) {
                return Fail("report: нет преподавателя \"" + value + "\"");
            }
        } else if (flag == "--room") {
            if (!SelectRoom(session, RoomPosition(model, value))) {
                return Fail("report: нет аудитории \"" + value + "\"");
            }
        } else if (flag == "--day" || flag == "--department" || flag == "--list") {
            const int limit = flag == "--day" ? 6 : flag == "--department" ? model.departments.size() : 5;
            if (!ParseNumber(value, number) || number < 1 || number > limit) {
                return Fail("report: " + flag + " - число от 1 до " + std::to_string(limit) + ", а не \"" + value + "\"");
            }
            if (flag == "--day") session.sel.day = number;
            if (flag == "--department") session.sel.department = number, session.sel.teacher = 1;
            if (flag == "--list") session.Get<OrdersState>().list = number;
        } else {
            return Usage("report: неизвестный параметр " + flag);
        }
    }
    DocxWordProcessor word;
    std::cout << ProduceReport(word, model, session, *report) << "\n";
    return 0;
}

// `print`: the job the sheet or text screen would print, sent to the default
// printer or written as PDF by the desktop's printing code.
int Print(College& model, Session& session, std::vector<std::string> args, int argc, char** argv) {
    std::string pdf;
    for (size_t i = 1; i + 1 < args.size(); ++i)
        if (args[i] == "--pdf") {
            pdf = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            break;
        }
    PrintJob job;
    std::string error;
    if (!PrintJobFromArguments(model, session, std::vector<std::string>(args.begin() + 1, args.end()), job, error))
        return Fail(error);
    // Fonts and printers need a Qt application; without a display it draws off screen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The window's fonts (Liberation for "Arial" and "Times"), not whatever the system gives.
    SetUpProgram(app);
    QtPagePrinter printer;
    const bool done = pdf.empty() ? printer.Print(job, error) : printer.SavePdf(job, pdf, error);
    if (!done) return Fail("print: " + error);
    if (!pdf.empty()) std::cout << pdf << "\n";
    std::cout << "pages: " << job.pages.size() << "\n";
    return 0;
}

bool gTakeLock = false;  // --take-lock

// A writing command while another program holds the writer's lock.
struct LockRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The commands that change the semester's files.
bool Writes(const std::vector<std::string>& args) {
    const std::string& c = args[0];
    return c == "compose" || c == "presence" || c == "undo" || c == "redo" ||
           (c == "check" && args.size() == 2 && args[1] == "--repair");
}

// The start-up without a window: the replacement of many teachers in the extracts
// goes on only when the command line accepts it.
struct CompanionStartup : StartupWindow {
    bool accept = false, refused = false;
    bool AcceptTeacherReplacements(const std::string&) override {
        refused = !accept;
        return accept;
    }
    // A writing command takes the writer's lock before the start-up reads anything, so
    // that what the start-up writes (files made when missing, extracts put in their
    // normal form) is written; any other command only looks and writes nothing.
    bool writes = false;
    void ClaimSemester(const College& college) override {
        if (!writes) return LookAtSemester(college.config);
        const std::string refusal = TakeLockForCommand(college.config, gTakeLock);
        if (!refusal.empty()) throw LockRefused(refusal);
    }
    // A change that a kill cut short, completed or rolled back by the start-up.
    void ReportRecoveredChanges(const std::vector<std::string>& messages) override {
        for (const std::string& m : messages) std::cerr << "urokoset-cli: " << m << "\n";
    }
};

bool KnownCommand(const std::string& command) {
    for (const char* known : {"summary", "now", "week", "show", "report", "print", "presence", "extract", "compose", "check",
                                 "publish", "history", "undo", "redo"})
        if (command == known) return true;
    return false;
}

// The command itself, after the options; its exit code.
int Run(College& model, Session& session, const Clock& clock, const std::vector<std::string>& args, int argc,
        char** argv) {
    const std::string& command = args[0];
    if (command == "summary" && args.size() == 1) {
        for (const std::string& line : SummaryLines(model, session, clock)) std::cout << line << "\n";
        return 0;
    }
    if (command == "now" && args.size() == 1) {
        PrintNow(model, clock);
        return 0;
    }
    if (command == "week" && args.size() == 3 && (args[1] == "group" || args[1] == "teacher" || args[1] == "room")) {
        if (PrintWeek(model, session, args[1], args[2])) return 0;
        const char* what = args[1] == "group" ? "группы" : args[1] == "teacher" ? "преподавателя" : "аудитории";
        return Fail("week: нет " + std::string(what) + " \"" + args[2] + "\"");
    }
    if (command == "show") return Show(model, session, clock, args);
    if (command == "report") return Report(model, session, args);
    if (command == "print") return Print(model, session, args, argc, argv);
    if (command == "publish") return PublishCommand(model, clock, args, std::cout, std::cerr);
    if ((command == "history" && args.size() == 1) || (command == "undo" && args.size() <= 2) ||
        (command == "redo" && args.size() == 1))
        return History(model, clock, args);
    if (command == "presence" && args.size() == 3 && (args[2] == "present" || args[2] == "absent"))
        return Presence(model, args[1], args[2] == "present");
    if (command == "extract" && args.size() == 2) {
        if (GroupPosition(model, args[1]) == 0) return Fail("extract: нет группы \"" + args[1] + "\"");
        return Show(model, session, clock, {"show", "6", "--group", args[1]});
    }
    if (command == "compose" && args.size() == 2) return Compose(model, session, args[1]);
    if (command == "check" && (args.size() == 1 || (args.size() == 2 && args[1] == "--repair"))) {
        if (args.size() == 2)
            for (const std::string& line : RepairOccupancy(model)) std::cout << "исправлено: " << line << "\n";
        const std::vector<std::string> found = CheckSemester(model);
        for (const std::string& line : found) std::cout << line << "\n";
        return found.empty() ? 0 : 1;
    }
    return Usage("неверные аргументы команды " + command);
}

// What was printed reaches its reader: a full disk or a closed pipe is an error.
int Flushed(int code) {
    std::cout.flush();
    if (std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout)) return code;
    const int error = errno;
    std::cout.clear();
    return Fail(std::string("не удалось записать вывод: ") + std::strerror(error));
}

int Main(int argc, char** argv) {
    std::string folder = ".";
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    std::vector<std::string> args;
    CompanionStartup startup;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (!args.empty()) {
            args.push_back(a);
        } else if (a == "--take-lock") {
            gTakeLock = true;
        } else if (a == "--accept-teacher-changes") {
            startup.accept = true;
        } else if (a == "--dir") {
            if (++i == argc) return Usage("у --dir нет папки");
            folder = argv[i];
        } else if (a == "--at") {
            if (++i == argc) return Usage("у --at нет даты");
            DateTime at;
            if (!ParseDateTime(argv[i], at))
                return Usage(std::string("--at: нужна существующая дата и время \"ГГГГ-ММ-ДД ЧЧ:ММ\", а не \"") + argv[i] +
                             "\"");
            clock = std::make_unique<FixedClock>(at);
        } else if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--version") {
            std::cout << "urokoset-cli " URK_VERSION "\n";
            return 0;
        } else if (a.size() > 1 && a[0] == '-') {
            return Usage("неизвестный параметр " + a);
        } else {
            args.push_back(a);
        }
    }
    if (args.empty()) return Usage("не указана команда");
    if (!KnownCommand(args[0])) return Usage("неизвестная команда \"" + args[0] + "\"");

    auto model = std::make_unique<College>();
    Session session;
    try {
        startup.writes = Writes(args);
        RunStartup(*model, session, folder, *clock, startup);
    } catch (const FileError& e) {
        if (startup.refused)
            return Fail(e.Describe() + "\nЕсли замена верна, запустите команду с параметром --accept-teacher-changes");
        return Fail(e.Describe());
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    try {
        return Run(*model, session, *clock, args, argc, argv);
    } catch (const FileError& e) {
        return Fail(e.Describe());
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    SetDecimalSeparator(DecimalSeparatorFromLocale());
    std::setlocale(LC_NUMERIC, "C");
    // A reader that went away is a write error to report, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    return Flushed(Main(argc, argv));
}
