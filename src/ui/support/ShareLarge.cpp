#include "ui/support/ShareLarge.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace pebblenix {

void releaseOffMainThread(std::function<void()> release) {
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && application->thread() == QThread::currentThread())
        QThreadPool::globalInstance()->start(std::move(release));
    else
        release();
}

} // namespace pebblenix
