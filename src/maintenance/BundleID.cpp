#include "maintenance/BundleID.h"

#include "platform/Text.h"

#include <algorithm>

namespace pebblenix {
namespace {

constexpr std::string_view pieceCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";

std::vector<std::string_view> filledPieces(std::string_view identifier) {
    auto found = split(identifier, '.');
    std::erase(found, std::string_view());
    return found;
}

} // namespace

bool hasApplePrefix(std::string_view name) {
    return lowercased(name).starts_with("com.apple.");
}

bool extendsIdentifier(std::string_view name, std::string_view identifier) {
    return name.starts_with(identifier) && name.substr(identifier.size()).starts_with('.');
}

std::optional<std::string> makerPrefix(std::string_view bundleID) {
    const auto found = filledPieces(bundleID);
    if (found.size() <= 2)
        return std::nullopt;
    return std::string(found[0]).append(".").append(found[1]);
}

std::string lastIdentifierPiece(std::string_view bundleID) {
    const auto found = filledPieces(bundleID);
    return std::string(found.empty() ? bundleID : found.back());
}

bool looksLikeBundleID(std::string_view name) {
    const auto found = split(name, '.');
    return found.size() >= 3 && std::ranges::all_of(found, [](std::string_view piece) {
               return !piece.empty() && piece.find_first_not_of(pieceCharacters) == std::string_view::npos;
           });
}

} // namespace pebblenix
