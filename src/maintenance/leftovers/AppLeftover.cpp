#include "maintenance/leftovers/AppLeftover.h"

#include <algorithm>

namespace pebblenix {
namespace {

struct KindNames {
    std::string_view title;
    std::string_view folder;
    std::string_view suffix;
};

/// In the order of `LeftoverKind`.
constexpr std::array<KindNames, allLeftoverKinds.size()> kindNames{{
    {"Application Support", "Application Support"},
    {"캐시", "Caches"},
    {"환경설정", "Preferences", ".plist"},
    {"컨테이너", "Containers"},
    {"저장된 창 상태", "Saved Application State", ".savedState"},
    {"네트워크 저장소", "HTTPStorages"},
    {"WebKit 데이터", "WebKit"},
    {"앱 스크립트", "Application Scripts"},
    {"로그", "Logs"},
    {"그룹 컨테이너", "Group Containers"},
    {"자동 실행 항목", "LaunchAgents", ".plist"},
}};

const KindNames& namesOf(LeftoverKind kind) {
    return kindNames[static_cast<std::size_t>(kind)];
}

} // namespace

std::string_view title(LeftoverKind kind) {
    return namesOf(kind).title;
}

std::string_view libraryFolder(LeftoverKind kind) {
    return namesOf(kind).folder;
}

std::string_view entrySuffix(LeftoverKind kind) {
    return namesOf(kind).suffix;
}

bool isKnownLibraryFolder(std::string_view name) {
    return std::ranges::find(kindNames, name, &KindNames::folder) != kindNames.end();
}

} // namespace pebblenix
