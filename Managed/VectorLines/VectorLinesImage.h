// The line library's classes live in an image of their own, named as its assembly.
#pragma once

namespace VectorLines {

inline constexpr const char* kVectorLinesImage = "VectorLines";
inline constexpr const char* kVectorLinesAssembly = "VectorLines.dll";

}  // namespace VectorLines
