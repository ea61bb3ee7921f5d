#pragma once
// Compiled constants and the heap and log functions of the 2-D rigid-body library.
#include <cstddef>
#include <cstdint>

constexpr float p2Epsilon = 1.1920929e-7f;
constexpr float p2MaxFloat = 3.4028235e38f;
constexpr float p2Pi = 3.1415927f;

constexpr int p2MaxManifoldPoints = 2;
constexpr int p2MaxPolygonVertices = 8;
constexpr float p2AABBExtension = 0.1f;
constexpr float p2AABBMultiplier = 2.0f;
constexpr float p2LinearSlop = 0.005f;
constexpr float p2AngularSlop = 0.034906585f;
constexpr float p2PolygonRadius = 2.0f * p2LinearSlop;
constexpr int p2MaxSubSteps = 8;
constexpr int p2MaxTOIContacts = 32;

void* p2Alloc(size_t size);
void p2Free(void* memory);
void p2Log(const char* format, ...);
