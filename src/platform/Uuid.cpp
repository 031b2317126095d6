#include "platform/Uuid.h"

#include <array>
#include <cctype>
#include <system_error>

#include <unistd.h>

namespace pebblenix {

Uuid Uuid::random() {
    constexpr std::string_view digits = "0123456789ABCDEF";
    constexpr std::size_t versionDigit = 14;
    constexpr std::size_t variantDigit = 19;

    std::array<unsigned char, 36> entropy{};
    if (::getentropy(entropy.data(), entropy.size()) != 0)
        throw std::system_error(errno, std::generic_category());
    Uuid id;
    for (std::size_t i = 0; i < id.text_.size(); ++i)
        if (id.text_[i] != '-')
            id.text_[i] = digits[i == variantDigit ? 8 + entropy[i] % 4 : entropy[i] % 16];
    id.text_[versionDigit] = '4';
    return id;
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    Uuid id;
    if (text.size() != id.text_.size())
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto character = static_cast<unsigned char>(text[i]);
        if (id.text_[i] == '-' ? character != '-' : !std::isxdigit(character))
            return std::nullopt;
        id.text_[i] = static_cast<char>(std::toupper(character));
    }
    return id;
}

} // namespace pebblenix
