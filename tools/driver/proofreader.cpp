/*
 * Switches the game through its locales and looks for shown labels whose text overflows. `Read`
 * does so once for each pair of view and texts, and then returns to the locale it started from.
 * The check itself covers the whole window, not just the view that serves as the key.
 */
#include "driver/proofreader.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "driver/items.h"
#include "driver/screen.h"
#include "driver/step_failure.h"
#include "engine/log.h"
#include "engine/ports/i_strings.h"
#include "view/drawing/label.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

QQuickItem& InView() {
    QQuickItem* const window = screen::TopWindow();
    return window ? *window : *Stage::Current().Canvas();
}

/// The shown texts with every digit as 0: a counter that ticks on is read again only once it grows a digit.
std::string ShownTexts(QQuickItem& root) {
    std::string texts;
    for (const Label* label : FindAll<Label>(&root)) {
        if (items::IsShown(label)) {
            // "Gold 95" and "Gold 97" both become "Gold 00" and are read once; "Gold 100" is new.
            // The cast is needed because `isdigit` is undefined for negative values, which the
            // bytes of non-ASCII letters can be.
            std::ranges::transform(label->Text(), std::back_inserter(texts),
                                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) ? '0' : c; });
            // Keeps neighbours apart: without it, "1" and "23" would look the same as "12" and
            // "3".
            texts.push_back('\n');
        }
    }
    return texts;
}

}  // namespace

std::vector<std::string> TextsTooLarge() {
    std::vector<std::string> texts;
    for (const Label* label : FindAll<Label>(Stage::Current().Window().contentItem())) {
        if (items::IsShown(label) && label->Overflows()) {
            texts.push_back(label->Text());
        }
    }
    return texts;
}

bool AllTextFits() {
    const std::vector<std::string> texts = TextsTooLarge();
    // Logs every text that is too large, where `Read` names just the first.
    for (const std::string& text : texts) {
        log::Warning("This text does not fit its label: {}", text);
    }
    return texts.empty();
}

// Takes no time, so that reading leaves the game's course as it was.
void Proofreader::LayOut() {
    _simulation.Host().Step(0);
}

void Proofreader::Read() {
    QQuickItem& view = InView();
    // The pair is stored before the check, so a view counts as read even when the check throws.
    if (!_read.emplace(&view, ShownTexts(view)).second) {
        return;
    }
    auto& strings = engine::Port<IStrings>();
    const std::string spoken = strings.SelectedLocale();
    for (const std::string& locale : strings.AvailableLocales()) {
        strings.SetSelectedLocale(locale);
        // Labels must be laid out in the new locale before they are measured.
        LayOut();
        if (const auto texts = TextsTooLarge(); !texts.empty()) {
            const std::string type = screen::TopWindow() ? TypeName(*screen::TopWindow()) : "the main screen";
            throw StepFailure("\"{}\" of {} does not fit its label in \"{}\"", texts.front(), type, locale);
        }
    }
    strings.SetSelectedLocale(spoken);
    // Brings the labels back to the player's language before the tap that follows.
    LayOut();
}

}  // namespace tarvelon
