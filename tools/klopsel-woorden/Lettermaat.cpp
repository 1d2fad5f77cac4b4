#include "Lettermaat.h"

#include "OefenIndeling.h"
#include "Twips.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace klopselwoorden {

namespace {

// Runs `doe` with the layout factor at 1, the 800 x 600 screen the list is made for, and
// puts the factor back afterwards.
template <class Doe> auto opFactorEen(Doe doe) {
    const double eerder = Twips::Factor();
    Twips::ZetFactor(1.0);
    auto uitkomst = doe();
    Twips::ZetFactor(eerder);
    return uitkomst;
}

// Fonts can only be measured inside a QGuiApplication. The command line has none, so one is
// made on the offscreen platform, which needs no display; it lives until the process ends.
bool zorgVoorQtGui() {
    if (QCoreApplication::instance() == nullptr) {
        static char naam[] = "klopsel-woorden";
        static char optie[] = "-platform";
        static char platform[] = "offscreen";
        static char* argv[] = {naam, optie, platform, nullptr};
        static int argc = 3;
        static const QGuiApplication* const app = new QGuiApplication(argc, argv);
        (void)app;
    }
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

struct Lettermaat::Maat {
    QFontMetrics Metriek;
};

std::unique_ptr<Lettermaat> Lettermaat::Laad(std::string& gevonden) {
    if (!zorgVoorQtGui()) {
        gevonden.clear();
        return nullptr;
    }
    const QFont letter = opFactorEen(OefenIndeling::WoordLetter);
    gevonden = QFontInfo(letter).family().toStdString();
    // Liberation Sans has Arial's metrics; any other family would measure other widths.
    if (gevonden != "Arial" && gevonden != "Liberation Sans") {
        return nullptr;
    }
    return std::unique_ptr<Lettermaat>(
        new Lettermaat(std::make_unique<Maat>(Maat{QFontMetrics(letter)})));
}

Lettermaat::Lettermaat(std::unique_ptr<Maat> maat) : maat_(std::move(maat)) {}
Lettermaat::~Lettermaat() = default;

int Lettermaat::Pixels(std::string_view woord) const {
    const QString tekst = QString::fromUtf8(woord.data(), static_cast<qsizetype>(woord.size()));
    // The label is as wide as the text's advance; a glyph's ink may reach a little further.
    const int label = maat_->Metriek.horizontalAdvance(tekst);
    const int inkt = maat_->Metriek.tightBoundingRect(tekst).right() + 1;
    return std::max(label, inkt);
}

int RuimteVoorWoord() {
    return opFactorEen([] {
        return Twips::Px(OefenIndeling::AntwoordLinks[0]) - Twips::Px(OefenIndeling::WoordLinks);
    });
}

} // namespace klopselwoorden
