// The second 3-D physics demonstration, one floor seen from above and in front: a figure of boxes
// on character joints drops, topples and settles; a car on four wheel colliders drives into the
// distance while a finger is down, turning towards the finger's side of the screen's middle; a
// board on four raycast-collider legs drops and stands on their tips; and a walker on a character
// controller, moved by its Animator's root motion, climbs a step and walks up a ramp to a landing.
#pragma once
#include <string>

#include "Runtime/Core/Math/Vector3.h"

inline constexpr const char* kVehicleDemoScene = "VehicleDemo";
// The camera's eye and the point it looks at.
inline const Vector3f kVehicleDemoEye(0.0f, 13.0f, -15.0f);
inline const Vector3f kVehicleDemoLookAt(0.0f, 0.0f, 1.0f);
// The seconds after which the figure, the car, the board and the walker log where they lie.
inline constexpr float kVehicleDemoReportSeconds = 9.0f;

inline constexpr const char* kVehicleDemoPelvis = "Pelvis";
inline constexpr const char* kVehicleDemoHead = "Head";
// Where the figure's pelvis starts, the figure leaning over sideways.
inline const Vector3f kVehicleDemoFigureAt(0.0f, 2.2f, -4.0f);

inline constexpr const char* kVehicleDemoCar = "Car";
// The car faces +z.
inline const Vector3f kVehicleDemoCarAt(-3.5f, 0.7f, -6.0f);

inline constexpr const char* kVehicleDemoBoard = "Stilts";
inline const Vector3f kVehicleDemoBoardAt(0.0f, 2.5f, 3.0f);
inline constexpr float kVehicleDemoBoardThickness = 0.2f;
inline constexpr float kVehicleDemoLegLength = 1.0f;
inline constexpr int kVehicleDemoLegs = 4;

inline constexpr const char* kVehicleDemoWalker = "Walker";
// The walker's feet, facing +z; the step, the ramp and the landing lie ahead of it, its walk 1.2 a
// second.
inline const Vector3f kVehicleDemoWalkerAt(4.0f, 0.0f, -6.0f);
inline constexpr const char* kVehicleDemoStep = "Step";
inline constexpr float kVehicleDemoStepHeight = 0.2f;
inline constexpr float kVehicleDemoStepStart = -4.0f;
inline constexpr float kVehicleDemoStepEnd = -2.0f;
inline constexpr const char* kVehicleDemoRamp = "Ramp";
inline constexpr float kVehicleDemoRampStart = -1.0f;
inline constexpr float kVehicleDemoRampEnd = 2.0f;
inline constexpr float kVehicleDemoRampDegrees = 20.0f;
inline constexpr const char* kVehicleDemoLanding = "Landing";
inline constexpr float kVehicleDemoLandingEnd = 7.0f;
inline constexpr const char* kVehicleDemoFloor = "Floor";

// Writes the folder; false, logged, when it cannot be built.
bool RunVehicleDemoDataFolderBuild(const std::string& folder);
