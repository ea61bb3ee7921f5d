/*
 * Keeps what every texture shares: a device texture ID, the sampler settings and the list of
 * TexEnv users that copy values from it. A setter ignores an unchanged value, otherwise stores it
 * and calls ApplySettings, which sends the settings to the device and the ID to the users. Texture
 * and user point at each other, and the user also holds its index in the list, so AddUser,
 * RemoveUser and DetachAllUsers must change both sides together. The static functions hold
 * process-wide limits and walk the live textures to apply settings or upload again.
 */
#include "Runtime/Graphics/Texture.h"

#include <algorithm>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Shaders/Quillet/TexEnv.h"

namespace { namespace ORVEX_FILE_ID {

int s_AnisoMode = 1;
int s_MasterTextureLimit = 0;

// Every live texture, looked up by instance ID so that one destroyed meanwhile is skipped.
template <class Function>
void ForEachTexture(Function function) {
    dynamic_array<int> ids(kMemTempAlloc);
    Object::FindAllDerivedObjects(kClassTexture, &ids, true);
    for (int id : ids)
        if (Texture* texture = static_cast<Texture*>(Object::IDToPointer(id))) function(*texture);
}

}}  // namespace ::ORVEX_FILE_ID

Texture::Texture(MemoryLabel label)
    : NamedObject(label), m_TexID(GfxDevice::IssueTextureId()), m_TextureUsers(kMemTexture) {}

Texture::~Texture() { Texture::ReleaseMainThreadResources(); }

// A zero ID marks the release as done. Texture2D's destructor runs this before the base destructor
// runs it again, and the second pass must not give the ID back twice.
bool Texture::ReleaseMainThreadResources() {
    if (m_TexID != 0) {
        TextureIDRegistry::Erase(m_TexID);
        GfxDevice::ReleaseTextureId(m_TexID);
        m_TexID = 0;
    }
    DetachAllUsers();
    return true;
}

void Texture::CheckConsistency() { m_TextureSettings.CheckConsistency(); }

void Texture::Reset() {
    NamedObject::Reset();
    m_LightmapFormat = 0;
    m_ColorSpace = 0;
}

// The stored colour space counts only while the active one is 1; otherwise the device gets 0
// whatever the texture holds.
int Texture::GetActiveUploadColorSpace() const { return GetActiveColorSpace() == 1 ? m_ColorSpace : 0; }

void Texture::ApplySettings() {
    m_TextureSettings.Apply(m_TexID, GetDimension(), HasMipMap(), GetActiveUploadColorSpace());
    NotifyUsersOfID();
}

void Texture::SetFilterMode(int mode) {
    if (m_TextureSettings.m_FilterMode == mode) return;
    m_TextureSettings.m_FilterMode = mode;
    ApplySettings();
}

void Texture::SetAnisoLevel(int level) {
    if (m_TextureSettings.m_Aniso == level) return;
    m_TextureSettings.m_Aniso = level;
    ApplySettings();
}

void Texture::SetWrapMode(int mode) {
    if (m_TextureSettings.m_WrapMode == mode) return;
    m_TextureSettings.m_WrapMode = mode;
    ApplySettings();
}

void Texture::SetMipMapBias(float bias) {
    if (m_TextureSettings.m_MipBias == bias) return;
    m_TextureSettings.m_MipBias = bias;
    // ApplySettings tells the users only about the ID, so their copy of the bias is refreshed
    // separately.
    NotifyUsersOfMipBias();
    ApplySettings();
}

void Texture::SetUsageMode(int mode) {
    if (m_LightmapFormat == mode) return;
    m_LightmapFormat = mode;
    ApplySettings();
}

void Texture::SetStoredColorSpace(int colorSpace) {
    if (m_ColorSpace == colorSpace) return;
    m_ColorSpace = colorSpace;
    ApplySettings();
}

void Texture::AddUser(Quillet::TexEnv* user) {
    user->SetTextureUser(this, (int)m_TextureUsers.size());
    m_TextureUsers.push_back(user);
}

void Texture::RemoveUser(Quillet::TexEnv* user, int index) {
    // The index comes from the caller, so the entry itself is compared before anything changes.
    if (index < 0 || (size_t)index >= m_TextureUsers.size() || m_TextureUsers[index] != user) {
        ErrorString("Texture user is not registered with this texture");
        return;
    }
    Quillet::TexEnv* last = m_TextureUsers.back();
    // The last user fills the gap, so removal moves one entry and does not keep the order: taking
    // A at 0 out of A, B, C leaves C, B, and C must learn its new index 0.
    m_TextureUsers[index] = last;
    last->SetTextureUser(this, index);
    m_TextureUsers.pop_back();
    // This comes last because a user that is itself the last entry has just been linked to this
    // texture again above.
    user->SetTextureUser(nullptr, -1);
}

void Texture::DetachAllUsers() {
    for (Quillet::TexEnv* user : m_TextureUsers) user->SetTextureUser(nullptr, -1);
    // Swapping with an empty array gives up the storage too, not only the entries.
    dynamic_array<Quillet::TexEnv*>(kMemTexture).swap(m_TextureUsers);
}

void Texture::NotifyUsersOfID() {
    for (Quillet::TexEnv* user : m_TextureUsers) user->TextureIDChanged(m_TexID);
}

void Texture::NotifyUsersOfUVScale() {
    for (Quillet::TexEnv* user : m_TextureUsers) user->SetUVScale(m_UVScaleX, m_UVScaleY);
}

void Texture::NotifyUsersOfMipBias() {
    for (Quillet::TexEnv* user : m_TextureUsers) user->SetMipBias(m_TextureSettings.m_MipBias);
}

void Texture::SetAnisoLimit(int mode, bool force) {
    using namespace ORVEX_FILE_ID;
    // With force, the limits and all textures are set again even when the mode is the same.
    if (mode == s_AnisoMode && !force) return;
    s_AnisoMode = mode;
    if (mode == 0)
        SetGlobalAnisoLimits(1, 1);
    else if (mode == 2)
        SetGlobalAnisoLimits(9, 16);
    else
        SetGlobalAnisoLimits(1, 16);
    // Textures that applied their settings under the earlier limits have to apply them again.
    ForEachTexture([](Texture& texture) { texture.ApplySettings(); });
}

int Texture::GetAnisoLimit() { return ORVEX_FILE_ID::s_AnisoMode; }

void Texture::SetMasterTextureLimit(int limit, bool reload) {
    using namespace ORVEX_FILE_ID;
    if (limit == s_MasterTextureLimit) return;
    s_MasterTextureLimit = limit;
    // Without a reload the new limit shows only in textures uploaded from now on.
    if (!reload) return;
    ForEachTexture([](Texture& texture) {
        texture.UnloadFromDevice(false);
        texture.UploadToDevice();
    });
}

int Texture::GetMasterTextureLimit() { return ORVEX_FILE_ID::s_MasterTextureLimit; }

void Texture::ReloadAll(bool unload, bool load, bool forceUnloadAll) {
    ORVEX_FILE_ID::ForEachTexture([=](Texture& texture) {
        if (unload) {
            texture.UnloadFromDevice(forceUnloadAll);
            // Loading does not bring the users back: after an unload they have to be added again.
            texture.DetachAllUsers();
        }
        if (load) texture.UploadToDevice();
    });
}

bool HasNPOTSupport(bool mipmapped) {
    // Level 1 covers textures without mip maps only; level 2 covers both kinds.
    return mipmapped ? gGraphicsCaps.npotTextures == 2 : gGraphicsCaps.npotTextures >= 1;
}

void Texture::RegisterClass() {
    // The parent class has to be known before a class that names it as its base is registered.
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassTexture, kClassNamedObject, "Texture", sizeof(Texture), nullptr, true);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Texture, kClassTexture, &Texture::RegisterClass, nullptr, nullptr,
                               &TextureIDRegistry::Clear)

template <class TransferFunction>
void Texture::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Texture)
