// Immediate, safe destruction of game objects, hierarchies, components and other objects.
#pragma once

class Object;
class GameObject;

void DestroyObjectHighLevel(Object* object, bool force = false);
void DestroyGameObjectHierarchy(GameObject& gameObject);
// Frees the listed objects (null entries skipped) under the object lock.
void DestroyObjects(Object** objects, int count);
void DestroyObjectsByInstanceID(const int* instanceIDs, int count);
