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
        // The merge game
        {"Merge Planes", "合并飞机", "دمج الطائرات"},
        {"OWNED", "已拥有", "مملوك"},
        {"Level", "等级", "المستوى"},
        {"Career", "生涯", "المسيرة"},
        {"Planes", "飞机", "الطائرات"},
        {"Airlines", "航线", "الخطوط الجوية"},
        {"Airline", "航线", "خط جوي"},
        {"Claim", "领取", "استلام"},
        {"Speed x2", "双倍速度", "سرعة مضاعفة"},
        {"Total earned", "累计收入", "إجمالي الأرباح"},
        {"New plane!", "新飞机！", "طائرة جديدة!"},
        {"Every plane flies twice as fast for two minutes.", "两分钟内所有飞机速度翻倍。", "تطير كل الطائرات بضعف السرعة لمدة دقيقتين."},
        {"Your planes kept flying while you were away.", "你不在的时候，飞机一直在飞。", "واصلت طائراتك الطيران أثناء غيابك."},
    };
    return table;
}
// clang-format on

}  // namespace config::terms
