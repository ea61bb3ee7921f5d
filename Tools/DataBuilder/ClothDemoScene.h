// The cloth demonstration, one level seen from the front: two flags fly from one pole in a gusting
// wind, each held along its hoist edge by the pole's collider, and a block flies out through each
// from behind and tears a cut in it. The upper flag is one sheet; the lower one is sewn from two
// stripes whose seam vertices are doubled with each stripe's colour, so that it is drawn through
// its weld map. Below them a figure glides across the floor carrying a banner, a skinned cloth that
// swings out behind it as it sets off and forward as it stops.
#pragma once
#include <string>

#include "Runtime/Core/Math/Vector3.h"

inline constexpr const char* kClothDemoScene = "ClothDemo";
// The camera's eye looks along +z at this point of the plane z = 0, from this far.
inline constexpr float kClothDemoViewHeight = 6.0f;
inline constexpr float kClothDemoViewDistance = 14.0f;
// The flags' hoist edges run up the pole at this x, the top one from `kClothDemoUpperFlagBottom`, the
// lower one from `kClothDemoLowerFlagBottom`; each is this wide and high, flying toward +x.
inline constexpr float kClothDemoPoleX = -4.0f;
inline constexpr float kClothDemoUpperFlagBottom = 9.5f;
inline constexpr float kClothDemoLowerFlagBottom = 5.0f;
inline constexpr float kClothDemoFlagWidth = 4.0f;
inline constexpr float kClothDemoFlagHeight = 2.0f;
// The wind's steady part, along the flags.
inline const Vector3f kClothDemoWind(14.0f, 0.0f, 0.0f);
// Where each block passes through its flag's plane z = 0, the upper flag's first; and when each
// sets off from behind the flags toward the camera, to leave the view past its side.
inline const Vector3f kClothDemoUpperCut(-3.0f, 10.5f, 0.0f);
inline const Vector3f kClothDemoLowerCut(-3.0f, 6.0f, 0.0f);
inline constexpr float kClothDemoUpperThrow = 2.0f;
inline constexpr float kClothDemoLowerThrow = 2.5f;
// The figure glides from its start to its end over the seconds given, its banner hanging from its
// arm's end at this offset from the figure.
inline const Vector3f kClothDemoFigureStart(-2.5f, 0.0f, 0.0f);
inline const Vector3f kClothDemoFigureEnd(2.5f, 0.0f, 0.0f);
inline constexpr float kClothDemoWalkStart = 1.0f;
inline constexpr float kClothDemoWalkSeconds = 2.0f;
inline const Vector3f kClothDemoBannerTop(-0.85f, 1.5f, -0.1f);
inline constexpr float kClothDemoBannerWidth = 0.8f;
inline constexpr float kClothDemoBannerHeight = 1.2f;

// Writes the folder; false, logged, when it cannot be built.
bool RunClothDemoDataFolderBuild(const std::string& folder);
