// Sends a named message to an object on one chosen pointer event, at most once per interval of
// game time while the game runs; a class-wide block stops every such message for a while.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class GameObject; }

namespace UIToolkit {

class UIButtonMessage final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIButtonMessage);
public:
    enum class Trigger : int32_t { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, OnDoubleClick = 5 };

    static inline bool sendingBlocked;

    ScriptRef<OrvexEngine::GameObject> target;
    ScriptRef<ScriptString> functionName;
    float minInterval;
    Trigger trigger;
    bool includeChildren;

    void ctor();
    void Start();
    void OnEnable();
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnClick();
    void OnDoubleClick();

    // Each block lifts the flag when it ends, or when its coroutine is stopped early.
    static Enumerator BlockFor(float seconds);
    static Enumerator BlockForFrames(int32_t frames, bool unused);
    static void Unblock();

private:
    // Lives in a block's frame from the moment it blocks: the frame goes when the block ends or is
    // disposed, so a block stopped early never leaves every button mute.
    struct BlockRelease {
        ~BlockRelease() { sendingBlocked = false; }
    };

    float lastSendTime;
    bool started;
    bool highlighted;
    bool sending;  // a message is on its way

    void SendOn(bool matches);
};

}  // namespace UIToolkit
