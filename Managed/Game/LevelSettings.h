// The level's identity and tuning values, placed once in each playable level and found through
// `Instance`; it sets the ambient light, advances the level's waves as the wave system starts
// them, and builds the level's menu label.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace Game {

class LevelValueDistributor;
class LevelWaveAdvancer;

class LevelSettings : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelSettings);
public:
    ScriptRef<ScriptString> displayName;
    ScriptRef<ScriptString> levelCode;
    ScriptRef<OrvexEngine::Object> linkedObject;
    ScriptRef<LevelWaveAdvancer> waveAdvancer;
    ScriptRef<LevelValueDistributor> valueDistributor;
    float projectileBaseValue;
    float gravity;
    float setupValue;
    OrvexEngine::Color ambientColor;

    static inline ScriptRef<LevelSettings> current;
    static inline float sharedThreshold = 80.0f;

    void ctor();
    static ScriptRef<LevelSettings> Instance();
    virtual void OnWaveStarted();
    ScriptRef<OrvexEngine::Object> GetLinkedObject() { return linkedObject; }
    ScriptRef<ScriptString> BuildLevelLabel();

private:
    void Awake();
    void Start();
    void OnEnable();
    void OnDisable();
};

}  // namespace Game
