// Whether the world is playing: true while the player runs its scenes. Script calls that only make
// sense in a running game (Destroy) refuse otherwise.
#pragma once

bool IsWorldPlaying();
// Start-up sets it once the first scene runs.
void SetIsWorldPlaying(bool playing);
