// Shows the outside service's status in the screen's top left corner, with a button that starts
// the service's action while a status text is missing.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class ServiceStatusOverlay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ServiceStatusOverlay);

private:
    void OnGUI();
};

}  // namespace Game
