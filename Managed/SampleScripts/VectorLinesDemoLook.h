// What the vector-lines demonstration draws where, shared by its driver and whoever looks at its
// frames: widths in pixels either side of a line, places in the scene in world units (the view
// looks along +z from 10 units in front of the origin), colours as red, green and blue.
#pragma once

struct VectorLinesDemoColour {
    float r, g, b;
};

// The screen the overlay's points are laid out on; another screen stretches them over its pixels.
inline constexpr float kVectorLinesDemoLayoutWidth = 320;
inline constexpr float kVectorLinesDemoLayoutHeight = 480;
inline constexpr float kVectorLinesDemoFlatHalfWidth = 4;
inline constexpr float kVectorLinesDemoSpaceHalfWidth = 3;
inline constexpr float kVectorLinesDemoRailHeight = -2;
inline constexpr float kVectorLinesDemoFarRunZ = 20;
inline constexpr float kVectorLinesDemoPostX = -2.5f;
inline constexpr float kVectorLinesDemoNearPostZ = 0;
inline constexpr float kVectorLinesDemoFarPostZ = 20;
inline constexpr VectorLinesDemoColour kVectorLinesDemoZigzag{1.0f, 0.9f, 0.1f};
inline constexpr VectorLinesDemoColour kVectorLinesDemoBend{0.1f, 0.9f, 1.0f};
inline constexpr VectorLinesDemoColour kVectorLinesDemoDots{1.0f, 0.2f, 0.8f};
inline constexpr VectorLinesDemoColour kVectorLinesDemoRail{1.0f, 0.4f, 0.1f};
inline constexpr VectorLinesDemoColour kVectorLinesDemoPost{0.2f, 1.0f, 0.3f};
inline constexpr VectorLinesDemoColour kVectorLinesDemoFaded{0.45f, 0.45f, 0.45f};
