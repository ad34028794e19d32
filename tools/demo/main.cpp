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
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const std::filesystem::path& folder : {program / "templates", program / "../share/urokoset/templates"})
        if (std::filesystem::exists(folder / "vypgrup.docx", error)) return folder.string();
    return "";
}

int main(int argc, char** argv) {
    SetDecimalSeparator(DecimalSeparatorFromLocale());
    std::setlocale(LC_NUMERIC, "C");
    DemoOptions options;
    options.templates = TemplatesFolder();
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--full")
            options.full = true;
        else if (dir.empty())
            dir = a;
        else
            dir.clear(), i = argc;
    }
    if (dir.empty()) {
        std::cerr << "usage: urokoset-demo [--full] DIR\n";
        return 2;
    }
    try {
        WriteDemoCollege(dir, options);
    } catch (const FileError& e) {
        std::cerr << e.Describe() << "\n";
        return 1;
    }
    std::cout << "demo college written to " << dir << "\n";
    return 0;
}
