import Pebblenix.Ui

// A model's notice. It takes no room without a text.
PXNotice {
    visible: text !== ""
    tint: PX.palette.warning
    symbol: "info.circle"
}
