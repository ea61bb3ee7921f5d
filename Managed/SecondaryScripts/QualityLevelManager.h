// Picks the one global quality level from the device (or keeps the scene's), switches the camera's
// image effects and depth texture by it and makes it the shaders' level-of-detail limit.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/SecondaryScripts/QualityLevel.h"

namespace OrvexEngine { class GameObject; }

namespace SecondaryGame {

class BloomFlareEffect;
class CurveColorEffect;
class FrustumFogQuad;
class QualityShaderList;
class SimpleDepthOfField;

class QualityLevelManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(QualityLevelManager);
public:
    ScriptRef<CurveColorEffect> basicEffect;   // one full-size lookup pass
    ScriptRef<SimpleDepthOfField> depthEffect;   // needs the camera depth texture
    ScriptRef<BloomFlareEffect> detailEffect;  // quarter-size passes with flares
    ScriptRef<FrustumFogQuad> fogQuad;
    ScriptRef<OrvexEngine::MonoBehaviour> renderTextureEffect;
    ScriptRef<QualityShaderList> shaderList;
    ScriptRef<OrvexEngine::GameObject> enableOnStart;
    bool autoDetect;
    QualityLevel level;

    static inline QualityLevel currentLevel = QualityLevel::Full;

    void ctor();
    virtual void setUp();
    virtual void detectLevel();
    virtual void applyLevel(QualityLevel value);
    virtual void disableAllEffects();
    virtual void setEffectEnabled(const ScriptRef<OrvexEngine::Behaviour>& effect, bool on);
    virtual void Main() {}

private:
    // Before any Start, so that gated objects see the level.
    void Awake() { setUp(); }
};

}  // namespace SecondaryGame
