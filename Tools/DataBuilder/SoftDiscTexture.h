// A square texture whose alpha falls from the centre to nothing at the rim: the battle's glow and
// the lights' default spot cookie, white; a flare's, its colour falling with the alpha, as the
// flares add their colour.
#pragma once

class BuildObjects;
class Texture2D;

// Clamped and bilinear, `size` pixels a side; null, logged, when it cannot be made.
Texture2D* MakeSoftDiscTexture(BuildObjects& objects, const char* name, int size, bool colourFalls = false);
