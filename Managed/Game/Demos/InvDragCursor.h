// The one widget that follows the pointer and shows the icon of the item being carried.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Camera; class Transform; }
namespace UIToolkit { class UIAtlas; class UISprite; }

namespace Game {

class InvDragCursor final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InvDragCursor);
public:
    ScriptRef<OrvexEngine::Camera> uiCamera;
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    ScriptRef<UIToolkit::UISprite> sprite;
    ScriptRef<UIToolkit::UIAtlas> startAtlas;
    ScriptRef<ScriptString> startSpriteName;

    // The latest cursor; a second one replaces the first.
    static inline ScriptRef<InvDragCursor> instance;

    static void Set(const ScriptRef<UIToolkit::UIAtlas>& atlas, const ScriptRef<ScriptString>& spriteName);
    // Back to the icon it started with.
    static void Clear();

private:
    void Awake();
    void OnDestroy();
    void Start();
    void Update();
};

}  // namespace Game
