// Marks an object as a place where dragged items may be put down.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace UIToolkit {

class DropContainer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DropContainer);
    void ctor() {}
};

}  // namespace UIToolkit
