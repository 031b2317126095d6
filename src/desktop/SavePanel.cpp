#include "desktop/SavePanel.h"

#include "desktop/FilePanel.h"

#include <QFileDialog>

namespace pebblenix {

void DesktopSavePanel::chooseLocation(const std::string& proposedName, LocationChosen chosen) {
    const auto configure = [&](QFileDialog& panel) {
        panel.setAcceptMode(QFileDialog::AcceptSave);
        panel.selectFile(QString::fromStdString(proposedName));
    };
    showFilePanel(configure, std::move(chosen));
}

} // namespace pebblenix
