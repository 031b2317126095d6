#include "desktop/FilePanel.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWindow>

namespace pebblenix {
namespace {

void installKoreanTranslation() {
    static auto* const translator = new QTranslator(qApp);
    if (translator->isEmpty() &&
        translator->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

void keepAboveFocusedWindow(QFileDialog& panel) {
    QWindow* owner = QGuiApplication::focusWindow();
    panel.createWinId();
    panel.windowHandle()->setTransientParent(owner);
}

} // namespace

void showFilePanel(const std::function<void(QFileDialog&)>& configure,
                   std::function<void(std::optional<Path>)> chosen) {
    installKoreanTranslation();
    auto* panel = new QFileDialog;
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowModality(Qt::ApplicationModal);
    panel->setDirectory(QDir::home());
    configure(*panel);
    QObject::connect(panel, &QDialog::finished, panel, [panel, answer = std::move(chosen)](int result) {
        const QStringList files = result == QDialog::Accepted ? panel->selectedFiles() : QStringList();
        answer(files.isEmpty() ? std::nullopt : std::optional(Path(files.first().toStdString())));
    });
    keepAboveFocusedWindow(*panel);
    panel->show();
}

} // namespace pebblenix
