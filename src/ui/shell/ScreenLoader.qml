import QtQuick
import QtQuick.Layouts

// Shows a Screen, built anew whenever it is given one.
Loader {
    required property var screen

    Layout.fillWidth: true
    Layout.fillHeight: true
    // A screen built before its width is known would keep some rows as tall as their text first wrapped.
    active: width > 0
    onScreenChanged: setSource(screen.component, screen.properties)
}
