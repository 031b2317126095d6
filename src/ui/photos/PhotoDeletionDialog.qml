import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The photo library's own confirmation. It belongs to the window, since a deletion outlasts its screen.
PXSheet {
    id: root

    required property PhotoDeletionPrompt prompt

    visible: prompt.question !== ""
    sheetWidth: 440
    title: "사진 삭제"
    confirmText: "삭제"
    destructive: true
    onConfirmed: prompt.answer(true)
    onCancelled: prompt.answer(false)

    PXText { Layout.fillWidth: true; text: root.prompt.question; font: PX.typo.bodyStrong }
    PXText {
        Layout.fillWidth: true
        text: "삭제한 사진은 ‘최근 삭제된 항목’으로 옮겨지고, 30일이 지나면 완전히 지워집니다."
        color: PX.palette.text2
    }
}
