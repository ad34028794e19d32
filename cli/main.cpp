// urokoset-cli: the headless companion. Loads a semester through the same
// start-up as the program and runs model operations from the command line.
#include <QApplication>
#include <clocale>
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
#include "platform/qt/qt_page_printer.h"
#include "platform/grid.h"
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

int Usage() {
    std::cerr << "usage: urokoset-cli [--dir FOLDER] [--at \"YYYY-MM-DD HH:MM\"] [--take-lock] COMMAND [ARGS]\n"
                 "  --take-lock             a writing command takes over the writer's lock of another\n"
                 "                          workstation whose program no longer runs\n"
                 "commands:\n"
                 "  summary                 what the semester holds\n"
                 "  now                     the running lesson or break by the bell schedule\n"
                 "  week group|teacher|room KEY   the week-table cells of a group, teacher or room\n"
                 "  compose GROUP           automatic composition of the group's whole-group lessons\n"
                 "  check [--repair]        the timetables against the teachers' occupancy; exit 1 on any\n"
                 "                          disagreement; --repair rewrites the codes 3 and 5 first\n"
                 "  extract GROUP           the extract view of a group (as show 6 --group GROUP)\n"
                 "  show SCREEN [--day D] [--lesson L] [--mode M] [--group NUMBER] [--teacher SURNAME]\n"
                 "       [--room NUMBER] [--option NAME] [--list L]...\n"
                 "                          every grid and text of screen SCREEN (its number) as drawn\n"
                 "  report NAME [--group NUMBER] [--teacher SURNAME] [--room NUMBER] [--day D]\n"
                 "       [--department K] [--list L]\n"
                 "                          builds the Word report of template NAME into the output folder\n"
                 "                          and prints the document's path\n"
                 "  print SHEET [ARGS] [--pdf FILE]\n"
                 "                          prints a sheet or print text on the default printer, or writes it\n"
                 "                          as PDF: teachers N, groups ROW, extract GROUP, department K DAY,\n"
                 "                          rooms V, text NAME [KEY] (group-teachers GROUP, teacher-week SURNAME,\n"
                 "                          tarification SURNAME, specialisation KEY, group-week GROUP, bells,\n"
                 "                          no-rooms, abbreviations)\n"
                 "  presence SURNAME present|absent\n"
                 "                          marks the teacher, writes the absence file, prints the absent count\n";
    return 2;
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
        std::cerr << "compose: automatic composition is not allowed in this catalog\n";
        return 1;
    }
    const int group = GroupPosition(model, number);
    if (group == 0) {
        std::cerr << "compose: no group \"" << number << "\"\n";
        return 1;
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
        std::cerr << "presence: no teacher \"" << surname << "\"\n";
        return 1;
    }
    SetPresence(model, t.department, t.teacher, present);
    std::cout << "absent: " << AbsentTotal(model) << "\n";
    return 0;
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
    if (args.size() < 2 || !ParseNumber(args[1], id)) return Usage();
    const ScreenEntry* entry = RegisteredScreen(static_cast<ScreenId>(id));
    if (!entry || !entry->view) {
        std::cerr << "show: no screen " << args[1] << "\n";
        return 1;
    }
    ViewRequest request;
    for (size_t i = 2; i < args.size(); i += 2) {
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) return Usage();
        const std::string& value = args[i + 1];
        int* number = flag == "--day"      ? &request.day
                      : flag == "--lesson" ? &request.lesson
                      : flag == "--mode"   ? &request.mode
                      : flag == "--list"   ? &request.list
                                           : nullptr;
        if (number) {
            const int limit = flag == "--day" ? 6 : flag == "--list" ? 5 : 14;
            if (!ParseNumber(value, *number) || *number < 1 || *number > limit) {
                std::cerr << "show: " << flag << " must be a number from 1 to " << limit << ", got \"" << value << "\"\n";
                return 1;
            }
        } else if (flag == "--option") {
            request.options.push_back(value);
        } else if (flag == "--group") {
            const int g = GroupPosition(model, value);
            if (g == 0) {
                std::cerr << "show: no group \"" << value << "\"\n";
                return 1;
            }
            session.sel.group = g;
        } else if (flag == "--teacher") {
            if (!SelectTeacher(session, FindTeacher(model, value))) {
                std::cerr << "show: no teacher \"" << value << "\"\n";
                return 1;
            }
        } else if (flag == "--room") {
            if (!SelectRoom(session, RoomPosition(model, value))) {
                std::cerr << "show: no room \"" << value << "\"\n";
                return 1;
            }
            request.room = session.sel.room;
        } else {
            return Usage();
        }
    }
    HeadlessScreens screens(model, session, clock);
    screens.ShowScreen(entry->id);
    if (session.sel.screen != entry->id) {
        std::cerr << "show: screen " << id << " does not open now\n";
        return 1;
    }
    if (entry->show) entry->show(model, session, clock);
    if (const std::string error = ApplyViewRequest(*entry, session, request); !error.empty()) {
        std::cerr << "show: screen " << id << ": " << error << "\n";
        return 1;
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
    if (args.size() < 2 || args.size() % 2 != 0) return Usage();
    const ReportEntry* report = FindReport(args[1]);
    if (!report) {
        std::cerr << "report: no report \"" << args[1] << "\"\n";
        return 1;
    }
    for (size_t i = 2; i < args.size(); i += 2) {
        const std::string& flag = args[i];
        const std::string& value = args[i + 1];
        int number = 0;
        if (flag == "--group") {
            session.sel.group = GroupPosition(model, value);
            if (session.sel.group == 0) {
                std::cerr << "report: no group \"" << value << "\"\n";
                return 1;
            }
        } else if (flag == "--teacher") {
            if (!SelectTeacher(session, FindTeacher(model, value))) {
                std::cerr << "report: no teacher \"" << value << "\"\n";
                return 1;
            }
        } else if (flag == "--room") {
            if (!SelectRoom(session, RoomPosition(model, value))) {
                std::cerr << "report: no room \"" << value << "\"\n";
                return 1;
            }
        } else if (flag == "--day" || flag == "--department" || flag == "--list") {
            const int limit = flag == "--day" ? 6 : flag == "--department" ? model.departments.size() : 5;
            if (!ParseNumber(value, number) || number < 1 || number > limit) {
                std::cerr << "report: " << flag << " must be a number from 1 to " << limit << ", got \"" << value
                          << "\"\n";
                return 1;
            }
            if (flag == "--day") session.sel.day = number;
            if (flag == "--department") session.sel.department = number, session.sel.teacher = 1;
            if (flag == "--list") session.Get<OrdersState>().list = number;
        } else {
            return Usage();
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
    if (!PrintJobFromArguments(model, session, std::vector<std::string>(args.begin() + 1, args.end()), job, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    // Fonts and printers need a Qt application; without a display it draws off screen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QtPagePrinter printer;
    const bool done = pdf.empty() ? printer.Print(job, error) : printer.SavePdf(job, pdf, error);
    if (!done) {
        std::cerr << error << "\n";
        return 1;
    }
    if (!pdf.empty()) std::cout << pdf << "\n";
    return 0;
}

// Every command that writes takes the writer's lock first; while another program
// holds it the command says who and writes nothing.
bool TakeLock(const College& model, bool force) {
    const std::string refusal = TakeLockForCommand(model.config, force);
    if (!refusal.empty()) std::cerr << refusal << "\n";
    return refusal.empty();
}

}  // namespace

int main(int argc, char** argv) {
    SetDecimalSeparator(DecimalSeparatorFromLocale());
    std::setlocale(LC_NUMERIC, "C");

    std::string folder = ".";
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    std::vector<std::string> args;
    bool takeLock = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--dir" && i + 1 < argc) {
            folder = argv[++i];
        } else if (a == "--at" && i + 1 < argc) {
            DateTime at;
            if (!ParseDateTime(argv[++i], at)) {
                std::cerr << "--at: expected \"YYYY-MM-DD HH:MM\", got \"" << argv[i] << "\"\n";
                return 2;
            }
            clock = std::make_unique<FixedClock>(at);
        } else if (a == "--take-lock") {
            takeLock = true;
        } else if (a == "-h" || a == "--help") {
            return Usage();
        } else {
            args.push_back(a);
        }
    }
    if (args.empty()) return Usage();

    auto model = std::make_unique<College>();
    Session session;
    try {
        LookingStart looking;
        RunStartup(*model, session, folder, *clock, looking);
    } catch (const FileError& e) {
        std::cerr << e.Describe() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }

    try {
        const std::string& command = args[0];
        if (command == "summary" && args.size() == 1) {
            for (const std::string& line : SummaryLines(*model, session, *clock)) std::cout << line << "\n";
            return 0;
        }
        if (command == "now" && args.size() == 1) {
            PrintNow(*model, *clock);
            return 0;
        }
        if (command == "week" && args.size() == 3 &&
            (args[1] == "group" || args[1] == "teacher" || args[1] == "room")) {
            if (PrintWeek(*model, session, args[1], args[2])) return 0;
            std::cerr << "week: no " << args[1] << " \"" << args[2] << "\"\n";
            return 1;
        }
        if (command == "show") return Show(*model, session, *clock, args);
        if (command == "report") return Report(*model, session, args);
        if (command == "print") return Print(*model, session, args, argc, argv);
        if (command == "presence" && args.size() == 3 && (args[2] == "present" || args[2] == "absent"))
            return TakeLock(*model, takeLock) ? Presence(*model, args[1], args[2] == "present") : 1;
        if (command == "extract" && args.size() == 2) {
            if (GroupPosition(*model, args[1]) == 0) {
                std::cerr << "extract: no group \"" << args[1] << "\"\n";
                return 1;
            }
            return Show(*model, session, *clock, {"show", "6", "--group", args[1]});
        }
        if (command == "compose" && args.size() == 2)
            return TakeLock(*model, takeLock) ? Compose(*model, session, args[1]) : 1;
        if (command == "check" && (args.size() == 1 || (args.size() == 2 && args[1] == "--repair"))) {
            if (args.size() == 2 && !TakeLock(*model, takeLock)) return 1;
            if (args.size() == 2)
                for (const std::string& line : RepairOccupancy(*model)) std::cout << "исправлено: " << line << "\n";
            const std::vector<std::string> found = CheckSemester(*model);
            for (const std::string& line : found) std::cout << line << "\n";
            return found.empty() ? 0 : 1;
        }
    } catch (const FileError& e) {
        std::cerr << e.Describe() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return Usage();
}
