import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ChaptersPopup {
    chapters: list
    campaignName: name
    campaignDesc: story
    tabsRoot: tabs
    tabTemplate: CampaignTab {}

    Panel {
        titleKey: "chapters_title"
        crest: "chapters"
        bodyWidth: 892
        spacing: 16

        Row { id: tabs; spacing: 48 }
        HeadingText { id: name; width: 820; size: 54; face: Label.Title }
        BodyText { id: story; width: 820; height: 84; size: 28; color: Theme.fadedInk }
        ChapterList { id: list }
    }
}
