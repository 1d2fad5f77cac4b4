#include "AnimGif.h"
#include "Besturing.h"
#include "Dubbels.h"
#include "FuzzSteun.h"
#include "Twips.h"

#include <QApplication>
#include <QWidget>

// The menu animation's loader on a file made of the input: whatever the file
// holds, it ends either with every frame loaded and no message, or with
// exactly one message and false; and LaatsteFrame then names the last element.
namespace {

// Answers every box at once and keeps it.
ScriptDialogen* gemeld = nullptr;
QWidget* menu = nullptr;
BeeldReeks* frames = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    gemeld = &ZetScriptDialogen();
    Twips::ZetFactor(1.0);
    menu = new QWidget;
    auto* element0 = new Plaatje(menu, QStringLiteral("imgAnimGif(0)"),
                                 Twips::Rect(9480, 6600, 2100, 1395), true);
    frames = new BeeldReeks(element0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString pad = fuzz::AlsBestand(fuzz::Bytes(data, size), "kogels.gif");
    gemeld->Berichten.clear();
    LaatsteFrame = -1;
    const bool gelukt = LaadAnimGif(pad, *frames);
    if (gelukt) {
        fuzz::Eis(gemeld->Berichten.empty(), "a success shows no message");
        fuzz::Eis(LaatsteFrame == frames->Count() - 1, "LaatsteFrame is the last element");
    } else {
        fuzz::Eis(gemeld->Berichten.size() == 1, "a failure shows exactly one message");
        fuzz::Eis(LaatsteFrame == -1, "a failure leaves LaatsteFrame alone");
    }
    for (int i = 0; i < frames->Count(); ++i) {
        fuzz::Eis(frames->Element(i) != nullptr, "every element exists");
    }
    return 0;
}
