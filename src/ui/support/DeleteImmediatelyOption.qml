import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Lets the user skip the Trash, behind an acknowledgement. It shows only where the flow offers that.
ColumnLayout {
    id: root

    required property RemovalFlow flow

    visible: flow.canDeleteImmediately
    spacing: PX.space.sm

    PXCheckBox {
        text: "휴지통을 거치지 않고 바로 삭제"
        checked: root.flow.deleteImmediately
        onClicked: root.flow.deleteImmediately = !checked
    }
    PXCaption {
        visible: root.flow.deleteImmediately
        text: "선택한 파일이 곧바로 영구 삭제되며 휴지통에도 남지 않습니다. 되돌릴 수 없습니다."
        color: PX.palette.dangerText
    }
    PXCheckBox {
        visible: root.flow.deleteImmediately
        text: "삭제하면 복구할 수 없음을 이해했습니다"
        checked: root.flow.isAcknowledged
        onClicked: root.flow.isAcknowledged = !checked
    }
}
