#include "DataPad.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

// The prefix is laid by install.layout, which CTest runs first. The program must
// choose the installed share folder, not the folder compiled in as a fallback.
TEST(GeinstalleerdProgramma, NeemtDeShareMapNaastBinAlsDataRoot) {
    const QDir prefix(QStringLiteral(KLOPSEL_PREFIX));
    const QString bin = prefix.filePath("bin");
    ASSERT_TRUE(QFileInfo(QDir(bin).filePath("klopsel")).isExecutable()) << bin.toStdString();

    const QString root = DataRootVoor(bin);
    EXPECT_EQ(QDir::cleanPath(root).toStdString(),
              QDir::cleanPath(prefix.filePath("share/klopsel")).toStdString());
}
