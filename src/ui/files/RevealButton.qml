import Pebblenix.Ui

PXIconButton {
    required property string fileName

    symbol: "magnifyingglass"
    text: fileName + " Finder에서 보기"
    help: "Finder에서 보기"
}
