import QtQuick
import QtQuick.Layouts

// Shows a Screen, built anew whenever it is given one.
Loader {
    required property var screen

    Layout.fillWidth: true
    Layout.fillHeight: true
    onScreenChanged: setSource(screen.component, screen.properties)
}
