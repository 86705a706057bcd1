// The device locale as the other store platforms read it; this platform answers "en".
#pragma once

#include <string>

class GettingCurrentLocale {
  public:
    static std::string _GetLocale() { return "en"; }
};
