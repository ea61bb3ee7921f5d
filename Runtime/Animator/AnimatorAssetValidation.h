// The checks a constant tree read from a file passes before anything evaluates it: every index
// and count the evaluation follows stays inside the arrays it names. A tree that fails is
// refused by its asset; the error names what failed.
#pragma once
#include <string>

namespace kinemar {

struct AvatarConstant;
struct ControllerConstant;
struct Skeleton;

// Empty when the tree is sound, else what is wrong with it.
std::string ValidateAvatarConstant(const AvatarConstant& avatar);
std::string ValidateControllerConstant(const ControllerConstant& controller);
std::string ValidateSkeleton(const Skeleton& skeleton);

}  // namespace kinemar
