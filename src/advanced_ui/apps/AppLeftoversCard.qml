import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// What the selected application keeps outside its bundle.
PXCard {
    id: root

    required property AppsViewModel model

    spacing: PX.space.sm

    PXText { text: "남은 데이터"; font: PX.typo.headline; Accessible.role: Accessible.Heading }
    PXCaption {
        text: "앱 밖에 저장된 데이터를 소유 확실도로 나눴습니다. 확실한 항목만 제거할 때 미리 체크됩니다. /Library 이하의 시스템 수준 항목은 이 앱이 정리하지 않습니다."
    }
    PXSpinner { visible: root.model.isLoadingLeftovers }
    PXRepeater {
        model: root.model.leftovers

        LeftoverRow { divided: true }
    }
    PXText {
        Layout.fillWidth: true
        visible: !root.model.isLoadingLeftovers && root.model.leftovers.count === 0
        text: "앱 밖에 저장된 데이터를 찾지 못했습니다."
        color: PX.palette.text2
    }
}
