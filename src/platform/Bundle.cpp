#include "platform/Bundle.h"

#include "platform/FileStatus.h"
#include "platform/PropertyList.h"

namespace pebblenix {
namespace {

std::optional<std::string> infoString(const Path& bundle, const char* key) {
    const auto info = PropertyList::read(bundleInfoFile(bundle));
    return info ? info->string(key) : std::nullopt;
}

} // namespace

bool hasBundleExtension(const Path& path) {
    return path.extension() == "app";
}

Path bundleInfoFile(const Path& bundle) {
    return bundle / "Contents/Info.plist";
}

std::optional<std::string> bundleIdentifier(const Path& bundle) {
    return infoString(bundle, "CFBundleIdentifier");
}

std::string placeIdentifier(const Path& bundle) {
    return "path:" + bundle.standardized().string();
}

std::optional<Path> bundleIconFile(const Path& bundle) {
    const auto name = infoString(bundle, "CFBundleIconFile");
    if (!name || !isPlainName(*name))
        return std::nullopt;
    for (const char* suffix : {"", ".icns", ".png"}) {
        const Path file = bundle / "Contents/Resources" / (*name + suffix);
        if (const auto status = tryFileStatus(file); status && status->isRegular())
            return file;
    }
    return std::nullopt;
}

} // namespace pebblenix
