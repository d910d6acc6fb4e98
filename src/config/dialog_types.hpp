// The kinds of dialog, by the number that picks each one's template, and how a new dialog treats
// one that is already open.
#pragma once

enum class DialogType {
    PromoteQuit = 0,
    PromotePopup = 1,
    QuitGame = 2,
    Pause = 3,
    Settings = 4,
    YesNo = 5,
    Ok = 6,
    Shop = 7,
    InviteFriends = 8,
    RateGame = 9,
};

enum class DialogShow {
    DONT_SHOW_IF_OTHERS_SHOWING = 0,  // the new one is dropped unseen
    REPLACE_CURRENT = 1,              // the open one closes
    STACK = 2,                        // the open one hides until the new one closes
    SHOW_PREVIOUS = 3,                // a hidden one comes back (the controller's own use)
    OVER_CURRENT = 4,                 // the new one lies over the open one
};
