/*
 * Keeps GL texture names by engine id in one hash map, built on first use. Functions that take an
 * id ignore negative ones, because the map reserves two of them as markers.
 */
#include "Runtime/GfxDevice/TextureIdMap.h"

#include <sparsehash/dense_hash_map>

namespace { namespace ORVEX_FILE_ID {

struct TextureIdHash {
    size_t operator()(int32_t id) const { return static_cast<uint32_t>(id) * 2654435761u; }
};

using Map = google::dense_hash_map<int32_t, uint32_t, TextureIdHash>;

Map& GetMap() {
    // The map is never deleted, so calls made during static destruction still find it.
    static Map* s_Map = [] {
        Map* map = new Map();
        // dense_hash_map needs its empty key before any insertion and its deleted key before any
        // erase.
        map->set_empty_key(-1);
        map->set_deleted_key(-2);
        return map;
    }();
    return *s_Map;
}

}}  // namespace ::ORVEX_FILE_ID

uint32_t TextureIdMap::QueryNativeTexture(int32_t textureId) {
    using namespace ORVEX_FILE_ID;
    if (textureId < 0) return 0;
    Map& map = GetMap();
    Map::const_iterator found = map.find(textureId);
    return found == map.end() ? 0 : found->second;
}

void TextureIdMap::UpdateTexture(int32_t textureId, uint32_t glName) {
    if (textureId < 0) return;
    ORVEX_FILE_ID::GetMap()[textureId] = glName;
}

void TextureIdMap::RemoveTexture(int32_t textureId) {
    if (textureId < 0) return;
    ORVEX_FILE_ID::GetMap().erase(textureId);
}

void TextureIdMap::Clear() { ORVEX_FILE_ID::GetMap().clear(); }

void TextureIdMap::ForEachTexture(void (*visit)(int32_t textureId)) {
    // visit must not add ids: an insertion can resize the table and invalidate this iteration.
    for (const auto& entry : ORVEX_FILE_ID::GetMap()) visit(entry.first);
}
