// The managed base of every component that can be enabled and disabled.
#pragma once
#include "Managed/OrvexEngine/Component.h"

namespace OrvexEngine {

class Behaviour : public Component {
    ORVEX_SCRIPT_CLASS(Behaviour);
public:
    void ctor() {}
    bool get_enabled();
    void set_enabled(bool value);
};

}  // namespace OrvexEngine
