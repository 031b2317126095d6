import QtQuick
import QtQuick.Templates as T
import Pebblenix.Ui

// What check boxes, switches and choices share. A click never changes `checked`: the owner does, in `onClicked`.
T.CheckBox {
    id: root

    property string help
    property real cornerRadius: PX.space.xs

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight)
    nextCheckState: () => checkState
    font: PX.typo.body
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    opacity: enabled ? 1 : PX.disabledOpacity
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.description: help
    Accessible.onPressAction: if (enabled) clicked()
    Accessible.onToggleAction: if (enabled) clicked()

    PXControlAids {
        control: root
        help: root.help
        cornerRadius: root.cornerRadius
    }
}
