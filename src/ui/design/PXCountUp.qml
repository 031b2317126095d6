import QtQuick
import Pebblenix.Ui

// A byte count that counts up from zero when first shown and glides to each new value.
//   PXCountUp { bytes: model.totalBytes; font: PX.typo.display; minimumScale: 0.6 }
PXCountUpText {
    property real bytes
    property bool appeared

    value: appeared || PX.reduceMotion ? bytes : 0
    Accessible.name: Drawing.byteText(bytes)
    Component.onCompleted: appeared = true

    Behavior on value {
        enabled: !PX.reduceMotion

        PXSettle { duration: PX.motion.entrance }
    }
}
