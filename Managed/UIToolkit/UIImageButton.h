// Shows a button's state by the sprite name of a target sprite: normal, hover, pressed and
// disabled (its collider switched off).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace UIToolkit {

class UISprite;

class UIImageButton final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIImageButton);
public:
    ScriptRef<UISprite> target;
    ScriptRef<ScriptString> normalSprite;
    ScriptRef<ScriptString> hoverSprite;
    ScriptRef<ScriptString> pressedSprite;
    ScriptRef<ScriptString> disabledSprite;

    bool get_isEnabled();
    void set_isEnabled(bool value);

private:
    void ctor() {}
    void Awake();
    void OnEnable();
    void OnHover(bool isOver);
    void OnPress(bool pressed);
    void UpdateImage();
    void Show(const ScriptRef<ScriptString>& spriteName);
};

}  // namespace UIToolkit
