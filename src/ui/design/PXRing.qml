import QtQuick
import Pebblenix.Ui

// A donut chart: slices clockwise from the top, each `weight` a fraction of the whole ring.
//   PXRing { slices: [{ weight: 0.4, color: PX.palette.category("photos") }, { weight: 0.2, hatched: true }] }
RingPainter {
    property var slices: []

    implicitWidth: 200
    implicitHeight: 200
    shares: slices
    lineWidth: 22
    trackColor: PX.palette.track
    hatchColor: PX.palette.neutral
}
