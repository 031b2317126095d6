import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

PXPressable {
    id: root

    required property string key
    required property var appIcon
    required property string name
    required property string version
    required property var badge
    required property string sizeText

    text: name
    padding: PX.space.sm
    rightPadding: PX.space.md
    implicitHeight: 54
    contentItem: RowLayout {
        spacing: PX.space.md

        AppIcon { side: 32; image: root.appIcon }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 0

            BadgedTitle { text: root.name; badge: root.badge }
            PXCaption { text: root.version; elide: Text.ElideRight }
        }
        PXText { text: root.sizeText }
    }
    Accessible.description: sizeText
}
