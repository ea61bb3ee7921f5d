// A member of a toggle group: the group hides and shows it by switching its object off and on.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class ToggleGroupMember : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ToggleGroupMember);
public:
    virtual void Hide();
    virtual void Show();
};

}  // namespace Game
