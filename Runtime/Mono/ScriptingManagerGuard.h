// Scripts reach the engine's game managers too (finding every object of the Object type does).
// Each is a singleton that frames hold across script calls, so a script may neither destroy nor
// copy one (a copy loads as a second manager and takes over its slot).
#pragma once

class Object;

// For a game manager: logs "<action> the game manager <class> is not permitted" and answers true.
bool RefuseForGameManager(Object& object, const char* action);
// Finding every object hands scripts the engine's built-in resources too (the error shader, the
// blit shaders, the light volume meshes, the default textures made in code): once destroyed, one is
// neither read nor made again, and the engine goes on using it. For one: logs "Destroying the
// built-in resource <class> '<name>' is not permitted" and answers true.
bool RefuseDestroyingBuiltinResource(Object& object);
