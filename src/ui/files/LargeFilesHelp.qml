import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The legend and the help, below the rows: in a low window the rows need the room more. The selection bar
// says what to do, and a row that cannot be moved says so and why.
ColumnLayout {
    spacing: PX.space.xs

    Row {
        Layout.bottomMargin: PX.space.xs
        spacing: PX.space.lg

        PXLabel {
            symbol: "square"
            text: "체크 가능: 정리할 수 있는 파일"
            font: PX.typo.caption
            color: PX.palette.accentText
        }
        PXLabel {
            symbol: "lock.fill"
            text: "보기만 가능: 앱 데이터·사진 보관함 등 옮길 수 없는 파일"
            font: PX.typo.caption
            color: PX.palette.text2
        }
    }
    PXText {
        Layout.fillWidth: true
        text: "정리할 파일을 체크한 뒤, 아래 [휴지통으로 이동…]을 누르세요. 휴지통으로만 옮기며 정리 기록에서 되돌릴 수 있고, 휴지통을 비워야 공간이 확보됩니다."
    }
    PXCaption {
        text: "가장 큰 파일 2,000개 안에서 찾고, 크기는 디스크 할당 용량 기준 추정치입니다. 자물쇠 표시 파일(앱 데이터 ~/Library, 사진 보관함·앱 안)은 보여 주기만 하고 옮기지 않습니다."
    }
}
