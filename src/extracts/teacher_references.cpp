// The teacher names held by the extract and specialisation tables, for the removal
// check of the department lists.
#include "extracts/teacher_references.h"

#include "extracts/extract_data.h"

// Groups and extracts are paired by index, from 1 up to the smaller of the two sizes. "-" (no
// teacher) is skipped, but repeats stay: a name given for the whole group and subgroup 1 of one
// line is listed twice.
std::vector<ExtractTeacherNames> ExtractTeacherLists(const ExtractData& model) {
    std::vector<ExtractTeacherNames> lists;
    const int n = std::min(model.groups.size(), model.extracts.size());
    for (int g = 1; g <= n; ++g) {
        ExtractTeacherNames names{model.groups[g].number, {}};
        for (const ExtractLine& l : model.extracts[g].lines)
            for (const std::string* t : {&l.teacherGroup, &l.teacherSub1, &l.teacherSub2})
                if (*t != "-") names.teachers.push_back(*t);
        lists.push_back(std::move(names));
    }
    return lists;
}

// Every cell of the variants × hours grid is listed, variant by variant and with no "-" filter: 2
// variants of 3 hours give 6 names.
std::vector<SpecialisationTeacherNames> SpecialisationTeacherLists(const ExtractData& model) {
    std::vector<SpecialisationTeacherNames> lists;
    for (const Specialisation& s : model.specialisations) {
        SpecialisationTeacherNames names{s.division, s.course, {}};
        for (int v = 1; v <= s.variants; ++v)
            for (int h = 1; h <= s.hours; ++h) names.teachers.push_back(s.cell(v, h).teacher);
        lists.push_back(std::move(names));
    }
    return lists;
}

TeacherReferences TeacherReferencesOf(const ExtractData& model) {
    return {ExtractTeacherLists(model), SpecialisationTeacherLists(model)};
}
