#pragma once

#include "platform/Date.h"

#include <string>

// Korean forms, whatever the locale.
namespace pebblenix {

/// Decimal units: "999바이트", "12KB", "3.4MB", "1.25GB".
std::string formatBytes(std::int64_t bytes);
/// "12,345"
std::string formatCount(std::int64_t count);
/// "2026년 3월 9일"
std::string formatDate(Date date);
/// "오후 2:05"
std::string formatTime(Date date);
/// "2026년 3월 9일 오후 2:05"
std::string formatDateTime(Date date);

} // namespace pebblenix
