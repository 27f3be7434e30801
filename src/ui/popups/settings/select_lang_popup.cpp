/*
 * Builds a button for each available locale; a tap selects that locale and closes the popup.
 */
#include "ui/popups/settings/select_lang_popup.h"

#include "ui_framework/windows/ui_service.h"
#include "view/drawing/label.h"
#include "view/templates.h"
#include "view/widgets/button.h"

namespace tarvelon {

void SelectLangPopup::Awake() {
    for (const std::string& locale : _strings->AvailableLocales()) {
        auto* button = Spawn<Button>(_langButtonTemplate, _buttonsRoot);
        // The template needs at least one label, since back() on an empty list is undefined.
        FindAll<Label>(button).back()->SetKey("language_" + locale);
        // The locale is captured by copy, as the tap comes long after the loop.
        button->OnClick(this, [this, locale] { SetLocale(locale); });
        _langButton.append(button);
    }
}

void SelectLangPopup::SetLocale(const std::string& locale) {
    _strings->SetSelectedLocale(locale);
    _uiService->Popups().Close(this);
}

}  // namespace tarvelon

#include "moc_select_lang_popup.cpp"
