#include "Runtime/Text/TextMeshCache.h"

#include "Runtime/Core/Player/PlayerLoop.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int kUnusedFrames = 5;
}}  // namespace ::ORVEX_FILE_ID

void TextMeshCache::Cleanup() {
    const int now = GetPlayerFrameCount();
    size_t kept = m_LastUsedFrames.empty() ? 0 : 1;
    for (size_t i = 1; i < m_LastUsedFrames.size(); ++i)
        if (now - m_LastUsedFrames[i] <= ORVEX_FILE_ID::kUnusedFrames) m_LastUsedFrames[kept++] = m_LastUsedFrames[i];
    m_LastUsedFrames.resize(kept);
}

TextMeshCache& GetTextMeshCache() {
    static TextMeshCache cache;
    return cache;
}

void ClearTextCaches() { GetTextMeshCache().Clear(); }
