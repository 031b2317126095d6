#include "desktop/SavePanel.h"
#include "desktop/WebFileAccessProvider.h"
#include "support/TemporaryHome.h"
#include "support/qt/QtTesting.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;

struct Panels : testing::Test {
    QFileDialog& panel() const { return dynamic_cast<QFileDialog&>(*QApplication::activeModalWidget()); }
    void confirm() const { static_cast<QDialog&>(panel()).accept(); }
    void typeAndConfirm(const Path& path) const {
        panel().findChild<QLineEdit*>("fileNameEdit")->setText(path.c_str());
        confirm();
    }
    auto recorder() {
        return [this](std::optional<Path> answer) { answers.push_back(std::move(answer)); };
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TemporaryHome home;
    WebFileAccessProvider access;
    std::vector<std::optional<Path>> answers;
};

TEST_F(Panels, TheFolderPanelIsKoreanAndAnswersOnceWithATypedFolderOrNothing) {
    const Path folder = home.makeFolder("사진 #1 %2");
    access.chooseFolder(recorder());
    EXPECT_EQ(panel().labelText(QFileDialog::Accept), "스캔할 폴더 선택");
    EXPECT_THAT(panel().labelText(QFileDialog::Reject).toStdString(), testing::HasSubstr("취소"));
    typeAndConfirm(folder);

    access.chooseFolder(recorder());
    typeAndConfirm(home.write("a file"));
    panel().close();

    EXPECT_THAT(answers, ElementsAre(folder, std::nullopt));
}

TEST_F(Panels, TheSavePanelProposesItsNameInTheHomeFolder) {
    DesktopSavePanel().chooseLocation("report.json", recorder());
    confirm();
    EXPECT_THAT(answers, ElementsAre(Path(QDir::homePath().toStdString()) / "report.json"));
}

TEST_F(Panels, AStoredPathNamesAFolderOnlyWhileADirectoryOrALinkToOneIsThere) {
    const Path link = home.makeLink("link", home.makeFolder("folder"));
    EXPECT_EQ(access.folder(link.string()), link);
    EXPECT_EQ(access.folder(home.write("file").string()), std::nullopt);
    EXPECT_EQ(access.folder((home / "missing").string()), std::nullopt);
}

} // namespace
} // namespace pebblenix::test
