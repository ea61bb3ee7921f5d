/*
 * Loads the build's level list and switches, then derives from them what lookups need. Transfer
 * fills the stored fields, and FinishLoad must follow it, since it builds the file name of each
 * level and packs the version text. The level paths and the file names are parallel lists: an
 * index found by name in the first selects the file in the second.
 */
#include "Runtime/Serialize/BuildSettings.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Platform/VersionNumber.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kGlobalManagersFile = "mainData";

// Folds A to Z only; other bytes must match exactly.
bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char left = a[i], right = b[i];
        if (left >= 'A' && left <= 'Z') left = char(left - 'A' + 'a');
        if (right >= 'A' && right <= 'Z') right = char(right - 'A' + 'a');
        if (left != right) return false;
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

BuildSettings::BuildSettings(MemoryLabel label) : GlobalGameManager(label) {
    versionNumber = VersionStringToNumber(m_Version.c_str());
}

void BuildSettings::FinishLoad(int awakeMode) {
    using namespace ORVEX_FILE_ID;
    GlobalGameManager::FinishLoad(awakeMode);
    // The copy only gives the list its length: the entries are replaced by file names below.
    m_SceneFileNames = levels;
    if (levels.empty()) {
        // The first level lives in the global managers file itself.
        m_SceneFileNames.assign(1, kGlobalManagersFile);
        // One unnamed level keeps both lists the same length, so GetLevelCount gives 1.
        levels.assign(1, std::string());
    } else {
        // Level 0 takes the global managers file, so the numbered files run one behind: index 1 is
        // "level0", index 2 is "level1".
        m_SceneFileNames[0] = kGlobalManagersFile;
        for (size_t i = 1; i < m_SceneFileNames.size(); ++i) m_SceneFileNames[i] = FormatString("level%d", int(i - 1));
    }
    // Loading may have replaced the text that the constructor packed.
    versionNumber = VersionStringToNumber(m_Version.c_str());
}

std::string BuildSettings::GetLevelFileName(int index) const {
    if (index < 0 || size_t(index) >= m_SceneFileNames.size()) return std::string();
    return m_SceneFileNames[size_t(index)];
}

std::string BuildSettings::GetLevelName(int index) const {
    if (index < 0 || size_t(index) >= levels.size()) return std::string();
    const std::string& path = levels[size_t(index)];
    const size_t slash = path.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    // A dot counts only after the last slash: "Scenes/Intro.level" has start 7 and dot 12 and
    // gives "Intro", while "v1.2/Intro" keeps its whole last component.
    const size_t end = dot != std::string::npos && dot >= start ? dot : path.size();
    return path.substr(start, end - start);
}

int BuildSettings::FindLevelIndex(const std::string& name) const {
    using namespace ORVEX_FILE_ID;
    // Names leave out the folder, so levels in different folders can share one; the lowest index
    // wins.
    for (int i = 0; i < GetLevelCount(); ++i)
        if (EqualsIgnoringAsciiCase(GetLevelName(i), name)) return i;
    return -1;
}

void BuildSettings::RegisterClass() {
    // The base may not be registered yet, so this does not depend on the order in which classes
    // register.
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassBuildSettings, kClassGlobalGameManager, "BuildSettings", sizeof(BuildSettings),
                          &ProduceObject<BuildSettings>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(BuildSettings, kClassBuildSettings, &BuildSettings::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void BuildSettings::Transfer(TransferFunction& transfer) {
    // The order of these calls is the binary layout, which has no tags: moving, adding or dropping
    // one shifts every value after it.
    GlobalGameManager::Transfer(transfer);
    TRANSFER(levels);
    TRANSFER(hasRenderTexture);
    transfer.Transfer(m_ReservedFlags[0], "reservedFlag0");
    transfer.Transfer(m_ReservedFlags[1], "reservedFlag1");
    transfer.Transfer(m_ReservedFlags[2], "reservedFlag2");
    transfer.Transfer(m_ReservedFlags[3], "reservedFlag3");
    transfer.Transfer(m_ReservedFlags[4], "reservedFlag4");
    transfer.Transfer(m_ReservedFlags[5], "reservedFlag5");
    TRANSFER(hasShadows);
    TRANSFER(hasSoftShadows);
    TRANSFER(hasLocalLightShadows);
    transfer.Transfer(m_ReservedFlags[6], "reservedFlag6");
    TRANSFER(enableDynamicBatching);
    TRANSFER(isDebugBuild);
    TRANSFER(usesOnMouseEvents);
    // Fourteen one-byte values end here; the padding must be consumed before the version's count
    // is read.
    transfer.Align();
    TRANSFER(m_Version);
    transfer.Transfer(m_ReservedText, "reservedText");
    TRANSFER(runtimeClassHashes);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(BuildSettings)

BuildSettings& GetBuildSettings() { return *GetBuildSettingsIfLoaded(); }

BuildSettings* GetBuildSettingsIfLoaded() {
    // Null both when the slot is empty and when it holds an object of another class.
    Object* manager = GetManagerPtrFromContext(kBuildSettingsIndex);
    return manager != nullptr && manager->IsDerivedFrom(kClassBuildSettings)
               ? static_cast<BuildSettings*>(manager)
               : nullptr;
}
