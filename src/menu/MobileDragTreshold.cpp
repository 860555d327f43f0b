#include "menu/MobileDragTreshold.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"

namespace Menu {

float MobileDragTreshold::ScaledThreshold(float threshold, float dpi) {
    if (!std::isfinite(dpi) || dpi <= 0.0f) return threshold;
    return std::max(threshold, std::trunc(dpi * threshold / engine::Application::BASELINE_DPI));
}

void MobileDragTreshold::Apply(engine::Engine& engine) {
    engine::UISystem* ui = engine::UISystem::Of(engine);
    if (ui == nullptr) return;
    const float dpi = engine.GetApplication().screenDpi;
    ui->dragThresholdPixels = ScaledThreshold(ui->dragThresholdPixels, dpi);
    engine::Log::Info("Drag threshold: " + std::to_string(static_cast<int>(ui->dragThresholdPixels)) + " pixels at " +
                      std::to_string(static_cast<int>(dpi)) + " dpi");
}

void MobileDragTreshold::Start() {
    Apply(GetEngine());
}

}  // namespace Menu
