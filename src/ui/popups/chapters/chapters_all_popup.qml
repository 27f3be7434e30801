import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ChaptersAllPopup {
    scroll: list
    campaignsRoot: blocks
    campaignTemplate: CampaignBlock {}

    Panel {
        id: panel
        titleKey: "campaigns_title"
        crest: "chapters"
        tall: true

        ScrollView {
            id: list
            width: parent.width
            height: panel.roomLeft(this) + 20

            Column { id: blocks; spacing: 26; bottomPadding: 12 }
        }
    }
    TopCounters {}
}
