/*
 * Tests the encrypted XML documents from the text cipher up to saving, parsing, deleting and path
 * checks in a data folder on disk. The fixture gives each test a runtime and its data folder,
 * where tests plant raw files for the parser and read back what a save stored. One sample document
 * serves as the common payload, and the openssl command checks the cipher independently. The key
 * test runs without the fixture and changes the process environment, so it has to put the key back
 * before it ends.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "game/core/documents/DataEncryptor.h"
#include "game/core/documents/DocumentKey.h"
#include "game/core/documents/XMLParser.h"
#include "support/TestRuntime.h"

namespace {

using game::DataEncryptor;
using game::XMLParser;
using Location = XMLParser::FileLocation;

// Parses the literal anew on each call, so a test can compare a loaded document with a fresh copy
// instead of keeping the one it saved. The parse result is not checked, so the literal must stay
// well-formed.
engine::XmlDocument SampleDocument() {
    auto doc = engine::XmlDocument::Parse(
        "<UserData><Child Name=\"Child 1\" IsActive=\"true\"/><Child Name=\"Anna\" IsActive=\"false\"/></UserData>");
    return std::move(doc.value());
}

// Returns what the command writes to standard output, or an empty string if the pipe cannot be
// opened. The exit status is dropped, so callers must judge success by the output or by the file
// the command should have made.
std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t n;
    // Appending by the count read keeps zero bytes and a last chunk shorter than the buffer; fread
    // gives 0 at the end of the output.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The -K option of openssl takes the key as hex digits, two for each byte, so a key of 32
// characters becomes 64 digits, which is 256 bits.
std::string KeyHex() {
    std::ostringstream hex;
    // Unsigned, because a negative char would be widened with leading f digits and no longer fit
    // the two digits and terminator of the buffer below.
    for (unsigned char c : game::DocumentKey::Get()) {
        char byte[3];
        std::snprintf(byte, sizeof byte, "%02x", c);
        hex << byte;
    }
    return hex.str();
}

class DocumentStore : public testing::Test {
  protected:
    // Must stay declared before the folder path, whose initializer asks the runtime for it.
    testsupport::TestRuntime runtime;
    std::filesystem::path data = runtime->dataFolder();
};

TEST_F(DocumentStore, SavedDocumentParsesBackEqualAndIsStoredAsBase64Only) {
    ASSERT_TRUE(XMLParser::SaveXML(SampleDocument(), "UserData.xml", true));
    auto stored = engine::ReadFileText(data / "UserData.xml");
    ASSERT_TRUE(stored);
    // The allowed set has no '<', space or line break, so finding nothing else rules out plain XML
    // and wrapped base64. An empty file would pass here too; the parse below excludes that.
    EXPECT_EQ(stored->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    auto parsed = XMLParser::ParseXML("UserData.xml", Location::PersistantResource, true);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(*parsed == SampleDocument());
}

// The flag that asks for decryption is true here as well, yet the unencrypted file must still
// load.
TEST_F(DocumentStore, PlainXmlFileReadsAsItself) {
    ASSERT_TRUE(engine::WriteFileAtomic(data / "plain.xml", "<Root><ImageData ImageName=\"1\"/></Root>"));
    auto parsed = XMLParser::ParseXML("plain.xml", Location::PersistantResource, true);
    ASSERT_TRUE(parsed);
    EXPECT_STREQ(parsed->Root().child("ImageData").attribute("ImageName").value(), "1");
}

// Padding turns an empty text into one full 16-byte AES block, and base64 writes 16 bytes as 6
// groups of 4 characters, which makes 24.
TEST_F(DocumentStore, EmptyTextIsOnePaddedBlock) {
    EXPECT_EQ(DataEncryptor::Encrypt("").size(), 24u);
}

TEST_F(DocumentStore, InteroperatesWithTheOpensslCommand) {
    const std::string text = "<WaterWow><ImageData ImageName=\"3\" StartDate=\"None\"/></WaterWow>";
    auto file = data / "from-openssl.txt";
    ASSERT_TRUE(engine::WriteFileAtomic(data / "plain.txt", text));
    // With -K the key is used as given, without a password or salt header, and -A keeps the base64
    // on one line. ECB takes no initialization vector.
    Shell("openssl enc -aes-256-ecb -K " + KeyHex() + " -base64 -A -in " + (data / "plain.txt").string() + " -out " +
          file.string());
    auto theirs = engine::ReadFileText(file);
    // A failed command shows only here, as a missing or empty output file.
    ASSERT_TRUE(theirs && !theirs->empty()) << "openssl is needed for this test";
    EXPECT_EQ(DataEncryptor::Decrypt(*theirs), text);
    EXPECT_EQ(*theirs, DataEncryptor::Encrypt(text));  // ECB with one key: the same bytes both ways
    ASSERT_TRUE(engine::WriteFileAtomic(data / "ours.txt", DataEncryptor::Encrypt(text)));
    // Without -out the decrypted text goes to standard output, which is what Shell returns.
    EXPECT_EQ(Shell("openssl enc -d -aes-256-ecb -K " + KeyHex() + " -base64 -A -in " + (data / "ours.txt").string()),
              text);
}

TEST_F(DocumentStore, FailedSaveLeavesTheOldDocumentReadable) {
    ASSERT_TRUE(XMLParser::SaveXML(SampleDocument(), "UserData.xml", true));
    // Set only after the first save has succeeded, so that the fault strikes the second one while
    // a good document is already in place.
    engine::InjectAtomicWriteFault(engine::AtomicWriteFault::AfterPartialWrite);
    EXPECT_FALSE(XMLParser::SaveXML(engine::XmlDocument::WithRoot("Other"), "UserData.xml", true));
    auto parsed = XMLParser::ParseXML("UserData.xml", Location::PersistantResource, true);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(*parsed == SampleDocument());
}

// The two files fail at different stages: four base64 characters hold only 3 bytes, short of a
// 16-byte block, while the other decrypts properly and then fails as XML.
TEST_F(DocumentStore, UnreadableFileIsKeptAsideAndGivesNone) {
    // Base64 that is not a whole cipher block, and a well-formed cipher of text that is not XML.
    ASSERT_TRUE(engine::WriteFileAtomic(data / "Anna.xml", "QUJD"));
    ASSERT_TRUE(engine::WriteFileAtomic(data / "Ben.xml", DataEncryptor::Encrypt("<Unclosed>")));
    engine::LogCapture log;
    EXPECT_FALSE(XMLParser::ParseXML("Anna.xml", Location::PersistantResource, true));
    EXPECT_FALSE(XMLParser::ParseXML("Ben.xml", Location::PersistantResource, true));
    EXPECT_FALSE(std::filesystem::exists(data / "Anna.xml"));
    EXPECT_FALSE(std::filesystem::exists(data / "Ben.xml"));
    // The originals must vanish from their names but survive under new ones, so the user's data
    // can still be recovered; one renamed file is expected for each failure.
    int keptAside = 0;
    for (auto& f : engine::ListDirectory(data))
        if (f.filename().string().find(".unreadable-") != std::string::npos)
            ++keptAside;
    EXPECT_EQ(keptAside, 2);
    EXPECT_TRUE(log.Contains("kept aside"));
}

TEST_F(DocumentStore, EncryptedFolderNamesAreStableAndSingleComponents) {
    // The slash in the input would split a path in two if it, or a slash from base64, reached the
    // folder name. The result must also repeat exactly, since a folder is found again by
    // encrypting its name again.
    std::string a = DataEncryptor::GetEncryptedString("colorpages/sub?");
    EXPECT_EQ(a, DataEncryptor::GetEncryptedString("colorpages/sub?"));
    EXPECT_EQ(a.find('/'), std::string::npos);
    ASSERT_TRUE(XMLParser::SaveXMLToPath(SampleDocument(), "page.xml", "Pages", true));
    EXPECT_TRUE(XMLParser::FileExistsInDirectory("page.xml", "Pages", true));
    EXPECT_TRUE(XMLParser::ParseXML("page.xml", Location::PersistantResource, true, "Pages"));
    // A document directly in the data folder is not found through a folder name.
    ASSERT_TRUE(XMLParser::SaveXML(SampleDocument(), "top.xml", true));
    // A lookup with a folder name must not fall back to the data folder itself.
    EXPECT_FALSE(XMLParser::ParseXML("top.xml", Location::PersistantResource, true, "Pages"));
}

TEST_F(DocumentStore, BuiltInPathsAlwaysExistButMissingOnesParseToNone) {
    // For built-in resources a true answer does not prove that the document is there, so callers
    // must check the parse result.
    EXPECT_TRUE(XMLParser::fileExists("DataFiles/NoSuchTemplate", Location::ApplicationResource));
    EXPECT_FALSE(XMLParser::ParseXML("DataFiles/NoSuchTemplate", Location::ApplicationResource, false));
}

TEST_F(DocumentStore, PathsOutsideTheDataFolderAreRefused) {
    // The third path starts harmlessly but climbs out: a/../../b.xml reduces to ../b.xml, so a
    // check of the first component alone would miss it.
    for (const char* bad : {"../escape.xml", "/tmp/abs.xml", "a/../../b.xml"}) {
        EXPECT_FALSE(XMLParser::SaveXML(SampleDocument(), bad, true)) << bad;
        EXPECT_FALSE(XMLParser::fileExists(bad, Location::PersistantResource)) << bad;
        EXPECT_FALSE(XMLParser::TryDeleteFile(bad, Location::PersistantResource).ok()) << bad;
    }
}

// Every save that does not happen says so in the log, naming the document, and leaves nothing behind.
TEST_F(DocumentStore, RefusedSavesAreLoggedWithTheDocumentsName) {
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"../escape.xml", "outside the data folder"},
        {"NoSuchFolder/page.xml", "folder does not exist"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a message of the first from satisfying the checks of
        // the second.
        engine::LogCapture log;
        engine::Status saved = XMLParser::SaveXML(SampleDocument(), c.name, true);
        EXPECT_FALSE(saved.ok()) << c.name;
        EXPECT_TRUE(log.Contains(std::string("save of ") + c.name + " failed")) << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name;
    }
    // A refused save must not create the folder it lacked.
    EXPECT_FALSE(std::filesystem::exists(data / "NoSuchFolder"));
}

TEST_F(DocumentStore, DeletingAMissingDocumentIsNoFailure) {
    ASSERT_TRUE(XMLParser::SaveXML(SampleDocument(), "Gone.xml", true));
    engine::Status deleted = XMLParser::TryDeleteFile("Gone.xml", Location::PersistantResource);
    EXPECT_TRUE(deleted.ok()) << deleted.error();
    EXPECT_FALSE(XMLParser::fileExists("Gone.xml", Location::PersistantResource));
    // The second delete finds no file and still reports success, unlike a delete outside the data
    // folder, which is an error.
    deleted = XMLParser::TryDeleteFile("Gone.xml", Location::PersistantResource);
    EXPECT_TRUE(deleted.ok()) << deleted.error();
}

TEST(DocumentKeyTest, ReplacementMustBeThirtyTwoDigits) {
    EXPECT_TRUE(game::DocumentKey::IsValid(game::DocumentKey::Get()));
    ::setenv("COLOURING_DOCUMENT_KEY", "12345678901234567890123456789012", 1);
    // A changed variable is picked up by Reload, so each change of the environment here is
    // followed by one.
    game::DocumentKey::Reload();
    EXPECT_EQ(game::DocumentKey::Get(), "12345678901234567890123456789012");
    ::setenv("COLOURING_DOCUMENT_KEY", "too short", 1);
    game::DocumentKey::Reload();
    // Only the rejection is checked, not which key is used instead.
    EXPECT_NE(game::DocumentKey::Get(), "too short");
    ::unsetenv("COLOURING_DOCUMENT_KEY");
    // The key is shared by the whole process; without this reload, later tests could run with a
    // key left over from this one.
    game::DocumentKey::Reload();
}

}  // namespace
