/*
 * Keeps the names of tags and layers in one heap-allocated set of tables, searchable by name and
 * by number. The tables exist between the initialize and cleanup callbacks; outside that time
 * lookups answer -1 or an empty string and registrations do nothing. Registration adds but does
 * not replace, so a reset empties the tables and registers the builtin names before a load adds
 * the game's own.
 */
#include "Runtime/Core/Objects/TagsAndLayers.h"

#include <map>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/TagManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StaticInitCleanup.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// The two tag maps are filled independently, so they need not mirror each other. The one keyed by
// number is ordered, which the range query relies on.
struct TagTables {
    std::map<std::string, int> tagByName;
    std::map<int, std::string> nameByTag;
    std::map<std::string, int> layerByName;
    std::string layerNames[kLayerCount];
};

TagTables* s_Tables = nullptr;
// Returned for unknown numbers; also what every lookup answers before the tables exist.
const std::string s_Empty;

struct BuiltinName {
    int number;
    const char* name;
};

// In registration order.
constexpr BuiltinName kBuiltinTags[] = {{0, "Untagged"},   {1, "Respawn"}, {2, "Finish"},        {3, "EditorOnly"},
                                        {5, "MainCamera"}, {7, "GameController"}, {6, "Player"}};
// Layers 3, 6 and 7 get no name here.
constexpr BuiltinName kBuiltinLayers[] = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};

// Registration messages name the tag manager when it exists.
void LogRegistration(const std::string& message) {
    Object* manager = GetManagerPtrFromContext(kTagManagerIndex);
    LogStringObject(message, manager != nullptr ? manager->GetInstanceID() : 0);
}

// The variable exists for its initializer, which registers the two callbacks while static objects
// are constructed.
void* const s_Registration = RegisterStaticInitCleanup(nullptr, &InitializeTagsAndLayers, &CleanupTagsAndLayers, 0);

}}  // namespace ::ORVEX_FILE_ID

void InitializeTagsAndLayers() {
    using namespace ORVEX_FILE_ID;
    if (s_Tables == nullptr) s_Tables = ORVEX_NEW(TagTables, kMemManager)();
}

void CleanupTagsAndLayers() {
    using namespace ORVEX_FILE_ID;
    if (s_Tables != nullptr) ORVEX_DELETE(s_Tables, kMemManager);
    // Cleared so that later lookups take the no-tables path and a later initialize builds new
    // tables.
    s_Tables = nullptr;
}

int StringToTag(const std::string& name) {
    using namespace ORVEX_FILE_ID;
    if (s_Tables == nullptr) return -1;
    auto found = s_Tables->tagByName.find(name);
    return found != s_Tables->tagByName.end() ? found->second : -1;
}

// The reference points into the map: a reset or cleanup ends it, so a caller that keeps the name
// needs a copy.
const std::string& TagToString(int tag) {
    using namespace ORVEX_FILE_ID;
    if (s_Tables == nullptr) return s_Empty;
    auto found = s_Tables->nameByTag.find(tag);
    return found != s_Tables->nameByTag.end() ? found->second : s_Empty;
}

int NameToLayer(const std::string& name) {
    using namespace ORVEX_FILE_ID;
    if (s_Tables == nullptr) return -1;
    auto found = s_Tables->layerByName.find(name);
    return found != s_Tables->layerByName.end() ? found->second : -1;
}

// The answer is the table's own string, so a reset or a later registration can change its text
// under a held reference.
const std::string& LayerToName(int index) {
    using namespace ORVEX_FILE_ID;
    if (index < 0 || index >= kLayerCount) {
        ErrorString("Layer index out of bounds");
        return s_Empty;
    }
    return s_Tables != nullptr ? s_Tables->layerNames[index] : s_Empty;
}

std::vector<std::string> GetTagNamesInRange(int first, int last) {
    using namespace ORVEX_FILE_ID;
    std::vector<std::string> names;
    if (s_Tables == nullptr) return names;
    // The walk starts at the first tag not below `first`, so gaps in the numbers are skipped: for
    // 20000 to 30000 the builtin tags are never looked at.
    for (auto it = s_Tables->nameByTag.lower_bound(first); it != s_Tables->nameByTag.end() && it->first <= last; ++it)
        names.push_back(it->second);
    return names;
}

void RegisterTag(int tag, const std::string& name) {
    using namespace ORVEX_FILE_ID;
    if (s_Tables == nullptr) return;
    // The tag lands in a game object's 16 bits: a larger number would wrap onto another tag.
    if (tag < 0 || tag > kMaxTag) {
        ErrorString(FormatString("Tag %s can not be registered: tag number %i is outside 0 to %i", name.c_str(), tag,
                                 kMaxTag));
        return;
    }
    // A name taken by another tag still names the new number. Registering "Respawn" as 20003
    // leaves the name answering 1, while both 1 and 20003 answer "Respawn". Repeated empty names
    // are expected in a tag list and are not logged.
    if (!s_Tables->tagByName.emplace(name, tag).second && !name.empty())
        LogRegistration("Default GameObject Tag: " + name + " already registered");
    if (!s_Tables->nameByTag.emplace(tag, name).second)
        LogRegistration("Default GameObject Tag for name: " + name + " already registered");
}

void RegisterLayer(int index, const std::string& name) {
    using namespace ORVEX_FILE_ID;
    if (s_Tables == nullptr) return;
    if (index < 0 || index >= kLayerCount) {
        ErrorString("Layer index out of bounds");
        return;
    }
    if (!s_Tables->layerByName.emplace(name, index).second && !name.empty())
        LogRegistration("Default GameObject BitMask: " + name + " already registered");
    std::string& stored = s_Tables->layerNames[index];
    // An empty slot counts as unnamed and can be filled later; a named one keeps its name, and a
    // second registration is logged even when the new name is empty.
    if (stored.empty())
        stored = name;
    else
        LogRegistration("Default GameObject BitMask for name: " + name + " already registered");
}

void ResetTagsAndLayers() {
    using namespace ORVEX_FILE_ID;
    // A reset may come before the start-up callback, and the lines below need the tables.
    InitializeTagsAndLayers();
    // Without the clearing, each builtin would meet its own earlier entry and be logged as a
    // duplicate.
    s_Tables->tagByName.clear();
    s_Tables->nameByTag.clear();
    s_Tables->layerByName.clear();
    for (std::string& name : s_Tables->layerNames) name.clear();
    if (TagManager* manager = GetTagManagerPtr()) manager->ResetSortingLayers();
    // The builtins go in first, so a game tag that repeats a builtin name does not take over its
    // lookup by name.
    for (const BuiltinName& tag : kBuiltinTags) RegisterTag(tag.number, tag.name);
    for (const BuiltinName& layer : kBuiltinLayers) RegisterLayer(layer.number, layer.name);
}
