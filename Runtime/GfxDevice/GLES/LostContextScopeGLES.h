// While the device reloads after a context loss, the GL names it still holds belong to the lost
// context, and GL may already have given them out again: they are forgotten, never deleted. While
// the scope lives the delete calls do nothing.
#pragma once
#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"

class LostContextScopeGLES {
public:
    LostContextScopeGLES();
    ~LostContextScopeGLES();
    LostContextScopeGLES(const LostContextScopeGLES&) = delete;
    LostContextScopeGLES& operator=(const LostContextScopeGLES&) = delete;

private:
    GLFunctionTable m_Saved;
    GLES30FunctionTable m_Saved3;
};

// The textures' names went with the lost context, and their memory with them: every texture
// leaves the memory records and the texture-id map. One that comes back registers again with its
// upload; one that cannot has nothing left for its deletion to release.
void ForgetLostTexturesGLES();
