// The transform under an Animator whose descendants match the avatar skeleton best: by node path
// hashes when the Animator keeps its hierarchy, by the names of direct children otherwise.
#pragma once
#include <cstdint>

#include "Runtime/Animator/AvatarConstant.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/TransformChildWalk.h"
#include "Runtime/Core/Platform/DynamicArray.h"

// The CRC register (before its final complement) of a path extended by one name; 0xFFFFFFFF
// stands for no parent, whose children start a fresh path.
uint32_t AppendPathHash(uint32_t parentRegister, const char* name);
Transform* FindChildByPathHash(Transform& transform, uint32_t parentRegister, uint32_t wantedHash, int startIndex,
                               uint32_t& childRegister);
// Null when no transform matches any node.
Transform* FindAvatarRoot(const kinemar::Skeleton& skeleton, const kinemar::BlobArray<uint32_t>& nameIDs, Transform& top,
                          bool matchPaths);
