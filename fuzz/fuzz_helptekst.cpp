#include "FuzzSteun.h"
#include "HelpLogica.h"
#include "Tekst.h"

// A help file made of the input: at most 3000 lines of at most MaxRegelTekens
// characters, as many lines as the file has (up to 3000), every line that fits
// exactly as the file holds it, and always something to show.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray inhoud = fuzz::Bytes(data, size);
    const QStringList regels = Help::LeesHelpBestand(fuzz::AlsBestand(inhoud, "Help.txt"));
    const QStringList heel = DecodeerRegels(inhoud, Help::MaxRegels);
    fuzz::Eis(regels.size() == heel.size(), "the file's own first lines, at most 3000");
    for (qsizetype i = 0; i < regels.size(); ++i) {
        fuzz::Eis(regels[i].size() <= Help::MaxRegelTekens, "no line beyond the bound");
        if (heel[i].size() <= Help::MaxRegelTekens) {
            fuzz::Eis(regels[i] == heel[i], "a line within the bound is kept whole");
        }
    }
    fuzz::Eis(!Help::TeTonenRegels(regels).isEmpty(), "something to show");
    return 0;
}
