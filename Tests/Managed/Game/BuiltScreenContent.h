// The game's content as the data builder writes it, built once for the screens' tests into a
// folder of its own, and read back from that folder: the resources filed in "mainData" and the
// prefabs of level 0's shared assets they name.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Tests/Support/TemporaryFolder.h"

class GameObject;

namespace OrvexTest {

// Every layout suffix a device profile can choose.
inline constexpr const char* kLayoutSuffixes[] = {Game::Names::kLayoutDefault, Game::Names::kLayout16x9,
                                                  Game::Names::kLayoutWide1024x600, Game::Names::kLayout5x3,
                                                  Game::Names::kLayout16x10, Game::Names::kLayout4x3};

// A screen resource name without a folder is a layout prefab's, filed under every layout suffix; one
// with a folder is a whole resource path.
bool IsLayoutResource(const char* name);
// The suffix, the separator, then the name: where a screen loads a layout resource.
std::string LayoutPath(const char* suffix, const char* name);

struct BuiltScreenContent {
    BuiltScreenContent();

    TemporaryFolder folder;
    bool built = false;
    std::vector<std::string> buildLog;
    // Every animation clip's name and every sprite name of an atlas in level 0's shared assets, as
    // the build wrote them.
    std::set<std::string> clipNames;
    std::set<std::string> spriteNames;
};
const BuiltScreenContent& BuiltScreens();

// The built folder read through the persistent manager while this lives (one of its own when none
// is in place), with the world still as objects load; every object read from the shared assets
// goes with it.
class BuiltScreenResources {
public:
    BuiltScreenResources();
    ~BuiltScreenResources();
    BuiltScreenResources(const BuiltScreenResources&) = delete;
    BuiltScreenResources& operator=(const BuiltScreenResources&) = delete;

    bool Has(const std::string& path) const { return m_Resources.count(Lower(path)) != 0; }
    // The game object filed under the path; null when there is none or the object is no game object.
    GameObject* LoadGameObject(const std::string& path) const;

private:
    static std::string Lower(std::string text);

    // Resource path, lower-cased as the build files it, to the object's instance ID.
    std::map<std::string, int> m_Resources;
    bool m_OwnsManager = false;
};

}  // namespace OrvexTest
