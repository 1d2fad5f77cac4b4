#include "FuzzSteun.h"
#include "ResultatenLezen.h"

// A results log made of the input: reading it must not fail on a file that
// exists; what it read must survive being written and read back; and records
// appended to the damaged file (as Klopsel does after each page) must read
// back after what was there, with nothing before them lost.
namespace {

QByteArray alsTekst(const QList<Resultaat>& records) {
    QByteArray tekst = ResultatenKop();
    for (const Resultaat& r : records) {
        tekst += ResultaatRegel(r);
    }
    return tekst;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray inhoud = fuzz::Bytes(data, size);
    const QString pad = fuzz::AlsBestand(inhoud, "resultaten.csv");
    const auto gelezen = LeesResultatenBestand(pad);
    fuzz::Eis(gelezen.has_value(), "a log that exists and may be read is read");
    const ResultatenLezing& lezing = *gelezen;
    fuzz::Eis(lezing.Overgeslagen >= 0, "no negative count of skipped lines");
    const ResultatenLezing uitTekst = LeesResultatenTekst(inhoud);
    fuzz::Eis(uitTekst.Resultaten == lezing.Resultaten &&
                  uitTekst.Overgeslagen == lezing.Overgeslagen,
              "the file read in blocks reads as the text read whole");
    for (const Resultaat& r : lezing.Resultaten) {
        fuzz::Eis(r.Fouten.size() <= WoordenPerPagina, "at most ten wrong words a page");
        fuzz::Eis(LeesFoutenTekst(FoutenTekst(r.Fouten)) == r.Fouten,
                  "the wrong words read back as written");
    }

    const ResultatenLezing terug = LeesResultatenTekst(alsTekst(lezing.Resultaten));
    fuzz::Eis(terug.Overgeslagen == 0, "a written log has no damaged lines");
    fuzz::Eis(terug.Resultaten == lezing.Resultaten, "records read back as written");

    // Appending to the file as it is, damage and all.
    QList<Resultaat> erbij = lezing.Resultaten.mid(0, 2);
    erbij.append(
        MaakResultaat(QStringLiteral("Sanne \"S\"; =x"), 1, 1, 18, 20,
                      {{QStringLiteral("kat"), QStringLiteral("k-at"), QStringLiteral("kat")}},
                      QDateTime(QDate(2025, 3, 14), QTime(9, 0), Qt::OffsetFromUTC, 3600)));
    for (const Resultaat& r : erbij) {
        fuzz::Eis(VoegResultaatToe(pad, r), "a record is appended");
    }
    const auto daarna = LeesResultatenBestand(pad);
    fuzz::Eis(daarna.has_value(), "the log is read after appending");
    fuzz::Eis(daarna->Resultaten == lezing.Resultaten + erbij,
              "appended records follow the ones that were there");
    return 0;
}
