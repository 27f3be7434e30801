import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ChaptersAllPopup {
    scroll: list
    campaignsRoot: blocks
    campaignTemplate: CampaignBlock { objectName: "campaigns" }

    Panel {
        id: panel
        titleKey: "campaigns_title"
        crest: "chapters"
        tall: true

        ScrollView {
            id: list
            width: parent.width + 16
            height: panel.roomLeft(this) + 20
            padding: 6

            Column { id: blocks; x: 8; spacing: 26; bottomPadding: 8 }
        }
    }
}
