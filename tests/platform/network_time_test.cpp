/*
 * Runs the shared clock against servers on the loopback address and checks which source sets its
 * time. The fixture binds HTTP, UDP and the fake services before the outside services start, and
 * the tests then put their own time source in place. A failed source shows in the errors, the
 * analytics and the clock's two flags. The last test, on an engine of its own, covers signing in.
 */
#include "services/dormant/network_time.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

#include "engine/ports/i_remote_functions.h"
#include "engine/waits.h"
#include "platform/network/udp_client.h"
#include "platform/network_fixture.h"
#include "services/developer_constants.h"
#include "services/dormant/game_services.h"
#include "support/fake_services.h"
#include "support/loopback_server.h"
#include "support/start_services.h"

namespace tarvelon {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// 2 January 2024, 05:00.
constexpr DateTime ServerTime{1'704'171'600s};

struct NetworkTime : Network {
    NetworkTime() {
        Ports().BindInstance<IHttpClient>(client);
        Ports().BindInstance<IUdpClient>(udp);
        services.BindTo(Ports());
        StartOutsideServices();
    }

    // Restarts the engine while udp and services still exist, since a destructor's body runs
    // before the members are destroyed.
    ~NetworkTime() override { RestartEngine(); }

    /// Answers one query with `reply`, after a stranger has sent a whole packet of its own.
    static std::jthread ServeSntp(const QByteArray& reply) {
        // The sockets are made on the thread that uses them, so the chosen port comes back through
        // a promise. bound.get() blocks until the bind is done, so a later query finds the server
        // listening. Keep the returned thread: dropping it joins at once and may wait the full 10
        // seconds for a query.
        std::promise<int> port;
        auto bound = port.get_future();
        std::jthread server([reply, port = std::move(port)]() mutable {
            QUdpSocket socket;
            QUdpSocket stranger;
            socket.bind(QHostAddress::LocalHost);
            port.set_value(socket.localPort());
            socket.waitForReadyRead(10'000);
            const QNetworkDatagram query = socket.receiveDatagram();
            // 0x1B packs version 3 and client mode 3 into one byte: 3 * 8 + 3 = 27.
            EXPECT_EQ(query.data(), QByteArray(1, '\x1B') + QByteArray(47, 0));
            stranger.writeDatagram(QByteArray(48, 1), query.senderAddress(), query.senderPort());
            socket.writeDatagram(query.makeReply(reply));
        });
        developer_constants::instance().sntp_port = bound.get();
        return server;
    }

    UdpClient udp;
    FakeServices services;
    network_time& clock = network_time::instance();
};

TEST_F(NetworkTime, TheWebAddressIsAskedThreeTimesBeforeTheDeviceClockIsUsed) {
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        EXPECT_EQ(request.method, "POST");
        response.body = request.path.substr(1);
    });
    // Text that is no number, the first moment of 2000 in milliseconds and the largest 64-bit
    // integer are all refused.
    for (const std::string badReply : {"soon", "946684800000", "9223372036854775807"}) {
        errors.clear();
        developer_constants::instance().web_time_url = server.Url("/" + badReply);
        Await(clock.sync_time(false));
        EXPECT_TRUE(clock.is_used_local_time() && !clock.is_fetched()) << badReply;
        EXPECT_EQ(errors.size(), 3u) << badReply;
    }
    Step();
    EXPECT_THAT(services.analytics.names, testing::IsSupersetOf({"cloudflare_time_failed_3", "using_local_time_4"}));

    developer_constants::instance().web_time_url = server.Url("/1704171600000");
    Await(clock.sync_time(false));
    EXPECT_TRUE(clock.is_fetched() && !clock.is_used_local_time());
    EXPECT_EQ(clock.get_time(), ServerTime);
    EXPECT_EQ(clock.get_period_of_hours(1), 2 * 24 + 5);
}

TEST_F(NetworkTime, ALateCloudFunctionCountsAsFailedButStillSetsTheTime) {
    struct Slow : IRemoteFunctions {
        bool Has(const std::string&) const override { return true; }
        Task<std::int64_t> Call(std::string) override {
            // Longer than the sync waits, so it ends unfetched; the 1.1 seconds run afterwards let
            // this answer arrive.
            co_await Delay(4);
            co_return 1'704'171'600'000;
        }
    };
    Ports().BindInstance<IRemoteFunctions>(std::make_shared<Slow>());
    Await(clock.sync_time_using_cloud_functions());
    EXPECT_FALSE(clock.is_fetched());
    RunFor(1.1);
    Await(clock.tick());
    EXPECT_EQ(clock.get_time(), ServerTime + 1s);
}

TEST_F(NetworkTime, SntpTakesOnlyAWholeReplyFromTheServerThatWasAsked) {
    // The last 8 of the 48 bytes hold seconds since 1900 and a binary fraction. 0xE93E16D0 is
    // 3,913,160,400; less the 2,208,988,800 seconds up to 1970 that leaves 1,704,171,600, and
    // 0x80000000 adds half a second.
    const QByteArray reply = QByteArray(40, 0) + QByteArray::fromHex("E93E16D0 80000000");
    {
        const auto server = ServeSntp(reply);
        EXPECT_EQ(network_time::get_utc_from_server("127.0.0.1"), ServerTime + 500ms);
    }
    const auto server = ServeSntp(reply.chopped(1));
    EXPECT_THROW(network_time::get_utc_from_server("127.0.0.1"), std::runtime_error);
}

TEST(GameServices, NeverSignsIn) {
    TestEngine game;
    game.Await(game_services::authenticate_and_request_server_side_access(true));
    EXPECT_THAT(game.logged, ElementsAre("is_authenticated(0):False", "is_authenticated(2):False"));
    EXPECT_FALSE(game_services::has_auth_code());
}

}  // namespace
}  // namespace tarvelon
