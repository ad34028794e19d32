// Rooms, their notes, print names, room sets and the room layouts of the screens.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "store/departments.h"
#include "base/table.h"

inline constexpr int kMaxRooms = 100;
inline constexpr int kMaxRoomSets = 10;
inline constexpr int kMaxRoomsPerSet = 10;

// A room's note at every day and lesson, indexed [day 1..6][lesson 1..14]; "-" is
// none, which every note starts as.
using RoomNoteWeek = std::array<std::array<std::string, kLessons + 1>, kDays + 1>;

inline RoomNoteWeek NoNotesWeek() {
    RoomNoteWeek week;
    for (auto& day : week) day.fill("-");
    return week;
}

struct RoomNotes {
    RoomNoteWeek note1 = NoNotesWeek();
    RoomNoteWeek note2 = NoNotesWeek();
};

struct Room {
    std::string number;
    std::string name;
    std::string keeper;
    std::string location;
    int small = 0;  // 1 = too small for a whole group
    RoomNotes notes;  // every room has its notes storage
};

struct RoomPrintName {
    std::string number;
    std::string text;
};

struct RoomSet {
    std::string name;
    std::vector<std::string> rooms;  // at most kMaxRoomsPerSet
};

struct RoomLayoutPart {
    int captionShown = 0;
    std::string caption;
    int captionTop = 0, captionLeft = 0, captionHeight = 0, captionWidth = 0;
    int gridShown = 0;
    int gridTop = 0, gridLeft = 0, gridHeight = 0, gridWidth = 0;
    int roomCount = 0;
    int columnWidth = 0;
    int firstRoom = 1;  // derived: consecutive runs of the room list
};

struct RoomLayout {
    std::vector<int> head;             // two or four positions of the screen's controls
    std::vector<RoomLayoutPart> parts; // at most the parts the screen has
};

struct StoreData;
struct AppConfig;

// "auditor.set", "pecataud.set", then every room's notes (files created when missing).
void LoadRooms(StoreData& model);
// "kabinety.set" (start-up step 5).
void LoadRoomSets(StoreData& model);
std::string RoomNotesPath(const StoreData& model, int room);
void SaveRoomNotes(const StoreData& model, int room);
// Written by the demo; the program itself never changes these lists.
void SaveRooms(const StoreData& model);
void SaveRoomPrintNames(const StoreData& model);
void SaveRoomSets(const StoreData& model);

// The "Кабинеты..." items 1..3 of the "Анализ" menu: a set's name, enabled, or the design caption, disabled.
struct RoomSetItem {
    std::string caption;
    bool enabled = false;
};
RoomSetItem RoomSetMenuItem(const StoreData& model, int item);

// The three layout files and the shape of their heads.
inline constexpr const char* kCompositionLayout = "audrasp.ini";     // group composition room picker, 6 parts
inline constexpr const char* kSpecialisationLayout = "audspec.ini";  // specialisation room picker, 5 parts
inline constexpr const char* kNowLayout = "audsei.ini";              // "now" screen, 6 parts
int RoomLayoutMaxParts(const std::string& file);
// Reads a layout file of the rooms folder; a missing one gives its defaults (no parts).
// Parts beyond the screen's are not kept; firstRoom is derived.
RoomLayout LoadRoomLayout(const StoreData& model, const std::string& file);
void SaveRoomLayout(const StoreData& model, const std::string& file, const RoomLayout& layout);
// Recomputes firstRoom: part 1 starts at room 1, each next one after the previous run.
void NumberLayoutParts(RoomLayout& layout);

// Lookups, last match in list order.
int RoomPosition(const StoreData& model, const std::string& number);  // 0 without a match
std::string PrintNameOf(const StoreData& model, const std::string& number);
