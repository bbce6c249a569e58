// The provider's SOAP header as both builders write it: the generic
// caller's fragment and the header handler of the provider commands, with
// the namespace and the tracking element from the settings.
#include "tests/webservices/fixture.h"

#include "platform/companion/settings.h"
#include "webservices/header.h"

class SoapHeader : public WebServiceTest {};

TEST_F(SoapHeader, BothBuildersWriteTheTextWithItsEscapes)
{
    struct Row {
        const char *name;
        const char *ns;
        const char *tracking;  // the setting
        const char *user;
        const char *password;
        const char *fragment;
        const char *handler;
    };
    // The two expected texts differ only by the blank the handler writes before the > of its
    // opening tag. Element text has &, < and > escaped and its quotes left alone; the namespace,
    // standing between apostrophes, has both kinds of quote escaped as well. An empty tracking
    // setting leaves that element out, while an empty user or password still gets its pair of
    // tags.
    const Row rows[] = {
        {"an empty password", "http://p.example/", "Tracer", "abc", "",
         "<Header xmlns='http://p.example/'> <Username>abc</Username><Password></Password><Tracer></Tracer></Header>",
         "<Header xmlns='http://p.example/' > <Username>abc</Username><Password></Password><Tracer></Tracer></Header>"},
        {"an empty user", "urn:x", "Tracer", "", "pw", "<Header xmlns='urn:x'> <Username></Username><Password>pw</Password><Tracer></Tracer></Header>",
         "<Header xmlns='urn:x' > <Username></Username><Password>pw</Password><Tracer></Tracer></Header>"},
        {"characters to escape", "urn:x", "", "a&b", "<p>'\"",
         "<Header xmlns='urn:x'> <Username>a&amp;b</Username><Password>&lt;p&gt;'\"</Password></Header>",
         "<Header xmlns='urn:x' > <Username>a&amp;b</Username><Password>&lt;p&gt;'\"</Password></Header>"},
        {"an apostrophe in the namespace", "urn:it's\"<&>", "", "u", "p",
         "<Header xmlns='urn:it&apos;s&quot;&lt;&amp;&gt;'> <Username>u</Username><Password>p</Password></Header>",
         "<Header xmlns='urn:it&apos;s&quot;&lt;&amp;&gt;' > <Username>u</Username><Password>p</Password></Header>"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Both settings are written before either builder runs. The fragment is handed its
        // namespace as an argument and takes only the tracking element from the settings; the
        // handler takes both from there.
        companion::writeKey(webservices::ProviderNamespaceKey, 0, QString::fromUtf8(r.ns));
        companion::writeKey(webservices::TrackingElementKey, 0, QString::fromUtf8(r.tracking));
        EXPECT_EQ(webservices::soapheaderfragment(QString::fromUtf8(r.ns), QString::fromUtf8(r.user),
                                                  QString::fromUtf8(r.password)),
                  QString::fromUtf8(r.fragment));
        webservices::clientheaderhandler handler;
        handler.Username(QString::fromUtf8(r.user));
        handler.Password(QString::fromUtf8(r.password));
        soap::SoapSerializer serializer;
        // The calls go through the base class, so they test the overrides a caller would reach
        // knowing only soap::HeaderHandler.
        soap::HeaderHandler &asked = handler;
        ASSERT_TRUE(asked.willWriteHeaders());
        asked.writeHeaders(serializer, nullptr);
        EXPECT_EQ(QString::fromUtf8(serializer.text()), QString::fromUtf8(r.handler));
    }
}

TEST_F(SoapHeader, TheHandlerRebuildsItsTextAtEveryRequestAndReadsNothing)
{
    companion::writeKey(webservices::ProviderNamespaceKey, 0, QStringLiteral("urn:p"));
    companion::writeKey(webservices::TrackingElementKey, 0, QStringLiteral("Tracer"));
    webservices::clientheaderhandler handler;
    // A new serializer for each call keeps the texts apart; with a shared one, the second header
    // would be added behind the first.
    auto written = [&] {
        soap::SoapSerializer serializer;
        handler.writeHeaders(serializer, nullptr);
        return QString::fromUtf8(serializer.text());
    };
    EXPECT_TRUE(handler.willWriteHeaders()) << "also with nothing set";
    EXPECT_EQ(written(), QStringLiteral("<Header xmlns='urn:p' > <Username></Username><Password></Password>"
                                        "<Tracer></Tracer></Header>"));
    handler.Username(QStringLiteral("first"));
    const QString one = written();
    handler.Username(QStringLiteral("second"));
    // Quorel fills the element named by the tracking setting, here Tracer, and its text is escaped
    // like the others: t<1> becomes t&lt;1&gt;. The user name set a second time replaces the
    // first.
    handler.Quorel(QStringLiteral("t<1>"));
    const QString two = written();
    EXPECT_TRUE(one.contains(QStringLiteral("<Username>first</Username><Password></Password><Tracer></Tracer>")));
    EXPECT_TRUE(two.contains(QStringLiteral("<Username>second</Username><Password></Password><Tracer>t&lt;1&gt;</Tracer>")));

    soap::SoapReader reader;
    QString error;
    // In SOAP 1.1, mustUnderstand="1" obliges the receiver to process a header or fail. This is
    // the strongest case for readHeader, and it still answers false, so the handler never claims
    // to have dealt with the header.
    ASSERT_TRUE(reader.load("<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Header>"
                            "<h e:mustUnderstand=\"1\">x</h></e:Header><e:Body/></e:Envelope>",
                            error))
        << error.toStdString();
    ASSERT_EQ(reader.headers().size(), 1u);
    EXPECT_FALSE(handler.readHeader(reader, reader.headers().front(), nullptr)) << "a mandatory header too";
}
