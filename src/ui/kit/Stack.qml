import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A column that centres what it holds.
Column {
    id: stack

    spacing: Theme.gap
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i)
            children[i].anchors.horizontalCenter = stack.horizontalCenter
    }
}
