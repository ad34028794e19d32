// Every #include of src/ against the table of allowed edges beside this test: a
// folder includes only folders below it, and only screens and adapters include Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Edge = std::pair<std::string, std::string>;

// Reads the table as a set of (from, to) folder pairs. A line that is empty or starts with '#' is
// skipped. Any other line must be two non-blank words joined by '->', or the test fails naming the
// table and line number, so a blank-only or indented '#' line fails. Repeated edges collapse into
// one. An unreadable table fails the expectation and yields an empty set, and every cross-folder
// include then fails too.
std::set<Edge> AllowedEdges(const fs::path& table) {
    std::ifstream in(table);
    EXPECT_TRUE(in) << table;
    std::set<Edge> edges;
    std::string line;
    const std::regex edge(R"(^\s*(\S+)\s*->\s*(\S+)\s*$)");
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        std::smatch m;
        if (std::regex_match(line, m, edge))
            edges.insert({m[1], m[2]});
        else
            ADD_FAILURE() << table << ":" << n << ": not an edge: " << line;
    }
    return edges;
}

// The folder of a file relative to src/, e.g. "composition/ui".
std::string FolderOf(const fs::path& relative) { return relative.parent_path().generic_string(); }

// True for platform/qt and for any folder whose last part is ui under a parent, e.g.
// composition/ui; a top-level ui folder or one named x/gui is not one.
bool IsWidgetFolder(const std::string& folder) {
    return folder == "platform/qt" || (folder.size() > 3 && folder.compare(folder.size() - 3, 3, "/ui") == 0);
}

struct Include {
    std::string file;  // relative to src/
    int line;
    std::string target;
    // True for "..." includes, false for <...>.
    bool quoted;
};

std::vector<Include> IncludesOf(const fs::path& src) {
    std::vector<Include> found;
    // Group 1 is the opening delimiter and group 2 is the path up to the first closing quote or
    // bracket; indented includes and blanks after # also match.
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(e.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (std::regex_search(line, m, include))
                found.push_back({fs::relative(e.path(), src).generic_string(), n, m[2], m[1] == "\""});
        }
    }
    return found;
}

const fs::path kSource = URK_SOURCE_DIR;

TEST(Layers, EveryIncludeFollowsTheTable) {
    const std::set<Edge> allowed = AllowedEdges(kSource / "tests/layers/allowed_includes.txt");
    const std::vector<Include> includes = IncludesOf(kSource / "src");
    // A wrong source path would give an empty walk that passes with nothing checked.
    ASSERT_GT(includes.size(), 100u);
    std::set<Edge> used;
    for (const Include& i : includes) {
        const std::string from = FolderOf(i.file);
        // Angle includes are checked only for Qt, meaning a name starting with Q: <QWidget> passes
        // from composition/ui but fails from composition, and standard headers pass everywhere.
        if (!i.quoted) {
            const bool qt = i.target.rfind("Q", 0) == 0;
            EXPECT_FALSE(qt && !IsWidgetFolder(from)) << i.file << ":" << i.line << " model code includes <" << i.target << ">";
            continue;
        }
        // Quoted paths must be written from src/, so naming a sibling header without its folder
        // fails here.
        EXPECT_TRUE(fs::exists(kSource / "src" / i.target)) << i.file << ":" << i.line << " includes \"" << i.target
                                                            << "\", which is not a path from src/";
        const std::string to = FolderOf(i.target);
        // Includes inside one folder need no edge.
        if (to == from) continue;
        used.insert({from, to});
        // The pair itself must be listed; a chain of allowed edges through other folders does not
        // permit it.
        EXPECT_TRUE(allowed.count({from, to}))
            << i.file << ":" << i.line << " includes \"" << i.target << "\": " << from << " -> " << to
            << " is not in the table";
    }
}

TEST(Layers, TheTableHasNoCycle) {
    const std::set<Edge> allowed = AllowedEdges(kSource / "tests/layers/allowed_includes.txt");
    std::map<std::string, std::vector<std::string>> below;
    for (const Edge& e : allowed) below[e.first].push_back(e.second);
    // Depth-first walk; a folder met again while still on the path closes a cycle.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& f) {
        // A finished folder has no cycle through it, so each one is explored once. A folder met
        // while still on the path reports that path plus itself, e.g. "a -> b -> a".
        if (state[f] == 2) return;
        if (state[f] == 1) {
            std::ostringstream cycle;
            for (const std::string& p : path) cycle << p << " -> ";
            ADD_FAILURE() << "cycle: " << cycle.str() << f;
            return;
        }
        state[f] = 1;
        path.push_back(f);
        for (const std::string& b : below[f]) visit(b);
        path.pop_back();
        state[f] = 2;
    };
    // The walk adds targets with no edges of their own to below as empty entries, and std::map
    // insertion keeps this loop's iterators valid.
    for (const auto& [folder, _] : below) visit(folder);
}

}  // namespace
