#include "FuzzSteun.h"
#include "ScoreBestand.h"

// A score file made of the input: reading it must leave ten rows, empty every
// row past the readable records it found (whatever the table held before), and what it read must
// survive being written and read back (the program writes the table straight after reading it). A
// name may lose only the characters the file cannot hold.
namespace {

const ScoreRij Oud{QStringLiteral("oud"), 7, 1};

bool kanNietInHetBestand(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The name read back is the name written, but for the characters that would
// end its quotes or its line: each of those stands in for one the file can hold.
bool naamBewaard(const QString& geschreven, const QString& gelezen) {
    if (geschreven.size() != gelezen.size()) {
        return false;
    }
    for (qsizetype i = 0; i < gelezen.size(); ++i) {
        if (kanNietInHetBestand(gelezen[i])) {
            return false;
        }
        if (gelezen[i] != geschreven[i] && !kanNietInHetBestand(geschreven[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString pad = fuzz::AlsBestand(fuzz::Bytes(data, size), "scores1.dat");
    ScoreTabel tabel;
    tabel.fill(Oud);
    const auto gelezen = LeesScoreBestand(pad, tabel);
    fuzz::Eis(gelezen.has_value(), "a file that exists and may be read is read");
    const int n = *gelezen;
    fuzz::Eis(n >= 0 && n <= static_cast<int>(tabel.size()), "at most ten records");
    for (std::size_t i = static_cast<std::size_t>(n); i < tabel.size(); ++i) {
        fuzz::Eis(tabel[i] == ScoreRij{}, "rows after the last record are empty");
    }

    const QByteArray tekst = ScoreTekst(tabel);
    ScoreTabel terug;
    fuzz::Eis(LeesScoreTekst(tekst, terug) == 10, "a written file holds ten records");
    fuzz::Eis(ScoreTekst(terug) == tekst, "a table read back writes the same file again");
    for (std::size_t i = 0; i < tabel.size(); ++i) {
        fuzz::Eis(terug[i].Score == tabel[i].Score && terug[i].Soort == tabel[i].Soort,
                  "scores and exercises read back as written");
        fuzz::Eis(naamBewaard(tabel[i].Naam, terug[i].Naam),
                  "a name read back loses only what the file cannot hold");
    }
    return 0;
}
