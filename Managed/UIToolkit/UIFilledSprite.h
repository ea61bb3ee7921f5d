// A sprite that always draws partly, by its fill amount and direction, whatever kind is stored.
#pragma once
#include "Managed/UIToolkit/UISprite.h"

namespace UIToolkit {

class UIFilledSprite final : public UISprite {
    ORVEX_SCRIPT_CLASS(UIFilledSprite);
public:
    Kind get_kind() override { return Kind::Filled; }

private:
    void ctor() { UISprite::ctor(); }
};

}  // namespace UIToolkit
