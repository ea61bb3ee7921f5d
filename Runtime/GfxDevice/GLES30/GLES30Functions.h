// The OpenGL ES 3.0 core entry points beside the common table, loaded when the ES 3.0 device is made.
#pragma once
#include "Platform/GL/GLIncludes.h"

// The one list behind both the table and its loader. Each entry is a GL name without its gl prefix
// and the matching pointer type: X(DrawBuffers, PFNGLDRAWBUFFERSPROC) becomes the member
// gGL3.DrawBuffers and a lookup of "glDrawBuffers". A new function therefore needs one more entry
// here and no change to the loader. Every line but the last must end in a backslash, and a //
// comment inside the list would swallow the entries after it.
#define ORVEX_GLES30_FUNCTIONS(X)                                        \
    X(BeginTransformFeedback, PFNGLBEGINTRANSFORMFEEDBACKPROC)           \
    X(BindBufferBase, PFNGLBINDBUFFERBASEPROC)                           \
    X(BindTransformFeedback, PFNGLBINDTRANSFORMFEEDBACKPROC)             \
    X(BindVertexArray, PFNGLBINDVERTEXARRAYPROC)                         \
    X(BlitFramebuffer, PFNGLBLITFRAMEBUFFERPROC)                         \
    X(CompressedTexSubImage2D, PFNGLCOMPRESSEDTEXSUBIMAGE2DPROC)         \
    X(DeleteTransformFeedbacks, PFNGLDELETETRANSFORMFEEDBACKSPROC)       \
    X(DeleteVertexArrays, PFNGLDELETEVERTEXARRAYSPROC)                   \
    X(DrawBuffers, PFNGLDRAWBUFFERSPROC)                                 \
    X(EndTransformFeedback, PFNGLENDTRANSFORMFEEDBACKPROC)               \
    X(Flush, PFNGLFLUSHPROC)                                             \
    X(FlushMappedBufferRange, PFNGLFLUSHMAPPEDBUFFERRANGEPROC)           \
    X(GenTransformFeedbacks, PFNGLGENTRANSFORMFEEDBACKSPROC)             \
    X(GenVertexArrays, PFNGLGENVERTEXARRAYSPROC)                         \
    X(GetUniformBlockIndex, PFNGLGETUNIFORMBLOCKINDEXPROC)               \
    X(InvalidateFramebuffer, PFNGLINVALIDATEFRAMEBUFFERPROC)             \
    X(MapBufferRange, PFNGLMAPBUFFERRANGEPROC)                           \
    X(ReadBuffer, PFNGLREADBUFFERPROC)                                   \
    X(RenderbufferStorageMultisample, PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC) \
    X(TexImage3D, PFNGLTEXIMAGE3DPROC)                                   \
    X(TexSubImage3D, PFNGLTEXSUBIMAGE3DPROC)                             \
    X(TransformFeedbackVaryings, PFNGLTRANSFORMFEEDBACKVARYINGSPROC)     \
    X(UniformBlockBinding, PFNGLUNIFORMBLOCKBINDINGPROC)                 \
    X(UnmapBuffer, PFNGLUNMAPBUFFERPROC)                                 \
    X(VertexAttribIPointer, PFNGLVERTEXATTRIBIPOINTERPROC)

// Members start null and stay so until LoadGLES30Functions runs, so a call made earlier would go
// through a null pointer.
struct GLES30FunctionTable {
#define ORVEX_GLES30_MEMBER(name, type) type name = nullptr;
    ORVEX_GLES30_FUNCTIONS(ORVEX_GLES30_MEMBER)
#undef ORVEX_GLES30_MEMBER
};

// One table serves the whole process; loading again overwrites its pointers in place.
extern GLES30FunctionTable gGL3;

// Fills the table; false, with the missing name logged, when an entry point is not found.
bool LoadGLES30Functions();
