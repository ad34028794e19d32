/*
 * Keeps the screen registry that ScreenRegistration objects fill, the fixed list of screen
 * numbers, and the lookups over both. A view request is applied through the screen's own apply
 * function when it has one, otherwise by the plain rule here.
 */
#include "college/screens.h"

#include <map>

#include "college/session.h"

namespace {

// Made at first use, so registrations from any library's static initialisers find it.
std::map<ScreenId, ScreenEntry>& Registry() {
    static std::map<ScreenId, ScreenEntry> entries;
    return entries;
}

}  // namespace

const std::vector<ScreenId>& AllScreenIds() {
    // Built once, at the first call, from a literal list that must match the enum's numbers in
    // ascending order.
    static const std::vector<ScreenId> ids = [] {
        std::vector<ScreenId> all;
        for (int n : {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  27,  30,  31,  32,  33,
                      34,  35,  51,  77,  90,  102, 103, 104, 151, 201, 202, 203, 204, 251, 301, 302, 400,
                      401, 402, 410, 411, 412, 413, 414, 415, 416, 417, 418, 419, 601, 801, 806, 901})
            all.push_back(static_cast<ScreenId>(n));
        return all;
    }();
    return ids;
}

// A second registration of the same id replaces the first entry.
ScreenRegistration::ScreenRegistration(const ScreenEntry& entry) { Registry()[entry.id] = entry; }

const ScreenEntry* RegisteredScreen(ScreenId id) {
    auto it = Registry().find(id);
    // The returned pointer stays usable across later registrations, because std::map does not move
    // its nodes on insertion.
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<const ScreenEntry*> RegisteredScreens() {
    std::vector<const ScreenEntry*> all;
    // A std::map iterates in key order, so entries come in ascending screen number.
    for (const auto& [id, entry] : Registry()) all.push_back(&entry);
    return all;
}

std::string ApplyViewRequest(const ScreenEntry& entry, Session& session, const ViewRequest& request) {
    if (entry.apply) return entry.apply(session, request);
    // Zero means not given, so the selection keeps its day and lesson.
    if (request.day != 0) session.sel.day = request.day;
    if (request.lesson != 0) session.sel.lesson = request.lesson;
    // The plain rule has no modes or options, so a request for either is refused with a message.
    if (request.mode != 0) return "the screen has no modes";
    if (!request.options.empty()) return "у экрана нет переключателя \"" + request.options.front() + "\"";
    return "";
}
