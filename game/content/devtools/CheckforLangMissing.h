// A developer check: which expected language codes the available locales lack, and which available codes were
// not expected.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class CheckforLangMissing : public engine::Component {
  public:
    std::vector<std::string> languagecode;  // the expected codes
    std::string mystring =
        "EN, PT, FR, RU, DE, ES, NL, FI, EL, IN, IT, KO, MS, PL, RO, TH, TR, VI, AF, CS, MR, HI, SV, JA, ZHSI, ZHTR, "
        "BG, CA, HR, HU, NO, SK, SR, SW, UK, FIL, NE, LT";  // a reference text of codes

    // Each code preceded by ",": first the expected codes no available locale has, then the available codes not
    // expected; compared trimmed and upper-cased. Logged, and given for the caller.
    std::string checkformissinglang() const;
};
