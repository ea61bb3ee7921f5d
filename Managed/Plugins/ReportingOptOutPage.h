// The second page of the reporting sample: explains reporting and lets the player opt out.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins {

class ReportingOptOutPage final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ReportingOptOutPage);
public:
    void OnGUI();
};

}  // namespace Plugins
