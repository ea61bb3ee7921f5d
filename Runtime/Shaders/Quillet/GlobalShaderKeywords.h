// The keyword set of the current draw: the render loops set the light, shadow and lightmap
// keywords, materials merge theirs in while a pass is applied, and program variants are chosen
// by it.
#pragma once
#include "Runtime/Shaders/Quillet/ShaderKeywordSet.h"

extern ShaderKeywordSet g_ShaderKeywords;
