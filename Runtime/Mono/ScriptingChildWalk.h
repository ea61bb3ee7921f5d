// The direct children of a game object, for walks whose script callees may destroy or move them.
#pragma once
#include <vector>

class GameObject;

// The instance IDs of the game objects of the transform's direct children, in child order. Taken
// before the walk, so that a child destroyed or moved by a callee shifts none of the others.
std::vector<int> ChildGameObjectIDs(GameObject& gameObject);
