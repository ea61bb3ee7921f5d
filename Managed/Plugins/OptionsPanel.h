// A test panel that shows and edits four preference values: a text, a level, a switch and a
// counter that is only shown. It reloads them at start and at each key or button press.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins {

class OptionsPanel final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OptionsPanel);
public:
    ScriptRef<ScriptString> textValue;
    float levelValue;
    bool switchValue;
    int32_t counterValue;

    void ctor();
    void Start();
    void Update();
    void OnGUI();
    void Load();
    void Save();
};

}  // namespace Plugins
