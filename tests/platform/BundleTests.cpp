#include "platform/Bundle.h"
#include "platform/FileHook.h"
#include "platform/FullDiskAccess.h"
#include "platform/LaunchServicesLookup.h"
#include "platform/PropertyList.h"
#include "platform/RunningBundles.h"
#include "platform/Uuid.h"
#include "support/Bundles.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <random>

#include <sys/stat.h>

namespace pebblenix::test {
namespace {

using namespace std::string_literals;
using Strings = std::vector<std::string>;

std::string bigEndian(std::size_t value, int bytes) {
    std::string text;
    while (bytes-- > 0)
        text += static_cast<char>(value >> 8 * bytes);
    return text;
}

/// {"k": …} with `levels` arrays inside one another, each naming the next `width` times.
std::string nestedBinaryList(std::size_t levels, int width) {
    Strings objects{"\xD1" + bigEndian(1, 4) + bigEndian(2, 4), "\x51k"};
    for (std::size_t level = 0; level < levels; ++level) {
        std::string array(1, static_cast<char>(0xA0 + width));
        for (int i = 0; i < width; ++i)
            array += bigEndian(objects.size() + 1, 4);
        objects.push_back(array);
    }
    objects.push_back("\x51v");

    std::string bytes = "bplist00";
    std::string offsets;
    for (const std::string& object : objects) {
        offsets += bigEndian(bytes.size(), 4);
        bytes += object;
    }
    return bytes + offsets + bigEndian(0x0404, 8) + bigEndian(objects.size(), 8) + bigEndian(0, 8) +
           bigEndian(bytes.size(), 8);
}

TEST(PropertyList, ReadsStringsAndListsOfBothFormats) {
    for (const PlistFormat format : {PlistFormat::xml, PlistFormat::binary}) {
        std::string bytes = encodePropertyList({{"Name", "달빛 <메모> & 더"},
                                                {"Empty", ""},
                                                {"Cut", "safe#rest"},
                                                {"List", Strings{"/bin/a", "-b"}}},
                                               format);
        bytes[bytes.find("#rest")] = '\0';
        const auto list = PropertyList::parse(bytes);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->string("Name"), "달빛 <메모> & 더");
        EXPECT_EQ(list->string("Empty"), "");
        EXPECT_EQ(list->string("Cut"), "safe\0rest"s);
        EXPECT_EQ(list->stringList("List"), (Strings{"/bin/a", "-b"}));
        EXPECT_FALSE(list->string("List") || list->stringList("Name") || list->string("Missing"));
    }
}

TEST(PropertyList, RefusesWhatWouldExhaustTheStackOrTheMemory) {
    ASSERT_TRUE(PropertyList::parse(nestedBinaryList(3, 2)));
    EXPECT_FALSE(PropertyList::parse(nestedBinaryList(200'000, 1)));
    EXPECT_FALSE(PropertyList::parse(nestedBinaryList(60, 2)));

    std::string deep = "<plist><dict><key>k</key>";
    for (int level = 0; level < 500'000; ++level)
        deep += "<array>";
    EXPECT_FALSE(PropertyList::parse(deep));
    for (const char* text : {"", "bplist00", "not a list at all", "<plist><array/></plist>"})
        EXPECT_FALSE(PropertyList::parse(text)) << text;
}

TEST(PropertyList, SurvivesDamageAnywhereInABinaryList) {
    const std::string sound = encodePropertyList(
        {{"Name", "a name of some length"}, {"List", Strings{"a", "달빛"}}}, PlistFormat::binary);
    std::mt19937 random(1);
    int readable = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = sound;
        bytes[random() % bytes.size()] = static_cast<char>(random());
        if (const auto list = PropertyList::parse(bytes))
            readable += list->string("Name") && list->stringList("List");
    }
    EXPECT_GT(readable, 0);
}

TEST(PropertyList, AFifoADeviceOrAHugeFileIsUnreadable) {
    const TemporaryHome home;
    ASSERT_EQ(::mkfifo((home / "fifo").c_str(), 0600), 0);
    const Path huge = home.write("huge", encodePropertyList({{"Name", "x"}}));
    ASSERT_TRUE(PropertyList::read(huge));
    ASSERT_EQ(::truncate(huge.c_str(), 1L << 32), 0);

    for (const Path& file : {home / "fifo", Path("/dev/zero"), huge, home.path(), home / "missing"})
        EXPECT_FALSE(PropertyList::read(file)) << file.string();
}

TEST(Bundle, FindsItsIconOnlyAmongItsOwnResources) {
    const TemporaryHome home;
    const Path bundle = makeBundle(home / "A.app", {.iconColor = 0x336699});
    EXPECT_EQ(bundleIconFile(bundle), bundle / "Contents/Resources/AppIcon.icns");

    home.write("secret.png");
    writeFile(bundleInfoFile(bundle), encodePropertyList({{"CFBundleIconFile", "../../../secret.png"}}));
    EXPECT_FALSE(bundleIconFile(bundle));
}

TEST(RunningBundles, KnowsABundleAndItsHostExactlyWhileItsProgramRuns) {
    for (const auto program : {BundleRecipe::Program::executable, BundleRecipe::Program::script}) {
        const TemporaryHome home;
        const std::string host = "test." + Uuid::random().text();
        const std::string helper = host + ".helper";
        makeBundle(home / "Host.app", {.identifier = host});
        const Path bundle =
            makeBundle(home / "Host.app/Contents/Helper.app", {.identifier = helper, .program = program});
        {
            const RunningBundle running(bundle);
            EXPECT_THAT(runningBundleIdentifiers(), testing::IsSupersetOf({host, helper}));
            EXPECT_TRUE(LaunchServicesLookup(home.places()).isRegistered(helper));
        }
        EXPECT_FALSE(runningBundleIdentifiers().contains(helper));
    }
}

TEST(LaunchServicesLookup, KnowsThisProgramAndDesktopEntries) {
    const TemporaryHome home;
    Places places = home.places();
    places.sharedData = {home.root() / "share"};
    writeFile(places.dataHome / "applications/test.mine.App.desktop", "[Desktop Entry]\n");
    writeFile(home.root() / "share/applications/test.shared.App.desktop", "[Desktop Entry]\n");

    const LaunchServicesLookup lookup(places);
    for (const char* known : {"app.pebblenix.Pebblenix", "test.mine.App", "test.shared.App"})
        EXPECT_TRUE(lookup.isRegistered(known)) << known;
    EXPECT_FALSE(lookup.isRegistered("test.gone.App"));
}

TEST(FullDiskAccess, IsGrantedUnlessTheProbeIsRefused) {
    EXPECT_TRUE(hasFullDiskAccess());
    const FileHook hook(
        [](FileOperation, const Path& path) { return path == fullDiskAccessProbe() ? EPERM : 0; });
    EXPECT_FALSE(hasFullDiskAccess());
}

} // namespace
} // namespace pebblenix::test
