/*
 * Keeps a table of texture IDs in step with the scene's list of lightmaps. FinishLoad,
 * SetLightmaps and AppendLightmaps each end in RebuildLightmapIDs, so entry i of the table belongs
 * to lightmap i. Transfer covers the list but not the table, which is why loading has to rebuild
 * it. MergeLoadedLevel brings in another level's lightmaps through AppendLightmaps.
 */
#include "Runtime/Graphics/LightmapSettings.h"

#include <algorithm>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Graphics/Texture2D.h"

namespace { namespace ORVEX_FILE_ID {

const char* ModeName(int mode) {
    switch (mode) {
        case kSingleLightmapsMode: return "Single Lightmaps";
        case kDualLightmapsMode: return "Dual Lightmaps";
        case kDirectionalLightmapsMode: return "Directional Lightmaps";
        default: return "Unknown";
    }
}

// Gives 0 when the reference yields no texture, so a missing lightmap still keeps its place in the
// table.
TextureID TextureIDOf(const PPtr<Texture2D>& reference) {
    const Texture2D* texture = reference.Get();
    return texture != nullptr ? texture->GetTextureID() : 0;
}

}}  // namespace ::ORVEX_FILE_ID

void LightmapSettings::FinishLoad(int awakeMode) {
    LevelGameManager::FinishLoad(awakeMode);
    RebuildLightmapIDs();
}

void LightmapSettings::RebuildLightmapIDs() {
    // Starts from a fresh table of the list's size, so no ID of a removed lightmap is left behind.
    // The IDs are read once here; a later change to a texture's ID shows only after the next
    // rebuild.
    m_LightmapIDs.assign(m_Lightmaps.size(), LightmapTextureIDs{});
    for (size_t i = 0; i < m_Lightmaps.size(); ++i) {
        const LightmapData& data = m_Lightmaps[i];
        m_LightmapIDs[i] = {ORVEX_FILE_ID::TextureIDOf(data.m_Lightmap), ORVEX_FILE_ID::TextureIDOf(data.m_IndirectLightmap),
                            ORVEX_FILE_ID::TextureIDOf(data.m_ThirdLightmap)};
    }
}

void LightmapSettings::AppendLightmaps(const std::vector<LightmapData>& lightmaps) {
    const int count = int(m_Lightmaps.size());
    int added = int(lightmaps.size());
    if (count + added > kMaxLightmaps) {
        // With 250 lightmaps present and 10 more given, 260 exceeds 254, so the first 4 are taken.
        // The lower bound of 0 covers a list that is already longer than the limit.
        const int allowed = std::max(kMaxLightmaps - count, 0);
        ErrorString(FormatString("Can't append %i lightmaps, since that would exceed the %i lightmaps limit. Appending "
                                 "only %i lightmaps. Objects that use lightmaps past that limit won't get proper "
                                 "lightmaps.",
                                 added, kMaxLightmaps, allowed));
        added = allowed;
    }
    if (added < 1) return;
    // Added at the end, so the indices of the lightmaps already present stay valid.
    m_Lightmaps.insert(m_Lightmaps.end(), lightmaps.begin(), lightmaps.begin() + added);
    RebuildLightmapIDs();
}

void LightmapSettings::SetLightmaps(const std::vector<LightmapData>& lightmaps) {
    m_Lightmaps = lightmaps;
    RebuildLightmapIDs();
}

// Looked up by instance ID and returned as a plain Object, since LightProbes is only a type name
// here and has no object class behind it.
Object* LightmapSettings::GetLightProbes() const { return ResolveInstanceID(m_LightProbes.GetInstanceID()); }

void LightmapSettings::MergeLoadedLevel(const LightmapSettings& loaded) {
    // Returns before the mode check, so a level without lightmaps gives no warning about its mode.
    if (loaded.m_Lightmaps.empty()) return;
    if (loaded.m_LightmapsMode != m_LightmapsMode) {
        using ORVEX_FILE_ID::ModeName;
        WarningString(FormatString("The loaded level has a different lightmaps mode than the current one. Current: %s. "
                                   "Loaded: %s. Will use: %s.",
                                   ModeName(m_LightmapsMode), ModeName(loaded.m_LightmapsMode), ModeName(m_LightmapsMode)));
    }
    // Only the lightmaps are taken over; the loaded level's light probes, colour space and
    // dual-lightmap flag are not.
    AppendLightmaps(loaded.m_Lightmaps);
}

void LightmapSettings::RegisterClass() {
    // The base class is named as the parent below, so it is registered first if that has not
    // happened yet.
    if (Object::ClassIDToRTTI(kClassLevelGameManager) == nullptr) LevelGameManager::RegisterClass();
    Object::RegisterClass(kClassLightmapSettings, kClassLevelGameManager, "LightmapSettings", sizeof(LightmapSettings),
                          &ProduceObject<LightmapSettings>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(LightmapSettings, kClassLightmapSettings, &LightmapSettings::RegisterClass, nullptr,
                               nullptr, nullptr)

template <class TransferFunction>
void LightmapSettings::Transfer(TransferFunction& transfer) {
    // The base class goes first, and the order of the calls is the order in which the fields are
    // handed to the transfer, so moving one changes the serialized layout.
    LevelGameManager::Transfer(transfer);
    transfer.Transfer(m_LightProbes, "m_LightProbes");
    transfer.Transfer(m_Lightmaps, "m_Lightmaps");
    transfer.Transfer(m_LightmapsMode, "m_LightmapsMode");
    transfer.Transfer(m_BakedColorSpace, "m_BakedColorSpace");
    transfer.Transfer(m_UseDualLightmapsInForward, "m_UseDualLightmapsInForward");
    // Comes after the bool, which follows 32-bit fields and would otherwise leave the data
    // unaligned.
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(LightmapSettings)

LightmapSettings* GetLightmapSettingsPtr() {
    // The cast is unchecked: whatever is stored at this index has to be a LightmapSettings.
    return static_cast<LightmapSettings*>(GetManagerPtrFromContext(kLightmapSettingsIndex));
}
// Has no null test, so it needs a manager to be present; callers that may run earlier use the
// pointer form.
LightmapSettings& GetLightmapSettings() { return *GetLightmapSettingsPtr(); }
