// Drawing with a replacement shader: each material's shader is swapped for the replacement's
// sub-shader carrying the same value of the replacement tag (depth textures, scripts' renders
// with a shader).
#pragma once
#include <vector>

#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"

// The replacement's sub-shader for a material drawn with `materialShader`: 0 for an empty tag;
// otherwise the one whose tag value equals the material shader's, or -1 when either lacks it.
int ChooseReplacementSubShader(const Shader& replacement, int tagID, bool tagEmpty, const Shader* materialShader);
// Every material of the visible nodes, nearest first within a sub-shader, with the replacement.
void RenderWithReplacementShader(const std::vector<VisibleNode>& nodes, Shader& replacement, int tagID, bool tagEmpty);
// The same for a list's entries, keeping their material slots and sort distances.
void RenderListWithReplacementShader(const RenderObjectList& objects, Shader& replacement, int tagID, bool tagEmpty);
