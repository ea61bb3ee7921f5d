// The size an agent or obstacle takes when authored onto an object: from the local bounds of the
// object's renderer or mesh, else the defaults.
#pragma once

class Component;

struct AuthoredSize {
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;  // the top of the bounds above the pivot
};

AuthoredSize AuthoredSizeFromBounds(Component& component);
