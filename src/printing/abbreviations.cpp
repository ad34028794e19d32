/*
 * Builds the abbreviations screen and the needs-abbreviations print text from the college model
 * and the session. Views read the selected group through session.sel.group and the selected
 * extract line through AbbreviationsState::row. They measure each discipline's name, stripped by
 * WithoutMarker, against the group and subgroup cell limits. Selecting a row or a group copies the
 * stored pseudonym's forms into the two edit fields. Typing changes only those fields until
 * SaveAbbreviation hands them to SavePseudonym. The check text walks every group's extract against
 * the same limits and is built anew on each call.
 */
#include "printing/abbreviations.h"
#include "base/files.h"

#include "college/college.h"
#include "college/current.h"
#include "college/session.h"
#include "platform/dialogs.h"
#include "store/pseudonyms.h"

namespace {

// Column headings of the disciplines grid, indexed by column: full name, group form and subgroup
// form, then the length of each in the same order.
const char* const kHeads[6] = {" Полное название дисциплины", " Группа", " Подгруппа", "Полн.", "Группа", "Подгр."};

// Kind 1 is the whole-group cell and any other kind gets the subgroup limit; the disciplines grid
// passes its column here, so columns 1 and 2 line up with kinds 1 and 2.
int Limit(int kind) { return kind == 1 ? kGroupCellChars : kSubgroupCellChars; }

// Null when the selected group has no extract, which makes every line lookup below null as well.
const GroupExtract* CurrentExtract(const College& m, const Session& session) {
    return m.extracts.valid(session.sel.group) ? &m.extracts[session.sel.group] : nullptr;
}

// Extract lines count from 1, so row 0 (the grid's heading) and rows past the end give null.
const ExtractLine* LineOf(const College& m, const Session& session, int row) {
    const GroupExtract* x = CurrentExtract(m, session);
    return x && x->lines.valid(row) ? &x->lines[row] : nullptr;
}

// FindPseudonym gives 0 for a discipline without a pseudonym, as positions start at 1.
const Pseudonym* PseudonymOf(const College& m, const std::string& discipline) {
    const int p = FindPseudonym(m, discipline);
    return p ? &m.pseudonyms[p] : nullptr;
}

// Character count right-aligned in three positions, for the length columns.
std::string LengthText(const std::string& text) { return RightAligned(CharCount(text), 3); }

Cell BoldCell(std::string text, Colour background) {
    Cell c;
    c.text = std::move(text);
    c.font = "Arial";
    c.size = 10;
    c.bold = true;
    c.background = background;
    return c;
}

}  // namespace

// Empty when the stored row names no line, for example after switching to a group with fewer
// disciplines.
std::string SelectedAbbreviationDiscipline(const College& m, const Session& session) {
    const ExtractLine* x = LineOf(m, session, session.Get<AbbreviationsState>().row);
    return x ? x->discipline : "";
}

// The field's text is what was typed, not the stored pseudonym, so colours and counts follow
// unsaved input.
AbbreviationField AbbreviationFieldView(const College& m, const Session& session, int kind) {
    const AbbreviationsState& st = session.Get<AbbreviationsState>();
    AbbreviationField f;
    f.text = kind == 1 ? st.groupField : st.subgroupField;
    const std::string discipline = SelectedAbbreviationDiscipline(m, session);
    const std::string name = WithoutMarker(discipline);
    const int limit = Limit(kind);
    // The head colour marks a form that merely repeats the full name; an empty field never
    // matches.
    if (!f.text.empty() && f.text == name) f.background = kAbbreviationHeadColour;
    f.length = std::to_string(CharCount(f.text));
    // Typed text over the limit shows, after a space, the part that would be printed: with a limit
    // of 10 and 14 typed characters, the first 10, in the default black on yellow.
    if (CharCount(f.text) > limit) {
        f.overflow = " " + FirstChars(f.text, limit);
    } else if (!discipline.empty() && PseudonymOf(m, discipline) == nullptr && CharCount(name) > limit) {
        // Otherwise, when the discipline has no pseudonym and its own name is too long, the cut
        // full name is what printing falls back to, shown white on red; a name that fits or an
        // existing pseudonym leaves overflow empty.
        f.overflow = " " + FirstChars(name, limit);
        f.overflowColour = kWhite;
        f.overflowBackground = kRed;
    }
    return f;
}

// Row 0 is the heading; body rows are lines of the selected group's extract, and a row without a
// line gives an empty white cell.
Cell AbbreviationCell(const College& m, const Session& session, int row, int column) {
    if (row == 0) return BoldCell(kHeads[column], kAbbreviationHeadColour);
    Cell c = BoldCell("", kWhite);
    const ExtractLine* x = LineOf(m, session, row);
    if (x == nullptr) return c;
    const std::string name = WithoutMarker(x->discipline);
    const Pseudonym* p = PseudonymOf(m, x->discipline);
    // Columns 1, 2, 4 and 5 stay empty without a pseudonym, while the full name and its length
    // appear for every line.
    switch (column) {
        case 0: c.text = " " + name; break;
        case 1: if (p) c.text = p->groupForm; break;
        case 2: if (p) c.text = p->subgroupForm; break;
        case 3: c.text = LengthText(name); break;
        case 4: if (p) c.text = LengthText(p->groupForm); break;
        case 5: if (p) c.text = LengthText(p->subgroupForm); break;
        default: break;
    }
    // Only the two form columns are coloured: yellow for a stored form still too long, red for a
    // missing pseudonym whose full name does not fit.
    if (column == 1 || column == 2) {
        const int limit = Limit(column);
        if (p && CharCount(column == 1 ? p->groupForm : p->subgroupForm) > limit) c.background = kYellow;
        if (!p && CharCount(name) > limit) c.background = kRed;
    }
    return c;
}

// Row 0 is the heading, rows past the group count stay empty cream cells, and the selected group
// is white on blue.
Cell AbbreviationGroupCell(const College& m, const Session& session, int row, int column) {
    Cell c = BoldCell("", kCream);
    if (row == 0) {
        c.text = "Группа";
        c.background = kAbbreviationHeadColour;
        return c;
    }
    if (!m.groups.valid(row)) return c;
    c.text = " " + m.groups[row].number;
    if (row == session.sel.group) {
        c.colour = kWhite;
        c.background = kBlue;
    }
    return c;
}

Grid AbbreviationGrid(const College& m, const Session& session) {
    const GroupExtract* x = CurrentExtract(m, session);
    // One heading row plus at least one body row, so a missing or empty extract still shows a
    // blank line: 0 lines give 2 rows, 7 lines give 8.
    const int rows = 1 + std::max(1, x ? x->lines.size() : 0);
    // The cell callback holds references to the model and the session, so the grid must not be
    // used once either is gone.
    return {"Дисциплины", {330, 260, 120, 45, 55, 55}, rows, 22, 1,
            [&m, &session](int r, int c) { return AbbreviationCell(m, session, r, c); }};
}

Grid AbbreviationGroupGrid(const College& m, const Session& session) {
    // One heading row plus one row per group.
    return {"Группы", {70}, m.groups.size() + 1, 20, 1,
            [&m, &session](int r, int c) { return AbbreviationGroupCell(m, session, r, c); }};
}

ScreenView AbbreviationsView(const College& m, const Session& session) {
    ScreenView v;
    v.grids = {AbbreviationGrid(m, session), AbbreviationGroupGrid(m, session)};
    v.Label("title", "Группа " + CurrentGroup(m, session).number);
    // Both limit labels share the key "limit", group limit first; the field labels below keep the
    // same group-then-subgroup order.
    v.Label("limit", "Max = " + std::to_string(kGroupCellChars));
    v.Label("limit", "Max = " + std::to_string(kSubgroupCellChars));
    const std::string discipline = SelectedAbbreviationDiscipline(m, session);
    v.Label("Полное название дисциплины", discipline.empty() ? "" : " " + WithoutMarker(discipline));
    for (int kind = 1; kind <= 2; ++kind) {
        const AbbreviationField f = AbbreviationFieldView(m, session, kind);
        const std::string what = kind == 1 ? "группа" : "подгруппа";
        v.Label(what, f.text);
        v.Label(what + " знаки", f.length);
        // The overflow label is added only when the field view found text that does not fit.
        if (!f.overflow.empty()) v.Label(what + " не умещается", f.overflow);
    }
    return v;
}

void SelectAbbreviationRow(College& m, Session& session, int row) {
    AbbreviationsState& st = session.Get<AbbreviationsState>();
    // The row is stored even when it names no line; the fields are then cleared, as for a
    // discipline without a pseudonym.
    st.row = row;
    const ExtractLine* x = LineOf(m, session, row);
    const Pseudonym* p = x ? PseudonymOf(m, x->discipline) : nullptr;
    st.groupField = p ? p->groupForm : "";
    st.subgroupField = p ? p->subgroupForm : "";
}

void ChooseAbbreviationGroup(College& m, Session& session, int row) {
    // An invalid group row leaves the selection and the fields untouched.
    if (!m.groups.valid(row)) return;
    session.sel.group = row;
    // A new group starts at its first discipline, so the fields show that line's forms, not a row
    // left over from the previous group.
    SelectAbbreviationRow(m, session, 1);
}

// Kind 1 writes the group field and any other kind the subgroup field; nothing is stored in the
// pseudonym set here.
void SetAbbreviationField(Session& session, int kind, const std::string& text) {
    AbbreviationsState& st = session.Get<AbbreviationsState>();
    (kind == 1 ? st.groupField : st.subgroupField) = text;
}

void SaveAbbreviation(College& m, Session& session, Dialogs& dialogs) {
    RequireWriter();
    const AbbreviationsState& st = session.Get<AbbreviationsState>();
    const std::string discipline = SelectedAbbreviationDiscipline(m, session);
    // Both forms are required; with either field empty, or no selected discipline, the call
    // returns without a message.
    if (discipline.empty() || st.groupField.empty() || st.subgroupField.empty()) return;
    // A false result means the set already holds kMaxPseudonyms entries, and the operator is told
    // that nothing changed.
    if (!SavePseudonym(m, discipline, st.groupField, st.subgroupField))
        dialogs.Message("В наборе уже " + std::to_string(kMaxPseudonyms) +
                        " сокращений: новое не помещается. Ничего не изменено.");
}

void RemoveAbbreviation(College& m, Session& session, Dialogs& dialogs) {
    RequireWriter();
    const std::string discipline = SelectedAbbreviationDiscipline(m, session);
    // Without a selected discipline or a stored pseudonym there is nothing to remove, so no
    // confirmation is asked.
    if (discipline.empty() || FindPseudonym(m, discipline) == 0) return;
    if (!dialogs.Confirm("Удаление сокращения", "Удалить сокращения названия «" + WithoutMarker(discipline) + "»?"))
        return;
    RemovePseudonym(m, discipline);
    // Reselecting the same row refills the fields from the pseudonym set, which no longer holds
    // this discipline, so they come back empty.
    SelectAbbreviationRow(m, session, session.Get<AbbreviationsState>().row);
}

// ---------------------------------------------------------------- needs-abbreviations check

std::vector<PrintTextLine> AbbreviationCheckLines(const College& m, int mode) {
    // Mode 1 titles the text as all cases and adds a fourth legend line for the pseudonym's form;
    // mode 2 lists only disciplines without a pseudonym. Each case becomes a block of lines in the
    // legend's order, then a blank line.
    std::vector<PrintTextLine> out;
    if (mode == 1) {
        out.push_back({"Дисциплины, не умещающиеся полностью при печати (все случаи)", 12, true});
    } else {
        out.push_back({"Случаи отсутствия сокращений для дисциплин!", 12, true});
    }
    out.push_back({"1 строка - номер группы", 12, false});
    out.push_back({"2 строка - полное название дисциплины", 12, false});
    out.push_back({"3 строка - печать при отсутствии в наборе сокращений", 12, false});
    if (mode == 1) out.push_back({"4 строка - вариант из набора сокращений", 12, false});
    const std::string indent(11, ' ');
    // Two passes, whole-group cells then subgroup cells, each under its own 14-point heading and
    // limit line.
    for (int kind = 1; kind <= 2; ++kind) {
        const int limit = Limit(kind);
        out.push_back({"", 12, false});
        out.push_back({kind == 1 ? "Нужны сокращения названий дисциплин (для групп)"
                                 : "Нужны сокращения названий дисциплин (для подгрупп)",
                       14, true});
        out.push_back({"Максимальное количество знаков = " + std::to_string(limit), 12, false});
        out.push_back({"", 12, false});
        // Only groups that have both an entry and an extract are walked.
        for (int g = 1; g <= m.groups.size() && g <= m.extracts.size(); ++g)
            for (const ExtractLine& x : m.extracts[g].lines) {
                // A line with no hours for this kind never prints in that cell, so it cannot need
                // an abbreviation there: kind 1 reads hoursGroup, kind 2 hoursSub1.
                if ((kind == 1 ? x.hoursGroup : x.hoursSub1) == 0) continue;
                const std::string name = WithoutMarker(x.discipline);
                if (CharCount(name) <= limit) continue;
                const Pseudonym* p = PseudonymOf(m, x.discipline);
                // In mode 2 a stored pseudonym settles the case, whatever its length.
                if (mode == 2 && p) continue;
                out.push_back({indent + m.groups[g].number, 12, false});
                // The second line keeps the marker; the third is the stripped name cut to the
                // limit, as printing shows it without a pseudonym.
                out.push_back({indent + x.discipline, 12, false});
                out.push_back({indent + FirstChars(name, limit), 12, false});
                // Mode 1 adds the pseudonym's form for this kind, also cut to the limit, or a
                // blank line when there is none.
                if (mode == 1)
                    out.push_back({indent + (p ? FirstChars(kind == 1 ? p->groupForm : p->subgroupForm, limit) : ""), 12,
                                   false});
                out.push_back({"", 12, false});
            }
    }
    return out;
}

void ToggleAbbreviationCheckMode(Session& session) {
    int& mode = session.Get<AbbreviationCheckState>().mode;
    // Any value other than 1 becomes 1, so a stray mode falls back to mode 1.
    mode = mode == 1 ? 2 : 1;
}

namespace {

const ScreenRegistration kAbbreviationsScreen({
    ScreenId::kAbbreviations,
    [](const College& m, const Session&, const NowMoment&) {
        return "Работа над сокращением названий дисциплин для печати расписания - " +
               std::to_string(m.pseudonyms.size()) + " сокр.";
    },
    nullptr,
    [](College& m, Session& session, const Clock&) {
        // Reselecting the stored row refills the edit fields from the pseudonym set, dropping any
        // unsaved typing.
        SelectAbbreviationRow(m, session, session.Get<AbbreviationsState>().row);
    },
    nullptr,
    AbbreviationsView,
});

}  // namespace
