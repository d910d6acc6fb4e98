/*
 * Supplies the wording of the dialogs, the shell screens, the block, colour and merge games and
 * the skins in three languages, as one read-only table behind one function. A row is one caption,
 * and its languages are told apart by position alone, so a swapped pair of texts would still
 * compile and put the wrong language on screen. The function does no lookup: it returns all the
 * rows, and picking one is left to the caller. The group headings are comments only and leave no
 * trace in the data. Many texts go beyond ASCII, so the file must stay in the encoding the
 * compiler reads it in.
 */
#include "config/terms_table.hpp"

namespace config::terms {

// English, Simplified Chinese, Arabic. Screens add their captions here as they are made.
// clang-format off
const std::vector<Translation>& captions() {
    // Built on the first call and kept for the rest of the run; C++ makes that construction happen
    // once even when several threads arrive together. No English text occurs twice here, while the
    // other columns do repeat: "Collect" and "Claim" are both 领取 and استلام, and "Airlines" and
    // "Airline" share 航线. Only the English column can therefore tell the rows apart, and a new row
    // needs an English text not yet listed. Amounts are plain words of a caption, as in "You got 3
    // free rubies", so changing one means editing all three texts.
    static const std::vector<Translation> table = {
        // Dialogs
        {"Yes", "是", "نعم"},
        {"No", "否", "لا"},
        {"Leaving already?", "这就要走了吗？", "هل ستغادر الآن؟"},
        {"Your snake will be waiting for you.", "你的小蛇会一直等你回来。", "ثعبانك سينتظر عودتك."},
        {"Stay", "留下", "البقاء"},
        {"You got 3 free rubies", "你获得了3颗免费红宝石", "حصلت على 3 ياقوتات مجانًا"},
        {"Enjoying the game?", "喜欢这个游戏吗？", "هل تستمتع باللعبة؟"},
        {"A few stars in the store help other players find us.", "在商店里给几颗星，能帮更多玩家找到我们。", "بضع نجوم في المتجر تساعد لاعبين آخرين على إيجادنا."},
        {"Rate", "评分", "تقييم"},
        {"Later", "以后再说", "لاحقًا"},
        {"Paused", "已暂停", "متوقف مؤقتًا"},
        {"Resume", "继续", "متابعة"},
        // Shell screens
        {"Profile", "个人资料", "الملف الشخصي"},
        {"Help", "帮助", "مساعدة"},
        {"Rate us", "给我们评分", "قيّمنا"},
        {"Records", "最佳纪录", "الأرقام القياسية"},
        {"Wins", "胜场", "الانتصارات"},
        {"Rename", "改名", "تغيير الاسم"},
        {"No messages yet. Say hello!", "还没有消息，打个招呼吧！", "لا توجد رسائل بعد. قل مرحبًا!"},
        {"Nobody on this list yet.", "这个榜单上还没有人。", "لا أحد في هذه القائمة بعد."},
        {"Type a message", "输入消息", "اكتب رسالة"},
        {"Steer", "转向", "التوجيه"},
        {"Run", "冲刺", "الجري"},
        {"Use item", "使用道具", "استخدام الأداة"},
        {"Mouse", "鼠标", "الفأرة"},
        {"Drag to steer", "拖动来转向", "اسحب للتوجيه"},
        {"Eat to grow long. Make other snakes run into you, and never run into them.", "吃东西变长。让别的蛇撞上你，自己千万别撞上它们。", "كُل لتطول. اجعل الثعابين الأخرى تصطدم بك، ولا تصطدم بها أبدًا."},
        {"Grow as long as you can before the clock runs out.", "在时间用完之前，尽量长得更长。", "اكبر قدر ما تستطيع قبل أن ينفد الوقت."},
        {"Meet other players on the server. Cut them off to win their length.", "在服务器上遇见其他玩家。拦住他们，赢下他们的长度。", "قابل لاعبين آخرين على الخادم. اقطع طريقهم لتكسب طولهم."},
        {"Input is too short, please input again....", "输入太短，请重新输入....", "الاسم قصير جدًا، أدخله مرة أخرى...."},
        {"Input is too long, please input again....", "输入太长，请重新输入....", "الاسم طويل جدًا، أدخله مرة أخرى...."},
        {"Rename successful", "改名成功", "تم تغيير الاسم"},
        {"Drag a plane", "拖动飞机", "اسحب طائرة"},
        {"Be the last snake left. Pick up items, and stay out of the closing danger zone.", "做最后活下来的蛇。捡起道具，远离不断缩小的危险区。", "كن آخر ثعبان يبقى. التقط الأدوات، وابقَ بعيدًا عن منطقة الخطر التي تضيق."},
        {"Drag to steer. Eat numbered balls to grow, and break blocks with your length.", "拖动来转向。吃带数字的球变长，用你的长度撞碎方块。", "اسحب للتوجيه. كُل الكرات المرقمة لتطول، واكسر المكعبات بطولك."},
        {"Drag to steer. Jump the gaps, eat the fruit and dodge the blocks.", "拖动来转向。跳过缺口，吃掉水果，躲开方块。", "اسحب للتوجيه. اقفز فوق الفجوات، وكُل الفاكهة، وتجنّب المكعبات."},
        {"Buy planes, drag two alike together to merge them, and fly them round the road for coins.", "买飞机，把两架相同的拖到一起合并，让它们绕跑道飞行赚金币。", "اشترِ طائرات، واسحب طائرتين متماثلتين معًا لدمجهما، ودعها تطير حول الطريق لتكسب العملات."},
        // The block game
        {"Level", "关卡", "المستوى"},
        {"Level failed", "闯关失败", "فشلت المرحلة"},
        {"Collect", "领取", "استلام"},
        // The colour game
        {"Drag to steer. Eat the blocks of your own colour, dodge the others, and cross a line to change colour.", "拖动来转向。吃掉和你同色的方块，躲开其他颜色，穿过彩线就会变色。", "اسحب للتوجيه. كُل المكعبات التي بلونك، وتفادَ الألوان الأخرى، واعبر خطًا لتغيّر لونك."},
        {"Eat your colour, dodge the rest", "吃同色，躲异色", "كُل لونك وتفادَ البقية"},
        {"Jump the gaps, dodge the blocks", "跳过空缺，躲开方块", "اقفز فوق الفجوات وتفادَ المكعبات"},
        {"Skins", "皮肤", "الأشكال"},
        {"Vibration", "振动", "الاهتزاز"},
        {"In use", "使用中", "قيد الاستخدام"},
        {"Wear", "穿上", "ارتدِه"},
        {"Watch a video and this skin is yours.", "看一段视频，这个皮肤就归你了。", "شاهد فيديو وسيصبح هذا الشكل لك."},
        // The merge game
        {"Merge Planes", "合并飞机", "دمج الطائرات"},
        {"OWNED", "已拥有", "مملوك"},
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
        // The skins' names, as the shop shows them
        {"Red", "红色", "أحمر"},
        {"Green", "绿色", "أخضر"},
        {"Yellow", "黄色", "أصفر"},
        {"Soldier", "士兵", "الجندي"},
        {"Rocket", "火箭", "الصاروخ"},
        {"Worker", "工人", "العامل"},
        {"Wolf", "狼", "الذئب"},
        {"Dog", "狗狗", "الكلب"},
        {"Tiger", "老虎", "النمر"},
        {"King", "国王", "الملك"},
        {"Rose", "玫瑰", "الوردة"},
        {"Angel", "天使", "الملاك"},
        {"Lover", "恋人", "الحبيب"},
    };
    // Hands out the table itself, not a copy. The reference, and pointers to rows taken through
    // it, hold until static objects are destroyed at exit, since the vector is const and never
    // grows or moves. A caller that writes auto instead of const auto& copies every row.
    return table;
}
// clang-format on

}  // namespace config::terms
