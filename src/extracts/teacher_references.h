// The teacher names held by the extract and specialisation tables, for the removal
// check of the department lists.
#pragma once
#include <vector>

#include "store/departments.h"

struct ExtractData;

std::vector<ExtractTeacherNames> ExtractTeacherLists(const ExtractData& model);
std::vector<SpecialisationTeacherNames> SpecialisationTeacherLists(const ExtractData& model);
TeacherReferences TeacherReferencesOf(const ExtractData& model);
