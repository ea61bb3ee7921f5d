// Triangle strips to triangle lists and back. A strip's window i is (p[i], p[i+1], p[i+2]);
// windows repeating an index are skipped, and odd windows swap their first two indices so that
// every triangle keeps the winding of the first.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Platform/DynamicArray.h"

size_t CountStripTriangles16(const uint16_t* strip, size_t count);
size_t CountStripTriangles32(const uint32_t* strip, size_t count);
// Write three indices per kept window from `out` on; return the position after the last.
uint32_t* ExpandStrip32(const uint32_t* strip, size_t count, uint32_t* out);
uint32_t* ExpandStrip16To32(const uint16_t* strip, size_t count, uint32_t* out);
uint16_t* ExpandStrip16(const uint16_t* strip, size_t count, uint16_t* out);
// Grow the list by the strip's triangles.
void AppendTrianglesFromStrip16(const uint16_t* strip, size_t count, dynamic_array<uint32_t>& triangles);
void AppendTrianglesFromStrip32(const uint32_t* strip, size_t count, dynamic_array<uint32_t>& triangles);
// 1 with the list as one strip in `strip`; 0 (empty output for an empty list) when it cannot be
// made one strip.
int BuildSingleStrip(const uint32_t* triangles, size_t count, dynamic_array<uint32_t>& strip);
