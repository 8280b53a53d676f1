#pragma once

namespace brolvax {

// The six count settings of the main window: the least and the most number
// of "1", "X" and "2" a row may hold, as the count labels antal_ettor_min ...
// antal_tvaor_max show them. The generation run tests rows against them; the
// information file lists them.
struct CountLimits {
    int ettorMin = 0;
    int kryssMin = 0;
    int tvaorMin = 0;
    int ettorMax = 0;
    int kryssMax = 0;
    int tvaorMax = 0;

    // The settings by index, in the order of the fields above, which is the
    // order of the count selectors HScroll14 .. HScroll19.
    static constexpr int kSettingCount = 6;
    int& operator[](int setting);

    friend bool operator==(const CountLimits&, const CountLimits&) = default;
};

inline int& CountLimits::operator[](int setting)
{
    static constexpr int CountLimits::*kFields[kSettingCount]
        = {&CountLimits::ettorMin, &CountLimits::kryssMin, &CountLimits::tvaorMin, &CountLimits::ettorMax,
            &CountLimits::kryssMax, &CountLimits::tvaorMax};
    return this->*kFields[setting];
}

}  // namespace brolvax
