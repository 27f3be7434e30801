#pragma once

#include <QQmlComponent>

#include "engine/ports/i_strings.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

/// Lists the game's languages, each in its own words, and switches to the one that is tapped.
class SelectLangPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(QQuickItem, buttonsRoot)
    TARVELON_FIELD(QQmlComponent, langButtonTemplate)
    TARVELON_LIST(QQuickItem, langButton)

public:
    void Construct(IStrings& strings) { _strings = &strings; }

protected:
    void Awake() override;

private:
    void SetLocale(const std::string& locale);

    IStrings* _strings = nullptr;
};

}  // namespace tarvelon
