/*
 * Wraps GL buffer objects and recycles them through a pool sorted by kind and size. AcquireBuffer
 * hands out a free buffer that fits or creates one, and Release sends it back, by way of a pending
 * list if it was drawn too recently. AdvanceFrame drives everything that depends on time: it moves
 * the frame counter that buffers stamp themselves with, empties the pending list and triggers the
 * deletion of idle buffers. Each buffer operation binds its target and unbinds it again, so no
 * binding to that target outlives the call.
 */
#include "Runtime/GfxDevice/GLES30/DataBufferGLES30.h"

#include <algorithm>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES20/DrawCallGLES20.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/GLES30/VertexArrayGLES30.h"

namespace { namespace ORVEX_FILE_ID {

struct KindInfo {
    GLenum target, usage;
};

// Indexed by buffer kind, so the rows must stay in the order of DataBufferKindGLES30.
constexpr KindInfo kKinds[kBufferKindCount] = {
    {GL_ARRAY_BUFFER, GL_STATIC_DRAW},          {GL_ARRAY_BUFFER, GL_DYNAMIC_DRAW},
    {GL_TRANSFORM_FEEDBACK_BUFFER, GL_STATIC_COPY}, {GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW},
    {GL_ELEMENT_ARRAY_BUFFER, GL_DYNAMIC_DRAW}, {GL_UNIFORM_BUFFER, GL_STATIC_DRAW},
    {GL_UNIFORM_BUFFER, GL_DYNAMIC_DRAW}};

// A buffer last drawn in frame 10 counts as in use during frames 10 and 11 and can be reused from
// frame 12.
constexpr uint32_t kFramesInFlight = 2;
constexpr uint32_t kCollectInterval = 10;
constexpr float kCollectAge = 59.0f;

BufferManagerGLES30* s_Manager = nullptr;

bool IsValidKind(int kind) { return kind >= 0 && kind < kBufferKindCount; }

void Destroy(DataBufferGLES30* buffer) { ORVEX_DELETE(buffer, kMemGfxDevice); }

}}  // namespace ::ORVEX_FILE_ID

// Only a name is generated here. The size is a promise that the first Upload, Update or Map turns
// into storage. An unknown kind is logged and still gets a valid target and usage, but InsertFree
// will never pool such a buffer.
DataBufferGLES30::DataBufferGLES30(BufferManagerGLES30& owner, int size, int kind)
    : m_Owner(owner), m_Size(size), m_Kind(kind) {
    using namespace ORVEX_FILE_ID;
    if (IsValidKind(kind)) {
        m_Target = kKinds[kind].target;
        m_Usage = kKinds[kind].usage;
    } else {
        ErrorString(FormatString("ERROR: Invalid DataBufferGLES30 binding: %d", kind));
        ErrorString(FormatString("ERROR: Invalid DataBufferGLES30 usage: %d", kind));
        m_Target = GL_COPY_WRITE_BUFFER;
        m_Usage = GL_DYNAMIC_DRAW;
    }
    gGL.GenBuffers(1, &m_Name);
}

// A zero name means InvalidateName has run, so there is no record to drop and no GL object to
// delete.
DataBufferGLES30::~DataBufferGLES30() {
    if (m_Name == 0) return;
    UnregisterExternalAllocation(GLBufferAllocationId(m_Name));
    gGL.DeleteBuffers(1, &m_Name);
}

// The storage went with the context: only the record of it remains to drop.
void DataBufferGLES30::InvalidateName() {
    if (m_Name != 0) UnregisterExternalAllocation(GLBufferAllocationId(m_Name));
    m_Name = 0;
}

void DataBufferGLES30::Bind() const {
    // An index buffer binding belongs to the bound vertex array: fill index buffers on array 0.
    if (m_Target == GL_ELEMENT_ARRAY_BUFFER) BindVertexArrayGLES30(0);
    gGL.BindBuffer(m_Target, m_Name);
}
void DataBufferGLES30::Unbind() const { gGL.BindBuffer(m_Target, 0); }

void DataBufferGLES30::Release() { m_Owner.ReleaseBuffer(this); }

// The unsigned subtraction stays correct when the frame counter wraps. A buffer that was never
// drawn has stamp 0, so it counts as in use during frames 0 and 1.
bool DataBufferGLES30::IsInUseByGPU() const { return m_Owner.GetFrame() - m_LastRender < ORVEX_FILE_ID::kFramesInFlight; }

// BufferData replaces the whole storage, whatever its former size. Null data allocates with
// undefined contents, which is how RecreateStorage uses it.
void DataBufferGLES30::Upload(int size, const void* data) {
    Bind();
    gGL.BufferData(m_Target, size, data, m_Usage);
    Unbind();
    m_Size = size;
    m_LastStorage = m_Owner.GetFrame();
    m_HasStorage = true;
    const void* id = GLBufferAllocationId(m_Name);
    // The old record goes first, so a repeated upload leaves one entry per name, with the current
    // size.
    UnregisterExternalAllocation(id);
    RegisterExternalAllocation(id, (size_t)size, this, __FILE__, __LINE__);
}

void DataBufferGLES30::EnsureStorage(int size) {
    if (!m_HasStorage || m_Size < size) RecreateStorage(size);
}

// Writing the full size into a buffer without storage allocates and fills it in one call. A
// partial first write has to allocate m_Size bytes beforehand, since BufferSubData cannot create
// storage.
void DataBufferGLES30::Update(int offset, int size, const void* data) {
    if (!m_HasStorage && offset == 0 && size == m_Size) {
        Upload(size, data);
        return;
    }
    if (!m_HasStorage) RecreateStorage(m_Size);
    Bind();
    gGL.BufferSubData(m_Target, offset, size, data);
    Unbind();
    m_LastUpdate = m_Owner.GetFrame();
}

void* DataBufferGLES30::Map(int offset, int size, uint32_t access) {
    if (!m_HasStorage) RecreateStorage(m_Size);
    Bind();
    // The mapping belongs to the buffer object and not to the binding, so the pointer stays valid
    // after Unbind; flushing and unmapping bind the buffer again.
    void* pointer = gGL3.MapBufferRange(m_Target, offset, size, access);
    Unbind();
    return pointer;
}

// GL counts this offset from the start of the mapped range, not from the start of the buffer.
void DataBufferGLES30::FlushMappedRange(int offset, int size) {
    Bind();
    gGL3.FlushMappedBufferRange(m_Target, offset, size);
    Unbind();
}

void DataBufferGLES30::Unmap() {
    Bind();
    gGL3.UnmapBuffer(m_Target);
    Unbind();
    m_LastUpdate = m_Owner.GetFrame();
}

void DataBufferGLES30::RecordUpdate() { m_LastUpdate = m_Owner.GetFrame(); }

BufferManagerGLES30& GetBufferManagerGLES30() {
    using namespace ORVEX_FILE_ID;
    if (s_Manager == nullptr) s_Manager = ORVEX_NEW(BufferManagerGLES30, kMemGfxDevice)();
    return *s_Manager;
}

DataBufferGLES30* BufferManagerGLES30::AcquireBuffer(int size, int kind) {
    if (ORVEX_FILE_ID::IsValidKind(kind)) {
        std::multimap<int, DataBufferGLES30*>& free = m_Free[kind];
        // Finds the smallest free buffer that is large enough. A request for 1000 bytes accepts
        // 1000 to 1999 and refuses 2000, so a small request does not tie up a large buffer. A
        // request for 0 bytes always creates a new one.
        auto found = free.lower_bound(size);
        if (found != free.end() && (int64_t)found->first < 2 * (int64_t)size) {
            DataBufferGLES30* buffer = found->second;
            free.erase(found);
            return buffer;
        }
    }
    return ORVEX_NEW(DataBufferGLES30, kMemGfxDevice)(*this, size, kind);
}

void BufferManagerGLES30::InsertFree(DataBufferGLES30* buffer) {
    if (!ORVEX_FILE_ID::IsValidKind(buffer->GetKind())) {
        ORVEX_FILE_ID::Destroy(buffer);
        return;
    }
    // upper_bound keeps equal sizes in insertion order.
    std::multimap<int, DataBufferGLES30*>& free = m_Free[buffer->GetKind()];
    free.insert(free.upper_bound(buffer->GetSize()), {buffer->GetSize(), buffer});
}

void BufferManagerGLES30::ReleaseBuffer(DataBufferGLES30* buffer) {
    if (buffer == nullptr) return;
    if (buffer->IsInUseByGPU()) m_Pending.push_back(buffer);
    else InsertFree(buffer);
}

void BufferManagerGLES30::AdvanceFrame() {
    using namespace ORVEX_FILE_ID;
    ++m_Frame;
    for (size_t i = 0; i < m_Pending.size();) {
        DataBufferGLES30* buffer = m_Pending[i];
        if (buffer->IsInUseByGPU()) {
            ++i;
            continue;
        }
        // The last entry fills the gap, and i stays put so that the moved entry is examined next.
        // Order in the pending list is not kept.
        m_Pending[i] = m_Pending.back();
        m_Pending.pop_back();
        InsertFree(buffer);
    }
    if (m_Frame % kCollectInterval == 0) Collect();
}

void BufferManagerGLES30::Collect() {
    using namespace ORVEX_FILE_ID;
    for (std::multimap<int, DataBufferGLES30*>& free : m_Free) {
        for (auto it = free.begin(); it != free.end();) {
            DataBufferGLES30* buffer = it->second;
            const float age = (float)(m_Frame - buffer->GetLastRenderFrame());
            // Size counts as extra age, up to 50 frames. A buffer of 60,000 bytes gains about 10
            // and is due after about 49 idle frames; from 300,000 bytes on, about 9 are enough.
            const float penalty = std::min((float)buffer->GetSize() * (1.0f / 6000.0f), 50.0f);
            if (age + penalty >= kCollectAge) {
                it = free.erase(it);
                Destroy(buffer);
            } else {
                ++it;
            }
        }
    }
}

// Names are zeroed before the objects are destroyed, which keeps the destructor from calling GL.
// Buffers still held by callers are in neither list and are not touched here.
void BufferManagerGLES30::InvalidateAll() {
    using namespace ORVEX_FILE_ID;
    for (DataBufferGLES30* buffer : m_Pending) {
        buffer->InvalidateName();
        Destroy(buffer);
    }
    m_Pending.clear();
    for (std::multimap<int, DataBufferGLES30*>& free : m_Free) {
        for (auto& entry : free) {
            entry.second->InvalidateName();
            Destroy(entry.second);
        }
        free.clear();
    }
}
