// Destroying an object with its dependants after a delay, through the delayed-call manager.
#pragma once

class Object;

// A delay of 0 destroys it at the manager's next run.
void DestroyObjectDelayed(Object* object, float delay);
