import QtQuick
import Tarvelon.Ui

NoAdsPassPopup {
    Panel { title.text: "NoAdsPassPopup" }
}
