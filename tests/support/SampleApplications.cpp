#include "support/SampleApplications.h"

#include "support/Bundles.h"
#include "support/TemporaryHome.h"

#include <filesystem>

namespace pebblenix::test {
namespace {

constexpr std::size_t kilobyte = 1000;

struct SampleFile {
    std::string_view path;
    std::size_t kilobytes;
};

void addFiles(const Path& folder, std::initializer_list<SampleFile> files) {
    // Each is filled with its own name, so that no two are duplicates.
    for (const SampleFile& file : files)
        writeFile(folder / file.path, std::string(file.path).append(file.kilobytes * kilobyte, '.'));
}

void addAgent(const Path& library, const std::string& label, const Path& program) {
    writeFile(library / "LaunchAgents" / (label + ".plist"),
              encodePropertyList({{"Label", label}, {"ProgramArguments", std::vector{program.string()}}}));
}

void addBundles(const Path& folder) {
    makeBundle(folder / "Lumen Studio.app", {.identifier = "test.lumen.studio",
                                             .name = "Lumen Studio",
                                             .version = "4.2.1",
                                             .payloadBytes = 3200 * kilobyte,
                                             .iconColor = 0xF2863A});
    makeBundle(folder / "Harbor Mail.app", {.identifier = "test.harbor.mail",
                                            .name = "Harbor Mail",
                                            .version = "11.0",
                                            .payloadBytes = 900 * kilobyte,
                                            .program = BundleRecipe::Program::script,
                                            .iconColor = 0x2F7DE1});
    makeBundle(folder / "달빛 메모.app", {.identifier = "test.dalbit.memo",
                                          .name = "달빛 메모",
                                          .version = "2.7",
                                          .format = PlistFormat::binary,
                                          .payloadBytes = 600 * kilobyte,
                                          .iconColor = 0x7A5AE0});
    makeBundle(folder / "Lumen Studio Sync.app", {.identifier = "test.lumen.studio.sync",
                                                  .name = "Lumen Studio Sync",
                                                  .payloadBytes = 240 * kilobyte});
    makeBundle(folder / "Utilities/Tiny Timer.app", {.identifier = "test.tiny.timer",
                                                     .name = "Tiny Timer",
                                                     .version = "0.9",
                                                     .payloadBytes = 90 * kilobyte});
    makeBundle(folder / "Unsigned Tool.app", {.version = "", .payloadBytes = 30 * kilobyte});
}

void addLeftoversOfInstalledApps(const Path& library) {
    addFiles(library, {{"Application Support/test.lumen.studio/presets.db", 820},
                       {"Caches/test.lumen.studio/previews.bin", 640},
                       {"Preferences/test.lumen.studio.plist", 2},
                       {"Containers/test.lumen.studio/Data/state", 150},
                       {"Saved Application State/test.lumen.studio.savedState/windows", 20},
                       {"HTTPStorages/test.lumen.studio/cookies", 30},
                       {"WebKit/test.lumen.studio/local-storage", 60},
                       {"Application Scripts/test.lumen.studio/export.script", 6},
                       {"Application Support/Lumen Studio/brushes.pack", 310},
                       {"Logs/Lumen Studio/session.log", 45},
                       {"Caches/test.lumen.studio.renderer/shaders.bin", 120},
                       {"Group Containers/A1B2C3.test.lumen.studio/shared.db", 80},
                       {"Application Support/test.lumen.studio.sync/queue.db", 70},
                       {"Application Support/test.lumen/licence", 1},
                       {"Caches/test.harbor.mail/attachments.bin", 480},
                       {"Preferences/test.harbor.mail.plist", 1},
                       {"Caches/test.dalbit.memo/search.index", 200},
                       {"Application Support/test.dalbit.memo/notes.db", 260}});
    addAgent(library, "test.lumen.studio.updater", library / "missing/updater");
}

void addLeftoversOfDeletedApps(const Path& library) {
    addFiles(library, {{"Application Support/test.oldtown.Sketchpad/drawings.db", 760},
                       {"Caches/test.oldtown.Sketchpad/tiles.bin", 340},
                       {"Containers/test.oldtown.Sketchpad/Data/state", 110},
                       {"Preferences/test.oldtown.Sketchpad.plist", 2},
                       {"Saved Application State/test.quill.Reader.savedState/windows", 25},
                       {"WebKit/test.quill.Reader/local-storage", 180},
                       {"Caches/test.lumen.viewer/thumbnails.bin", 280},
                       {"Caches/test.forge.cli/objects.bin", 95},
                       {"Preferences/test.forge.cli.plist", 1},
                       {"HTTPStorages/test.ghost.Player/cookies", 15}});
    addAgent(library, "test.forge.cli", library / "missing/forge");
    std::filesystem::create_directory_symlink("../HTTPStorages/test.ghost.Player",
                                              (library / "Application Support/test.ghost.Player").string());
}

void addCaches(const Places& places) {
    addFiles(places.home,
             {{".npm/_cacache/content/packages.bin", 950}, {".gradle/caches/modules/jars.bin", 560}});
    addFiles(places.dataHome, {{"pnpm/store/v3/files.bin", 330}});
    addFiles(places.cacheHome, {{"pip/wheels/wheels.bin", 720},
                                {"yarn/v6/packages.bin", 640},
                                {"uv/archive/wheels.bin", 410},
                                {"Homebrew/downloads/bottle.tar.gz", 260},
                                {"pnpm/metadata/registry.bin", 90},
                                {"test.harbor.mail/attachments.bin", 180},
                                {"test.atlas.Maps/tiles.bin", 150},
                                {"thumbnails/normal/preview.png", 120},
                                {"fontconfig/fonts.cache", 35},
                                {"Pebblenix/qmlcache/Main.qmlc", 20}});
}

} // namespace

void addSampleApplications(const Places& places) {
    addBundles(places.home / "Applications");
    addLeftoversOfInstalledApps(places.home / "Library");
    addLeftoversOfDeletedApps(places.home / "Library");
    addCaches(places);
}

} // namespace pebblenix::test
