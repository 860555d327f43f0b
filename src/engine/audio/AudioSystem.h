#pragma once
// The audio module: knows the live sources and the listener, owns the backend
// (a NullAudioBackend unless one is set), and at render time of every frame
// moves the sources' clocks on, ends finished clips and sends the backend each
// sounding source's volume, pitch and position and the listener's pose.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace engine {

class AudioSystem : public EngineModule {
public:
    // Binds to Engine::Current(); pass the engine when several are alive.
    AudioSystem();
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    // The engine's audio module, or null when it has none.
    static AudioSystem* Of(const Engine& engine) { return engine.GetModule<AudioSystem>(); }

    AudioBackend& Backend() const { return *backend_; }
    // Replaces the backend (null: a fresh NullAudioBackend); sources that are playing
    // carry on on the new one from where they are.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The backend when it is the recording null backend, else null.
    NullAudioBackend* Recorder() const { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

    // Sources and listeners call these from OnEnable / OnDisable.
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void RegisterListener(AudioListener& listener);
    void UnregisterListener(AudioListener& listener);
    std::vector<AudioSource*> Sources() const;
    AudioListener* ActiveListener() const;

    // Time::frameCount of the engine.
    int64_t Frame() const { return engine_->GetTime().frameCount; }

    void OnFrameStart() override;
    void OnRender() override;

private:
    Engine* engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
};

}  // namespace engine
