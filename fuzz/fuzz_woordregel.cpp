#include "FuzzSteun.h"
#include "Tekst.h"
#include "WoordLijst.h"

#include <algorithm>

// A word list made of the input: reading any line must neither crash nor read
// past the list, and a line read must be exactly the file's line, cut at "|".
// The first two bytes give a number of filler bytes put before the rest, so
// the input's lines also lie across the boundaries of the blocks a reader may
// read the file in.
namespace {

// The raw lines as the list holds them, split independently of the reader:
// a byte-order mark at the start dropped, at LF, one CR before it dropped, a
// last line without LF counted.
QList<QByteArray> RuweRegels(const QByteArray& inhoud) {
    QList<QByteArray> regels =
        (inhoud.startsWith("\xEF\xBB\xBF") ? inhoud.mid(3) : inhoud).split('\n');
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

// `lengte` bytes of short word lines, ending with a line end.
QByteArray Vulling(int lengte) {
    QByteArray vulling(lengte, 'a');
    for (int i = 15; i < lengte; i += 16) {
        vulling[i] = '\n';
    }
    if (lengte > 0) {
        vulling[lengte - 1] = '\n';
    }
    return vulling;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const int vulling = size >= 2 ? data[0] | (data[1] << 8) : 0;
    const QByteArray inhoud = Vulling(vulling) + invoer.mid(2);
    const QString pad = fuzz::AlsBestand(inhoud, "klopsel.txt");
    const QList<QByteArray> regels = RuweRegels(inhoud);
    const int aantal = static_cast<int>(regels.size());
    const int eerste = static_cast<int>(Vulling(vulling).count('\n')) + 1;

    for (int n : {0, 1, 2, eerste, eerste + 1, aantal, aantal + 1, AantalWoorden}) {
        const GelezenRegel gelezen = LeesWoordRegel(pad, n);
        if (n < 1) {
            fuzz::Eis(gelezen.Fout == LeesFout::BestandOntbreekt, "line 0 is refused");
            continue;
        }
        const auto teLang = [](const QByteArray& r) { return r.size() > MaxRegelBytes; };
        const int tot = std::min(n, aantal);
        if (std::any_of(regels.begin(), regels.begin() + tot, teLang)) {
            fuzz::Eis(gelezen.Fout == LeesFout::TeLangeRegel,
                      "a line over the bound ends the read");
            continue;
        }
        if (n > aantal) {
            fuzz::Eis(gelezen.Fout == LeesFout::TeWeinigRegels, "a line past the end is missing");
            continue;
        }
        fuzz::Eis(gelezen.Fout == LeesFout::Geen, "an existing line is read");
        const QString regel = DecodeerRegel(regels[n - 1]);
        fuzz::Eis(gelezen.Velden.join(QLatin1Char('|')) == regel, "fields join back to the line");
    }

    // Cutting a decoded line: as many fields as bars plus one, joined back whole.
    const QString tekst = DecodeerRegel(invoer);
    const QStringList velden = SnijRegel(tekst);
    fuzz::Eis(velden.size() == tekst.count(QLatin1Char('|')) + 1, "one field more than bars");
    fuzz::Eis(velden.join(QLatin1Char('|')) == tekst, "fields join back to the line");
    return 0;
}
