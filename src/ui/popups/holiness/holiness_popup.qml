import QtQuick
import Tarvelon.View
import Tarvelon.Ui

HolinessPopup {
    itemPrototype: HolinessRow {}
    itemsRoot: levels
    globalProgressFill: total
    globalProgressBackFill: ladder
    scrollRect: list

    Panel {
        id: panel

        titleKey: "holiness"
        crest: "holiness"
        tall: true

        BodyText { width: parent.width; size: Theme.labelSize; key: "holiness_hint" }
        Bar { id: total; width: 820; height: 52; hue: Theme.gold; text: Math.floor(fillAmount * 100) + "%" }
        ScrollView {
            id: list

            width: parent.width
            height: panel.roomLeft(this)

            Item {
                width: list.width
                height: levels.height + 20

                Bar {
                    id: ladder

                    x: 10
                    y: levels.y + levels.height
                    width: levels.height
                    height: 32
                    hue: Theme.gold
                    rotation: -90
                    transformOrigin: Item.TopLeft
                }
                Column { id: levels; x: 58; y: 6; spacing: 20 }
            }
        }
    }
}
