// The persistent manager the engine creates: files are known by path name, compared without
// regard to the case of ASCII letters, each with an index that lasts for the whole process.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Serialize/PersistentManager.h"

class PathNamePersistentManager : public PersistentManager {
public:
    explicit PathNamePersistentManager(int cacheCount) : PersistentManager(cacheCount) {}

    int IndexForExternal(const FileIdentifier& external, bool create) override;
    int IndexForPath(std::string_view path, bool create) override;
    std::string PathForIndex(int fileIndex) override;
    FileIdentifier ExternalForIndex(int fileIndex) override;

private:
    // Orders paths as their lower-cased forms would order, without making the lower-cased copy;
    // looks up by a view as well, so that asking for a path copies it only when it is new.
    struct AsciiCaseLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::map<std::string, int, AsciiCaseLess> m_IndexByLowerPath;
    // The path asked for last, exactly as given: loads ask for the same file over and over.
    std::string m_LastPath;
    int m_LastIndex = -1;
    std::vector<std::string> m_PathNames;
};
