// The persistent manager the engine creates: files are known by path name, compared without
// regard to the case of ASCII letters, each with an index that lasts for the whole process.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "Runtime/Serialize/PersistentManager.h"

class PathNamePersistentManager : public PersistentManager {
public:
    PathNamePersistentManager(uint32_t options, int cacheCount) : PersistentManager(options, cacheCount) {}

    int IndexForExternal(const FileIdentifier& external, bool create) override;
    int IndexForPath(const std::string& path, bool create) override;
    std::string PathForIndex(int fileIndex) override;
    FileIdentifier ExternalForIndex(int fileIndex) override;

private:
    std::map<std::string, int> m_IndexByLowerPath;
    std::vector<std::string> m_PathNames;
};
