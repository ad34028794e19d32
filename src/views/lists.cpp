/*
 * Builds the room list and group list grids, each with a heading row 0 and one row per room or
 * group by position. ShowLists is the screens' show step. It stores a NowState computed from the
 * clock in the session's ListsState. Every " Сейчас" cell reads that stored moment, so the column
 * reflects when the list was shown, not when it is painted. The duty group and the state-practice
 * groups recolour cells over the defaults.
 */
#include "views/lists.h"

#include "college/college.h"
#include "college/current.h"
#include "college/session.h"

// Headings and pixel widths per column. Widths copies the widths in this order into each Grid.
const ListColumn kRoomListColumn[kRoomListColumns] = {
    {" Ауд.", 70}, {" Сейчас", 170}, {" Название кабинета", 470}, {" Зав.кабинетом", 170}, {" Расположение", 95},
};
const ListColumn kGroupListColumn[kGroupListColumns] = {
    {"Группа", 45}, {" Сейчас", 90}, {" Отдел.", 80}, {" База", 50}, {"Курс", 40},
    {" Дог.", 50},  {" Код", 50},    {" Специальность", 400}, {" Клас.Руковод.", 160},
};

namespace {

// Every cell of the two lists: Arial 10 bold black, 5 pixels from the left and top.
Cell ListCell(std::string text = "", Colour background = kListCellColour) {
    Cell c;
    c.text = std::move(text);
    c.font = "Arial";
    c.size = 10;
    c.bold = true;
    c.background = background;
    c.left = 5;
    c.top = 5;
    return c;
}

// A dash counts the same as an empty string.
bool IsEmpty(const std::string& s) { return s.empty() || s == "-"; }

// The group found in a room at the running lesson (the last match), 0 for none.
int GroupInRoom(const College& model, const NowState& now, const std::string& room, std::string* teacher) {
    // found is overwritten for each matching part, so the last group in order wins, and teacher
    // comes from that same part. For example, if groups 3 and 7 both list room "12", the result is
    // 7.
    int found = 0;
    // Outside a running lesson no group is in any room, so the result is 0.
    if (now.lesson < 1 || now.lesson > kLessons) return 0;
    for (int g = 1; g <= model.groups.size() && g <= model.timetables.size(); ++g) {
        const LessonCell& cell = model.timetables[g].at(now.today, now.lesson);
        for (int p = 1; p <= 3; ++p)
            if (cell.part(p).room == room) {
                found = g;
                if (teacher) *teacher = cell.part(p).teacher;
            }
    }
    return found;
}

std::vector<int> Widths(const ListColumn* columns, int count) {
    std::vector<int> widths;
    for (int c = 0; c < count; ++c) widths.push_back(columns[c].width);
    return widths;
}

}  // namespace

// This must run before the cells are read. Until then, ListsState holds a default NowState.
void ShowLists(College& model, Session& session, const Clock& clock) {
    session.Get<ListsState>().now = ComputeNowState(model, clock);
}

// One heading row plus one per record, so 20 rooms give 21 rows.
int RoomListRows(const College& model, const Session& session) { return model.rooms.size() + 1; }
int GroupListRows(const College& model, const Session& session) { return model.groups.size() + 1; }

// A group in the room gives "number - teacher". A specialisation cell for today at that room and
// lesson then replaces it, and the last matching cell wins.
std::string RoomNowText(const College& model, const NowState& now, int room) {
    if (now.lesson < 1 || now.lesson > kLessons || !model.rooms.valid(room)) return "";
    const std::string& number = model.rooms[room].number;
    std::string teacher, text;
    if (const int g = GroupInRoom(model, now, number, &teacher)) text = model.groups[g].number + " - " + teacher;
    for (const Specialisation& s : model.specialisations) {
        if (s.day != now.today) continue;
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h)
                if (s.cell(v, h).room == number && s.cell(v, h).lesson == now.lesson)
                    text = "Спец. - " + s.cell(v, h).teacher;
    }
    return text;
}

// The practice and specialisation labels are set first, with specialisation winning when both fall
// on today. Any room of the running lesson then replaces them.
std::string GroupNowText(const College& model, const NowState& now, int group) {
    if (!model.groups.valid(group)) return "";
    std::string text;
    if (model.groups[group].practiceDay == now.today) text = "Педпрактика";
    if (model.specialisationDay[group] == now.today) text = "Специализация";
    if (now.lesson < 1 || now.lesson > kLessons || !model.timetables.valid(group)) return text;
    const LessonCell& cell = model.timetables[group].at(now.today, now.lesson);
    const std::string& s1 = cell.sub1.room;
    const std::string& s2 = cell.sub2.room;
    // A whole-group room takes precedence over subgroup rooms. Otherwise a missing subgroup room
    // shows as "-", so sub1 "12" with sub2 "-" gives "12 / -".
    if (!IsEmpty(cell.group.room)) return cell.group.room;
    if (!IsEmpty(s1) && !IsEmpty(s2)) return s1 + " / " + s2;
    if (!IsEmpty(s1)) return s1 + " / -";
    if (!IsEmpty(s2)) return "- / " + s2;
    return text;
}

Cell RoomListCell(const College& model, const Session& session, int row, int column) {
    // Row 0 shows the headings on the fixed grey background.
    if (row == 0) return ListCell(kRoomListColumn[column].heading, kListHeadingColour);
    // Rows past the last room come back as blank default cells.
    if (!model.rooms.valid(row)) return ListCell();
    const Room& r = model.rooms[row];
    const NowState& now = session.Get<ListsState>().now;
    Cell cell = ListCell();
    switch (column) {
        case 0: cell.text = r.number; break;
        case 1:
            cell.text = RoomNowText(model, now, row);
            // The " Сейчас" column alone takes config colourB, unless the duty check below
            // overrides it.
            cell.background = model.config.colourB;
            break;
        case 2: cell.text = r.name; break;
        case 3: cell.text = r.keeper; break;
        case 4: cell.text = r.location; break;
    }
    // dutyGroup 0 means no duty group. Otherwise every column of a room row turns cyan while the
    // duty group holds that room at the running lesson.
    if (model.dutyGroup != 0 && GroupInRoom(model, now, r.number, nullptr) == model.dutyGroup)
        cell.background = kDutyGroupColour;
    return cell;
}

Cell GroupListCell(const College& model, const Session& session, int row, int column) {
    if (row == 0) return ListCell(kGroupListColumn[column].heading, kListHeadingColour);
    if (!model.groups.valid(row)) return ListCell();
    const Group& g = model.groups[row];
    Cell cell = ListCell();
    if (column == 1) {
        cell.text = GroupNowText(model, session.Get<ListsState>().now, row);
        cell.background = model.config.colourB;
    }
    // State-practice slots 1..6 reset every column to the cream default, including the colourB of
    // column 1.
    for (int k = 1; k <= 6; ++k)
        if (model.statePracticeGroups[k] == row) cell.background = kListCellColour;
    // The duty group is checked last, so its colour wins over both the now column and state
    // practice.
    if (row == model.dutyGroup) cell.background = kDutyGroupColour;
    switch (column) {
        case 0: cell.text = g.number; break;
        case 2: cell.text = g.division; break;
        case 3: cell.text = " " + RightAligned(g.base, 3); break;
        case 4: cell.text = " " + std::to_string(g.course); break;
        // Only financing 2 is marked as contract.
        case 5: cell.text = g.financing == 2 ? " дог." : ""; break;
        case 6: cell.text = g.code; break;
        case 7: cell.text = g.specialty; break;
        case 8: cell.text = g.classTutor; break;
    }
    return cell;
}

Grid RoomListGrid(const College& model, const Session& session) {
    // The cell lambda captures model and session by reference, so the grid must not outlive them.
    return {"Аудитории", Widths(kRoomListColumn, kRoomListColumns), RoomListRows(model, session), 24, 1,
            [&model, &session](int r, int c) { return RoomListCell(model, session, r, c); }};
}

Grid GroupListGrid(const College& model, const Session& session) {
    return {"Группы", Widths(kGroupListColumn, kGroupListColumns), GroupListRows(model, session), 24, 1,
            [&model, &session](int r, int c) { return GroupListCell(model, session, r, c); }};
}

namespace {

// ShowLists is passed as the show step, which refreshes the moment each time a list is shown. The
// title adds the room count and the NowSuffix.
const ScreenRegistration kRoomListScreen({
    ScreenId::kRoomList,
    [](const College& m, const Session&, const NowMoment& now) {
        return "Аудитории - " + std::to_string(m.rooms.size()) + NowSuffix(now);
    },
    nullptr,
    ShowLists,
    nullptr,
    [](const College& m, const Session& s) { return ScreenView{{RoomListGrid(m, s)}, {}, {}}; },
});
const ScreenRegistration kGroupListScreen({
    ScreenId::kGroupList,
    [](const College& m, const Session&, const NowMoment& now) {
        // The title splits the group count into budget and contract counts kept on the model.
        return "Группы - " + std::to_string(m.groups.size()) + " : " + std::to_string(m.budgetGroups) + " бюдж. + " +
               std::to_string(m.contractGroups) + " дог." + NowSuffix(now);
    },
    nullptr,
    ShowLists,
    nullptr,
    [](const College& m, const Session& s) { return ScreenView{{GroupListGrid(m, s)}, {}, {}}; },
});

}  // namespace
