/*
 * Paints a country's flag from a short text code and hands it to the texture library as a picture.
 * A registered name becomes a generator that runs later: it looks the name up in a constant table,
 * splits the code into pattern, colours and optional emblem, paints them in that order on a
 * canvas, and frames the result with a dark edge. A name without a row gets a banner whose colours
 * come from a hash of the name. Nothing here changes after start, so the same name and size give
 * the same picture. Later shapes cover earlier ones, so drawing order matters throughout.
 */
#include "scenes/LooksFlags.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "scenes/LooksTextures.h"

namespace Scenes::Looks {

using engine::Color;
using engine::Vec2;

namespace {

// One design per country: a pattern letter, a colon and its colours, then an
// optional emblem in the middle ("+" kind ":" colour). Colours are six hex digits
// or one of the letters below.
//   H stripes across        V stripes down          N Nordic cross (field, cross[, inner])
//   C centred cross         X diagonal halves[, band] T hoist triangle (triangle, stripes...)
//   B hoist bar (bar, stripes...)                    Z canton (canton, its emblem, stripes...)
//   U thirteen stripes with a canton (a, b, canton)  R rhombus (field, rhombus)
//   D disc (field, disc)    Y two-coloured disc      Q quarters (top left, top right, bottom left, bottom right)
//   J the crosses of a union flag                    E a blue ensign with stars (field)
// Emblems: d disc, s star, c crescent with a star, r bar.
struct FlagDesign {
    std::string_view country;
    // For example, "H:FF9933,W,138808+d:000080" reads as three stripes across in orange, white and
    // green, with a blue disc in the middle.
    std::string_view design;
};

// Stripes in a design share the space equally, so a wider band is made by repeating its colour:
// "H:FCD116,FCD116,003893,CE1126" gives yellow two quarters of the height, and blue and red one
// quarter each. The views point at string literals, which live as long as the program.
constexpr FlagDesign FLAGS[] = {
    {"United States", "U:R,W,N"},
    {"China", "Z:DE2910,FFDE00,DE2910"},
    {"Russia", "H:W,0039A6,D52B1E"},
    {"India", "H:FF9933,W,138808+d:000080"},
    {"France", "V:0055A4,W,EF4135"},
    {"United Kingdom", "J"},
    {"Pakistan", "B:W,01411C+c:W"},
    {"Saudi Arabia", "H:006C35+r:W"},
    {"Brazil", "R:009C3B,FFDF00+d:002776"},
    {"Ukraine", "H:0057B7,FFD700"},
    {"Japan", "D:W,BC002D"},
    {"Germany", "H:K,DD0000,FFCE00"},
    {"South Korea", "Y:W,CD2E3A,0047A0"},
    {"Indonesia", "H:R,W"},
    {"Italy", "V:009246,W,CE2B37"},
    {"Canada", "V:D80621,W,W,D80621+s:D80621"},
    {"Australia", "E:00008B"},
    {"Israel", "H:W,0038B8,W,W,0038B8,W+s:0038B8"},
    {"Turkey", "H:E30A17+c:W"},
    {"Iran", "H:239F40,W,DA0000"},
    {"North Korea", "H:024FA2,ED1C27,ED1C27,024FA2+d:W"},
    {"Mexico", "V:006847,W,CE1126+d:8B5A2B"},
    {"Spain", "H:AA151B,F1BF00,F1BF00,AA151B"},
    {"Colombia", "H:FCD116,FCD116,003893,CE1126"},
    {"Vietnam", "H:DA251D+s:FFFF00"},
    {"Egypt", "H:CE1126,W,K+d:C09300"},
    {"Poland", "H:W,DC143C"},
    {"Algeria", "V:006233,W+c:D21034"},
    {"Thailand", "H:A51931,F4F5F8,2D2A4A,2D2A4A,F4F5F8,A51931"},
    {"Taiwan", "Z:000095,W,FE0000"},
    {"Bangladesh", "D:006A4E,F42A41"},
    {"Nigeria", "V:008751,W,008751"},
    {"Myanmar", "H:FECB00,34B233,EA2839+s:W"},
    {"Morocco", "H:C1272D+s:006233"},
    {"Iraq", "H:CE1126,W,K+s:007A3D"},
    {"Philippines", "T:W,0038A8,CE1126"},
    {"United Arab Emirates", "B:FF0000,00732F,W,K"},
    {"Greece", "U:0D5EAF,W,0D5EAF"},
    {"Chile", "Z:0039A6,W,W,D52B1E"},
    {"Netherlands", "H:AE1C28,W,21468B"},
    {"South Africa", "T:007A4D,DE3831,W,002395"},
    {"Malaysia", "U:CC0001,W,010066"},
    {"Argentina", "H:74ACDF,W,74ACDF+d:F6B40E"},
    {"Romania", "V:002B7F,FCD116,CE1126"},
    {"Peru", "V:D91023,W,D91023"},
    {"Ethiopia", "H:078930,FCDD09,DA121A+d:0F47AF"},
    {"Angola", "H:CC092F,K+d:FFCB00"},
    {"Sweden", "N:006AA7,FECC00"},
    {"Norway", "N:BA0C2F,W,00205B"},
    {"DR Congo", "X:007FFF,007FFF,CE1021"},
    {"Oman", "B:DB161B,W,DB161B,008000"},
    {"Sudan", "T:007229,D21034,W,K"},
    {"Syria", "H:CE1126,W,K+s:007A3D"},
    {"Singapore", "Z:EF3340,W,EF3340,W"},
    {"Qatar", "B:W,8D1B3D"},
    {"Sri Lanka", "B:FFBE29,00534E,FF5B00,8D153A"},
    {"Finland", "N:W,002F6C"},
    {"Ecuador", "H:FFDD00,FFDD00,034EA2,ED1C24+d:8B5A2B"},
    {"Belgium", "V:K,FDDA24,EF3340"},
    {"Jordan", "T:CE1126,K,W,007A3D"},
    {"Azerbaijan", "H:00B5E2,EF3340,509E2F+c:W"},
    {"Portugal", "V:046A38,046A38,DA291C,DA291C,DA291C+d:FFE900"},
    {"Uzbekistan", "H:0099B5,W,1EB53A"},
    {"Switzerland", "C:DA291C,W"},
    {"Czechia", "T:11457E,W,D7141A"},
    {"Kazakhstan", "H:00AFCA+d:FEC50C"},
    {"Kuwait", "T:K,007A3D,W,CE1126"},
    {"Austria", "H:ED2939,W,ED2939"},
    {"Hungary", "H:CE2939,W,477050"},
    {"Denmark", "N:C8102E,W"},
    {"Uganda", "H:K,FCDC04,D90000,K,FCDC04,D90000+d:W"},
    {"Yemen", "H:CE1126,W,K"},
    {"Kenya", "H:K,BB0000,006600+d:BB0000"},
    {"Venezuela", "H:FFCC00,00247D,CF142B"},
    {"Libya", "H:E70013,K,K,239E46+c:W"},
    {"Afghanistan", "V:K,BE0000,009900"},
    {"Cambodia", "H:032EA1,E00025,E00025,032EA1+d:W"},
    {"Tanzania", "X:1EB53A,00A3DD,K"},
    {"New Zealand", "E:012169"},
    {"Tunisia", "H:E70013+c:E70013"},
    {"Cuba", "T:CF142B,002A8F,W,002A8F,W,002A8F"},
    {"Belarus", "H:C8313E,C8313E,4AA657"},
    {"Bulgaria", "H:W,00966E,D62612"},
    {"Nepal", "H:DC143C+d:W"},
    {"Bolivia", "H:D52B1E,F9E300,007934"},
    {"Serbia", "H:C6363C,0C4076,W"},
    {"Mali", "V:14B53A,FCD116,CE1126"},
    {"Ivory Coast", "V:F77F00,W,009E60"},
    {"Slovakia", "H:W,0B4EA2,EE1C25"},
    {"Lithuania", "H:FDB913,006A44,C1272D"},
    {"Niger", "H:E05206,W,0DB02B+d:E05206"},
    {"Dominican Republic", "Q:002D62,CE1126,CE1126,002D62"},
    {"Cameroon", "V:007A5E,CE1126,FCD116+s:FCD116"},
    {"Chad", "V:002664,FECB00,C60C30"},
    {"Croatia", "H:FF0000,W,171796"},
    {"Uruguay", "H:W,0038A8,W,0038A8,W+d:FCD116"},
    {"Armenia", "H:D90012,0033A0,F2A800"},
    {"Burkina Faso", "H:EF2B2D,009E49+s:FCD116"},
    {"Ireland", "V:169B62,W,FF883E"},
    {"Turkmenistan", "B:C8102E,00843D+c:W"},
    {"Zambia", "H:198A00+d:EF7D00"},
    {"Guatemala", "V:4997D0,W,4997D0"},
    {"Senegal", "V:00853F,FDEF42,E31B23+s:00853F"},
    {"Panama", "Q:W,D21034,005293,W"},
    {"Honduras", "H:0073CF,W,0073CF+s:0073CF"},
    {"Mozambique", "T:D21034,009A44,K,FCE100"},
    {"Ghana", "H:CE1126,FCD116,006B3F+s:K"},
    {"Botswana", "H:75AADB,75AADB,W,K,W,75AADB,75AADB"},
    {"Paraguay", "H:D52B1E,W,0038A8+d:W"},
    {"Namibia", "X:003580,009543,D21034"},
    {"Bahrain", "B:W,CE1126"},
    {"Eritrea", "T:EA0437,12AD2B,4189DD"},
    {"South Sudan", "T:0F47AF,K,W,DA121A,W,078930"},
    {"Lebanon", "H:ED1C24,W,W,ED1C24+d:00A651"},
    {"Latvia", "H:9E3039,9E3039,W,9E3039,9E3039"},
    {"Georgia", "C:W,FF0000"},
    {"Mauritania", "H:D01C1F,00A95C,00A95C,00A95C,D01C1F+c:FFD700"},
    {"Congo", "X:009543,DC241F,FBDE4A"},
    {"Rwanda", "H:00A1DE,00A1DE,FAD201,20603D"},
    {"Zimbabwe", "T:W,006400,FFD200,D40000,K,D40000,FFD200,006400"},
    {"El Salvador", "H:0F47AF,W,0F47AF"},
    {"Estonia", "H:0072CE,K,W"},
    {"Guinea", "V:CE1126,FCD116,009460"},
    {"Madagascar", "B:W,FC3D32,007E3A"},
    {"Slovenia", "H:W,005DA4,ED1C24"},
    {"Somalia", "H:4189DD+s:W"},
    {"Gabon", "H:009E60,FCD116,3A75C4"},
    {"Cyprus", "H:W+d:D47600"},
    {"Mongolia", "V:C4272F,015197,C4272F"},
    {"Benin", "B:008751,FCD116,E8112D"},
    {"Albania", "H:E41E20+d:K"},
    {"Bosnia and Herzegovina", "H:002395+s:FECB00"},
    {"Kyrgyzstan", "H:E8112D+d:FFEF00"},
    {"Burundi", "X:CE1126,1EB53A,W+d:W"},
    {"Nicaragua", "H:0067C6,W,0067C6"},
    {"Tajikistan", "H:CC0000,W,006600"},
    {"Papua New Guinea", "X:K,CE1126"},
    {"Malawi", "H:K,CE1126,339E35"},
    {"Costa Rica", "H:002B7F,W,CE1126,CE1126,W,002B7F"},
    {"Togo", "H:006A4E,FFCE00,006A4E,FFCE00,006A4E"},
    {"North Macedonia", "H:D20000+d:FFE600"},
    {"Brunei", "H:F7E017+d:CF1126"},
    {"Djibouti", "T:W,6AB2E7,12AD2B"},
    {"Jamaica", "X:009B3A,K,FED100"},
    {"Central African Republic", "H:003082,W,289728,FFCE00"},
    {"Trinidad and Tobago", "X:CE1126,CE1126,K"},
    {"Laos", "H:CE1126,002868,002868,CE1126+d:W"},
    {"Luxembourg", "H:EF3340,W,00A3E0"},
    {"Sierra Leone", "H:1EB53A,W,0072C6"},
    {"Guyana", "T:CE1126,009E49"},
    {"Moldova", "V:0046AE,FFD200,CC092F"},
    {"Kosovo", "H:244AA5+d:D0A650"},
    {"Equatorial Guinea", "T:0073CE,3E9A00,W,E32118"},
    {"Eswatini", "H:3E5EB9,FFD900,B10C0C,B10C0C,FFD900,3E5EB9+d:W"},
    {"Fiji", "E:68BFE5"},
    {"Montenegro", "H:C40308+d:D4AF37"},
    {"Suriname", "H:377E3F,W,B40A2D,B40A2D,W,377E3F+s:ECC81D"},
    {"Bhutan", "X:FFD520,FF4E12"},
    {"Liberia", "U:BF0A30,W,002868"},
    {"Bahamas", "T:K,00778B,FFC72C,00778B"},
    {"Lesotho", "H:00209F,W,009543"},
    {"Maldives", "H:D21034+r:007E3A"},
    {"Guinea-Bissau", "B:CE1126,FCD116,009E49"},
    {"Timor-Leste", "T:K,DC241F"},
    {"Haiti", "H:00209F,D21034"},
    {"Malta", "V:W,CF142B"},
    {"Iceland", "N:02529C,W,DC1E35"},
    {"Belize", "H:CE1126,003F87,003F87,003F87,003F87,CE1126+d:W"},
    {"Gambia", "H:CE1126,W,0C1C8C,W,3A7728"},
    {"Barbados", "V:00267F,FFC726,00267F"},
    {"Mauritius", "H:EA2839,1A206D,FFD500,00A551"},
    {"Cape Verde", "H:003893,003893,W,CF2027,W,003893,003893"},
    {"Comoros", "T:3D8E33,FFC61E,W,CE1126,3A75C4"},
    {"Palestine", "T:CE1126,K,W,007A3D"},
    {"Seychelles", "X:003F87,D62828"},
    {"Solomon Islands", "X:0051BA,215B33,FCD116"},
    {"Tonga", "Z:W,C10000,C10000"},
    {"Saint Lucia", "H:65CFFF+s:FCD116"},
    {"Antigua and Barbuda", "H:CE1126+d:K"},
    {"Vanuatu", "T:K,D21034,009543"},
    {"Sao Tome and Principe", "T:D21034,12AD2B,FFCE00,FFCE00,12AD2B"},
    {"Saint Kitts and Nevis", "X:009E49,CE1126,K"},
    {"Grenada", "Q:FCD116,007A5E,007A5E,FCD116"},
    {"Saint Vincent and the Grenadines", "V:002674,FCD116,FCD116,009E60"},
    {"Dominica", "C:006B3F,FCD116+d:D41C30"},
    {"Samoa", "Z:002B7F,W,CE1126"},
    {"Kiribati", "H:CE1126,CE1126,W,003F87+d:FCD116"},
    {"Micronesia", "H:75B2DD+s:W"},
    {"Andorra", "V:10069F,FEDF00,D0103A"},
    {"Monaco", "H:CE1126,W"},
    {"San Marino", "H:W,5EB6E4"},
    {"Marshall Islands", "X:003893,003893,DD7500"},
    {"Liechtenstein", "H:002B7F,CE1126"},
    {"Palau", "D:4AADD6,FFDE00"},
    {"Vatican City", "V:FFE000,W"},
    {"Nauru", "H:002B7F,002B7F,FFC61E,002B7F,002B7F+s:W"},
    {"Tuvalu", "E:5B97B1"},
};

// Turns one colour of a design into an opaque Color. The length decides how it is read: one
// character is looked up as a letter, with grey for a letter not listed, and anything else is read
// as pairs of hex digits. "FFD700" gives 255/255 = 1.0 red, 215/255 = about 0.84 green and 0 blue.
Color Hex(std::string_view s) {
    if (s.size() == 1) {
        switch (s[0]) {
            case 'R': return Color(0.78f, 0.06f, 0.18f, 1.0f);
            case 'W': return Color(1.0f);
            case 'N': return Color(0.0f, 0.13f, 0.41f, 1.0f);
            case 'K': return Color(0.0f, 0.0f, 0.0f, 1.0f);
            default: return Color(0.5f, 0.5f, 0.5f, 1.0f);
        }
    }
    // A character that is not a hex digit counts as 0, so a mistyped colour still paints something
    // instead of failing.
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return 0;
    };
    // The bound check keeps both digits of the pair inside the view; a pair that is cut short
    // gives 0 for that channel.
    auto byte = [&](size_t i) {
        return i + 1 < s.size() ? static_cast<float>(digit(s[i]) * 16 + digit(s[i + 1])) / 255.0f : 0.0f;
    };
    return Color(byte(0), byte(2), byte(4), 1.0f);
}

// Splits at the commas and keeps the order, since the patterns pick their colours by position. An
// empty list gives an empty vector, and a comma at the very end adds no extra colour.
std::vector<Color> Colours(std::string_view list) {
    std::vector<Color> out;
    while (!list.empty()) {
        size_t comma = list.find(',');
        // Without a comma left, find returns npos and substr takes the whole remainder, so the
        // last colour goes through this same line before the loop breaks.
        out.push_back(Hex(list.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return out;
}

// Linear search that returns a pointer into the constant table, valid for the whole run, or null
// for an unknown name. With two rows of the same name the first would win.
const FlagDesign* Find(std::string_view country) {
    for (const FlagDesign& f : FLAGS)
        if (f.country == country) return &f;
    return nullptr;
}

// Builds a five-pointed star as one polygon of ten corners, 36 degrees apart, alternating between
// the full radius and 0.4 of it.
void Star(Canvas& c, float cx, float cy, float radius, const Color& colour) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Starts a quarter turn back, at the smallest y; y grows downwards on the canvas, so the
        // first tip points up.
        float a = -engine::PI * 0.5f + engine::PI * static_cast<float>(i) / 5.0f;
        float r = i % 2 == 0 ? radius : radius * 0.4f;
        points.emplace_back(cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    c.Polygon(points, colour);
}

// Fills the box with equal bands, from top to bottom when `across` is set and from left to right
// otherwise. An empty list leaves the canvas as it was.
void Stripes(Canvas& c, const std::vector<Color>& colours, float x0, float y0, float x1, float y1, bool across) {
    if (colours.empty()) return;
    const float n = static_cast<float>(colours.size());
    for (size_t i = 0; i < colours.size(); ++i) {
        // Both edges are worked out from the index instead of adding up a width, so the end of one
        // band is the start of the next and no gap opens through rounding. Three bands over a
        // height of 80 have edges at 0, 26.7, 53.3 and 80.
        const float a = static_cast<float>(i) / n;
        const float b = static_cast<float>(i + 1) / n;
        if (across) {
            c.Rect(x0, y0 + (y1 - y0) * a, x1, y0 + (y1 - y0) * b, colours[i]);
        } else {
            c.Rect(x0 + (x1 - x0) * a, y0, x0 + (x1 - x0) * b, y1, colours[i]);
        }
    }
}

// The red-on-white crosses over blue, in the box given.
void Union(Canvas& c, float x0, float y0, float x1, float y1) {
    // The colours are fixed here, so callers pass just a box: the whole flag for pattern J, the
    // upper left quarter for pattern E. Widths are taken from the box's height and shrink with it.
    const Color blue = Hex("012169");
    const Color red = Hex("C8102E");
    const float h = y1 - y0;
    c.Rect(x0, y0, x1, y1, blue);
    // Each white layer goes down before its narrower red one, which leaves white borders along the
    // red, and the diagonals come before the upright cross, which must cover them in the middle.
    c.Line(x0, y0, x1, y1, h * 0.2f, Color(1.0f));
    c.Line(x0, y1, x1, y0, h * 0.2f, Color(1.0f));
    c.Line(x0, y0, x1, y1, h * 0.07f, red);
    c.Line(x0, y1, x1, y0, h * 0.07f, red);
    const float cx = (x0 + x1) * 0.5f;
    const float cy = (y0 + y1) * 0.5f;
    // The white bar is 0.34 of the height wide and the red one over it 0.2, leaving 0.07 of white
    // on either side: 5.6 pixels at a height of 80.
    c.Rect(cx - h * 0.17f, y0, cx + h * 0.17f, y1, Color(1.0f));
    c.Rect(x0, cy - h * 0.17f, x1, cy + h * 0.17f, Color(1.0f));
    c.Rect(cx - h * 0.1f, y0, cx + h * 0.1f, y1, red);
    c.Rect(x0, cy - h * 0.1f, x1, cy + h * 0.1f, red);
}

// Draws one emblem around (cx, cy), sized by the flag's height alone so that its shape does not
// stretch with the width. `field` is the colour behind it and matters for the crescent alone; an
// unknown kind draws nothing.
void Emblem(Canvas& c, char kind, const Color& colour, const Color& field, float cx, float cy, float h) {
    switch (kind) {
        case 'd': c.Disc(cx, cy, h * 0.2f, colour); break;
        case 's': Star(c, cx, cy, h * 0.26f, colour); break;
        case 'c':
            // The crescent is a disc with a smaller one in the background colour laid over it,
            // shifted right. At its left edge it is 0.11h thick (0.29h minus 0.18h from the
            // centre), and on the right the covering disc reaches 0.22h against 0.19h, which opens
            // it. The star comes last because it overlaps the covering disc.
            c.Disc(cx - h * 0.05f, cy, h * 0.24f, colour);
            c.Disc(cx + h * 0.02f, cy, h * 0.2f, field);
            Star(c, cx + h * 0.2f, cy, h * 0.1f, colour);
            break;
        case 'r': c.Rect(cx - h * 0.45f, cy - h * 0.07f, cx + h * 0.45f, cy + h * 0.07f, colour); break;
        default: break;
    }
}

// For a name the table lacks: two bands and a disc in colours from the name.
void StandIn(Canvas& c, const std::string& country) {
    // FNV-1a hash in 32 bits; unsigned overflow wraps by definition. The cast to uint8_t keeps
    // bytes above 127 from being sign-extended, so accented names hash alike whether char is
    // signed or not.
    uint32_t hash = 2166136261u;
    for (char ch : country) hash = (hash ^ static_cast<uint8_t>(ch)) * 16777619u;
    // Makes a fully saturated colour from a hue and darkens it by a quarter. With bits = 90 the
    // hue is 1.5, x is 0.5 and the sector is 1, giving (0.5, 1, 0), then (0.375, 0.75, 0) after
    // the mix. The remainder keeps the hue below 6, so the sector stays within 0 to 5.
    auto colour = [](uint32_t bits) {
        const float hue = static_cast<float>(bits % 360u) / 60.0f;
        const float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
        const int sector = static_cast<int>(hue);
        Color rgb = sector == 0   ? Color(1, x, 0, 1)
                    : sector == 1 ? Color(x, 1, 0, 1)
                    : sector == 2 ? Color(0, 1, x, 1)
                    : sector == 3 ? Color(0, x, 1, 1)
                    : sector == 4 ? Color(x, 0, 1, 1)
                                  : Color(1, 0, x, 1);
        return glm::mix(rgb, Color(0.0f, 0.0f, 0.0f, 1.0f), 0.25f);
    };
    const float w = static_cast<float>(c.Width());
    const float h = static_cast<float>(c.Height());
    // The shifts by 9 and 18 feed different bits of the one hash to the second band and the disc,
    // so that their hues vary separately from the first.
    Stripes(c, {colour(hash), Color(1.0f), colour(hash >> 9)}, 0, 0, w, h, true);
    c.Disc(w * 0.5f, h * 0.5f, h * 0.2f, colour(hash >> 18));
}

}  // namespace

// The one place that builds the texture name; screens should ask for flags through it so that the
// name matches what was registered.
std::string FlagId(const std::string& country) {
    return "flag/" + country;
}

bool HasFlagDesign(const std::string& country) {
    return Find(country) != nullptr;
}

// Sizes are fractions of the width or height, so other dimensions work too; measures that must
// keep their proportions, such as discs and bar widths, use the height for both directions.
engine::TextureImage MakeFlag(const std::string& country, int width, int height) {
    Canvas c(width, height, Color(1.0f));
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const FlagDesign* design = Find(country);
    if (design == nullptr) {
        StandIn(c, country);
    } else {
        std::string_view spec = design->design;
        std::string_view emblem;
        // The emblem is cut off first, otherwise its "+d:..." tail would be read as part of the
        // last colour.
        if (size_t plus = spec.find('+'); plus != std::string_view::npos) {
            emblem = spec.substr(plus + 1);
            spec = spec.substr(0, plus);
        }
        const char pattern = spec.empty() ? 'H' : spec[0];
        // The colours begin after the letter and the colon. A bare letter such as "J" leaves the
        // list empty.
        const std::vector<Color> k = spec.size() > 2 ? Colours(spec.substr(2)) : std::vector<Color>{};
        // Reads a colour by position and falls back to white, so a design with too few colours
        // cannot read past the end of the list.
        auto at = [&k](size_t i) { return i < k.size() ? k[i] : Color(1.0f); };
        // The stripe colours left once the pattern has taken its own from the front. It returns at
        // least one colour, white if none are left, so the area behind a triangle, bar or canton
        // is always painted.
        auto rest = [&k](size_t from) {
            return from < k.size() ? std::vector<Color>(k.begin() + static_cast<long>(from), k.end())
                                   : std::vector<Color>{Color(1.0f)};
        };
        // Horizontal centre of the emblem; patterns T and B move it, because there the middle of
        // the flag is not the middle of the area it belongs to.
        float ex = w * 0.5f;
        switch (pattern) {
            case 'H': Stripes(c, k, 0, 0, w, h, true); break;
            case 'V': Stripes(c, k, 0, 0, w, h, false); break;
            case 'N': {
                c.Rect(0, 0, w, h, at(0));
                // The upright bar stands left of the middle: on a flag of 120 by 80 it is centred
                // at 43.2 and runs from 33.6 to 52.8.
                const float x = w * 0.36f;
                const float y = h * 0.5f;
                c.Rect(x - h * 0.12f, 0, x + h * 0.12f, h, at(1));
                c.Rect(0, y - h * 0.12f, w, y + h * 0.12f, at(1));
                // Both inner bars follow both outer ones, so the outer colour does not cut through
                // the inner cross where they meet. Two colours give a plain cross.
                if (k.size() > 2) {
                    c.Rect(x - h * 0.06f, 0, x + h * 0.06f, h, at(2));
                    c.Rect(0, y - h * 0.06f, w, y + h * 0.06f, at(2));
                }
                break;
            }
            case 'C':
                c.Rect(0, 0, w, h, at(0));
                // Both bars are 0.7h long and 0.2h thick, so the four arms are equal whatever the
                // flag's width.
                c.Rect(w * 0.5f - h * 0.1f, h * 0.15f, w * 0.5f + h * 0.1f, h * 0.85f, at(1));
                c.Rect(w * 0.5f - h * 0.35f, h * 0.4f, w * 0.5f + h * 0.35f, h * 0.6f, at(1));
                break;
            case 'X':
                c.Rect(0, 0, w, h, at(0));
                // Covers the lower right half, below the line from bottom left to top right. The
                // optional band runs along that same line and hides the seam; giving the first two
                // colours alike leaves a plain field with a band.
                c.Polygon({{w, 0}, {w, h}, {0, h}}, at(1));
                if (k.size() > 2) c.Line(0, h, w, 0, h * 0.16f, at(2));
                break;
            case 'T':
                // The stripes run the full width and the triangle is laid over them, so its
                // slanted edges need no matching cuts in the stripes.
                Stripes(c, rest(1), 0, 0, w, h, true);
                c.Polygon({{0, 0}, {w * 0.42f, h * 0.5f}, {0, h}}, at(0));
                ex = w * 0.15f;
                break;
            case 'B':
                Stripes(c, rest(1), w * 0.25f, 0, w, h, true);
                c.Rect(0, 0, w * 0.25f, h, at(0));
                // The stripes fill from 0.25w to w, and their middle is about 0.62w.
                ex = w * 0.62f;
                break;
            case 'Z':
                // A single stripe colour makes a plain field: "Z:DE2910,FFDE00,DE2910" is red all
                // over, canton included, with a yellow star.
                Stripes(c, rest(2), 0, 0, w, h, true);
                c.Rect(0, 0, w * 0.5f, h * 0.5f, at(0));
                Star(c, w * 0.25f, h * 0.25f, h * 0.15f, at(1));
                break;
            case 'U': {
                std::vector<Color> bands;
                // Thirteen is odd, so the first colour has seven bands and lies at both the top
                // and the bottom.
                for (int i = 0; i < 13; ++i) bands.push_back(i % 2 == 0 ? at(0) : at(1));
                Stripes(c, bands, 0, 0, w, h, true);
                // Seven thirteenths of the height ends the canton exactly on the lower edge of the
                // seventh stripe.
                c.Rect(0, 0, w * 0.42f, h * 7.0f / 13.0f, at(2));
                // Six small stars, three across and two down, stand for the full set; their
                // centres reach 0.34w and 0.38h, inside the canton.
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 2; ++j)
                        Star(c, w * (0.08f + 0.13f * static_cast<float>(i)), h * (0.12f + 0.26f * static_cast<float>(j)),
                             h * 0.06f, Color(1.0f));
                break;
            }
            case 'R':
                c.Rect(0, 0, w, h, at(0));
                c.Polygon({{w * 0.5f, h * 0.1f}, {w * 0.92f, h * 0.5f}, {w * 0.5f, h * 0.9f}, {w * 0.08f, h * 0.5f}},
                          at(1));
                break;
            case 'D':
                c.Rect(0, 0, w, h, at(0));
                c.Disc(w * 0.5f, h * 0.5f, h * 0.3f, at(1));
                break;
            case 'Y':
                c.Rect(0, 0, w, h, at(0));
                // The whole disc takes the third colour first, then a flattened ellipse in the
                // second colour covers its upper part, from the disc's top at 0.24h down to its
                // middle at 0.5h.
                c.Disc(w * 0.5f, h * 0.5f, h * 0.26f, at(2));
                c.Ellipse(w * 0.5f, h * 0.37f, h * 0.26f, h * 0.13f, at(1));
                break;
            case 'Q':
                c.Rect(0, 0, w * 0.5f, h * 0.5f, at(0));
                c.Rect(w * 0.5f, 0, w, h * 0.5f, at(1));
                c.Rect(0, h * 0.5f, w * 0.5f, h, at(2));
                c.Rect(w * 0.5f, h * 0.5f, w, h, at(3));
                // The white cross goes over the four quarters, 0.12h wide in both directions, and
                // covers the seams between them.
                c.Rect(w * 0.5f - h * 0.06f, 0, w * 0.5f + h * 0.06f, h, Color(1.0f));
                c.Rect(0, h * 0.44f, w, h * 0.56f, Color(1.0f));
                break;
            case 'J': Union(c, 0, 0, w, h); break;
            case 'E':
                c.Rect(0, 0, w, h, at(0));
                // The crosses go over the field in the upper left quarter; the larger star sits
                // below them and the four small ones spread over the right half.
                Union(c, 0, 0, w * 0.5f, h * 0.5f);
                Star(c, w * 0.25f, h * 0.75f, h * 0.11f, Color(1.0f));
                Star(c, w * 0.75f, h * 0.3f, h * 0.07f, Color(1.0f));
                Star(c, w * 0.66f, h * 0.55f, h * 0.07f, Color(1.0f));
                Star(c, w * 0.86f, h * 0.5f, h * 0.07f, Color(1.0f));
                Star(c, w * 0.75f, h * 0.8f, h * 0.07f, Color(1.0f));
                break;
            // An unlisted letter is painted as stripes across, the same as H.
            default: Stripes(c, k, 0, 0, w, h, true); break;
        }
        // The shortest emblem is a kind, a colon and a colour letter; anything shorter or without
        // the colon is skipped.
        if (emblem.size() >= 3 && emblem[1] == ':') {
            // Picks up the colour already painted beside the emblem, so this must come after the
            // pattern and before the emblem. On a 120 by 80 flag centred at 60 it reads pixel (81,
            // 40), just outside the crescent's covering disc. For "V:006233,W+c:D21034" that is
            // the white half.
            const Color field = c.At(static_cast<int>(ex) + static_cast<int>(h * 0.27f), static_cast<int>(h * 0.5f));
            Emblem(c, emblem[0], Hex(emblem.substr(2)), field, ex, h * 0.5f, h);
        }
    }
    // A thin dark edge: a white flag still reads against a white sheet.
    const Color edge(0.1f, 0.1f, 0.12f, 0.8f);
    c.Rect(0, 0, w, 1.5f, edge);
    c.Rect(0, h - 1.5f, w, h, edge);
    c.Rect(0, 0, 1.5f, h, edge);
    c.Rect(w - 1.5f, 0, w, h, edge);
    return c.ToImage();
}

// Can be called again, for instance with more names, since each name is checked against the
// library first. The table goes in before the extra names, and an extra name that is also in the
// table keeps its one entry.
void RegisterFlags(engine::TextureLibrary& library, const std::vector<std::string>& extraNames) {
    auto add = [&library](const std::string& country) {
        const std::string id = FlagId(country);
        if (library.Has(id)) return;
        // The name is captured by value because the generator runs after this call, when the
        // string passed in may be gone. MakeFlag is used with its default size.
        library.RegisterGenerated(id, [country] { return MakeFlag(country); });
    };
    for (const FlagDesign& f : FLAGS) add(std::string(f.country));
    for (const std::string& name : extraNames) add(name);
}

}  // namespace Scenes::Looks
