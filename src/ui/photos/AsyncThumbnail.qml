import QtQuick
import Pebblenix.Ui

// The square picture of a photo, and a placeholder while there is none.
Rectangle {
    id: root

    required property ThumbnailLoader loader
    property alias photo: picture.photo

    radius: 6
    color: picture.isLoaded ? "transparent" : PX.palette.track

    PXSymbol { anchors.centerIn: parent; visible: !picture.isLoaded; name: "icloud"; size: 20 }
    ThumbnailPainter {
        id: picture

        anchors.fill: parent
        loader: root.loader
        cornerRadius: root.radius
    }
}
