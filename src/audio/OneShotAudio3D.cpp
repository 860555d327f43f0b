/*
 * Plays one-shots either on a shared 2D source or, for a sound at a spot, by loading the template
 * source and copying it to a new object with a limited life.
 */
#include "audio/OneShotAudio3D.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Game {

engine::AudioSource& MakeOneShotTemplate(engine::Object& owner) {
    engine::Object& o = owner.GetEngine().CreateObject("One Shot Audio 3D", &owner.GetTransform());
    // Inactive, so the template itself never sounds.
    o.SetActive(false);
    engine::AudioSource& s = o.AddComponent<engine::AudioSource>();
    s.playOnAwake = true;
    s.spatialBlend = 1.0f;
    // The battle camera hangs well above the ground: keep the whole field audible.
    s.minDistance = 10.0f;
    s.maxDistance = 100.0f;
    return s;
}

engine::AudioSource& PlayCopyAt(const engine::AudioSource& source, const engine::Vec3& position,
                                float lifetime) {
    engine::Engine& engine = source.GetEngine();
    engine::Object& o = engine.CreateObject(source.GetGameObject().Name() + " (Copy)");
    // Kept inactive until the position and settings are in place: playOnAwake starts the sound on
    // activation, so an earlier start would use the defaults.
    o.SetActive(false);
    o.GetTransform().SetPosition(position);
    engine::AudioSource& copy = o.AddComponent<engine::AudioSource>();
    // Copied field by field, so any further source setting reaches the copies only if it is added
    // here.
    copy.clip = source.clip;
    copy.volume = source.volume;
    copy.pitch = source.pitch;
    copy.loop = source.loop;
    copy.spatialBlend = source.spatialBlend;
    copy.mute = source.mute;
    copy.minDistance = source.minDistance;
    copy.maxDistance = source.maxDistance;
    copy.ignoreTimeScale = source.ignoreTimeScale;
    copy.playOnAwake = true;
    o.SetActive(true);
    // The time limit holds whatever the clip's length, so a looping source also ends here.
    engine.Destroy(&o, lifetime);
    return copy;
}

void PlayOneShot2D(engine::AudioSource* source, const engine::AudioClipPtr& clip, float volume, float pitch) {
    if (source == nullptr) return;
    source->volume = volume;
    source->pitch = pitch;
    source->PlayOneShot(clip);
}

void PlayOneShot3D(engine::AudioSource* source, const engine::Vec3& position, const engine::AudioClipPtr& clip,
                   float volume, float pitch) {
    if (source == nullptr) return;
    // Each copy takes these values as it is made, so later calls leave positioned sounds already
    // playing unchanged, unlike PlayOneShot2D.
    source->clip = clip;
    source->volume = volume;
    source->pitch = pitch;
    PlayCopyAt(*source, position);
}

}  // namespace Game
