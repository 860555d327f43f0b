#!/usr/bin/env python3
"""Builds the balance document assets/data/game_start_values.json.

The campaign runs through 100 target countries from the weakest (power index
99) to the strongest (index 0); the document lists them in power order, then
every other country of the world (they appear on the globe and in the flag
list but are never fought).

Power ranking: a weighted sum of logarithms of rounded public figures (about
2022): military expenditure (US$ billions), active military personnel
(thousands), population (millions), land area (thousand km2) and the size of
the nuclear arsenal (warheads). Terrain: each country's dominant climate picks
its ground, its weather and how much cover the battle area gets. The armies,
rewards and enemy parameters rise smoothly with the campaign progress p
(0 at index 99, 1 at index 0).

Tune the weights and curves below, run this script, then check the result:
    python3 tools/data/make_game_start_values.py
    karvelon-sim validate-data assets/data/game_start_values.json
Standard library only.
"""

import argparse
import json
import math
import os
import sys

TARGET_COUNT = 100

# ---- ranking -------------------------------------------------------------

WEIGHTS = {
    "budget": 0.45,    # military expenditure, US$ bn
    "military": 0.25,  # active personnel, thousands
    "population": 0.15,  # millions
    "area": 0.10,      # thousand km2
    "nuclear": 0.12,   # warheads
}

# Climates: ground type, weather cycle, obstacle base count, day time.
# Ground: DESERT 0, ASPHALT 1, GRASS 2, SEMI_GRASS 3, SNOW 4, DIRT 5.
# Weather: CLEAR 0, AFTERNOON 1, RAIN 2, SNOW 3. Day time: DAY 0, NIGHT 1.
CLIMATES = {
    "desert":        (0, [0, 1, 0], 6, 0),
    "arid":          (5, [0, 1], 8, 0),
    "savanna":       (5, [1, 0, 2], 7, 0),
    "highland":      (5, [1, 0, 2], 10, 0),
    "temperate":     (2, [2, 0, 1], 10, 0),
    "mediterranean": (3, [0, 1], 9, 0),
    "tropical":      (3, [2, 1, 2, 0], 11, 0),
    "cold":          (4, [3, 3, 0], 9, 1),
    "alpine":        (4, [3, 0, 3], 11, 0),
    "urban":         (1, [0, 2, 1], 12, 0),
}

# name, population (M), active military (k), military budget (US$ bn),
# area (k km2), climate, nuclear warheads. Rounded public figures, about 2022.
COUNTRIES = [
    ("United States", 333, 1390, 877, 9834, "temperate", 5400),
    ("China", 1412, 2035, 292, 9597, "temperate", 400),
    ("Russia", 144, 1150, 86, 17098, "cold", 6000),
    ("India", 1417, 1455, 81, 3287, "tropical", 160),
    ("United Kingdom", 67, 150, 68, 243, "temperate", 225),
    ("Saudi Arabia", 36, 257, 75, 2150, "desert", 0),
    ("Germany", 84, 183, 56, 357, "temperate", 0),
    ("France", 68, 203, 54, 552, "temperate", 290),
    ("South Korea", 52, 555, 46, 100, "temperate", 0),
    ("Japan", 125, 247, 46, 378, "temperate", 0),
    ("Ukraine", 38, 500, 44, 604, "temperate", 0),
    ("Italy", 59, 161, 34, 301, "mediterranean", 0),
    ("Australia", 26, 60, 32, 7692, "desert", 0),
    ("Israel", 9.6, 170, 23, 22, "desert", 90),
    ("Brazil", 215, 366, 20, 8516, "tropical", 0),
    ("Canada", 39, 67, 27, 9985, "cold", 0),
    ("Spain", 48, 122, 20, 506, "mediterranean", 0),
    ("Turkey", 85, 355, 11, 784, "mediterranean", 0),
    ("Poland", 38, 114, 17, 313, "temperate", 0),
    ("Iran", 88, 610, 6.8, 1648, "desert", 0),
    ("Pakistan", 235, 651, 10, 882, "arid", 165),
    ("Netherlands", 17.7, 34, 15.6, 42, "temperate", 0),
    ("Taiwan", 23.9, 169, 12.5, 36, "tropical", 0),
    ("Algeria", 45, 139, 9.1, 2382, "desert", 0),
    ("Qatar", 2.7, 17, 15.4, 11.6, "desert", 0),
    ("Singapore", 5.6, 51, 11.7, 0.73, "urban", 0),
    ("United Arab Emirates", 9.4, 63, 20, 84, "desert", 0),
    ("Kuwait", 4.3, 17, 8.2, 17.8, "desert", 0),
    ("Egypt", 111, 438, 4.6, 1002, "desert", 0),
    ("Indonesia", 276, 395, 9.0, 1905, "tropical", 0),
    ("Mexico", 127, 216, 8.5, 1964, "arid", 0),
    ("Sweden", 10.5, 15, 8.6, 450, "cold", 0),
    ("Norway", 5.5, 25, 8.2, 385, "cold", 0),
    ("Greece", 10.4, 132, 8.1, 132, "mediterranean", 0),
    ("Colombia", 52, 293, 10.0, 1142, "tropical", 0),
    ("Switzerland", 8.8, 20, 5.8, 41, "alpine", 0),
    ("Thailand", 72, 361, 5.7, 513, "tropical", 0),
    ("Vietnam", 98, 482, 6.0, 331, "tropical", 0),
    ("Philippines", 115, 145, 4.2, 300, "tropical", 0),
    ("Denmark", 5.9, 15, 5.5, 43, "temperate", 0),
    ("Belgium", 11.7, 23, 6.0, 31, "temperate", 0),
    ("Romania", 19, 71, 5.2, 238, "temperate", 0),
    ("Chile", 19.6, 68, 5.6, 756, "arid", 0),
    ("Argentina", 46, 72, 2.6, 2780, "temperate", 0),
    ("North Korea", 26, 1280, 4.0, 121, "cold", 30),
    ("Myanmar", 54, 406, 2.7, 677, "tropical", 0),
    ("Nigeria", 218, 143, 3.1, 924, "savanna", 0),
    ("South Africa", 60, 74, 3.0, 1221, "arid", 0),
    ("Iraq", 44, 193, 4.7, 438, "desert", 0),
    ("Morocco", 37, 196, 5.0, 447, "desert", 0),
    ("Finland", 5.5, 24, 4.8, 338, "cold", 0),
    ("Czechia", 10.5, 27, 3.8, 79, "temperate", 0),
    ("Portugal", 10.3, 27, 4.1, 92, "mediterranean", 0),
    ("Austria", 9.0, 23, 3.9, 84, "alpine", 0),
    ("Oman", 4.6, 43, 5.8, 310, "desert", 0),
    ("Malaysia", 33.9, 113, 3.7, 330, "tropical", 0),
    ("Bangladesh", 171, 163, 4.8, 148, "tropical", 0),
    ("Azerbaijan", 10.1, 64, 2.7, 87, "arid", 0),
    ("Kazakhstan", 19.6, 39, 1.1, 2725, "arid", 0),
    ("Hungary", 9.7, 32, 2.9, 93, "temperate", 0),
    ("Peru", 34, 81, 2.6, 1285, "highland", 0),
    ("Ethiopia", 123, 138, 1.0, 1104, "highland", 0),
    ("Angola", 35.6, 107, 1.6, 1247, "savanna", 0),
    ("Venezuela", 28, 123, 0.5, 916, "tropical", 0),
    ("Belarus", 9.2, 48, 0.9, 208, "temperate", 0),
    ("Uzbekistan", 35, 48, 1.4, 449, "desert", 0),
    ("Serbia", 6.7, 28, 1.4, 88, "temperate", 0),
    ("Ecuador", 18, 41, 2.4, 256, "tropical", 0),
    ("Cuba", 11.2, 49, 1.0, 110, "tropical", 0),
    ("Syria", 22, 170, 1.5, 185, "desert", 0),
    ("New Zealand", 5.1, 9, 3.1, 268, "temperate", 0),
    ("Ireland", 5.1, 8.5, 1.2, 70, "temperate", 0),
    ("Slovakia", 5.4, 17, 2.0, 49, "temperate", 0),
    ("Croatia", 3.9, 15, 1.4, 57, "mediterranean", 0),
    ("Bulgaria", 6.5, 37, 1.3, 111, "temperate", 0),
    ("Jordan", 11.3, 100, 2.1, 89, "desert", 0),
    ("Lebanon", 5.5, 60, 0.3, 10.4, "mediterranean", 0),
    ("Libya", 6.8, 30, 1.5, 1760, "desert", 0),
    ("Tunisia", 12.4, 36, 1.1, 164, "desert", 0),
    ("Kenya", 54, 24, 1.1, 580, "savanna", 0),
    ("Sudan", 47, 104, 1.0, 1886, "desert", 0),
    ("DR Congo", 99, 134, 0.8, 2345, "tropical", 0),
    ("Sri Lanka", 22, 255, 1.2, 66, "tropical", 0),
    ("Bolivia", 12, 34, 0.6, 1099, "highland", 0),
    ("Paraguay", 6.8, 14, 0.3, 407, "tropical", 0),
    ("Uruguay", 3.4, 22, 0.9, 176, "temperate", 0),
    ("Lithuania", 2.8, 23, 1.9, 65, "temperate", 0),
    ("Latvia", 1.9, 7, 0.9, 65, "temperate", 0),
    ("Estonia", 1.3, 7, 0.8, 45, "cold", 0),
    ("Slovenia", 2.1, 7, 0.7, 20, "alpine", 0),
    ("Turkmenistan", 6.4, 37, 0.3, 488, "desert", 0),
    ("Armenia", 2.8, 43, 0.8, 30, "highland", 0),
    ("Georgia", 3.7, 21, 0.4, 70, "highland", 0),
    ("Bahrain", 1.5, 18, 1.4, 0.78, "desert", 0),
    ("Cambodia", 16.8, 124, 0.7, 181, "tropical", 0),
    ("Mongolia", 3.4, 10, 0.1, 1564, "arid", 0),
    ("Nepal", 30, 97, 0.4, 147, "alpine", 0),
    ("Chad", 17.7, 33, 0.3, 1284, "desert", 0),
    ("Cameroon", 27.9, 25, 0.4, 475, "tropical", 0),
    ("Zambia", 20, 15, 0.3, 753, "savanna", 0),
    ("Zimbabwe", 16.3, 30, 0.1, 391, "savanna", 0),
    ("Tanzania", 65, 27, 0.6, 947, "savanna", 0),
    ("Uganda", 47, 45, 1.0, 241, "tropical", 0),
    ("Mozambique", 33, 11, 0.2, 801, "tropical", 0),
    ("Ghana", 33.5, 16, 0.2, 239, "tropical", 0),
    ("Yemen", 33.7, 40, 1.0, 528, "desert", 0),
    ("Afghanistan", 41, 80, 0.5, 652, "highland", 0),
    ("South Sudan", 10.9, 53, 0.1, 644, "savanna", 0),
    ("Mali", 22.6, 21, 0.6, 1240, "desert", 0),
    ("Niger", 26, 33, 0.3, 1267, "desert", 0),
    ("Burkina Faso", 22.7, 11, 0.5, 274, "savanna", 0),
    ("Ivory Coast", 28, 27, 0.6, 322, "tropical", 0),
    ("Senegal", 17.3, 14, 0.4, 197, "savanna", 0),
    ("Madagascar", 29.6, 14, 0.1, 587, "tropical", 0),
    ("Botswana", 2.6, 9, 0.5, 582, "arid", 0),
    ("Namibia", 2.6, 10, 0.4, 825, "desert", 0),
    ("Guatemala", 17.4, 18, 0.4, 109, "tropical", 0),
    ("Honduras", 10.4, 15, 0.4, 112, "tropical", 0),
    ("El Salvador", 6.3, 25, 0.3, 21, "tropical", 0),
    ("Nicaragua", 6.9, 12, 0.1, 130, "tropical", 0),
    ("Dominican Republic", 11.2, 56, 0.6, 49, "tropical", 0),
    ("Albania", 2.8, 7, 0.3, 29, "mediterranean", 0),
    ("North Macedonia", 1.8, 8, 0.2, 26, "temperate", 0),
    ("Bosnia and Herzegovina", 3.2, 10, 0.2, 51, "temperate", 0),
    ("Montenegro", 0.6, 2, 0.1, 13.8, "mediterranean", 0),
    ("Moldova", 2.5, 5, 0.05, 34, "temperate", 0),
    ("Luxembourg", 0.65, 0.4, 0.6, 2.6, "temperate", 0),
    ("Cyprus", 1.25, 12, 0.5, 9.3, "mediterranean", 0),
    ("Kyrgyzstan", 6.9, 11, 0.1, 200, "alpine", 0),
    ("Tajikistan", 10, 9, 0.1, 143, "alpine", 0),
    ("Laos", 7.5, 29, 0.02, 237, "tropical", 0),
    ("Eritrea", 3.7, 200, 0.1, 118, "desert", 0),
    ("Somalia", 17.6, 14, 0.1, 638, "desert", 0),
    ("Mauritania", 4.7, 16, 0.2, 1031, "desert", 0),
    ("Gabon", 2.4, 5, 0.3, 268, "tropical", 0),
    ("Congo", 6.0, 10, 0.3, 342, "tropical", 0),
    ("Central African Republic", 5.6, 9, 0.04, 623, "tropical", 0),
    ("Rwanda", 13.8, 33, 0.2, 26, "highland", 0),
    ("Burundi", 12.9, 30, 0.07, 28, "highland", 0),
    ("Benin", 13.4, 12, 0.1, 115, "tropical", 0),
    ("Togo", 8.8, 9, 0.1, 57, "tropical", 0),
    ("Guinea", 13.9, 10, 0.2, 246, "tropical", 0),
    ("Sierra Leone", 8.6, 9, 0.03, 72, "tropical", 0),
    ("Liberia", 5.3, 2, 0.02, 111, "tropical", 0),
    ("Malawi", 20.4, 11, 0.06, 118, "savanna", 0),
    ("Djibouti", 1.1, 10, 0.2, 23, "desert", 0),
    ("Equatorial Guinea", 1.7, 1.5, 0.1, 28, "tropical", 0),
    ("Guinea-Bissau", 2.1, 4, 0.02, 36, "tropical", 0),
    ("Gambia", 2.7, 1, 0.01, 11.3, "savanna", 0),
    ("Lesotho", 2.3, 2, 0.04, 30, "highland", 0),
    ("Eswatini", 1.2, 3, 0.07, 17.4, "savanna", 0),
    ("Cape Verde", 0.6, 1, 0.01, 4.0, "arid", 0),
    ("Comoros", 0.8, 0.5, 0.01, 1.9, "tropical", 0),
    ("Sao Tome and Principe", 0.2, 0.3, 0.003, 0.96, "tropical", 0),
    ("Seychelles", 0.1, 0.4, 0.02, 0.46, "tropical", 0),
    ("Mauritius", 1.3, 0, 0.02, 2.0, "tropical", 0),
    ("Panama", 4.4, 12, 0.8, 75, "tropical", 0),
    ("Costa Rica", 5.2, 0, 0.5, 51, "tropical", 0),
    ("Jamaica", 2.8, 6, 0.2, 11, "tropical", 0),
    ("Haiti", 11.6, 0.5, 0.02, 28, "tropical", 0),
    ("Trinidad and Tobago", 1.5, 4, 0.3, 5.1, "tropical", 0),
    ("Bahamas", 0.4, 1.5, 0.1, 13.9, "tropical", 0),
    ("Barbados", 0.28, 0.6, 0.04, 0.43, "tropical", 0),
    ("Belize", 0.4, 1.5, 0.03, 23, "tropical", 0),
    ("Guyana", 0.8, 3.4, 0.08, 215, "tropical", 0),
    ("Suriname", 0.6, 1.8, 0.05, 164, "tropical", 0),
    ("Saint Lucia", 0.18, 0, 0.01, 0.6, "tropical", 0),
    ("Grenada", 0.12, 0, 0.005, 0.34, "tropical", 0),
    ("Saint Vincent and the Grenadines", 0.1, 0, 0.005, 0.39, "tropical", 0),
    ("Antigua and Barbuda", 0.09, 0.2, 0.01, 0.44, "tropical", 0),
    ("Dominica", 0.07, 0, 0.005, 0.75, "tropical", 0),
    ("Saint Kitts and Nevis", 0.05, 0.3, 0.005, 0.26, "tropical", 0),
    ("Iceland", 0.38, 0, 0.05, 103, "cold", 0),
    ("Malta", 0.52, 1.7, 0.08, 0.32, "mediterranean", 0),
    ("Andorra", 0.08, 0, 0, 0.47, "alpine", 0),
    ("Monaco", 0.04, 0.25, 0, 0.002, "urban", 0),
    ("Liechtenstein", 0.04, 0, 0, 0.16, "alpine", 0),
    ("San Marino", 0.034, 0.1, 0, 0.061, "mediterranean", 0),
    ("Vatican City", 0.0008, 0.1, 0, 0.00044, "urban", 0),
    ("Kosovo", 1.8, 2.5, 0.1, 10.9, "temperate", 0),
    ("Palestine", 5.2, 0, 0, 6.0, "desert", 0),
    ("Bhutan", 0.78, 8, 0.03, 38, "alpine", 0),
    ("Maldives", 0.52, 4, 0.1, 0.3, "tropical", 0),
    ("Brunei", 0.45, 7, 0.45, 5.8, "tropical", 0),
    ("Timor-Leste", 1.34, 2, 0.04, 15, "tropical", 0),
    ("Papua New Guinea", 10.1, 4, 0.1, 463, "tropical", 0),
    ("Fiji", 0.93, 4, 0.06, 18.3, "tropical", 0),
    ("Solomon Islands", 0.7, 0, 0, 28.9, "tropical", 0),
    ("Vanuatu", 0.33, 0, 0, 12.2, "tropical", 0),
    ("Samoa", 0.22, 0, 0, 2.8, "tropical", 0),
    ("Tonga", 0.1, 0.6, 0.01, 0.75, "tropical", 0),
    ("Kiribati", 0.13, 0, 0, 0.8, "tropical", 0),
    ("Micronesia", 0.11, 0, 0, 0.7, "tropical", 0),
    ("Marshall Islands", 0.04, 0, 0, 0.18, "tropical", 0),
    ("Palau", 0.018, 0, 0, 0.46, "tropical", 0),
    ("Nauru", 0.012, 0, 0, 0.021, "tropical", 0),
    ("Tuvalu", 0.011, 0, 0, 0.026, "tropical", 0),
]


def power_score(population, military, budget, area, nuclear):
    return (WEIGHTS["budget"] * math.log(budget + 0.01)
            + WEIGHTS["military"] * math.log(military + 1)
            + WEIGHTS["population"] * math.log(population + 0.1)
            + WEIGHTS["area"] * math.log(area + 1)
            + WEIGHTS["nuclear"] * math.log(nuclear + 1))


# ---- armies and parameters -----------------------------------------------

SOLDIERS_FIRST = 12   # the weakest target: a short war of rookies
SOLDIERS_LAST = 152   # the strongest: a long war of every kind
SOLDIERS_CURVE = 1.3

# Kind: (progress at which it first appears, its share of the war at p = 1).
# Rookies fill what is left; bosses are counted separately.
KINDS = [
    ("NORMAL", 0.02, 0.16),
    ("SNIPER", 0.08, 0.06),
    ("EXPERT", 0.12, 0.13),
    ("LOCKER", 0.18, 0.06),
    ("FREEZER", 0.25, 0.06),
    ("FLASHBANG", 0.32, 0.06),
    ("SMOKER", 0.40, 0.05),
    ("EXPERT_HEAL", 0.48, 0.08),
    ("GHOST", 0.58, 0.09),
]
BOSS_START = 0.65
BOSS_MAX = 6
GRENADE_START = 0.06
GRENADE_SHARE = 0.22
# Past the fortieth strongest country (power index 40) the armies grow at a fifth
# of the pace: every kind is drawn from there towards its full count, so the
# strongest wars stay winnable. Grenades keep the full curve.
EASE_START = (TARGET_COUNT - 1 - 40) / (TARGET_COUNT - 1)
EASE = 0.2


def lerp(a, b, p):
    return a + (b - a) * p


def ramp(p, start):
    """0 before `start`, rising from just above 0 to 1 at p = 1 (fast at first)."""
    if p < start:
        return None
    return math.sqrt((p - start) / (1.0 - start))


def army(p):
    total = round(SOLDIERS_FIRST + (SOLDIERS_LAST - SOLDIERS_FIRST) * p ** SOLDIERS_CURVE)
    counts = {}
    for kind, start, share in KINDS:
        r = ramp(p, start)
        counts[kind] = 0 if r is None else max(1, math.floor(total * share * r))
    r = ramp(p, BOSS_START)
    counts["BOSS"] = 0 if r is None else max(1, min(BOSS_MAX, 1 + math.floor((BOSS_MAX - 1) * r)))
    counts["ROOKIE"] = total - sum(counts.values())
    if counts["ROOKIE"] < 0:
        raise SystemExit("army shares add up to more than the war at p=%.3f" % p)
    capable = sum(counts[k] for k in ("ROOKIE", "NORMAL", "EXPERT", "EXPERT_HEAL", "GHOST"))
    r = ramp(p, GRENADE_START)
    grenades = 0 if r is None else min(capable, max(1, math.floor(total * GRENADE_SHARE * r)))
    return total, counts, grenades


def eased_army(p):
    total, counts, grenades = army(p)
    if p <= EASE_START:
        return total, counts, grenades
    base_total, base, _ = army(EASE_START)
    eased = {k: round(base[k] + (counts[k] - base[k]) * EASE) for k in counts if k != "ROOKIE"}
    eased_total = round(base_total + (total - base_total) * EASE)
    eased["ROOKIE"] = eased_total - sum(eased.values())
    capable = sum(eased[k] for k in ("ROOKIE", "NORMAL", "EXPERT", "EXPERT_HEAL", "GHOST"))
    return eased_total, eased, min(capable, grenades)


def round_to(value, step):
    return int(step * round(value / step))


def country_entry(index, name, climate, p, is_target):
    ground, weathers, obstacle_base, day_time = CLIMATES[climate]
    # The same country always gets the same weather; neighbours in the list vary.
    weather = weathers[sum(map(ord, name)) % len(weathers)]
    total, counts, grenades = eased_army(p)
    cover = obstacle_base + (round(4 * p) if is_target else 0)
    entry = {
        "RANK": index + 1,
        "NAME": name,
        "WEATHER": weather,
        "DAY_TIME": day_time,
        "GROUND_TYPE": ground,
        "OBSTACLE_COUNT": min(cover, 16),
        "GOLD": round_to(60 + 1440 * p ** 1.5, 5),
        "ROOKIE": counts["ROOKIE"],
        "NORMAL": counts["NORMAL"],
        "FREEZER": counts["FREEZER"],
        "LOCKER": counts["LOCKER"],
        "FLASHBANG": counts["FLASHBANG"],
        "EXPERT": counts["EXPERT"],
        "SMOKER": counts["SMOKER"],
        "EXPERT_HEAL": counts["EXPERT_HEAL"],
        "SNIPER": counts["SNIPER"],
        "GHOST": counts["GHOST"],
        "BOSS": counts["BOSS"],
        "SINGLE_SHOT_MULTI_SHOT_PERCENT": round(lerp(95, 35, p)),
        "GRENADE_SOLDIER": grenades,
        "SMOKER_BOMB": 1 + round(2 * p) if counts["SMOKER"] > 0 else 0,
        "BONUS_FREEZE_ALL": 1 + math.floor(2 * p),
        "BONUS_FAST_WALK": 1 + math.floor(2 * p),
        "BONUS_STRONG_BULLET": 1 + math.floor(2 * p),
        "BONUS_SHIELD": 1 + math.floor(2 * p),
        "BONUS_GHOST_EYE": 1 + math.floor(2 * p),
        "BONUS_GOLD": 1 + math.floor(3 * p),
        "ROOKIE_SPEED": round_to(lerp(250, 320, p), 5),
        "NORMAL_SPEED": round_to(lerp(270, 340, p), 5),
        "FREEZER_SPEED": round_to(lerp(280, 350, p), 5),
        "LOCKER_SPEED": round_to(lerp(280, 350, p), 5),
        "FLASHBANG_SPEED": round_to(lerp(280, 350, p), 5),
        "EXPERT_SPEED": round_to(lerp(300, 380, p), 5),
        "SMOKER_SPEED": round_to(lerp(280, 350, p), 5),
        "EXPERT_HEAL_SPEED": round_to(lerp(300, 380, p), 5),
        "SNIPER_SPEED": round_to(lerp(240, 300, p), 5),
        "GHOST_SPEED": round_to(lerp(320, 400, p), 5),
        "BOSS_SPEED": round_to(lerp(250, 320, p), 5),
        "HAND_GUN_BULLET": round(lerp(3, 7, p)),
        "MACHINE_GUN_BULLET": round(lerp(8, 20, p)),
        "SNIPER_BULLET": round(lerp(2, 5, p)),
        "HAND_GUN_BULLET_SPEED": round(lerp(10, 16, p), 1),
        "MACHINE_GUN_BULLET_SPEED": round(lerp(12, 18, p), 1),
        "SNIPER_GUN_BULLET_SPEED": round(lerp(24, 36, p), 1),
        "FREEZE_GUN_BULLET_SPEED": round(lerp(9, 13, p), 1),
        "LOCKER_GUN_BULLET_SPEED": round(lerp(9, 13, p), 1),
        "FLASHBAG_GUN_BULLET_SPEED": round(lerp(9, 13, p), 1),
        "REMEMBER_TIME": round_to(lerp(150, 450, p), 10),
        "SNIPER_REMEMBER_TIME": round_to(lerp(300, 700, p), 10),
        "TOTAL_SOLDIER": total,
    }
    return entry


# ---- hero and weapons ----------------------------------------------------

HERO = {
    # A new hero record takes this plus one: 100, the first battle.
    "CURRENT_COUNTRY_INDEX": 99,
    "LIFE_START": 3, "LIFE_MAX": 8, "LIFE_SINGLE_UPGRADE_VALUE": 1, "LIFE_UPGRADE_PRICE": 600,
    "SPEED_START": 400, "SPEED_MAX": 600, "SPEED_SINGLE_UPGRADE_VALUE": 25, "SPEED_UPGRADE_PRICE": 250,
    "WEAPON_SLOT_OPENED_MAX": 5, "WEAPON_SLOT_UPGRADE_PRICE": 1000,
    "GRENADE_CAPACITY_START": 2, "GRENADE_CAPACITY_MAX": 6, "GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE": 1,
    "GRENADE_UPGRADE_PRICE": 300,
    "MINE_CAPACITY_START": 1, "MINE_CAPACITY_MAX": 5, "MINE_CAPACITY_SINGLE_UPGRADE_VALUE": 1,
    "MINE_UPGRADE_PRICE": 350,
    "UNLOCK_SKIN_PRICE": 750,
}

# Speeds, ranges, radii and times in hundredths; capacities and counts plain.
HAND_GUN = {
    "BULLET_SPEED_START": 2500, "BULLET_SPEED_MAX": 4000, "BULLET_SPEED_SINGLE_UPGRADE_VALUE": 300,
    "BULLET_CAPACITY_START": 8, "BULLET_CAPACITY_MAX": 14, "BULLET_CAPACITY_SINGLE_UPGRADE_VALUE": 1,
    "RELOAD_TIME_START": 180, "RELOAD_TIME_MIN": 100, "RELOAD_TIME_SINGLE_UPGRADE_VALUE": -15,
    "BUY_PRICE": 0, "UPGRADE_PRICE": 150,
}
MACHINE_GUN = {
    "BULLET_SPEED_START": 2800, "BULLET_SPEED_MAX": 4000, "BULLET_SPEED_SINGLE_UPGRADE_VALUE": 200,
    "BULLET_CAPACITY_START": 25, "BULLET_CAPACITY_MAX": 45, "BULLET_CAPACITY_SINGLE_UPGRADE_VALUE": 4,
    "RELOAD_TIME_START": 250, "RELOAD_TIME_MIN": 150, "RELOAD_TIME_SINGLE_UPGRADE_VALUE": -20,
    # The help after the first battle buys it with that battle's 100 gold: no more.
    "UPGRADE_PRICE": 250, "BUY_PRICE": 100,
}
SHOT_GUN = {
    "BULLET_SPEED": 2200,
    "BULLET_RANGE_START": 500, "BULLET_RANGE_MAX": 800, "BULLET_RANGE_SINGLE_UPGRADE_VALUE": 50,
    "BULLET_CAPACITY_START": 6, "BULLET_CAPACITY_MAX": 12, "BULLET_CAPACITY_SINGLE_UPGRADE_VALUE": 1,
    "RELOAD_TIME_START": 220, "RELOAD_TIME_MIN": 130, "RELOAD_TIME_SINGLE_UPGRADE_VALUE": -15,
    "UPGRADE_PRICE": 350, "BUY_PRICE": 1500,
}
GAUSS_GUN = {
    "BULLET_SPEED": 3000,
    "BULLET_IMPACT_RADIUS_START": 150, "BULLET_IMPACT_RADIUS_MAX": 300,
    "BULLET_IMPACT_RADIUS_SINGLE_UPGRADE_VALUE": 25,
    "BULLET_CAPACITY_START": 4, "BULLET_CAPACITY_MAX": 10, "BULLET_CAPACITY_SINGLE_UPGRADE_VALUE": 1,
    "RELOAD_TIME_START": 300, "RELOAD_TIME_MIN": 180, "RELOAD_TIME_SINGLE_UPGRADE_VALUE": -20,
    "UPGRADE_PRICE": 500, "BUY_PRICE": 3000, "DAMAGE": 100,
}
MISSILE_RAIN = {
    "MISSILE_COUNT_START": 6, "MISSILE_COUNT_MAX": 16, "MISSILE_COUNT_SINGLE_UPGRADE_VALUE": 2,
    "RELOAD_TIME_START": 2000, "RELOAD_TIME_MIN": 1000, "RELOAD_TIME_SINGLE_UPGRADE_VALUE": -200,
    "UPGRADE_PRICE": 600, "BUY_PRICE": 4000,
}
GRENADE = {"IMPACT_RADIUS": 300, "EXPLOSION_TIME": 4, "BUY_PRICE": 500, "DAMAGE": 100}
FREEZE_CIRCLE = {
    "EFFECT_TIME_START": 300, "EFFECT_TIME_MAX": 800, "EFFECT_TIME_SINGLE_UPGRADE_VALUE": 100,
    "RELOAD_TIME_START": 1800, "RELOAD_TIME_MIN": 900, "RELOAD_TIME_SINGLE_UPGRADE_VALUE": -180,
    "UPGRADE_PRICE": 550, "BUY_PRICE": 3500,
}
MINE = {"BUY_PRICE": 800, "DAMAGE": 100}


def build_document():
    names = [c[0] for c in COUNTRIES]
    if len(set(names)) != len(names):
        raise SystemExit("a country is listed twice")
    ranked = sorted(COUNTRIES, key=lambda c: (-power_score(c[1], c[2], c[3], c[4], c[6]), c[0]))
    countries = []
    for index, (name, _, _, _, _, climate, _) in enumerate(ranked):
        is_target = index < TARGET_COUNT
        p = (TARGET_COUNT - 1 - index) / (TARGET_COUNT - 1) if is_target else 0.0
        countries.append(country_entry(index, name, climate, p, is_target))
    return {
        "Version": [{"VERSION_NO": 1}],
        "Countries": countries,
        "Hero": [HERO],
        "HandGun": [HAND_GUN],
        "MachineGun": [MACHINE_GUN],
        "ShotGun": [SHOT_GUN],
        "GaussGun": [GAUSS_GUN],
        "MissileRain": [MISSILE_RAIN],
        "Grenade": [GRENADE],
        "FreezeCircle": [FREEZE_CIRCLE],
        "Mine": [MINE],
    }


def write_document(document, path):
    """One entry per line, so a change to a country is a one-line diff."""
    lines = ["{"]
    members = list(document.items())
    for m, (member, entries) in enumerate(members):
        lines.append('  "%s": [' % member)
        for e, entry in enumerate(entries):
            comma = "," if e + 1 < len(entries) else ""
            lines.append("    " + json.dumps(entry, ensure_ascii=True) + comma)
        lines.append("  ]" + ("," if m + 1 < len(members) else ""))
    lines.append("}")
    text = "\n".join(lines) + "\n"
    json.loads(text)  # what we write must read back
    with open(path, "w", encoding="ascii") as out:
        out.write(text)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.normpath(os.path.join(here, "..", "..", "assets", "data", "game_start_values.json"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=default, help="where to write (default: %(default)s)")
    parser.add_argument("--list", action="store_true", help="print the power order instead of writing")
    args = parser.parse_args()
    document = build_document()
    if args.list:
        for c in document["Countries"]:
            print("%3d %-34s total %3d  boss %d  ground %d weather %d obstacles %2d gold %4d" % (
                c["RANK"] - 1, c["NAME"], c["TOTAL_SOLDIER"], c["BOSS"], c["GROUND_TYPE"], c["WEATHER"],
                c["OBSTACLE_COUNT"], c["GOLD"]))
        return 0
    write_document(document, args.out)
    print("wrote %s: %d countries (%d targets)" % (args.out, len(document["Countries"]), TARGET_COUNT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
