// An effect showcase: picks an effect prefab with the arrow keys or its panel, spawns it where
// the object is clicked, or spawns it again and again on a sweep along x or at random places,
// and swaps the backdrop material for effects that need the dark one. The two showcases differ
// in which names take that backdrop, in their spawn height and in their panel's widths.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class GameObject; class Material; }

namespace Plugins {

class EffectShowcaseBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EffectShowcaseBase);
public:
    using Str = ScriptRef<ScriptString>;
    using Prefabs = ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>;

    ScriptRef<OrvexEngine::Material> backdropA;
    ScriptRef<OrvexEngine::Material> backdropB;
    ScriptRef<Prefabs> effects;
    Str interval;
    bool sweep;
    float sweepStep;
    float sweepRange;
    float sweepOffset;
    int32_t index;
    bool autoSpawn;
    bool slowMotion;

    void ctor();
    void Update();
    void OnMouseDown();
    void OnGUI();
    void Previous();
    void Next();
    ScriptRef<OrvexEngine::GameObject> Spawn();
    Enumerator AutoSpawn();

protected:
    struct PanelWidths {
        float title;
        float step;
        float name;
    };
    virtual bool TakesDarkBackdrop(const Str& effectName) = 0;
    // The spawned copy's height above the showcase's origin.
    virtual float SpawnHeight(const ScriptRef<OrvexEngine::GameObject>& spawned) = 0;
    virtual PanelWidths Widths() = 0;

private:
    void ShowSelected();
};

}  // namespace Plugins
