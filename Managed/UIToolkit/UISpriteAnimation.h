// A flip-book on the sprite of its object: the atlas records whose names begin with a prefix,
// sorted, shown one after another at a fixed rate, once or in a loop.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;
namespace System { template <class T> class List; }

namespace UIToolkit {

class UISprite;

class UISpriteAnimation : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UISpriteAnimation);
public:
    int32_t get_frames();
    int32_t get_framesPerSecond() { return mFPS; }
    void set_framesPerSecond(int32_t value) { mFPS = value; }
    ScriptRef<ScriptString> get_namePrefix() { return mPrefix; }
    // A different prefix rebuilds the frames, keeping the frame index and the playing state.
    void set_namePrefix(const ScriptRef<ScriptString>& value);
    bool get_loop() { return mLoop; }
    void set_loop(bool value) { mLoop = value; }
    bool get_isPlaying() { return mActive; }

    void RebuildSpriteList();
    // Shows the first frame at once and plays again.
    void Reset();

protected:
    ScriptRef<ScriptString> mPrefix;
    ScriptRef<UISprite> mSprite;
    ScriptRef<System::List<ScriptRef<ScriptString>>> mSpriteNames;
    int32_t mFPS;
    bool mLoop;
    float mDelta;
    int32_t mIndex;
    bool mActive;

    void ctor();

private:
    void Start();
    void Update();
    void ShowFrame();
};

}  // namespace UIToolkit
