// Shows and hides one object, by method name from scripted steps and clips.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class GameObject; }

namespace Game {

class ShowHideBehaviour : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ShowHideBehaviour);
public:
    ScriptRef<OrvexEngine::GameObject> shownObject;

    virtual void SetShown(bool shown);
    virtual void HideQuietly();
    virtual void HideLogged();
    virtual void Hide();
    virtual void ShowLogged();
};

}  // namespace Game
