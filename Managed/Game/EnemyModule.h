// A small behaviour component on a module-driven enemy's object: bound to its owning enemy, it
// keeps its tuning values in fields and in a table of named values, moves the owner on its orbit
// sphere and reports progress to the owner's state machine by event numbers.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine { class Transform; }
namespace System { class Hashtable; }

namespace Game {

class EnemyBehavior;

class EnemyModule : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnemyModule);
public:
    ScriptRef<EnemyBehavior> owner;
    ScriptRef<OrvexEngine::Transform> ownerTransform;
    ScriptRef<ScriptString> moduleName;
    ScriptRef<System::Hashtable> parameters;
    float startTime;
    bool initialized;

    static inline ScriptRef<ScriptString> defaultModuleName;

    void ctor();
    virtual void Stop(bool release);
    virtual void PlaceOwner();
    virtual void Step(float speed);
    virtual void Run();
    virtual void WriteParameters();
    virtual void ReadParameters(const ScriptRef<System::Hashtable>& table);
    virtual void Bind(const ScriptRef<EnemyBehavior>& enemy, const ScriptRef<ScriptString>& name);
    virtual void Init(const ScriptRef<EnemyBehavior>& enemy);
    virtual void CreateParameters();
    void NotifyOwner(int32_t event);

protected:
    // Whether the owner can be moved or told anything; an unbound module does nothing.
    bool HasOwner();
    // Bound to an owner in play: a module an escape left running (it stops none) is stopped only
    // once its pooled owner spawns again, after the owner's object is back on.
    bool BoundInPlay();
    // The orbit step every orbiting kind takes: `angle` degrees about the out axis.
    void TurnOwner(float angle);
    float Now();

private:
    // The per-frame operation, while the module is bound.
    void Update();
};

}  // namespace Game
