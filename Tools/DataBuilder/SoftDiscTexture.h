// A white square texture whose alpha falls from the centre to nothing at the rim: the battle's
// glow and the lights' default spot cookie.
#pragma once

class BuildObjects;
class Texture2D;

// Clamped and bilinear, `size` pixels a side; null, logged, when it cannot be made.
Texture2D* MakeSoftDiscTexture(BuildObjects& objects, const char* name, int size);
