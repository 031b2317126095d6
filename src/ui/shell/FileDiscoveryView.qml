import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The page whose tabs are the large-files and the duplicates screens.
ColumnLayout {
    id: root

    required property ScreenTabs tabs

    spacing: PX.space.sm

    PXPageHeader {
        Layout.margins: PX.space.xl
        Layout.bottomMargin: PX.space.sm
        eyebrow: "File discovery"
        title: "대용량 · 중복 파일"
        subtitle: "크고 오래된 파일과 내용이 같은 파일을 찾아 정리하세요."

        ScreenTabPicker { Layout.preferredWidth: 240; label: "보기"; tabs: root.tabs }
    }
    ScreenLoader { screen: root.tabs.screen }
}
