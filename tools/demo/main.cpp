// urokoset-demo [--full] DIR: writes the demo college into DIR.
#include <clocale>
#include <filesystem>
#include <iostream>
#include <string>

#include "demo/demo.h"
#include "base/file_error.h"
#include "base/numbers.h"

// The report templates: beside the program in the build tree, or where an
// installation puts them; "" when neither has them.
std::string TemplatesFolder() {
    std::error_code error;
    // /proc/self/exe is read with the error_code overload so a failed lookup does not throw; the
    // first candidate holding vypgrup.docx wins, and the build-tree folder is tried before the
    // installed one.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const std::filesystem::path& folder : {program / "templates", program / "../share/urokoset/templates"})
        if (std::filesystem::exists(folder / "vypgrup.docx", error)) return folder.string();
    return "";
}

namespace {

const char* const kUsage =
    "Использование: urokoset-demo [--full] [--force] ПАПКА\n"
    "Пишет демонстрационный колледж (семестр с файлом urk-jer.ini) в ПАПКУ; она создаётся, если её нет.\n"
    "  --full     колледж, где каждая таблица заполнена до предела\n"
    "  --force    писать и в папку, где уже есть файлы (файлы демо заменяются)\n"
    "  -h, --help эта справка\n";

int Fail(const std::string& message, int code) {
    std::cerr << "urokoset-demo: " << message << "\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // The separator is taken from the user's locale first, and only then is LC_NUMERIC fixed to
    // "C" for the rest of the run, so the order of these two calls matters.
    SetDecimalSeparator(DecimalSeparatorFromLocale());
    std::setlocale(LC_NUMERIC, "C");
    DemoOptions options;
    options.templates = TemplatesFolder();
    bool force = false;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (a == "--full")
            options.full = true;
        else if (a == "--force")
            force = true;
        else if (a.size() > 1 && a[0] == '-')
            return Fail("неизвестный параметр " + a + "\n" + kUsage, 2);
        else if (!dir.empty())
            return Fail("лишний аргумент " + a + "\n" + kUsage, 2);
        else
            dir = a;
    }
    if (dir.empty()) return Fail(std::string("не указана папка\n") + kUsage, 2);
    // A semester, or anything else, already in the folder is never overwritten
    // unless asked to.
    std::error_code error;
    // A folder that does not exist passes this check, because is_directory is false for it.
    if (!force && std::filesystem::is_directory(dir, error) && !std::filesystem::is_empty(dir, error))
        return Fail("папка не пуста: " + dir + " (--force пишет поверх)", 1);
    // An existing non-directory at that path is refused even with --force; exit code 1 marks such
    // refusals, and 2 marks usage errors.
    if (std::filesystem::exists(dir, error) && !std::filesystem::is_directory(dir, error))
        return Fail("не папка: " + dir, 1);
    try {
        WriteDemoCollege(dir, options);
    } catch (const FileError& e) {
        return Fail(e.Describe(), 1);
    }
    std::cout << "демонстрационный колледж записан в " << dir << "\n";
    return 0;
}
