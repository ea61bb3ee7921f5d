// The mesh kit demonstration, one level seen from the front, five pieces of the mesh deformation
// kit side by side: at the top a C-shaped outline imported from an SVG path and a heart imported
// from the kit's own markup, each extruded by a builder's sweep with caps; across the middle a
// star swept along a wavy spline; at the bottom a loft from a circle to a rounded square and an
// arched tube whose bulge, its radius curve moved on every frame, travels from its start to its
// end and again.
#pragma once
#include <string>

#include "Runtime/Core/Math/Vector3.h"

inline constexpr const char* kMeshKitDemoScene = "MeshKitDemo";
// The camera's eye looks along +z at the origin from this far.
inline constexpr float kMeshKitDemoViewDistance = 11.0f;

// Where each piece's builder (or the tube's anchors) stands in the plane z = 0, the pieces' near
// faces lying in that plane.
inline const Vector3f kMeshKitDemoSvgAt(-2.5f, 3.3f, 0.0f);
inline const Vector3f kMeshKitDemoMarkupAt(2.3f, 3.3f, 0.0f);
inline const Vector3f kMeshKitDemoSweepAt(0.0f, 0.0f, 0.0f);
inline const Vector3f kMeshKitDemoLoftAt(-3.4f, -3.6f, 0.0f);
inline const Vector3f kMeshKitDemoTubeStart(0.9f, -4.6f, 0.0f);
inline const Vector3f kMeshKitDemoTubeEnd(3.5f, -4.6f, 0.0f);

// The SVG outline, turned half a turn by the import's mirror and the sweep's section plane: a C
// open to the left, 3 units wide from its notch's mouth to its bulging back, 2.4 high, centred by
// the import on the mean of its knots. Offsets from its builder: inside its notch, on its back, on
// its two arms and in its curved bulge.
inline const Vector3f kMeshKitDemoSvgNotch(-0.2f, 0.0f, 0.0f);
inline const Vector3f kMeshKitDemoSvgBack(1.0f, 0.0f, 0.0f);
inline const Vector3f kMeshKitDemoSvgUpperArm(-0.2f, 0.8f, 0.0f);
inline const Vector3f kMeshKitDemoSvgLowerArm(-0.2f, -0.8f, 0.0f);
inline const Vector3f kMeshKitDemoSvgBulge(1.7f, 0.0f, 0.0f);
// The heart, pointing down, centred by the import on the mean of its knots: a point of its body,
// one in each lobe and one in the dip between them.
inline const Vector3f kMeshKitDemoHeartBody(0.0f, -0.54f, 0.0f);
inline const Vector3f kMeshKitDemoHeartLobe(0.5f, 0.4f, 0.0f);
inline const Vector3f kMeshKitDemoHeartDip(0.0f, 0.55f, 0.0f);
// The swept star's radius and the wave's knots, from its builder: it passes each knot.
inline constexpr float kMeshKitDemoStarRadius = 0.4f;
inline const Vector3f kMeshKitDemoWaveCrest(-1.7f, 0.6f, 0.0f);
inline const Vector3f kMeshKitDemoWaveTrough(1.7f, -0.6f, 0.0f);
// The loft runs along +x from its builder, from a circle of this radius to a square of this half side.
inline constexpr float kMeshKitDemoLoftLength = 2.8f;
inline constexpr float kMeshKitDemoLoftCircleRadius = 0.35f;
inline constexpr float kMeshKitDemoLoftSquareHalfSide = 0.6f;
// The tube's diameter, and the seconds its bulge takes from the tube's start to its end.
inline constexpr float kMeshKitDemoTubeDiameter = 0.3f;
inline constexpr float kMeshKitDemoTubeHandleLength = 2.0f;
inline constexpr float kMeshKitDemoBulgeSeconds = 2.0f;

// Writes the folder; false, logged, when it cannot be built.
bool RunMeshKitDemoDataFolderBuild(const std::string& folder);
