#pragma once
// The sound synthesizer: every sound effect and both music loops are made at start-up from
// recipes kept as text (assets/sounds/recipes.txt). Pure: no SDL, no device, no clock, so the
// same recipe always gives the same samples.
#include <vector>

#include "runtime/audio/recipes.h"

namespace tr {

// Renders a sound effect as mono samples in [-1, 1].
std::vector<float> synthesize(const SoundRecipe& recipe, int sampleRate);
// Renders one pass of a music loop as mono samples in [-1, 1]; notes ringing past the end
// wrap to the start, so the loop joins without a click.
std::vector<float> synthesize(const MusicRecipe& recipe, int sampleRate);

}  // namespace tr
