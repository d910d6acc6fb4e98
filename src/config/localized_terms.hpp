// The player-facing terms that game code asks for, one accessor per term, each giving the term's
// text in the current language. A term is its own English text; scene content names terms the same
// way. A term without a translation in the current language shows its English text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every term with its accessor's name: each character that is no ASCII letter, digit or "_" becomes
// "_", a leading digit gets a "_" in front, and the name is cut to 50 characters.
// clang-format off
#define BRACKENLOOP_TERMS(X) \
    X(You_are_bleeding_please_go_to_the_Safe_Zone, "You are bleeding,please go to the Safe Zone") \
    X(There_are_many_items_in_the_grass__please_go_to_co, "There are many items in the grass, please go to collect") \
    X(Danger_zone_will_spread, "Danger zone will spread") \
    X(Danger_zone_is_spreading, "Danger zone is spreading") \
    X(Danger_zone_stopped_spreading, "Danger zone stopped spreading") \
    X(Connecting_to_server__please_try_again_later, "Connecting to server, please try again later") \
    X(Kill, "Kill") \
    X(Approach_the_enemy_s_head_and_use_the_bat, "Approach the enemy's head and use the bat") \
    X(No_Target, "No Target") \
    X(You_get_skill_, "You get skill:") \
    X(Bat, "Bat") \
    X(Bomb, "Bomb") \
    X(fireball, "fireball") \
    X(telescope, "telescope") \
    X(died_in_danger_zone, "died in danger zone") \
    X(died_of_a_traffic_accident, "died of a traffic accident") \
    X(were_killed_by_stone, "were killed by stone") \
    X(FIRST_BLOOD, "FIRST BLOOD") \
    X(DOUBLE_KILL, "DOUBLE KILL") \
    X(TRIPLE_KILL, "TRIPLE KILL") \
    X(QUATRE_KILL, "QUATRE KILL") \
    X(PENTA_KILL, "PENTA KILL") \
    X(KILLING_SPREE, "KILLING SPREE") \
    X(DOMINATING, "DOMINATING") \
    X(UNSTOPPABLE, "UNSTOPPABLE") \
    X(GOD_LIKE, "GOD LIKE") \
    X(LEGENDARY, "LEGENDARY") \
    X(RAMPAGE, "RAMPAGE") \
    X(Gold, "Gold") \
    X(Relive, "Relive") \
    X(Not_enough_rubies_, "Not enough rubies!") \
    X(don_t_give_up__keep_on_going_, "don’t give up, keep on going.") \
    X(WINNER_WINNER__CHICKEN_DINNER_, "WINNER WINNER, CHICKEN DINNER!") \
    X(Add_10_gold, "Add 10 gold") \
    X(Congratulation__Relive, "Congratulation! Relive") \
    X(OK, "OK") \
    X(Success_, "Success!") \
    X(Not_enough_coins_, "Not enough coins!") \
    X(RUBY, "RUBY") \
    X(say, "say") \
    X(Per_second, "Per second") \
    X(No_more_parking_place_, "No more parking place!") \
    X(not_enough_materials_, "not enough materials!") \
    X(_12_kinds_of_skin, "12 kinds of skin") \
    X(_6_New_Modes, "6 New Modes") \
    X(Add_another_120_senconds, "Add another 120 senconds") \
    X(Alive, "Alive") \
    X(All_Skins, "All Skins") \
    X(Are_you_sure_to_exchange_the_skin_, "Are you sure to exchange the skin?") \
    X(Arial, "Arial") \
    X(Back, "Back") \
    X(Battle, "Battle") \
    X(Battle_Mode, "Battle Mode") \
    X(Battle_Royale, "Battle Royale") \
    X(beat, "beat") \
    X(Begin, "Begin") \
    X(Best_Score, "Best Score") \
    X(Block, "Block") \
    X(Blocks, "Blocks") \
    X(Break_the_same_color__Avoid_other_colors, "Break the same color  Avoid other colors") \
    X(Cancel, "Cancel") \
    X(Chat, "Chat") \
    X(Color_Mode, "Color Mode") \
    X(Comment, "Comment") \
    X(Confirm, "Confirm") \
    X(Do_not_hit_the_body_of_other_snakes, "Do not hit the body of other snakes") \
    X(Do_not_hit_the_stone, "Do not hit the stone") \
    X(Earning, "Earning") \
    X(Endless, "Endless") \
    X(Endless_Mode, "Endless Mode") \
    X(Enemy, "Enemy") \
    X(EXCHANGE, "EXCHANGE") \
    X(Free, "Free") \
    X(FREE, "FREE") \
    X(Game_Over, "Game Over") \
    X(Give_Up, "Give Up") \
    X(Go_to_Shop, "Go to Shop") \
    X(Guest, "Guest") \
    X(Have, "Have") \
    X(huawen, "huawen") \
    X(I_give_this_game_5_stars_in_Google_Play_Store__And, "I give this game 5 stars in Google Play Store, And get 1000 Gold.") \
    X(If_you_like_this_game__please_comment_for_me, "If you like this game  please comment for me") \
    X(Info, "Info") \
    X(Items_appear_in_the_game, "Items appear in the game") \
    X(join_the_battle, "join the battle") \
    X(Joystick_controls_direction, "Joystick controls direction") \
    X(Leaderboard, "Leaderboard") \
    X(Length, "Length") \
    X(Level_Up, "Level Up") \
    X(Loading, "Loading") \
    X(loading_ad______, "loading ad......") \
    X(Lucky_Reward, "Lucky Reward") \
    X(max_length, "max length") \
    X(Merge_Snake, "Merge Snake") \
    X(New_Record, "New Record") \
    X(New_Skin, "New Skin") \
    X(Nickname, "Nickname") \
    X(Now, "Now") \
    X(OFFLINE_EARNING, "OFFLINE EARNING") \
    X(Online, "Online") \
    X(Online_Mode, "Online Mode") \
    X(Other_Modes, "Other Modes") \
    X(Others, "Others") \
    X(players, "players") \
    X(Please_comment__thank_you, "Please comment  thank you") \
    X(Please_comment_for_me, "Please comment for me") \
    X(Please_give_me_5_Star, "Please give me 5 Star") \
    X(prize_draw, "prize draw") \
    X(Quit, "Quit") \
    X(Rank, "Rank") \
    X(Ranking, "Ranking") \
    X(release_skill, "release skill") \
    X(Restart, "Restart") \
    X(Reward, "Reward") \
    X(Reward_golds, "Reward golds") \
    X(Ruby, "Ruby") \
    X(Score, "Score") \
    X(Send, "Send") \
    X(Shop, "Shop") \
    X(Sky_Mode, "Sky Mode") \
    X(Snake, "Snake") \
    X(Speed, "Speed") \
    X(SPEED, "SPEED") \
    X(speed_up, "speed up") \
    X(Speedup_button, "Speedup button") \
    X(Speedup__Use_skill, "Speedup, Use skill") \
    X(Start, "Start") \
    X(Swipe_finger_Avoid_bricks__Eat_balls, "Swipe finger Avoid bricks  Eat balls") \
    X(Swipe_finger_Eat_balls_Break_bricks, "Swipe finger Eat balls Break bricks") \
    X(Time, "Time") \
    X(Time_Mode, "Time Mode") \
    X(Tips, "Tips") \
    X(Top_50, "Top 50") \
    X(Unlock_New_Snake, "Unlock New Snake") \
    X(Victory, "Victory") \
    X(Visitor, "Visitor") \
    X(Watch_the_video_and_get_1_lucky_draw_chance, "Watch the video and get 1 lucky draw chance") \
    X(Watch_the_video_and_get_3_times_gold_coins_reward, "Watch the video and get 3 times gold coins reward") \
    X(were_killed_by_bat, "were killed by bat") \
    X(were_killed_by_bomb, "were killed by bomb") \
    X(were_killed_by_fireball, "were killed by fireball") \
    X(You, "You") \
    X(You_can_hide_in_the_grass, "You can hide in the grass") \
    X(You_can_write_suggestion_here, "You can write suggestion here") \
    X(You_do_not_have_enough_gold, "You do not have enough gold")
// clang-format on

class LocalizedTerms {
public:
    // The text of a term in the current language. Our text drawing lays right-to-left lines out
    // itself, so the fixing for right-to-left text is never needed and its arguments change nothing.
    static std::string Get(std::string_view Term);
    static std::string Get(std::string_view Term, bool FixForRTL);
    static std::string Get(std::string_view Term, bool FixForRTL, int maxLineLengthForRTL);

#define BRACKENLOOP_TERM_ACCESSOR(name, term) \
    static std::string name() { return Get(term); }
    BRACKENLOOP_TERMS(BRACKENLOOP_TERM_ACCESSOR)
#undef BRACKENLOOP_TERM_ACCESSOR

    // Whether the game knows the term (scene content is checked against this).
    static bool has(std::string_view term);
    static const std::vector<std::string_view>& all();
    // The accessor's name for a term, by the rule above.
    static std::string accessorName(std::string_view term);
};
