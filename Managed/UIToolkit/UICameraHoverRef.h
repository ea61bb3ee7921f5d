// One hovered object and how many pointers hover it. Managed name "UICamera/HoverRef".
#pragma once
#include <cstdint>

#include "Managed/UIToolkit/UICamera.h"

namespace UIToolkit {

class UICamera::HoverRef final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(HoverRef);
public:
    ScriptRef<GameObject> target;
    int32_t count;

    void ctor() {}
};

}  // namespace UIToolkit
