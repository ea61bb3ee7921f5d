// A sprite that always draws as a nine-slice frame, whatever kind is stored.
#pragma once
#include "Managed/UIToolkit/UISprite.h"

namespace UIToolkit {

class UISlicedSprite : public UISprite {
    ORVEX_SCRIPT_CLASS(UISlicedSprite);
public:
    Kind get_kind() override { return Kind::Sliced; }

protected:
    void ctor() { UISprite::ctor(); }
};

}  // namespace UIToolkit
