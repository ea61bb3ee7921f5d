// A model that turns about its forward axis and joins the scene's ring of children at start; both
// steps can be overridden.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Transform; }

namespace Game {

class ChildList;

class SpinBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SpinBase);
public:
    ScriptRef<OrvexEngine::Transform> model;
    // Degrees per second.
    float spinSpeed;

    void ctor();
    virtual void Start();
    void Update();
    virtual void Spin();
    virtual void Register();

protected:
    // The scene's ring, else none with a warning.
    static ScriptRef<ChildList> FindRing();
};

}  // namespace Game
