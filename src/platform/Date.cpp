#include "platform/Date.h"

#include <algorithm>
#include <cmath>

namespace pebblenix {
namespace {

using std::chrono::microseconds;
using std::chrono::seconds;

constexpr std::int64_t secondsFrom1970To2001 = 978'307'200;
/// Within this distance of 1970, counted from either epoch, a double tells every two microseconds apart.
constexpr std::int64_t preciseRange = 7'000'000'000;
constexpr std::int64_t calendarRange = std::int64_t{1} << 41;

Date makeDate(std::int64_t wholeSeconds, std::int64_t fraction) {
    wholeSeconds = std::clamp(wholeSeconds, -calendarRange, calendarRange);
    return Date(seconds(wholeSeconds) + microseconds(std::abs(wholeSeconds) < preciseRange ? fraction : 0));
}

double secondsSince(std::int64_t epoch, Date date) {
    const microseconds elapsed = date.time_since_epoch() - seconds(epoch);
    const seconds whole = std::chrono::floor<seconds>(elapsed);
    return static_cast<double>(whole.count()) + static_cast<double>((elapsed - whole).count()) / 1e6;
}

Date dateFromSecondsSince(std::int64_t epoch, double value) {
    constexpr double limit = 2.0 * calendarRange;
    value = std::isnan(value) ? 0 : std::clamp(value, -limit, limit);
    const double whole = std::floor(value);
    return makeDate(epoch + static_cast<std::int64_t>(whole), std::llround((value - whole) * 1e6));
}

} // namespace

Date currentDate() {
    return std::chrono::floor<microseconds>(std::chrono::system_clock::now());
}

Date dateFromFileTime(std::int64_t wholeSeconds, std::uint32_t nanoseconds) {
    return makeDate(wholeSeconds, nanoseconds / 1000);
}

double secondsSince1970(Date date) {
    return secondsSince(0, date);
}

double secondsSince2001(Date date) {
    return secondsSince(secondsFrom1970To2001, date);
}

Date dateFromSecondsSince1970(double value) {
    return dateFromSecondsSince(0, value);
}

Date dateFromSecondsSince2001(double value) {
    return dateFromSecondsSince(secondsFrom1970To2001, value);
}

std::tm localTime(Date date) {
    const std::time_t time = std::chrono::floor<seconds>(date.time_since_epoch()).count();
    std::tm fields{};
    ::localtime_r(&time, &fields);
    return fields;
}

std::optional<Date> dateFromLocalTime(std::tm fields) {
    // Unlike mktime, the two calls used here keep no state that another thread could be changing.
    const std::tm asked = fields;
    const std::time_t wall = ::timegm(&fields);
    if (fields.tm_mon != asked.tm_mon || fields.tm_mday != asked.tm_mday || fields.tm_min != asked.tm_min)
        return std::nullopt;
    const std::time_t guess = wall - localTime(makeDate(wall, 0)).tm_gmtoff;
    return makeDate(wall - localTime(makeDate(guess, 0)).tm_gmtoff, 0);
}

} // namespace pebblenix
