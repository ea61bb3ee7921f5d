// The keys of a colour gradient: a colour or an alpha at a time in 0..1.
#pragma once
#include "Managed/OrvexEngine/Color.h"

namespace OrvexEngine {

struct GradientColorKey {
    Color color;
    float time;

    GradientColorKey() = default;
    GradientColorKey(Color col, float time_) : color(col), time(time_) {}
};
static_assert(sizeof(GradientColorKey) == 20);

struct GradientAlphaKey {
    float alpha;
    float time;

    GradientAlphaKey() = default;
    GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
};
static_assert(sizeof(GradientAlphaKey) == 8);

}  // namespace OrvexEngine
