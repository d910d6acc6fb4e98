/*
 * Turns a recipe's text into samples in two stages. parseRecipe() reads it line by line into a
 * list of voices, writing a notes row out as one voice per note, and checks the voices against the
 * length once all lines are read. synthesize() adds the voices up in double precision and scales
 * the sum to the recipe's peak, so voice volumes matter only relative to each other. It works from
 * the recipe and local state, which lets several clips be made on different threads at once.
 */
#include "engine/audio/recipe.hpp"

#include "engine/core/random.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include <fmt/format.h>

namespace engine {

float Pcm::peak() const {
    int most = 0;
    for (std::int16_t s : samples) most = std::max(most, std::abs(static_cast<int>(s)));
    return static_cast<float>(most) / 32767.0f;
}

// Reads a letter, an optional # or b, and an octave from 0 to 9, and returns 0 for anything else.
// The note becomes a MIDI number, where A4 is 69 and 440 Hz: C4 is 12 * 5 + 0 = 60, nine semitones
// lower, so about 261.6 Hz. Cb4 gives 59, the same as B3.
float noteFrequency(std::string_view name) {
    if (name.size() < 2) return 0;
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    int octave = 0;
    auto [end, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    // Comparing end with the end of the name turns away trailing text, as in "C4x".
    if (ec != std::errc() || end != name.data() + name.size() || octave < 0 || octave > 9) return 0;
    const int midi = 12 * (octave + 1) + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

namespace {

bool number(std::string_view text, float& out) {
    // from_chars for floats takes no leading '+'; recipes never need one.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used, so "12x" fails, though out may already hold 12. from_chars also
    // accepts "inf" and "nan"; they are refused here because a NaN would slip through range checks
    // written as f < lo || f > hi.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// A capital A to G means a note name, anything else plain hertz. The limits of 20 and 20000 apply
// to hertz alone, so C0 at about 16.4 Hz passes. A success is above zero, which synthesize() needs
// when it divides by freqFrom.
bool frequency(std::string_view text, float& out) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'G') {
        out = noteFrequency(text);
        return out > 0;
    }
    return number(text, out) && out >= 20 && out <= 20000;
}

bool wave(std::string_view text, Wave& out) {
    static const std::map<std::string_view, Wave> kWaves = {
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}};
    auto it = kWaves.find(text);
    if (it == kWaves.end()) return false;
    out = it->second;
    return true;
}

// Holds the state of one parse. voiceLines runs parallel to recipe.voices and keeps the source
// line of each voice, so both must be pushed together; the notes of one row share a line number.
struct Parser {
    Recipe& recipe;
    std::string& error;
    int line = 0;
    std::vector<int> voiceLines;

    bool fail(const std::string& what) {
        error = fmt::format("line {}: {}", line, what);
        return false;
    }

    // Sets one key of a voice; `notes` rows take "step" and "seq" on top, handled by the caller.
    bool voiceKey(RecipeVoice& v, std::string_view key, std::string_view value, bool isNoise) {
        float f = 0;
        // Checks the range before storing, so a bad value leaves the setting as it was.
        auto num = [&](float& into, float lo, float hi) {
            if (!number(value, f) || f < lo || f > hi) return fail(fmt::format("bad {} \"{}\"", key, value));
            into = f;
            return true;
        };
        if (key == "at") return num(v.at, 0, 600);
        if (key == "len") return num(v.length, 0.001f, 600);
        if (key == "vol") return num(v.volume, 0, 100);
        if (key == "attack") return num(v.attack, 0, 600);
        if (key == "decay") return num(v.decay, 0, 1000);
        if (key == "release") return num(v.release, 0, 600);
        // Keys that do not suit the kind of voice, such as tone on a tone line or freq on a noise
        // line, fall through to "unknown setting".
        if (isNoise && key == "tone") return num(v.tone, 0.001f, 1);
        if (!isNoise && key == "wave") {
            if (!wave(value, v.wave)) return fail(fmt::format("unknown wave \"{}\"", value));
            return true;
        }
        if (!isNoise && key == "freq") {
            // "220>440" glides from 220 to 440 Hz. Without an arrow, substr gets npos and takes
            // the whole value, and both ends are the same.
            const auto arrow = value.find('>');
            const std::string_view from = value.substr(0, arrow);
            const std::string_view to = arrow == std::string_view::npos ? from : value.substr(arrow + 1);
            if (!frequency(from, v.freqFrom) || !frequency(to, v.freqTo))
                return fail(fmt::format("bad frequency \"{}\"", value));
            return true;
        }
        return fail(fmt::format("unknown setting \"{}\"", key));
    }

    // Gathers the line's settings in v. A tone or noise line adds v as it is; a notes line uses it
    // as the pattern that each note is copied from.
    bool voiceLine(std::string_view command, const std::vector<std::string>& words) {
        RecipeVoice v;
        const bool isNoise = command == "noise";
        if (isNoise) v.wave = Wave::Noise;
        float step = 0;
        // One entry per step, each a list of frequencies sounded together; an empty list is a
        // rest.
        std::vector<std::vector<float>> seq;
        bool hasSeq = false;
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::string& w = words[i];
            const auto eq = w.find('=');
            if (eq == std::string::npos || eq == 0)
                return fail(fmt::format("expected key=value, not \"{}\"", w));
            const std::string_view key(w.data(), eq);
            const std::string_view value(w.data() + eq + 1, w.size() - eq - 1);
            if (command == "notes" && key == "step") {
                if (!number(value, step) || step <= 0) return fail(fmt::format("bad step \"{}\"", value));
            } else if (command == "notes" && key == "seq") {
                hasSeq = true;
                // The row runs to the end of the line: seq=C4 E4 - G4
                std::vector<std::string_view> items{value};
                // Words were split at spaces, so value holds just the first item and the rest come
                // from the following words. Anything after seq= is therefore read as a note, and
                // settings such as vol must stand before it.
                for (std::size_t j = i + 1; j < words.size(); ++j) items.push_back(words[j]);
                for (std::string_view item : items) {
                    // "seq= C4" with a space leaves an empty first item, which must not count as a
                    // step.
                    if (item.empty()) continue;
                    std::vector<float> chord;
                    // A rest is stored as an empty chord: it adds no voice but still takes up its
                    // step.
                    if (item != "-") {
                        std::size_t start = 0;
                        for (;;) {
                            const auto plus = item.find('+', start);
                            // "C4+E4" is cut at each plus. For the last note plus is npos, and the
                            // oversized count makes substr run to the end.
                            const std::string_view one = item.substr(start, plus - start);
                            float f = 0;
                            if (!frequency(one, f)) return fail(fmt::format("bad note \"{}\"", one));
                            chord.push_back(f);
                            if (plus == std::string_view::npos) break;
                            start = plus + 1;
                        }
                    }
                    seq.push_back(std::move(chord));
                }
                break;
            } else if (!voiceKey(v, key, value, isNoise)) {
                return false;
            }
        }
        if (command != "notes") {
            recipe.voices.push_back(v);
            voiceLines.push_back(line);
            return true;
        }
        if (!hasSeq || seq.empty()) return fail("a notes row needs seq=...");
        if (step <= 0) return fail("a notes row needs step=...");
        for (std::size_t n = 0; n < seq.size(); ++n) {
            for (float f : seq[n]) {
                RecipeVoice note = v;
                // Time comes from the place in the row: with at=1 and step=0.25 the third item, n
                // = 2, starts at 1.5 seconds. Notes of one chord share n and so start together.
                note.at = v.at + step * static_cast<float>(n);
                note.freqFrom = note.freqTo = f;
                recipe.voices.push_back(note);
                voiceLines.push_back(line);
            }
        }
        return true;
    }

    bool parse(std::string_view text) {
        std::istringstream in{std::string(text)};
        std::string raw;
        bool hasLength = false;
        while (std::getline(in, raw)) {
            // Counted before blank and comment lines are skipped, so error messages give the line
            // as an editor shows it.
            ++line;
            if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
            std::istringstream words(raw);
            std::vector<std::string> w;
            for (std::string s; words >> s;) w.push_back(s);
            if (w.empty()) continue;
            const std::string& command = w[0];
            if (command == "length") {
                if (w.size() != 2 || !number(w[1], recipe.length) || recipe.length <= 0 || recipe.length > 60)
                    return fail("length takes seconds, more than 0 and at most 60");
                hasLength = true;
            } else if (command == "peak") {
                if (w.size() != 2 || !number(w[1], recipe.peakDb) || recipe.peakDb > kMaxPeakDb ||
                    recipe.peakDb < -60)
                    return fail(fmt::format("peak takes dBFS from -60 to {}", kMaxPeakDb));
            } else if (command == "loop") {
                if (w.size() != 2 || (w[1] != "yes" && w[1] != "no")) return fail("loop takes yes or no");
                recipe.loop = w[1] == "yes";
            } else if (command == "tone" || command == "noise" || command == "notes") {
                if (!voiceLine(command, w)) return false;
            } else {
                return fail(fmt::format("unknown word \"{}\"", command));
            }
        }
        if (!hasLength) {
            line = 0;
            error = "no length";
            return false;
        }
        if (recipe.voices.empty()) {
            error = "nothing that sounds";
            return false;
        }
        // Done after the loop because the length line may follow the voices. line is set back to
        // the voice's own line for fail() to report, and the slack of 1e-4 seconds absorbs float
        // rounding in at + length.
        for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
            const RecipeVoice& v = recipe.voices[i];
            line = voiceLines[i];
            if (v.at >= recipe.length) return fail("starts after the end of the sound");
            // A one-shot cut off while it still sounds ends in a click; a loop wraps the tail round.
            if (!recipe.loop && v.at + v.length > recipe.length + 1e-4f)
                return fail("ends after the end of the sound");
        }
        return true;
    }
};

// Adds the first count sine terms of a square wave (odd k) or a saw (all k, with even ones
// negative), each divided by k. Three odd terms are k = 1, 3 and 5. The callers' factors, 4 / pi
// and 2 / pi, bring the sum to about 1.
double harmonics(double phase, bool oddOnly, int count) {
    double sum = 0;
    int used = 0;
    for (int k = 1; used < count; ++k) {
        if (oddOnly && k % 2 == 0) continue;
        const double sign = !oddOnly && k % 2 == 0 ? -1.0 : 1.0;
        sum += sign * std::sin(k * phase) / k;
        ++used;
    }
    return sum;
}

}  // namespace

bool parseRecipe(std::string_view text, Recipe& recipe, std::string& error) {
    // Settings from an earlier use are cleared first. After a failure the recipe holds whatever
    // was read before the bad line, so the result must be checked before it is used.
    recipe = Recipe{};
    Parser p{recipe, error};
    return p.parse(text);
}

Pcm synthesize(const Recipe& recipe) {
    // Audio::clip() works out the clip's sample count with this same rounding before the samples
    // exist. The two must stay alike, or the clip would report a wrong length.
    const std::size_t total = static_cast<std::size_t>(std::lround(recipe.length * Pcm::kRate));
    std::vector<double> mix(total, 0.0);
    constexpr double kTwoPi = 2 * std::numbers::pi;
    constexpr double kNyquist = Pcm::kRate / 2.0;
    for (std::size_t vi = 0; vi < recipe.voices.size(); ++vi) {
        const RecipeVoice& v = recipe.voices[vi];
        const std::size_t start = static_cast<std::size_t>(std::lround(v.at * Pcm::kRate));
        const std::size_t count = static_cast<std::size_t>(std::lround(v.length * Pcm::kRate));
        // A negative release picks a short fade, a quarter of the voice but at most 0.02 seconds:
        // a length of 0.04 gives 0.01. A release of 0 means no fade at all.
        const double release = v.release >= 0 ? v.release : std::min(0.02, v.length * 0.25);
        // Noise is the same at every load: its own generator, seeded by its place in the recipe.
        Rng rng(0x5eedu + vi);
        // Per-sample steps instead of a power and an exponential each sample: loading stays quick.
        const double sweep =
            std::pow(static_cast<double>(v.freqTo) / v.freqFrom, 1.0 / std::max<std::size_t>(count, 1));
        // Multiplied in once per sample, this gives exp(-decay * t): with a decay of 5 the voice
        // is down to about 0.37 after 0.2 seconds.
        const double fade = std::exp(-static_cast<double>(v.decay) / Pcm::kRate);
        // f is multiplied by sweep each sample, so a glide is even in pitch: from 220 to 440 Hz it
        // passes about 311 halfway, not 330.
        double f = v.freqFrom, decay = 1, phase = 0, low = 0;
        for (std::size_t i = 0; i < count; ++i, f *= sweep, decay *= fade) {
            std::size_t at = start + i;
            if (at >= total) {
                if (!recipe.loop) break;
                // A loop's tail lands on its beginning: with 44100 samples in all, sample 44200 is
                // added to sample 100. A voice longer than the loop goes round more than once.
                at %= total;
            }
            const double t = static_cast<double>(i) / Pcm::kRate;
            double s = 0;
            switch (v.wave) {
                case Wave::Sine: s = std::sin(phase); break;
                case Wave::Triangle: {
                    const double x = phase / kTwoPi;  // rises from 0 like the sine
                    s = x < 0.25 ? 4 * x : x < 0.75 ? 2 - 4 * x : 4 * x - 4;
                    break;
                }
                case Wave::Square:
                    // Harmonics above half the sample rate would fold back as false tones, so
                    // fewer are used as the pitch rises. At 1000 Hz five odd ones reach 9000 Hz;
                    // at 4000 Hz only the fundamental is left.
                    s = 4 / std::numbers::pi *
                        harmonics(phase, true, std::clamp(int(kNyquist / (3 * f)), 1, 5));
                    break;
                case Wave::Saw:
                    // The saw uses even harmonics too, so the highest one equals the count: 4000
                    // Hz gets two, up to 8000 Hz.
                    s = 2 / std::numbers::pi *
                        harmonics(phase, false, std::clamp(int(kNyquist / (2 * f)), 1, 8));
                    break;
                case Wave::Noise:
                    // A simple low pass: low moves the fraction tone of the way to a new random
                    // value. At 1 the noise is unfiltered, and smaller values make it duller.
                    low += v.tone * (rng.range(-1.0f, 1.0f) - low);
                    s = low;
                    break;
            }
            // One step is far below a turn, so wrapping by one subtraction gives what fmod would,
            // to the last bit, without its cost.
            phase += kTwoPi * f / Pcm::kRate;
            if (phase >= kTwoPi) phase -= kTwoPi;
            double env = v.volume * decay;
            // Attack and release are straight ramps multiplied together, so they may overlap in a
            // short voice. With an attack of 0.1, t = 0.05 plays at half level.
            if (v.attack > 0 && t < v.attack) env *= t / v.attack;
            const double left = v.length - t;
            // Rounding the sample count can put the last t slightly past the length; max keeps the
            // ramp from going negative there.
            if (release > 0 && left < release) env *= std::max(0.0, left / release);
            mix[at] += s * env;
        }
    }
    double loudest = 0;
    for (double s : mix) loudest = std::max(loudest, std::abs(s));
    // The cap is applied again because a Recipe can also be filled in without the parser. A peak
    // of -6 dB gives about 0.501.
    const double peak = std::pow(10.0, std::min(recipe.peakDb, kMaxPeakDb) / 20.0);
    // Dividing by the loudest sample makes a single voice come out the same at vol=1 and vol=50. A
    // silent mix gets a scale of 0 instead of a division by zero.
    const double scale = loudest > 0 ? peak / loudest : 0;
    Pcm pcm;
    pcm.samples.resize(total);
    for (std::size_t i = 0; i < total; ++i)
        pcm.samples[i] =
            static_cast<std::int16_t>(std::clamp(std::lround(mix[i] * scale * 32767), -32767L, 32767L));
    return pcm;
}

}  // namespace engine
