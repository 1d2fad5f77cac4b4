#include "AnimGif.h"

#include "Dialogen.h"
#include "GifSnijder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QWidget>
#include <algorithm>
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

// The offset is in pixels of the picture. A stretched element draws its
// picture at its own size, so the offset is stretched by the same ratio: a
// frame shrunk to two thirds moves two thirds of its offset.
QPoint verschoven(const Plaatje* nul, const Plaatje* element, QPoint verschuiving, QSize beeld) {
    double rx = 1.0;
    double ry = 1.0;
    if (element->hasScaledContents() && !beeld.isEmpty()) {
        rx = static_cast<double>(element->width()) / beeld.width();
        ry = static_cast<double>(element->height()) / beeld.height();
    }
    // A hostile offset times a large ratio still stays a widget coordinate.
    const auto schaal = [](int pixels, double ratio) {
        return static_cast<int>(
            std::clamp(std::lround(pixels * ratio), -long(QWIDGETSIZE_MAX), long(QWIDGETSIZE_MAX)));
    };
    return nul->pos() + QPoint(schaal(verschuiving.x(), rx), schaal(verschuiving.y(), ry));
}

// One frame into element frameNr - 1; 0 on success, else the error number.
// `bytes` counts what the frames loaded so far cost.
int laadFrame(BeeldReeks& frames, int frameNr, const QByteArray& kop, const QByteArray& stuk,
              qint64& bytes) {
    if (frameNr > MaxFrames) {
        return FoutGeheugen;
    }
    const std::optional<int> tijd = WeergaveTijd(stuk);
    if (!tijd) {
        return FoutKortStuk;
    }
    std::optional<QPoint> verschuiving;
    if (frameNr >= 2) {
        verschuiving = FrameVerschuiving(stuk);
        if (!verschuiving) {
            return FoutKortStuk;
        }
    }
    Plaatje* element = frameNr >= 2 ? frames.Laad() : frames.Element(0);
    element->Tag = *tijd;
    const std::optional<QImage> beeld = decodeer(FrameBestand(kop, stuk), stuk);
    if (!beeld) {
        return FoutOndecodeerbaar;
    }
    bytes += FrameKosten(*element, *beeld);
    if (bytes > MaxFrameBytes) {
        return FoutGeheugen;
    }
    if (verschuiving) {
        element->move(verschoven(frames.Element(0), element, *verschuiving, beeld->size()));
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

qint64 FrameKosten(const Plaatje& element, const QImage& beeld) {
    qint64 kosten = beeld.sizeInBytes();
    if (element.hasScaledContents()) {
        const double dpr = element.devicePixelRatioF();
        const QSizeF maat = QSizeF(element.contentsRect().size()) * dpr;
        kosten += static_cast<qint64>(std::ceil(maat.width()) * std::ceil(maat.height())) * 4;
    }
    return kosten;
}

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
