#pragma once

#include "photos_core/EnumNames.h"
#include "photos_core/backup/BackupJob.h"
#include "photos_core/cleanup/CleanupReport.h"

// The stored form of the journal's records. Decoders throw as `decodeJson` expects.
namespace pebblenix {

inline constexpr EnumNames<BackupStatus, 5> backupStatusNames{
    {"planned", "running", "completed", "partial", "cancelled"}};
inline constexpr EnumNames<VerifyState, 4> verifyStateNames{{"pending", "copied", "verified", "failed"}};
inline constexpr EnumNames<BackupFailureCategory, 9> failureCategoryNames{
    {"emptyResource", "sizeMismatch", "contentMismatch", "resourceMissing", "assetChanged", "diskFull",
     "destinationUnavailable", "io", "other"}};

Json encodeRecord(const BackupItem& item);
Json encodeRecord(const BackupJob& job);
Json encodeRecord(const CleanupIntent& intent);
Json encodeRecord(const CleanupReport& report);

void decodeRecord(const Json& json, BackupItem& item);
void decodeRecord(const Json& json, BackupJob& job);
void decodeRecord(const Json& json, CleanupIntent& intent);
void decodeRecord(const Json& json, CleanupReport& report);

} // namespace pebblenix
