// Entry points that OpenGL ES 2.0 reaches only through extensions, found by name.
#pragma once
#include "Platform/GL/GLIncludes.h"

struct GraphicsCaps;

struct GlesExtensionFuncs {
    PFNGLPUSHGROUPMARKEREXTPROC glPushGroupMarkerEXT = nullptr;
    PFNGLPOPGROUPMARKEREXTPROC glPopGroupMarkerEXT = nullptr;
    PFNGLGENQUERIESEXTPROC glGenQueries = nullptr;
    PFNGLDELETEQUERIESEXTPROC glDeleteQueries = nullptr;
    PFNGLBEGINQUERYEXTPROC glBeginQuery = nullptr;
    PFNGLENDQUERYEXTPROC glEndQuery = nullptr;
    PFNGLGETQUERYOBJECTUIVEXTPROC glGetQueryObjectuiv = nullptr;
    PFNGLGETPROGRAMBINARYOESPROC glGetProgramBinary = nullptr;
    PFNGLPROGRAMBINARYOESPROC glProgramBinary = nullptr;
    PFNGLGETACTIVEUNIFORMBLOCKIVPROC glGetActiveUniformBlockiv = nullptr;
    PFNGLGETACTIVEUNIFORMBLOCKNAMEPROC glGetActiveUniformBlockName = nullptr;
    PFNGLUNIFORMBLOCKBINDINGPROC glUniformBlockBinding = nullptr;
    PFNGLGETACTIVEUNIFORMSIVPROC glGetActiveUniformsiv = nullptr;
    PFNGLBINDBUFFERBASEPROC glBindBufferBase = nullptr;
    PFNGLMAPBUFFERRANGEEXTPROC glMapBufferRange = nullptr;
    PFNGLUNMAPBUFFEROESPROC glUnmapBuffer = nullptr;
    PFNGLFLUSHMAPPEDBUFFERRANGEEXTPROC glFlushMappedBufferRange = nullptr;
    PFNGLRENDERBUFFERSTORAGEMULTISAMPLEEXTPROC glRenderbufferStorageMultisample = nullptr;
    PFNGLALPHAFUNCQCOMPROC glAlphaFuncQCOM = nullptr;
    PFNGLDEBUGMESSAGECONTROLKHRPROC glDebugMessageControl = nullptr;
    PFNGLDEBUGMESSAGECALLBACKKHRPROC glDebugMessageCallback = nullptr;
    PFNGLQUERYCOUNTEREXTPROC glQueryCounter = nullptr;
    PFNGLGETQUERYOBJECTUI64VEXTPROC glGetQueryObjectui64v = nullptr;
};

// The ES 2.0 entry points kept beside the table.
struct Gles2ExtraFuncs {
    PFNGLDISCARDFRAMEBUFFEREXTPROC glDiscardFramebufferEXT = nullptr;
    PFNGLMAPBUFFEROESPROC glMapBufferOES = nullptr;
    PFNGLDRAWBUFFERSNVPROC glDrawBuffersNV = nullptr;
    PFNGLRESOLVEMULTISAMPLEFRAMEBUFFERAPPLEPROC glResolveMultisampleFramebufferAPPLE = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DMULTISAMPLEEXTPROC glFramebufferTexture2DMultisample = nullptr;
};

// The current table; every caller goes through it.
extern GlesExtensionFuncs* gGlesExtFuncs;
extern Gles2ExtraFuncs gGles2ExtFuncs;

// A GL function by name: null when the function table is in its no-op mode.
void* GetGLProcAddress(const char* name);

void LoadDebugEntryPoints(GlesExtensionFuncs& table);
void LoadGLES2EntryPoints();
void ProbeMultisampleExtensions(bool& appleMultisample, bool& multisampledRenderToTexture, int& sampleLimitQueryEnum);

// The first steps of the ES 2.0 device's capability probe.
void InitGLES2CommonCaps(GraphicsCaps& caps);
