pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The ring of a measurement with its legend and notes.
PXCard {
    id: root

    required property StoragePageModel model
    readonly property var rows: model.legend

    style: PXCard.Panel
    spacing: PX.space.lg

    RowLayout {
        spacing: PX.space.xl

        PXRing {
            slices: root.rows.map(row => ({ weight: row.fraction, hatched: row.isEstimated,
                                            color: PX.palette.category(row.kind) }))

            ColumnLayout {
                anchors.centerIn: parent
                width: 136
                spacing: 0

                PXText {
                    Layout.fillWidth: true
                    text: root.model.centerTitle
                    horizontalAlignment: Text.AlignHCenter
                    font: PX.typo.title
                }
                PXCaption {
                    text: root.model.centerCaption
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                }
            }
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: PX.space.sm

            PXSectionHeader {
                title: "종류별 용량"

                PXText {
                    visible: legend.count > 0
                    text: "측정한 파일 중 비율"
                    font: PX.typo.caption
                    color: PX.palette.text2
                }
            }
            PXText {
                Layout.fillWidth: true
                visible: legend.count === 0
                text: "측정한 파일이 없습니다."
                color: PX.palette.text2
            }
            PXRepeater {
                id: legend

                model: root.rows

                RowLayout {
                    id: line

                    required property storageLegendRow modelData

                    spacing: PX.space.sm

                    PXHatch {
                        visible: line.modelData.isEstimated
                        implicitWidth: 12
                        implicitHeight: 12
                    }
                    PXDot {
                        visible: !line.modelData.isEstimated
                        implicitWidth: 12
                        implicitHeight: 12
                        color: PX.palette.category(line.modelData.kind)
                    }
                    PXText { Layout.fillWidth: true; text: line.modelData.title; elide: Text.ElideRight }
                    PXUsageBar {
                        Layout.fillWidth: false
                        Layout.preferredWidth: Math.round(root.width / 6)
                        visible: !line.modelData.isEstimated && root.width > PX.layout.narrowMaxWidth
                        implicitHeight: 6
                        fraction: line.modelData.share
                        tint: PX.palette.category(line.modelData.kind)
                    }
                    PXText {
                        Layout.preferredWidth: 72
                        text: line.modelData.sizeText
                        horizontalAlignment: Text.AlignRight
                        font: PX.typo.bodyStrong
                    }
                    PXText {
                        Layout.preferredWidth: 44
                        text: line.modelData.shareText
                        horizontalAlignment: Text.AlignRight
                        font: PX.typo.caption
                        color: PX.palette.text2
                    }
                }
            }
        }
    }
    PXRepeater {
        model: root.model.notes

        PXLabel {
            required property string modelData

            symbol: "info.circle"
            text: modelData
            font: PX.typo.caption
            color: PX.palette.text2
        }
    }
}
