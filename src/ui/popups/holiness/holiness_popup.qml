import QtQuick
import Tarvelon.Ui

HolinessPopup {
    Panel { title.text: "HolinessPopup" }
}
