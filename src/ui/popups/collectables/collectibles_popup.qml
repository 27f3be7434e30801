import QtQuick
import Tarvelon.Ui

CollectiblesPopup {
    Panel { title.text: "CollectiblesPopup" }
}
