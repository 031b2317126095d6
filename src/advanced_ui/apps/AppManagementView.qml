pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

ColumnLayout {
    id: root

    enum Mode { Installed, Orphans }

    required property AppsViewModel apps
    required property OrphanViewModel orphans
    property int mode: AppManagementView.Installed

    spacing: 0
    Component.onCompleted: orphans.appear()

    PXPageHeader {
        Layout.margins: PX.space.xl
        Layout.bottomMargin: PX.space.lg
        eyebrow: "Application manager"
        title: "앱 관리"
        subtitle: "앱별 저장공간을 확인하고, 필요 없는 앱과 남은 파일을 안전하게 정리하세요."

        PXSegmentedPicker {
            Layout.preferredWidth: 320
            label: "보기"
            options: ["설치된 앱", root.orphans.tabTitle]
            currentIndex: root.mode
            onActivated: index => root.mode = index
        }
    }
    PXIf {
        when: root.mode === AppManagementView.Installed

        InstalledAppsView { Layout.fillWidth: true; Layout.fillHeight: true; model: root.apps }
    }
    PXIf {
        when: root.mode === AppManagementView.Orphans

        OrphanLeftoversView { Layout.fillWidth: true; Layout.fillHeight: true; model: root.orphans }
    }
}
