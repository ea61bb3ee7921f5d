/*
 * Computes 1 / (1 + 25x), faded linearly to zero from 0.64 to 1.
 */
#include "Runtime/Graphics/LightAttenuation.h"

float LightAttenuation(float x) {
    if (x > 1.0f) return 0.0f;
    float value = 1.0f / (1.0f + 25.0f * x);
    if (x >= 0.64000005f) value *= (x - 0.64000005f) / -0.35999995f + 1.0f;
    return value;
}
