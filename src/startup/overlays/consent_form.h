#pragma once

#include "startup/overlays/modal.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The consent service's question, with two answers of equal standing.
class ConsentForm : public Modal {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Button, allowButton)
    TARVELON_FIELD(Button, refuseButton)

public:
    using Modal::Modal;

    /// Whether the player allows play statistics.
    Task<bool> Ask();

protected:
    void Awake() override;

private:
    void Answer(bool allows);

    bool _allows = false;
};

}  // namespace tarvelon
