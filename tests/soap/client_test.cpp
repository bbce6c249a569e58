// The SOAP client of the provider commands on the loopback server: the
// arguments by position, the header asked of its handler at each request,
// the answer's elements in order, and every failure as one error with its
// cause.
#include "platform/runtime/vberror.h"
#include "platform/soap/client.h"
#include "platform/soap/http.h"
#include "tests/common/loopback.h"
#include "tests/webservices/wsdltext.h"

#include <gtest/gtest.h>

namespace {

// Writes a header that carries a running number, so each posted body shows which writing of the
// header it holds. With write off it declines, and the request is expected to carry no header
// element at all.
class CountingHandler : public soap::HeaderHandler {
public:
    bool willWriteHeaders() override { return write; }
    void writeHeaders(soap::SoapSerializer &serializer, void *) override
    {
        serializer.writeXml(QStringLiteral("<Count>%1</Count>").arg(++count));
    }
    bool readHeader(soap::SoapReader &, const soap::DomNode &, void *) override { return false; }
    bool write = true;
    int count = 0;
};

class SoapClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The limits are shared by the whole process, so each test starts from the defaults and
        // changes only the timeout; TearDown puts the defaults back, or the 5000 would carry over
        // into tests of other fixtures.
        soap::httplimits() = {};
        soap::httplimits().timeoutMs = 5000;
        // The description offers one operation, Pair, with the parameters A and B in that order,
        // and gives /svc as the address the calls are posted to.
        server.serve("/svc?WSDL", {wsdltext::provider(server.url(QStringLiteral("/svc")),
                                                      {{QStringLiteral("Pair"), {QStringLiteral("A"), QStringLiteral("B")}}})});
    }
    void TearDown() override { soap::httplimits() = {}; }
    // The description of the error the call raised, empty when none.
    static QString failure(const std::function<void()> &call)
    {
        // Only a vberror is caught; another exception leaves the helper and fails the test. The
        // number is checked here, so each caller needs to look only at the text.
        try {
            call();
        } catch (const runtime::vberror &error) {
            EXPECT_EQ(error.number(), soap::ClientFailed);
            return error.description();
        }
        return QString();
    }
    testenv::LoopbackServer server;
};

} // namespace

TEST_F(SoapClientTest, ArgumentsGoByPositionAndTheAnswerKeepsItsElementsInOrder)
{
    server.answerAction("http://tempuri.org/Pair",
                        {wsdltext::answer(QStringLiteral("<Z>last</Z> <!-- note --><A>1 &amp; 2</A><M><N>x</N>y</M>"),
                                          QStringLiteral("Pair"))});
    auto handler = std::make_shared<CountingHandler>();
    soap::SoapClient client;
    client.setHeaderHandler(handler);
    client.MSSoapInit(server.url(QStringLiteral("/svc?WSDL")));
    // The second argument looks like a tag, so it shows that values are escaped before they go
    // into the body.
    const auto nodes = client.call(QStringLiteral("Pair"), {QStringLiteral("first"), QStringLiteral("<second>")});
    // Z, A and M count; the blank and the comment between them do not, and Z stays ahead of A.
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].name, QStringLiteral("Z"));
    EXPECT_EQ(nodes[0].text, QStringLiteral("last"));
    EXPECT_EQ(nodes[1].text, QStringLiteral("1 & 2"));
    EXPECT_EQ(nodes[2].name, QStringLiteral("M"));
    // The text of an element with children joins theirs: x and y give xy.
    EXPECT_EQ(nodes[2].text, QStringLiteral("xy"));
    handler->write = true;
    // One value for two parameters: A is sent and B is left out, not sent empty.
    client.call(QStringLiteral("Pair"), {QStringLiteral("again")});
    handler->write = false;
    client.call(QStringLiteral("Pair"), {});
    std::vector<QByteArray> bodies;
    for (const auto &request : server.posts())
        bodies.push_back(request.body);
    // One post for each call; the fetch of the description is not among them.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_TRUE(bodies[0].contains("Header><Count>1</Count></SOAP-ENV:Header>")) << bodies[0].toStdString();
    EXPECT_TRUE(bodies[0].contains("<A>first</A><B>&lt;second&gt;</B>"));
    EXPECT_TRUE(bodies[1].contains("<Count>2</Count>"));
    EXPECT_TRUE(bodies[1].contains("<A>again</A>"));
    EXPECT_FALSE(bodies[1].contains("<B>"));
    EXPECT_FALSE(bodies[2].contains("SOAP-ENV:Header"));
}

TEST_F(SoapClientTest, EveryFailureIsOneErrorThatSaysWhy)
{
    struct Row {
        const char *name;
        testenv::LoopbackServer::Answer answer;
        const char *operation;
        const char *cause;
    };
    // The cause is looked for inside the error text. The empty cause fits any text, so the row
    // without XML only asks that some text is there. The operation Other fails whatever the
    // answer, since the description offers only Pair.
    const Row rows[] = {
        {"a fault", {"<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
                     "<faultcode>soap:Server</faultcode><faultstring>bad symbol</faultstring></soap:Fault></soap:Body>"
                     "</soap:Envelope>", 500},
         "Pair", "bad symbol"},
        {"an HTTP status without an envelope", {"busy", 503, "text/plain"}, "Pair", "503"},
        {"no XML", {"not xml at all"}, "Pair", ""},
        {"an operation the port does not offer", {}, "Other", "Other"},
    };
    soap::SoapClient client;
    EXPECT_FALSE(failure([&] { client.call(QStringLiteral("Pair"), {}); }).isEmpty()) << "not initialised";
    // One client goes through all the rows, so a failed call must not spoil the next.
    client.MSSoapInit(server.url(QStringLiteral("/svc?WSDL")));
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        server.answerAction("http://tempuri.org/Pair", r.answer);
        const QString why = failure([&] { client.call(QString::fromLatin1(r.operation), {}); });
        EXPECT_FALSE(why.isEmpty());
        EXPECT_TRUE(why.contains(QLatin1String(r.cause))) << why.toStdString();
    }
    const QString missing = failure([&] { client.MSSoapInit(server.url(QStringLiteral("/missing?WSDL"))); });
    EXPECT_TRUE(missing.contains(QLatin1String("could not be fetched"))) << missing.toStdString();
}
