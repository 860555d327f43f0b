#pragma once
// When a failed advertisement load is tried again: after 2, 4, 8, 16, 32 and then
// 64 seconds each time, in real time (a paused game still reloads). A load that
// succeeds starts the count again.
namespace ADS {

class LoadRetry {
public:
    static constexpr int MAX_EXPONENT = 6;

    // Seconds before the next try after `attempt` failures in a row (attempt >= 1).
    static float DelaySeconds(int attempt);

    // Failed loads in a row.
    int attempt = 0;

    // A load failed at `now`: the next one is due after the growing delay.
    void Failed(double now);
    void Succeeded() { attempt = 0; }
    // Load again at the first chance.
    void LoadSoon(double now) { dueAt_ = now; }
    bool IsPending() const { return dueAt_ >= 0.0; }
    // The load is due: true once, then nothing is pending.
    bool TakeDue(double now);

private:
    double dueAt_ = -1.0;
};

}  // namespace ADS
