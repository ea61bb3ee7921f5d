// The 2-D physics demonstration, one level in the x-y plane: boxes, balls and pentagons fall
// through a trigger gate onto a floor held by an edge chain and settle in a pile, each counting
// the contact and trigger messages it receives; beside them a bar swings on a hinge, two balls
// fall held apart by a distance joint, a weight bobs on a spring, a block drops along a vertical
// slider and a cart stands on two wheel joints. A finger picks up a body and carries it between
// the walls.
#pragma once
#include <string>

#include "Runtime/Core/Math/Vector2.h"

inline constexpr const char* kPhysics2DDemoScene = "Physics2DDemo";
// The camera's eye looks along +z at this point of the plane, from this far.
inline constexpr float kPhysics2DDemoViewHeight = 2.0f;
inline constexpr float kPhysics2DDemoViewDistance = 17.0f;
// The piled bodies' names are these followed by their number; the weight the finger carries.
inline constexpr const char* kPhysics2DDemoBox = "Box";
inline constexpr const char* kPhysics2DDemoBall = "Ball";
inline constexpr const char* kPhysics2DDemoPentagon = "Pentagon";
inline constexpr int kPhysics2DDemoPileColumns = 3;
inline constexpr const char* kPhysics2DDemoWeight = "SpringWeight";
// Where the first ball starts, and how far apart the pile's columns stand; the pieces' size.
inline constexpr Vector2f kPhysics2DDemoFirstBallStart{-3.8f, 6.0f};
inline constexpr float kPhysics2DDemoPileColumnStep = 1.25f;
inline constexpr float kPhysics2DDemoPieceSize = 0.9f;
// The seconds after which every tallied body logs its counts.
inline constexpr float kPhysics2DDemoReportSeconds = 6.0f;
// The top of the floor, and where the spring holds its weight at rest.
inline constexpr float kPhysics2DDemoFloorTop = -3.75f;
inline constexpr Vector2f kPhysics2DDemoWeightRest{3.0f, 6.0f};

// Writes the folder; false, logged, when it cannot be built.
bool RunPhysics2DDemoDataFolderBuild(const std::string& folder);
