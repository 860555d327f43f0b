#include "bot/BotSkill.h"

namespace Bot {

bool BotSkillByName(const std::string& name, BotSkill& skill) {
    BotSkill s;
    if (name == "weak") {
        s.reactionTime = 0.7f;
        s.aimError = 0.8f;
        s.tapInterval = 0.8f;
        s.leadFactor = 0.0f;
        s.dodgeChance = 0.15f;
        s.dodgeReaction = 0.35f;
        s.thinkInterval = 0.9f;
        s.caution = 0.6f;
        s.useExplosives = false;
        s.collectBonuses = false;
    } else if (name == "strong") {
        s.reactionTime = 0.2f;
        s.aimError = 0.15f;
        s.tapInterval = 0.3f;
        s.leadFactor = 0.9f;
        s.dodgeChance = 0.85f;
        s.dodgeReaction = 0.1f;
        s.thinkInterval = 0.25f;
        s.caution = 1.2f;
    } else if (name != "normal") {
        return false;
    }
    skill = s;
    return true;
}

}  // namespace Bot
