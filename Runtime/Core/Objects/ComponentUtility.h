// Adding, removing and finding components, with the requirement and conflict rules between
// component classes.
#pragma once
#include <set>
#include <string>

#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class Component;
class GameObject;
class Object;
struct MessageIdentifier;
struct MessageData;


const std::set<int>& FindRequiredComponents(int classID);
const std::set<int>& FindConflictingComponents(int classID);
bool DoesComponentAllowMultipleInclusion(int classID);

Component* AddComponent(GameObject& gameObject, int classID, ScriptingClassPtr script, std::string* error);
Component* AddComponentByName(GameObject& gameObject, const char* name, std::string* error);
Component* AddComponentUnchecked(GameObject& gameObject, int classID, ScriptingClassPtr script, std::string* error);
// Creates an active game object with the named components; the list ends with a null entry.
GameObject* CreateGameObject(const char* name, const char* component, ...);
GameObject* CreateGameObjectWithHideFlags(const char* name, bool activate, int hideFlags, const char* component, ...);

bool CanRemoveComponent(Component& component, std::string* error);

Component* GetComponentWithScript(GameObject& gameObject, int classID, Object* script);
void GetComponentsInChildren(GameObject& gameObject, bool includeInactive, int classID, dynamic_array<Component*>& out);
void GetComponentsInChildrenIncludingInactive(GameObject& gameObject, int classID, dynamic_array<Component*>& out);
Component* GetComponentInParentsExact(GameObject& gameObject, int classID);
Component* GetComponentInParents(GameObject& gameObject, int classID);
// Every active game object, in instance-ID order; `stillCurrent`, when given, is asked before each
// one, and a receiver that made the message out of date ends the walk.
void SendMessageToEveryone(const MessageIdentifier& message, MessageData& data,
                           bool (*stillCurrent)(const MessageData&) = nullptr);

std::string GetComponentDisplayName(Component& component);
std::string GetObjectDescription(Object* object);
