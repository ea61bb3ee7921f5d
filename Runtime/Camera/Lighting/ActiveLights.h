// The lights a camera's culling found: per camera, main directional light first, then the other
// directional lights, the visible spot and point lights, the off-screen spot and point lights.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Rect.h"

class Light;

struct ActiveLight {
    Light* light = nullptr;
    // Tells whether a script destroyed the light after it was chosen.
    int instanceID = 0;
    bool hasShadows = false;
    bool visible = false;
    int lightmapKind = 0;
    unsigned cullingMask = 0;
    bool crossesNearPlane = false;
    bool crossesFarPlane = false;
    AABB bounds;
    Rectf screenRect;
    bool hasCookie = false;
    int renderMode = 0;
    int type = 0;
    bool offScreen = false;
    float fade = 1.0f;
};

struct ActiveLights {
    std::vector<ActiveLight> lights;
    bool hasMainLight = false;
    int directionalCount = 0;
    int visibleSpotCount = 0;
    int visiblePointCount = 0;
    int offScreenSpotCount = 0;
    int offScreenPointCount = 0;
    // The count of destroyed objects when the lights were chosen.
    uint64_t destroyedObjectsWhenChosen = 0;

    int GetOnScreenCount() const { return directionalCount + visibleSpotCount + visiblePointCount; }
};
