// Loads a level by name in the background when its object is clicked.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace UIToolkit {

class LevelLoadOnClick final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelLoadOnClick);
public:
    ScriptRef<ScriptString> levelName;

private:
    void ctor() {}
    void OnClick();
};

}  // namespace UIToolkit
