#include "foundation/RND.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace {

// Beyond this a double no longer carries the decimals asked for.
constexpr int MAX_ROUND_DIGITS = 15;

// Nearest multiple of 10^-digits, ties to the even neighbour. Done by hand so
// the result does not depend on the floating-point rounding mode.
double RoundHalfToEven(double value, int digits) {
    double scale = std::pow(10.0, std::min(digits, MAX_ROUND_DIGITS));
    double scaled = value * scale;
    double lower = std::floor(scaled);
    double fraction = scaled - lower;
    double rounded = lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0)) rounded = lower + 1.0;
    return rounded / scale;
}

}  // namespace

int RND::GetInt(int v1, int v2, bool isIncludeV2) {
    if (!isIncludeV2) return engine::SharedRandom().Range(v1, v2);
    assert(v2 < std::numeric_limits<int>::max() && "inclusive upper bound overflows");
    return engine::SharedRandom().Range(v1, v2 + 1);
}

float RND::GetFloat(float v1, float v2) {
    return engine::SharedRandom().Range(v1, v2);
}

float RND::GetFloatRounded(float v1, float v2, int roundDigit) {
    float value = GetFloat(v1, v2);
    if (roundDigit <= 0) return value;
    return static_cast<float>(RoundHalfToEven(static_cast<double>(value), roundDigit));
}

engine::Vec2 RND::V2() {
    return engine::SharedRandom().InsideUnitCircle();
}

engine::Vec3 RND::V3(bool axisZEnable) {
    engine::Vec3 point = engine::SharedRandom().InsideUnitSphere();
    if (!axisZEnable) point.z = 0.0f;
    return point;
}

engine::Quat RND::Rotation() {
    return engine::SharedRandom().Rotation();
}

float RND::Value() {
    return engine::SharedRandom().Value();
}
