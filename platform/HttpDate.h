#pragma once
// The HTTP "date" header form, "Wed, 23 Dec 2026 11:56:12 GMT" (English names, universal time).
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace nebula {

// Exactly "ddd, dd MMM yyyy HH:mm:ss GMT": two-digit day, English abbreviations as written
// ("Wed", "Dec"), four-digit year, a weekday that matches the date, nothing before or after.
// Anything else gives nullopt.
std::optional<DateTime> ParseHttpDate(std::string_view text);
std::string FormatHttpDate(DateTime utc);

}  // namespace nebula
