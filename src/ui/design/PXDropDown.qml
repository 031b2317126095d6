import QtQuick
import QtQuick.Templates as T
import Pebblenix.Ui

// The popup under a PXPopupButton. Escape and a click outside close it.
T.Popup {
    y: parent.height + PX.space.xs
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    margins: PX.space.sm
    padding: 6
    modal: true
    dim: false
    focus: true
    background: PXPopupBackground { radius: PX.radius.card }
    onClosed: parent.forceActiveFocus()
}
