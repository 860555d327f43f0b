/*
 * Registers the listener with the engine's audio system while it is enabled, and does nothing when
 * there is no system.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioListener::OnEnable() {
    if (AudioSystem* audio = AudioSystem::Of(GetEngine())) audio->RegisterListener(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* audio = AudioSystem::Of(GetEngine())) audio->UnregisterListener(*this);
}

}  // namespace engine
