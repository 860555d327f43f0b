#include "bot/BotTactics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bot/BotMap.h"

namespace Bot {

using Constants::BonusTypes;
using Constants::EnemyTypes;
using engine::Vec2i;
using engine::Vec3;

namespace {

// Soldiers' aim spreads with distance: a near one is far deadlier.
constexpr float NEAR_DISTANCE = 3.0f;
constexpr float FAR_DISTANCE = 14.0f;
// Score per world unit of walking.
constexpr float WALK_WEIGHT = 0.09f;
// A cell from which a soldier can be shot is worth this much while the gun is loaded.
constexpr float TARGET_BONUS = 1.35f;
constexpr float SHELTER_WEIGHT = 0.35f;
constexpr float COVER_BONUS = 0.25f;
// Keep this far from soldiers (units); closer costs CROWD_WEIGHT per unit short.
constexpr float CROWD_DISTANCE = 2.6f;
constexpr float CROWD_WEIGHT = 0.7f;
// Soldiers come in over the area's edge: keep a few cells off it.
constexpr int EDGE_CELLS = 3;
constexpr float EDGE_PENALTY = 0.6f;
constexpr float HAZARD_PENALTY = 12.0f;
constexpr float SEEK_WEIGHT = 0.3f;
constexpr int DANGER_COST = 60;
constexpr int NEAR_SEARCH_COST = 150;
constexpr float BOUND_MARGIN = 1e-3f;

float Threat(const SeenSoldier& s, float distance) {
    const float nearness = 1.0f - std::clamp((distance - NEAR_DISTANCE) / (FAR_DISTANCE - NEAR_DISTANCE), 0.0f, 1.0f);
    float w = 0.55f + 0.9f * nearness;
    if (s.type == EnemyTypes::SNIPER) w += 0.5f;
    if (s.type == EnemyTypes::BOSS || s.type == EnemyTypes::EXPERT || s.type == EnemyTypes::EXPERT_HEAL) w += 0.25f;
    return w;
}

float BonusWorth(BonusTypes type) {
    switch (type) {
        case BonusTypes::SHIELD: return 2.2f;
        case BonusTypes::FREEZE_ALL: return 1.6f;
        case BonusTypes::FAST_WALK:
        case BonusTypes::STRONG_BULLET: return 1.0f;
        case BonusTypes::GRENADE: return 0.8f;
        case BonusTypes::GOLD: return 0.4f;
        case BonusTypes::GHOST_EYE: return 0.2f;
        case BonusTypes::NONE: return 0.0f;
    }
    return 0.0f;
}

float FlatDistance(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// What the cell itself adds to a score: cover beside it, the area's edge and
// what is about to explode there, in this order. Inlined: it runs for every
// scored cell, twice for most.
[[gnu::always_inline]] inline void AddPlaceTerms(float& score, const BotMap& map, const BotView& view, Vec2i cell,
                                                 const Vec3& at) {
    if (map.IsBesideCover(cell)) score -= COVER_BONUS;
    const int edge = std::min({cell.x, cell.y, map.CountX() - 1 - cell.x, map.CountY() - 1 - cell.y});
    if (edge < EDGE_CELLS) score += EDGE_PENALTY * static_cast<float>(EDGE_CELLS - edge);
    for (const Hazard& h : view.hazards) {
        const float d = FlatDistance(at, h.position);
        if (d < h.radius) score += HAZARD_PENALTY * (1.0f - 0.5f * d / h.radius);
    }
}

}  // namespace

BotTactics::Choice BotTactics::Choose(BotMap& map, const BotView& view, const BotSkill& skill, bool isSeeking) {
    noticed_.clear();
    noticedCells_.clear();
    for (const SeenSoldier& s : view.soldiers) {
        if (!s.isNoticed) continue;
        noticed_.push_back(&s);
        noticedCells_.push_back(map.CellOf(s.position));
    }
    const Vec2i start = map.NearestWalkable(map.CellOf(view.hero));
    // Walks through a blast zone cost dearly; from inside one the shortest way out is best.
    dangers_.clear();
    const Vec3 from = map.CenterOf(start);
    for (const Hazard& h : view.hazards) {
        const float dx = from.x - h.position.x;
        const float dz = from.z - h.position.z;
        if (dx * dx + dz * dz >= h.radius * h.radius) dangers_.emplace_back(h.position.x, h.position.z, h.radius);
    }
    map.Spread(start, SEARCH_COST + DANGER_COST, dangers_, DANGER_COST);
    Choice choice;
    choice.cell = start;
    choice.score = std::numeric_limits<float>::max();
    int seenHere = 0;
    choice.here = Score(map, view, skill, map.CellOf(view.hero), 0, isSeeking, seenHere);
    choice.seenBy = seenHere;
    for (const Vec2i& c : map.Reached()) {
        // Every other cell near by, every third one farther off, is enough to find a
        // good place at a fraction of the sight tests.
        if (c != start) {
            if (map.CostTo(c) <= NEAR_SEARCH_COST ? ((c.x + c.y) & 1) != 0 : (c.x % 3 != 0 || c.y % 3 != 0))
                continue;
        }
        int seenBy = 0;
        const float s = Score(map, view, skill, c, map.CostTo(c), isSeeking, seenBy, choice.score);
        if (s < choice.score) {
            choice.score = s;
            choice.cell = c;
        }
    }
    return choice;
}

float BotTactics::ScoreOf(const BotMap& map, const BotView& view, const BotSkill& skill, Vec2i cell,
                          bool isSeeking) const {
    noticedCells_.clear();
    for (const SeenSoldier* s : noticed_) noticedCells_.push_back(map.CellOf(s->position));
    int seenBy = 0;
    return Score(map, view, skill, cell, std::max(map.CostTo(cell), 0), isSeeking, seenBy);
}

float BotTactics::Score(const BotMap& map, const BotView& view, const BotSkill& skill, Vec2i cell, int cost,
                        bool isSeeking, int& seenBy, float bound) const {
    const Vec3 at = map.CenterOf(cell);
    float exposure = 0.0f;
    float crowd = 0.0f;
    bool hasTarget = false;
    float nearest = std::numeric_limits<float>::max();
    seenBy = 0;
    // The sight tests are most of the cost. Everything else is known first, so a
    // cell already worse than `bound` with the soldiers seen so far is given up:
    // the best cell and its score stay exactly what the full sum gives. A cell
    // given up still counts its questions as asked: a pair asked both ways keeps
    // the first answer.
    const bool isBounded = bound < NO_BOUND && skill.caution >= 0.0f;
    auto giveUp = [&](size_t from, float least) {
        for (size_t i = from; i < noticed_.size(); ++i) map.NoteSightAsked(noticedCells_[i], cell);
        return least;
    };
    // What the cell scores at least whoever sees it, and the bonuses' part of it.
    float unseen = 0.0f;
    float bonusCredit = 0.0f;
    if (isBounded) {
        unseen = static_cast<float>(cost) / static_cast<float>(BotMap::STEP) * map.CellSize() * WALK_WEIGHT -
                 SHELTER_WEIGHT * static_cast<float>(std::min(map.Safety(cell), 255)) / 255.0f;
        if (view.isArmed) unseen -= TARGET_BONUS;
        AddPlaceTerms(unseen, map, view, cell, at);
        if (skill.collectBonuses) {
            for (const LyingBonus& b : view.bonuses) {
                if (FlatDistance(at, b.position) < 0.5f) bonusCredit += BonusWorth(b.type);
            }
        }
        // Well above the rounding of either sum.
        if (unseen - bonusCredit > bound + BOUND_MARGIN) return giveUp(0, unseen - bonusCredit);
    }
    distances_.resize(noticed_.size());
    for (size_t i = 0; i < noticed_.size(); ++i) {
        const float d = FlatDistance(at, noticed_[i]->position);
        distances_[i] = d;
        nearest = std::min(nearest, d);
        if (d < CROWD_DISTANCE) crowd += (CROWD_DISTANCE - d) * CROWD_WEIGHT;
    }
    if (isBounded) {
        unseen += crowd;
        if (isSeeking && nearest < std::numeric_limits<float>::max()) unseen += SEEK_WEIGHT * nearest;
        if (unseen - bonusCredit > bound + BOUND_MARGIN) return giveUp(0, unseen - bonusCredit);
    }
    const float exposureWeight = skill.caution * (view.isArmed ? 1.0f : 1.6f);
    for (size_t i = 0; i < noticed_.size(); ++i) {
        const SeenSoldier* s = noticed_[i];
        if (!map.HasSight(noticedCells_[i], cell)) continue;
        ++seenBy;
        exposure += Threat(*s, distances_[i]);
        if (s->canBeHit) hasTarget = true;
        if (isBounded) {
            // Bonuses count only while at most one soldier sees the cell.
            const float least = unseen + exposure * exposureWeight - (seenBy <= 1 ? bonusCredit : 0.0f);
            if (least > bound + BOUND_MARGIN) return giveUp(i + 1, least);
        }
    }
    float score = exposure * skill.caution * (view.isArmed ? 1.0f : 1.6f);
    score += crowd;
    score += static_cast<float>(cost) / static_cast<float>(BotMap::STEP) * map.CellSize() * WALK_WEIGHT;
    if (view.isArmed && hasTarget) score -= TARGET_BONUS;
    score -= SHELTER_WEIGHT * static_cast<float>(std::min(map.Safety(cell), 255)) / 255.0f;
    AddPlaceTerms(score, map, view, cell, at);
    if (skill.collectBonuses && seenBy <= 1) {
        for (const LyingBonus& b : view.bonuses) {
            if (FlatDistance(at, b.position) < 0.5f) score -= BonusWorth(b.type);
        }
    }
    if (isSeeking && nearest < std::numeric_limits<float>::max()) score += SEEK_WEIGHT * nearest;
    return score;
}

}  // namespace Bot
