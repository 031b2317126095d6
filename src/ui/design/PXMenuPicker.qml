pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A labelled choice from a menu. It shows `currentIndex` and only asks for a change.
//   PXMenuPicker { label: "크기"; options: model.sizeTitles; currentIndex: model.size
//                  onActivated: index => model.size = index }
PXPopupButton {
    id: root

    property var options: []
    property int currentIndex

    signal activated(int index)

    valueText: options[currentIndex] ?? ""
    symbol: "chevron.up.chevron.down"
    onClicked: {
        menu.open()
        entries.itemAt(currentIndex)?.forceActiveFocus(visualFocus ? Qt.TabFocusReason : Qt.PopupFocusReason)
    }

    PXDropDown {
        id: menu

        width: Math.max(implicitWidth, root.width)
        contentItem: ColumnLayout {
            spacing: 0

            PXRepeater {
                id: entries

                model: root.options.length

                PXPressable {
                    id: entry

                    required property int index

                    Layout.fillWidth: true
                    text: root.options[index] ?? ""
                    selected: index === root.currentIndex
                    horizontalPadding: PX.space.sm
                    verticalPadding: 6
                    cornerRadius: 6
                    contentItem: RowLayout {
                        spacing: PX.space.lg

                        PXText { Layout.fillWidth: true; text: entry.text; Accessible.ignored: true }
                        PXSymbol { opacity: entry.selected ? 1 : 0; name: "checkmark"; color: PX.palette.accentText }
                    }
                    onClicked: {
                        menu.close()
                        root.activated(index)
                    }
                    Keys.onUpPressed: entries.itemAt(index - 1)?.forceActiveFocus(Qt.TabFocusReason)
                    Keys.onDownPressed: entries.itemAt(index + 1)?.forceActiveFocus(Qt.TabFocusReason)
                    Accessible.role: Accessible.MenuItem
                }
            }
        }
    }
}
