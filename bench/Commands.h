#pragma once

#include "Arguments.h"

// Each prints one line of `name=value` pairs and throws when it fails.
namespace pebblenix::bench {

void scan(const Arguments& arguments);
/// Without a stored index, scans and saves one. With one, loads and refreshes it, leaving its file as it is.
void refresh(const Arguments& arguments);

/// With "--list FILE", also writes the groups there: a path on each line, an empty line after each group.
void duplicates(const Arguments& arguments);

/// Groups the photos of the index and signature cache stored in the folder, and times that alone.
void group(const Arguments& arguments);

} // namespace pebblenix::bench
