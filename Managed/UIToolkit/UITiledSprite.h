// A sprite that always repeats its inner rectangle as a tile, whatever kind is stored.
#pragma once
#include "Managed/UIToolkit/UISlicedSprite.h"

namespace UIToolkit {

class UITiledSprite final : public UISlicedSprite {
    ORVEX_SCRIPT_CLASS(UITiledSprite);
public:
    Kind get_kind() override { return Kind::Tiled; }

private:
    void ctor() { UISlicedSprite::ctor(); }
};

}  // namespace UIToolkit
