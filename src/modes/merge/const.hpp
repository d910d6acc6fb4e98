// The fixed tables of the merge game: where ruby planes begin, what airline levels cost and pay,
// and the bonus that each new player level brings.
#pragma once

#include <array>

enum class BonusType { Coin = 0, Ruby = 1, Park_Airline = 2, Park_Airline_Ruby = 3 };

struct Const {
    // From this plane index up, planes are paid with rubies.
    static constexpr int RUBY_PLANE_INDEX = 8;
    // Entry k is the price in speed of airline level k + 2.
    static constexpr std::array<int, 5> AIRLINE_LEVEL_PRICES{20, 100, 1000, 15000, 300000};
    // Entry a - 1 is what airline level a multiplies lap rewards and the shown rate by.
    static constexpr std::array<float, 6> AIRLINE_INCREASE_PERCENT{1.0f, 1.1f, 1.2f, 1.5f, 2.0f, 3.0f};
    static constexpr int MAX_AIRLINE = static_cast<int>(AIRLINE_INCREASE_PERCENT.size());

    // Indexed by the new level - 2.
    static constexpr std::array<BonusType, 20> LEVEL_BONUS{BonusType::Park_Airline,
                                                           BonusType::Coin,
                                                           BonusType::Park_Airline,
                                                           BonusType::Ruby,
                                                           BonusType::Coin,
                                                           BonusType::Park_Airline_Ruby,
                                                           BonusType::Coin,
                                                           BonusType::Ruby,
                                                           BonusType::Park_Airline,
                                                           BonusType::Coin,
                                                           BonusType::Coin,
                                                           BonusType::Ruby,
                                                           BonusType::Park_Airline_Ruby,
                                                           BonusType::Coin,
                                                           BonusType::Coin,
                                                           BonusType::Park_Airline,
                                                           BonusType::Coin,
                                                           BonusType::Park_Airline_Ruby,
                                                           BonusType::Coin,
                                                           BonusType::Park_Airline_Ruby};
    static constexpr std::array<int, 20> LEVEL_BONUS_VALUE{
        1, 1000, 1, 3, 2000, 5, 5000, 5, 1, 8000, 12000, 8, 10, 20000, 30000, 1, 50000, 20, 80000, 30};
};
