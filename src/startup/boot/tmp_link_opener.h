#pragma once

#include "view/behaviour.h"

namespace tarvelon {

/// Opens the address of a link that is tapped in the label which holds it.
class TmpLinkOpener : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void Awake() override;
};

}  // namespace tarvelon
