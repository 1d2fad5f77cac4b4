#include "FuzzSteun.h"
#include "ScoreBestand.h"

// A score file made of the input: reading it must leave ten rows, fill no row
// past the readable records it found, and what it read must survive being written and
// read back (the program writes the table straight after reading it).
namespace {

const ScoreRij Oud{QStringLiteral("oud"), 7, 1};

// A name as the writer stores it: the file cannot hold quotes or line breaks.
QString Bewaard(QString naam) {
    naam.replace(QLatin1Char('"'), QLatin1Char('\''));
    naam.replace(QLatin1Char('\r'), QLatin1Char(' '));
    naam.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return naam;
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
        fuzz::Eis(tabel[i] == Oud, "rows after the last record keep what they held");
    }

    ScoreTabel verwacht = tabel;
    for (ScoreRij& r : verwacht) {
        r.Naam = Bewaard(r.Naam);
    }
    ScoreTabel terug;
    fuzz::Eis(LeesScoreTekst(ScoreTekst(tabel), terug) == 10, "a written file holds ten records");
    fuzz::Eis(terug == verwacht, "a table read back equals the table written");
    return 0;
}
