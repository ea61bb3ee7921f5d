// The per-frame particle updates: particle systems start their simulation jobs after the
// Update behaviours and are finished after LateUpdate; legacy emitters update in between.
// Frames with a delta time below 1e-4 update nothing. Particle components join these updates
// when they exist.
#pragma once

void ParticleSystemBeginUpdateAll();
void ParticleSystemEndUpdateAll();
void ParticleEmitterUpdateAll();
// Whether a frame of this delta time updates particles.
bool ParticlesUpdateThisFrame(float deltaTime);
