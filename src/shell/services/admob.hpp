// The names of the merge mode's advert units as its editor configuration records them. Nothing
// reads them: the scheduler takes its units from the app's settings.
#pragma once

#include <string>

struct Admob {
    std::string androidBanner;
    std::string iosBanner;
    std::string androidInterstitial;
    std::string iosInterstitial;
    std::string androidRewarded;
    std::string iosRewarded;
};
