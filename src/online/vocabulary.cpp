/*
 * Pairs each record name from the server with the static GameSaveData field that stores it, so
 * callers can walk one table.
 */
#include "online/vocabulary.hpp"

#include "config/game_save_data.hpp"

namespace vocab {

const std::array<RecordProperty, 14>& recordProperties() {
    using G = GameSaveData;
    // Built on the first call and shared from then on, so the reference stays good. The size is
    // fixed at fourteen: an entry left out would become an empty name with a null field.
    static const std::array<RecordProperty, 14> table = {{
        {"maxClassicLength", &G::maxClassicLength},
        {"maxClassicKill", &G::maxClassicKill},
        {"maxLimitLength", &G::maxLimitLength},
        {"maxLimitKill", &G::maxLimitKill},
        {"maxPvpFreeLength", &G::maxPvpFreeLength},
        {"maxPvpFreeKill", &G::maxPvpFreeKill},
        {"classicLengthRank", &G::classicLengthRank},
        {"classicKillRank", &G::classicKillRank},
        {"limitLengthRank", &G::limitLengthRank},
        {"limitKillRank", &G::limitKillRank},
        {"maxPveRoyaleChicken", &G::maxPveRoyaleChicken},
        {"maxPveBlockScore", &G::maxPveBlockScore},
        {"maxPveSkyScore", &G::maxPveSkyScore},
        {"maxPveColorScore", &G::maxPveColorScore},
    }};
    return table;
}

}  // namespace vocab
