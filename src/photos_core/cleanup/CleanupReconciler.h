#pragma once

#include "photos_core/journal/JournalStore.h"

// Completes the journal of deletions that a quit interrupted.
namespace pebblenix::CleanupReconciler {

/// The targets of every intent that has no report yet. Never throws.
std::vector<PhotoAssetID> pendingIntents(const JournalStore& journal);

/// Writes and returns the report of every such intent: targets in `existing` failed, the others were
/// deleted. Throws `FileError`.
std::vector<CleanupReport> reconcile(const JournalStore& journal, const PhotoAssetIDSet& existing, Date now);

} // namespace pebblenix::CleanupReconciler
