// A small model over a temporary semester folder, for the timetable, extract and view tests.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/fixtures.h"
#include "college/college.h"
#include "college/session.h"
#include "base/files.h"

// Keeps the temporary folder, so the files written under it last as long as the fixture, and gives
// a model whose lists start empty, so tests add only the groups, teachers and rooms they need.
struct SmallCollege {
    TempFolder dir;
    std::unique_ptr<College> model = std::make_unique<College>();
    Session session;

    // Points six configured folders into the temporary folder and creates them; the other folders
    // keep the values of a default AppConfig.
    SmallCollege() {
        AppConfig& c = model->config;
        const std::string root = dir.path() + "/";
        c.timetableFolder = root + "ras/";
        c.autoFolder = root + "avtomat.urk/";
        c.extractsFolder = root + "vyp/";
        c.specialisationFolder = root + "specializ/";
        c.bellsFolder = root + "zvonki/";
        c.listsFolder = root + "spiski/";
        for (const std::string* f : {&c.timetableFolder, &c.autoFolder, &c.extractsFolder, &c.specialisationFolder,
                                     &c.bellsFolder, &c.listsFolder})
            MakeFolders(*f);
    }
    College& m() { return *model; }

    // Each group gets the same division; the timetables, limits and extracts are then resized to
    // the group count so they keep the same indices as the groups.
    void AddGroups(const std::vector<std::string>& numbers) {
        for (const std::string& n : numbers) {
            Group g;
            g.number = n;
            g.division = "Фортепиано";
            model->groups.push_back(g);
        }
        model->timetables.resize(model->groups.size());
        model->lessonLimits.resize(model->groups.size());
        model->extracts.resize(model->groups.size());
    }
    // One department holding the given surnames.
    void AddTeachers(const std::vector<std::string>& surnames) {
        Department d;
        d.title = "Кафедра";
        // The file key numbers the department by its position once added: the first one is "kaf1".
        d.fileKey = "kaf" + std::to_string(model->departments.size() + 1);
        for (const std::string& s : surnames) {
            Teacher t;
            t.surname = s;
            // A new teacher is free, '0' at every lesson of every day.
            for (int day = 1; day <= kDays; ++day) t.occupancy[day] = std::string(kLessons, '0');
            d.teachers.push_back(t);
        }
        model->departments.push_back(d);
    }
    void AddRooms(const std::vector<std::string>& numbers) {
        for (const std::string& n : numbers) {
            Room r;
            r.number = n;
            for (int d = 1; d <= kDays; ++d)
                for (int l = 1; l <= kLessons; ++l) r.notes.note1[d][l] = r.notes.note2[d][l] = "-";
            model->rooms.push_back(r);
        }
    }
    // Returns a reference, so a test can change one part of one slot in place.
    LessonEntry& Entry(int group, int day, int lesson, int part) {
        return model->timetables[group].at(day, lesson).part(part);
    }
    // Replaces the whole entry of that part; the room is "-" unless given.
    void Put(int group, int day, int lesson, int part, const std::string& discipline, const std::string& teacher,
             const std::string& room = "-") {
        Entry(group, day, lesson, part) = LessonEntry{discipline, teacher, room};
    }
};
