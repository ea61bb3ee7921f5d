// A ring of components kept on this object: each added one is parented here, and the ring's
// radius gives its circumference.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine { class Component; }

namespace Game {

class ChildList final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ChildList);
public:
    ScriptRef<System::List<ScriptRef<OrvexEngine::Component>>> Children;
    float Radius;
    float Height;

    void ctor();
    void AddChild(const ScriptRef<OrvexEngine::Component>& child);
    void RemoveChild(const ScriptRef<OrvexEngine::Component>& child);
    float Circumference();
};

}  // namespace Game
