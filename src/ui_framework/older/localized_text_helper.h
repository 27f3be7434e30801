#pragma once

#include "view/behaviour.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// Writes a text of the older CSV localisation into the label that holds it.
class localized_text_helper : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(LocalizedTextHelper)

public:
    enum text_case { NORMAL, UPPER, LOWER };
    Q_ENUM(text_case)

    using Behaviour::Behaviour;

    Q_INVOKABLE void localize();
    void set_localization_id(std::string id);

protected:
    void Awake() override;

private:
    TARVELON_TEXT(localization_id, {})
    TARVELON_VALUE(text_case, letter_case, NORMAL)
    TARVELON_TEXT(last_sign, {})
};

}  // namespace tarvelon
