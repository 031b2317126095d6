#pragma once

#include "advanced_ui/MaintenanceServices.h"
#include "desktop/WebFileAccessProvider.h"
#include "support/TemporaryHome.h"
#include "support/qt/FakeFileManager.h"
#include "support/qt/QtTesting.h"

#include <gmock/gmock.h>

namespace pebblenix::test {

/// The live services over an empty throw-away home.
class MaintenanceFixture : public testing::Test {
protected:
    TemporaryHome home;
    const std::shared_ptr<FakeFileManager> fileManager = std::make_shared<FakeFileManager>();
    MaintenanceServices services{{.places = home.places(),
                                  .access = std::make_shared<WebFileAccessProvider>(),
                                  .fileManager = fileManager,
                                  .deleter = std::make_shared<PermanentDeleter>()}};
};

} // namespace pebblenix::test
