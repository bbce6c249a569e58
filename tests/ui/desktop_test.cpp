// Opening a document under a script: the path is recorded whole, blanks and
// all, and no program starts (the offscreen platform always counts as a
// script, so a test can never start a viewer).
#include "platform/ui/desktop.h"
#include "platform/ui/script.h"

#include <gtest/gtest.h>

namespace {

TEST(Desktop, OpenDocumentUnderAScriptRecordsThePathAsOneArgument)
{
    ui::Script::instance().reset();
    ui::clearOpenedDocuments();
    ASSERT_TRUE(ui::Script::instance().active());
    EXPECT_TRUE(ui::openDocument(QStringLiteral("/tmp/a folder/report (1).pdf")));
    EXPECT_TRUE(ui::openDocument(QStringLiteral("/tmp/b.pdf")));
    EXPECT_EQ(ui::openedDocuments(),
              QStringList({QStringLiteral("/tmp/a folder/report (1).pdf"), QStringLiteral("/tmp/b.pdf")}));
    ui::clearOpenedDocuments();
    EXPECT_TRUE(ui::openedDocuments().isEmpty());
}

} // namespace
