#pragma once

#include <compare>
#include <optional>
#include <string>

namespace pebblenix {

class Uuid {
public:
    /// The all-zero identifier.
    Uuid() = default;
    static Uuid random();
    /// Accepts the 8-4-4-4-12 form in either case.
    static std::optional<Uuid> parse(std::string_view text);

    /// In upper case; safe as part of a file name.
    const std::string& text() const { return text_; }
    auto operator<=>(const Uuid&) const = default;

private:
    std::string text_ = "00000000-0000-0000-0000-000000000000";
};

} // namespace pebblenix
