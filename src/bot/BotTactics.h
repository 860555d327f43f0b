#pragma once
// Where the bot wants to stand: every cell the hero can reach soon is scored by
// how many noticed soldiers see it (and how close and deadly they are), how
// sheltered it is, how far the walk is, whether a soldier can be shot from it
// while the gun is loaded, and what lies or is about to explode nearby.
// Lower scores are better.
#include <vector>

#include "bot/BotSkill.h"
#include "bot/BotView.h"
#include "engine/core/Math.h"

namespace Bot {

class BotMap;

class BotTactics {
public:
    // How far the bot looks for a better place (walking cost, see BotMap).
    static constexpr int SEARCH_COST = 320;

    struct Choice {
        engine::Vec2i cell{-1, -1};
        float score = 0.0f;
        // The score of the hero's own cell.
        float here = 0.0f;
        // Noticed soldiers that see the hero's own cell.
        int seenBy = 0;
    };

    // Spreads over `map` from the hero's cell (the map keeps the spread for PathTo).
    // Seeking: nothing could be shot for a while, so the bot closes in.
    Choice Choose(BotMap& map, const BotView& view, const BotSkill& skill, bool isSeeking);

    // The score of one cell against the last Choose's soldiers and spread.
    float ScoreOf(const BotMap& map, const BotView& view, const BotSkill& skill, engine::Vec2i cell,
                  bool isSeeking) const;

private:
    // A cell that surely scores above `bound` is given up before all its sight
    // tests: the value returned is then only known to lie above `bound`.
    float Score(const BotMap& map, const BotView& view, const BotSkill& skill, engine::Vec2i cell, int cost,
                bool isSeeking, int& seenBy, float bound = NO_BOUND) const;

    static constexpr float NO_BOUND = 3.0e38f;

    std::vector<const SeenSoldier*> noticed_;
    // The cells the noticed soldiers stand on, found once per choice instead of per scored cell.
    mutable std::vector<engine::Vec2i> noticedCells_;
    // Each noticed soldier's distance from the cell being scored.
    mutable std::vector<float> distances_;
    std::vector<engine::Vec3> dangers_;
};

}  // namespace Bot
