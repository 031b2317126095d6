import QtQuick
import Pebblenix.Ui

// The striped fill of a share that was not measured, for a legend beside a bar or a ring.
BarPainter {
    shares: [{ weight: 1, hatched: true }]
    trackColor: PX.palette.track
    hatchColor: PX.palette.neutral
}
