/*
 * Turns path names into file indices and back. A lookup tries the last path found, then the map
 * that ignores ASCII case; a new path enters the map lower-cased and m_PathNames as given. Index,
 * position in m_PathNames and file slot agree because they grow together and no entry is removed
 * here.
 */
#include "Runtime/Serialize/PathNamePersistentManager.h"

#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// Only A to Z change; every other byte stays.
std::string LowerAscii(std::string_view path) {
    std::string lower(path);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

unsigned char LowerAsciiChar(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

}}  // namespace ::ORVEX_FILE_ID

bool PathNamePersistentManager::AsciiCaseLess::operator()(std::string_view a, std::string_view b) const {
    using namespace ORVEX_FILE_ID;
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < common; ++i) {
        // Unsigned bytes put non-ASCII characters after ASCII ones whether or not char is signed.
        const unsigned char left = LowerAsciiChar(a[i]), right = LowerAsciiChar(b[i]);
        if (left != right) return left < right;
    }
    return a.size() < b.size();
}

// Takes no lock itself, unlike PathForIndex: the base class calls it with the main mutex held.
int PathNamePersistentManager::IndexForPath(std::string_view path, bool create) {
    using namespace ORVEX_FILE_ID;
    // The match is exact, so another spelling of the same path goes on to the map. The -1 test
    // keeps an empty path from matching before anything was found.
    if (m_LastIndex != -1 && path == m_LastPath) return m_LastIndex;
    auto found = m_IndexByLowerPath.find(path);
    if (found != m_IndexByLowerPath.end()) {
        m_LastPath = path;
        m_LastIndex = found->second;
        return found->second;
    }
    if (!create) return -1;
    // Taken before the path is appended, so it is the new entry's position.
    const int index = static_cast<int>(m_PathNames.size());
    m_IndexByLowerPath.emplace(LowerAscii(path), index);
    m_PathNames.emplace_back(path);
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
