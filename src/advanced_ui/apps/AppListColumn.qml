pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// The installed applications, under their search field and their sort switch.
ColumnLayout {
    id: root

    required property AppsViewModel model

    spacing: PX.space.sm

    PXSearchField { placeholderText: "앱 검색…"; text: root.model.query; onTextEdited: root.model.query = text }
    RowLayout {
        spacing: PX.space.xs

        PXSpinner { visible: root.model.isLoaded && root.model.isLoading; size: 12 }
        PXCaption {
            text: root.model.listStatus
            minimumScale: 0.8
        }
        PXSegmentedPicker {
            Layout.preferredWidth: 130
            label: "정렬"
            options: ["크기순", "이름순"]
            currentIndex: root.model.sortByName ? 1 : 0
            onActivated: index => root.model.sortByName = index === 1
        }
    }
    ColumnLayout {
        Layout.topMargin: PX.space.xl
        visible: !root.model.isLoaded
        spacing: PX.space.sm

        PXSpinner { Layout.alignment: Qt.AlignHCenter; size: 24 }
        PXText { Layout.alignment: Qt.AlignHCenter; text: "앱 목록을 불러오는 중입니다"; font: PX.typo.bodyStrong }
        PXCaption {
            text: "앱마다 크기를 계산해서 시간이 조금 걸립니다. 잠시만 기다려 주세요."
            horizontalAlignment: Text.AlignHCenter
        }
    }
    PXText {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: PX.space.xl
        visible: root.model.isLoaded && root.model.appCount === 0
        text: "앱을 찾지 못했습니다."
        color: PX.palette.text2
    }
    PXListView {
        bottomMargin: PX.space.xl
        spacing: PX.space.xs
        model: root.model.filteredApps
        delegate: AppListRow {
            width: ListView.view.width
            selected: key === root.model.selectedApp.key
            onClicked: root.model.select(key)
        }
        Accessible.name: "앱 목록"
    }
}
