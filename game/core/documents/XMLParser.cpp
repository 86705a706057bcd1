/*
 * Loads, saves and deletes XML documents under the persistent data folder, and loads built-in ones
 * as resources. StoredPath turns a document name, and optionally a directory name, into the file's
 * path, refusing names that lead out of the folder. Loading checks, reads, decrypts and parses in
 * that order; a file that fails either of the last two steps is renamed, so a later save cannot
 * overwrite its contents. Saving serialises and encrypts in memory before the atomic write.
 */
#include "game/core/documents/XMLParser.h"

#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "game/core/documents/DataEncryptor.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Document names come from callers (child names among them): keep them inside the data folder.
bool IsConfined(const std::string& relative) {
    // An empty name would resolve to the folder itself.
    if (relative.empty())
        return false;
    fs::path p(relative);
    if (p.is_absolute())
        return false;
    // Compared component by component, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}

engine::Result<fs::path> StoredPath(const std::string& path, const std::string& directoryName) {
    if (!IsConfined(path)) {
        engine::Log::Error("XMLParser", "refused a document path outside the data folder:", path);
        return engine::Status::Fail("document path outside the data folder: " + path);
    }
    fs::path folder = XMLParser::persistant_path();
    // The directory name skips the confinement check because it is never used as given: its
    // encrypted form is Base64 without "/", a single component that cannot climb out.
    if (directoryName != XMLParser::kNoDirectory) {
        auto folderName = DataEncryptor::TryGetEncryptedString(directoryName);
        if (!folderName)
            return engine::Status::Fail("no folder name for " + directoryName + ": " + folderName.error());
        folder /= folderName.value();
    }
    return folder / path;
}

// The seconds since the epoch are appended to the full name, so "a.xml" becomes something like
// "a.xml.unreadable-1700000000" in the same folder. Once renamed, the document counts as missing,
// and the next load stops at the existence check.
void KeepAside(const fs::path& file, const std::string& why) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    fs::path aside = file;
    aside += ".unreadable-" + std::to_string(stamp.count());
    std::error_code ec;
    fs::rename(file, aside, ec);
    engine::Log::Error("XMLParser", why, file.filename().string(), "kept aside as", aside.filename().string());
}

engine::Status Write(const engine::XmlDocument& xDoc, const fs::path& file, bool doEncrypt) {
    std::string text = xDoc.ToText();
    // Encryption comes before the file is touched, so a key failure leaves the stored document as
    // it was.
    if (doEncrypt) {
        auto encrypted = DataEncryptor::TryEncrypt(text);
        if (!encrypted)
            return engine::Status::Fail(encrypted.error());
        text = std::move(encrypted.value());
    }
    return engine::WriteFileAtomic(file, text);
}

// Every refused or failed save is logged here, so callers only decide what to do about it.
engine::Status Logged(engine::Status status, const std::string& fileName) {
    if (!status)
        engine::Log::Error("XMLParser", "save of", fileName, "failed:", status.error());
    return status;
}

}  // namespace

std::string XMLParser::persistant_path() {
    return engine::Application::persistentDataPath().generic_string();
}

std::optional<engine::XmlDocument> XMLParser::ParseXML(const std::string& path, FileLocation location, bool isEncrypted,
                                                       const std::string& directoryName) {
    // The encryption flag and the directory name play no part for built-in resources.
    if (location == FileLocation::ApplicationResource) {
        auto doc = engine::XmlDocument::LoadResource(path);
        if (!doc)
            return std::nullopt;
        return std::move(doc.value());
    }
    if (location != FileLocation::PersistantResource)
        return std::nullopt;
    // The true makes the check look under the encrypted folder name, the same one StoredPath
    // builds below.
    bool exists =
        directoryName == kNoDirectory ? fileExists(path, location) : FileExistsInDirectory(path, directoryName, true);
    if (!exists)
        return std::nullopt;
    auto file = StoredPath(path, directoryName);
    if (!file)
        return std::nullopt;
    auto text = engine::ReadFileText(*file);
    if (!text)
        return std::nullopt;
    if (isEncrypted) {
        // TryDecrypt is used because Decrypt would return undecryptable text unchanged, and the
        // failure would then surface as a parse error. Plain XML still passes through as itself.
        auto plain = DataEncryptor::TryDecrypt(*text);
        if (!plain) {
            KeepAside(*file, "cannot decrypt");
            return std::nullopt;
        }
        text = std::move(plain);
    }
    auto doc = engine::XmlDocument::Parse(*text);
    if (!doc) {
        KeepAside(*file, "cannot parse (" + doc.error() + ")");
        return std::nullopt;
    }
    return std::move(doc.value());
}

bool XMLParser::fileExists(const std::string& path, FileLocation location) {
    // Answered without looking; a missing resource shows up only when ParseXML loads it.
    if (location == FileLocation::ApplicationResource)
        return true;
    if (location != FileLocation::PersistantResource)
        return false;
    auto file = StoredPath(path, kNoDirectory);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

bool XMLParser::FileExistsInDirectory(const std::string& fileName, const std::string& directoryName, bool doEncrypt) {
    if (!IsConfined(fileName))
        return false;
    // With an unusable key the name comes back empty and the next check refuses it, so the data
    // folder itself is never searched instead.
    std::string folderName = doEncrypt ? DataEncryptor::GetEncryptedString(directoryName) : directoryName;
    if (!IsConfined(folderName))
        return false;
    fs::path folder = fs::path(persistant_path()) / folderName;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return false;
    return fs::is_regular_file(folder / fileName, ec);
}

// Does everything short of writing: the result holds the final path and the finished text, and
// nothing on disk has changed when it returns.
engine::Result<XMLParser::PreparedSave> XMLParser::PrepareSave(const engine::XmlDocument& xDoc,
                                                               const std::string& fileName, bool doEncrypt) {
    using Out = engine::Result<PreparedSave>;
    auto file = StoredPath(fileName, kNoDirectory);
    if (!file)
        return Out::Fail(file.error());
    std::error_code ec;
    // The parent folder must already exist here, whereas SaveXMLToPath creates it.
    if (file->has_parent_path() && !fs::is_directory(file->parent_path(), ec))
        return Out::Fail("its folder does not exist");
    std::string text = xDoc.ToText();
    if (doEncrypt) {
        auto encrypted = DataEncryptor::TryEncrypt(text);
        if (!encrypted)
            return Out::Fail(encrypted.error());
        text = std::move(encrypted.value());
    }
    return PreparedSave{*file, std::move(text)};
}

engine::Status XMLParser::SaveXML(const engine::XmlDocument& xDoc, const std::string& fileName, bool doEncrypt) {
    auto prepared = PrepareSave(xDoc, fileName, doEncrypt);
    if (!prepared)
        return Logged(engine::Status::Fail(prepared.error()), fileName);
    return Logged(engine::WriteFileAtomic(prepared->file, prepared->text), fileName);
}

engine::Status XMLParser::SaveXMLToPath(const engine::XmlDocument& xDoc, const std::string& fileName,
                                        const std::string& directoryName, bool doEncrypt) {
    auto file = StoredPath(fileName, directoryName);
    if (!file)
        return Logged(engine::Status::Fail(file.error()), fileName);
    std::error_code ec;
    fs::create_directories(file->parent_path(), ec);
    // The error code is tested, not the return value, because create_directories also returns
    // false when the folder already exists.
    if (ec)
        return Logged(engine::Status::Fail("cannot create its folder: " + ec.message()), fileName);
    return Logged(Write(xDoc, *file, doEncrypt), fileName);
}

// For callers that cannot act on a failure: the status ends in the log. TryDeleteFile hands it
// back instead.
void XMLParser::deleteFile(const std::string& path, FileLocation location) {
    if (engine::Status deleted = TryDeleteFile(path, location); !deleted)
        engine::Log::Error("XMLParser", "cannot delete", path + ":", deleted.error());
}

engine::Status XMLParser::TryDeleteFile(const std::string& path, FileLocation location) {
    if (location != FileLocation::PersistantResource)
        return engine::Status::Ok();  // built-in resources are never deleted
    auto file = StoredPath(path, kNoDirectory);
    if (!file)
        return engine::Status::Fail(file.error());
    std::error_code ec;
    // A missing file counts as success, so deleting twice is harmless.
    if (!fs::is_regular_file(*file, ec))
        return engine::Status::Ok();  // nothing to delete
    // remove returns false with no error code when the file has vanished since the check, so both
    // are tested and the fixed message covers that case.
    if (!fs::remove(*file, ec) || ec)
        return engine::Status::Fail(ec ? ec.message() : "the file stayed");
    return engine::Status::Ok();
}

}  // namespace game
