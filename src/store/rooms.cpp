/*
 * Loads and saves the rooms folder: the room list, print names, room sets, each room's notes file
 * in the room-notes folder, and the layout files of the room screens. LoadRooms reads the list
 * first because notes paths come from room numbers; a missing notes file is created empty, and an
 * error in one is reported with the line of "auditor.set" that named the room. Each layout file
 * has a fixed head shape, a parts count clipped to the screen's limit, and firstRoom values
 * derived after loading. Lookups scan the whole list and keep the last match.
 */
#include "store/rooms.h"

#include <vector>

#include "store/store_data.h"
#include "base/file_error.h"
#include "base/files.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

namespace {

std::string RoomsFile(const StoreData& model, const char* name) { return model.config.roomsFolder + name; }

// The shape SaveRoomNotes writes: number and separator, then per day two "-" lines per lesson
// (note1, note2) and a separator. The load skips the two head lines before the days.
TextWriter EmptyNotes(const std::string& number) {
    TextWriter w;
    w.Line(number).Separator();
    for (int day = 1; day <= kDays; ++day) {
        for (int line = 0; line < 2 * kLessons; ++line) w.Line("-");
        w.Separator();
    }
    return w;
}

}  // namespace

std::string RoomNotesPath(const StoreData& model, int room) {
    return model.config.roomNotesFolder + model.rooms[room].number + ".auk";
}

void LoadRooms(StoreData& model) {
    const std::string path = RoomsFile(model, "auditor.set");
    TextReader r = TextReader::Open(path);
    long count = r.ReadInt();
    CheckCount(count, kMaxRooms, path, "аудиторий");
    r.Skip();
    // Entries are filled where they stay: a room holds its whole week of notes.
    model.rooms.clear();
    // Rooms are sized up front and filled in place rather than built and copied, since each holds
    // a whole week of notes that start as "-".
    model.rooms.resize(static_cast<int>(count));
    std::vector<int> numberLines;  // where the list names each room's notes file
    for (Room& room : model.rooms) {
        room.number = r.ReadLine();
        // Kept so a failure in this room's notes file can be reported with the list line that
        // named it.
        numberLines.push_back(r.LineNumber());
        // The number becomes the notes file name, so it is checked before any file is opened.
        if (std::string problem = FileNameProblem(room.number); !problem.empty())
            throw FileError("Номер аудитории «" + room.number + "» не годится для имени файла: " + problem, path);
        room.name = r.ReadLine();
        room.keeper = r.ReadLine();
        room.location = r.ReadLine();
        room.small = static_cast<int>(r.ReadInt());
        r.Skip();
    }

    const std::string printPath = RoomsFile(model, "pecataud.set");
    // Unlike "auditor.set", this file has no separator after its count, and SaveRoomPrintNames
    // writes none.
    TextReader p = TextReader::Open(printPath);
    long pairs = p.ReadInt();
    CheckCount(pairs, kMaxRooms, printPath, "печатных названий аудиторий");
    model.roomPrintNames.clear();
    for (long i = 0; i < pairs; ++i) {
        RoomPrintName n;
        n.number = p.ReadLine();
        n.text = p.ReadLine();
        model.roomPrintNames.push_back(n);
    }

    // The try covers each room's whole notes read, so any FileError is renamed with the list line.
    for (int i = 1; i <= model.rooms.size(); ++i) try {
        const std::string notesPath = RoomNotesPath(model, i);
        TextReader n = OpenOrCreate(notesPath, [&] { return EmptyNotes(model.rooms[i].number); });
        RoomNotes& notes = model.rooms[i].notes;
        n.Skip(2);
        for (int day = 1; day <= kDays; ++day) {
            for (int lesson = 1; lesson <= kLessons; ++lesson) {
                notes.note1[day][lesson] = n.ReadLine();
                notes.note2[day][lesson] = n.ReadLine();
            }
            n.Skip();
        }
    } catch (FileError& e) {
        // numberLines starts at 0 while room positions start at 1.
        throw e.NamedBy(path, numberLines[static_cast<size_t>(i - 1)]);
    }
}

void SaveRoomNotes(const StoreData& model, int room) {
    const RoomNotes& notes = model.rooms[room].notes;
    TextWriter w;
    w.Line(model.rooms[room].number).Separator();
    for (int day = 1; day <= kDays; ++day) {
        for (int lesson = 1; lesson <= kLessons; ++lesson) w.Line(notes.note1[day][lesson]).Line(notes.note2[day][lesson]);
        w.Separator();
    }
    w.Save(RoomNotesPath(model, room));
}

void SaveRooms(const StoreData& model) {
    TextWriter w;
    w.Int(model.rooms.size()).Separator();
    for (const Room& r : model.rooms) w.Line(r.number).Line(r.name).Line(r.keeper).Line(r.location).Int(r.small).Separator();
    w.Save(RoomsFile(model, "auditor.set"));
}

void SaveRoomPrintNames(const StoreData& model) {
    TextWriter w;
    w.Int(model.roomPrintNames.size());
    for (const RoomPrintName& n : model.roomPrintNames) w.Line(n.number).Line(n.text);
    w.Save(RoomsFile(model, "pecataud.set"));
}

void LoadRoomSets(StoreData& model) {
    const std::string path = RoomsFile(model, "kabinety.set");
    TextReader r = TextReader::Open(path);
    long count = r.ReadInt();
    CheckCount(count, kMaxRoomSets, path, "наборов кабинетов");
    model.roomSets.clear();
    for (long i = 0; i < count; ++i) {
        RoomSet set;
        set.name = r.ReadLine();
        long rooms = r.ReadInt();
        // Each set's own count is checked, with the set name in the message.
        CheckCount(rooms, kMaxRoomsPerSet, path, "кабинетов в наборе «" + set.name + "»");
        for (long k = 0; k < rooms; ++k) set.rooms.push_back(r.ReadLine());
        model.roomSets.push_back(std::move(set));
    }
}

void SaveRoomSets(const StoreData& model) {
    TextWriter w;
    w.Int(model.roomSets.size());
    for (const RoomSet& set : model.roomSets) {
        w.Line(set.name).Int(static_cast<long>(set.rooms.size()));
        for (const std::string& room : set.rooms) w.Line(room);
    }
    w.Save(RoomsFile(model, "kabinety.set"));
}

RoomSetItem RoomSetMenuItem(const StoreData& model, int item) {
    // Items past the number of sets get a disabled caption; with two sets, item 3 gives "Каб-3",
    // disabled.
    if (item <= model.roomSets.size()) return {model.roomSets[item].name, true};
    return {"Каб-" + std::to_string(item), false};
}

// ---------------------------------------------------------------- layouts

namespace {

// Head lines of each layout file: positions read (-1 stands for an ignored line).
const std::vector<int>& HeadShape(const std::string& file) {
    // 1 reads a value, -1 skips a line: the four-value head is two values, a skipped line, two
    // values, a skipped line.
    static const std::vector<int> four{1, 1, -1, 1, 1, -1};
    static const std::vector<int> two{1, 1, -1};
    // Every file but the "now" layout uses the four-value head.
    return file == kNowLayout ? two : four;
}

}  // namespace

int RoomLayoutMaxParts(const std::string& file) { return file == kSpecialisationLayout ? 5 : 6; }

// Parts take consecutive runs of the room list; counts 3, 0, 4 give firstRoom 1, 4, 4.
void NumberLayoutParts(RoomLayout& layout) {
    int first = 1;
    for (RoomLayoutPart& part : layout.parts) {
        part.firstRoom = first;
        first += part.roomCount;
    }
}

RoomLayout LoadRoomLayout(const StoreData& model, const std::string& file) {
    RoomLayout layout;
    const std::string path = model.config.roomsFolder + file;
    // A missing file gives head values and no parts: fixed values for the composition layout,
    // zeros for the others (two for "now", four otherwise).
    if (!FileExists(path)) {
        if (file == kCompositionLayout)
            layout.head = {525, 550, 527, 820};
        else
            layout.head.assign(file == kNowLayout ? 2 : 4, 0);
        return layout;
    }
    TextReader r = TextReader::Open(path);
    for (int kind : HeadShape(file)) {
        if (kind < 0)
            r.Skip();
        else
            layout.head.push_back(static_cast<int>(r.ReadInt()));
    }
    long count = r.ReadInt();
    r.Skip();
    // A count beyond the screen's parts shows only the parts the screen has.
    long shown = std::min<long>(std::max<long>(count, 0), RoomLayoutMaxParts(file));
    for (long i = 0; i < shown; ++i) {
        RoomLayoutPart p;
        p.captionShown = static_cast<int>(r.ReadInt());
        p.caption = r.ReadLine();
        p.captionTop = static_cast<int>(r.ReadInt());
        p.captionLeft = static_cast<int>(r.ReadInt());
        p.captionHeight = static_cast<int>(r.ReadInt());
        p.captionWidth = static_cast<int>(r.ReadInt());
        r.Skip();
        p.gridShown = static_cast<int>(r.ReadInt());
        p.gridTop = static_cast<int>(r.ReadInt());
        p.gridLeft = static_cast<int>(r.ReadInt());
        p.gridHeight = static_cast<int>(r.ReadInt());
        p.gridWidth = static_cast<int>(r.ReadInt());
        // Negative room counts become 0 so firstRoom never moves backwards.
        p.roomCount = std::max(0, static_cast<int>(r.ReadInt()));
        p.columnWidth = static_cast<int>(r.ReadInt());
        r.Skip();
        layout.parts.push_back(p);
    }
    NumberLayoutParts(layout);
    return layout;
}

void SaveRoomLayout(const StoreData& model, const std::string& file, const RoomLayout& layout) {
    TextWriter w;
    size_t h = 0;
    for (int kind : HeadShape(file)) {
        if (kind < 0)
            w.Separator();
        else
            w.Int(h < layout.head.size() ? layout.head[h++] : 0);
    }
    // The count written is the parts held, which LoadRoomLayout clips on the next read.
    w.Int(static_cast<long>(layout.parts.size())).Separator();
    for (const RoomLayoutPart& p : layout.parts) {
        w.Int(p.captionShown).Line(p.caption).Int(p.captionTop).Int(p.captionLeft).Int(p.captionHeight);
        w.Int(p.captionWidth).Separator();
        w.Int(p.gridShown).Int(p.gridTop).Int(p.gridLeft).Int(p.gridHeight).Int(p.gridWidth);
        w.Int(p.roomCount).Int(p.columnWidth).Separator();
    }
    w.Save(model.config.roomsFolder + file);
}

// ---------------------------------------------------------------- lookups

int RoomPosition(const StoreData& model, const std::string& number) {
    // Every room is checked, so with duplicate numbers the later position wins.
    int found = 0;
    for (int i = 1; i <= model.rooms.size(); ++i)
        if (model.rooms[i].number == number) found = i;
    return found;
}

std::string PrintNameOf(const StoreData& model, const std::string& number) {
    // A number without a print name prints as itself.
    std::string text = number;
    for (const RoomPrintName& n : model.roomPrintNames)
        if (n.number == number) text = n.text;
    return text;
}
