#include "photos_core/journal/IsoDate.h"

#include <fmt/format.h>

#include <cstdio>

namespace pebblenix {
namespace {

constexpr int firstYearOfTm = 1900;
/// Well within what a `Date` holds, and beyond every file time.
constexpr int maxYear = 99'999;

} // namespace

std::string isoText(Date date) {
    const auto second = std::chrono::floor<std::chrono::seconds>(date);
    const std::time_t time = second.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&time, &fields);
    const std::string fraction = date == second ? "" : fmt::format(".{:06}", (date - second).count());
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", fields.tm_year + firstYearOfTm,
                       fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec,
                       fraction);
}

std::optional<Date> dateFromIsoText(const std::string& text) {
    std::tm fields{};
    int microseconds = 0;
    std::sscanf(text.c_str(), "%6d-%2d-%2dT%2d:%2d:%2d.%6d", &fields.tm_year, &fields.tm_mon, &fields.tm_mday,
                &fields.tm_hour, &fields.tm_min, &fields.tm_sec, &microseconds);
    if (fields.tm_year > maxYear)
        return std::nullopt;
    fields.tm_year -= firstYearOfTm;
    fields.tm_mon -= 1;
    const Date date(std::chrono::seconds(timegm(&fields)) + std::chrono::microseconds(microseconds));
    return isoText(date) == text ? std::optional(date) : std::nullopt;
}

} // namespace pebblenix
