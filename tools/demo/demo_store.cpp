// The demo college's reference data: departments and teachers, rooms, divisions and
// groups, the orders lists. Every name is invented; everything is deterministic.
#include <algorithm>
#include <cstdint>

#include "demo/demo.h"
#include "store/departments.h"
#include "store/groups.h"
#include "store/rooms.h"
#include "base/textutil.h"
#include "store/orders.h"

namespace {

// A small deterministic generator (no seeds from time).
struct Dice {
    // A fixed starting state: every Dice begins the same sequence, so the same calls in the same
    // order give the same college.
    std::uint32_t state = 20240901u;
    int operator()(int n) {
        // A linear congruential step; the uint32 arithmetic wraps modulo 2^32.
        state = state * 1664525u + 1013904223u;
        // The low 8 bits, whose period is the shortest, are dropped before the value is reduced
        // into 0..n-1, and n must be positive. Each call advances the state, so adding or moving
        // one draw changes every value drawn after it.
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    }
};

// Surname stems: the male form; the female form adds "а".
const char* const kStems[] = {
    "Абрикосов", "Белозёров", "Берестов", "Васнецов", "Вересков",  "Голубков", "Гранатов", "Дубровин",  "Дятлов",
    "Ежевикин", "Жаворонков", "Журавлёв", "Зимин",    "Ивушкин",  "Калинов",   "Клёнов",   "Ковылёв",   "Колосов",
    "Лавров",   "Ландышев",   "Липатов",  "Лугов",    "Малинов",  "Медовиков", "Метелин",  "Мирошин",   "Незабудкин",
    "Ольхов",   "Орешков",    "Перепёлкин", "Полянин", "Рябинин", "Родников",  "Ромашов",  "Рощин",     "Сиренев",
    "Синицын",  "Снегирёв",   "Соколов",  "Сосновский", "Стрижов", "Тополев",  "Травин",   "Туманов",   "Углов",
    "Фиалков",  "Хвоев",      "Черёмухин", "Чижов",   "Шиповников", "Щеглов",  "Ясенев",   "Яхонтов",   "Бубенцов",
    "Вьюнов",   "Гусельников", "Домрачёв", "Звонарёв", "Клавесинов", "Ладов",   "Лютнев",   "Органов",   "Певцов",
    "Свирелин", "Струнов",
};
// 65 stems. A person index walks them in blocks of 65 (see MakePerson).
constexpr int kStemCount = sizeof(kStems) / sizeof(kStems[0]);

// First names with their initials; patronymics from the fathers' names.
struct FirstName {
    const char* name;
    bool female;
};
const FirstName kFirstNames[] = {
    {"Анна", true},     {"Борис", false},    {"Вера", true},      {"Глеб", false},   {"Дарья", true},
    {"Егор", false},    {"Елена", true},     {"Захар", false},    {"Ирина", true},   {"Кирилл", false},
    {"Людмила", true},  {"Максим", false},   {"Наталья", true},   {"Олег", false},   {"Полина", true},
    {"Роман", false},   {"Светлана", true},  {"Тимофей", false},  {"Ульяна", true},  {"Фёдор", false},
    {"Юлия", true},     {"Ярослав", false},  {"Галина", true},    {"Степан", false}, {"Маргарита", true},
};
constexpr int kFirstNameCount = sizeof(kFirstNames) / sizeof(kFirstNames[0]);
// Father's name: the patronymic stem, male "ович"/"евич" form and female form.
struct Patronymic {
    const char* male;
    const char* female;
};
const Patronymic kPatronymics[] = {
    {"Алексеевич", "Алексеевна"}, {"Борисович", "Борисовна"}, {"Викторович", "Викторовна"},
    {"Геннадьевич", "Геннадьевна"}, {"Дмитриевич", "Дмитриевна"}, {"Евгеньевич", "Евгеньевна"},
    {"Игоревич", "Игоревна"},     {"Константинович", "Константиновна"}, {"Леонидович", "Леонидовна"},
    {"Михайлович", "Михайловна"}, {"Николаевич", "Николаевна"}, {"Петрович", "Петровна"},
    {"Сергеевич", "Сергеевна"},   {"Юрьевич", "Юрьевна"},
};
constexpr int kPatronymicCount = sizeof(kPatronymics) / sizeof(kPatronymics[0]);

// FirstChars(word, 1) followed by a dot; MakePerson joins two of these, first name first, into the
// initials.
std::string Initial(const std::string& word) { return FirstChars(word, 1) + "."; }

struct Person {
    std::string surname, initials, nameAndPatronymic;
};

// Person i: unique surname (double-barrelled beyond the stems, for the full college).
Person MakePerson(int i, Dice& dice) {
    // a picks the stem, i / 65 the block and round the pair of blocks. Worked: i = 0 is block 0
    // with a % 3 = 0, so female, "Абрикосова". i = 65 is block 1 with the same stem, so male,
    // "Абрикосов". Stems with a % 3 == 1 take the opposite forms, so the two blocks of a round
    // give both forms of every stem.
    int a = i % kStemCount, round = (i / kStemCount) / 2;
    // the two forms of a stem alternate between the blocks, so every surname is new
    bool female = ((i / kStemCount) % 2 == 0) == (a % 3 != 1);
    // The female form: a stem ending in "ий" ends in "ая" instead, as "Сосновский" becomes
    // "Сосновская"; any other stem gains "а". The size and compare work on UTF-8 bytes on both
    // sides.
    auto form = [female](int stem) {
        std::string s = kStems[stem];
        if (!female) return s;
        const std::string adjective = "ий";
        if (s.size() > adjective.size() && s.compare(s.size() - adjective.size(), adjective.size(), adjective) == 0)
            return s.substr(0, s.size() - adjective.size()) + "ая";
        return s + "а";
    };
    Person p;
    p.surname = form(a);
    // From round 1 on, a second stem, shifted by round and in the same form, is joined with a
    // hyphen. i = 130 (a = 0, block 2, round 1) gives "Абрикосова-Белозёрова".
    if (round > 0) p.surname += "-" + form((a + round) % kStemCount);
    const FirstName* first;
    // Draws until the first name's gender matches the surname's. The list holds both genders, so
    // the loop ends, but it uses a varying number of draws.
    do first = &kFirstNames[dice(kFirstNameCount)];
    while (first->female != female);
    const Patronymic& pat = kPatronymics[dice(kPatronymicCount)];
    std::string patronymic = female ? pat.female : pat.male;
    p.nameAndPatronymic = std::string(first->name) + " " + patronymic;
    // Both initials come from the drawn words, the first name's before the patronymic's.
    p.initials = Initial(first->name) + Initial(patronymic);
    return p;
}

// n decimal digits, one draw each.
std::string Digits(Dice& dice, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += static_cast<char>('0' + dice(10));
    return s;
}

// ---------------------------------------------------------------- rooms

struct RoomPart {
    const char* caption;
    const char* location;
};
const RoomPart kRoomParts[] = {
    {"1-й этаж", "1 этаж"}, {"2-й этаж", "2 этаж"}, {"3-й этаж", "3 этаж"}, {"Хоздвор", "Флигель"},
    {"Музкорпус", "Музкорпус"},
};
const char* const kRoomNames[] = {
    "Кабинет фортепиано", "Класс сольфеджио",        "Кабинет теории музыки", "Класс струнных инструментов",
    "Кабинет педагогики", "Кабинет психологии",      "Класс хорового дирижирования", "Кабинет истории",
    "Кабинет литературы", "Кабинет иностранного языка", "Класс народных инструментов", "Класс духовых инструментов",
    "Кабинет информатики", "Методический кабинет",  "Класс ударных инструментов", "Кабинет музыкальной литературы",
};
constexpr int kRoomNameCount = sizeof(kRoomNames) / sizeof(kRoomNames[0]);

// Rooms are made in building-part order: 12 + 14 + 12 + 6 + 14 = 58 in the small college and 5 ×
// 20 = 100 in the full one. The room table is 1-based, so room 1 is the first made.
void FillRooms(College& model, const std::vector<Person>& keepers, bool full, Dice& dice) {
    // rooms per building part; the halls come last, in the music building
    const int perPart[] = {12, 14, 12, 6, 14};
    const int fullPerPart[] = {20, 20, 20, 20, 20};
    model.rooms.clear();
    for (int part = 0; part < 5; ++part) {
        int count = full ? fullPerPart[part] : perPart[part];
        for (int k = 1; k <= count; ++k) {
            Room r;
            // Floors 1–3 are numbered floor × 100 + k, as "101" to "112" on the first floor; the
            // outbuilding and the music building use a prefix and k, as "Х-3" or "М-14".
            if (part < 3)
                r.number = std::to_string((part + 1) * 100 + k);
            else
                r.number = std::string(part == 3 ? "Х-" : "М-") + std::to_string(k);
            // In the small college the music building's last two rooms, k = 13 and 14, become the
            // halls instead of "М-13" and "М-14".
            if (!full && part == 4 && k == count - 1) r.number = "Акт.зал";
            if (!full && part == 4 && k == count) r.number = "Орг.зал";
            // A random name is drawn for every room, including those the next lines rename, so the
            // number of draws does not depend on these overrides.
            r.name = kRoomNames[dice(kRoomNameCount)];
            if (part == 4 && k <= 8) r.name = "Класс для индивидуальных занятий";
            if (r.number == "Акт.зал") r.name = "Актовый зал";
            if (r.number == "Орг.зал") r.name = "Органный зал";
            // Keepers are spread by (part × 17 + k × 5) modulo the number of people; part 1, room
            // 2 gives 17 + 10 = 27, the 28th person.
            const Person& keeper = keepers[(part * 17 + k * 5) % keepers.size()];
            r.keeper = keeper.surname + " " + keeper.initials;
            r.location = kRoomParts[part].location;
            // 1 for the eight individual classes of the music building and the first two
            // outbuilding rooms, 0 for all others.
            r.small = (part == 4 && k <= 8) || (part == 3 && k <= 2) ? 1 : 0;
            // Every cell of both notes starts as "-", and the four notes below overwrite single
            // cells.
            for (int day = 1; day <= kDays; ++day)
                for (int lesson = 1; lesson <= kLessons; ++lesson) r.notes.note1[day][lesson] = r.notes.note2[day][lesson] = "-";
            model.rooms.push_back(r);
        }
    }
    // a few notes
    auto note = [&](int room, int day, int lesson, const char* n1, const char* n2) {
        model.rooms[room].notes.note1[day][lesson] = n1;
        model.rooms[room].notes.note2[day][lesson] = n2;
    };
    // The arguments are the room index (1-based), the day, the lesson and the two note texts. Room
    // 1 is "101", room 3 is "103" and room 15 is "203".
    note(1, 1, 3, "Репетиция хора", "-");
    note(3, 3, 5, "Ремонт рояля", "настройщик");
    note(15, 5, 7, "Открытый урок", "Методобъединение");
    // size() - 1 is the second-to-last room: "Акт.зал" in the small college and "М-19" in the full
    // one.
    note(model.rooms.size() - 1, 6, 2, "Концерт", "Подготовка зала");

    model.roomPrintNames.clear();
    if (full) {
        for (const Room& r : model.rooms) model.roomPrintNames.push_back({r.number, "Ауд. " + r.number});
    } else {
        // Every room on the room sheets, the halls shortened to fit a column.
        for (const Room& r : model.rooms) {
            // The halls' numbers are cut to five characters; every other room prints its number as
            // it stands.
            const std::string text = r.number == "Акт.зал" ? "Акт.з" : r.number == "Орг.зал" ? "Орг.з" : r.number;
            model.roomPrintNames.push_back({r.number, text});
        }
    }

    model.roomSets.clear();
    if (full) {
        // Set s starts at room (s - 1) × 10 + 1, so set 3 starts at room 21, and takes
        // kMaxRoomsPerSet consecutive rooms.
        for (int s = 1; s <= kMaxRoomSets; ++s) {
            RoomSet set{"Набор " + std::to_string(s), {}};
            for (int k = 0; k < kMaxRoomsPerSet; ++k) set.rooms.push_back(model.rooms[(s - 1) * 10 + k + 1].number);
            model.roomSets.push_back(set);
        }
    } else {
        model.roomSets.push_back({"Кабинеты теории", {"103", "104", "105", "203", "204"}});
        model.roomSets.push_back({"Классы фортепиано", {"101", "102", "201", "202", "301", "302"}});
        model.roomSets.push_back({"Музкорпус", {"М-1", "М-2", "М-3", "М-4", "М-5", "М-6", "М-7", "М-8"}});
        model.roomSets.push_back({"Флигель", {"Х-1", "Х-2", "Х-3", "Х-4", "Х-5", "Х-6"}});
    }
}

// The width in pixels of a room number as the room tables write it (Arial 8), on
// the generous side: capitals 8, narrow signs 3 or 4, other letters and digits 6.
int RoomNumberWidth(const std::string& number) {
    // Worked: "М-14" is 8 + 4 + 6 + 6 = 24 pixels, and "Акт.зал" is 8 + 6 + 6 + 3 + 6 + 6 + 6 =
    // 41.
    int width = 0;
    for (size_t i = 0; i < number.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(number[i]);
        // Cyrillic letters take two bytes in UTF-8, led by D0 or D1. Any other byte, including
        // each byte of other multi-byte signs, counts on its own. "Ё" (D0 81) falls outside the
        // capital range and counts 6.
        if (b == 0xD0 || b == 0xD1) {  // a Cyrillic letter; capitals are D0 90 .. D0 AF
            // ++i consumes the second byte; a lead byte at the very end of the string counts 6.
            const unsigned char next = i + 1 < number.size() ? static_cast<unsigned char>(number[++i]) : 0;
            width += b == 0xD0 && next >= 0x90 && next <= 0xAF ? 8 : 6;
        } else if (b == '.' || b == '/' || b == ' ') {
            width += 3;
        } else if (b == '-') {
            width += 4;
        } else {
            width += b >= 'A' && b <= 'Z' ? 8 : 6;
        }
    }
    return width;
}

// Parts of one picker stacked from `top`, `step` pixels apart; the room counts follow
// the building parts. The rooms of a part share the grid's width, but a column is at
// least as wide as the part's longest room number with its offset of 5 pixels: a
// part that needs more grows to the left, its caption with it. The full college
// keeps the even split, as its wider parts would cover the screen's commands.
RoomLayout StackedLayout(const College& model, std::vector<int> head, int parts, int top, int step, int captionLeft,
                         int captionWidth, int gridLeft, int gridWidth, int gridHeight, bool full) {
    // These are the same counts as in FillRooms, so, with the rooms in creation order, part k
    // takes the rooms of building part k. captions has a sixth entry for the halls' part.
    const int perPart[] = {12, 14, 12, 6, 14};
    const char* const captions[] = {"1-й этаж", "2-й этаж", "3-й этаж", "Хоздвор", "Музкорпус", "Залы"};
    RoomLayout layout;
    layout.head = std::move(head);
    // Advanced by each part's room count, so the parts cover consecutive rooms.
    int next = 1;  // the part's first room
    for (int k = 0; k < parts; ++k) {
        RoomLayoutPart p;
        p.captionShown = 1;
        p.caption = captions[k];
        p.captionTop = top + k * step;
        p.captionLeft = captionLeft;
        // The step caps the caption's height: the specialisation screen's step of 19 gives 19, and
        // the other screens get 20.
        p.captionHeight = std::min(20, step);  // clear of the next part
        p.captionWidth = captionWidth;
        p.gridShown = 1;
        p.gridTop = top + k * step;
        p.gridLeft = gridLeft;
        p.gridHeight = gridHeight;
        p.gridWidth = gridWidth;
        // In the full college the rooms split evenly, 100 / 5 = 20 or 100 / 6 = 16 per part.
        p.roomCount = full ? model.rooms.size() / parts : (k < 5 ? perPart[k] : 0);
        // With six parts in the small college, the music building's 14 rooms split into 12 classes
        // and the two halls, rooms 57 and 58.
        if (!full && parts == 6 && k == 4) p.roomCount = 12;  // the two halls get their own part
        if (!full && parts == 6 && k == 5) p.roomCount = 2;
        // Clamped to the rooms left from next on, and to zero, so a part never reads past the last
        // room. With six full-college parts of 16, the last 4 rooms stay outside every part.
        p.roomCount = std::max(0, std::min(p.roomCount, model.rooms.size() - next + 1));
        // each column takes its width and one pixel of grid line; the frame takes two
        p.columnWidth = p.roomCount > 0 ? std::max(16, (gridWidth - 2) / p.roomCount - 1) : gridWidth;
        if (!full && p.roomCount > 0) {
            int widest = 0;
            for (int r = next; r < next + p.roomCount; ++r) widest = std::max(widest, RoomNumberWidth(model.rooms[r].number));
            // Continuing that example: the widest number there is "Акт.зал" at 41 pixels, so the
            // column becomes 5 + 41 + 2 = 48. The grid grows to 14 × 49 + 4 = 690, its left edge
            // moves from 632 to 632 + 378 - 690 = 320, and the caption moves from 555 to 243.
            p.columnWidth = std::max(p.columnWidth, 5 + widest + 2);
            p.gridWidth = std::max(gridWidth, p.roomCount * (p.columnWidth + 1) + 4);  // a frame of two each side
            p.gridLeft = gridLeft + gridWidth - p.gridWidth;
            p.captionLeft = captionLeft + p.gridLeft - gridLeft;
        }
        next += p.roomCount;
        layout.parts.push_back(p);
    }
    NumberLayoutParts(layout);
    return layout;
}

// After the head, the arguments run: part count, top, step, caption left and width, then grid
// left, width and height. WriteDemoComposition later reloads the composition layout and moves its
// parts up.
void WriteLayouts(College& model, bool full) {
    // group composition: the room-choice area at the bottom right of the screen
    SaveRoomLayout(model, kCompositionLayout,
                   StackedLayout(model, {525, 550, 527, 820}, 5, 552, 28, 555, 75, 632, 378, 26, full));
    // specialisation screen: five parts in the strip below its lesson table
    SaveRoomLayout(model, kSpecialisationLayout,
                   StackedLayout(model, {598, 900, 628, 900}, 5, 598, 19, 220, 80, 300, 590, 18, full));
    // "now" screen: six grids of three rows right of the side panel, each captioned on its left
    SaveRoomLayout(model, kNowLayout, StackedLayout(model, {610, 640}, 6, 40, 92, 276, 64, 342, 668, 68, full));
}

// ---------------------------------------------------------------- departments

struct DepartmentPlan {
    const char* title;
    const char* shortTitle;
    const char* fileKey;
    int teachers;
};
// Ten commissions. The last one, the part-timers, closes the list in the full college as well.
const DepartmentPlan kDepartments[] = {
    {"Предметно-цикловая комиссия фортепиано", "Фортепиано", "fortepiano", 14},
    {"Предметно-цикловая комиссия струнных инструментов", "Струнные", "strunnye", 12},
    {"Предметно-цикловая комиссия духовых и ударных инструментов", "Духовые", "duhovye", 12},
    {"Предметно-цикловая комиссия народных инструментов", "Народные", "narodnye", 12},
    {"Предметно-цикловая комиссия хорового дирижирования", "Хоровая", "horovaya", 12},
    {"Предметно-цикловая комиссия теории музыки", "Теория", "teoriya", 12},
    {"Предметно-цикловая комиссия педагогики и психологии", "Педагогика", "pedagogika", 14},
    {"Предметно-цикловая комиссия общеобразовательных дисциплин", "Общеобразоват.", "obshchie", 14},
    {"Предметно-цикловая комиссия физического воспитания", "Физвоспитание", "fizvosp", 6},
    {"Совместители и внешние преподаватели", "Совместители", "sovmest", 12},
};
constexpr int kDepartmentCount = sizeof(kDepartments) / sizeof(kDepartments[0]);

std::vector<Person> FillDepartments(College& model, bool full, Dice& dice) {
    model.departments.clear();
    std::vector<Person> people;
    // The small college gets these 10 departments with 120 teachers in all; the full one fills
    // every department to kMaxTeachers.
    int count = full ? kMaxDepartments : kDepartmentCount;
    int next = 0;
    for (int d = 1; d <= count; ++d) {
        Department dep;
        // plan only supplies the teacher count of the small college; min keeps the index inside
        // the ten plans when the full college has more departments.
        const DepartmentPlan& plan = kDepartments[std::min(d, kDepartmentCount) - 1];
        bool last = d == count;
        if (full && !last) {
            // (d - 1) % 9 cycles the nine commissions and skips the part-timers; the number keeps
            // titles and keys distinct, so department 10, if not the last, becomes "Фортепиано-10"
            // with the key "kafedra10".
            dep.title = std::string(kDepartments[(d - 1) % (kDepartmentCount - 1)].title) + " " + std::to_string(d);
            dep.shortTitle = std::string(kDepartments[(d - 1) % (kDepartmentCount - 1)].shortTitle) + "-" + std::to_string(d);
            dep.fileKey = "kafedra" + std::to_string(d);
        } else {
            const DepartmentPlan& s = last ? kDepartments[kDepartmentCount - 1] : plan;
            dep.title = s.title;
            dep.shortTitle = s.shortTitle;
            dep.fileKey = s.fileKey;
        }
        dep.extraTitle = "ПЦК";
        int teachers = full ? kMaxTeachers : plan.teachers;
        for (int k = 1; k <= teachers; ++k) {
            // next counts people across all departments, so each teacher gets its own person
            // index. In the small college these run 0 to 119, all below 130, so every surname has
            // a single stem.
            Person p = MakePerson(next++, dice);
            people.push_back(p);
            Teacher t;
            t.surname = p.surname;
            t.initials = p.initials;
            t.nameAndPatronymic = p.nameAndPatronymic;
            t.fileKey = p.surname;
            // Every teacher of the last department has kind 2, which the orders tests treat as
            // part-time; elsewhere dice(6) == 0 gives kind 2 about one time in six.
            t.kind = last || dice(6) == 0 ? 2 : 1;
            // One teacher in three gets "-". The rest get floor 1–3 and room 1–12, "101" to "312",
            // numbers that exist in both colleges.
            t.room = dice(3) == 0 ? "-" : std::to_string((1 + dice(3)) * 100 + 1 + dice(12));
            // Only department 7 gets practice hours. Budget hours run 2 to 4 in steps of 0.5.
            // Contract hours are drawn half the time and run 1 to 1.75 in quarters. The && skips
            // that draw in every other department.
            if (d == 7) t.practiceHoursBudget = 2 + dice(5) * 0.5;
            if (d == 7 && dice(2) == 0) t.practiceHoursContract = 1 + dice(4) * 0.25;
            // One home phone in four is left empty, and then its digits are not drawn.
            t.homePhone = dice(4) == 0 ? "" : "8 (812) " + Digits(dice, 3) + "-" + Digits(dice, 2) + "-" + Digits(dice, 2);
            t.mobilePhone = "+7 9" + Digits(dice, 2) + " " + Digits(dice, 3) + "-" + Digits(dice, 2) + "-" + Digits(dice, 2);
            t.displayName = t.surname + " " + t.initials;
            for (int day = 1; day <= kDays; ++day) t.occupancy[day] = kFreeWeekDay;
            dep.teachers.push_back(t);
        }
        model.departments.push_back(dep);
    }
    // two or three teachers are away
    model.departments[2].teachers[3].presence = 2;
    // Department 2, department 5 and the last department have 12 teachers each in the small
    // college, enough for these indices.
    model.departments[5].teachers[7].presence = 2;
    model.departments[count].teachers[2].presence = 2;
    return people;
}

// ---------------------------------------------------------------- orders lists

void FillOrdersLists(College& model, bool full, Dice& dice) {
    // Index 0 is empty so that list n takes title n.
    const char* const titles[] = {"", "Администрация", "Преподаватели музыки - штатные",
                                  "Преподаватели музыки - совместители", "Концертмейстеры", "Дополнительно"};
    // Every list is emptied first, since the model may already hold entries.
    for (int n = 1; n <= kOrdersLists; ++n) {
        OrdersList& list = model.ordersLists[n];
        list.listTitle = titles[n];
        list.entries.clear();
    }
    auto entry = [&](int n, const std::string& surname, const std::string& initials, const std::string& nap,
                     double hours, double concert) { model.ordersLists[n].entries.push_back({surname, initials, nap, hours, concert}); };
    // In the full college every list is filled to kMaxOrdersEntries. Person indices start at 1100,
    // teaching hours run 0 to 19, and one entry in three gets 0 to 9 concert hours.
    if (full) {
        for (int n = 1; n <= kOrdersLists; ++n)
            for (int k = 0; k < kMaxOrdersEntries; ++k) {
                Person p = MakePerson(1000 + n * 100 + k, dice);
                entry(n, p.surname, p.initials, p.nameAndPatronymic, dice(20), dice(3) == 0 ? dice(10) : 0);
            }
        return;
    }
    // administration: people outside the departments, and the director who also teaches
    const Teacher& director = model.departments[1].teachers[1];
    // The director is the first teacher of department 1. The orders tests show a teacher's
    // workload replacing a list's hours, so these 6 stand only for a teacher without lines.
    entry(1, director.surname, director.initials, director.nameAndPatronymic, 6, 0);
    for (int k = 0; k < 5; ++k) {
        // Indices 300 to 365 all fall in round 2, so these people get double-stemmed surnames and
        // none shares a surname with a single-stemmed department teacher.
        Person p = MakePerson(300 + k, dice);
        // The first two of these five get 4 hours, the other three 0.
        entry(1, p.surname, p.initials, p.nameAndPatronymic, k < 2 ? 4 : 0, 0);
    }
    for (int k = 0; k < 8; ++k) {
        Person p = MakePerson(320 + k, dice);
        // List 2 gets 9 to 18 teaching hours; list 3 below gets 4 to 9.
        entry(2, p.surname, p.initials, p.nameAndPatronymic, 9 + dice(10), 0);
    }
    for (int k = 0; k < 5; ++k) {
        Person p = MakePerson(340 + k, dice);
        entry(3, p.surname, p.initials, p.nameAndPatronymic, 4 + dice(6), 0);
    }
    for (int k = 0; k < 6; ++k) {
        Person p = MakePerson(360 + k, dice);
        // Concert hours only: 12, plus 0 to 11, plus 0 or 0.5, so 12 to 23.5.
        entry(4, p.surname, p.initials, p.nameAndPatronymic, 0, 12 + dice(12) + 0.5 * dice(2));
    }
    // extra hours of department teachers
    for (int d : {2, 4, 6}) {
        const Teacher& t = model.departments[d].teachers[2];
        // Teacher 2 of departments 2, 4 and 6 gets 2 to 4 extra hours, and only department 4's
        // entry carries concert hours, 3. The orders tests show such list-5 entries added to a
        // teacher's workload.
        entry(5, t.surname, t.initials, t.nameAndPatronymic, 2 + dice(3), d == 4 ? 3 : 0);
    }
}

// ---------------------------------------------------------------- divisions and groups

struct DivisionPlan {
    const char* name;
    const char* shortName;
    const char* code;
    const char* specialty;
    int base;
    const char* captions[2];
};
const DivisionPlan kDivisions[] = {
    {"Фортепианное отделение", "ФО", "0501", "Инструм. исполнительство (фортепиано)", 9, {"Фортепиано", "Орган"}},
    {"Оркестровое отделение", "ОО", "0501", "Инструм. исполнительство (оркестровые)", 9, {"Струнные", "Духовые"}},
    {"Отделение народных инструментов", "НИ", "0501", "Инструм. исполнительство (народные)", 9,
     {"Баян, аккордеон", "Домра, балалайка"}},
    {"Отделение хорового дирижирования", "ХД", "0502", "Хоровое дирижирование", 9, {"Хор", "Хор (доп.)"}},
    {"Теоретическое отделение", "ТО", "0503", "Теория музыки", 9, {"Теория", "Теория (доп.)"}},
    {"Отделение музыкального образования", "МО", "0504", "Музыкальное образование", 11,
     {"Муз. образование", "Дошк. образование"}},
};
constexpr int kDivisionCount = sizeof(kDivisions) / sizeof(kDivisions[0]);

// Divisions come from the six plans; the full college repeats them, with a number suffix beyond
// the sixth.
void FillGroups(College& model, const std::vector<Person>& tutors, bool full, Dice& dice) {
    model.groups.clear();
    model.divisions.clear();
    model.specialtyCodes.clear();
    int divisions = full ? kMaxDivisions : kDivisionCount;
    for (int d = 1; d <= divisions; ++d) {
        const DivisionPlan& plan = kDivisions[(d - 1) % kDivisionCount];
        Division& div = model.divisions.push_back(Division{});
        div.name = plan.name + (d > kDivisionCount ? std::string(" ") + std::to_string(d) : "");
        // In the small college divisions 1–3 have two groups in every course and division 6 in
        // courses 1–2; every other division has one.
        for (int course = 1; course <= kCourses; ++course) {
            // two groups in the first courses of the larger divisions, the second one on contract
            int count = full ? 2 : (d <= 3 || (d == 6 && course <= 2) ? 2 : 1);
            if (!full && d == 5 && course == 4) count = 1;
            for (int k = 1; k <= count; ++k) {
                // A full group table stops adding groups, so the full college's later divisions
                // may get fewer cells.
                if (model.groups.full()) break;
                Group g;
                // The number is course, division and group digits: course 2, division 3, second
                // group gives "232".
                g.number = std::to_string(course) + std::to_string(d) + std::to_string(k);
                g.division = plan.shortName;
                // Base 11 becomes 9 for the second group, so division 6 has groups of both bases;
                // the other divisions keep 9.
                g.base = plan.base == 11 && k == 2 ? 9 : plan.base;
                g.course = course;
                g.specialty = plan.specialty;
                g.code = plan.code;
                // The second group is contract (2) in even divisions and from course 3 on. In
                // course 1, division 1's two groups are both budget, while division 2's second
                // group is contract.
                g.financing = k == 2 && (d % 2 == 0 || course >= 3) ? 2 : 1;
                // Tutors are spread by (d × 11 + course × 3 + k × 7) modulo the number of people;
                // division 1, course 1, group 1 gives 21, the 22nd person.
                const Person& tutor = tutors[(d * 11 + course * 3 + k * 7) % tutors.size()];
                g.classTutor = tutor.surname + " " + tutor.initials;
                // Division 6 gets a practice day from course 2 on, 2 + course % 3: course 2 gives
                // 4, course 3 gives 2, course 4 gives 3. All other groups get 0.
                g.practiceDay = d == 6 && course >= 2 ? 2 + course % 3 : 0;
                model.groups.push_back(g);
                // The cell's caption is column k's caption from the division plan, and its mark
                // follows the financing; the last value is drawn from 8 to 24.
                DivisionCell cell{g.number, plan.captions[k - 1], g.financing == 2 ? "дог" : "б", 8 + dice(17)};
                div.courses[course].push_back(cell);
            }
        }
        if (full) {
            // every cell of the structure in use: the remaining cells repeat groups of the list
            for (int course = 1; course <= kCourses; ++course)
                while (!div.courses[course].full()) {
                    // The repeated group is picked from the division, the course and the cell
                    // count, wrapped into 1..groups.size().
                    const Group& g = model.groups[1 + (d * 7 + course * 13 + div.courses[course].size()) % model.groups.size()];
                    div.courses[course].push_back({g.number, "Сводная", g.financing == 2 ? "дог" : "б", 10});
                }
        }
        // columns is the widest course, at least 1; WriteDemoComposition sizes each division table
        // from it.
        int columns = 1;
        for (int course = 1; course <= kCourses; ++course) columns = std::max(columns, div.courses[course].size());
        div.columns = columns;
    }

    const char* const codes[][2] = {
        {"0501", "Инструментальное исполнительство"}, {"0502", "Хоровое дирижирование"},
        {"0503", "Теория музыки"}, {"0504", "Музыкальное образование"},
        {"0505", "Дошкольное образование"}, {"0506", "Сольное и хоровое народное пение"},
    };
    for (auto& c : codes) model.specialtyCodes.push_back({c[0], c[1]});
    // The full college pads the codes with "09" plus the current count, so the seventh code is
    // "096".
    while (full && !model.specialtyCodes.full())
        model.specialtyCodes.push_back({"09" + std::to_string(model.specialtyCodes.size()), "Специальность"});

    model.sheets.clear();
    model.sheetPlanValue = 1;
    // Four groups per sheet, and (groups + 3) / 4 rounds up: 25 groups give 7 sheets, the last
    // with three empty slots.
    int sheets = full ? kMaxSheets : (model.groups.size() + 3) / 4;
    for (int s = 0; s < sheets; ++s) {
        TimetableSheet& sheet = model.sheets.push_back(TimetableSheet{});
        for (int c = 1; c <= 4; ++c) {
            int g = s * 4 + c;
            // The full college wraps around the group list, so each of the four slots of every
            // sheet is filled.
            if (full) g = 1 + (g - 1) % model.groups.size();
            sheet.groups[c] = g <= model.groups.size() ? model.groups[g].number : "";
        }
    }

    model.dutyGroup = 5;
    model.statePracticeGroups.fill(0);
    int slot = 1;
    // Up to six fourth-course groups of МО or ХД go into slots 1–6 in list order; the unused slots
    // stay 0 from the fill.
    for (int g = 1; g <= model.groups.size() && slot <= 6; ++g)
        if (model.groups[g].course == 4 && (model.groups[g].division == "МО" || model.groups[g].division == "ХД"))
            model.statePracticeGroups[slot++] = g;

    model.specialGroupLines.clear();
    for (const char* l : {"Иностранный язык", "Физическая культура", "Информатика", "Ин.яз.", "Физ-ра"})
        model.specialGroupLines.push_back(l);
    while (full && !model.specialGroupLines.full())
        model.specialGroupLines.push_back("Дисциплина " + std::to_string(model.specialGroupLines.size() + 1));
}

}  // namespace

void WriteDemoStore(College& model, const DemoOptions& options) {
    // The fill steps share one Dice in this order, so reordering them changes the generated data.
    Dice dice;
    const bool full = options.full;
    // Departments come first: their people become the groups' tutors and the rooms' keepers, and
    // the orders lists read their teachers.
    std::vector<Person> people = FillDepartments(model, full, dice);
    FillGroups(model, people, full, dice);
    FillRooms(model, people, full, dice);
    FillOrdersLists(model, full, dice);

    SaveSpecialGroupLines(model);
    SaveRoomSets(model);
    SaveSpecialtyCodes(model);
    SaveGroups(model);
    SaveSheets(model);
    SavePracticeDays(model);
    SaveDutyGroup(model);
    SaveStatePractice(model);

    SaveDepartmentList(model);
    // Each department is saved with its absences and one occupancy file per teacher.
    for (int d = 1; d <= model.departments.size(); ++d) {
        SaveDepartment(model, d);
        SaveAbsences(model, d);
        for (int t = 1; t <= model.departments[d].teachers.size(); ++t) SaveOccupancy(model, d, t);
    }
    for (int n = 1; n <= kOrdersLists; ++n) SaveOrdersList(model, n);

    SaveRooms(model);
    SaveRoomPrintNames(model);
    for (int r = 1; r <= model.rooms.size(); ++r) SaveRoomNotes(model, r);
    // Written after the rooms are filled, since the layouts measure the room numbers.
    WriteLayouts(model, full);

    // The model now mirrors the files, derived fields included, for the later stages.
    LoadSpecialGroupLines(model);
    LoadRoomSets(model);
    LoadGroups(model);
    LoadDepartments(model);
    LoadRooms(model);
}
