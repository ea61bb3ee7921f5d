/*
 * Finds Texture objects by device ID through one process-wide map of plain pointers. It does not
 * own them, so an entry must be erased before its texture dies.
 */
#include "Runtime/GfxDevice/TextureIDRegistry.h"

#include <map>

namespace { namespace ORVEX_FILE_ID {

std::map<TextureID, Texture*>& Registry() {
    static std::map<TextureID, Texture*> registry;
    return registry;
}

}}  // namespace ::ORVEX_FILE_ID

// To put another texture under a used ID, call Erase first.
void TextureIDRegistry::Insert(TextureID id, Texture* texture) { ORVEX_FILE_ID::Registry().emplace(id, texture); }
void TextureIDRegistry::Erase(TextureID id) { ORVEX_FILE_ID::Registry().erase(id); }
Texture* TextureIDRegistry::Find(TextureID id) {
    auto& registry = ORVEX_FILE_ID::Registry();
    auto found = registry.find(id);
    return found != registry.end() ? found->second : nullptr;
}
void TextureIDRegistry::Clear() { ORVEX_FILE_ID::Registry().clear(); }
