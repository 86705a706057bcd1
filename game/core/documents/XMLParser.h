// The document store: loads documents from the data folder or the built-in resources and saves whole
// documents, encrypted, into the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Result.h"
#include "engine/data/XmlDocument.h"

namespace game {

class XMLParser {
  public:
    enum class FileLocation { ApplicationResource = 1, PersistantResource = 2 };
    enum class PersistantDirectory { CommonLevels = 0, SpecialLevels = 1, Episodelevels = 2, None = 3 };
    static constexpr const char* kNoDirectory = "None";

    // A document from the data folder (`path` relative to it, or inside the encrypted sub-folder named after
    // `directoryName` unless that is "None") or from a built-in resource. None when missing or unparsable.
    // A stored file that exists but does not decrypt or parse is moved aside (its name gains ".unreadable-"
    // and a time stamp) and logged, so no later save overwrites what might still be recovered.
    static std::optional<engine::XmlDocument> ParseXML(const std::string& path, FileLocation location, bool isEncrypted,
                                                       const std::string& directoryName = kNoDirectory);
    // Built-in resources always "exist" (they are not looked up); stored files are tested.
    static bool fileExists(const std::string& path, FileLocation location);
    static bool FileExistsInDirectory(const std::string& fileName, const std::string& directoryName, bool doEncrypt);
    // Writes the whole document into the data folder atomically, replacing the file. A refused path, a missing
    // folder, an unusable document key or a failed write is logged and returned; the old file then stays.
    static engine::Status SaveXML(const engine::XmlDocument& xDoc, const std::string& fileName, bool doEncrypt);
    // What SaveXML writes, made ready without writing it (for a write off the main thread): the file and its
    // text. A refused path, a missing folder or an unusable document key fails, and nothing is logged.
    struct PreparedSave {
        std::filesystem::path file;
        std::string text;
    };
    static engine::Result<PreparedSave> PrepareSave(const engine::XmlDocument& xDoc, const std::string& fileName,
                                                    bool doEncrypt);
    // As SaveXML, into the encrypted sub-folder named after `directoryName` (created when missing).
    static engine::Status SaveXMLToPath(const engine::XmlDocument& xDoc, const std::string& fileName,
                                        const std::string& directoryName, bool doEncrypt);
    // Deletes a stored document; a missing one is no failure. deleteFile logs a failure, TryDeleteFile returns it.
    static void deleteFile(const std::string& path, FileLocation location);
    static engine::Status TryDeleteFile(const std::string& path, FileLocation location);

    // The data folder, as "/"-joined text.
    static std::string persistant_path();
};

}  // namespace game
