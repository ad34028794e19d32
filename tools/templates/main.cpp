// urokoset-templates SOURCE OUT: packs every report template of SOURCE (its main
// text NAME.xml and the parts in "common/") into OUT/NAME.docx. A template whose
// text does not read as a document stops the build with its name.
#include <filesystem>
#include <iostream>
#include <string>

#include "base/file_error.h"
#include "base/files.h"
#include "platform/docx.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: urokoset-templates SOURCE OUT\n";
        return 2;
    }
    const fs::path source = argv[1], out = argv[2];
    const UnflushedWrites unflushed;  // made again by every build
    try {
        fs::create_directories(out);
        const fs::path common = source / "common";
        const ZipParts shared = {
            {"[Content_Types].xml", ReadFileBytes((common / "[Content_Types].xml").string())},
            {"_rels/.rels", ReadFileBytes((common / "_rels/.rels").string())},
            {"word/_rels/document.xml.rels", ReadFileBytes((common / "word/_rels/document.xml.rels").string())},
            {"word/styles.xml", ReadFileBytes((common / "word/styles.xml").string())},
        };
        int packed = 0;
        for (const fs::directory_entry& e : fs::directory_iterator(source)) {
            if (e.path().extension() != ".xml") continue;
            ZipParts parts = shared;
            parts.insert(parts.begin() + 2, {"word/document.xml", ReadFileBytes(e.path().string())});
            const std::string bytes = WriteZip(parts);
            const DocxDocument check(bytes, e.path().string());
            if (check.Tables() == 0) throw FileError("В шаблоне нет таблиц", e.path().string());
            WriteFileAtomically((out / e.path().stem()).string() + ".docx", bytes);
            ++packed;
        }
        std::cout << packed << " templates packed into " << out.string() << "\n";
    } catch (const FileError& e) {
        std::cerr << e.Describe() << "\n";
        return 1;
    } catch (const fs::filesystem_error& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
