// The cache of generated text meshes, keyed by their settings and the frame they were last
// used in. Text meshes enter it when text layout exists.
#pragma once
#include <vector>

class TextMeshCache {
public:
    // Drops entries last used more than 5 frames ago; the first entry always stays.
    void Cleanup();
    void Clear() { m_LastUsedFrames.clear(); }
    size_t GetCount() const { return m_LastUsedFrames.size(); }

private:
    std::vector<int> m_LastUsedFrames;
};

TextMeshCache& GetTextMeshCache();
// Drops every cached text mesh and generator (level loads and clean-up).
void ClearTextCaches();
