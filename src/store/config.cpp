/*
 * Reads the chain of settings files that place a college's folders. urk-jer.ini in the work folder
 * names the root, the settings folder and the catalogue's config; curcat.set lists four
 * catalogues; cur.ini picks the current one. ReadConfigChain must run before ReadCatalogConfig,
 * which builds the data, template, list, output and photo folders and four colours from that
 * choice. Folders are kept with "/" separators and a trailing "/", so file names are appended
 * directly.
 */
#include "store/config.h"

#include "base/file_error.h"
#include "base/text_reader.h"
#include "base/text_writer.h"

// Only backslashes change: "data\rooms\" becomes "data/rooms/".
std::string FolderFromConfig(const std::string& configured) {
    std::string s = configured;
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

namespace {

// A configured folder is a prefix glued to file names: without its closing "\" the
// program would look for and create files under names glued to the folder's.
std::string ReadFolderLine(TextReader& r) {
    const std::string line = r.ReadLine();
    std::string folder = FolderFromConfig(line);
    // An empty line passes and yields "", meaning the base folder itself.
    if (!folder.empty() && folder.back() != '/')
        throw FileError("Имя папки «" + line + "» в строке " + std::to_string(r.LineNumber()) +
                            " не оканчивается знаком «\\»",
                        r.path());
    return folder;
}

// A relative folder, an empty one too, is taken from the work folder, as the
// original working folder would.
std::string FromWorkFolder(const AppConfig& config, const std::string& folder) {
    // Absolute folders, or an empty or "." work folder, leave the folder as it is. For example,
    // work folder "/srv/c" and folder "root/" give "/srv/c/root/".
    if ((!folder.empty() && folder[0] == '/') || config.workFolder.empty() || config.workFolder == ".") return folder;
    std::string base = config.workFolder;
    if (base.back() != '/') base += '/';
    return base + folder;
}

}  // namespace

void ReadConfigChain(AppConfig& config, const std::string& workFolder) {
    config.workFolder = workFolder;
    std::string prefix = workFolder.empty() || workFolder == "." ? "" : workFolder + "/";
    TextReader ini = TextReader::Open(prefix + "urk-jer.ini");
    // Only the root is resolved against the work folder; the settings folder is taken relative to
    // the root.
    config.rootFolder = FromWorkFolder(config, ReadFolderLine(ini));
    config.settingsFolder = config.rootFolder + ReadFolderLine(ini);
    config.catalogConfigName = ini.ReadLine();

    TextReader cat = TextReader::Open(config.settingsFolder + "curcat.set");
    // Slots 1 to 4 are filled, matching the numbers cur.ini may hold.
    for (int i = 1; i <= 4; ++i) {
        config.catalogs[i].folder = ReadFolderLine(cat);
        config.catalogs[i].caption = cat.ReadLine();
    }

    std::string curPath = config.settingsFolder + "cur.ini";
    TextReader cur = TextReader::Open(curPath);
    long n = cur.ReadInt();
    // A number outside 1..4 is refused, because it would index a catalogue that was never read.
    if (n < 1 || n > 4)
        throw FileError("Номер текущего каталога должен быть от 1 до 4, а в файле \"cur.ini\" записано " +
                            std::to_string(n),
                        curPath);
    config.currentCatalog = static_cast<int>(n);
}

void ReadCatalogConfig(AppConfig& config) {
    // Relies on currentCatalog having been set by ReadConfigChain.
    const DataCatalog& current = config.catalogs[config.currentCatalog];
    config.dataFolder = config.rootFolder + current.folder;
    config.catalogCaption = current.caption;

    TextReader f = TextReader::Open(config.settingsFolder + config.catalogConfigName + ".ini");
    config.titlePrefix = f.ReadLine();
    // Automatic composition is allowed only when this line equals that exact word.
    config.autoCompositionAllowed = f.ReadLine() == "Расписание";
    std::string* dataFolders[] = {&config.departmentsFolder, &config.roomsFolder,     &config.roomNotesFolder,
                                  &config.bellsFolder,       &config.groupsFolder,    &config.extractsFolder,
                                  &config.practiceFolder,    &config.occupancyFolder, &config.timetableFolder,
                                  &config.specialisationFolder};
    // The next ten folder lines must come in this array's order; each lies under the data folder.
    for (std::string* folder : dataFolders) *folder = config.dataFolder + ReadFolderLine(f);
    config.templateFolder = config.rootFolder + ReadFolderLine(f);
    config.listsFolder = config.rootFolder + ReadFolderLine(f);
    // The output and photo folders resolve against the work folder, not the root.
    config.outputFolder = FromWorkFolder(config, ReadFolderLine(f));
    config.photoFolder = FromWorkFolder(config, ReadFolderLine(f));
    config.colourA = ColourFromBgr(f.ReadInt());
    config.colourB = ColourFromBgr(f.ReadInt());
    config.colourC = ColourFromBgr(f.ReadInt());
    config.colourD = ColourFromBgr(f.ReadInt());
    config.absenceFolder = config.dataFolder + "otsutst.urk/";
    config.autoFolder = config.dataFolder + "avtomat.urk/";
}

// Writes the number as given, with no range check; ReadConfigChain refuses values outside 1..4.
void WriteCurrentCatalog(const AppConfig& config, int catalog) {
    TextWriter w;
    w.Int(catalog);
    w.Save(config.settingsFolder + "cur.ini");
}

// A root without a trailing "/" gets one: "/srv/c" gives "/srv/c/.urokoset/".
std::string ProgramFolder(const AppConfig& config) {
    std::string root = config.rootFolder;
    if (!root.empty() && root.back() != '/') root += '/';
    return root + ".urokoset/";
}
