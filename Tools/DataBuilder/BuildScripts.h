// The script assets of a build's scenes: one MonoScript per compiled-in script class, made on the
// class's first use, resolved through the build's script manager (so its behaviours get their
// script instances), placed in one file on consecutive path IDs and named in the build's script
// manager, as the player finds the sample's scripts.
#pragma once
#include <string>
#include <utility>
#include <vector>

class BuildObjectTable;
class BuildObjects;
class MonoScript;
class ScriptClass;

class BuildScripts {
public:
    // Scripts go to `file` from `firstPathID` on. Made once the build's scripts are loaded (inside
    // a build's extension).
    BuildScripts(BuildObjects& objects, BuildObjectTable& table, std::string file, int firstPathID);
    BuildScripts(const BuildScripts&) = delete;
    BuildScripts& operator=(const BuildScripts&) = delete;

    // The class's script; null, logged, when the class is not loaded in the build or the script
    // cannot be placed.
    MonoScript* ScriptFor(ScriptClass* klass);

private:
    BuildObjects& m_Objects;
    BuildObjectTable& m_Table;
    std::string m_File;
    int m_NextPathID;
    // In the order of first use, so that the path IDs do not depend on addresses.
    std::vector<std::pair<ScriptClass*, MonoScript*>> m_Scripts;
};
