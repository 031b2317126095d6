import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The page whose tabs are the smart-clean and the cache screens.
ColumnLayout {
    id: root

    required property ScreenTabs tabs

    spacing: 0

    PXPageHeader {
        Layout.margins: PX.space.xxl
        Layout.topMargin: PX.space.xl
        Layout.bottomMargin: PX.space.sm
        eyebrow: "Smart cleanup"
        title: "스마트 정리"

        ScreenTabPicker { Layout.preferredWidth: 220; label: "정리 방식"; tabs: root.tabs }
    }
    ScreenLoader { screen: root.tabs.screen }
}
