// The player loop's particle entry points: particle systems prepare and start their jobs after
// the Update behaviours and are finished after LateUpdate; legacy emitters update in between.
#pragma once

// Reads the frame's delta time; frames below 1e-4 s update nothing.
void ParticleSystemBeginUpdateAll();
void ParticleSystemEndUpdateAll();
// The legacy particle emitters with their animators and renderers, on the main thread.
void ParticleEmitterUpdateAll();
