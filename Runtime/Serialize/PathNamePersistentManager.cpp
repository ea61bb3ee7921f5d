#include "Runtime/Serialize/PathNamePersistentManager.h"

#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// Only A to Z change; every other byte stays.
std::string LowerAscii(const std::string& path) {
    std::string lower = path;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}}  // namespace ::ORVEX_FILE_ID

int PathNamePersistentManager::IndexForPath(const std::string& path, bool create) {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(GetMainMutex());
    const std::string lower = LowerAscii(path);
    auto found = m_IndexByLowerPath.find(lower);
    if (found != m_IndexByLowerPath.end()) return found->second;
    if (!create) return -1;
    const int index = static_cast<int>(m_PathNames.size());
    m_IndexByLowerPath.emplace(lower, index);
    m_PathNames.push_back(path);
    AddFileSlot();
    return index;
}

int PathNamePersistentManager::IndexForExternal(const FileIdentifier& external, bool create) {
    return IndexForPath(external.pathName, create);
}

std::string PathNamePersistentManager::PathForIndex(int fileIndex) {
    Mutex::AutoLock lock(GetMainMutex());
    if (fileIndex < 0 || static_cast<size_t>(fileIndex) >= m_PathNames.size()) return std::string();
    return m_PathNames[static_cast<size_t>(fileIndex)];
}

FileIdentifier PathNamePersistentManager::ExternalForIndex(int fileIndex) {
    FileIdentifier external;
    external.pathName = PathForIndex(fileIndex);
    return external;
}
