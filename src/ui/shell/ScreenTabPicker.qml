import QtQuick
import Pebblenix.Ui

// Switches between the tabs of a page; absent when there is nothing to choose.
PXSegmentedPicker {
    required property ScreenTabs tabs

    visible: options.length > 1
    options: tabs.titles
    currentIndex: tabs.selected
    onActivated: index => tabs.select(index)
}
