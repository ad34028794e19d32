/*
 * Turns the words of the companion's print command into the print job the matching screen would
 * print. Each sheet kind first writes the selection it names into the session, because
 * CurrentSheet and the registered caption both read it, and SheetJob then wraps the drawing. The
 * text kind selects a group, teacher or specialisation by key and wraps BuildPrintText through
 * TextJob. A malformed or unknown request returns false with a message in error.
 */
#include "printing/print_commands.h"

#include "college/college.h"
#include "college/session.h"
#include "printing/print_menu.h"
#include "printing/print_texts.h"
#include "store/groups.h"
#include "store/departments.h"

namespace {

// Accepts only one to six decimal digits, which keeps std::stoi inside int range; out is written
// before the range check, so "07" gives 7 and "0" against a low of 1 fails.
bool Number(const std::string& text, int low, int high, int& out) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoi(text);
    return out >= low && out <= high;
}

std::string Caption(const College& m, const Session& s, ScreenId id) {
    const ScreenEntry* e = RegisteredScreen(id);
    // Captions are taken with a default NowMoment; an unregistered screen or one without a caption
    // gives an empty title.
    return e && e->caption ? e->caption(m, s, NowMoment{}) : std::string();
}

}  // namespace

bool PrintJobFromArguments(const College& m, Session& s, const std::vector<std::string>& args, PrintJob& job,
                           std::string& error) {
    const size_t n = args.size();
    if (n == 0) {
        error = "print: не указан лист";
        return false;
    }
    const std::string& kind = args[0];
    int a = 0, b = 0;
    ScreenId sheet = ScreenId::kNone;
    // Teacher sheets share the kPrintExtract screen: ChooseTeacherSheet switches it to the main
    // sheet, while the extract kind below switches it back to the group extract.
    if (kind == "teachers" && n == 2 && Number(args[1], 1, kTeacherSheets, a)) {
        ChooseTeacherSheet(s, a);
        sheet = ScreenId::kPrintExtract;
    } else if (kind == "rooms" && n == 2 && Number(args[1], 1, kRoomSheetVariants, a)) {
        ChooseRoomSheet(s, a);
        sheet = ScreenId::kPrintRooms;
    } else if (kind == "groups" && n == 2 && Number(args[1], 1, m.sheets.size(), a)) {
        ChooseGroupSheetRow(s, a);
        sheet = ScreenId::kPrintGroupSheet;
    } else if (kind == "extract" && n == 2) {
        // GroupPosition gives 0 for an unknown group number.
        if ((a = GroupPosition(m, args[1])) == 0) {
            error = "print: нет группы \"" + args[1] + "\"";
            return false;
        }
        s.sel.group = a;
        ChooseExtractSheet(s);
        sheet = ScreenId::kPrintExtract;
    } else if (kind == "department" && n == 3 && Number(args[1], 1, m.departments.size(), a) &&
               Number(args[2], 1, kDays, b)) {
        // Choosing a department restarts its teacher selection at 1.
        s.sel.department = a;
        s.sel.teacher = 1;
        ChooseDepartmentDay(s, b);
        sheet = ScreenId::kPrintDepartmentDay;
    }
    // The job is built only after the selection is stored, so drawing and caption describe the
    // requested sheet.
    if (sheet != ScreenId::kNone) {
        job = SheetJob(CurrentSheet(m, s, sheet), Caption(m, s, sheet));
        return true;
    }
    if (kind == "text" && n >= 2) {
        const std::string& name = args[1];
        // Texts without a key get an empty one, and found stays true for them.
        const std::string key = n >= 3 ? args[2] : "";
        ScreenId text = ScreenId::kNone;
        bool found = true;
        if (name == "group-teachers" || name == "group-week") {
            text = name == "group-teachers" ? ScreenId::kPrintGroupTeachers : ScreenId::kPrintGroupWeek;
            // When the key names no group, the comma expression still sets the selected group to 1
            // and yields false.
            found = (s.sel.group = GroupPosition(m, key)) != 0 || (s.sel.group = 1, false);
        } else if (name == "teacher-week" || name == "tarification") {
            text = name == "teacher-week" ? ScreenId::kPrintTeacherWeek : ScreenId::kPrintTarification;
            found = SelectTeacher(s, FindTeacher(m, key));
        } else if (name == "specialisation") {
            text = ScreenId::kPrintSpecialisation;
            found = false;
            // Keys are compared exactly; if several specialisations share a key, the last one
            // stays selected.
            for (int k = 1; k <= m.specialisations.size(); ++k)
                if (m.specialisations[k].key == key) s.sel.specialisation = k, found = true;
        } else if (name == "bells" && n == 2) {
            text = ScreenId::kPrintBells;
        } else if (name == "no-rooms" && n == 2) {
            text = ScreenId::kPrintNoRooms;
        } else if (name == "abbreviations" && n == 2) {
            text = ScreenId::kPrintNeedAbbreviations;
        }
        // Unknown text names leave text at kNone and fall through to the general message below.
        if (text != ScreenId::kNone && !found) {
            error = "print: " + name + ": нет \"" + key + "\"";
            return false;
        }
        if (text != ScreenId::kNone) {
            job = TextJob(BuildPrintText(m, s, text), Caption(m, s, text));
            return true;
        }
    }
    error = "print: неизвестный лист или неверные аргументы";
    return false;
}
