/*
 * Writes the demo college's configuration and drives the whole demo build. WriteDemoConfig writes
 * three things: the root file naming the settings folder, the list of four catalogs with their
 * captions, and the college settings with its name, the data folder names and four colours.
 * WriteDemoCollege then takes the catalogs one at a time. A new model reads that configuration for
 * catalog n, the catalog's folders are created, and the stages declared in demo.h run in their
 * order, with the templates copied last.
 */
#include <filesystem>
#include <memory>

#include "demo/demo.h"
#include "base/files.h"
#include "base/text_writer.h"

namespace {

// Catalog 4 is the training catalog: its caption says so.
const char* const kCatalogFolders[5] = {"", "sem1\\", "sem2\\", "sem3\\", "trenir\\"};
// Index 0 of both tables is empty so that catalog n reads entry n; the loop below writes each
// folder line followed by its caption.
const char* const kCatalogCaptions[5] = {"", "1-е полугодие", "2-е полугодие", "Еще один семестр",
                                         "НОВЫЙ СЕМЕСТР (ТРЕНИРОВКА)"};

}  // namespace

void WriteDemoConfig(const std::string& dir) {
    MakeFolders(dir + "/urk/nastr/");
    TextWriter ini;
    ini.Line("urk\\").Line("nastr\\").Line("urk");
    ini.Save(dir + "/urk-jer.ini");

    TextWriter cat;
    for (int n = 1; n <= 4; ++n) cat.Line(kCatalogFolders[n]).Line(kCatalogCaptions[n]);
    cat.Save(dir + "/urk/nastr/curcat.set");

    TextWriter cur;
    cur.Int(1);
    cur.Save(dir + "/urk/nastr/cur.ini");

    TextWriter conf;
    conf.Line("Приозёрский колледж музыки и педагогики")
        .Line("Расписание")
        .Line("kafedry\\")
        .Line("auditorii\\")
        .Line("auditorii\\zametki\\")
        .Line("zvonki\\")
        .Line("gruppy\\")
        .Line("vypiski\\")
        .Line("gruppy\\")
        .Line("zanyatost\\")
        .Line("raspisanie\\")
        .Line("specializ\\")
        .Line("shablony\\")
        .Line("spiski\\")
        .Line("dokumenty\\")
        .Line("foto\\")
        .Int(ColourToBgr(0xFFFFC0))   // colourA: base background of cells, room notes
        .Int(ColourToBgr(0xE0F0FF))   // colourB: list, "now" and analysis screens
        .Int(ColourToBgr(0x80FF80))   // colourC: free rooms, complete lines, highlight
        .Int(ColourToBgr(0x008080));  // colourD: missing-room mark, placed lessons, note text
    conf.Save(dir + "/urk/nastr/urk.ini");
}

void CreateDemoFolders(const AppConfig& c) {
    for (const std::string* f :
         {&c.departmentsFolder, &c.roomsFolder, &c.roomNotesFolder, &c.bellsFolder, &c.groupsFolder,
          &c.extractsFolder, &c.practiceFolder, &c.occupancyFolder, &c.timetableFolder, &c.specialisationFolder,
          &c.templateFolder, &c.listsFolder, &c.outputFolder, &c.photoFolder, &c.absenceFolder, &c.autoFolder})
        MakeFolders(*f);
}

void WriteDemoCollege(const std::string& dir, const DemoOptions& options) {
    const UnflushedWrites demo;  // a generated college is made again, not recovered
    WriteDemoConfig(dir);
    for (int n = 1; n <= 4; ++n) {
        // Each catalog gets a new model, so nothing filled for one catalog carries into the next.
        // WriteDemoStore starts its own Dice on each call, so the draws start over for every
        // catalog.
        auto model = std::make_unique<College>();
        ReadConfigChain(model->config, dir);
        // Set between the two reads, so the catalog settings read next are those of catalog n.
        model->config.currentCatalog = n;
        ReadCatalogConfig(model->config);
        // The folders must exist before the stages save into them.
        CreateDemoFolders(model->config);
        WriteDemoStore(*model, options);
        WriteDemoTimetable(*model, options);
        WriteDemoComposition(*model, options);
        WriteDemoPhotographs(*model);
        WriteDemoTemplates(model->config, options);
    }
}

void WriteDemoTemplates(const AppConfig& config, const DemoOptions& options) {
    if (options.templates.empty()) return;
    // Only entries directly in the folder are taken, not those of its subfolders, and only those
    // ending in ".docx"; each keeps its file name in the templates folder.
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(options.templates))
        if (e.path().extension() == ".docx")
            WriteFileAtomically(config.templateFolder + e.path().filename().string(), ReadFileBytes(e.path().string()));
}
