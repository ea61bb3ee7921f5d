#include "Runtime/Text/TextMeshCache.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Text/Font.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kUnusedFrames = 5;

// Never destroyed with the process's statics: generators free engine objects, which may be
// gone by then. Shutdown flushes it.
std::vector<std::unique_ptr<TextMeshGenerator>>& Cache() {
    static auto* cache = new std::vector<std::unique_ptr<TextMeshGenerator>>();
    return *cache;
}

}}  // namespace ::ORVEX_FILE_ID

TextMeshGenerator* GetTextMeshGenerator(const UTF16String& text, Font* font, const TextMeshSettings& requested) {
    using namespace ORVEX_FILE_ID;
    if (font == nullptr) font = GetBuiltinDefaultFont();
    if (font == nullptr) return nullptr;
    TextMeshSettings settings = requested;
    const bool overridden = !font->IsDynamic() && (settings.fontSize != 0 || settings.fontStyle != 0);
    if (!font->IsDynamic()) settings.fontSize = settings.fontStyle = 0;
    if (settings.alignment == 3)
        settings.alignment = settings.anchor >= 0 && settings.anchor <= 8 ? settings.anchor % 3 : 0;
    const int frame = GetTextFrameCount();
    for (const std::unique_ptr<TextMeshGenerator>& generator : Cache()) {
        if (!generator->Matches(text, font->GetInstanceID(), settings)) continue;
        generator->SetLastUsedFrame(frame);
        return generator.get();
    }
    if (overridden) {
        // A script told of the line may destroy the font.
        const ObjectDestroyWatch fontWatch(*font);
        WarningString("Font size and style overrides are only supported for dynamic fonts.");
        if (fontWatch.Gone()) return nullptr;
    }
    if (settings.anchor == 9) settings.anchor = 0;
    auto generator = std::make_unique<TextMeshGenerator>(text, *font, settings);
    generator->Generate();
    Cache().push_back(std::move(generator));
    return Cache().back().get();
}

void ExpireTextMeshGenerators() {
    using namespace ORVEX_FILE_ID;
    std::vector<std::unique_ptr<TextMeshGenerator>>& cache = Cache();
    const int frame = GetTextFrameCount();
    for (size_t i = cache.size(); i-- > 0;)
        if (frame - cache[i]->GetLastUsedFrame() > kUnusedFrames) cache.erase(cache.begin() + std::ptrdiff_t(i));
}

void FlushTextMeshGenerators() {
    // Destroying generators may not reach the cache again, so they go after it is emptied.
    std::vector<std::unique_ptr<TextMeshGenerator>> flushed;
    flushed.swap(ORVEX_FILE_ID::Cache());
}

void DropTextMeshGeneratorsOfFont(int fontID) {
    std::vector<std::unique_ptr<TextMeshGenerator>>& cache = ORVEX_FILE_ID::Cache();
    const auto dropped = std::stable_partition(cache.begin(), cache.end(), [fontID](const auto& generator) {
        return generator->GetFontID() != fontID;
    });
    // As in a flush, the generators leave the cache before they are destroyed.
    std::vector<std::unique_ptr<TextMeshGenerator>> gone(std::make_move_iterator(dropped),
                                                         std::make_move_iterator(cache.end()));
    cache.erase(dropped, cache.end());
}

size_t GetTextMeshGeneratorCount() { return ORVEX_FILE_ID::Cache().size(); }
