// The completion of the connect box's address and the demonstration list's
// look-up of a number.
#include "tests/webservices/fixture.h"

TEST(WsdlCompletion, EveryRuleOfTheAddress)
{
    struct Row {
        const char *name;
        const char *typed;
        const char *server;
        int proxy;
        const char *expected;
    };
    const Row rows[] = {
        {"slash removed, ?WSDL after .asmx, http:// in front", " /h/s.asmx ", "", 1, "http://h/s.asmx?WSDL"},
        {"a backslash removed too", "\\h/s.asmx", "", 1, "http://h/s.asmx?WSDL"},
        {".ASMX in capitals is not .asmx", "h/S.ASMX", "", 1, "http://h/S.ASMX.wsdl"},
        {"wsdl in any case gets nothing", "h/s.WsDl", "", 1, "http://h/s.WsDl"},
        {"?wsdl already there", "http://h/s.asmx?wsdl", "", 1, "http://h/s.asmx?wsdl"},
        {"a plain name gets .wsdl", "http://h/service", "", 1, "http://h/service.wsdl"},
        {"connected mode ignores the server", "http://h/a.wsdl", "srv", 1, "http://h/a.wsdl"},
        {"intranet: the prefix in front", "h/a.wsdl", "srv", 0, "http://srv/h/a.wsdl"},
        {"intranet: the prefix already there", "srv/a.wsdl", "srv", 0, "http://srv/a.wsdl"},
        {"intranet: localhost in the address", "localhost/a.wsdl", "srv", 0, "http://localhost/a.wsdl"},
        {"intranet: inserted after http://", "http://a.wsdl", "srv", 0, "http://srv/a.wsdl"},
        {"intranet: no server", "h/a.wsdl", " ", 0, "http://h/a.wsdl"},
        {"https kept", "https://h/s.asmx", "", 1, "https://h/s.asmx?WSDL"},
        {"https in intranet mode", "https://a.wsdl", "srv", 0, "https://srv/a.wsdl"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(webservices::completewsdl(QString::fromLatin1(r.typed), QString::fromLatin1(r.server), r.proxy),
                  QString::fromLatin1(r.expected));
    }
}

TEST(WsdlCompletion, FnstartFindsTheNumberFollowedByItsSeparator)
{
    // Positions count from 1, which leaves 0 free to mean "not found", as for 3. "head" and its
    // line end take positions 1 to 6 and the blank takes 7, so the digit 1 stands at 8.
    const QString list = QStringLiteral("head\r\n 1 : a : x\r\n 2 : b : y\r\n 12 : c : z");
    EXPECT_EQ(webservices::fnstart(1, list), 8);
    EXPECT_EQ(webservices::fnstart(12, list), int(list.indexOf(QStringLiteral("12 : "))) + 1);
    EXPECT_EQ(webservices::fnstart(3, list), 0);
}
