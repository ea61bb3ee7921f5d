// The script class of the rect transform message tests: it records the messages it receives as
// "<game object>:<message>".
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexTest {

inline constexpr const char* kRectTransformScriptsImage = "RectTransformTestScripts";
std::vector<std::string>& RectTransformEvents();

}  // namespace OrvexTest

namespace RectTransformTestScripts {

class RectEventsScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RectEventsScript);
public:
    void OnRectTransformDimensionsChange();
    void OnRectTransformRemoved();
};

}  // namespace RectTransformTestScripts
