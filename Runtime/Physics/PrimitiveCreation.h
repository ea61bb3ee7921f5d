// Ready-made primitive shapes for scripts: a builtin mesh, a matching collider and a renderer.
#pragma once

class Component;
class GameObject;

enum PrimitiveType : int { kPrimitiveSphere = 0, kPrimitiveCapsule, kPrimitiveCylinder, kPrimitiveCube, kPrimitivePlane, kPrimitiveQuad };

// Null for a type outside 0-5.
GameObject* CreatePrimitive(int type);
// Reset, the authored defaults, then FinishLoad as code creation does.
void ResetComponentToDefaults(Component& component);
