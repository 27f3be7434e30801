/*
 * Looks up the text on waking, on a new id and on a refresh of the localisation, then writes it to
 * the parent if that is a label.
 */
#include "ui_framework/older/localized_text_helper.h"

#include "toolkit/localization.h"

namespace tarvelon {

void localized_text_helper::localize() {
    const QString text = ToQString(localization::localize(_localization_id));
    const QString cased = _letter_case == UPPER ? text.toUpper() : _letter_case == LOWER ? text.toLower() : text;
    if (auto* label = qobject_cast<Label*>(parentItem())) {
        // The sign is added after the change of case and keeps its own: "Play" in UPPER with "x"
        // gives "PLAYx".
        label->SetText(cased.toStdString() + _last_sign);
    }
}

void localized_text_helper::set_localization_id(std::string id) {
    _localization_id = std::move(id);
    localize();
}

void localized_text_helper::Awake() {
    _subscriptions += localization::refresh_requested().Subscribe(this, &localized_text_helper::localize);
    localize();
}

}  // namespace tarvelon

#include "moc_localized_text_helper.cpp"
