/*
 * Loads the written-work rules, replacing the whole table, and tests one rule against a
 * discipline.
 */
#include "store/written_work.h"

#include "base/file_error.h"
#include "base/numbers.h"
#include "base/text_reader.h"
#include "store/store_data.h"

namespace {

// A number on line `line` of the file; a line that is no number names the line.
long NumberLine(TextReader& r, int line) {
    // A parse error is rethrown with the line number put in front of its text.
    const std::string text = r.ReadLine();
    try {
        return ParseInteger(text);
    } catch (const FileError& e) {
        throw FileError("Строка " + std::to_string(line) + ": " + e.what(), r.path());
    }
}

}  // namespace

void LoadWrittenWorkRules(StoreData& model) {
    const std::string path = model.config.listsFolder + "pismen.set";
    TextReader r = TextReader::Open(path);
    r.Skip();  // title
    long n = NumberLine(r, 2);
    CheckCount(n, kMaxWrittenWorkRules, path, "правила письменных работ");
    model.writtenWorkRules.clear();
    for (int k = 1; k <= n; ++k) {
        const int first = 3 * k;  // the record's first line
        WrittenWorkRule rule;
        rule.pattern = r.ReadLine();
        rule.match = static_cast<int>(NumberLine(r, first + 1));
        rule.percent = static_cast<int>(NumberLine(r, first + 2));
        model.writtenWorkRules.push_back(rule);
    }
}

// A percent other than 10, 15 or 20 never matches; under match 2 an empty pattern matches any
// discipline.
bool RuleMatches(const WrittenWorkRule& rule, const std::string& discipline) {
    if (rule.percent != 10 && rule.percent != 15 && rule.percent != 20) return false;
    if (rule.match == 1) return discipline == rule.pattern;
    if (rule.match == 2) return discipline.compare(0, rule.pattern.size(), rule.pattern) == 0;
    return false;
}
