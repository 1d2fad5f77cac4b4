#include "AnimGif.h"

#include "Dialogen.h"
#include "GifSnijder.h"
#include "Twips.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cmath>
#include <optional>

std::int32_t LaatsteFrame = 0;

namespace {

bool meld(const QString& tekst) {
    MsgBox(tekst, Pictogram::Kritiek);
    return false;
}

bool meldFout(int nummer) {
    return meld(QStringLiteral("Error No. %1 when reading file").arg(nummer));
}

std::optional<QByteArray> leesBestand(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray inhoud = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return inhoud;
}

// The decoder paints the frame onto the whole logical screen; the element shows
// only the frame's own rectangle, because the element itself is moved by the offset.
std::optional<QImage> decodeer(QByteArray frameBestand, const QByteArray& stuk) {
    QBuffer bron(&frameBestand);
    bron.open(QIODevice::ReadOnly);
    QImageReader lezer(&bron, "gif");
    lezer.setAllocationLimit(MaxFrameMB);
    QImage beeld;
    if (!lezer.read(&beeld)) {
        return std::nullopt;
    }
    const std::optional<QRect> eigen = FrameRechthoek(stuk);
    const QRect binnen = eigen ? (*eigen & beeld.rect()) : QRect();
    return binnen.isEmpty() ? beeld : beeld.copy(binnen);
}

QPoint verschoven(const Plaatje* nul, QPoint verschuiving) {
    const auto twips = [](int pixels, double perPixel) {
        return Twips::px(static_cast<int>(std::lround(pixels * perPixel)));
    };
    return nul->pos() + QPoint(twips(verschuiving.x(), Twips::PerPixelX()),
                               twips(verschuiving.y(), Twips::PerPixelY()));
}

// One frame into element frameNr - 1; 0 on success, else the error number.
// `bytes` counts what the frames loaded so far take.
int laadFrame(BeeldReeks& frames, int frameNr, const QByteArray& kop, const QByteArray& stuk,
              qint64& bytes) {
    const std::optional<int> tijd = WeergaveTijd(stuk);
    if (!tijd) {
        return FoutKortStuk;
    }
    Plaatje* element = frames.Element(0);
    if (frameNr >= 2) {
        const std::optional<QPoint> verschuiving = FrameVerschuiving(stuk);
        if (!verschuiving) {
            return FoutKortStuk;
        }
        element = frames.Laad();
        element->move(verschoven(frames.Element(0), *verschuiving));
    }
    element->Tag = *tijd;
    const std::optional<QImage> beeld = decodeer(FrameBestand(kop, stuk), stuk);
    if (!beeld) {
        return FoutOndecodeerbaar;
    }
    bytes += beeld->sizeInBytes();
    if (bytes > MaxFrameBytes) {
        return FoutGeheugen;
    }
    element->ZetPicture(QPixmap::fromImage(*beeld));
    return 0;
}

bool laadFrames(GifSnijder& snijder, BeeldReeks& frames) {
    int frameNr = 1;
    qint64 bytes = 0;
    while (const std::optional<QByteArray> stuk = snijder.VolgendStuk()) {
        if (const int fout = laadFrame(frames, frameNr, snijder.GifKop(), *stuk, bytes)) {
            return meldFout(fout);
        }
        QCoreApplication::processEvents();
        ++frameNr;
    }
    QCoreApplication::processEvents();
    const QByteArray laatste = snijder.LaatsteStuk();
    if (laatste.isEmpty()) {
        return true;
    }
    if (const int fout = laadFrame(frames, frameNr, snijder.GifKop(), laatste, bytes)) {
        return meldFout(fout);
    }
    return true;
}

} // namespace

bool LaadAnimGif(const QString& pad, BeeldReeks& frames) {
    if (pad.isEmpty() || !QFileInfo(pad).isFile()) {
        return meld("File " + pad + " not found");
    }
    frames.OntlaadExtra();
    std::optional<QByteArray> inhoud = leesBestand(pad);
    if (!inhoud) {
        return meldFout(FoutOnleesbaar);
    }
    GifSnijder snijder(std::move(*inhoud));
    if (!snijder.IsGif()) {
        return meld(QStringLiteral("This file is not a *.gif file"));
    }
    if (!laadFrames(snijder, frames)) {
        return false;
    }
    LaatsteFrame = frames.Count() - 1;
    return true;
}
