/*
 * Holds the single definition behind the extern declaration that including code shares.
 */
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"

ShaderKeywordSet g_ShaderKeywords;
