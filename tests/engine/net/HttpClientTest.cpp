/*
 * Runs the HTTP client against small servers on the local machine and checks both what the caller
 * gets and what the server received. The servers use test certificates, and the fixture writes the
 * matching authority to a file and puts it in the options; a call that omits these options does
 * not accept those servers. Servers answer through a handler function, which lets a test shape
 * size, pace, status and redirects. Blocking calls return a response directly, while started
 * transfers are polled until they are done.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "support/ScratchFolder.h"
#include "support/Waits.h"
#include "support/net/LoopbackHttpServer.h"
#include "support/net/TestCertificates.h"

namespace {

using testsupport::LoopbackHttpServer;
using testsupport::LoopbackRequest;
using testsupport::LoopbackResponse;
using testsupport::TestCertificates;

// One mebibyte, 1048576 bytes, of the repeating alphabet. With a pattern, a piece that is lost,
// doubled or out of place shows up in a comparison, which a body of one repeated letter would show
// only by its length.
std::string BigBody() {
    std::string body(1 << 20, '\0');
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>('a' + i % 26);
    return body;
}

class HttpClientTest : public testing::Test {
  protected:
    void SetUp() override {
        caFile_ = scratch_ / "authority.pem";
        // An assertion rather than an expectation: if the file cannot be written, the TLS calls
        // would fail for a reason unrelated to the test.
        ASSERT_TRUE(engine::WriteFileAtomic(caFile_, TestCertificates::Get().authorityPem));
        options_.caFile = caFile_;
    }

    // Declared first so that the folder is still there while the other members are destroyed.
    testsupport::ScratchFolder scratch_{"http"};
    std::filesystem::path caFile_;
    engine::HttpOptions options_;
};

TEST_F(HttpClientTest, GetOverTlsReportsProgressUpToTheWholeBody) {
    const std::string body = BigBody();
    // The body goes out in 16 pieces of 65536 bytes with a pause of 2 ms between them, so that
    // progress can be reported before the transfer is complete.
    LoopbackHttpServer server(
        [&](const LoopbackRequest&) { return LoopbackResponse{.body = body, .chunkBytes = 65536, .chunkPauseMs = 2}; },
        &TestCertificates::Get().server);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reports;
    auto response = engine::HttpClient::Get(server.url("/bundles/sample_test?v=1"), options_,
                                            [&](std::uint64_t down, std::uint64_t total, std::uint64_t, std::uint64_t) {
                                                reports.emplace_back(down, total);
                                                return true;
                                            });
    ASSERT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.text(), body);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, "/bundles/sample_test?v=1");

    // The list must have an entry before back() is used below.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first, body.size());
    EXPECT_EQ(reports.back().second, body.size());
    bool midway = false;
    for (size_t i = 0; i < reports.size(); ++i) {
        if (i) {
            EXPECT_GE(reports[i].first, reports[i - 1].first) << "progress never goes back";
        }
        // Set by any report strictly between nothing and the whole body. A client that reported
        // just the start and the end would leave it false.
        midway = midway || (reports[i].first > 0 && reports[i].first < body.size());
    }
    EXPECT_TRUE(midway) << "progress was reported while the body arrived";
}

TEST_F(HttpClientTest, FormPostSendsTheFieldsInOrderUrlEncoded) {
    LoopbackHttpServer server(
        [](const LoopbackRequest&) {
            return LoopbackResponse{200, "thanks"};
        },
        &TestCertificates::Get().server);
    const engine::FormFields fields = {
        {"Comment", "Zu malen & mehr = 100% Spaß"}, {"appname", "Colouring"}, {"language", "DE"}, {"isPaying", "0"}};
    int reports = 0;
    // Counts the calls and returns true each time, as the counter is already above zero when it is
    // compared.
    auto response = engine::HttpClient::PostForm(server.url("/support/userreview"), fields, options_,
                                                 [&](auto, auto, auto, auto) { return ++reports > 0; });
    ASSERT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.text(), "thanks");
    EXPECT_GT(reports, 0);
    ASSERT_EQ(server.requests().size(), 1u);
    const LoopbackRequest request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
    // A space becomes %20 and not a plus sign. The letter ß is two bytes in UTF-8, C3 and 9F, and
    // each byte is escaped separately.
    EXPECT_EQ(request.body,
              "Comment=Zu%20malen%20%26%20mehr%20%3D%20100%25%20Spa%C3%9F&appname=Colouring&language=DE&isPaying=0");
}

TEST_F(HttpClientTest, ServerWhoseCertificateDoesNotVerifyIsRefused) {
    LoopbackHttpServer rogue(
        [](const LoopbackRequest&) {
            return LoopbackResponse{200, "secret"};
        },
        &TestCertificates::Get().rogue);
    auto get = engine::HttpClient::Get(rogue.url("/x"), options_);
    EXPECT_FALSE(get.ok());
    EXPECT_TRUE(get.body.empty());
    auto post = engine::HttpClient::PostForm(rogue.url("/x"), {{"a", "1"}}, options_);
    EXPECT_FALSE(post.ok());
    // The request list stays empty because the client gives up during the handshake, before it
    // sends a request with its path or form fields.
    EXPECT_TRUE(rogue.requests().empty()) << "nothing was sent to the unverified server";
    // The server notes a failed handshake on its own thread, possibly after the client has given up.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return rogue.failedHandshakes() >= 2; }))
        << "the server never noted both handshakes";
    // The wait above ends at two or more, and this exact check then catches a client that tried
    // again after a refusal.
    EXPECT_EQ(rogue.failedHandshakes(), 2);

    // Without the test authority even the properly signed server is unknown.
    LoopbackHttpServer server(
        [](const LoopbackRequest&) {
            return LoopbackResponse{200, "ok"};
        },
        &TestCertificates::Get().server);
    // Called without options, so the file with the test authority is not used.
    EXPECT_FALSE(engine::HttpClient::Get(server.url("/x")).ok());
}

TEST_F(HttpClientTest, ErrorStatusesAndOtherSchemesFail) {
    LoopbackHttpServer server([](const LoopbackRequest&) { return LoopbackResponse{404, "missing"}; });
    auto missing = engine::HttpClient::Get(server.url("/nothing"));
    EXPECT_FALSE(missing.ok());
    // The server did answer, so the status is still available although the call counts as failed.
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_EQ(missing.error, "HTTP 404");

    auto file = engine::HttpClient::Get("file:///etc/hostname");
    EXPECT_FALSE(file.ok());
}

TEST_F(HttpClientTest, TransferRunsOnAWorkerAndAnOfflineDeviceSendsNothing) {
    const std::string body = BigBody();
    LoopbackHttpServer server(
        [&](const LoopbackRequest&) {
            return LoopbackResponse{200, body};
        },
        &TestCertificates::Get().server);
    {
        // The runtime lives in its own block so that it has ended before the next one, with its
        // offline device, is created.
        engine::Runtime runtime({.dataFolder = scratch_ / "data"});
        auto transfer = engine::HttpClient::StartGet(server.url("/big"), options_);
        // Runs frames while it waits, so the transfer and the main loop advance side by side.
        ASSERT_TRUE(testsupport::RunUntil(runtime, [&] { return transfer->isDone(); })) << "the download never ended";
        ASSERT_TRUE(transfer->response().ok()) << transfer->response().error;
        EXPECT_EQ(transfer->response().body.size(), body.size());
        EXPECT_EQ(transfer->downloadedBytes(), body.size());
        EXPECT_FLOAT_EQ(transfer->progress(), 1.f);
    }
    {
        engine::RuntimeOptions options{.dataFolder = scratch_ / "data"};
        // Has to be set before the runtime is constructed from these options.
        options.device.offline = true;
        engine::Runtime runtime(options);
        EXPECT_FALSE(engine::HttpClient::Get(server.url("/big"), options_).ok());
        auto transfer = engine::HttpClient::StartPostForm(server.url("/form"), {{"a", "b"}}, options_);
        // Waits without running any frames, so the offline transfer has to finish without help
        // from the main loop.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return transfer->isDone(); })) << "the offline post never ended";
        EXPECT_FALSE(transfer->response().ok());
    }
    // The single request is the download from the first block. Neither the blocking call nor the
    // post made while offline reached the server.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpClientTest, AnHttpsCallNeverFollowsARedirectOffHttps) {
    // Must be created before the secure server, whose handler asks it for its address, and is
    // therefore also destroyed after it.
    LoopbackHttpServer plain([](const LoopbackRequest&) { return LoopbackResponse{200, "tampered bundle"}; });
    LoopbackHttpServer secure(
        [&](const LoopbackRequest& request) {
            if (request.target == "/moved")
                return LoopbackResponse{.status = 302, .headers = {"Location: /bundles/real"}};
            if (request.target == "/bundles/real")
                return LoopbackResponse{200, "real bundle"};
            // Any other path is sent on to the plain server, so both the GET and the POST below
            // meet a redirect from https to http.
            return LoopbackResponse{.status = 302, .headers = {"Location: " + plain.url("/bundles/evil")}};
        },
        &TestCertificates::Get().server);

    auto get = engine::HttpClient::Get(secure.url("/bundles/sample"), options_);
    EXPECT_FALSE(get.ok());
    EXPECT_TRUE(get.body.empty());
    auto post = engine::HttpClient::PostForm(secure.url("/support/userreview"), {{"Comment", "hi"}}, options_);
    EXPECT_FALSE(post.ok());
    EXPECT_TRUE(plain.requests().empty()) << "nothing went to the plain address";

    // A redirect that stays on https is followed, and the answering address is reported.
    auto moved = engine::HttpClient::Get(secure.url("/moved"), options_);
    ASSERT_TRUE(moved.ok()) << moved.error;
    EXPECT_EQ(moved.text(), "real bundle");
    // The address reported is the one that gave the final answer, with the relative Location
    // resolved against the secure server.
    EXPECT_EQ(moved.effectiveUrl, secure.url("/bundles/real"));
}

TEST_F(HttpClientTest, AnswersPastTheSizeCapAreRefusedWithoutHoldingThem) {
    struct Case {
        const char* name;
        LoopbackResponse answer;
    };
    const Case cases[] = {
        {"a declared gigabyte", LoopbackResponse{.body = "x", .fillerBytes = 1ull << 30}},
        {"an endless chunked answer", LoopbackResponse{.chunkBytes = 65536, .endlessChunks = true}},
        {"a body just past the cap", LoopbackResponse{.body = std::string((1 << 20) + 1, 'b')}},
    };
    // The cap is 1048576 bytes, so the third case exceeds it by a single byte.
    options_.maxBodyBytes = 1 << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server([&](const LoopbackRequest&) { return c.answer; }, &TestCertificates::Get().server);
        // Keeps the highest count of received bytes, to show that the transfer was cut off and not
        // merely judged at the end.
        std::uint64_t mostSeen = 0;
        auto response = engine::HttpClient::Get(server.url("/big"), options_,
                                                [&](std::uint64_t down, std::uint64_t, std::uint64_t, std::uint64_t) {
                                                    mostSeen = std::max(mostSeen, down);
                                                    return true;
                                                });
        EXPECT_FALSE(response.ok());
        // Checks the reason too, because a failed handshake would also give a failed response with
        // an empty body.
        EXPECT_NE(response.error.find("limit"), std::string::npos) << response.error;
        EXPECT_TRUE(response.body.empty());
        // Allows 131072 bytes above the cap, since data arrives in blocks and the last one may
        // cross the line before the transfer stops.
        EXPECT_LE(mostSeen, options_.maxBodyBytes + (1 << 17)) << "the transfer stopped at the cap";
    }
    // A body of exactly the cap is fine.
    LoopbackHttpServer exact(
        [](const LoopbackRequest&) {
            return LoopbackResponse{200, std::string(1 << 20, 'e')};
        },
        &TestCertificates::Get().server);
    auto fits = engine::HttpClient::Get(exact.url("/fits"), options_);
    ASSERT_TRUE(fits.ok()) << fits.error;
    // The options still hold the same cap, so this shows that the limit is inclusive: 1048576
    // bytes pass and 1048577 do not.
    EXPECT_EQ(fits.body.size(), 1u << 20);
}

TEST_F(HttpClientTest, AnExceptionInTheProgressCallbackEndsOnlyTheCall) {
    LoopbackHttpServer server(
        [](const LoopbackRequest&) {
            return LoopbackResponse{200, BigBody()};
        },
        &TestCertificates::Get().server);
    // The return type is written out because the body only throws, and would otherwise be deduced
    // as void, which does not fit a callback returning bool.
    auto response = engine::HttpClient::Get(server.url("/big"), options_, [](auto, auto, auto, auto) -> bool {
        throw std::runtime_error("progress failed");
    });
    EXPECT_FALSE(response.ok());
    // The exception does not leave Get. Its text ends up in the response, where the caller finds
    // it like any other error.
    EXPECT_NE(response.error.find("progress failed"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, ASlowTransferFinishesWhileAStalledOneEnds) {
    options_.stallTimeoutSeconds = 1;
    // Bytes keep coming, a little at a time, for longer than the stall time: the download completes.
    const std::string body(4000, 's');
    // Eight pieces of 500 bytes, 200 ms apart, take more than the one second allowed, yet no
    // single gap is longer than that. This separates a limit on silence from a limit on total
    // time.
    LoopbackHttpServer slow(
        [&](const LoopbackRequest&) { return LoopbackResponse{.body = body, .chunkBytes = 500, .chunkPauseMs = 200}; },
        &TestCertificates::Get().server);
    auto finished = engine::HttpClient::Get(slow.url("/slow"), options_);
    ASSERT_TRUE(finished.ok()) << finished.error;
    EXPECT_EQ(finished.text(), body);

    // The answer stops moving after its first piece for longer than the stall time: the call ends (had it
    // waited, the rest would have come).
    LoopbackHttpServer stalled(
        [](const LoopbackRequest&) {
            // The second half follows after 3 seconds, three times the stall time, so the client
            // has to give up on its own before the rest arrives.
            return LoopbackResponse{.body = std::string(2000, 'x'), .chunkBytes = 1000, .chunkPauseMs = 3000};
        },
        &TestCertificates::Get().server);
    auto ended = engine::HttpClient::Get(stalled.url("/stalled"), options_);
    EXPECT_FALSE(ended.ok());
    EXPECT_NE(ended.error.find("no data for 1 seconds"), std::string::npos) << ended.error;
}

TEST(HttpFormEncoding, EncodesNamesAndValuesInOrder) {
    struct Case {
        engine::FormFields fields;
        std::string encoded;
    };
    // The pair "b" before "a" shows that fields keep their order and are not sorted. Names are
    // escaped like values, an empty value keeps its equals sign, and an empty list gives an empty
    // string. Letters, digits and the four marks - . _ ~ pass unchanged.
    const Case cases[] = {
        {{}, ""},
        {{{"a", "1"}}, "a=1"},
        {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},
        {{{"k y", "v+w/x?"}}, "k%20y=v%2Bw%2Fx%3F"},
        {{{"empty", ""}}, "empty="},
        {{{"unreserved", "-._~AZaz09"}}, "unreserved=-._~AZaz09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::HttpClient::EncodeForm(c.fields), c.encoded);
}

}  // namespace
