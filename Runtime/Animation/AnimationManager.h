// The two update lists of Animation components, the ordinary and the animate-physics one, and
// their pass from the player loop.
#pragma once
#include "Runtime/Animation/OwnerList.h"

class Animation;

class AnimationManager {
public:
    OwnerList<Animation>& GetList(bool animatePhysics) { return animatePhysics ? m_PhysicsList : m_List; }
    // Updates the animate-physics list inside a fixed step and the ordinary list otherwise.
    void Update();
    void Clear();

private:
    OwnerList<Animation> m_List;
    OwnerList<Animation> m_PhysicsList;
};

// Null outside the Animation class's set-up and clean-up.
AnimationManager* GetAnimationManagerPtr();
void CreateAnimationManager();
void DestroyAnimationManager();
