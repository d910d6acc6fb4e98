#include "config/terms_table.hpp"

namespace config::terms {

// English, Simplified Chinese, Arabic. Screens add their captions here as they are made.
// clang-format off
const std::vector<Translation>& captions() {
    static const std::vector<Translation> table = {
        // Dialogs
        {"Yes", "是", "نعم"},
        {"No", "否", "لا"},
        {"Leaving already?", "这就要走了吗？", "هل ستغادر الآن؟"},
        {"Your snake will be waiting for you.", "你的小蛇会一直等你回来。", "ثعبانك سينتظر عودتك."},
        {"Stay", "留下", "البقاء"},
        {"Enjoying the game?", "喜欢这个游戏吗？", "هل تستمتع باللعبة؟"},
        {"A few stars in the store help other players find us.", "在商店里给几颗星，能帮更多玩家找到我们。", "بضع نجوم في المتجر تساعد لاعبين آخرين على إيجادنا."},
        {"Rate", "评分", "تقييم"},
        {"Later", "以后再说", "لاحقًا"},
        {"Paused", "已暂停", "متوقف مؤقتًا"},
        {"Resume", "继续", "متابعة"},
        // The block game
        {"Level", "关卡", "المستوى"},
        {"Level failed", "闯关失败", "فشلت المرحلة"},
        {"Collect", "领取", "استلام"},
    };
    return table;
}
// clang-format on

}  // namespace config::terms
