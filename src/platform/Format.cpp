#include "platform/Format.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace pebblenix {

std::string formatBytes(std::int64_t bytes) {
    struct Unit {
        const char* name;
        double size;
        /// 10 for one decimal place, 100 for two.
        double steps;
    };
    static constexpr std::array<Unit, 7> units{{{"바이트", 1, 1},
                                                {"KB", 1e3, 1},
                                                {"MB", 1e6, 10},
                                                {"GB", 1e9, 100},
                                                {"TB", 1e12, 100},
                                                {"PB", 1e15, 100},
                                                {"EB", 1e18, 100}}};
    const auto rounded = [&](const Unit& unit) {
        return std::round(static_cast<double>(bytes) / (unit.size / unit.steps)) / unit.steps;
    };
    const Unit* unit = units.data();
    while (std::abs(rounded(*unit)) >= 1000)
        ++unit;
    return fmt::format("{:g}{}", rounded(*unit), unit->name);
}

std::string formatCount(std::int64_t count) {
    std::string text = std::to_string(count);
    const std::size_t firstDigit = count < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

std::string formatDate(Date date) {
    const std::tm time = localTime(date);
    return fmt::format("{}년 {}월 {}일", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday);
}

std::string formatTime(Date date) {
    const std::tm time = localTime(date);
    return fmt::format("{} {}:{:02}", time.tm_hour < 12 ? "오전" : "오후", (time.tm_hour + 11) % 12 + 1,
                       time.tm_min);
}

std::string formatDateTime(Date date) {
    return formatDate(date) + " " + formatTime(date);
}

} // namespace pebblenix
