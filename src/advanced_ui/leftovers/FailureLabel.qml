import Pebblenix.Ui

// Why a run left an item. It takes no room without a text.
PXLabel {
    visible: text !== ""
    symbol: "xmark.octagon.fill"
    font: PX.typo.caption
    color: PX.palette.dangerText
}
