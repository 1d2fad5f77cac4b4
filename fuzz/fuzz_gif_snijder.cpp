#include "FuzzSteun.h"
#include "GifSnijder.h"

// Cutting any bytes as a GIF: the head and the pieces must be the file itself,
// in order, up to its last two bytes, and the fields read from a piece exist
// exactly when the piece is long enough for them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray inhoud = fuzz::Bytes(data, size);
    GifSnijder snijder(inhoud);
    const QByteArray marker("\x00\x21\xF9", 3);
    const bool heeftMarker = inhoud.contains(marker);
    fuzz::Eis(snijder.IsGif() == (heeftMarker && inhoud.startsWith("GIF")), "a GIF is told apart");

    QByteArray samen = snijder.GifKop();
    const auto bekijk = [](const QByteArray& stuk) {
        fuzz::Eis(WeergaveTijd(stuk).has_value() == (stuk.size() >= 5), "delay needs 5 bytes");
        fuzz::Eis(FrameVerschuiving(stuk).has_value() == (stuk.size() >= 12), "offset needs 12");
        fuzz::Eis(!FrameRechthoek(stuk) || stuk.size() >= 16, "a rectangle needs 16 bytes");
    };
    while (const auto stuk = snijder.VolgendStuk()) {
        fuzz::Eis(stuk->startsWith('\xF9') && stuk->endsWith(QByteArray("\x00\x21", 2)),
                  "a piece runs from a label to the next marker");
        bekijk(*stuk);
        samen += *stuk;
    }
    const QByteArray laatste = snijder.LaatsteStuk();
    bekijk(laatste);
    samen += laatste;

    if (!heeftMarker) {
        fuzz::Eis(samen == inhoud.left(1), "without a marker the head is the first byte");
    } else if (!laatste.isEmpty()) {
        fuzz::Eis(samen == inhoud.left(inhoud.size() - 2),
                  "the pieces are the file less two bytes");
    } else {
        const qsizetype eind = inhoud.lastIndexOf(marker) + 2;
        fuzz::Eis(samen == inhoud.left(eind), "the pieces end at the last marker");
        fuzz::Eis(eind + 2 >= inhoud.size(), "an empty last piece holds no byte");
    }
    return 0;
}
