// The script class of the rect transform message tests: it records the messages it receives as
// "<game object>:<message>" and may act on a dimension change.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexTest {

inline constexpr const char* kRectTransformScriptsImage = "RectTransformTestScripts";
std::vector<std::string>& RectTransformEvents();
// Run by each script after it records a dimension change.
std::function<void()>& RectTransformDimensionsAction();

}  // namespace OrvexTest

namespace RectTransformTestScripts {

class RectEventsScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RectEventsScript);
public:
    void OnRectTransformDimensionsChange();
    void OnRectTransformRemoved();
};

}  // namespace RectTransformTestScripts
