// The kill announcer with its voices and banner, the Royale item-kill banner, and the text line of
// short messages that hide by themselves.
#include "arena/match/fight_manager.hpp"
#include "config/game_config.hpp"
#include "config/localized_terms.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

#include <array>

using engine::GameObject;

namespace {

constexpr float kKillBannerSeconds = 4;
constexpr float kOtherKillGap = 1;  // after the previous banner hid, before a bot's kill may show
constexpr float kRoyaleBannerSeconds = 5;
constexpr float kTextLineSeconds = 10;

// A pointer to member names the clip field without needing a FightManager, so the tables below can
// be constexpr. The clip itself is looked up with this->* at the moment of the kill.
struct Voice {
    engine::Ref<engine::AudioClip> FightManager::*clip;
    const char* term;
};

// Series of quick kills, from two on.
constexpr std::array<Voice, 4> kSeries{{
    {&FightManager::doubleKillAC, "DOUBLE KILL"},
    {&FightManager::tripleKillAC, "TRIPLE KILL"},
    {&FightManager::quatreKillAC, "QUATRE KILL"},
    {&FightManager::pentaKillAC, "PENTA KILL"},
}};
// The series count that maps to index 0 of kSeries. It must move together with the first row of
// the table, or each count would announce its neighbour's line.
constexpr int kFirstSeries = 2;

// Kills since the snake spawned, from three on.
constexpr std::array<Voice, 6> kTotals{{
    {&FightManager::killingSpreeAC, "KILLING SPREE"},
    {&FightManager::dominatingAC, "DOMINATING"},
    {&FightManager::rampageAC, "RAMPAGE"},
    {&FightManager::unstoppableAC, "UNSTOPPABLE"},
    {&FightManager::godLikeAC, "GOD LIKE"},
    {&FightManager::legendaryAC, "LEGENDARY"},
}};
constexpr int kFirstTotal = 3;

}  // namespace

// Returns true only if a voice was started and the banner went up. The voice methods also write
// msgLabel, so this one fills in just the two names.
bool FightManager::showKillMsg(int iAllKill, int iContinueKill, const std::string& cWinName,
                               const std::string& cLoseName, bool bPlayer) {
    const float now = engine::Time::time();
    // fShowSoundMsgTime is when the banner hides, not when it appeared. A banner shown at 10 hides
    // at 14, and a bot's kill is turned away until 15. The player's own kill skips this wait and
    // replaces whatever is showing.
    if (!bPlayer && now < fShowSoundMsgTime + kOtherKillGap) return false;
    // The voice is chosen before the time and the names are touched, so a kill that has no line to
    // announce leaves a running banner as it was.
    if (!playKillSound(iAllKill, iContinueKill)) return false;
    fShowSoundMsgTime = now + kKillBannerSeconds;
    if (winNameLabel) winNameLabel->setText(cWinName);
    if (loseNameLabel) loseNameLabel->setText(cLoseName);
    if (GameObject* panel = showSoundMsgPanel.get()) panel->setActive(true);
    return true;
}

bool FightManager::playKillSound(int iAllKill, int iContinueKill) {
    // Roughly an even draw over which table is asked first, which matters only when both have a
    // line. With 5 kills in total and 2 in quick series, one order says DOUBLE KILL and the other
    // RAMPAGE.
    if (engine::Random::range(0, 100) > 50) return playContinueKillSoundFirst(iAllKill, iContinueKill);
    return playAllKillSoundFirst(iAllKill, iContinueKill);
}

bool FightManager::playContinueKillSoundFirst(int iAllKill, int iContinueKill) {
    // Tested before playFirstBlood, which would otherwise use up the match's single first blood
    // with no source to play it on.
    if (!killSource) return false;
    // The || chain stops at the first voice that plays, so a kill gets one line at most. A series
    // of 6 has no row in kSeries and falls through to the total; a total of 9 without a series
    // stays silent.
    return playFirstBlood(iAllKill) || playSeriesVoice(iContinueKill) || playTotalVoice(iAllKill);
}

bool FightManager::playAllKillSoundFirst(int iAllKill, int iContinueKill) {
    if (!killSource) return false;
    return playFirstBlood(iAllKill) || playTotalVoice(iAllKill) || playSeriesVoice(iContinueKill);
}

bool FightManager::playFirstBlood(int iAllKill) {
    // Goes to the first snake whose total is exactly 1. Later first kills fall through to the two
    // tables, where a total of 1 has no row, so only a series could still announce them.
    if (iAllKill != 1 || bFirstBlood) return false;
    bFirstBlood = true;
    return playVoice(firstBloodAC, "FIRST BLOOD");
}

bool FightManager::playSeriesVoice(int iContinueKill) {
    // A series of 2 gives index 0, DOUBLE KILL, and 5 gives index 3, PENTA KILL. The range test
    // comes before the cast to size_t, since a negative index would turn into a huge one.
    const int k = iContinueKill - kFirstSeries;
    if (k < 0 || k >= static_cast<int>(kSeries.size())) return false;
    return playVoice(this->*kSeries[static_cast<std::size_t>(k)].clip,
                     kSeries[static_cast<std::size_t>(k)].term);
}

bool FightManager::playTotalVoice(int iAllKill) {
    // A total of 3 gives index 0, KILLING SPREE, and 8 gives index 5, LEGENDARY. From 9 on there
    // is no row, so long runs are no longer announced by their total.
    const int k = iAllKill - kFirstTotal;
    if (k < 0 || k >= static_cast<int>(kTotals.size())) return false;
    return playVoice(this->*kTotals[static_cast<std::size_t>(k)].clip,
                     kTotals[static_cast<std::size_t>(k)].term);
}

// The one place where a voice starts: it sets the clip, writes the localized term to the banner's
// message label and plays. The label is optional, but without a source nothing happens and the
// caller tries its next choice.
bool FightManager::playVoice(const ClipRef& clip, const std::string& term) {
    engine::AudioSource* source = killSource.get();
    if (!source) return false;
    source->setClip(clip);
    if (msgLabel) msgLabel->setText(LocalizedTerms::Get(term));
    source->play();
    return true;
}

// The player flag is unnamed because it is not used. Unlike showKillMsg there is no waiting gap:
// each call overwrites the names and the item picture and restarts the five seconds.
void FightManager::showBattleRoyaleRichKill(const std::string& cWinName, const std::string& cLoseName, bool,
                                            const std::string& cTag) {
    fShowSoundRoyaleTime = engine::Time::time() + kRoyaleBannerSeconds;
    if (winNameForRoyaleLabel) winNameForRoyaleLabel->setText(cWinName);
    if (loseNameForRoyaleLabel) loseNameForRoyaleLabel->setText(cLoseName);
    if (engine::Image* sprite = itemRoyaleSprite.get()) sprite->setSprite(getItemUISpriteName(cTag));
    if (GameObject* panel = soundMsgForRoyalePanel.get()) panel->setActive(true);
}

// Keeps at most two lines, the newest old one above the new one. With "A" showing, "B" gives "A"
// over "B", and a following "C" gives "B" over "C". The label's own text is the only memory of
// what was shown.
void FightManager::showSimpleTextMsg(const std::string& cMsg) {
    engine::Label* label = simpleTextLabel.get();
    const std::string current = label ? label->text() : std::string();
    const std::size_t br = current.rfind('\n');
    const std::string newest = br == std::string::npos ? current : current.substr(br + 1);
    std::string text = cMsg;
    if (!newest.empty()) {
        // A repeat of the newest line is dropped and does not keep the line up any longer.
        if (newest == cMsg) return;
        text = newest + "\n" + cMsg;
    }
    fSimpleTextMsgTime = engine::Time::time() + kTextLineSeconds;
    if (label) {
        label->setText(text);
        label->gameObject().setActive(true);
    }
}

// The parts are joined in reverse for Arabic, message first and name last, with one space between
// them instead of two.
void FightManager::showSimpleTextMsgOneName(const std::string& cBeforeName, const std::string& cMsg) {
    if (GameConfig::isArabicLanguage())
        showSimpleTextMsg(cMsg + " " + cBeforeName);
    else
        showSimpleTextMsg(cBeforeName + "  " + cMsg);
}

// For Arabic the two names change places around the message, so the text starts with cAfterName.
void FightManager::showSimpleTextMsgTwoName(const std::string& cBeforeName, const std::string& cMsg,
                                            const std::string& cAfterName) {
    if (GameConfig::isArabicLanguage())
        showSimpleTextMsg(cAfterName + "  " + cMsg + "  " + cBeforeName);
    else
        showSimpleTextMsg(cBeforeName + "  " + cMsg + "  " + cAfterName);
}

// Each panel is hidden only if it is active and its time has strictly passed, so calling this
// while nothing shows changes nothing.
void FightManager::hideExpiredMessages() {
    const float now = engine::Time::time();
    GameObject* banner = showSoundMsgPanel.get();
    if (banner && banner->activeSelf() && fShowSoundMsgTime < now) banner->setActive(false);
    GameObject* royale = soundMsgForRoyalePanel.get();
    if (royale && royale->activeSelf() && fShowSoundRoyaleTime < now) royale->setActive(false);
    engine::Label* line = simpleTextLabel.get();
    if (line && line->gameObject().activeSelf() && fSimpleTextMsgTime < now) {
        // The text must be emptied as well as hidden, because showSimpleTextMsg reads it back. A
        // leftover line would reappear above the next message, or cause a repeat of itself to be
        // dropped.
        line->setText("");
        line->gameObject().setActive(false);
    }
}
