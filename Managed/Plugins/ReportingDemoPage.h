// The first page of the reporting sample: shows the settings, loads the other page, and sends
// views, action hits and an event by hand; its quit button ends the session with a view hit.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins {

class ReportingDemoPage final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ReportingDemoPage);
public:
    void OnGUI();

private:
    void Quit();
};

}  // namespace Plugins
