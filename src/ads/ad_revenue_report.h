#pragma once

#include "engine/ports/i_mediation_service.h"
#include "services/game_terms.h"

namespace tarvelon {

/// Tells analytics and attribution of a paid impression, each as far as the configuration asks.
void track_ad_revenue(const AdImpression& impression, ad_type type);

}  // namespace tarvelon
