import QtQuick
import Tarvelon.View
import Tarvelon.Ui

GoalsPopup {
    goalViews: [first, second, third]

    Panel {
        titleKey: "goals_title"
        crest: "goals"
        bodyWidth: 892

        GoalRow { id: first }
        GoalRow { id: second }
        GoalRow { id: third }
        BodyText { width: parent.width; size: Theme.labelSize; color: Theme.fadedInk; key: "goals_hint" }
    }
}
