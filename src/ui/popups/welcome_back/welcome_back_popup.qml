import QtQuick
import Tarvelon.Ui

WelcomeBackPopup {
    Panel { title.text: "WelcomeBackPopup" }
}
