#pragma once
#include "engine/core/Engine.h"
#include "engine/net/MainThreadDispatcher.h"

namespace engine {

// Runs work other threads posted for the main thread at the start of every
// frame, after input (add it after the input module).
class DispatcherModule : public EngineModule {
public:
    void OnFrameStart() override { dispatcher.Pump(); }

    static MainThreadDispatcher* Of(const Engine& engine) {
        auto* m = engine.GetModule<DispatcherModule>();
        return m == nullptr ? nullptr : &m->dispatcher;
    }

    MainThreadDispatcher dispatcher;
};

}  // namespace engine
