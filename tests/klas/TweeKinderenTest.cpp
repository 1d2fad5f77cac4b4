#include "Accounts.h"
#include "Bestanden.h"
#include "Dubbels.h"
#include "Gevallen.h"
#include "KlasTest.h"
#include "ScoreBestand.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// A class as a school sets it up: a group, two children's accounts in it, a
// folder made by klopsel-klas, and each child logged in with Debian's login
// umask 022. Pages of either child, in turn, all land in the shared files.
namespace {

struct Beurt {
    const TestKind& Kind;
    QString Naam;
    int Soort;
    int Paginas;
};

struct Begin : GenoemdGeval {
    // The teacher threw the top ten and the log away to start afresh, so the
    // first child's page makes them anew.
    bool OpnieuwBegonnen;
};

class KlasMetTweeKinderen : public ::testing::TestWithParam<Begin> {};

TEST_P(KlasMetTweeKinderen, ElkePaginaVanAllebeiStaatInDeTopTienEnHetLogboek) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "accounts maken en programma's als een ander draaien kan alleen root, "
                        "en deze test draait niet als root";
    }
    TestGroep groep;
    ASSERT_TRUE(groep.Gemaakt());
    const TestKind a("klopsel-a", groep.Naam());
    const TestKind b("klopsel-b", groep.Naam());
    ASSERT_TRUE(a.Gemaakt() && b.Gemaakt());
    QTemporaryDir map;
    ::chmod(QFile::encodeName(map.path()).constData(), 0755);
    const QString klas = map.filePath("school/klopsel");
    const QString etc = map.filePath("etc-xdg");
    const KlasUitkomst opgezet = DraaiKlas({klas, groep.Naam()}, etc);
    ASSERT_EQ(opgezet.Code, 0) << opgezet.Fout.toStdString();
    if (GetParam().OpnieuwBegonnen) {
        ASSERT_TRUE(QFile::remove(klas + "/scores1.dat") &&
                    QFile::remove(klas + "/resultaten.csv"));
    }
    for (const TestKind* kind : {&a, &b}) {
        const QString thuis = map.filePath(kind->Naam());
        ASSERT_TRUE(QDir().mkpath(thuis));
        ::chown(QFile::encodeName(thuis).constData(), kind->Uid(), static_cast<gid_t>(-1));
        ::chmod(QFile::encodeName(thuis).constData(), 0700);
    }
    const QStringList buiten = Toestand(map.path(), klas);

    ScoreTabel verwacht;
    QStringList verwachtLog;
    for (const Beurt& beurt :
         {Beurt{a, "Anna", 1, 3}, Beurt{b, "Bram", 2, 2}, Beurt{a, "Anna", 1, 1}}) {
        const QString thuis = map.filePath(beurt.Kind.Naam());
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert("HOME", thuis);
        omgeving.insert("XDG_DATA_HOME", thuis + "/.local/share");
        omgeving.insert("XDG_CONFIG_HOME", thuis + "/.config");
        omgeving.insert("XDG_CONFIG_DIRS", etc);
        QProcess proces;
        proces.setProcessEnvironment(omgeving);
        proces.setChildProcessModifier([] { ::umask(022); });
        proces.start("setpriv", beurt.Kind.AlsKind(KLAS_PAGINA) +
                                    QStringList{beurt.Naam, QString::number(beurt.Soort),
                                                QString::number(beurt.Paginas)});
        ASSERT_TRUE(proces.waitForFinished(60000));
        EXPECT_EQ(proces.exitCode(), 0) << beurt.Kind.Naam().toStdString() << ": "
                                        << proces.readAllStandardError().toStdString();
        const int maximum = beurt.Soort == 1 ? 20 : 10;
        for (int pagina = 1; pagina <= beurt.Paginas; ++pagina) {
            RangschikScore(verwacht, beurt.Naam, pagina * maximum, beurt.Soort);
            verwachtLog << QStringLiteral("%1 %2 %3 %4")
                               .arg(beurt.Naam)
                               .arg(beurt.Soort)
                               .arg(pagina)
                               .arg(maximum);
        }
    }

    EXPECT_EQ(LeesBestand(klas + "/scores1.dat"), ScoreTekst(verwacht));
    QStringList log;
    static const QRegularExpression record(R"re(^[^,]*,"([^"]*)",(\d),(\d+),(\d+),\d+,)re");
    for (const QString& regel :
         QString::fromUtf8(LeesBestand(klas + "/resultaten.csv")).split("\r\n")) {
        if (const auto m = record.match(regel); m.hasMatch()) {
            log << QStringList{m.captured(1), m.captured(2), m.captured(3), m.captured(4)}.join(
                ' ');
        }
    }
    EXPECT_EQ(log, verwachtLog);
    // Whoever made a file there, the class can write it and nobody else can.
    for (const QFileInfo& bestand : QDir(klas).entryInfoList(QDir::Files | QDir::Hidden)) {
        const struct stat st = Stat(bestand.filePath());
        EXPECT_EQ(st.st_gid, groep.Gid()) << bestand.fileName().toStdString();
        EXPECT_EQ(st.st_mode & 0060, 0060u) << bestand.fileName().toStdString();
        EXPECT_EQ(st.st_mode & 0002, 0u) << bestand.fileName().toStdString();
    }
    // A page waits in the child's own data folder while the class files cannot
    // be written, so that folder may appear; but no file may be left there, nor
    // anything changed anywhere else outside the class folder.
    const auto zonderMappen = [](QStringList toestand) {
        toestand.removeIf([](const QString& r) { return r.section(' ', 1, 1).startsWith("40"); });
        return toestand;
    };
    EXPECT_EQ(zonderMappen(Toestand(map.path(), klas)), zonderMappen(buiten));
}

INSTANTIATE_TEST_SUITE_P(Klasmappen, KlasMetTweeKinderen,
                         ::testing::Values(Begin{{"ZoalsKlopselKlasHemMaakte"}, false},
                                           Begin{{"NadatDeLeerkrachtOpnieuwBegon"}, true}),
                         GevalNaam);

} // namespace
