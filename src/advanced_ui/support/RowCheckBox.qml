import QtQuick
import Pebblenix.Ui

// The box that selects a row; `rowName` tells a screen reader which.
PXCheckBox {
    required property string rowName

    opacity: enabled || locked ? 1 : PX.disabledOpacity
    Accessible.name: checked ? "선택 해제" : "선택"
    Accessible.description: rowName
}
