/*
 * Puts the number of the current view into the picture's reference, loads that picture and shows
 * the button.
 */
#include "ui/main_screen/widgets/memes_pack_button.h"

#include "engine/text.h"

namespace tarvelon {

void MemesPackButton::InitAndSetActive() {
    _memeArt->SetSource(Fill(_memeArtsReference, _specialOffersService->MemesPackViewIndex()));
    setVisible(true);
}

}  // namespace tarvelon

#include "moc_memes_pack_button.cpp"
