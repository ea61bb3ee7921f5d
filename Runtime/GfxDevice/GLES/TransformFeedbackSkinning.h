// GPU skinning on OpenGL ES 3.0: a generated vertex program runs over each mesh's source vertices
// with rasterisation off and transform feedback captures the skinned positions, normals and
// tangents into the mesh's destination buffer. Bones reach the program as a uniform array, a
// uniform block or a float texture, by bone count and device limits. Skins queue up during a frame's
// skinning pass and run together, grouped by program.
#pragma once
#include <cstdint>

#include "Platform/GL/GLIncludes.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/GfxDevice/GPUSkinningInfo.h"

class DataBufferGLES30;
class Matrix4x4f;

enum TFMethodKind { kTFMethodUniform = 0, kTFMethodUniformBuffer = 1, kTFMethodTexture = 2 };

// How one skinning draw gets its bone rows (12 floats a bone: the first three matrix rows).
class TFMethod {
public:
    explicit TFMethod(int kind) : m_Kind(kind) {}
    virtual ~TFMethod() = default;
    virtual float* MapBones(int floatCount) = 0;
    virtual void UnmapBones() = 0;
    virtual void BindBones(GLint location) = 0;
    virtual void FinishDraw() = 0;
    virtual bool SupportsBoneCount(int boneCount) const = 0;
    int GetKind() const { return m_Kind; }

private:
    int m_Kind;
};

// A cached skinning program (shared by every mesh with the same key).
struct TFProgramGLES {
    GLuint program = 0;
    GLuint vertexShader = 0;
    GLint bones = -1;  // uniform location, or the block index for the uniform-block method
    GLint vertex = -1, normal = -1, tangent = -1, boneIndices = -1, boneWeights = -1;
};

class TransformFeedbackSkinningInfo : public GPUSkinningInfo {
public:
    TransformFeedbackSkinningInfo();
    ~TransformFeedbackSkinningInfo() override;
    TransformFeedbackSkinningInfo(const TransformFeedbackSkinningInfo&) = delete;
    TransformFeedbackSkinningInfo& operator=(const TransformFeedbackSkinningInfo&) = delete;

    // `skin` holds per vertex: 1 bone the index; 2 bones weights 0-1 then indices 0-1; 4 bones weights
    // 0-3 then indices 0-3 (32-bit words).
    void UpdateSourceData(const void* vertices, const void* skin, bool force);
    void UpdateBones(int boneCount, const Matrix4x4f* matrices);
    // Queues this mesh; with flushNow every queued skin runs. Answers the queued count.
    int SkinMesh(bool flushNow);

    // The bone count rounded up to a multiple of 8.
    int GetBoneCount() const { return m_BoneCount; }
    int GetMethodKind() const { return m_Method ? m_Method->GetKind() : -1; }
    const TFProgramGLES* GetProgram() const { return m_Program; }
    GLuint GetVertexArray() const { return m_VertexArray; }
    // 32-bit words of one source vertex.
    int GetSourceWords() const;
    // One skinning draw into the destination buffer (the queue's flush runs them).
    void Draw() const;
    // After a context loss, with the new context current: the lost context's names are forgotten,
    // the source goes up again from the kept copy, and the next bones rebuild the rest.
    void RecreateAfterContextLoss();

private:
    void EnsureProgram();
    void BuildVertexArray();
    void UploadSource();

    // The interleaved source as last sent, kept so that a new context gets it again: its owner
    // sends it only when the mesh changes.
    dynamic_array<uint8_t> m_Source{kMemGfxDevice};
    GLuint m_SourceBuffer = 0;
    int m_SourceCapacity = 0;
    TFMethod* m_Method = nullptr;
    int m_BoneCount = 0;
    GLuint m_VertexArray = 0;
    GLuint m_TransformFeedback = 0;
    const TFProgramGLES* m_Program = nullptr;
};

// Runs every queued skin; answers how many ran.
int FlushTransformFeedbackSkinning();
// Deletes every cached skinning program and the shared fragment shader (device destruction).
void ReleaseTransformFeedbackPrograms();
// After a context loss, with the new context current and deletes disabled: the cached programs
// and the queue are forgotten and every skinning info made again in the new context.
void RecreateTransformFeedbackSkinning();
size_t GetTransformFeedbackProgramCount();
