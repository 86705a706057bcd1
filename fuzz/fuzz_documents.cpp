// Mutation fuzzer for the document store: Base64 + AES decryption of stored text, and the store's own read of a
// stored file (plain or encrypted, in a data folder of its own), whose documents must save and read back whole.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/text/Utf8.h"
#include "fuzz/MutationFuzzer.h"
#include "game/core/documents/DataEncryptor.h"
#include "game/core/documents/XMLParser.h"

namespace {

using game::DataEncryptor;
using game::XMLParser;
using Location = XMLParser::FileLocation;

bool IsUtf8(const std::string& text) {
    return engine::EncodeUtf8(engine::DecodeUtf8(text)) == text;
}

void ReadThroughTheStore(const std::string& stored) {
    const std::filesystem::path folder = XMLParser::persistant_path();
    if (!engine::WriteFileAtomic(folder / "doc.xml", stored))
        return;
    if (auto doc = XMLParser::ParseXML("doc.xml", Location::PersistantResource, true)) {
        fuzz::Require(XMLParser::SaveXML(*doc, "doc.xml", true).ok(), "a read document saves");
        auto again = XMLParser::ParseXML("doc.xml", Location::PersistantResource, true);
        fuzz::Require(again && *again == *doc, "a saved document reads back the same");
    }
    // Unreadable files are kept aside under new names; each input starts from an empty folder.
    for (const auto& file : engine::ListDirectory(folder, engine::ListKind::Files))
        if (file.filename() != "preferences.xml") {
            std::error_code ec;
            std::filesystem::remove(file, ec);
        }
}

void Run(const std::string& text) {
    (void)DataEncryptor::Decrypt(text);
    if (auto plain = DataEncryptor::TryDecrypt(text))
        (void)engine::XmlDocument::Parse(*plain);
    if (IsUtf8(text)) {
        const std::string cipher = DataEncryptor::Encrypt(text);
        auto back = DataEncryptor::TryDecrypt(cipher);
        fuzz::Require(back && *back == text, "encrypted text decrypts to itself");
    }
    ReadThroughTheStore(text);
    ReadThroughTheStore(DataEncryptor::Encrypt(text));
}

}  // namespace

int main(int argc, char** argv) {
    // Every store read and save is an atomic, flushed write: a memory-backed folder keeps the inputs quick.
    std::error_code shm;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", shm) ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("fuzz_documents-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    engine::Runtime runtime({.dataFolder = folder});
    fuzz::Target target{
        .name = "fuzz_documents",
        .extensions = {".xml"},
        .dictionary = {"=", "==", "+", "/", "A", "AAAA", " ", "\n", "<", "</a>", "<a x='1'/>", "&amp;", "QUJD", "////",
                       "++++"},
        .maxInputSize = 1 << 14,
        .run = Run,
    };
    // Ciphertexts of the seeds make the decryption reach its padding and UTF-8 steps.
    for (const char* seed : {"<UserData><StudentName Name=\"Anna\" IsActive=\"true\"/></UserData>", "", "<a/>"})
        target.builtInSeeds.push_back(DataEncryptor::Encrypt(seed));
    const int result = fuzz::Main(argc, argv, target);
    std::filesystem::remove_all(folder, ec);
    return result;
}
