import QtQuick
import QtQuick.Layouts

// The flexible space of a row. In a column, write Item { Layout.fillHeight: true }.
Item {
    Layout.fillWidth: true
}
