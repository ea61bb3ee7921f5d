// A sector map scene: the map manager with its scene changer, a map camera looking down +z at three
// planets in a row (alpha at x 0 leading to beta at x 4, and the locked special planet at x 8),
// an interface camera beside it with a button and a tap-through object on the interface layer, the
// planet panel, menu bar, award banner, store and store backdrop filed as the layout's resources,
// and the planet table of the three. The panel, menu bar and store carry the objects whose state
// shows what was asked of them. The manager has started; the loading scene has not reported.
#pragma once
#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Tests/Managed/Game/GameWorld.h"

class PhysicsManager;
namespace Game {
class SceneChanger; class SceneLoadCarrier; class SectorMap_MenuBar; class SectorMap_PathBar; class SectorMap_Planet;
class SectorMap_PlanetPanel; class UIManager;
}
namespace OrvexEngine { class Camera; class GameObject; }
namespace UIToolkit { class UILabel; }

namespace OrvexTest {

inline bool SameColor(OrvexEngine::Color a, OrvexEngine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class SectorMapTest : public GameWorldTest {
protected:
    // The project's interface layer, under the name the map picks interface objects by.
    static constexpr int kInterfaceLayer = Game::Names::kHudLayer;
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Builds and starts the scene; a resource named in `left` is not filed, one named in `bare` is
    // filed without its screen.
    void BuildScene(const std::vector<std::string>& left = {}, const std::vector<std::string>& bare = {});
    // The loading scene reports that it is ready.
    static void ReportLoaded();
    // Frames of 1/30 s until the camera follow has arrived.
    void Settle();
    void RunSeconds(float seconds);
    OrvexEngine::Vector2 OnScreen(const ScriptRef<OrvexEngine::Camera>& camera, OrvexEngine::Vector3 world);
    OrvexEngine::Vector2 OnMap(GameObject& object);
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject);
    template <class T> static ScriptRef<T> Script(MonoBehaviour& behaviour) { return ScriptRef<T>::FromObject(behaviour.GetInstance()); }
    ScriptRef<UIToolkit::UILabel> Label(const char* name);
    ScriptRef<Game::SectorMap_PlanetPanel> Panel();
    ScriptRef<Game::SectorMap_MenuBar> Menu();
    // Opened: active, with its loadout put away (the loadout is out until the panel opens).
    bool PanelOpened();
    // The menu's hint, shown until the menu is hidden.
    bool MenuHintShown();
    // Shown again: the settings panel closed (it is open until the menu is shown).
    bool MenuShownAgain();
    // The store's own root: shown while the store is.
    bool StoreRootShown();
    // The carrier of the scene change under way, if any.
    static ScriptRef<Game::SceneLoadCarrier> Carrier();
    static std::vector<std::string> TakeCalls();

    GameObject* mapObject = nullptr;
    GameObject* mapCameraObject = nullptr;
    GameObject* interfaceCameraObject = nullptr;
    GameObject* button = nullptr;
    GameObject* tapThrough = nullptr;
    GameObject* alpha = nullptr;
    GameObject* beta = nullptr;
    GameObject* special = nullptr;
    GameObject* pausePanel = nullptr;
    ScriptRef<Game::UIManager> map;
    ScriptRef<Game::SceneChanger> changer;
    ScriptRef<Game::SectorMap_Planet> alphaPlanet;
    ScriptRef<Game::SectorMap_Planet> betaPlanet;
    ScriptRef<Game::SectorMap_Planet> specialPlanet;
    ScriptRef<Game::SectorMap_PathBar> barToBeta;
    ScriptRef<UIToolkit::UILabel> currencyLabel;
    ScriptRef<UIToolkit::UILabel> currencyBackground;

private:
    GameObject& Prefab(const char* name, ScriptClass* klass, const std::vector<std::string>& left,
                       const std::vector<std::string>& bare);
    GameObject& MakePlanet(const char* key, float x, GameObject& root);
    static void BuildPlanetTable();
    void FitScreens(GameObject& panel, GameObject& menu, GameObject& store);

    PhysicsManager* m_Physics = nullptr;
};

}  // namespace OrvexTest
