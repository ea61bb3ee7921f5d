// The process-wide list of wind sources and the wind they exert on a box. A wind value is the
// force (direction scaled by strength) in x, y, z and the turbulence strength in w.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector4.h"

class Component;

// What a wind source contributes. Its position and facing are those of the Transform of the
// game object that `owner` belongs to.
struct WindSource {
    Component* owner = nullptr;
    int32_t mode = 0;  // 0 directional, anything else spherical
    float radius = 0.0f;
    float mainStrength = 0.0f;
    float turbulence = 0.0f;
    float pulseMagnitude = 0.0f;
    float pulseFrequency = 0.0f;
};

// A node of the circular doubly linked wind list; the list's head is a node without a source.
// A source keeps its node in the list while it is active.
struct WindNode {
    WindNode* prev = nullptr;
    WindNode* next = nullptr;
    WindSource* source = nullptr;

    bool IsInList() const { return next != nullptr; }
    // Links the node in front of `head`, that is at the end of the list.
    void InsertInList(WindNode& head);
    void RemoveFromList();
};

// The head of the list: linked to itself at static initialisation, every node unlinked at exit.
WindNode& GetWindSources();

Vector4f ComputeWindForce(const WindSource& source, const AABB& target, float time);
// The sum over the sources after `head`, at the time since the level loaded (0 before the time
// manager exists).
Vector4f ComputeTotalWind(const WindNode& head, const AABB& target);
