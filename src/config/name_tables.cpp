/*
 * Hands out four fixed name lists, each as a const reference to a table that is built on the first
 * call and kept until the program ends. The bot table is the root: the English list is copied from
 * its first 240 entries by position, while the Arabic and Chinese lists are written out by hand as
 * selections from it. An edit among the bot names therefore reaches the English list by itself but
 * has to be repeated in the other two. Every name in the three player lists is also a bot name, so
 * a bot and a player can be called the same.
 */
#include "config/name_tables.hpp"

namespace config::names {

// Entries 0 to 239 are the English default names; 240 on are mostly in Chinese script.
const std::vector<std::string>& enemyNames() {
    // Positions matter in this table. It has 494 entries, 0 to 493; "Dublin" at 239 closes the
    // English part and 小鹿 at 240 opens the next. A name added before entry 240 pushes "Dublin" out
    // of the English list, and one removed there lets 小鹿 in, so keep that part at 240 entries or
    // change the count in englishUserNames() with it. Names added at the end disturb nothing.
    static const std::vector<std::string> table = {
        "Mia",      "Leo",      "Noah",     "Ella",     "Finn",     "Ivy",      "Owen",     "Ruby",
        "Theo",     "Luna",     "Omar",     "Layla",    "Karim",    "MAX",      "Yasmin",   "Samir",
        "Nadia",    "Ahmed",    "Amira",    "Bilal",    "LUNA",     "Dalia",    "Fadi",     "Farah",
        "Hadi",     "Hala",     "Hamza",    "NOVA",     "Hana",     "Hasan",    "Hiba",     "Ibrahim",
        "Imad",     "Jamal",    "ZARA",     "Jamila",   "Khalid",   "Lina",     "Mahmoud",  "Malak",
        "Maryam",   "KIKO",     "Mona",     "Mustafa",  "Nabil",    "Nasser",   "Nour",     "Rami",
        "BEN",      "Rana",     "Rania",    "Reem",     "Salim",    "Salma",    "Sami",     "ROXY",
        "Samira",   "Sara",     "Tariq",    "Walid",    "Yousef",   "Zaid",     "OTTO",     "Zainab",
        "Ziad",     "Adel",     "Ali",      "Anas",     "Asma",     "JOJO",     "Basma",    "Dana",
        "Ehab",     "Faris",    "Ghada",    "Hadeel",   "NICO",     "Haitham",  "Hussein",  "Iman",
        "Issa",     "Jana",     "Joud",     "REX",      "Kamal",    "Kareem",   "Lama",     "Layan",
        "Majed",    "Marwan",   "SKY",      "Maha",     "Mazen",    "Mira",     "Murad",    "Nada",
        "Naji",     "ACE",      "Nawal",    "Rashid",   "Rawan",    "Reda",     "Ruba",     "Saad",
        "MOMO",     "Sahar",    "Said",     "Samer",    "Shadi",    "Suha",     "Tamer",    "LEXI",
        "Wael",     "Wafa",     "Yara",     "Yahya",    "Zaki",     "Zeina",    "TEDDY",    "Ammar",
        "Bashir",   "Dima",     "Fouad",    "Ghassan",  "Habib",    "COCO",     "Hatem",    "Jad",
        "Lubna",    "Munir",    "Nizar",    "Qasim",    "BOBO",     "Rasha",    "Sabri",    "Taha",
        "Tala",     "Wissam",   "Yazan",    "GIGI",     "Zuhair",   "Adnan",    "Amal",     "Aziz",
        "Badr",     "Fida",     "RIO",      "Hani",     "Jawad",    "Noura",    "Jack",     "Nora",
        "Liam",     "Zoe",      "Adam",     "Eva",      "Hugo",     "Iris",     "Max",      "Lily",
        "Oscar",    "Rosa",     "Felix",    "Clara",    "Milo",     "Alice",    "Jonas",    "Greta",
        "Elias",    "Hanna",    "Tobias",   "Freya",    "Lucas",    "Stella",   "Oliver",   "Maya",
        "Emil",     "Chloe",    "Henry",    "Alba",     "Arthur",   "Daisy",    "Basil",    "Edith",
        "Caleb",    "Fiona",    "Dylan",    "Gemma",    "Ethan",    "Holly",    "Frank",    "Isla",
        "Gavin",    "Jade",     "Harvey",   "Kara",     "Isaac",    "Lena",     "Jasper",   "Mabel",
        "Kevin",    "Nina",     "Louis",    "Olive",    "Marco",    "Pia",      "Nolan",    "Quinn",
        "Otto",     "Rhea",     "Peter",    "Sofia",    "Rufus",    "Tessa",    "Simon",    "Una",
        "Victor",   "Vera",     "Walter",   "Willa",    "Xavier",   "Yvonne",   "Zack",     "Amber",
        "Bruno",    "Cora",     "Dario",    "Elsa",     "Fabio",    "Gina",     "Ivan",     "Juno",
        "Lisbon",   "Oslo",     "Kyoto",    "Lima",     "Quebec",   "Cairo",    "Sydney",   "Dublin",
        "小鹿",     "小熊",     "小兔",     "小狐",     "小猫",     "小鱼",     "小鸟",     "小虎",
        "小龙",     "小马",     "小羊",     "小鹰",     "小豆",     "小米",     "小花",     "小草",
        "小星",     "小月",     "小雨",     "小雪",     "Tiger88",  "小风",     "小云",     "小石",
        "小竹",     "小桃",     "小梨",     "小橙",     "小莓",     "小瓜",     "青山",     "白云",
        "明月",     "清风",     "星河",     "晨光",     "细雨",     "飞雪",     "落叶",     "晚霞",
        "春风",     "夏雨",     "秋月",     "冬雪",     "流云",     "远山",     "海风",     "江月",
        "松涛",     "竹影",     "梅香",     "兰心",     "菊香",     "荷塘",     "柳絮",     "桃源",
        "杏花",     "樱桃",     "葡萄",     "西瓜",     "橘子",     "小鱼",     "柠檬",     "芒果",
        "椰子",     "蓝莓",     "草莓",     "星辰",     "彩虹",     "云朵",     "浪花",     "山泉",
        "小溪",     "森林",     "草原",     "沙滩",     "灯塔",     "风车",     "纸鸢",     "糖果",
        "布丁",     "饺子",     "汤圆",     "月饼",     "奶茶",     "豆花",     "麦田",     "稻香",
        "晴天",     "暖阳",     "微风",     "雪人",     "雨伞",     "风铃",     "石榴",     "银杏",
        "枫叶",     "海鸥",     "白鸽",     "锦鲤",     "さくら",   "萤火",     "快乐小熊", "快乐小鹿",
        "快乐蜗牛", "快乐企鹅", "快乐熊猫", "夏雨",     "快乐海豚", "快乐松鼠", "快乐兔子", "快乐小猫",
        "快乐狐狸", "快乐考拉", "快乐刺猬", "勇敢小熊", "勇敢小鹿", "勇敢蜗牛", "勇敢企鹅", "勇敢熊猫",
        "勇敢海豚", "勇敢松鼠", "勇敢兔子", "勇敢小猫", "勇敢狐狸", "勇敢考拉", "勇敢刺猬", "安静小熊",
        "安静小鹿", "安静蜗牛", "安静企鹅", "Momo",     "安静熊猫", "安静海豚", "安静松鼠", "安静兔子",
        "安静小猫", "安静狐狸", "安静考拉", "安静刺猬", "聪明小熊", "聪明小鹿", "聪明蜗牛", "聪明企鹅",
        "聪明熊猫", "聪明海豚", "聪明松鼠", "聪明兔子", "聪明小猫", "聪明狐狸", "聪明考拉", "聪明刺猬",
        "可爱小熊", "雨伞",     "可爱小鹿", "可爱蜗牛", "可爱企鹅", "可爱熊猫", "可爱海豚", "可爱松鼠",
        "可爱兔子", "可爱小猫", "可爱狐狸", "可爱考拉", "可爱刺猬", "调皮小熊", "调皮小鹿", "调皮蜗牛",
        "调皮企鹅", "调皮熊猫", "调皮海豚", "调皮松鼠", "调皮兔子", "调皮小猫", "调皮狐狸", "调皮考拉",
        "调皮刺猬", "温柔小熊", "温柔小鹿", "温柔蜗牛", "温柔企鹅", "温柔熊猫", "温柔海豚", "温柔松鼠",
        "温柔兔子", "温柔小猫", "温柔狐狸", "温柔考拉", "温柔刺猬", "开心小熊", "开心小鹿", "开心蜗牛",
        "开心企鹅", "开心熊猫", "开心海豚", "开心松鼠", "开心兔子", "开心小猫", "可爱企鹅", "开心狐狸",
        "开心考拉", "开心刺猬", "飞翔小熊", "飞翔小鹿", "飞翔蜗牛", "飞翔企鹅", "飞翔熊猫", "飞翔海豚",
        "飞翔松鼠", "飞翔兔子", "飞翔小猫", "飞翔狐狸", "飞翔考拉", "飞翔刺猬", "闪亮小熊", "闪亮小鹿",
        "闪亮蜗牛", "闪亮企鹅", "闪亮熊猫", "闪亮海豚", "闪亮松鼠", "闪亮兔子", "闪亮小猫", "闪亮狐狸",
        "闪亮考拉", "闪亮刺猬", "迷糊小熊", "迷糊小鹿", "迷糊蜗牛", "迷糊企鹅", "迷糊熊猫", "迷糊海豚",
        "迷糊松鼠", "迷糊兔子", "迷糊小猫", "迷糊狐狸", "迷糊考拉", "迷糊刺猬", "机灵小熊", "机灵小鹿",
        "机灵蜗牛", "机灵企鹅", "机灵熊猫", "飞翔海豚", "机灵海豚", "机灵松鼠", "机灵兔子", "机灵小猫",
        "机灵狐狸", "机灵考拉", "机灵刺猬", "阿福",     "阿宝",     "阿明",
    };
    // Different indexes can give the same name, as five names stand twice: 小鱼 (245 and 301), 夏雨
    // (281 and 347), 雨伞 (332 and 393), 可爱企鹅 (396 and 438) and 飞翔海豚 (447 and 483). An even draw by
    // index picks each of these twice as often as the others. Names that differ only in case, such
    // as "MAX" (13) and "Max" (158), are different strings.
    return table;
}

// The whole range that the Arabic list is picked from lies inside these entries, so "Omar" is
// found here too, at 10, and so are the nicknames in capitals.
const std::vector<std::string>& englishUserNames() {
    // Both iterators must belong to one vector. They do because enemyNames() returns a reference
    // to its single table; if it returned by value, they would point into two separate
    // temporaries. The bot table must also hold at least 240 entries, or begin() + 240 passes its
    // end, which is undefined behaviour. The end is exclusive, so entries 0 to 239 are copied.
    static const std::vector<std::string> table(enemyNames().begin(), enemyNames().begin() + 240);
    return table;
}

// Picked from entries 10 to 149, in their order.
const std::vector<std::string>& arabicUserNames() {
    // The names passed over are the nicknames in capitals, which stand at every seventh entry from
    // 13 ("MAX") to 146 ("RIO"). They are 20 of the 140 entries in the range, which leaves 120
    // here. Indexes therefore do not carry over between the tables: "Yasmin" is entry 14 of the
    // bot table but entry 3 of this one.
    static const std::vector<std::string> table = {
        "Omar",   "Layla",  "Karim",  "Yasmin", "Samir",   "Nadia",  "Ahmed",  "Amira",   "Bilal",   "Dalia",
        "Fadi",   "Farah",  "Hadi",   "Hala",   "Hamza",   "Hana",   "Hasan",  "Hiba",    "Ibrahim", "Imad",
        "Jamal",  "Jamila", "Khalid", "Lina",   "Mahmoud", "Malak",  "Maryam", "Mona",    "Mustafa", "Nabil",
        "Nasser", "Nour",   "Rami",   "Rana",   "Rania",   "Reem",   "Salim",  "Salma",   "Sami",    "Samira",
        "Sara",   "Tariq",  "Walid",  "Yousef", "Zaid",    "Zainab", "Ziad",   "Adel",    "Ali",     "Anas",
        "Asma",   "Basma",  "Dana",   "Ehab",   "Faris",   "Ghada",  "Hadeel", "Haitham", "Hussein", "Iman",
        "Issa",   "Jana",   "Joud",   "Kamal",  "Kareem",  "Lama",   "Layan",  "Majed",   "Marwan",  "Maha",
        "Mazen",  "Mira",   "Murad",  "Nada",   "Naji",    "Nawal",  "Rashid", "Rawan",   "Reda",    "Ruba",
        "Saad",   "Sahar",  "Said",   "Samer",  "Shadi",   "Suha",   "Tamer",  "Wael",    "Wafa",    "Yara",
        "Yahya",  "Zaki",   "Zeina",  "Ammar",  "Bashir",  "Dima",   "Fouad",  "Ghassan", "Habib",   "Hatem",
        "Jad",    "Lubna",  "Munir",  "Nizar",  "Qasim",   "Rasha",  "Sabri",  "Taha",    "Tala",    "Wissam",
        "Yazan",  "Zuhair", "Adnan",  "Amal",   "Aziz",    "Badr",   "Fida",   "Hani",    "Jawad",   "Noura",
    };
    return table;
}

// Picked from entries 240 on, in their order; three names come twice, as in the bot table.
const std::vector<std::string>& chineseUserNames() {
    // These are 153 of the 254 bot names from 240 on. Not all are in Chinese script: "Tiger88" and
    // "Momo" are kept, while さくら is left out. The doubled names are 小鱼, 夏雨 and 雨伞, so they are
    // drawn twice as often here as well; 可爱企鹅 and 飞翔海豚, the other doubles of the bot table, are
    // not in this list.
    static const std::vector<std::string> table = {
        "小熊",     "小狐",     "小猫",     "小鱼",     "小虎",     "小马",     "小羊",     "小豆",
        "小花",     "小草",     "小月",     "小雪",     "Tiger88",  "小风",     "小石",     "小桃",
        "小梨",     "小莓",     "青山",     "白云",     "清风",     "晨光",     "细雨",     "落叶",
        "春风",     "夏雨",     "秋月",     "流云",     "海风",     "江月",     "竹影",     "兰心",
        "菊香",     "柳絮",     "杏花",     "樱桃",     "西瓜",     "小鱼",     "柠檬",     "芒果",
        "蓝莓",     "星辰",     "彩虹",     "浪花",     "小溪",     "森林",     "沙滩",     "风车",
        "纸鸢",     "布丁",     "汤圆",     "月饼",     "豆花",     "稻香",     "晴天",     "微风",
        "雨伞",     "风铃",     "石榴",     "枫叶",     "白鸽",     "锦鲤",     "快乐小熊", "快乐蜗牛",
        "快乐企鹅", "夏雨",     "快乐海豚", "快乐兔子", "快乐小猫", "快乐考拉", "勇敢小熊", "勇敢小鹿",
        "勇敢企鹅", "勇敢海豚", "勇敢松鼠", "勇敢小猫", "勇敢考拉", "勇敢刺猬", "安静小鹿", "安静蜗牛",
        "Momo",     "安静熊猫", "安静松鼠", "安静兔子", "安静狐狸", "安静刺猬", "聪明小熊", "聪明蜗牛",
        "聪明熊猫", "聪明海豚", "聪明兔子", "聪明狐狸", "聪明考拉", "可爱小熊", "雨伞",     "可爱蜗牛",
        "可爱熊猫", "可爱松鼠", "可爱小猫", "可爱狐狸", "可爱刺猬", "调皮小鹿", "调皮蜗牛", "调皮熊猫",
        "调皮松鼠", "调皮兔子", "调皮狐狸", "调皮刺猬", "温柔小熊", "温柔蜗牛", "温柔熊猫", "温柔海豚",
        "温柔兔子", "温柔狐狸", "温柔考拉", "开心小熊", "开心蜗牛", "开心企鹅", "开心海豚", "开心兔子",
        "开心小猫", "开心考拉", "飞翔小熊", "飞翔小鹿", "飞翔企鹅", "飞翔松鼠", "飞翔兔子", "飞翔狐狸",
        "飞翔刺猬", "闪亮小熊", "闪亮蜗牛", "闪亮熊猫", "闪亮海豚", "闪亮兔子", "闪亮狐狸", "闪亮考拉",
        "迷糊小熊", "迷糊蜗牛", "迷糊企鹅", "迷糊海豚", "迷糊兔子", "迷糊小猫", "迷糊考拉", "机灵小熊",
        "机灵小鹿", "机灵企鹅", "机灵海豚", "机灵松鼠", "机灵小猫", "机灵考拉", "机灵刺猬", "阿宝",
        "阿明",
    };
    // A length limit on these names has to tell bytes from characters: in UTF-8 each Chinese
    // character here takes three bytes, so 快乐小熊 is four characters but has a size() of 12.
    return table;
}

}  // namespace config::names
