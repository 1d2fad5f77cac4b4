#include "FuzzSteun.h"
#include "HelpLogica.h"
#include "Tekst.h"

// A help file made of the input: at most 3000 lines, exactly the file's first
// lines whatever their length or bytes, and always something to show.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray inhoud = fuzz::Bytes(data, size);
    const QStringList regels = Help::LeesHelpBestand(fuzz::AlsBestand(inhoud, "Help.txt"));
    fuzz::Eis(regels.size() <= Help::MaxRegels, "at most 3000 lines");
    fuzz::Eis(regels == DecodeerRegels(inhoud, Help::MaxRegels), "the file's own first lines");
    fuzz::Eis(!Help::TeTonenRegels(regels).isEmpty(), "something to show");
    return 0;
}
