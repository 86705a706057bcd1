// The built-in bundle-name table "DataFiles/LanguagesBundleNames": which content bundle holds each language's
// voice pack.
#pragma once

#include <string>
#include <vector>

struct LanguagesBundleNames {
    struct Language {
        std::string LangName;        // not read
        std::string LangCode;        // a locale code, compared ignoring case
        std::string LangBundleName;  // the voice pack's bundle name ("sound_en")
        std::string AWSBundleName;   // not read
    };
    std::vector<Language> Languages;  // in file order
};
