#include "support/qt/QtTesting.h"

#include <QtCore/qtestsupport_core.h>

namespace pebblenix::test {

bool waitUntil(const std::function<bool()>& condition) {
    constexpr int patienceInMilliseconds = 30'000;
    return QTest::qWaitFor(condition, patienceInMilliseconds);
}

} // namespace pebblenix::test
