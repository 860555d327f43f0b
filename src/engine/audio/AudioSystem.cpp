/*
 * Keeps the registered sources and listeners as references that read null once their target is
 * gone; registering or unregistering sweeps such entries out of the list concerned. OnFrameStart
 * hands the backend the frame number. OnRender then advances the active sources, sends the
 * listener pose and closes the frame, so the pose goes out after the sources' own changes.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem() : AudioSystem(Engine::Current()) {}

AudioSystem::AudioSystem(Engine& engine) : engine_(&engine), backend_(std::make_unique<NullAudioBackend>()) {
    // Sources and listeners made before the module missed their chance to register.
    for (AudioSource* s : engine.FindObjectsOfType<AudioSource>()) {
        if (s->IsActiveAndEnabled()) Register(*s);
    }
    for (AudioListener* l : engine.FindObjectsOfType<AudioListener>()) {
        if (l->IsActiveAndEnabled()) RegisterListener(*l);
    }
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend != nullptr ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // The new backend may have missed this frame's OnFrameStart, so it gets the frame number
    // before the starts below are replayed.
    backend_->BeginFrame(Frame());
    for (AudioSource* s : Sources()) {
        if (!s->IsPlaying() && !s->IsPaused()) continue;
        backend_->Play(s->Id(), s->clip, s->PlaybackTime(), s->Voice());
        // A paused source is started at its own position and then paused, so that a later resume
        // has something to continue.
        if (s->IsPaused()) backend_->Pause(s->Id());
    }
}

void AudioSystem::Register(AudioSource& source) {
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return r.Get() == nullptr; });
    for (const auto& r : sources_) {
        // A source already listed is not added again, so one frame does not advance it twice.
        if (r.Get() == &source) return;
    }
    sources_.emplace_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase_if(sources_,
                  [&](const Ref<AudioSource>& r) { return r.Get() == nullptr || r.Get() == &source; });
}

void AudioSystem::RegisterListener(AudioListener& listener) {
    std::erase_if(listeners_, [](const Ref<AudioListener>& r) { return r.Get() == nullptr; });
    for (const auto& r : listeners_) {
        if (r.Get() == &listener) return;
    }
    listeners_.emplace_back(&listener);
}

void AudioSystem::UnregisterListener(AudioListener& listener) {
    std::erase_if(listeners_,
                  [&](const Ref<AudioListener>& r) { return r.Get() == nullptr || r.Get() == &listener; });
}

std::vector<AudioSource*> AudioSystem::Sources() const {
    // The copy keeps its contents if a source registers or unregisters while a caller walks it.
    std::vector<AudioSource*> out;
    for (const auto& r : sources_) {
        if (AudioSource* s = r.Get()) out.push_back(s);
    }
    return out;
}

AudioListener* AudioSystem::ActiveListener() const {
    // Registration order decides: the first active listener wins and later ones are ignored.
    for (const auto& r : listeners_) {
        AudioListener* l = r.Get();
        if (l != nullptr && l->IsActiveAndEnabled()) return l;
    }
    return nullptr;
}

void AudioSystem::OnFrameStart() {
    backend_->BeginFrame(Frame());
}

void AudioSystem::OnRender() {
    const Time& time = engine_->GetTime();
    for (AudioSource* s : Sources()) {
        if (s->IsActiveAndEnabled())
            s->Advance(time.deltaTime, time.unscaledDeltaTime, time.frameCount, *backend_);
    }
    if (AudioListener* l = ActiveListener()) {
        backend_->SetListener(l->GetTransform().Position(), l->GetTransform().Rotation());
    } else {
        backend_->SetListener(Vec3(0.0f), QUAT_IDENTITY);
    }
    backend_->EndFrame();
}

}  // namespace engine
