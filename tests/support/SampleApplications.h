#pragma once

#include "platform/Places.h"

namespace pebblenix::test {

/// Fills a home with fictional applications, their leftovers, those of deleted ones, and caches.
///
/// In ~/Applications, largest first:
/// - "Lumen Studio.app" (test.lumen.studio): leftovers of every kind; 8 certain, 5 to review, 2 protected
/// - "Harbor Mail.app" (test.harbor.mail): can be started with `RunningBundle`; has a cache
/// - "달빛 메모.app" (test.dalbit.memo): a binary property list; 2 certain leftovers
/// - "Lumen Studio Sync.app" (test.lumen.studio.sync)
/// - "Utilities/Tiny Timer.app" (test.tiny.timer): not removable, as it lies in a sub-folder
/// - "Unsigned Tool.app": states no identifier
///
/// Deleted applications: test.oldtown.Sketchpad and test.quill.Reader (certain), test.lumen.viewer and
/// test.forge.cli (to review), test.ghost.Player (protected).
///
/// Caches, mostly in the cache folder: 6 safe, 5 to review (one of Harbor Mail, one of a test.atlas.Maps that
/// is not installed), 2 protected, and the program's own, which is never offered.
///
/// A running bundle shows to every test on the machine, so none may count on Harbor Mail not running.
void addSampleApplications(const Places& places);

} // namespace pebblenix::test
