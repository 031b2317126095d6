#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

namespace pebblenix {

/// A moment, in steps that a JSON number holds exactly: a date equals itself after being stored.
using Date = std::chrono::sys_time<std::chrono::microseconds>;

Date currentDate();

/// The one place where a file time is rounded.
Date dateFromFileTime(std::int64_t seconds, std::uint32_t nanoseconds);

double secondsSince1970(Date date);
double secondsSince2001(Date date);
/// Any number gives a date: values beyond all calendars are clamped.
Date dateFromSecondsSince1970(double seconds);
Date dateFromSecondsSince2001(double seconds);

/// The calendar fields of `date` in the local time zone.
std::tm localTime(Date date);
/// Nothing when the fields name no local time.
std::optional<Date> dateFromLocalTime(std::tm fields);

} // namespace pebblenix
