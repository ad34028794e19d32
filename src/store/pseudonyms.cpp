/*
 * Keeps the print abbreviations of discipline names in model.pseudonyms, sorted by full name in
 * Windows-1251 code order so lookups can use binary search. Loading reads line triples to the end
 * of the file and sorts them when needed. Lookups strip the "Ф." marker first. SavePseudonym and
 * RemovePseudonym edit the list in place, keep that order, then rewrite the whole file through
 * SaveOrRestore, which puts the earlier list back if the write throws.
 */
#include "store/pseudonyms.h"
#include "base/files.h"

#include <algorithm>
#include <vector>

#include "store/store_data.h"
#include "base/cp1251.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

std::string WithoutMarker(const std::string& d) {
    // "Ф. " is tested before "Ф." so the space goes too; "Ф. Химия" gives "Химия", not " Химия".
    if (d.rfind("Ф. ", 0) == 0) return d.substr(std::string("Ф. ").size());
    if (d.rfind("Ф.", 0) == 0) return d.substr(std::string("Ф.").size());
    return d;
}

bool PseudonymNameLess(const std::string& a, const std::string& b) { return Cp1251CodesLess(a, b); }

namespace {

std::string PseudonymPath(const StoreData& model) { return model.config.listsFolder + "psevdon.set"; }

TextWriter PseudonymText(const StoreData& model) {
    TextWriter w;
    for (const Pseudonym& p : model.pseudonyms) w.Line(p.fullName).Line(p.groupForm).Line(p.subgroupForm).Separator();
    return w;
}

// Writes the list; when the write fails the list is put back before the error goes on.
template <class List>
void SaveOrRestore(StoreData& model, List before) {
    try {
        SavePseudonyms(model);
    } catch (...) {
        model.pseudonyms = std::move(before);
        throw;
    }
}

}  // namespace

void LoadPseudonyms(StoreData& model) {
    const std::string path = PseudonymPath(model);
    TextReader r = TextReader::Open(path);
    std::vector<Pseudonym> list;
    list.reserve(kMaxPseudonyms);
    // The whole file is read before the count check, so an oversized file is reported only after
    // it is read in full.
    while (!r.AtEnd()) {
        Pseudonym p;
        p.fullName = r.ReadLine();
        p.groupForm = r.ReadLine();
        p.subgroupForm = r.ReadLine();
        r.Skip();
        list.push_back(std::move(p));
    }
    CheckCount(static_cast<long>(list.size()), kMaxPseudonyms, path, "псевдонимы");
    // The list is kept in order of the full names; a file out of order is put in order here.
    auto less = [](const Pseudonym& a, const Pseudonym& b) { return PseudonymNameLess(a.fullName, b.fullName); };
    // A stable sort keeps file order among equal names, and FindPseudonym then returns the first
    // of them.
    if (!std::is_sorted(list.begin(), list.end(), less)) std::stable_sort(list.begin(), list.end(), less);
    model.pseudonyms.clear();
    for (Pseudonym& p : list) model.pseudonyms.push_back(std::move(p));
}

std::string PseudonymFileBytes(const StoreData& model) { return PseudonymText(model).bytes(); }
void SavePseudonyms(const StoreData& model) { PseudonymText(model).Save(PseudonymPath(model)); }

int FindPseudonym(const StoreData& model, const std::string& discipline) {
    const std::string name = WithoutMarker(discipline);
    // Binary search for the first entry not below the name.
    int lo = 1, hi = model.pseudonyms.size() + 1;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (PseudonymNameLess(model.pseudonyms[mid].fullName, name))
            lo = mid + 1;
        else
            hi = mid;
    }
    // lo can be size()+1 when every name is below the one sought; the first test keeps that
    // position from being read.
    return lo <= model.pseudonyms.size() && model.pseudonyms[lo].fullName == name ? lo : 0;
}

std::string PrintForm(const StoreData& model, const std::string& discipline, int kind) {
    int p = FindPseudonym(model, discipline);
    // Without a pseudonym both kinds print the name without its marker; any kind other than 1
    // gives the subgroup form.
    if (p == 0) return WithoutMarker(discipline);
    return kind == 1 ? model.pseudonyms[p].groupForm : model.pseudonyms[p].subgroupForm;
}

bool SavePseudonym(StoreData& model, const std::string& discipline, const std::string& groupForm,
                   const std::string& subgroupForm) {
    RequireWriter();
    // An empty form returns true with the list and file untouched.
    if (groupForm.empty() || subgroupForm.empty()) return true;
    const std::string name = WithoutMarker(discipline);
    int p = FindPseudonym(model, name);
    // A full list only blocks adding; forms of an existing name can still be replaced.
    if (p == 0 && model.pseudonyms.full()) return false;
    // A copy from before the edit, handed to SaveOrRestore.
    auto before = model.pseudonyms;
    if (p != 0) {
        model.pseudonyms[p].groupForm = groupForm;
        model.pseudonyms[p].subgroupForm = subgroupForm;
    } else {
        const int count = model.pseudonyms.size();
        int at = count + 1;
        // The new entry goes before the first name above it, or at the end; e.g. A, C, E with D
        // gives at=3.
        for (int a = 1; a <= count; ++a)
            if (PseudonymNameLess(name, model.pseudonyms[a].fullName)) {
                at = a;
                break;
            }
        model.pseudonyms.resize(count + 1);
        // Entries shift up one place from the end, so none is overwritten before it is copied.
        for (int k = count + 1; k > at; --k) model.pseudonyms[k] = model.pseudonyms[k - 1];
        model.pseudonyms[at] = Pseudonym{name, groupForm, subgroupForm};
    }
    SaveOrRestore(model, std::move(before));
    return true;
}

bool RemovePseudonym(StoreData& model, const std::string& discipline) {
    RequireWriter();
    const int p = FindPseudonym(model, discipline);
    if (p == 0) return false;
    auto before = model.pseudonyms;
    const int count = model.pseudonyms.size();
    // Entries after p move down one place, then the last slot is dropped.
    for (int k = p; k < count; ++k) model.pseudonyms[k] = model.pseudonyms[k + 1];
    model.pseudonyms.resize(count - 1);
    SaveOrRestore(model, std::move(before));
    return true;
}
