pragma Singleton

import QtQuick
import Pebblenix.Ui

// The design tokens: PX.palette.text2, PX.typo.headline, PX.space.md, PX.radius.card, PX.layout.wideMaxWidth.
// Colours follow the desktop's appearance. PX.alpha(colour, 0.14) gives a translucent one.
QtObject {
    id: tokens

    readonly property bool dark: DesktopAppearance.dark
    readonly property bool reduceMotion: DesktopAppearance.reduceMotion
    readonly property real disabledOpacity: 0.45

    readonly property Colors palette: Colors { dark: tokens.dark }
    readonly property Typo typo: Typo {}
    readonly property Space space: Space {}
    readonly property Radius radius: Radius {}
    readonly property Widths layout: Widths {}
    readonly property Motion motion: Motion { reduced: tokens.reduceMotion }

    function alpha(base: color, opacity: real): color {
        return Qt.rgba(base.r, base.g, base.b, base.a * opacity)
    }

    component Colors: QtObject {
        property bool dark

        readonly property color text: dark ? "#F1F1FA" : "#1B1C2E"
        readonly property color textOnFill: "#FFFFFF"
        readonly property color canvas: dark ? "#0D1022" : "#F3F2FA"
        readonly property color canvasTop: dark ? "#1A1835" : "#E9E6F8"
        readonly property color surface: dark ? "#1B1E35" : "#FFFFFF"
        readonly property color border: dark ? "#2C2F4A" : "#E2E0EF"
        readonly property color text2: dark ? "#A2A3C5" : "#5E6078"
        readonly property color track: dark ? "#2A2D47" : "#E6E4F2"
        readonly property color tintViolet: dark ? "#342A57" : "#EEE9FC"
        readonly property color tintBlue: dark ? "#20375B" : "#E4EFFC"
        readonly property color tintPeach: dark ? "#423044" : "#FBECE5"
        readonly property color accent: dark ? "#8CB9FF" : "#5B55E0"
        readonly property color accentText: dark ? "#9DC2FF" : "#4A43C9"
        readonly property color accentFill: dark ? "#6656E0" : "#5A4FD9"
        readonly property color danger: dark ? "#FF6B70" : "#E5484D"
        readonly property color dangerText: dark ? "#FF8A8E" : "#C4262B"
        readonly property color warning: dark ? "#FFA83D" : "#CC6F00"
        readonly property color warningText: dark ? "#FFB454" : "#9A5400"
        readonly property color success: dark ? "#4CD070" : "#268E42"
        readonly property color successText: dark ? "#5FD27F" : "#1E7A3A"
        readonly property color keepFill: dark ? "#1A6B33" : "#1E7A3A"
        readonly property color noticeFill: dark ? "#8A4B00" : "#9A5400"
        readonly property color bannerFill: "#EDF5FF"
        readonly property color bannerTitle: "#102A54"
        readonly property color bannerBody: "#4F6784"
        readonly property color bannerEyebrow: "#2B6CB0"
        readonly property color neutral: dark ? "#5A5A60" : "#B8B8C0"
        readonly property color dangerFill: dark ? "#C9363C" : "#C4262B"
        readonly property color controlBorder: dark ? "#6A6D92" : "#9A9AB4"
        readonly property color raised: dark ? "#272A47" : "#FFFFFF"
        // Both only ever lie translucent over something else.
        readonly property color sheen: "#FFFFFF"
        readonly property color shade: "#000000"
        readonly property color hover: dark ? "#12FFFFFF" : "#0D2A2470"
        readonly property color scrim: dark ? "#99050612" : "#591B1C2E"
        readonly property color bar: dark ? "#171A2F" : "#FAFAFE"

        // The chart colour of a storage category, by its raw value.
        function category(name: string): color {
            switch (name) {
            case "apps": return dark ? "#8A97FF" : "#5B6CF0"
            case "photos": return dark ? "#C18AF5" : "#A35BE0"
            case "documents": return dark ? "#4CCDD4" : "#148A92"
            case "videos": return dark ? "#F58AC0" : "#D6468F"
            case "music": return dark ? "#C2B8E8" : "#8A7BB8"
            case "downloads": return dark ? "#6DB4F2" : "#2F82CC"
            case "system": return neutral
            default: return dark ? "#9AA8BD" : "#6B7A90"
            }
        }
    }

    component Typo: QtObject {
        readonly property font display: sized(48, Font.DemiBold)
        readonly property font largeTitle: sized(30, Font.DemiBold)
        readonly property font title: sized(22, Font.DemiBold)
        readonly property font metric: sized(17, Font.DemiBold)
        readonly property font headline: sized(15, Font.DemiBold)
        readonly property font body: sized(13, Font.Normal)
        readonly property font bodyStrong: sized(13, Font.DemiBold)
        readonly property font caption: sized(12, Font.Normal)
        readonly property font captionStrong: sized(12, Font.DemiBold)
        readonly property font eyebrow: sized(12, Font.Bold)

        function sized(points: int, weight: int): font {
            return Qt.font({ family: "Noto Sans CJK KR", pixelSize: points, weight: weight })
        }

        function tracked(base: font, tracking: real): font {
            return Qt.font({ family: base.family, pixelSize: base.pixelSize, weight: base.weight,
                             letterSpacing: tracking })
        }
    }

    component Space: QtObject {
        readonly property int gutter: 12
        readonly property int xs: 4
        readonly property int sm: 8
        readonly property int md: 12
        readonly property int lg: 16
        readonly property int xl: 24
        readonly property int xxl: 32
    }

    component Radius: QtObject {
        readonly property int hero: 28
        readonly property int card: 12
        readonly property int control: 8
        readonly property int tile: 16
    }

    component Widths: QtObject {
        readonly property int wideMaxWidth: 1040
        readonly property int regularMaxWidth: 900
        readonly property int narrowMaxWidth: 760
    }

    // Durations in milliseconds; 0 with reduced motion.
    component Motion: QtObject {
        property bool reduced

        readonly property int press: reduced ? 0 : 200
        readonly property int fade: reduced ? 0 : 250
        readonly property int entrance: reduced ? 0 : 700
        // The control points of the curve that starts fast and settles gently, for easing.bezierCurve.
        readonly property var settle: [0.22, 1, 0.36, 1, 1, 1]

        // The delay before the block at `index` of a list enters.
        function stagger(index: int): int {
            return Math.min(Math.max(index, 0), 8) * 70
        }
    }
}
