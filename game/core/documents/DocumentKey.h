// The key of the stored documents: 32 decimal digits whose ASCII bytes are the AES-256 key.
//
// This key obfuscates the stored documents; it does not secure them (ECB mode, no integrity check, and plain
// XML is accepted on reading). It must stay equal to the key the documents on a device were written with, so
// the default built into the game is the value every stored document depends on: change it and every child's
// progress becomes unreadable. An installation may replace it with the environment value
// COLOURING_DOCUMENT_KEY or the settings file $XDG_CONFIG_HOME/colouring/document-key. The key is never logged.
#pragma once

#include <string>

namespace game {

class DocumentKey {
  public:
    // The key in force: the environment value, else the settings file, else the built-in default.
    // A replacement that is not 32 decimal digits is refused with a log line and the default is used.
    static const std::string& Get();
    // Forgets the cached key so the next Get() reads the sources again (tests).
    static void Reload();
    static bool IsValid(const std::string& key);
};

}  // namespace game
