#include "photo_library/LibraryState.h"

#include "core/ContentHashing.h"
#include "platform/FileSystem.h"

#include <algorithm>

namespace pebblenix {
namespace {

/// The photo index is written late and may fail, so the token in it need not be the newest.
constexpr std::size_t olderStatesKept = 2;
constexpr std::size_t usualRecordSize = 100;
/// Two and a half million files of the pictures folder at the usual size of a record.
constexpr std::int64_t stateSizeLimit = std::int64_t{256} << 20;

bool isToken(std::string_view text) {
    return text.size() == 2 * sizeof(Sha256::Digest) &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

LibraryState::LibraryState(const std::vector<LibraryFile>& files) {
    text_.reserve(files.size() * usualRecordSize);
    for (const LibraryFile& file : files) {
        text_.append(file.path).push_back('\0');
        file.version.appendStamp(text_);
        text_.push_back('\0');
    }
}

void LibraryState::add(std::string_view path, std::string_view stamp) {
    text_.append(path).append(1, '\0').append(stamp).append(1, '\0');
}

LibraryState::Stamps LibraryState::stamps() const {
    Stamps stamps;
    std::string_view rest = text_;
    const auto nextField = [&] {
        const std::string_view field = rest.substr(0, rest.find('\0'));
        rest.remove_prefix(std::min(field.size() + 1, rest.size()));
        return field;
    };
    while (!rest.empty()) {
        const std::string_view path = nextField();
        stamps.emplace(path, nextField());
    }
    return stamps;
}

ChangeToken LibraryState::token() const {
    Sha256 hasher;
    hasher.update(text_);
    return hexString(hasher.finish());
}

std::optional<LibraryState> LibraryStateStore::load(const ChangeToken& token) const {
    try {
        if (isToken(token))
            if (LibraryState state(readFile(folder_ / token, stateSizeLimit)); state.token() == token)
                return state;
    } catch (const FileError&) {
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

std::optional<ChangeToken> LibraryStateStore::save(const LibraryState& state) const {
    ChangeToken token = state.token();
    try {
        createDirectories(folder_);
        writeFileAtomically(folder_ / token, state.text_);
    } catch (const FileError&) {
        return std::nullopt;
    }
    dropOldStates(token);
    return token;
}

void LibraryStateStore::dropOldStates(const ChangeToken& newest) const {
    try {
        std::vector<std::pair<std::int64_t, std::string>> older;
        for (const std::string& name : listDirectory(folder_))
            if (isToken(name) && name != newest)
                older.emplace_back(fileStatus(folder_ / name).modificationTime, name);
        std::ranges::sort(older, std::greater());
        for (std::size_t index = olderStatesKept; index < older.size(); ++index)
            removeItem(folder_ / older[index].second);
    } catch (const FileError&) {
        // The next save tries again.
    }
}

} // namespace pebblenix
