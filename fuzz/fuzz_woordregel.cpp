#include "FuzzSteun.h"
#include "Tekst.h"
#include "WoordLijst.h"

// A word list made of the input: reading any line must neither crash nor read
// past the list, and a line read must be exactly the file's line, cut at "|".
namespace {

// The raw lines as the list holds them, split independently of the reader:
// at LF, one CR before it dropped, a last line without LF counted.
QList<QByteArray> RuweRegels(const QByteArray& inhoud) {
    QList<QByteArray> regels = inhoud.split('\n');
    if (regels.last().isEmpty()) {
        regels.removeLast();
    }
    for (QByteArray& r : regels) {
        if (r.endsWith('\r')) {
            r.chop(1);
        }
    }
    return regels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray inhoud = fuzz::Bytes(data, size);
    const QString pad = fuzz::AlsBestand(inhoud, "klopsel.txt");
    const QList<QByteArray> regels = RuweRegels(inhoud);
    const int aantal = static_cast<int>(regels.size());

    for (int n : {0, 1, 2, aantal, aantal + 1, AantalWoorden}) {
        const GelezenRegel gelezen = LeesWoordRegel(pad, n);
        if (n < 1) {
            fuzz::Eis(gelezen.fout == LeesFout::BestandOntbreekt, "line 0 is refused");
            continue;
        }
        if (n > aantal) {
            fuzz::Eis(gelezen.fout == LeesFout::TeWeinigRegels, "a line past the end is missing");
            continue;
        }
        fuzz::Eis(gelezen.fout == LeesFout::Geen, "an existing line is read");
        const QString regel = DecodeerRegel(regels[n - 1]);
        fuzz::Eis(gelezen.velden.join(QLatin1Char('|')) == regel, "fields join back to the line");
    }

    // Cutting a decoded line: as many fields as bars plus one, joined back whole.
    const QString tekst = DecodeerRegel(inhoud);
    const QStringList velden = SnijRegel(tekst);
    fuzz::Eis(velden.size() == tekst.count(QLatin1Char('|')) + 1, "one field more than bars");
    fuzz::Eis(velden.join(QLatin1Char('|')) == tekst, "fields join back to the line");
    return 0;
}
