import QtQuick

// A Repeater whose items leave their layout as soon as they are removed. Use it in place of Repeater.
//   PXRepeater { model: rows; Row { … } }
// Qt 6.4 lets a layout go of a child only when the layout is next polished. An outer layout can resize the
// layout before then, which arranges the children it still holds, and a removed one may have been deleted
// meanwhile: the program crashes. So the item leaves at once and its layout is polished before the item can
// be deleted.
Repeater {
    onItemRemoved: (index, item) => {
        item.parent = null
        if (parent)
            parent.ensurePolished()
    }
}
